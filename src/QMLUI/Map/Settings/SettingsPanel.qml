import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import RibbonUI 1.0

// The frame of every preference panel: an optional back button and a
// scrolling column of rows. Wide hosts show the panel in place; narrow hosts
// slide it in ("expanded") and out ("collapsed"), and it asks them to close
// the settings area once it has slid out.
Item {
    id: root

    property bool displayBackButton: true
    property string backButtonLabel: "BACK"
    property color backButtonBackgroundColor: "transparent"
    // The back button's label is light on the dark look's ground and ink on
    // the light look's.
    property bool backButtonDarkTheme: XATheme.darkLook
    property color basicBackgroundColor: XATheme.colors.settingsAccent
    property bool autoLayoutEnabled: true
    property bool wideLayoutMode: true
    // The width of the narrow host's navigation, which a collapsed panel
    // slides behind.
    property real navigationWidth: width
    property real sideMargin: 0
    property real slideMargin: 0
    default property alias rows: column.data
    readonly property alias contentColumn: column

    signal hideBackstage()

    // The panel's open pickers; the inline pickers of its rows open none.
    function hideOpenPickers() {
        if (typeof QtHandler !== "undefined" && QtHandler && typeof QtHandler.closeAllPickers === "function")
            QtHandler.closeAllPickers()
    }
    function updateLayout() {
        hideOpenPickers()
        if (!autoLayoutEnabled)
            return
        if (wideLayoutMode) {
            sideMargin = 32 * XATheme.scale
            return
        }
        sideMargin = 0
        state = visible ? "expanded" : "collapsed"
    }

    onVisibleChanged: updateLayout()
    Component.onCompleted: updateLayout()

    states: [
        State {
            name: "expanded"
            PropertyChanges { target: root; slideMargin: 0 }
        },
        State {
            name: "collapsed"
            PropertyChanges { target: root; slideMargin: root.navigationWidth }
        }
    ]
    transitions: [
        Transition {
            to: "expanded"
            enabled: !root.wideLayoutMode
            NumberAnimation { property: "slideMargin"; duration: 140; easing.type: Easing.InQuad }
        },
        Transition {
            to: "collapsed"
            enabled: !root.wideLayoutMode
            SequentialAnimation {
                NumberAnimation { property: "slideMargin"; duration: 140; easing.type: Easing.InQuad }
                ScriptAction { script: root.hideBackstage() }
            }
        }
    ]

    // Clicks and wheel turns on the background stay here.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: content
        objectName: "settingsPanelContent"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        x: root.slideMargin + root.sideMargin
        width: Math.max(0, root.width - 2 * root.sideMargin)
        color: root.wideLayoutMode ? "transparent" : XATheme.colors.settingsNarrowBackground

        RibbonBarBackstageButton {
            id: backButton
            objectName: "settingsBackButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: root.displayBackButton
            height: visible ? 52 * XATheme.scale : 0
            backButton: true
            text: root.backButtonLabel
            darkTheme: root.backButtonDarkTheme
            color: root.backButtonBackgroundColor
            onTriggered: {
                if (root.wideLayoutMode)
                    root.hideBackstage()
                else
                    root.state = "collapsed"
            }
        }
        Flickable {
            id: flickable
            objectName: "settingsPanelFlickable"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: backButton.bottom
            anchors.bottom: parent.bottom
            clip: true
            contentWidth: width
            contentHeight: column.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: XATheme.uiFeatureTouchOptimized() ? ScrollBar.AlwaysOff : ScrollBar.AsNeeded
            }

            Column {
                id: column
                width: flickable.width
            }
        }
    }
}
