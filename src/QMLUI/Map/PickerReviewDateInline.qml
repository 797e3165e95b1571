import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0
import Map.Widgets 1.0

// A month calendar with a reminder-time grid for one date of a task (its
// targetField: "review_dt", "start_dt" or "end_dt"). Its logic lives in the
// calendar script (XACalJS); the cells are PickerDateButtons named as the
// script names them ("xld01" ... "xld57", "xlwd1" ... "xlwd7", "xlt01" ...
// "xlt36", "xlm01" ... "xlm16"). A chosen day or time is handed to the task
// view's dateChanged as stored UTC text.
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
    readonly property real cellHeight: 22 * s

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
}
