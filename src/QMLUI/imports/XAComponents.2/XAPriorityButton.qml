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
    // Whether the cell of `column` (0 left, 1 right) and `row` (0 top) is lit.
    function cellLit(column, row) {
        const fromBottom = 4 - row
        const lit = column === 0 ? Math.min(root.priority, 4) : Math.max(0, Math.min(root.priority, 8) - 4)
        return fromBottom <= lit
    }
    function cellColor(column, row) {
        const c = litColor(Math.max(1, root.priority))
        return cellLit(column, row) ? c : Qt.rgba(c.r, c.g, c.b, 42 / 255)
    }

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
        Rectangle { objectName: "priorityCell0"; width: cells.side; height: cells.side; color: root.cellColor(0, 0) }
        Rectangle { objectName: "priorityCell1"; y: cells.step; width: cells.side; height: cells.side; color: root.cellColor(0, 1) }
        Rectangle { objectName: "priorityCell2"; y: 2 * cells.step; width: cells.side; height: cells.side; color: root.cellColor(0, 2) }
        Rectangle { objectName: "priorityCell3"; y: 3 * cells.step; width: cells.side; height: cells.side; color: root.cellColor(0, 3) }
        Rectangle { objectName: "priorityCell4"; x: cells.step; width: cells.side; height: cells.side; color: root.cellColor(1, 0) }
        Rectangle { objectName: "priorityCell5"; x: cells.step; y: cells.step; width: cells.side; height: cells.side; color: root.cellColor(1, 1) }
        Rectangle { objectName: "priorityCell6"; x: cells.step; y: 2 * cells.step; width: cells.side; height: cells.side; color: root.cellColor(1, 2) }
        Rectangle { objectName: "priorityCell7"; x: cells.step; y: 3 * cells.step; width: cells.side; height: cells.side; color: root.cellColor(1, 3) }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
