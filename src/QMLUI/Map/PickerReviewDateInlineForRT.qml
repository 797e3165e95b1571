import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import FileBrowser 1.0
import com.tallyforge.QmlCallCheck 1.0

// The inline date and time picker of a review date: day, month and year,
// hour, minutes and (where the locale writes times with AM and PM) the
// half of the day, each chosen from a list the task view labels. "Set"
// stores the review date of the current task, "Clear" removes it, "Now"
// shows the present moment.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property bool darkBackgroundUIStyle: false
    property int minYearInSelector: new Date().getFullYear() - 5
    property int maxYearInSelector: new Date().getFullYear() + 20
    property int year: new Date().getFullYear()
    // 1 to 12.
    property int month: new Date().getMonth() + 1
    property int day: new Date().getDate()
    // 0 to 23.
    property int hour: 9
    property int minute: 0
    readonly property bool hasAMPM: handlerValue("dayPickerModel_HasAMPM", [], false)
    // Which list is open: "day", "month", "year", "hour", "minute", "ampm"
    // or none.
    property string openList: ""

    signal dateSet()
    signal dateCleared()

    function handlerValue(name, args, fallback) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return fallback
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return fallback
        }
        return QtHandler[name].apply(QtHandler, args)
    }
    function pad(value) {
        return value < 10 ? "0" + value : String(value)
    }
    // Loads a date text of the database, or now for an empty one.
    function initFromDate(date) {
        var d = (date && !isNaN(date.getTime())) ? date : new Date()
        root.year = d.getFullYear()
        root.month = d.getMonth() + 1
        root.day = d.getDate()
        root.hour = d.getHours()
        root.minute = d.getMinutes() - d.getMinutes() % 5
    }
    function goToNow() {
        root.initFromDate(new Date())
    }
    function daysInMonth() {
        return new Date(root.year, root.month, 0).getDate()
    }
    function listModel(which) {
        switch (which) {
        case "day": return handlerValue("dayPickerModel_Days", [root.year, root.month], [])
        case "month": return handlerValue("dayPickerModel_Months", [], [])
        case "year": return handlerValue("dayPickerModel_Years", [root.minYearInSelector, root.maxYearInSelector], [])
        case "hour": return handlerValue("dayPickerModel_Hours", [], [])
        case "minute": return handlerValue("dayPickerModel_Minutes", [], [])
        case "ampm": return handlerValue("dayPickerModel_AMPM", [], [])
        }
        return []
    }
    function selectedIndex(which) {
        switch (which) {
        case "day": return root.day - 1
        case "month": return root.month - 1
        case "year": return root.year - root.minYearInSelector
        case "hour": return root.hasAMPM ? (root.hour % 12 === 0 ? 11 : root.hour % 12 - 1) : root.hour
        case "minute": return Math.floor(root.minute / 5)
        case "ampm": return root.hour < 12 ? 0 : 1
        }
        return -1
    }
    function choose(which, index) {
        switch (which) {
        case "day": root.day = index + 1; break
        case "month": root.month = index + 1; break
        case "year": root.year = root.minYearInSelector + index; break
        case "hour":
            if (root.hasAMPM)
                root.hour = (index + 1) % 12 + (root.hour >= 12 ? 12 : 0)
            else
                root.hour = index
            break
        case "minute": root.minute = index * 5; break
        case "ampm": root.hour = root.hour % 12 + (index === 1 ? 12 : 0); break
        }
        root.day = Math.min(root.day, root.daysInMonth())
        root.openList = ""
    }
    function openListFor(which, button) {
        if (root.openList === which) {
            root.openList = ""
            return
        }
        root.openList = which
        list.model = root.listModel(which)
        list.setSelectedForIndex(root.selectedIndex(which))
        var point = button.mapToItem(root, 0, button.height)
        list.x = Math.max(0, Math.min(point.x, root.width - list.width))
        list.y = point.y
    }
    function set() {
        handlerValue("reviewDatePickerSetDate", [root.year, root.month, root.day, root.hour, root.minute], undefined)
        root.openList = ""
        root.dateSet()
    }
    function clear() {
        handlerValue("reviewDatePickerClearDate", [], undefined)
        root.openList = ""
        root.dateCleared()
    }

    objectName: "inplaceDateTimePicker_"
    implicitWidth: 420 * s
    implicitHeight: column.height + 16 * s
    color: XATheme.colors.panelBackground
    radius: 8 * s
    border.width: 1
    border.color: XATheme.colors.fieldBorderSoft

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 * root.s
        spacing: 8 * root.s

        Row {
            spacing: 6 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            PickerReviewDateButton {
                id: dayButton
                objectName: "dayButton"
                width: 88 * root.s
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: root.pad(root.day)
                infoLabel: handlerValue("weekdayHRForCode", [new Date(root.year, root.month - 1, root.day).getDay()], "")
                selected: root.openList === "day"
                onClicked: root.openListFor("day", dayButton)
            }
            PickerReviewDateButton {
                id: monthButton
                objectName: "monthButton"
                width: 96 * root.s
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: handlerValue("monthHRForCode", [root.month - 1], String(root.month))
                infoLabel: qsTr("Month")
                selected: root.openList === "month"
                onClicked: root.openListFor("month", monthButton)
            }
            PickerReviewDateButton {
                id: yearButton
                objectName: "yearButton"
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: String(root.year)
                infoLabel: qsTr("Year")
                selected: root.openList === "year"
                onClicked: root.openListFor("year", yearButton)
            }
        }
        Row {
            spacing: 6 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            PickerReviewDateButton {
                id: hourButton
                objectName: "hourButton"
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: root.hasAMPM ? root.pad(root.hour % 12 === 0 ? 12 : root.hour % 12) : root.pad(root.hour)
                infoLabel: qsTr("Hour")
                selected: root.openList === "hour"
                onClicked: root.openListFor("hour", hourButton)
            }
            PickerReviewDateButton {
                id: minuteButton
                objectName: "minuteButton"
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: root.pad(root.minute)
                infoLabel: qsTr("Minutes")
                selected: root.openList === "minute"
                onClicked: root.openListFor("minute", minuteButton)
            }
            PickerReviewDateButton {
                id: ampmButton
                objectName: "ampmButton"
                visible: root.hasAMPM
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: handlerValue("dayPickerModel_AMPM", [], ["AM", "PM"])[root.hour < 12 ? 0 : 1]
                infoLabel: ""
                selected: root.openList === "ampm"
                onClicked: root.openListFor("ampm", ampmButton)
            }
        }
        Row {
            spacing: 8 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            FileBrowserTextButton {
                objectName: "nowButton"
                width: Math.max(80 * root.s, labelWidth + 16 * root.s)
                text: qsTr("Now")
                onClicked: root.goToNow()
            }
            FileBrowserTextButton {
                objectName: "clearButton"
                width: Math.max(80 * root.s, labelWidth + 16 * root.s)
                text: qsTr("Clear")
                onClicked: root.clear()
            }
            FileBrowserTextButton {
                objectName: "setButton"
                width: Math.max(80 * root.s, labelWidth + 16 * root.s)
                text: qsTr("Set")
                onClicked: root.set()
            }
        }
    }

    PickerForStringList {
        id: list
        objectName: "inplaceDateTimePickerList"
        width: 160 * root.s
        title: qsTr("Select")
        maximumListHeight: 240 * root.s
        visible: root.openList !== ""
        z: 10
        onListSelectionChanged: root.choose(root.openList, index)
        onDismissRequested: root.openList = ""
    }
}
