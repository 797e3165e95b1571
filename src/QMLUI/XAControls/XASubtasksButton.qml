import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The subtasks marker of task nodes: four short horizontal lines.
Item {
    id: root

    property bool hoverEnabled: true
    property color cellBorderNormal: XATheme.colors.subtasksMarker
    property color cellBorderHover: XATheme.colors.accent
    property color currentCellBorderColor: cellBorderNormal

    signal clicked()

    width: 21 * XATheme.scale
    height: 24 * XATheme.scale

    Column {
        anchors.centerIn: parent
        spacing: 2 * XATheme.scale
        Repeater {
            model: 4
            Rectangle {
                required property int index
                x: index === 0 ? 0 : 4 * XATheme.scale
                width: root.width - x
                height: 1 * XATheme.scale
                color: root.currentCellBorderColor
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: root.hoverEnabled
        onEntered: root.currentCellBorderColor = root.cellBorderHover
        onExited: root.currentCellBorderColor = root.cellBorderNormal
        onClicked: {
            root.currentCellBorderColor = root.cellBorderNormal
            root.clicked()
        }
    }
}
