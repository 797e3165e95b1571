.pragma library
.import "MapExtCalendarPickerJS.js" as ExtCal
.import com.tallyforge.XAPickerLogic 1.0 as Logic

// The script of the month-calendar date pickers of a task (review, start
// and due date): the month grid (cells "xld01" to "xld57", weekday headers
// "xlwd1" to "xlwd7"), the clock (hours "xlt01" to "xlt36", minutes "xlm01"
// to "xlm16"), the footer, and the date handed to the task view. The date
// arithmetic and the stored text come from XAPickerLogic: the chosen local
// wall time becomes UTC by the zone's rules for that date. Every function
// takes the picker it works on first; the picker's `targetField` names the
// task date ("review_dt", "start_dt" or "end_dt") and its `handler` is the
// task view (QtHandler: a script library does not see the QML context).

const defaultTime = " 09:00:00"

function logic() {
    return Logic.XAPickerLogic
}

function zeroPad(num, count) {
    return ExtCal.zeroPad(num, count)
}

function buildCal(picker, m, y) {
    ExtCal.buildCal(picker, m, y)
}

// The clock: four rows of six hours (0 to 23), two rows of six minutes
// (0, 5 ... 55).
function buildClock(picker) {
    for (let row = 0; row < 4; ++row) {
        for (let column = 1; column <= 6; ++column) {
            const cell = picker["xlt" + row + column]
            if (!cell)
                continue
            const hour = row * 6 + column - 1
            cell.label = zeroPad(hour, 2)
            cell.opcode = "h"
            cell.operation = hour
        }
    }
    for (let row = 0; row < 2; ++row) {
        for (let column = 1; column <= 6; ++column) {
            const cell = picker["xlm" + row + column]
            if (!cell)
                continue
            const minute = (row * 6 + column - 1) * 5
            cell.label = zeroPad(minute, 2)
            cell.opcode = "m"
            cell.operation = minute
        }
    }
}

function loadMonth(picker, month, year) {
    ExtCal.loadMonth(picker, month, year)
}

function loadNow(picker) {
    ExtCal.loadNow(picker)
}

function loadSelectedMonth(picker) {
    ExtCal.loadSelectedMonth(picker)
}

function loadSelectedTime(picker) {
    const time = String(picker.theTime || defaultTime.trim())
    picker.selectedHour = Number(time.substr(0, 2)) || 0
    picker.selectedMinute = Number(time.substr(3, 2)) || 0
}

function setDatePicker(picker, d) {
    ExtCal.setDatePicker(picker, d)
    loadSelectedTime(picker)
}

// Reads a stored date text (UTC) into the picker as local date and time;
// no text, or no date, leaves nothing chosen.
function setDatePickerFromString(picker, sqlDTS) {
    const local = logic().localPartsOfStoredDate(String(sqlDTS || ""))
    if (!local.valid) {
        picker.enabled = false
        picker.sqlDTS = ""
        ExtCal.loadNow(picker)
        updateFooter(picker)
        return
    }
    picker.enabled = true
    picker.sqlDTS = String(sqlDTS)
    setDatePicker(picker, {year: local.year, month: local.month, day: local.day, time: local.time})
    updateFooter(picker)
}

// The chosen local day and time as the stored UTC text; empty while
// nothing is chosen.
function composeSQLDTSFromSelection(picker) {
    if (!picker.enabled)
        return ""
    const time = String(picker.theTime || defaultTime.trim())
    return logic().composeUTCDateTime(picker.displayYear, picker.displayMonth, picker.theDay, time)
}

function composeDTSFromSelection(picker) {
    return composeSQLDTSFromSelection(picker)
}

// A day or a time was chosen: the date goes to the task view.
function dateSelected(picker) {
    picker.enabled = true
    if (!picker.theTime)
        picker.theTime = defaultTime.trim()
    picker.sqlDTS = composeSQLDTSFromSelection(picker)
    updateFooter(picker)
    if (picker.sqlDTS !== "" && picker.handler)
        picker.handler.dateChanged(picker.targetField, picker.sqlDTS, picker.updateProject === true)
}

// The date was cleared: the task's date is cleared too.
function dateDeselected(picker) {
    picker.enabled = false
    picker.sqlDTS = ""
    ExtCal.loadNow(picker)
    updateFooter(picker)
    if (picker.handler)
        picker.handler.dateChanged(picker.targetField, "", picker.updateProject === true)
}

function doOp(picker, opcode, operation) {
    const time = String(picker.theTime || defaultTime.trim())
    let hour = time.substr(0, 2)
    let minute = time.substr(3, 2)
    if (opcode === "d")
        picker.theDay = operation
    else if (opcode === "h")
        hour = zeroPad(operation, 2)
    else if (opcode === "m")
        minute = zeroPad(operation, 2)
    else
        return
    picker.theTime = hour + ":" + minute + ":00"
    loadSelectedTime(picker)
    dateSelected(picker)
}

function switchTimeSelection(picker, enabled) {
    picker.theTime = enabled ? String(logic().clockNow().time).substr(0, 5) + ":00" : defaultTime.trim()
    loadSelectedTime(picker)
    if (picker.enabled)
        dateSelected(picker)
}

function getCalendarDate() {
    return ExtCal.getCalendarDate()
}

function getClockTime() {
    return ExtCal.getClockTime()
}

// "No Reminder" / "Reminder on ..." for the review date, "Start Date not
// set" / "Start on ...", "Due Date not set" / "Due on ..." for the others.
function updateFooter(picker) {
    const shown = picker.enabled && picker.sqlDTS ? logic().localeTextOfStoredDate(String(picker.sqlDTS)) : ""
    if (picker.targetField === "start_dt")
        picker.footerText = shown === "" ? qsTr("Start Date not set") : qsTr("Start on ") + shown
    else if (picker.targetField === "end_dt")
        picker.footerText = shown === "" ? qsTr("Due Date not set") : qsTr("Due on ") + shown
    else
        picker.footerText = shown === "" ? qsTr("No Reminder") : qsTr("Reminder on ") + shown
}
