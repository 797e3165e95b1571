.pragma library
.import com.tallyforge.XAPickerLogic 1.0 as Logic

// The script of the month-calendar date pickers of a task (review, start and
// due date). Every function takes the picker it works on first. The picker
// names its cells by objectName and hands them over in its `cells` map:
// - the month grid, six weeks of seven days: "xld" + week (0-5) + weekday
//   (1-7, Sunday first), "xld01" to "xld57";
// - the weekday headers "xlwd1" to "xlwd7" ("Su" to "Sa");
// - the clock: four rows of six hour cells, "xlt" + row (0-3) + column (1-6),
//   the first two rows before noon, the last two after; two rows of six
//   minute cells, "xlm" + row (0-1) + column (1-6).
// Picker properties used: hasDate (a date is chosen), theYear, theMonth,
// theDay, theTime ("HH:MM:SS", local), displayYear, displayMonth,
// currentMonth, currentYear, sqlDTS (the stored UTC text), footerText,
// targetField ("review_dt", "start_dt" or "end_dt"), updateProject, and
// handler (the task view: a script library does not see QtHandler itself).
// The date arithmetic and every date text come from XAPickerLogic, so the
// chosen local wall time becomes UTC by the zone's rules for that date.

var defaultTime = " 09:00:00"

function logic() {
    return Logic.XAPickerLogic
}

function zeroPad(num, count) {
    return logic().zeroPad(num, count)
}

function cell(picker, name) {
    return picker.cells ? picker.cells[name] : undefined
}

function dayCellName(i) {
    return "xld" + Math.floor(i / 7) + (i % 7 + 1)
}

function hourCellName(i) {
    return "xlt" + Math.floor(i / 6) + (i % 6 + 1)
}

function minuteCellName(i) {
    return "xlm" + Math.floor(i / 6) + (i % 6 + 1)
}

function defaultTimeText() {
    return defaultTime.trim()
}

function timeText(picker) {
    var time = String(picker.theTime || "")
    return /^\d\d:\d\d(:\d\d)?$/.test(time) ? time : defaultTimeText()
}

function validMonth(month, year) {
    return month >= 1 && month <= 12 && year >= 1 && year <= 9999
}

// Fills the grid with month m of year y: headers, month and year labels,
// the days with today framed and the chosen day selected.
function buildCal(picker, m, y) {
    if (!validMonth(m, y))
        return false
    var cal = logic()
    var selected = picker.hasDate && picker.theYear === y && picker.theMonth === m ? picker.theDay : 0
    var days = cal.monthCells(y, m, cal.todayInMonth(y, m), selected)
    picker.currentMonth = cal.monthName(m)
    picker.currentYear = String(y)
    var headers = [qsTr("Su"), qsTr("Mo"), qsTr("Tu"), qsTr("We"), qsTr("Th"), qsTr("Fr"), qsTr("Sa")]
    for (var h = 1; h <= 7; ++h) {
        var header = cell(picker, "xlwd" + h)
        if (header)
            header.label = headers[h - 1]
    }
    for (var i = 0; i < 42; ++i) {
        var target = cell(picker, dayCellName(i))
        if (!target)
            continue
        var data = days[i]
        target.label = data.text
        target.opcode = data.code
        target.operation = data.number
        target.enabled = data.enabled
        target.framed = data.framed
        target.selected = data.selected
    }
    return true
}

// The hour cells read 12, 1 ... 11 before noon ("a") and after noon ("p");
// the minute cells 00, 05 ... 55.
function buildClock(picker) {
    for (var i = 0; i < 24; ++i) {
        var hour = cell(picker, hourCellName(i))
        if (!hour)
            continue
        var number = i % 12 === 0 ? 12 : i % 12
        hour.label = String(number)
        hour.opcode = i < 12 ? "a" : "p"
        hour.operation = number
    }
    for (var m = 0; m < 12; ++m) {
        var minute = cell(picker, minuteCellName(m))
        if (!minute)
            continue
        minute.label = zeroPad(m * 5, 2)
        minute.opcode = "m"
        minute.operation = m * 5
    }
    loadSelectedTime(picker)
}

// Shows month (1-12) of year; a month outside the calendar changes nothing.
function loadMonth(picker, month, year) {
    if (!buildCal(picker, month, year))
        return
    picker.displayMonth = month
    picker.displayYear = year
}

function loadNow(picker) {
    var now = logic().clockNow()
    loadMonth(picker, now.month, now.year)
}

// Shows the month of the chosen date, or the current one without a date.
function loadSelectedMonth(picker) {
    if (picker.hasDate && validMonth(picker.theMonth, picker.theYear))
        loadMonth(picker, picker.theMonth, picker.theYear)
    else
        loadNow(picker)
}

// Marks the clock cells of the chosen time (minutes to the five below).
function loadSelectedTime(picker) {
    var time = timeText(picker)
    var hour = Number(time.substr(0, 2))
    var minute = Number(time.substr(3, 2))
    for (var i = 0; i < 24; ++i) {
        var h = cell(picker, hourCellName(i))
        if (h)
            h.selected = picker.hasDate && i === hour
    }
    for (var m = 0; m < 12; ++m) {
        var c = cell(picker, minuteCellName(m))
        if (c)
            c.selected = picker.hasDate && m === Math.floor(minute / 5)
    }
}

