import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The priority (0 to 8) as two columns of four cells: the left column fills
// from the bottom for 1 to 4, the right one for 5 to 8.
Rectangle {
    id: root

    property int priority: 0
    property bool selected: false
    property bool monochrome: false
    property bool darkBackground: false
    property real nodeScale: XATheme.scale

    signal clicked()

    // The colour of lit cells for a priority.
    function litColor(value) {
        if (root.monochrome)
            return XATheme.colors.priorityMonochrome
        if (root.darkBackground)
            return XATheme.colors.priorityOnDark
        if (value <= 2)
            return XATheme.colors.priorityLow
        if (value <= 4)
            return XATheme.colors.priorityMedium
        if (value <= 6)
            return XATheme.colors.priorityHigh
        return XATheme.colors.priorityTop
    }
    // The two colours of the cells, worked out once per button: each read
    // of the theme's colours copies the whole set, and a map shows a button
    // on every node.
    readonly property color litCellColor: litColor(Math.max(1, priority))
    readonly property color unlitCellColor: Qt.rgba(litCellColor.r, litCellColor.g, litCellColor.b, 42 / 255)
    // How many cells each column lights, from the bottom.
    readonly property int litLeft: Math.max(0, Math.min(priority, 4))
    readonly property int litRight: Math.max(0, Math.min(priority, 8) - 4)

    implicitWidth: 9 * nodeScale
    implicitHeight: 19 * nodeScale
    color: selected ? XATheme.colors.accent : "transparent"

    // Eight plain cells rather than a repeater in a grid: a map shows a
    // button on every node, and a repeater's cells cost each node a context
    // per cell on its making and a deferred deletion per cell on its going.
    // Two columns of four cells, 4 s square and 1 s apart; cell n sits in
    // column n / 4, row n % 4.
    Item {
        id: cells
        readonly property real side: 4 * root.nodeScale
        readonly property real step: 5 * root.nodeScale
        anchors.centerIn: parent
        width: 9 * root.nodeScale
        height: 19 * root.nodeScale
        Rectangle { objectName: "priorityCell0"; width: cells.side; height: cells.side; color: root.litLeft >= 4 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell1"; y: cells.step; width: cells.side; height: cells.side; color: root.litLeft >= 3 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell2"; y: 2 * cells.step; width: cells.side; height: cells.side; color: root.litLeft >= 2 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell3"; y: 3 * cells.step; width: cells.side; height: cells.side; color: root.litLeft >= 1 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell4"; x: cells.step; width: cells.side; height: cells.side; color: root.litRight >= 4 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell5"; x: cells.step; y: cells.step; width: cells.side; height: cells.side; color: root.litRight >= 3 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell6"; x: cells.step; y: 2 * cells.step; width: cells.side; height: cells.side; color: root.litRight >= 2 ? root.litCellColor : root.unlitCellColor }
        Rectangle { objectName: "priorityCell7"; x: cells.step; y: 3 * cells.step; width: cells.side; height: cells.side; color: root.litRight >= 1 ? root.litCellColor : root.unlitCellColor }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
