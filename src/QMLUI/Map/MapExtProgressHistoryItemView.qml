import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One entry of a task's progress history in the task inspector: when it was
// written, how far the task had come and by whom, and the comment left with
// it.
Column {
    id: root

    required property string processedBy
    required property string results
    required property var progressPercent
    required property string entryDTS

    spacing: 2 * XATheme.scale

    Text {
        objectName: "progressHistoryEntryHeader"
        width: root.width
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: XATheme.fonts.smallButton
        color: XATheme.colors.secondaryText
        text: root.entryDTS + "  " + root.progressPercent + "%"
              + (root.processedBy !== "" ? "  " + root.processedBy : "")
    }
    Text {
        objectName: "progressHistoryEntryResults"
        width: root.width
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: XATheme.fonts.dialogLabel
        color: XATheme.colors.titleText
        text: root.results
    }
}
