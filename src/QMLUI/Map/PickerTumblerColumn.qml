import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// One column of a tumbler picker: centred entries that fade with their
// distance from the current one. Turning the mouse wheel steps one entry.
Tumbler {
    id: root

    property font labelFont: XATheme.fonts.pickerLabel
    property color labelColor: XATheme.colors.ink
    // Whether the user has turned or clicked this column since it was loaded.
    property bool touched: false
    // Sets the current entry from code, which is no turn by the user.
    function load(index) {
        root.currentIndex = index
        root.touched = false
    }

    visibleItemCount: 5
    wrap: false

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
                root.currentIndex = entry.index
                root.touched = true
            }
        }
    }

    onMovingChanged: if (moving) touched = true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            const step = wheel.angleDelta.y < 0 ? 1 : (wheel.angleDelta.y > 0 ? -1 : 0)
            if (step === 0)
                return
            root.currentIndex = Math.max(0, Math.min(root.count - 1, root.currentIndex + step))
            root.touched = true
        }
    }
}
