import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0
import Map.Widgets 1.0

// A month calendar with a reminder-time grid for one date of a task (its
// targetField: "review_dt", "start_dt" or "end_dt"). Its logic lives in the
// calendar script (XACalJS); the cells are PickerDateButtons named as the
// script names them ("xld01" ... "xld57", "xlwd1" ... "xlwd7", "xlt01" ...
// "xlt36", "xlm01" ... "xlm16"). A chosen day or time is handed to the task
// view's dateChanged as stored UTC text. While it shows it takes the keys:
// the arrows move the marked day by a day or a week, Page Up and Page Down
// by a month, Return chooses the marked day as a click does and Escape puts
// the calendar away.
Item {
    id: root

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property string sqlDTS: ""
    property int pickerType_: 0
    property int targetType: 0
    property string targetField: "review_dt"
    property bool updateProject: false
    // The task view the chosen date goes to.
    property var handler: typeof QtHandler !== "undefined" ? QtHandler : null
    property bool hasDate: false
    property int theYear: 2010
    property int theMonth: 7
    property int theDay: 3
    property string theTime: "09:00:00"
    property int displayYear: 2010
    property int displayMonth: 7
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property bool darkBackgroundUIStyle: false
    property string footerText: ""
    property font labelFont: XATheme.fonts.pickerLabel
    property color labelColor: XATheme.colors.pickerSecondaryText
    property font signatureFont: XATheme.fonts.pickerSignature
    property color weekdayLabelColor: XATheme.colors.pickerSecondaryText
    // Days and times read as the text around the calendar does, light or dark.
    property color cellLabelColor: XATheme.colors.titleText
    // The cells by name, for the script.
    property var cells: ({})
    // The day the keys mark (a Date): the chosen day, or today without one,
    // when the calendar takes the keys.
    property var keyDate: null
    readonly property real cellHeight: 22 * s

    // The keys put the calendar away: Escape, or Return once it chose.
    signal dismissRequested()

    function initFromSQLDTS() {
        XACalJS.setDatePickerFromString(root, root.sqlDTS)
    }
    function dateDeselected() {
        XACalJS.dateDeselected(root)
    }
    function doOp(opcode, operation) {
        XACalJS.doOp(root, opcode, operation)
    }
    function loadMonth(month, year) {
        XACalJS.loadMonth(root, month, year)
    }
    function loadNow() {
        XACalJS.loadNow(root)
    }
    function collect(repeater, into) {
        for (let i = 0; i < repeater.count; ++i) {
            const cell = repeater.itemAt(i)
            into[cell.objectName] = cell
        }
    }
    function stepMonth(delta) {
        let month = root.displayMonth + delta
        let year = root.displayYear
        if (month < 1) {
            month = 12
            --year
        } else if (month > 12) {
            month = 1
            ++year
        }
        XACalJS.loadMonth(root, month, year)
    }

    // Without a chosen day nothing is marked until the first arrow, which
    // moves from today: a marked today would read as a reminder set.
    function startKeys() {
        if (root.hasDate) {
            root.keyDate = new Date(root.theYear, root.theMonth - 1, root.theDay)
            showKeyDate()
        } else {
            const now = XACalJS.logic().clockNow()
            root.keyDate = new Date(now.year, now.month - 1, now.day)
        }
    }
    // Shows the month of the marked day with that day marked in place of
    // the chosen one.
    function showKeyDate() {
        XACalJS.loadMonth(root, root.keyDate.getMonth() + 1, root.keyDate.getFullYear())
        for (let i = 0; i < dayRepeater.count; ++i) {
            const cell = dayRepeater.itemAt(i)
            cell.selected = cell.opcode === "d" && cell.operation === root.keyDate.getDate()
        }
    }
    function stepKeyDay(days) {
        const d = root.keyDate
        root.keyDate = new Date(d.getFullYear(), d.getMonth(), d.getDate() + days)
        showKeyDate()
    }
    // The same day of another month, or its last day where it is shorter.
    function stepKeyMonth(delta) {
        const d = root.keyDate
        const last = new Date(d.getFullYear(), d.getMonth() + delta + 1, 0).getDate()
        root.keyDate = new Date(d.getFullYear(), d.getMonth() + delta, Math.min(d.getDate(), last))
        showKeyDate()
    }
    function chooseKeyDay() {
        XACalJS.loadMonth(root, root.keyDate.getMonth() + 1, root.keyDate.getFullYear())
        XACalJS.doOp(root, "d", root.keyDate.getDate())
        root.dismissRequested()
    }

    width: 196 * s
    height: calendarBox.height + (pickerType_ === 0 ? timePart.height : 0) + footer.height

    Component.onCompleted: {
        const named = {}
        collect(headerRepeater, named)
        collect(dayRepeater, named)
        collect(amRepeater, named)
        collect(pmRepeater, named)
        collect(minuteRepeater, named)
        root.cells = named
        XACalJS.buildClock(root)
        XACalJS.setDatePickerFromString(root, root.sqlDTS)
    }
    onTargetFieldChanged: XACalJS.updateFooter(root)

    Item {
        id: calendarBox
        width: 196 * root.s
        height: 24 * root.s + 7 * 22 * root.s

        Item {
            id: navigation
            width: parent.width
            height: 24 * root.s

            Image {
                objectName: "calendarBack"
                x: 0
                y: 4 * root.s
                width: 12 * root.s
                height: 12 * root.s
                source: "qrc:/Elements/png/CalendarBackButton12px" + root.hidpi + ".png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.stepMonth(-1)
                }
            }
            Image {
                objectName: "calendarToday"
                x: 14 * root.s
                y: 4 * root.s
                width: 12 * root.s
                height: 12 * root.s
                source: "qrc:/Elements/png/CalendarTodayButton12px" + root.hidpi + ".png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.loadNow()
                }
            }
            Image {
                objectName: "calendarNext"
                x: 28 * root.s
                y: 4 * root.s
                width: 12 * root.s
                height: 12 * root.s
                source: "qrc:/Elements/png/CalendarNextButton12px" + root.hidpi + ".png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.stepMonth(1)
                }
            }
            Text {
                objectName: "monthLabel"
                textFormat: Text.PlainText
                anchors.right: parent.right
                y: 4 * root.s
                text: root.currentMonth + " " + root.currentYear
                font: root.labelFont
                color: root.labelColor
            }
        }
        Grid {
            y: navigation.height
            columns: 7
            spacing: 0

            Repeater {
                id: headerRepeater
                model: 7
                PickerDateButton {
                    required property int index
                    objectName: "xlwd" + (index + 1)
                    width: calendarBox.width / 7
                    height: root.cellHeight
                    header: true
                    buttonMode: false
                    enabled: false
                    labelColor: root.weekdayLabelColor
                    labelFont: root.labelFont
                }
            }
            Repeater {
                id: dayRepeater
                model: 42
                PickerDateButton {
                    required property int index
                    objectName: "xld" + Math.floor(index / 7) + (index % 7 + 1)
                    width: calendarBox.width / 7
                    height: root.cellHeight
                    calendar: root
                    labelFont: root.labelFont
                    labelColor: root.cellLabelColor
                }
            }
        }
    }
    Column {
        id: timePart
        visible: root.pickerType_ === 0
        y: calendarBox.height
        width: calendarBox.width

        Text {
            textFormat: Text.PlainText
            width: parent.width
            height: 20 * root.s
            horizontalAlignment: Text.AlignRight
            text: qsTr("Reminder Time")
            font: root.labelFont
            color: root.labelColor
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("AM")
            font: root.labelFont
            color: root.labelColor
        }
        Grid {
            columns: 6
            Repeater {
                id: amRepeater
                model: 12
                PickerDateButton {
                    required property int index
                    objectName: "xlt" + Math.floor(index / 6) + (index % 6 + 1)
                    width: calendarBox.width / 6
                    height: root.cellHeight - 1 * root.s
                    calendar: root
                    labelFont: root.labelFont
                    labelColor: root.cellLabelColor
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("PM")
            font: root.labelFont
            color: root.labelColor
        }
        Grid {
            columns: 6
            Repeater {
                id: pmRepeater
                model: 12
                PickerDateButton {
                    required property int index
                    objectName: "xlt" + (Math.floor(index / 6) + 2) + (index % 6 + 1)
                    width: calendarBox.width / 6
                    height: root.cellHeight - 1 * root.s
                    calendar: root
                    labelFont: root.labelFont
                    labelColor: root.cellLabelColor
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            text: qsTr("Min")
            font: root.labelFont
            color: root.labelColor
        }
        Grid {
            columns: 6
            Repeater {
                id: minuteRepeater
                model: 12
                PickerDateButton {
                    required property int index
                    objectName: "xlm" + Math.floor(index / 6) + (index % 6 + 1)
                    width: calendarBox.width / 6
                    height: root.cellHeight - 1 * root.s
                    calendar: root
                    labelFont: root.labelFont
                    labelColor: root.cellLabelColor
                }
            }
        }
    }
    Text {
        id: footer
        objectName: "calendarFooter"
        textFormat: Text.PlainText
        y: calendarBox.height + (root.pickerType_ === 0 ? timePart.height : 0)
        width: calendarBox.width
        height: Math.max(22 * root.s, implicitHeight)
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.footerText
        font: root.labelFont
        color: root.labelColor
    }

    PickerKeys {
        objectName: "reviewCalendarKeys"
        onActiveFocusChanged: if (activeFocus) root.startKeys()
        Keys.onPressed: {
            const steps = {}
            steps[Qt.Key_Left] = -1
            steps[Qt.Key_Right] = 1
            steps[Qt.Key_Up] = -7
            steps[Qt.Key_Down] = 7
            if (steps[event.key] !== undefined)
                root.stepKeyDay(steps[event.key])
            else if (event.key === Qt.Key_PageUp)
                root.stepKeyMonth(-1)
            else if (event.key === Qt.Key_PageDown)
                root.stepKeyMonth(1)
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                root.chooseKeyDay()
            else if (event.key === Qt.Key_Escape)
                root.dismissRequested()
            else
                return
            event.accepted = true
        }
    }
}
