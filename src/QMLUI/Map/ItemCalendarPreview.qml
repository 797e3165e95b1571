import QtQuick 2.12

// The calendar events shown above the list.
// Until it is drawn it is an empty frame the task view can size and free.
Item {
    id: root

    function remove() {
        root.destroy()
    }
}
