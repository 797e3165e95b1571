.pragma library
.import com.tallyforge.XAPickerLogic 1.0 as Logic

// The calendar bar's date picker: fills its month grid and turns the chosen
// day and time into the date-time text the task view filters by. Every
// function takes the picker it works on first; the date arithmetic lives in
// XAPickerLogic, where it is tested.

function logic() {
    return Logic.XAPickerLogic
}

function zeroPad(num, count) {
    return logic().zeroPad(num, count)
}

function weekdayHeaders() {
    return [qsTr("Su"), qsTr("Mo"), qsTr("Tu"), qsTr("We"), qsTr("Th"), qsTr("Fr"), qsTr("Sa")]
}

// The picker's day cell i (1 to 42): from its list of cells, else by the
// cell names xld01 to xld57 (row, then column).
function dayCell(picker, i) {
    if (picker.dayCells)
        return picker.dayCells[i - 1]
    const row = Math.floor((i - 1) / 7)
    const column = (i - 1) % 7 + 1
    return picker["xld" + row + column]
}

function headerCell(picker, i) {
    if (picker.headerCells)
        return picker.headerCells[i - 1]
    return picker["xlwd" + i]
}

function buildCal(picker, m, y) {
    const cal = logic()
    const today = cal.todayInMonth(y, m)
    const selected = picker.enabled && picker.theYear === y && picker.theMonth === m ? picker.theDay : 0
    const cells = cal.monthCells(y, m, today, selected)
    picker.currentMonth = cal.monthName(m)
    picker.currentYear = String(y)
    const headers = weekdayHeaders()
    for (let h = 1; h <= 7; ++h) {
        const header = headerCell(picker, h)
        if (header)
            header.label = headers[h - 1]
    }
    for (let i = 1; i <= 42; ++i) {
        const cell = dayCell(picker, i)
        if (!cell)
            continue
        const data = cells[i - 1]
        cell.label = data.text
        cell.operation = data.number
        cell.opcode = data.code
        cell.enabled = data.enabled
        cell.framed = data.framed
        cell.selected = data.selected
    }
}

function loadMonth(picker, m, y) {
    buildCal(picker, m, y)
}

function loadNow(picker) {
    const now = logic().clockNow()
    picker.displayMonth = now.month
    picker.displayYear = now.year
    buildCal(picker, now.month, now.year)
}

function loadSelectedMonth(picker) {
    if (picker.theMonth >= 1 && picker.theMonth <= 12) {
        picker.displayMonth = picker.theMonth
        picker.displayYear = picker.theYear
        buildCal(picker, picker.theMonth, picker.theYear)
    } else {
        picker.enabled = false
    }
}

// d: a map of year, month, day and time ("HH:MM:SS").
function setDatePicker(picker, d) {
    picker.theYear = d.year
    picker.theMonth = d.month
    picker.theDay = d.day
    loadSelectedMonth(picker)
    picker.theTime = d.time
}

function setDatePickerFromString(picker, text) {
    const date = logic().parseDateText(text)
    if (!date.valid) {
        // No text, or one that is no real date: nothing is selected.
        picker.enabled = false
        loadNow(picker)
        return
    }
    picker.enabled = true
    setDatePicker(picker, {year: date.year, month: date.month, day: date.day, time: logic().clockNow().time})
}

function doOp(picker, opcode, operation) {
    const time = String(picker.theTime)
    let hour = time.substr(0, 2)
    let minute = time.substr(3, 2)
    if (opcode === "d") {
        picker.theDay = operation
    } else if (opcode === "h" || opcode === "a" || opcode === "p") {
        const value = logic().hourForCell(opcode, operation)
        if (value >= 0)
            hour = zeroPad(value, 2)
    } else if (opcode === "m") {
        minute = zeroPad(operation, 2)
    }
    if (opcode === "d" || opcode === "h" || opcode === "a" || opcode === "p" || opcode === "m") {
        picker.enabled = true
        picker.theTime = hour + ":" + minute + ":00"
    }
    dateSelected(picker)
}

function dateSelected(picker) {
    picker.sqlDTS = composeDTSFromSelection(picker)
    // The picker hands the text on to the task view, which filters by it.
    if (typeof picker.pickerbarCalendarSelectionChanged === "function")
        picker.pickerbarCalendarSelectionChanged(picker.sqlDTS)
    updatePickerByIndexSelected(picker)
}

function updatePickerByIndexSelected(picker) {
    const text = String(picker.sqlDTS)
    setDatePickerFromString(picker, text)
    // The composed time stays what the user chose.
    if (text.length >= 16)
        picker.theTime = text.substr(11, 5) + ":00"
    if (typeof picker.updateFooter === "function")
        picker.updateFooter()
}

// The chosen day, held to the shown month, at the chosen time with the
// zone's offset for that date; empty while nothing is chosen.
function composeDTSFromSelection(picker) {
    if (!picker.enabled)
        return ""
    return logic().composeDateTime(picker.displayYear, picker.displayMonth, picker.theDay, String(picker.theTime))
}

function switchTimeSelection(picker, enabled) {
    if (enabled) {
        const now = logic().clockNow()
        const minutes = Number(String(picker.theTime).substr(3, 2)) || 0
        picker.theTime = zeroPad(now.hour, 2) + ":" + zeroPad(minutes - minutes % 5, 2) + ":00"
    } else {
        picker.theTime = "00:00:00"
    }
    dateSelected(picker)
}

function getCalendarDate() {
    const now = logic().clockNow()
    return now.monthName + " " + now.day + ", " + zeroPad(now.year, 4)
}

function getClockTime() {
    return logic().clockNow().time
}
