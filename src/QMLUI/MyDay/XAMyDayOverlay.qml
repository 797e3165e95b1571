import QtQuick 2.12
import QtQuick.Window 2.12
import com.tallyforge.XATheme 1.0

// The My Day scene as far as its window host needs it; the task lists and
// the calendar sidebar fill it later.
Rectangle {
    id: root

    property color baseColor: XATheme.colors.overlayShade
    property bool _firstRun: true
    property bool showLoadAnimation: false
    property bool calendarDockExpanded: false
    property bool calendarEnabled: false

    function showAsOverlay(preloadTaskList) {
        root.visible = true
    }

    color: root.baseColor

    // Escape closes the window as its close button does (and the window
    // then stays closed at the next start).
    focus: true
    Keys.onEscapePressed: {
        if (root.Window.window)
            root.Window.window.close()
    }

    Item {
        id: overlay
        objectName: "mydayOverlay_"
        anchors.fill: parent

        property bool calendarDockExpanded: false

        Text {
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 24 * XATheme.scale
            text: qsTr("My Day")
            color: XATheme.colors.paper
            font: XATheme.fonts.overlayTitle
        }
    }
}
