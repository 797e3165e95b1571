import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The open subtasks of a task, listed in place (the kanban card shows it
// without scrolling). A least stand-in of the subtask picker: the list, its
// row count and its content height.
ListView {
    id: root

    property string itemUID: ""
    property string projectUID: ""
    property int labelFontSize: 12
    property bool darkBackgroundUIStyle: false
    property bool showFilterBar: false
    readonly property int subtasksCount: count
    // Every row is one line high, so the list needs no layout pass to know its height.
    readonly property int _contentHeight: count * 20 * XATheme.scale

    interactive: false
    clip: true

    delegate: Text {
        required property string subject
        objectName: "subtask_" + subject
        textFormat: Text.PlainText
        width: root.width
        height: 20 * XATheme.scale
        leftPadding: 8 * XATheme.scale
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: subject
        font: XATheme.fonts.pickerDay
        color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    }
}
