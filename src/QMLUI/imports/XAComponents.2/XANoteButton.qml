import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A sheet with two dots on its left third and three lines on the rest: the
// task has a note. Hovered, it turns to the accent colour.
Item {
    id: root

    property real nodeScale: XATheme.scale
    // The ink of the sheet while not hovered; a host that draws it straight
    // on its own ground gives the ink its text has there.
    property color color: XATheme.colors.noteButton
    readonly property color drawColor: mouse.containsMouse ? XATheme.colors.accent : root.color

    signal clicked()

    implicitWidth: 21 * nodeScale
    implicitHeight: 24 * nodeScale

    Rectangle {
        id: sheet
        anchors.centerIn: parent
        width: 15 * root.nodeScale
        height: 17 * root.nodeScale
        radius: 1.5 * root.nodeScale
        color: "transparent"
        border.color: root.drawColor
        border.width: Math.max(1, root.nodeScale)
        Repeater {
            model: 2
            Rectangle {
                required property int index
                x: 3 * root.nodeScale
                y: (4 + index * 5) * root.nodeScale
                width: 2 * root.nodeScale
                height: width
                radius: width / 2
                color: root.drawColor
            }
        }
        Repeater {
            model: 3
            Rectangle {
                required property int index
                x: 6.5 * root.nodeScale
                y: (4.5 + index * 3.5) * root.nodeScale
                width: 5.5 * root.nodeScale
                height: Math.max(1, root.nodeScale)
                color: root.drawColor
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
