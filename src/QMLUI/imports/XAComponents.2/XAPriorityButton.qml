import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A priority as a small button: the inspector's priority row and the task
// nodes show it. Marked while selected; a click reports itself.
Rectangle {
    id: root

    property int priority: 0
    property bool selected: false
    property bool darkBackgroundStyle: false

    signal clicked()

    color: selected ? XATheme.colors.accent : "transparent"

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
