import QtQuick 2.12

// A rich-text editing area for notes.
Item {
    id: root

    property alias text: editor.text
    property bool isEditable: true
    property bool editModeEnabled: true
    property bool _isLoading: false
    property bool ribbonBarEnabled: false
    property string placeholder: ""
    property bool ribbonBarVisible: true
    property bool showBorderFrame: false

    signal editorTextChanged()
    signal editorDeactivated()

    function activateFocus() { editor.forceActiveFocus() }
    function setFontSize(size) { editor.font.pixelSize = size }
    function setFontFamily(family) { editor.font.family = family }
    function updateRibbonUIForSelection() {}
    function setupInputForEmptyComment() {
        if (editor.length === 0)
            editor.text = ""
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: editor.paintedHeight
        clip: true

        TextEdit {
            id: editor
            objectName: "htmlEditor"
            width: flick.width
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            readOnly: !root.isEditable || !root.editModeEnabled
            selectByMouse: true
            onTextChanged: if (!root._isLoading) root.editorTextChanged()
            onActiveFocusChanged: if (!activeFocus) root.editorDeactivated()
        }
    }
}
