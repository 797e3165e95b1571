import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The swim-lane pop-over: the inline picker in a balloon with a title. It
// passes its properties and model on and reports the choice.
PopOver4Picker {
    id: root

    property string title: qsTr("Swim Lanes")
    property string kanbanUID: ""
    property string projectUID: ""
    property string itemUID: ""
    property alias kanbanModel: picker.kanbanModel

    signal triggered(string selectedKanbanUID)

    function activateFocus() {
        picker.activateFocus()
    }

    width: 280 * s
    height: 320 * s

    Text {
        id: titleText
        objectName: "pickerKanbanTitle"
        x: 12 * root.s
        y: 8 * root.s
        width: parent.width - 24 * root.s
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: XATheme.fonts.dialogHeader
        color: XATheme.colors.popoverTitle
    }
    PickerKanbanInline {
        id: picker
        objectName: root.objectName + "Inline"
        anchors.top: titleText.bottom
        anchors.topMargin: 6 * root.s
        anchors.left: parent.left
        anchors.leftMargin: 6 * root.s
        anchors.right: parent.right
        anchors.rightMargin: 6 * root.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * root.s
        kanbanUID: root.kanbanUID
        projectUID: root.projectUID
        itemUID: root.itemUID

        onTriggered: root.triggered(selectedKanbanUID)
    }
}
