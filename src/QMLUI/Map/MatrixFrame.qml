import QtQuick 2.12

// A quadrant panel of the Eisenhower matrix.
// Until it is drawn it is an empty frame the task view can size and free.
Item {
    id: root

    property string uid
    property int loadflag: 0
    property bool isSelected: false

    function remove() {
        root.destroy()
    }
}
