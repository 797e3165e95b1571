import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The dark title bar of a frameless window (the quick-add window): drags the
// window and closes it. The window object behind "QtHandler" moves itself.
Item {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string windowTitle: ""
    // "1" while the window has the focus.
    property string windowGotFocus: "0"
    property bool windowDrawBorder: false
    property color titleBarActivatedBackgroundColor: XATheme.colors.titleBarActive
    property color titleBarDeactivatedBackgroundColor: XATheme.colors.ink
    property color titleBarActivatedBottomLineColor: XATheme.colors.titleBarActiveLine
    property color titleBarDeactivatedBottomLineColor: XATheme.colors.ink
    property color windowBackgroundColor: XATheme.colors.titleBarWindow
    property int windowRadius: 6
    property alias radius: titlebarBackgroundTop.radius

    readonly property bool _focused: windowGotFocus === "1"
    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler

    objectName: "windowTitleBar"
    anchors.fill: parent

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: root.windowBackgroundColor
        radius: root.windowRadius * XATheme.scale
        clip: true
        border.color: XATheme.colors.paper
        border.width: root.windowDrawBorder ? 1 : 0
    }
    Item {
        id: titlebarBackgroundTopClip
        objectName: "titlebarBackgroundTopClip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 10 * XATheme.scale
        clip: true

        Rectangle {
            id: titlebarBackgroundTop
            objectName: "titlebarBackgroundTop"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 19 * XATheme.scale
            radius: root.windowRadius * XATheme.scale
            color: root._focused ? root.titleBarActivatedBackgroundColor : root.titleBarDeactivatedBackgroundColor
        }
    }
    Rectangle {
        id: titlebarBackgroundBottom
        objectName: "titlebarBackgroundBottom"
        anchors.left: parent.left
        anchors.right: parent.right
        y: 10 * XATheme.scale
        height: 11 * XATheme.scale
        color: titlebarBackgroundTop.color
    }
    Rectangle {
        id: titlebarBottomLine
        objectName: "titlebarBottomLine"
        anchors.left: parent.left
        anchors.right: parent.right
        y: 21 * XATheme.scale
        height: 1 * XATheme.scale
        color: root._focused ? root.titleBarActivatedBottomLineColor : root.titleBarDeactivatedBottomLineColor
    }
    Text {
        id: labelWindowTitle
        objectName: "labelWindowTitle"
        textFormat: Text.PlainText
        x: 25 * XATheme.scale
        width: parent.width - x
        height: 19 * XATheme.scale
        text: root.windowTitle
        color: XATheme.colors.paper
        font: XATheme.fonts.windowTitle
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        renderType: XATheme.uiFeatureRenderStyle
    }
    MouseArea {
        id: titlebarDragArea
        objectName: "titlebarDragArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 19 * XATheme.scale
        acceptedButtons: Qt.LeftButton
        onPressed: if (root._hasHandler) QtHandler.startMoveTrigger(mouse.x, mouse.y)
        onPositionChanged: if (root._hasHandler) QtHandler.moveTrigger(mouse.x, mouse.y)
    }
    Rectangle {
        id: titlebarCloseFrame

        property bool isHovering: closeArea.containsMouse

        objectName: "titlebarCloseFrame"
        x: 5 * XATheme.scale
        y: 4 * XATheme.scale
        width: 12 * XATheme.scale
        height: 12 * XATheme.scale
        radius: 6 * XATheme.scale
        color: root._focused ? XATheme.colors.closeButton : XATheme.colors.closeButtonInactive

        Text {
            objectName: "titlebarCloseLabel"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "X"
            font: XATheme.fonts.windowClose
            color: XATheme.colors.ink
            visible: titlebarCloseFrame.isHovering
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (!root._hasHandler)
                    return
                QtHandler.reviewDataChanged()
                QtHandler.hide()
            }
        }
    }
}
