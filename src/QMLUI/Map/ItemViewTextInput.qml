import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A one-line title: closed it shows the text as one elided line, open it is
// an editable field. Titles come from peers and templates, so the closed
// line is plain text.
Rectangle {
    id: root

    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias font: input.font
    property alias inputItem: input
    property bool editable: true
    // Nodes leave it off: a press on the closed title belongs to the node.
    property bool autoActivateOnClick: true
    property bool heightAdjustedByFontSize: false
    property bool isActive: false
    property int horizontalAlignment: Text.AlignLeft
    property color textColor: NodeTheme.inputText
    property color deactivatedTextColor: textColor
    property color activatedTextColor: textColor
    property color activatedColor: NodeTheme.fieldBackground
    property color activatedBorderColor: NodeTheme.accent
    property color deactivatedColor: "transparent"
    property color deactivatedBorderColor: "transparent"

    signal focusReceived()
    signal selectReceived()
    signal focusLost()
    signal returnPressed()
    signal escapePressed()
    signal tabPressed()
    signal backtabPressed()
    signal upPressed()
    signal inputTextChanged()

    function activateControl(cursorVisible) {
        if (!editable)
            return
        isActive = true
        input.readOnly = false
        input.forceActiveFocus()
        input.selectAll()
        input.cursorVisible = cursorVisible
    }
    function deactivateControl() {
        isActive = false
        input.readOnly = true
        input.cursorVisible = false
        input.deselect()
        input.focus = false
    }
    function setFocus() {
        root.focusReceived()
        activateControl(true)
    }
    function hasSelectedText() { return input.selectedText.length > 0 }
    function selectedText() { return input.selectedText }
    function deleteSelectedText() { input.remove(input.selectionStart, input.selectionEnd) }
    function pasteText(text) {
        if (input.selectedText.length > 0)
            input.remove(input.selectionStart, input.selectionEnd)
        const at = input.cursorPosition
        input.insert(at, text)
        input.cursorPosition = at + text.length
    }
    function undo() { input.undo() }
    function redo() { input.redo() }
    function isUndoAvailable() { return input.canUndo }
    function isRedoAvailable() { return input.canRedo }
    function selectAll() { input.selectAll() }

    implicitHeight: heightAdjustedByFontSize ? input.contentHeight + 8 * XATheme.scale : 24 * XATheme.scale
    color: isActive ? activatedColor : deactivatedColor
    border.color: isActive ? activatedBorderColor : deactivatedBorderColor
    border.width: isActive ? 1 : 0

    Text {
        id: closedLine
        objectName: "itemViewTextLine"
        textFormat: Text.PlainText
        visible: !root.isActive
        anchors.fill: parent
        anchors.leftMargin: 4 * XATheme.scale
        anchors.rightMargin: 4 * XATheme.scale
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.horizontalAlignment
        elide: Text.ElideRight
        maximumLineCount: 1
        text: root.echoMode === TextInput.Normal ? input.text : input.displayText
        font: input.font
        color: root.deactivatedTextColor
    }
    TextInput {
        id: input
        objectName: "itemViewTextInput"
        anchors.fill: parent
        anchors.leftMargin: 4 * XATheme.scale
        anchors.rightMargin: 4 * XATheme.scale
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: root.horizontalAlignment
        // Closed, the plain line above shows the text.
        visible: root.isActive
        clip: true
        readOnly: true
        selectByMouse: root.isActive
        color: root.activatedTextColor
        selectionColor: NodeTheme.editorSelection
        selectedTextColor: NodeTheme.ink
        onActiveFocusChanged: activeFocus ? root.focusReceived() : root.focusLost()
        onSelectedTextChanged: if (selectedText.length > 0) root.selectReceived()
        onTextEdited: root.inputTextChanged()
        Keys.onReturnPressed: root.returnPressed()
        Keys.onEnterPressed: root.returnPressed()
        Keys.onEscapePressed: root.escapePressed()
        Keys.onTabPressed: root.tabPressed()
        Keys.onBacktabPressed: root.backtabPressed()
        Keys.onUpPressed: root.upPressed()
    }
    MouseArea {
        anchors.fill: parent
        visible: !root.isActive && root.autoActivateOnClick && root.editable
        onClicked: root.activateControl(true)
    }
}
