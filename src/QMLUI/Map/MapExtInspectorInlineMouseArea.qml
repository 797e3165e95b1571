import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The mouse area of an inspector row: a click reports `triggered`, a swipe
// to the right (dragged past the threshold, or a horizontal wheel movement)
// reports `swipedRight`. The tooltip is shown by whoever hosts the row.
MouseArea {
    id: root

    property string tooltip: ""
    property real dragThreshold: 40 * XATheme.scale
    property real _pressX: 0
    property bool _swiped: false
    // Horizontal wheel movement gathered towards one swipe.
    property real _wheelDelta: 0

    signal triggered(var mouse)
    signal swipedRight()

    hoverEnabled: true
    onPressed: {
        root._pressX = mouse.x
        root._swiped = false
    }
    onPositionChanged: {
        if (root.pressed && !root._swiped && mouse.x - root._pressX > root.dragThreshold) {
            root._swiped = true
            root.swipedRight()
        }
    }
    onClicked: {
        if (!root._swiped)
            root.triggered(mouse)
    }
    onWheel: {
        if (wheel.angleDelta.x === 0) {
            wheel.accepted = false
            return
        }
        root._wheelDelta += wheel.angleDelta.x
        if (root._wheelDelta < -root.dragThreshold) {
            root._wheelDelta = 0
            root.swipedRight()
        } else if (root._wheelDelta > 0) {
            root._wheelDelta = 0
        }
    }
}
