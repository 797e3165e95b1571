import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An empty row of the backstage's information panel.
Rectangle {
    id: root

    property string label: ""
    property font labelFont: XATheme.fonts.panelInfo
    property real labelFontSize: root.labelFont.pixelSize > 0 ? root.labelFont.pixelSize : 14 * XATheme.scale
    property real lineHeight: 16 * XATheme.scale
    property real compactLineHeight: 8 * XATheme.scale
    property real leftSpacing: 0
    property real centerSpacing: 0
    property real rightSpacing: 0
    property bool propagateMouseEvents: false

    objectName: "settingsMenuOption"
    height: root.lineHeight
    color: "transparent"

    MouseArea {
        anchors.fill: parent
        enabled: !root.propagateMouseEvents
        onWheel: wheel.accepted = true
    }
}
