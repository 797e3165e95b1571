import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The note-paper title bar of the note window: drags the window and closes
// the note. Shown in place (inside another view) it is taller, does not
// drag, and closes with a "Done" label.
Item {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string windowTitle: ""
    property bool windowGotFocus: false
    property int radius: 0
    property bool displayInplace: false
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    readonly property bool _hasHandler: typeof QtWindowHandler !== "undefined" && QtWindowHandler

    objectName: "windowTitleBarNotepad"
    width: 300 * XATheme.scale
    height: (displayInplace ? 32 : 19) * XATheme.scale

    Item {
        id: background
        objectName: "background"
        anchors.fill: parent
        clip: true

        Rectangle {
            id: titlebarBackgroundTop
            objectName: "titlebarBackgroundTop"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.height / 2 + root.radius
            radius: root.radius
            color: XATheme.colors.notepaper
        }
        Rectangle {
            id: titlebarBackgroundBottom
            objectName: "titlebarBackgroundBottom"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: XATheme.colors.notepaper
        }
        Rectangle {
            id: titleBarBackgroundActiveShade
            objectName: "titleBarBackgroundActiveShade"
            anchors.fill: parent
            color: XATheme.colors.notepaperShade
            visible: XATheme.platform !== "osx"
        }
    }
    Text {
        id: labelWindowTitle
        objectName: "labelWindowTitle"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 25 * XATheme.scale
        anchors.rightMargin: 25 * XATheme.scale
        y: (root.displayInplace ? 4 : 1) * XATheme.scale
        height: (root.displayInplace ? 23 : 19) * XATheme.scale
        text: root.windowTitle
        color: root.displayInplace ? XATheme.colors.notepaperTitleInplace : XATheme.colors.ink
        font: root.displayInplace ? XATheme.fonts.notepadTitleInplace : XATheme.fonts.notepadTitle
        renderType: root.fontRenderType
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    MouseArea {
        id: titlebarDragArea
        objectName: "titlebarDragArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        visible: !root.displayInplace
        onPressed: if (root._hasHandler) QtWindowHandler.startMoveTrigger(mouse.x, mouse.y)
        onPositionChanged: if (root._hasHandler) QtWindowHandler.moveTrigger(mouse.x, mouse.y)
    }
    Rectangle {
        id: titlebarCloseFrame

        property bool isHovering: closeArea.containsMouse

        objectName: "titlebarCloseFrame"
        x: root.displayInplace ? root.width - width - 12 * XATheme.scale : 5 * XATheme.scale
        y: root.displayInplace ? labelWindowTitle.y : 4 * XATheme.scale
        width: root.displayInplace ? doneLabel.implicitWidth : 12 * XATheme.scale
        height: (root.displayInplace ? 23 : 12) * XATheme.scale
        radius: root.displayInplace ? 0 : 6 * XATheme.scale
        color: root.displayInplace ? "transparent"
                                   : (isHovering || root.windowGotFocus ? XATheme.colors.closeButton
                                                                        : XATheme.colors.closeButtonInactive)

        Text {
            id: titlebarCloseLabel
            objectName: "titlebarCloseLabel"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "X"
            font: XATheme.fonts.notepadClose
            color: XATheme.colors.ink
            visible: !root.displayInplace && titlebarCloseFrame.isHovering
        }
        Text {
            id: doneLabel
            objectName: "titlebarDoneLabel"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTr("Done")
            font: XATheme.fonts.notepadDone
            color: XATheme.colors.pickerMarker
            visible: root.displayInplace
        }
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (root._hasHandler) QtWindowHandler.hideCommentInspector()
        }
    }
}
