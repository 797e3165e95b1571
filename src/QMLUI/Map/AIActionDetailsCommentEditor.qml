import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The note editor frame of the task inspector, the note window and the
// project settings inspector.
Item {
    id: root

    property string itemComment: ""
    property string itemPlaceholder: ""
    property bool showToolbar: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property alias text: editor.text
    property alias isEditable: editor.isEditable
    property alias editModeEnabled: editor.editModeEnabled
    property alias _isLoading: editor._isLoading

    signal updated(string newComment)
    signal itemClicked()
    signal zoomRequested()

    function activateFocus() { editor.activateFocus() }
    function setFontSize(size) { editor.setFontSize(size) }
    function setFontFamily(family) { editor.setFontFamily(family) }
    function updateRibbonUIForSelection() { editor.updateRibbonUIForSelection() }
    function setupInputForEmptyComment() { editor.setupInputForEmptyComment() }

    objectName: "CommentEditor"
    onItemCommentChanged: editor.text = itemComment

    MouseArea {
        // Notes scroll inside the editor; the view behind must not move.
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = true
    }
    HTMLEditorItem {
        id: editor
        anchors.fill: parent
        ribbonBarEnabled: root.showToolbar
        onEditorTextChanged: {
            root.isModified = true
            root.updated(editor.text)
        }
    }
    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 4 * XATheme.scale
        visible: editor.text.length === 0 && root.itemPlaceholder.length > 0
        text: root.itemPlaceholder
        color: XATheme.colors.placeholderText
        textFormat: Text.PlainText
    }
}
