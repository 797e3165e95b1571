import QtQuick 2.12

// A task row of the list, the dashboard, the matrix and the Gantt view.
// Until it is drawn it takes the values the task view hands every node
// and answers its calls, so that scenes build without errors.
Item {
    id: root

    property string itemUID
    property string itemType
    property string title
    property bool itemIsSelected: false

    function updateNodeLayout() {
    }
    function setTitle(title) {
        root.title = title
    }
    function select(startEdit) {
        root.itemIsSelected = true
    }
    function deselect() {
        root.itemIsSelected = false
    }
    function startEdit() {
    }
    function endEdit(success) {
    }
    function remove() {
        root.destroy()
    }
}
