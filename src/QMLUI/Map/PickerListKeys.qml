import QtQuick 2.12

// The keys of a list in a pop-over (see PickerKeys): Up and Down move the
// mark over the rows that can be chosen, Home and End go to the ends,
// Return chooses the marked row and Escape asks for the list to be put
// away.
PickerKeys {
    id: keys

    // The rows, the marked one, and which rows cannot be chosen.
    property int count: 0
    property int current: -1
    property var skipped: function(index) { return false }

    signal markRequested(int index)
    signal chooseRequested(int index)
    signal dismissRequested()

    objectName: "pickerListKeys"

    // The next row from `index` in `step` direction that can be chosen;
    // `index` itself where there is none.
    function rowFrom(index, step) {
        for (let i = index + step; i >= 0 && i < keys.count; i += step) {
            if (!keys.skipped(i))
                return i
        }
        return index
    }

    Keys.onPressed: {
        let next = -2
        if (event.key === Qt.Key_Down)
            next = keys.rowFrom(keys.current, 1)
        else if (event.key === Qt.Key_Up)
            next = keys.current < 0 ? keys.rowFrom(-1, 1) : keys.rowFrom(keys.current, -1)
        else if (event.key === Qt.Key_Home)
            next = keys.rowFrom(-1, 1)
        else if (event.key === Qt.Key_End)
            next = keys.rowFrom(keys.count, -1)
        if (next !== -2) {
            if (next >= 0 && next < keys.count)
                keys.markRequested(next)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (keys.current >= 0)
                keys.chooseRequested(keys.current)
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            keys.dismissRequested()
            event.accepted = true
        }
    }
}
