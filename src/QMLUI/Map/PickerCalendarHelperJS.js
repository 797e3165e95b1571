.pragma library
.import "MapExtCalendarPickerJS.js" as ExtCal
.import com.tallyforge.XAPickerLogic 1.0 as Logic

// The review-date calendar's script: the month grid as the calendar bar
// builds it, plus the reminder-time grids and the footer. Every function
// takes the picker it works on first.

function loadMonth(picker, month, year) {
    ExtCal.loadMonth(picker, month, year)
}

function loadNow(picker) {
    ExtCal.loadNow(picker)
}

// "AM": 12, 1 ... 11 before noon; "PM": 12, 1 ... 11 after noon; "Min":
// 0, 5 ... 55.
function buildClock(picker) {
    const grids = [[picker.amCells, "a"], [picker.pmCells, "p"]]
    for (let g = 0; g < grids.length; ++g) {
        const cells = grids[g][0] || []
        for (let i = 0; i < cells.length; ++i) {
            const hour = i === 0 ? 12 : i
            cells[i].label = String(hour)
            cells[i].opcode = grids[g][1]
            cells[i].operation = hour
        }
    }
    const minutes = picker.minuteCells || []
    for (let m = 0; m < minutes.length; ++m) {
        minutes[m].label = ExtCal.zeroPad(m * 5, 2)
        minutes[m].opcode = "m"
        minutes[m].operation = m * 5
    }
}

function updateFooter(picker) {
    picker.footerText = picker.enabled ? String(picker.sqlDTS) : ""
}

function setDatePickerFromString(picker, sqlDTS) {
    ExtCal.setDatePickerFromString(picker, sqlDTS)
}

function dateDeselected(picker) {
    picker.enabled = false
    picker.sqlDTS = ""
    ExtCal.loadNow(picker)
    updateFooter(picker)
    if (typeof picker.pickerbarCalendarSelectionChanged === "function")
        picker.pickerbarCalendarSelectionChanged("")
}

function doOp(picker, opcode, operation) {
    ExtCal.doOp(picker, opcode, operation)
}
