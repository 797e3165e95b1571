import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A one-line editable field inside inspector and settings rows.
Item {
    id: root

    property real pixelScaleFactor: typeof qtPixelScaleFactor !== "undefined" ? qtPixelScaleFactor : 1.0
    property string text: ""
    property font font: XATheme.lightFont(13 * pixelScaleFactor)
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string defaultText: ""
    property int echoMode: TextInput.Normal
    property color activatedColor: "white"
    property color activatedBorderColor: "#4d9adf"
    property color deactivatedColor: XATheme.uiLightTableBackgroundColor()
    property color deactivatedBorderColor: isEditable ? "#42444444" : "transparent"

    signal titleUpdated(string title)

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

    implicitHeight: 24 * pixelScaleFactor
    onTextChanged: input.text = text
    Component.onCompleted: input.text = text

    ItemViewTextInput {
        id: input
        anchors.fill: parent
        font: root.font
        echoMode: root.echoMode
        editable: root.isEditable
        pixelScaleFactor: root.pixelScaleFactor
        textColor: root.isEditable ? "black" : "#444444"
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
