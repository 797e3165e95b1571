import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// One column of a tumbler picker: centred entries that fade with their
// distance from the current one. Each notch of the mouse wheel steps one
// entry, so a turn lands where the user counted.
Item {
    id: root

    property alias model: tumbler.model
    property alias currentIndex: tumbler.currentIndex
    readonly property alias count: tumbler.count
    property font labelFont: XATheme.fonts.pickerLabel
    property color labelColor: XATheme.colors.ink
    // Whether the user has turned or clicked this column since it was loaded.
    property bool touched: false
    property real wheelRest: 0

    // Sets the current entry from code, which is no turn by the user.
    function load(index) {
        tumbler.currentIndex = index
        root.touched = false
    }

    Tumbler {
        id: tumbler
        anchors.fill: parent
        visibleItemCount: 5
        wrap: false
        onMovingChanged: if (moving) root.touched = true

        delegate: Text {
            id: entry

            required property var modelData
            required property int index

            textFormat: Text.PlainText
            text: entry.modelData
            font: root.labelFont
            color: root.labelColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: Math.max(0.2, 1.0 - 0.64 * Math.abs(Tumbler.displacement))

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    tumbler.currentIndex = entry.index
                    root.touched = true
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            root.wheelRest += wheel.angleDelta.y
            let step = 0
            while (root.wheelRest <= -120) {
                root.wheelRest += 120
                ++step
            }
            while (root.wheelRest >= 120) {
                root.wheelRest -= 120
                --step
            }
            if (step === 0)
                return
            tumbler.currentIndex = Math.max(0, Math.min(tumbler.count - 1, tumbler.currentIndex + step))
            root.touched = true
        }
    }
}
