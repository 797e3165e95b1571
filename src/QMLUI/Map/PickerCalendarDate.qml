import QtQuick 2.12
import Qt.labs.calendar 1.0
import com.tallyforge.XATheme 1.0
import FileBrowser 1.0
import com.tallyforge.XAPickerLogic 1.0

// The in-place date picker of the task and project inspectors. It takes
// the keys while it shows: the arrows move the chosen day by a day or a
// week, Page Up and Page Down by a month, Return sets the day and Escape
// asks for the picker to be put away.
Rectangle {
    id: root

    property int fieldIndex: 0
    property bool darkBackgroundUIStyle: false
    property var selectedDate: new Date()
    property int shownMonth: selectedDate.getMonth()
    property int shownYear: selectedDate.getFullYear()
    property color textColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.dialogTitleText
    property color styleColor: XATheme.colors.accent
    property color activeMarkerColor: XATheme.colors.todayMarker
    property color selectedTextColor: XATheme.colors.textOnAccent
    property font titleFont: XATheme.fonts.pickerTitle
    property font dayFont: XATheme.fonts.pickerDay
    property font weekNumberFont: XATheme.fonts.pickerWeekNumber
    // The interface language names the months and orders the weekdays.
    readonly property var calendarLocale: Qt.locale(XATheme.calendarLocaleName)

    signal calendarPickerSetDate(int fieldIndex, int dateYear, int dateMonth, int dateDay)
    signal calendarPickerClearDate(int fieldIndex)
    signal setButtonPressed()
    signal clearButtonPressed()
    signal dismissRequested()

    function goToToday() {
        selectedDate = new Date()
    }
    function goToDate(year, month, day) {
        if (year === 0 && month === 0 && day === 0)
            goToToday()
        else
            selectedDate = new Date(year, month, day)
    }
    function selectDay(year, month, day) {
        selectedDate = new Date(year, month, day)
    }
    function stepMonth(delta) {
        var month = shownMonth + delta
        var year = shownYear
        if (month > 11) {
            month = 0
            ++year
        } else if (month < 0) {
            month = 11
            --year
        }
        shownYear = year
        shownMonth = month
    }
    function stepDay(days) {
        selectedDate = new Date(selectedDate.getFullYear(), selectedDate.getMonth(), selectedDate.getDate() + days)
    }
    // The same day of another month, or its last day where it is shorter.
    function stepSelectedMonth(delta) {
        var year = selectedDate.getFullYear()
        var month = selectedDate.getMonth() + delta
        var last = new Date(year, month + 1, 0).getDate()
        selectedDate = new Date(year, month, Math.min(selectedDate.getDate(), last))
    }
    function setSelectedDay() {
        root.calendarPickerSetDate(root.fieldIndex, root.selectedDate.getFullYear(), root.selectedDate.getMonth(),
                                   root.selectedDate.getDate())
        root.setButtonPressed()
    }
    function sameDay(a, year, month, day) {
        return a.getFullYear() === year && a.getMonth() === month && a.getDate() === day
    }

    width: 320
    height: 220
    color: darkBackgroundUIStyle ? XATheme.colors.pickerDarkBackground : XATheme.colors.contentBackground
    onSelectedDateChanged: {
        shownMonth = selectedDate.getMonth()
        shownYear = selectedDate.getFullYear()
    }

    Column {
        id: calendarBlock
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 172 * XATheme.scale

        Item {
            id: navigation
            width: parent.width
            height: 32 * XATheme.scale

            Text {
                objectName: "previousMonth"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 8 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2039"
                color: root.styleColor
                font: XATheme.fonts.navigationGlyph
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.stepMonth(-1) }
            }
            Text {
                objectName: "monthTitle"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.calendarLocale.standaloneMonthName(root.shownMonth) + " " + root.shownYear
                font: root.titleFont
                renderType: XATheme.uiFeatureRenderStyle
                color: root.textColor
            }
            Text {
                objectName: "nextMonth"
                textFormat: Text.PlainText
                anchors.right: parent.right
                anchors.rightMargin: 8 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203a"
                color: root.styleColor
                font: XATheme.fonts.navigationGlyph
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.stepMonth(1) }
            }
        }
        Row {
            width: parent.width
            height: parent.height - navigation.height

            // The week lists and the filter bar's week number the same
            // rows by the program's one week rule.
            Column {
                id: weekNumbers
                objectName: "weekNumbers"
                width: 24 * XATheme.scale
                height: parent.height

                // Beside the weekday names.
                Item {
                    width: 1
                    height: weekdays.height
                }
                Repeater {
                    model: XAPickerLogic.weekNumbersOfMonthGrid(root.shownYear, root.shownMonth + 1)
                    delegate: Text {
                        required property int index
                        required property var modelData
                        objectName: "weekNumber_" + index
                        width: weekNumbers.width
                        height: grid.height / 6
                        textFormat: Text.PlainText
                        text: modelData
                        font: root.weekNumberFont
                        color: XATheme.colors.placeholderText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            Column {
                width: parent.width - weekNumbers.width
                height: parent.height

                // The days' names over their columns, in the order the grid
                // gives them (Sunday or Monday first, as the language has it).
                DayOfWeekRow {
                    id: weekdays
                    objectName: "weekdayNames"
                    width: parent.width
                    height: 16 * XATheme.scale
                    locale: root.calendarLocale
                    spacing: 0
                    delegate: Text {
                        required property string shortName
                        objectName: "weekdayName"
                        textFormat: Text.PlainText
                        text: shortName
                        font: root.weekNumberFont
                        color: XATheme.colors.placeholderText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                MonthGrid {
                    id: grid
                    objectName: "monthGrid"
                    width: parent.width
                    height: parent.height - weekdays.height
                    month: root.shownMonth
                    year: root.shownYear
                    locale: root.calendarLocale
                    spacing: 0
                    delegate: Item {
                        id: dayCell
                        required property int year
                        required property int month
                        required property int day
                        required property bool today
                        readonly property bool isSelected: root.sameDay(root.selectedDate, year, month, day)
                        objectName: "day_" + year + "_" + (month + 1) + "_" + day
                        opacity: month === root.shownMonth ? 1.0 : 0.3

                        Rectangle {
                            anchors.centerIn: parent
                            width: Math.min(parent.height + 8 * XATheme.scale, parent.width)
                            height: width
                            radius: width / 2
                            visible: parent.isSelected
                            color: root.styleColor
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: dayCell.day
                            font: root.dayFont
                            renderType: XATheme.uiFeatureRenderStyle
                            color: parent.isSelected ? root.selectedTextColor
                                                     : (dayCell.today ? root.activeMarkerColor : root.textColor)
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.selectDay(dayCell.year, dayCell.month, dayCell.day)
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.top: calendarBlock.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 4 * XATheme.scale

        FileBrowserTextButton {
            objectName: "todayButton"
            width: Math.max(80 * XATheme.scale, labelWidth + 16 * XATheme.scale)
            text: qsTr("Today")
            onClicked: root.goToToday()
        }
        FileBrowserTextButton {
            objectName: "removeButton"
            width: Math.max(80 * XATheme.scale, labelWidth + 16 * XATheme.scale)
            text: qsTr("Remove")
            onClicked: {
                root.calendarPickerClearDate(root.fieldIndex)
                root.clearButtonPressed()
            }
        }
        FileBrowserTextButton {
            objectName: "setButton"
            width: Math.max(80 * XATheme.scale, labelWidth + 16 * XATheme.scale)
            text: qsTr("Set")
            onClicked: root.setSelectedDay()
        }
    }

    PickerKeys {
        objectName: "calendarKeys"
        Keys.onPressed: {
            const steps = {}
            steps[Qt.Key_Left] = -1
            steps[Qt.Key_Right] = 1
            steps[Qt.Key_Up] = -7
            steps[Qt.Key_Down] = 7
            if (steps[event.key] !== undefined)
                root.stepDay(steps[event.key])
            else if (event.key === Qt.Key_PageUp)
                root.stepSelectedMonth(-1)
            else if (event.key === Qt.Key_PageDown)
                root.stepSelectedMonth(1)
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                root.setSelectedDay()
            else if (event.key === Qt.Key_Escape)
                root.dismissRequested()
            else
                return
            event.accepted = true
        }
    }
}
