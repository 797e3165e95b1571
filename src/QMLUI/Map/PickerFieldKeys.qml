import QtQuick 2.12
import QtQuick.Window 2.12

// The keys of a picker's search field. The field takes them when the picker
// opens, ready for typing; put away with them, the picker hands them back
// to where they came from (the link that opened it, say), so that they do
// not drop out of sight, and its hidden field cannot take them back unseen
// whenever the panel around it is focused again.
QtObject {
    id: keys

    property Item cameFrom: null

    function take(field) {
        if (!field)
            return
        if (!field.activeFocus)
            keys.cameFrom = field.Window.activeFocusItem
        field.forceActiveFocus()
        field.selectAll()
    }
    function giveBack(field) {
        const back = keys.cameFrom
        keys.cameFrom = null
        if (!field)
            return
        const hadKeys = field.activeFocus
        field.focus = false
        if (hadKeys && back && back.visible)
            back.forceActiveFocus()
    }
}
