import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One tab of the template browser: its label, underlined while chosen.
Item {
    id: root

    property string text: ""
    property bool checked: false

    signal clicked()

    implicitWidth: label.implicitWidth + 24 * XATheme.scale
    height: 32 * XATheme.scale

    Text {
        id: label
        objectName: "templateTabLabel"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.text
        font: XATheme.fonts.tabLabel
        renderType: XATheme.uiFeatureRenderStyle
        color: root.checked ? XATheme.colors.accent : XATheme.colors.dialogBodyText
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2 * XATheme.scale
        color: XATheme.colors.accent
        visible: root.checked
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
