import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A one-line text input that is shown flat until it is activated for editing.
Rectangle {
    id: root

    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias font: input.font
    property bool editable: true
    property bool autoActivateOnClick: true
    property bool heightAdjustedByFontSize: false
    property bool isActive: false
    property color textColor: XATheme.colors.inputText
    property color deactivatedTextColor: textColor
    property color activatedColor: XATheme.colors.fieldBackground
    property color activatedBorderColor: XATheme.colors.accent
    property color deactivatedColor: "transparent"
    property color deactivatedBorderColor: "transparent"

    signal focusReceived()
    signal selectReceived()
    signal focusLost()
    signal returnPressed()
    signal escapePressed()
    signal inputTextChanged()

    function activateControl(cursorVisible) {
        if (!editable)
            return
        isActive = true
        input.readOnly = false
        input.cursorVisible = cursorVisible
        input.forceActiveFocus()
    }
    function deactivateControl() {
        isActive = false
        input.readOnly = true
        input.cursorVisible = false
        input.deselect()
        input.focus = false
    }
    function hasSelectedText() { return input.selectedText.length > 0 }
    function selectedText() { return input.selectedText }
    function deleteSelectedText() { input.remove(input.selectionStart, input.selectionEnd) }
    function pasteText(text) { input.insert(input.cursorPosition, text) }
    function undo() { input.undo() }
    function redo() { input.redo() }
    function isUndoAvailable() { return input.canUndo }
    function isRedoAvailable() { return input.canRedo }
    function selectAll() { input.selectAll() }

    implicitHeight: heightAdjustedByFontSize ? input.contentHeight + 8 * XATheme.scale : 24 * XATheme.scale
    color: isActive ? activatedColor : deactivatedColor
    border.color: isActive ? activatedBorderColor : deactivatedBorderColor
    border.width: 1

    TextInput {
        id: input
        objectName: "itemViewTextInput"
        anchors.fill: parent
        anchors.leftMargin: 4 * XATheme.scale
        anchors.rightMargin: 4 * XATheme.scale
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        readOnly: true
        selectByMouse: root.isActive
        color: root.isActive ? root.textColor : root.deactivatedTextColor
        onActiveFocusChanged: activeFocus ? root.focusReceived() : root.focusLost()
        onSelectedTextChanged: if (selectedText.length > 0) root.selectReceived()
        onTextEdited: root.inputTextChanged()
        Keys.onReturnPressed: root.returnPressed()
        Keys.onEnterPressed: root.returnPressed()
        Keys.onEscapePressed: root.escapePressed()
    }
    MouseArea {
        anchors.fill: parent
        visible: !root.isActive && root.autoActivateOnClick && root.editable
        onClicked: root.activateControl(true)
    }
}