// d: year, month, day and time ("HH:MM:SS") of a local date.
function setDatePicker(picker, d) {
    picker.theYear = d.year
    picker.theMonth = d.month
    picker.theDay = d.day
    picker.theTime = d.time
    picker.hasDate = true
    loadSelectedMonth(picker)
    loadSelectedTime(picker)
}

// Shows a stored date text (UTC) as the local date and time it stands for;
// an empty text, or one that is no date, leaves nothing chosen. Nothing is
// reported: the picker only shows what is stored.
function setDatePickerFromString(picker, sqlDTS) {
    var text = String(sqlDTS || "")
    var local = text === "" ? {valid: false} : logic().localPartsOfStoredDate(text)
    if (!local.valid) {
        picker.hasDate = false
        picker.sqlDTS = ""
        picker.theTime = defaultTimeText()
        loadNow(picker)
        loadSelectedTime(picker)
        updateFooter(picker)
        return
    }
    setDatePicker(picker, {year: local.year, month: local.month, day: local.day, time: local.time})
    picker.sqlDTS = text
    updateFooter(picker)
}

// The chosen day and time with the zone's offset for that date
// ("YYYY-MM-DD HH:MM:SS +HHMM"); empty without a date.
function composeDTSFromSelection(picker) {
    if (!picker.hasDate)
        return ""
    return logic().composeDateTime(picker.theYear, picker.theMonth, picker.theDay, timeText(picker))
}

// The stored form of the choice: UTC text "YYYY-MM-DD HH:MM:SS +0000".
function composeSQLDTSFromSelection(picker) {
    if (!picker.hasDate)
        return ""
    return logic().composeUTCDateTime(picker.theYear, picker.theMonth, picker.theDay, timeText(picker))
}

function report(picker, text) {
    var handler = picker.handler
    if (handler && typeof handler.dateChanged === "function")
        handler.dateChanged(String(picker.targetField || "review_dt"), text, picker.updateProject === true)
}

// A day or a time was chosen: mark it and hand the stored text on.
function dateSelected(picker) {
    var text = composeSQLDTSFromSelection(picker)
    if (text === "")
        return
    picker.sqlDTS = text
    buildCal(picker, picker.displayMonth, picker.displayYear)
    loadSelectedTime(picker)
    updateFooter(picker)
    report(picker, text)
}

// The date was removed: nothing is chosen and the date is cleared.
function dateDeselected(picker) {
    picker.hasDate = false
    picker.sqlDTS = ""
    picker.theTime = defaultTimeText()
    buildCal(picker, picker.displayMonth, picker.displayYear)
    loadSelectedTime(picker)
    updateFooter(picker)
    report(picker, "")
}

// A click on a cell: "d" chooses the day of the shown month, "a", "p" and
// "h" the hour, "m" the minute. A time chosen before any day goes with
// today. Codes and numbers outside the calendar change nothing.
function doOp(picker, opcode, operation) {
    var number = Number(operation)
    if (opcode === "d") {
        if (!(number >= 1 && number <= logic().daysInMonth(picker.displayYear, picker.displayMonth)))
            return
        if (!picker.hasDate)
            picker.theTime = defaultTimeText()
        picker.theYear = picker.displayYear
        picker.theMonth = picker.displayMonth
        picker.theDay = number
        picker.hasDate = true
        dateSelected(picker)
        return
    }
    var time = timeText(picker)
    var hour = time.substr(0, 2)
    var minute = time.substr(3, 2)
    if (opcode === "a" || opcode === "p" || opcode === "h") {
        var value = logic().hourForCell(opcode, number)
        if (value < 0)
            return
        hour = zeroPad(value, 2)
    } else if (opcode === "m") {
        if (!(number >= 0 && number <= 59))
            return
        minute = zeroPad(number, 2)
    } else {
        return
    }
    if (!picker.hasDate) {
        var now = logic().clockNow()
        picker.theYear = now.year
        picker.theMonth = now.month
        picker.theDay = now.day
        picker.hasDate = true
        loadMonth(picker, now.month, now.year)
    }
    picker.theTime = hour + ":" + minute + ":00"
    dateSelected(picker)
}

// With the time on, the clock's hour and the minutes to the five below;
// off, the default time. A chosen date is reported again.
function switchTimeSelection(picker, on) {
    if (on) {
        var now = logic().clockNow()
        picker.theTime = zeroPad(now.hour, 2) + ":" + zeroPad(now.minute - now.minute % 5, 2) + ":00"
    } else {
        picker.theTime = defaultTimeText()
    }
    if (picker.hasDate)
        dateSelected(picker)
    else
        loadSelectedTime(picker)
}

// Today as the calendar's title reads it ("January 31, 2024").
function getCalendarDate() {
    var now = logic().clockNow()
    return now.monthName + " " + now.day + ", " + zeroPad(now.year, 4)
}

function getClockTime() {
    return logic().clockNow().time
}

// "No Reminder" / "Reminder on ..." for the review date, "Start Date not
// set" / "Start on ...", "Due Date not set" / "Due on ..." for the others.
function updateFooter(picker) {
    var shown = picker.hasDate && picker.sqlDTS ? logic().localeTextOfStoredDate(String(picker.sqlDTS)) : ""
    if (picker.targetField === "start_dt")
        picker.footerText = shown === "" ? qsTr("Start Date not set") : qsTr("Start on ") + shown
    else if (picker.targetField === "end_dt")
        picker.footerText = shown === "" ? qsTr("Due Date not set") : qsTr("Due on ") + shown
    else
        picker.footerText = shown === "" ? qsTr("No Reminder") : qsTr("Reminder on ") + shown
}
