import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The subtask pop-over: the subtask list with its filter field in a balloon
// with a title.
PopOver4Picker {
    id: root

    property string title: qsTr("Subtasks")
    property string projectUID: ""
    property string itemUID: ""
    property alias subtasksModel: picker.subtasksModel

    width: 280 * s
    height: 320 * s

    Text {
        id: titleText
        objectName: "pickerSubtasksTitle"
        x: 12 * root.s
        y: 8 * root.s
        width: parent.width - 24 * root.s
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: XATheme.fonts.dialogHeader
        color: XATheme.colors.popoverTitle
    }
    PickerSubtasksInline {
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
        showFilterBar: true
        scrollInteractive: true
        projectUID: root.projectUID
        itemUID: root.itemUID
    }
}
