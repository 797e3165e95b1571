import QtQuick 2.12

Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property color baseColor: "#3e84d4"
    property bool _firstRun: true
    property bool showLoadAnimation: false
    property bool calendarDockExpanded: false

    function showAsOverlay(preloadTaskList) {
        root.visible = true
    }

    color: "#f4f5f7"
}
