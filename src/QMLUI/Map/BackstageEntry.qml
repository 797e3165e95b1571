import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An entry of a backstage menu column: a label, marked while its section
// shows; the back entry carries an arrow.
Rectangle {
    id: root

    property string label: ""
    property bool selected: false
    property bool backArrow: false
    property bool wideLayoutMode: true

    signal clicked()

    width: parent ? parent.width : 0
    height: 48 * XATheme.scale
    color: selected ? (wideLayoutMode ? XATheme.colors.backstageSelectionWide : XATheme.colors.backstageSelection)
                    : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.clicked()

    Text {
        objectName: root.objectName + "Label"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 20 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        text: (root.backArrow ? "‹  " : "") + root.label
        font: XATheme.fonts.backstageRow
        color: XATheme.colors.dialogTitleText
        renderType: XATheme.uiFeatureRenderStyle
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
