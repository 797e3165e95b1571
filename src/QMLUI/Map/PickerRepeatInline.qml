import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAPickerLogic 1.0

// The repeat-rule editor: kind, interval, and the days, ordinal and month
// the kind needs. Every change by the user composes the rule anew
// (`dtsRepeatChanged`); an incomplete rule (a monthly or yearly rule before
// its day is chosen) is never offered for storing: Set stays disabled.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property bool showInlineButtons: true
    property bool insetContent: true
    property bool darkBackgroundUIStyle: false
    property string dtsRepeatString: ""
    property string dtsRepeatChanged: ""
    readonly property bool ruleComplete: XAPickerLogic.isCompleteRepeatRule(dtsRepeatChanged)
    property int repeaterTypeSegmentSelected: 0
    property int repeatInterval: 1
    property string weekdayCheckPattern: "1000000"
    property int monthlySegmentSelected: 1
    property int dayOfMonthCheck: 1
    property int yearlySegmentSelected: 1
    property int monthInYearCheck: 1
    property int dayInYearCheck: 1
    // Whether the user has chosen a kind since the rule was loaded.
    property bool kindChosen: false
    property int labelFontSize: 11
    property font tabLabelFont: XATheme.fonts.tabLabel
    property color tabLabelColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property font selectionLabelFont: XATheme.fonts.pickerDay
    property color selectionLabelColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color textInputColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color textInputBorderColor: textInputColor
    property color textInputBackgroundColor: darkBackgroundUIStyle ? XATheme.colors.pickerFieldFrameOnDark
                                                                   : XATheme.colors.pickerFieldFrame
    property color headerBackgroundColor: textInputBackgroundColor
    property color styleColor: textInputBackgroundColor
    property color activeMarkerColor: XATheme.colors.pickerMarker
    property color markerActiveColor: XATheme.colors.pickerMarker
    property color activatedTextColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property font labelFont: XATheme.fonts.pickerLabel

    readonly property var kindNames: [qsTr("None"), qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
    readonly property var weekdayNames: [qsTr("Sunday"), qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"),
                                         qsTr("Thursday"), qsTr("Friday"), qsTr("Saturday")]
    readonly property var monthNames: [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"),
                                       qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"),
                                       qsTr("November"), qsTr("December")]
    readonly property var dayNames: {
        const list = []
        for (let i = 1; i <= 31; ++i)
            list.push(String(i))
        return list
    }
    readonly property var ordinalNames: [qsTr("Day"), qsTr("1st"), qsTr("2nd"), qsTr("3rd"), qsTr("4th"), qsTr("5th")]
    readonly property var unitNames: [kindChosen ? qsTr("Days") : qsTr("Day"), qsTr("Days"), qsTr("Weeks"),
                                      qsTr("Months"), qsTr("Years")]
    readonly property int ordinal: repeaterTypeSegmentSelected === 4 ? yearlySegmentSelected : monthlySegmentSelected

    signal repeatStringResultUpdated()
    signal setButtonPressed()
    signal clearButtonPressed()

    function composedRule() {
        const kind = root.repeaterTypeSegmentSelected
        return XAPickerLogic.composeRepeatRule(kind, root.repeatInterval, root.weekdayCheckPattern,
                                               kind === 4 ? root.yearlySegmentSelected : root.monthlySegmentSelected,
                                               kind === 4 ? root.dayInYearCheck : root.dayOfMonthCheck,
                                               root.monthInYearCheck)
    }
    function userChanged() {
        root.dtsRepeatChanged = composedRule()
        root.repeatStringResultUpdated()
    }
    function loadRule() {
        const rule = XAPickerLogic.parseRepeatRule(root.dtsRepeatString)
        root.repeaterTypeSegmentSelected = rule.kind
        if (rule.hasInterval)
            root.repeatInterval = XAPickerLogic.clampRepeatInterval(rule.interval)
        if (rule.kind === 2 && rule.weekdays.length === 7)
            root.weekdayCheckPattern = rule.weekdays
        if (rule.kind === 3) {
            if (rule.hasOrdinal)
                root.monthlySegmentSelected = rule.ordinal
            root.dayOfMonthCheck = rule.day
        }
        if (rule.kind === 4) {
            if (rule.hasOrdinal)
                root.yearlySegmentSelected = rule.ordinal
            root.monthInYearCheck = rule.month
            root.dayInYearCheck = rule.day
        }
        root.dtsRepeatChanged = rule.kind === 0 ? "" : composedRule()
    }
    function chooseKind(kind) {
        root.kindChosen = true
        root.repeaterTypeSegmentSelected = kind
        userChanged()
    }
    function stepInterval(delta) {
        root.repeatInterval = XAPickerLogic.clampRepeatInterval(root.repeatInterval + delta)
        userChanged()
    }
    function flipWeekday(row) {
        const flags = root.weekdayCheckPattern.split("")
        flags[row] = flags[row] === "1" ? "0" : "1"
        root.weekdayCheckPattern = flags.join("")
        userChanged()
    }
    function chooseOrdinal(cell) {
        if (cell === root.ordinal)
            return
        const listChanges = (cell === 0) !== (root.ordinal === 0)
        if (root.repeaterTypeSegmentSelected === 4) {
            if (listChanges)
                root.dayInYearCheck = 0
            root.yearlySegmentSelected = cell
        } else {
            if (listChanges)
                root.dayOfMonthCheck = 0
            root.monthlySegmentSelected = cell
        }
        userChanged()
    }
    function chooseDay(row) {
        if (root.repeaterTypeSegmentSelected === 4)
            root.dayInYearCheck = row + 1
        else
            root.dayOfMonthCheck = row + 1
        userChanged()
    }
    function chooseMonth(row) {
        root.monthInYearCheck = row + 1
        userChanged()
    }

    width: 320 * s
    height: 220 * s
    // On a dark panel the labels are light: the panel shows through.
    color: darkBackgroundUIStyle ? "transparent" : XATheme.colors.paper
    onDtsRepeatStringChanged: loadRule()

    Item {
        id: content
        objectName: "repeatContent"
        x: root.insetContent ? 38 * root.s : 0
        width: root.width - x
        height: root.height - (root.showInlineButtons ? 48 * root.s : 0)

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: root.styleColor
        }
        PickerTabBar {
            id: kindBar
            objectName: "kindBar"
            y: 1
            width: content.width
            color: root.headerBackgroundColor
            labels: root.kindNames
            currentCell: root.repeaterTypeSegmentSelected
            labelFont: root.tabLabelFont
            labelColor: root.tabLabelColor
            markerColor: root.activeMarkerColor
            onCellClicked: root.chooseKind(cell)
        }
        Item {
            id: everyRow
            objectName: "everyRow"
            visible: root.repeaterTypeSegmentSelected !== 0
            y: kindBar.y + kindBar.height
            width: content.width
            height: 27 * root.s

            Text {
                textFormat: Text.PlainText
                x: 10 * root.s
                y: 8 * root.s
                width: 65 * root.s
                horizontalAlignment: Text.AlignRight
                text: qsTr("Every")
                font: root.tabLabelFont
                color: root.tabLabelColor
            }
            Rectangle {
                objectName: "intervalDown"
                x: 80 * root.s
                y: 3 * root.s
                width: 21 * root.s
                height: 21 * root.s
                radius: 1
                color: XATheme.colors.pickerIntervalButton
                border.color: XATheme.colors.paper
                border.width: 1 * root.s

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "<"
                    font: root.tabLabelFont
                    color: root.tabLabelColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.stepInterval(-1)
                }
            }
            Rectangle {
                x: (parent.width - width) / 2
                y: 3 * root.s
                width: 34 * root.s
                height: 21 * root.s
                color: root.textInputBackgroundColor
                border.color: root.textInputBorderColor
                border.width: 1

                Text {
                    objectName: "intervalField"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: String(root.repeatInterval)
                    font: root.tabLabelFont
                    color: root.textInputColor
                }
            }
            Rectangle {
                objectName: "intervalUp"
                x: parent.width - 80 * root.s - width
                y: 3 * root.s
                width: 21 * root.s
                height: 21 * root.s
                radius: 1
                color: XATheme.colors.pickerIntervalButton
                border.color: XATheme.colors.paper
                border.width: 1 * root.s

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: ">"
                    font: root.tabLabelFont
                    color: root.tabLabelColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.stepInterval(1)
                }
            }
            Text {
                objectName: "unitLabel"
                textFormat: Text.PlainText
                x: parent.width - 10 * root.s - width
                y: 8 * root.s
                width: 65 * root.s
                horizontalAlignment: Text.AlignLeft
                text: root.unitNames[root.repeaterTypeSegmentSelected]
                font: root.tabLabelFont
                color: root.tabLabelColor
            }
        }
        PickerSelectionList {
            id: weekdayList
            objectName: "weekdayList"
            visible: root.repeaterTypeSegmentSelected === 2
            y: everyRow.y + everyRow.height
            width: content.width
            height: content.height - y
            model: root.weekdayNames
            isMarked: function(row) { return root.weekdayCheckPattern.charAt(row) === "1" }
            darkBackground: root.darkBackgroundUIStyle
            labelFont: root.selectionLabelFont
            labelColor: root.selectionLabelColor
            onRowClicked: root.flipWeekday(row)
        }
        PickerTabBar {
            id: ordinalBar
            objectName: "ordinalBar"
            visible: root.repeaterTypeSegmentSelected === 3 || root.repeaterTypeSegmentSelected === 4
            y: everyRow.y + everyRow.height
            width: content.width
            color: root.headerBackgroundColor
            labels: root.ordinalNames
            currentCell: root.ordinal
            labelFont: root.tabLabelFont
            labelColor: root.tabLabelColor
            markerColor: root.activeMarkerColor
            onCellClicked: root.chooseOrdinal(cell)
        }
        PickerSelectionList {
            id: monthList
            objectName: "monthList"
            visible: root.repeaterTypeSegmentSelected === 4
            y: ordinalBar.y + ordinalBar.height
            width: content.width / 2
            height: content.height - y
            model: root.monthNames
            isMarked: function(row) { return root.monthInYearCheck === row + 1 }
            darkBackground: root.darkBackgroundUIStyle
            labelFont: root.selectionLabelFont
            labelColor: root.selectionLabelColor
            onRowClicked: root.chooseMonth(row)
        }
        PickerSelectionList {
            id: dayList
            objectName: "dayList"
            visible: root.repeaterTypeSegmentSelected === 3 || root.repeaterTypeSegmentSelected === 4
            x: root.repeaterTypeSegmentSelected === 4 ? content.width / 2 : 0
            y: ordinalBar.y + ordinalBar.height
            width: root.repeaterTypeSegmentSelected === 4 ? content.width / 2 : content.width
            height: content.height - y
            model: root.ordinal === 0 ? root.dayNames : root.weekdayNames
            isMarked: function(row) {
                return (root.repeaterTypeSegmentSelected === 4 ? root.dayInYearCheck : root.dayOfMonthCheck) === row + 1
            }
            darkBackground: root.darkBackgroundUIStyle
            labelFont: root.selectionLabelFont
            labelColor: root.selectionLabelColor
            onRowClicked: root.chooseDay(row)
        }
    }
    PickerButtonStrip {
        objectName: "buttonStrip"
        visible: root.showInlineButtons
        x: 38 * root.s
        y: content.height
        width: root.width - x
        height: root.height - y
        labelFont: root.labelFont
        styleColor: root.styleColor
        activatedTextColor: root.activatedTextColor
        markerActiveColor: root.markerActiveColor
        setEnabled: root.ruleComplete
        onSetClicked: {
            QtHandler.repeatStringChanged(root.dtsRepeatChanged)
            root.setButtonPressed()
        }
        onRemoveClicked: {
            QtHandler.repeatStringChanged("")
            root.clearButtonPressed()
        }
    }
}
