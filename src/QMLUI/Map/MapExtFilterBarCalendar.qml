import QtQuick 2.12
import Qt.labs.calendar 1.0
import com.tallyforge.XATheme 1.0

// The day bar's calendar, for any date the bar's buckets do not reach: a
// click on a day narrows the list to that day, the arrows beside the month's
// name page through the months and "Today" comes back to this month. The
// chosen day is marked; today's number is drawn in the today colour.
Item {
    id: root

    // "yyyy-MM-dd", or empty while a bucket rather than a day is chosen.
    property string chosenDay: ""
    property int shownMonth: new Date().getMonth()
    property int shownYear: new Date().getFullYear()
    readonly property var calendarLocale: Qt.locale(XATheme.calendarLocaleName)

    signal dayChosen(string day)

    // Shows the month of a chosen day; an unreadable text leaves the month.
    function showDay(text) {
        var parts = (text || "").split("-")
        if (parts.length < 3)
            return
        var year = parseInt(parts[0], 10)
        var month = parseInt(parts[1], 10) - 1
        if (isNaN(year) || isNaN(month) || month < 0 || month > 11)
            return
        shownYear = year
        shownMonth = month
    }
    function showMonthOf(date) {
        shownYear = date.getFullYear()
        shownMonth = date.getMonth()
    }
    function stepMonth(delta) {
        showMonthOf(new Date(shownYear, shownMonth + delta, 1))
    }
    function showToday() {
        showMonthOf(new Date())
    }
    function dayText(year, month, day) {
        return Qt.formatDate(new Date(year, month, day), "yyyy-MM-dd")
    }

    implicitWidth: 7 * 34 * XATheme.scale
    implicitHeight: 196 * XATheme.scale
    onChosenDayChanged: showDay(chosenDay)
    // Made with a day already chosen, the calendar opens at its month.
    Component.onCompleted: showDay(chosenDay)

    Item {
        id: navigation
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 28 * XATheme.scale

        Text {
            objectName: "filterCalendarPreviousMonth"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 4 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2039"
            color: XATheme.colors.accent
            font: XATheme.fonts.navigationGlyph
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.stepMonth(-1) }
        }
        Text {
            objectName: "filterCalendarMonthTitle"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.calendarLocale.standaloneMonthName(root.shownMonth) + " " + root.shownYear
            font: XATheme.fonts.pickerTitle
            renderType: XATheme.uiFeatureRenderStyle
            color: XATheme.colors.secondaryText
        }
        Text {
            objectName: "filterCalendarNextMonth"
            textFormat: Text.PlainText
            anchors.right: todayLink.left
            anchors.rightMargin: 10 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: "\u203a"
            color: XATheme.colors.accent
            font: XATheme.fonts.navigationGlyph
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.stepMonth(1) }
        }
        Text {
            id: todayLink
            objectName: "filterCalendarToday"
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 4 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Today")
            color: XATheme.colors.accent
            font: XATheme.fonts.smallButton
            MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: root.showToday() }
        }
    }

    // The days' names over their columns, in the order the grid gives them.
    DayOfWeekRow {
        id: weekdays
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: navigation.bottom
        height: 16 * XATheme.scale
        locale: root.calendarLocale
        spacing: 0
        delegate: Text {
            required property string shortName
            textFormat: Text.PlainText
            text: shortName
            font: XATheme.fonts.pickerDay
            color: XATheme.colors.placeholderText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MonthGrid {
        id: grid
        objectName: "filterCalendarGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: weekdays.bottom
        anchors.bottom: parent.bottom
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
            readonly property string text: root.dayText(year, month, day)
            readonly property bool chosen: text === root.chosenDay

            objectName: "filterCalendarDay_" + text
            opacity: month === root.shownMonth ? 1.0 : 0.35

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.height, parent.width) - 2 * XATheme.scale
                height: width
                radius: width / 2
                color: dayCell.chosen ? XATheme.colors.accent
                                      : (dayMouse.containsMouse ? XATheme.colors.barHover : "transparent")
            }
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: dayCell.day
                font: XATheme.fonts.pickerDay
                renderType: XATheme.uiFeatureRenderStyle
                color: dayCell.chosen ? XATheme.colors.textOnAccent
                                      : (dayCell.today ? XATheme.colors.todayMarker : XATheme.colors.secondaryText)
            }
            MouseArea {
                id: dayMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.dayChosen(dayCell.text)
            }
        }
    }
}
