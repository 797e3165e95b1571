import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAPickerLogic 1.0

// A task's duration in days, hours and five-minute steps. Set writes the
// turned value through the task view; a days column left untouched keeps
// the loaded days, even beyond the column's last entry.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property bool darkBackgroundUIStyle: false
    property bool showInlineButtons: true
    property bool insetContent: true
    property font labelFont: XATheme.fonts.pickerLabel
    property color labelColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color styleColor: darkBackgroundUIStyle ? XATheme.colors.pickerStyleLineOnDark : XATheme.colors.pickerStyleLine
    property color activatedTextColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color markerActiveColor: XATheme.colors.pickerMarker
    property real durationInMinutes: 0
    readonly property alias daysColumn: days
    readonly property alias hoursColumn: hours
    readonly property alias minutesColumn: minutes

    signal setButtonPressed()
    signal clearButtonPressed()

    function entries(count, step, suffix) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push((i * step) + suffix)
        return list
    }

    function loadDuration(minutesValue) {
        root.durationInMinutes = minutesValue
        const columns = XAPickerLogic.durationColumns(minutesValue)
        days.load(columns[0])
        hours.load(columns[1])
        minutes.load(columns[2])
    }

    function setDurationFromPicker() {
        const total = XAPickerLogic.durationFromColumns(root.durationInMinutes, days.currentIndex,
                                                        hours.currentIndex, minutes.currentIndex)
        QtHandler.selectedItemDurationChanged(total)
        root.setButtonPressed()
    }

    function clearDuration() {
        QtHandler.selectedItemDurationChanged(0)
        root.clearButtonPressed()
    }

    width: 320 * s
    height: 220 * s
    color: XATheme.colors.paper

    Row {
        id: tumblerArea
        x: root.insetContent ? 38 * root.s : 0
        width: root.width - x
        height: 172 * root.s

        PickerTumblerColumn {
            id: days
            objectName: "daysColumn"
            width: tumblerArea.width / 3
            height: tumblerArea.height
            model: root.entries(90, 1, qsTr(" days"))
            labelFont: root.labelFont
            labelColor: root.labelColor
        }
        PickerTumblerColumn {
            id: hours
            objectName: "hoursColumn"
            width: tumblerArea.width / 3
            height: tumblerArea.height
            model: root.entries(24, 1, qsTr(" hours"))
            labelFont: root.labelFont
            labelColor: root.labelColor
        }
        PickerTumblerColumn {
            id: minutes
            objectName: "minutesColumn"
            width: tumblerArea.width / 3
            height: tumblerArea.height
            model: root.entries(12, 5, qsTr(" mins"))
            labelFont: root.labelFont
            labelColor: root.labelColor
        }
    }
    PickerButtonStrip {
        objectName: "buttonStrip"
        visible: root.showInlineButtons
        x: tumblerArea.x
        y: tumblerArea.height
        width: tumblerArea.width
        height: root.height - y
        labelFont: root.labelFont
        styleColor: root.styleColor
        activatedTextColor: root.activatedTextColor
        markerActiveColor: root.markerActiveColor
        onSetClicked: root.setDurationFromPicker()
        onRemoveClicked: root.clearDuration()
    }
}
