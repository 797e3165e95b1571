import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An information row of the backstage's information panel: a label that
// wraps onto as many lines as it needs.
Rectangle {
    id: root

    property string label: ""
    property font labelFont: XATheme.fonts.panelInfo
    property real labelFontSize: root.labelFont.pixelSize > 0 ? root.labelFont.pixelSize : 14 * XATheme.scale
    property real lineHeight: 24 * XATheme.scale
    property real compactLineHeight: 20 * XATheme.scale
    property real leftSpacing: 20 * XATheme.scale
    property real centerSpacing: 10 * XATheme.scale
    property real rightSpacing: 20 * XATheme.scale
    property bool propagateMouseEvents: false

    objectName: "settingsMenuOption"
    height: Math.max(root.lineHeight, infoText.implicitHeight + root.centerSpacing)
    color: "transparent"

    Text {
        id: infoText
        objectName: "panelSectionInfoText"
        anchors.verticalCenter: parent.verticalCenter
        x: root.leftSpacing
        width: parent.width - root.leftSpacing - root.rightSpacing
        wrapMode: Text.WordWrap
        text: root.label
        textFormat: Text.PlainText
        color: XATheme.colors.settingsTextMuted
        font.family: root.labelFont.family
        font.pixelSize: root.labelFontSize
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.propagateMouseEvents
        onWheel: wheel.accepted = true
    }
}
