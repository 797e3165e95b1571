import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import com.tallyforge.XATheme 1.0

// The note editor of one task, project or context: inside the main window
// (loaded into its comment loader) or as the scene of a floating window.
// C++ loads the note through setComment() and reads the edited note back
// from itemComment; the stored note only changes when the user types.
Rectangle {
    id: root

    property bool itemIsReadOnly: false
    property int itemType: 0
    property string itemUID: ""
    property string itemComment: ""
    property string itemTitle: ""
    // True inside the main window, whose controller closes the editor; a
    // floating window closes itself.
    property bool inWindow: true
    property bool _loading: false

    // Asks the floating window to close (Done or Escape there).
    signal closeRequested()

    function close() {
        if (root.inWindow) {
            if (typeof QtWindowHandler !== "undefined" && QtWindowHandler)
                QtWindowHandler.hideCommentInspector()
        } else {
            root.closeRequested()
        }
    }

    function setComment(comment) {
        root._loading = true
        root.itemComment = comment
        editor.text = typeof QtCommentHandler !== "undefined" && QtCommentHandler
                ? QtCommentHandler.safeHtml(comment) : ""
        root._loading = false
    }
    function activateInputFocus() {
        editor.forceActiveFocus()
    }
    function setupInputForEmptyComment() {
        root._loading = true
        editor.text = ""
        editor.cursorPosition = 0
        root._loading = false
    }

    objectName: "commentInspector"
    Keys.onEscapePressed: root.close()
    width: 500 * XATheme.scale
    height: 620 * XATheme.scale
    color: XATheme.colors.dialogBackground
    border.color: XATheme.colors.dialogBorder

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12 * XATheme.scale
        spacing: 8 * XATheme.scale

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "commentInspectorTitle"
                Layout.fillWidth: true
                text: root.itemTitle.length > 0 ? root.itemTitle : qsTr("Note")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: XATheme.fonts.dialogHeader
                color: XATheme.colors.dialogTitleText
            }
            Text {
                objectName: "commentInspectorReadOnly"
                visible: root.itemIsReadOnly
                text: qsTr("Read Only")
                textFormat: Text.PlainText
                font: XATheme.fonts.dialogSublabel
                color: XATheme.colors.secondaryText
            }
            Button {
                objectName: "commentInspectorDone"
                text: qsTr("Done")
                onClicked: root.close()
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TextArea {
                id: editor
                objectName: "commentInspectorEditor"
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                readOnly: root.itemIsReadOnly
                selectByMouse: true
                font: XATheme.fonts.dialogInfo
                color: XATheme.colors.inputText
                placeholderText: qsTr("Write a note")
                background: Rectangle {
                    color: XATheme.colors.fieldBackground
                    border.color: XATheme.colors.fieldBorderSoft
                }
                onTextChanged: if (!root._loading && !root.itemIsReadOnly) root.itemComment = text
            }
        }
    }
}
