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

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 1 * root.nodeScale
        flow: Grid.TopToBottom
        rows: 4
        Repeater {
            model: 8
            Rectangle {
                required property int index
                objectName: "priorityCell" + index
                width: 4 * root.nodeScale
                height: width
                color: root.cellColor(Math.floor(index / 4), index % 4)
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
