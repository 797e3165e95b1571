import QtQuick 2.12

// A context or role pill on a task node.
// Until it is drawn it is an empty frame the task view can size and free.
Item {
    id: root

    property string pillUID
    property string pillType
    property string pillSubject
    property string itemUID
    property bool displayForItemUID: true
    property bool pillActionEdit: false

    function remove() {
        root.destroy()
    }
}
