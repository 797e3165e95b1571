import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A one-line editable field inside inspector and settings rows.
Item {
    id: root

    property string text: ""
    property font font: XATheme.fonts.dialogLabel
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string defaultText: ""
    property int echoMode: TextInput.Normal
    property color activatedColor: XATheme.colors.fieldBackground
    property color activatedBorderColor: XATheme.colors.accent
    property color deactivatedColor: XATheme.colors.panelBackground
    property color deactivatedBorderColor: isEditable ? XATheme.colors.fieldBorderSoft : "transparent"

    // What the field shows now, edited or not.
    readonly property alias currentText: input.text

    signal titleUpdated(string title)

    // Shows `value` as the unedited text, dropping any edit in progress.
    function resetText(value) {
        isModified = false
        text = value
        input.text = value
    }

    function startEdit() {
        if (!isEditable)
            return
        input.activateControl(true)
        isSelected = true
        isEditing = true
    }
    function edit() { startEdit() }
    function endEdit(success) {
        // Ending may move the focus away, which would end the edit a second time.
        if (!isEditing && !isSelected && !input.isActive)
            return
        isEditing = false
        isSelected = false
        input.deactivateControl()
        if (success && isModified) {
            isModified = false
            titleUpdated(input.text)
        } else if (!success) {
            isModified = false
            input.text = defaultText
        }
    }
    function deactivateEdit() { endEdit(true) }
    function activateControl(cursorVisible) { input.activateControl(cursorVisible) }
    function hasSelectedText() { return input.hasSelectedText() }
    function selectedText() { return input.selectedText() }
    function deleteSelectedText() { input.deleteSelectedText() }
    function pasteText(text) { input.pasteText(text) }
    function undo() { input.undo() }
    function redo() { input.redo() }
    function isUndoAvailable() { return input.isUndoAvailable() }
    function isRedoAvailable() { return input.isRedoAvailable() }
    function selectAll() { input.selectAll() }

    implicitHeight: 24 * XATheme.scale
    onTextChanged: input.text = text
    Component.onCompleted: input.text = text

    ItemViewTextInput {
        id: input
        anchors.fill: parent
        font: root.font
        echoMode: root.echoMode
        editable: root.isEditable
        textColor: root.isEditable ? XATheme.colors.inputText : XATheme.colors.dialogBodyText
        deactivatedTextColor: textColor
        activatedColor: root.activatedColor
        activatedBorderColor: root.activatedBorderColor
        deactivatedColor: root.deactivatedColor
        deactivatedBorderColor: root.deactivatedBorderColor
        onFocusReceived: if (!root.isEditing) root.startEdit()
        onSelectReceived: if (!root.isEditing) root.startEdit()
        onInputTextChanged: root.isModified = true
        onFocusLost: root.endEdit(true)
        onReturnPressed: root.endEdit(true)
        onEscapePressed: root.endEdit(false)
    }
}
