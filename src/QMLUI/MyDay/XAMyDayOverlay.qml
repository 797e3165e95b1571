import QtQuick 2.12

// The My Day scene as far as its window host needs it; the task lists and
// the calendar sidebar fill it later.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property color baseColor: "#3e84d4"
    property bool _firstRun: true
    property bool showLoadAnimation: false
    property bool calendarDockExpanded: false
    property bool calendarEnabled: false

    function showAsOverlay(preloadTaskList) {
        root.visible = true
    }

    color: root.baseColor

    Item {
        id: overlay
        objectName: "mydayOverlay_"
        anchors.fill: parent

        property bool calendarDockExpanded: false

        Text {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 24 * root.pixelScaleFactor
            text: qsTr("My Day")
            color: "white"
            font.pixelSize: 28 * root.pixelScaleFactor
        }
    }
}
