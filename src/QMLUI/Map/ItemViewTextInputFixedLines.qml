import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A node title that shows at most a few lines while closed and opens for
// editing in place; as wide as its parent gives it.
Item {
    id: root

    property alias text: editor.text
    property alias font: editor.font
    property bool editable: true
    property bool isActive: false
    property int previewMaximumLineCount: 2
    property int previewWrapMode: Text.WordWrap
    property int previewElide: Text.ElideRight
    property color textColor: XATheme.colors.ink

    signal focusReceived()
    signal focusLost()
    signal returnPressed()
    signal escapePressed()
    signal upPressed()

    function activateControl(cursorVisible) {
        if (!editable)
            return
        isActive = true
        editor.cursorVisible = cursorVisible
        editor.forceActiveFocus()
        editor.cursorPosition = editor.length
    }
    function deactivateControl() {
        isActive = false
        editor.cursorVisible = false
        editor.deselect()
        editor.focus = false
    }
    function hasSelectedText() { return editor.selectedText.length > 0 }
    function selectedText() { return editor.selectedText }
    function deleteSelectedText() { editor.remove(editor.selectionStart, editor.selectionEnd) }
    function pasteText(text) { editor.insert(editor.cursorPosition, text) }
    function undo() { editor.undo() }
    function redo() { editor.redo() }
    function isUndoAvailable() { return editor.canUndo }
    function isRedoAvailable() { return editor.canRedo }
    function selectAll() { editor.selectAll() }

    Accessible.name: "ItemViewTreeTextInput"
    // Closed, a line is the font's pixel size high; open, the field has room
    // for every line it allows.
    implicitHeight: isActive ? editor.font.pixelSize * previewMaximumLineCount + 4 * XATheme.scale
                             : Math.max(1, preview.lineCount) * editor.font.pixelSize

    Text {
        id: preview
        objectName: "titlePreview"
        textFormat: Text.PlainText
        visible: !root.isActive
        width: root.width
        text: editor.text
        font: editor.font
        color: root.textColor
        maximumLineCount: root.previewMaximumLineCount
        wrapMode: root.previewWrapMode
        elide: root.previewElide
    }
    TextEdit {
        id: editor
        objectName: "titleEditor"
        textFormat: TextEdit.PlainText
        visible: root.isActive
        readOnly: !root.isActive
        anchors.fill: parent
        wrapMode: root.previewMaximumLineCount > 1 ? TextEdit.WordWrap : TextEdit.NoWrap
        color: root.textColor
        selectByMouse: root.isActive
        clip: true
        onActiveFocusChanged: activeFocus ? root.focusReceived() : root.focusLost()
        Keys.onReturnPressed: root.returnPressed()
        Keys.onEnterPressed: root.returnPressed()
        Keys.onEscapePressed: root.escapePressed()
        Keys.onUpPressed: {
            root.upPressed()
            event.accepted = false
        }
    }
}
