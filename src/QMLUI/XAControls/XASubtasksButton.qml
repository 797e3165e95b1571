import QtQuick 2.12

// The subtasks marker of task nodes: four short horizontal lines.
Item {
    id: root

    property real pixelScaleFactor: 1.0
    property bool hoverEnabled: true
    property color cellBorderNormal: "#6D7783"
    property color cellBorderHover: "#4d9adf"
    property color currentCellBorderColor: cellBorderNormal

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Column {
        anchors.centerIn: parent
        spacing: 2 * root.pixelScaleFactor
        Repeater {
            model: 4
            Rectangle {
                x: index === 0 ? 0 : 4 * root.pixelScaleFactor
                width: root.width - x
                height: 1 * root.pixelScaleFactor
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
