import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A plain text button.
Rectangle {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string text: ""
    property alias font: label.font
    // The room the label takes whole; a row of buttons in a language with
    // longer words widens its buttons by it instead of cutting them off.
    readonly property real labelWidth: label.implicitWidth

    signal clicked()

    width: 107 * XATheme.scale
    height: 32 * XATheme.scale
    radius: 3
    color: "transparent"
    scale: mouseArea.pressed ? 0.95 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: XATheme.colors.accent
        font: XATheme.fonts.dialogLabel
        renderType: XATheme.uiFeatureRenderStyle
        elide: Text.ElideRight
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
