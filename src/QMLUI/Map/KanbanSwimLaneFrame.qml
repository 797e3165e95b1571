import QtQuick 2.12

// A lane of the kanban board.
// Until it is drawn it is an empty frame the task view can size and free.
Item {
    id: root

    property int laneContentHeight: 0
    property int laneMaxHeight: 0

    function remove() {
        root.destroy()
    }
}
