import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The inspector's title row: the completion check box and the title. A
// click on the title (or edit()) opens it; Return stores it, Escape takes it
// back.
Item {
    id: root

    property string itemTitle: ""
    property bool itemCompleted: false
    property int itemFlag: 0
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    readonly property real s: XATheme.scale
    readonly property alias editor: input

    signal titleUpdated(string title)
    signal completedTriggered()

    function edit() { startEdit() }
    function startEdit() {
        if (root.isEditing || !root.isEditable)
            return
        root.isEditing = true
        input.text = root.itemTitle
        input.activateControl(true)
        input.inputItem.deselect()
        input.inputItem.cursorPosition = input.text.length
    }
    function endEdit(success) {
        if (!root.isEditing)
            return
        root.isEditing = false
        const text = input.text
        input.deactivateControl()
        if (success && text !== root.itemTitle) {
            root.isModified = true
            root.titleUpdated(text)
        } else {
            input.text = root.itemTitle
        }
    }
    function deactivateEdit() { endEdit(true) }
    function hasSelectedText() { return root.isEditing && input.hasSelectedText() }
    function selectedText() { return root.isEditing ? input.selectedText() : "" }
    function deleteSelectedText() { if (root.isEditing) input.deleteSelectedText() }
    function pasteText(text) { if (root.isEditing) input.pasteText(text) }
    function isUndoAvailable() { return root.isEditing && input.isUndoAvailable() }
    function isRedoAvailable() { return root.isEditing && input.isRedoAvailable() }
    function undo() { if (root.isEditing) input.undo() }
    function redo() { if (root.isEditing) input.redo() }
    function selectAll() { if (root.isEditing) input.selectAll() }

    onItemTitleChanged: if (!root.isEditing) input.text = root.itemTitle
    implicitHeight: 32 * s

    Image {
        id: checkBox
        objectName: "inspectorTitleCheckBox"
        x: 4 * root.s
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * root.s
        height: 20 * root.s
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        source: root.itemCompleted ? "qrc:/Elements/png/CheckBox2DarkChecked16px.png" : "qrc:/Elements/png/CheckBox2DarkUnchecked16px.png"
        // The first field of the inspector for Tab: Space completes or reopens.
        activeFocusOnTab: root.isEditable
        Keys.onSpacePressed: root.completedTriggered()
        Rectangle {
            objectName: "inspectorFocusFrame"
            visible: checkBox.activeFocus
            anchors.fill: parent
            anchors.margins: -2 * root.s
            color: "transparent"
            border.color: XATheme.colors.pickerMarker
            border.width: 1
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.isEditable
            onClicked: root.completedTriggered()
        }
    }
    ItemViewTextInput {
        id: input
        objectName: "inspectorTitleInput"
        anchors.left: checkBox.right
        anchors.leftMargin: 6 * root.s
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 26 * root.s
        editable: root.isEditable
        autoActivateOnClick: false
        font: XATheme.fonts.panelTitle
        onReturnPressed: root.endEdit(true)
        onEscapePressed: root.endEdit(false)
        onFocusLost: root.endEdit(true)
    }
    MouseArea {
        anchors.fill: input
        visible: !root.isEditing && root.isEditable
        onClicked: root.startEdit()
    }
}
