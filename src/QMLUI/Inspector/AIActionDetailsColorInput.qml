import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The colour marker of an inspector: one block per marker colour (0 none,
// 1 to 9), the chosen one framed. A click reports the block's index.
Item {
    id: root

    readonly property real s: XATheme.scale
    property int itemColor: 0
    property bool isEditable: true
    property int colorCount: 10
    property color frameColor: XATheme.colors.accent
    property color noneColor: XATheme.colors.settingsDivider

    signal triggered(int newColor)

    implicitHeight: 26 * s
    implicitWidth: 300 * s

    Row {
        anchors.centerIn: parent
        spacing: 4 * root.s

        Repeater {
            model: root.colorCount

            Rectangle {
                id: block

                required property int index

                objectName: "colorBlock" + index
                width: Math.min(24 * root.s, (root.width - (root.colorCount - 1) * 4 * root.s) / root.colorCount)
                height: width
                radius: 3 * root.s
                color: index === 0 ? "transparent" : XATheme.barColorForIndex(index, false)
                border.width: root.itemColor === index ? 2 * root.s : (index === 0 ? 1 : 0)
                border.color: root.itemColor === index ? root.frameColor : root.noneColor

                MouseArea {
                    anchors.fill: parent
                    enabled: root.isEditable
                    onClicked: root.triggered(block.index)
                }
            }
        }
    }
}
