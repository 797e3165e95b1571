import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One preference: a label and its control. Wide rows put the control beside
// the label in one line of 48; narrow rows put the label in a top line of 32
// and the control in a line of 48 below it. `extraHeight` makes room under
// the control for what belongs to it (a list, a note).
Rectangle {
    id: root

    property string label: ""
    property real extraHeight: 0
    default property alias control: controlArea.data
    readonly property bool wideLayout: width > 496 * XATheme.scale
    readonly property real labelColumnWidth: Math.max(Math.round(width / 3), 128 * XATheme.scale)
    readonly property alias controlX: controlArea.x
    readonly property alias controlY: controlArea.y
    readonly property alias controlWidth: controlArea.width

    width: parent ? parent.width : 0
    height: (wideLayout ? 48 : 80) * XATheme.scale + extraHeight
    color: XATheme.colors.settingsRow

    Text {
        id: labelText
        objectName: "optionRowLabel"
        textFormat: Text.PlainText
        x: 12 * XATheme.scale
        y: root.wideLayout ? (48 * XATheme.scale - height) / 2 : 32 * XATheme.scale - height
        width: root.wideLayout ? root.labelColumnWidth - 12 * XATheme.scale : root.width - 24 * XATheme.scale
        text: root.label
        elide: Text.ElideRight
        font: XATheme.fonts.settingsLabel
        renderType: XATheme.uiFeatureRenderStyle
        color: XATheme.colors.settingsText
    }
    Item {
        id: controlArea
        objectName: "optionRowControl"
        x: root.wideLayout ? root.labelColumnWidth + 12 * XATheme.scale : 12 * XATheme.scale
        y: root.wideLayout ? 0 : 32 * XATheme.scale
        width: Math.max(0, root.width - x - 12 * XATheme.scale)
        height: 48 * XATheme.scale
    }
}
