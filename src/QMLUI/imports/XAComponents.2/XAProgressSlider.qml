import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A row of rounded segments; a click on a segment sets the value to it.
// Segments up to the value are drawn in the marker colour, the others
// translucent on the background.
Item {
    id: root

    property int value: 0
    property int segments: 10
    property bool darkBackgroundStyle: false
    property color markerActiveColor: XATheme.colors.accent
    property color markerActiveBorderColor: markerActiveColor
    property color markerInactiveColor: darkBackgroundStyle ? Qt.rgba(1, 1, 1, 0.19) : Qt.rgba(0, 0, 0, 0.19)
    property bool enabled_: true
    readonly property real s: XATheme.scale
    readonly property real segmentWidth: (width - (segments - 1) * 3 * s) / segments

    signal valueChangedByUser(int value)

    implicitWidth: 200 * s
    implicitHeight: 12 * s

    Row {
        spacing: 3 * root.s
        Repeater {
            model: root.segments
            delegate: Rectangle {
                required property int index
                objectName: "progressSegment" + index
                width: root.segmentWidth
                height: root.height
                radius: height / 2
                color: index < root.value ? root.markerActiveColor : root.markerInactiveColor
                border.width: index < root.value ? 1 : 0
                border.color: root.markerActiveBorderColor
                MouseArea {
                    anchors.fill: parent
                    enabled: root.enabled_
                    onClicked: {
                        root.value = index + 1 === root.value ? index : index + 1
                        root.valueChangedByUser(root.value)
                    }
                }
            }
        }
    }
}
