import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import FileBrowser 1.0

// The keyboard shortcut help over the task view: a shade, and in a framed
// scrolling panel the help page (rich text from the program's own
// resources). A press anywhere, its Close button or Escape closes it.
Rectangle {
    id: root

    property string helpText: ""

    signal closeRequested()

    objectName: "helpOverlay_"
    color: XATheme.colors.overlayShade
    focus: true
    // Escape closes it; the other keys of the task area below wait until the
    // help is closed. (A key accepted here reaches no Keys.onEscapePressed.)
    Keys.onPressed: {
        event.accepted = true
        if (event.key === Qt.Key_Escape)
            root.closeRequested()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: root.closeRequested()
    }

    Rectangle {
        objectName: "helpOverlayFrame_"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * XATheme.scale, 640 * XATheme.scale)
        height: Math.min(parent.height - 40 * XATheme.scale, 720 * XATheme.scale)
        radius: 6 * XATheme.scale
        color: XATheme.colors.panelBackground

        FileBrowserTextButton {
            id: closeButton
            objectName: "helpOverlayCloseButton_"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12 * XATheme.scale
            width: 90 * XATheme.scale
            z: 1
            text: qsTr("Close")
            onClicked: root.closeRequested()
        }
        Flickable {
            id: flick
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: closeButton.top
            anchors.margins: 16 * XATheme.scale
            contentWidth: width
            contentHeight: helpTextItem.height
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }

            TextEdit {
                id: helpTextItem
                objectName: "helpOverlayText_"
                width: flick.width - 14 * XATheme.scale
                readOnly: true
                selectByMouse: false
                wrapMode: TextEdit.WordWrap
                textFormat: TextEdit.RichText
                text: root.helpText
                font: XATheme.fonts.dialogInfo
                // The panel takes the look's colour; so does its text.
                color: XATheme.colors.dialogBodyText

                // The page takes presses for itself; over the text they
                // close the help all the same. The wheel still scrolls.
                MouseArea {
                    anchors.fill: parent
                    onPressed: root.closeRequested()
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            z: -1
            onPressed: root.closeRequested()
        }
    }
}
