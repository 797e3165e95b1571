import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A header row of the backstage's information panel: a one-line label in
// the light font.
Rectangle {
    id: root

    property string label: ""
    property font labelFont: XATheme.fonts.panelTitle
    property real labelFontSize: root.labelFont.pixelSize > 0 ? root.labelFont.pixelSize : 14 * XATheme.scale
    property real lineHeight: 36 * XATheme.scale
    property real compactLineHeight: 28 * XATheme.scale
    property real leftSpacing: 20 * XATheme.scale
    property real centerSpacing: 10 * XATheme.scale
    property real rightSpacing: 20 * XATheme.scale
    property bool propagateMouseEvents: false

    objectName: "settingsMenuOption"
    height: root.lineHeight
    color: "transparent"

    Text {
        objectName: "panelSectionHeaderText"
        anchors.verticalCenter: parent.verticalCenter
        x: root.leftSpacing
        width: parent.width - root.leftSpacing - root.rightSpacing
        elide: Text.ElideRight
        text: root.label
        textFormat: Text.PlainText
        color: XATheme.colors.settingsText
        font.family: root.labelFont.family
        font.weight: Font.Light
        font.pixelSize: root.labelFontSize
    }
    MouseArea {
        anchors.fill: parent
        enabled: !root.propagateMouseEvents
        onWheel: wheel.accepted = true
    }
}
