import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The title of a group of preference rows.
Item {
    id: root

    property string text: ""

    width: parent ? parent.width : 0
    height: 32 * XATheme.scale

    Text {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 12 * XATheme.scale
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        elide: Text.ElideRight
        font: XATheme.fonts.settingsHeader
        renderType: XATheme.uiFeatureRenderStyle
        color: XATheme.colors.settingsText
    }
}
