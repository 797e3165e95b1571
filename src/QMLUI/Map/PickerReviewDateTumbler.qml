import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAPickerLogic 1.0

// A task's review date and time: a date column of days around today (from
// the task view) and hour and minute columns. A date beyond the column
// shows at its end; Set then passes the loaded day unless the user turned
// the date column.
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
    // The host's colours for the strip and the "Now" label; these are
    // the task inspector's.
    property color hostActivatedTextColor: labelColor
    property color hostMarkerActiveColor: XATheme.colors.pickerMarker
    property int todayIndex: typeof QtHandler !== "undefined" && QtHandler
                             && typeof QtHandler.dayPickerMaxDelta === "function" ? QtHandler.dayPickerMaxDelta() : 700
    property var dayEntries: []
    // The date index last loaded, possibly outside the column.
    property int loadedDateIndex: todayIndex
    readonly property alias dateColumn: dates
    readonly property alias hourColumn: hours
    readonly property alias minuteColumn: minutes

    signal setButtonPressed()
    signal clearButtonPressed()

    function numbers(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(String(i))
        return list
    }

    function fetchDays() {
        const wanted = dates.currentIndex
        const touched = dates.touched
        root.dayEntries = QtHandler.dayPickerModel()
        dates.currentIndex = wanted
        dates.touched = touched
    }

    function goToNow() {
        const now = XAPickerLogic.clockNow()
        goToToday(now.hour, now.minute)
    }
    function goToToday(hour, minutesValue) {
        load(root.todayIndex, hour, minutesValue)
    }
    function goToTomorrow(hour, minutesValue) {
        load(root.todayIndex + 1, hour, minutesValue)
    }
    function goToIndex(date, hour, minutesValue) {
        load(date, hour, minutesValue)
    }
    function load(date, hour, minutesValue) {
        root.loadedDateIndex = date
        dates.load(XAPickerLogic.clampIndex(date, Math.max(dates.count, 2 * root.todayIndex)))
        hours.load(XAPickerLogic.clampIndex(hour, 24))
        minutes.load(XAPickerLogic.clampIndex(minutesValue, 60))
    }

    function setDateFromPicker() {
        const date = dates.touched ? dates.currentIndex : root.loadedDateIndex
        QtHandler.reviewDatePickerTumblerSetDate(date, hours.currentIndex, minutes.currentIndex)
        root.setButtonPressed()
    }
    function clearDate() {
        QtHandler.reviewDatePickerClearDate()
        root.clearButtonPressed()
    }

    width: 320 * s
    height: 220 * s
    color: XATheme.colors.paper
    onVisibleChanged: fetchDays()
    Component.onCompleted: fetchDays()

    Item {
        objectName: "nowStrip"
        x: 0
        width: 38 * root.s
        height: tumblerArea.height

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            rotation: -90
            antialiasing: false
            text: qsTr("Now")
            font: root.labelFont
            color: root.hostMarkerActiveColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.goToNow()
        }
    }
    Row {
        id: tumblerArea
        x: 38 * root.s
        width: root.width - x
        height: 172 * root.s

        PickerTumblerColumn {
            id: dates
            objectName: "dateColumn"
            width: tumblerArea.width / 2
            height: tumblerArea.height
            model: root.dayEntries
            labelFont: root.labelFont
            labelColor: root.labelColor
        }
        PickerTumblerColumn {
            id: hours
            objectName: "hourColumn"
            width: tumblerArea.width / 4
            height: tumblerArea.height
            model: root.numbers(24)
            labelFont: root.labelFont
            labelColor: root.labelColor
        }
        PickerTumblerColumn {
            id: minutes
            objectName: "minuteColumn"
            width: tumblerArea.width / 4
            height: tumblerArea.height
            model: root.numbers(60)
            labelFont: root.labelFont
            labelColor: root.labelColor
        }
    }
    PickerButtonStrip {
        objectName: "buttonStrip"
        x: tumblerArea.x
        y: tumblerArea.height
        width: tumblerArea.width
        height: root.height - y
        labelFont: root.labelFont
        styleColor: root.styleColor
        activatedTextColor: root.hostActivatedTextColor
        markerActiveColor: root.hostMarkerActiveColor
        onSetClicked: root.setDateFromPicker()
        onRemoveClicked: root.clearDate()
    }
}
