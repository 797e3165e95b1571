import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A note between preference rows, word-wrapped to at most `lines` lines.
Item {
    id: root

    property string text: ""
    property int lines: 1

    width: parent ? parent.width : 0
    height: 32 * XATheme.scale * lines

    Text {
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: 12 * XATheme.scale
        anchors.rightMargin: 12 * XATheme.scale
        verticalAlignment: Text.AlignVCenter
        text: root.text
        wrapMode: Text.WordWrap
        maximumLineCount: root.lines
        elide: Text.ElideRight
        font: XATheme.fonts.settingsLabel
        renderType: XATheme.uiFeatureRenderStyle
        color: XATheme.colors.settingsTextMuted
    }
}
