import QtQuick 2.12
import com.tallyforge.PanelItem 1.0

// A list tile of the project dashboard.
// Until it is drawn it is an empty frame the task view can size and free.
// Its list, selection and model are the panel type's own.
PanelItem {
    id: root

    function remove() {
        root.destroy()
    }
}
