import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The mouse area of rows in the deck menus: a click triggers the row, a
// swipe to the left (wheel, or a drag on touch platforms) reports itself.
MouseArea {
    id: root

    property string tooltip: ""
    property point origin: Qt.point(0, 0)
    property real dragThreshold: 32 * XATheme.scale
    property bool inAction_: false
    readonly property bool touchPlatform: Qt.platform.os === "android" || Qt.platform.os === "ios"

    signal triggered(var mouse)
    signal swipedLeft()

    onPressed: {
        mouse.accepted = true
        origin = Qt.point(mouse.x, mouse.y)
        inAction_ = true
    }
    onReleased: inAction_ = false
    onClicked: {
        inAction_ = false
        triggered(mouse)
    }
    onPositionChanged: {
        if (!touchPlatform || !inAction_)
            return
        var dx = mouse.x - origin.x
        var dy = mouse.y - origin.y
        if (Math.sqrt(dx * dx + dy * dy) > dragThreshold) {
            inAction_ = false
            swipedLeft()
        }
    }
    onWheel: {
        if (wheel.angleDelta.x < -15) {
            wheel.accepted = true
            swipedLeft()
        } else {
            wheel.accepted = false
        }
    }
}
