import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One row of an option list: its text on a quiet face, blue while selected,
// shaded while pressed and lit under the pointer where the host wants it.
Item {
    id: root

    property string text: ""
    property bool selected: false
    property bool showMouseOverIndicator: true
    property font labelFont: XATheme.fonts.pickerRow
    property color textColor: XATheme.colors.ink
    property color disabledTextColor: XATheme.colors.pickerSegmentLabelInactive
    property color selectedColor: XATheme.colors.ribbonBlueSelected
    property color selectedTextColor: XATheme.colors.textOnAccent
    property color hoverColor: XATheme.colors.accentLight
    property color pressedColor: XATheme.colors.pressedShade
    readonly property bool pressed: mouse.pressed
    readonly property bool hovered: mouse.containsMouse && root.showMouseOverIndicator

    signal clicked()

    objectName: "pickerForActionListButton"
    implicitWidth: label.implicitWidth + 24 * XATheme.scale
    implicitHeight: 24 * XATheme.scale

    Rectangle {
        id: face
        objectName: "pickerForActionListButtonFace"
        anchors.fill: parent
        anchors.leftMargin: 4 * XATheme.scale
        anchors.rightMargin: 4 * XATheme.scale
        radius: 3 * XATheme.scale
        color: !root.enabled ? "transparent"
               : root.pressed ? root.pressedColor
               : root.selected ? root.selectedColor
               : root.hovered ? root.hoverColor : "transparent"
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        x: 12 * XATheme.scale
        width: root.width - 24 * XATheme.scale
        elide: Text.ElideRight
        text: root.text
        font: root.labelFont
        color: !root.enabled ? root.disabledTextColor
               : root.selected && !root.pressed ? root.selectedTextColor : root.textColor
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
