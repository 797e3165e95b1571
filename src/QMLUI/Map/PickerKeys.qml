import QtQuick 2.12
import QtQuick.Window 2.12

// The keys of a picker in a pop-over or in place. Placed inside the picker,
// it takes the keys whenever the picker shows, so that they do not reach the
// list of tasks behind it; a picker put away while it still has the keys
// hands them back to where they came from. What the keys do is the
// picker's: handle them with Keys.onPressed.
Item {
    id: keys

    property Item cameFrom: null

    width: 0
    height: 0

    function take() {
        if (!keys.enabled || !keys.visible || keys.activeFocus)
            return
        keys.cameFrom = keys.Window.activeFocusItem
        keys.forceActiveFocus()
    }

    // Tab and Shift+Tab hand the keys back to where they came from (the
    // link that opened the picker), from where they go on to the next
    // field: left to themselves they would land unseen beside the details.
    function handBack() {
        if (keys.cameFrom && keys.cameFrom.visible)
            keys.cameFrom.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onTabPressed: function(event) {
        event.accepted = true
        keys.handBack()
    }
    Keys.onBacktabPressed: function(event) {
        event.accepted = true
        keys.handBack()
    }

    onVisibleChanged: {
        if (visible) {
            Qt.callLater(keys.take)
        } else if (keys.activeFocus) {
            keys.focus = false
            if (keys.cameFrom && keys.cameFrom.visible)
                keys.cameFrom.forceActiveFocus()
            keys.cameFrom = null
        }
    }
}
