import QtQuick 2.12
import Qt.labs.calendar 1.0
import com.tallyforge.XATheme 1.0
import "../FileBrowser"

// The in-place date picker of the task and project inspectors.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property int fieldIndex: 0
    property bool darkBackgroundUIStyle: false
    property var selectedDate: new Date()
    property int shownMonth: selectedDate.getMonth()
    property int shownYear: selectedDate.getFullYear()
    property color textColor: darkBackgroundUIStyle ? "white" : "#222222"
    property color styleColor: "#4d9adf"
    property color activeMarkerColor: "#ff2b36"
    property color selectedTextColor: "white"
    property font titleFont: XATheme.semiBoldFont(13 * pixelScaleFactor)
    property font dayFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font weekNumberFont: XATheme.lightFont(10 * pixelScaleFactor)
    readonly property var calendarLocale: Qt.locale("en_US")

    signal calendarPickerSetDate(int fieldIndex, int dateYear, int dateMonth, int dateDay)
    signal calendarPickerClearDate(int fieldIndex)
    signal setButtonPressed()
    signal clearButtonPressed()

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
    function sameDay(a, year, month, day) {
        return a.getFullYear() === year && a.getMonth() === month && a.getDate() === day
    }

    width: 320
    height: 220
    color: darkBackgroundUIStyle ? "#393a39" : "white"
    onSelectedDateChanged: {
        shownMonth = selectedDate.getMonth()
        shownYear = selectedDate.getFullYear()
    }

    Column {
        id: calendarBlock
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 172 * root.pixelScaleFactor

        Item {
            id: navigation
            width: parent.width
            height: 32 * root.pixelScaleFactor

            Text {
                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.leftMargin: 8 * root.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2039"
                color: root.styleColor
                font.pixelSize: 20 * root.pixelScaleFactor
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.stepMonth(-1) }
            }
            Text {
                objectName: "monthTitle"
                anchors.centerIn: parent
                text: root.calendarLocale.standaloneMonthName(root.shownMonth) + " " + root.shownYear
                font: root.titleFont
                renderType: XATheme.uiFeatureRenderStyle
                color: root.textColor
            }
            Text {
                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.rightMargin: 8 * root.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203a"
                color: root.styleColor
                font.pixelSize: 20 * root.pixelScaleFactor
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.stepMonth(1) }
            }
        }
        Row {
            width: parent.width
            height: parent.height - navigation.height

            WeekNumberColumn {
                id: weekNumbers
                width: 24 * root.pixelScaleFactor
                height: parent.height
                month: root.shownMonth
                year: root.shownYear
                locale: root.calendarLocale
                font: root.weekNumberFont
                delegate: Text {
                    text: model.weekNumber
                    font: root.weekNumberFont
                    color: "#909090"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            MonthGrid {
                id: grid
                objectName: "monthGrid"
                width: parent.width - weekNumbers.width
                height: parent.height
                month: root.shownMonth
                year: root.shownYear
                locale: root.calendarLocale
                spacing: 0
                delegate: Item {
                    readonly property bool isSelected: root.sameDay(root.selectedDate, model.year, model.month, model.day)
                    objectName: "day_" + model.year + "_" + (model.month + 1) + "_" + model.day
                    opacity: model.month === root.shownMonth ? 1.0 : 0.3

                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.height + 8 * root.pixelScaleFactor, parent.width)
                        height: width
                        radius: width / 2
                        visible: parent.isSelected
                        color: root.styleColor
                    }
                    Text {
                        anchors.centerIn: parent
                        text: model.day
                        font: root.dayFont
                        renderType: XATheme.uiFeatureRenderStyle
                        color: parent.isSelected ? root.selectedTextColor
                                                 : (model.today ? root.activeMarkerColor : root.textColor)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectDay(model.year, model.month, model.day)
                    }
                }
            }
        }
    }

    Row {
        anchors.top: calendarBlock.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 4 * root.pixelScaleFactor

        Button {
            objectName: "todayButton"
            width: 80 * root.pixelScaleFactor
            pixelScaleFactor: root.pixelScaleFactor
            text: qsTr("Today")
            onClicked: root.goToToday()
        }
        Button {
            objectName: "removeButton"
            width: 80 * root.pixelScaleFactor
            pixelScaleFactor: root.pixelScaleFactor
            text: qsTr("Remove")
            onClicked: {
                root.calendarPickerClearDate(root.fieldIndex)
                root.clearButtonPressed()
            }
        }
        Button {
            objectName: "setButton"
            width: 80 * root.pixelScaleFactor
            pixelScaleFactor: root.pixelScaleFactor
            text: qsTr("Set")
            onClicked: {
                root.calendarPickerSetDate(root.fieldIndex, root.selectedDate.getFullYear(),
                                           root.selectedDate.getMonth(), root.selectedDate.getDate())
                root.setButtonPressed()
            }
        }
    }
}
