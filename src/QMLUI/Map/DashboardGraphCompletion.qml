import QtQuick 2.12

// The completion chart of a dashboard statistics tile.
// Until it is drawn it is an empty frame the task view can size and free.
Item {
    id: root

    function reloadBarChart() {
    }
    function reanchor() {
    }

    function remove() {
        root.destroy()
    }
}
