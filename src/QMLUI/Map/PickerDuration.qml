import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import FileBrowser 1.0

// A pop-over around the duration tumbler: "Set" takes the chosen
// duration, "Remove" clears it.
PopOver4Picker {
    id: root

    signal durationSet()
    signal durationRemoved()

    function loadDuration(minutes) { tumbler.loadDuration(minutes) }
    function setDurationFromPicker() { tumbler.setDurationFromPicker() }
    function clearDuration() { tumbler.clearDuration() }

    objectName: "pickerDuration"
    width: 300 * XATheme.scale
    height: tumbler.height + buttons.height + hint.height + 36 * XATheme.scale

    PickerDurationTumbler {
        id: tumbler
        objectName: "pickerDurationTumbler"
        anchors.top: parent.top
        anchors.topMargin: 12 * XATheme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16 * XATheme.scale
        height: 160 * XATheme.scale
        showInlineButtons: false
    }
    Text {
        id: hint
        textFormat: Text.PlainText
        anchors.top: tumbler.bottom
        anchors.topMargin: 4 * XATheme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Drag up/down to select")
        font: XATheme.fonts.pickerLabel
        color: XATheme.colors.pickerSecondaryText
    }
    Row {
        id: buttons
        anchors.top: hint.bottom
        anchors.topMargin: 6 * XATheme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8 * XATheme.scale
        FileBrowserTextButton {
            objectName: "removeButton"
            width: Math.max(80 * XATheme.scale, labelWidth + 16 * XATheme.scale)
            text: qsTr("Remove")
            onClicked: {
                root.clearDuration()
                root.durationRemoved()
            }
        }
        FileBrowserTextButton {
            objectName: "setButton"
            width: Math.max(80 * XATheme.scale, labelWidth + 16 * XATheme.scale)
            text: qsTr("Set")
            onClicked: {
                root.setDurationFromPicker()
                root.durationSet()
            }
        }
    }
}
