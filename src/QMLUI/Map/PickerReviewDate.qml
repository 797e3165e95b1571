import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A pop-over with the month calendar of a date; "Remove" drops the date.
PopOver4Picker {
    id: root

    property string displayTitle: ""
    property string sqlDTS: ""
    // The task date the calendar edits: "review_dt", "start_dt" or "end_dt".
    property string targetField: "review_dt"

    signal dateDeselected()

    function initFromSQLDTS(text) {
        root.sqlDTS = text
        calendar.sqlDTS = text
        if (typeof calendar.initFromSQLDTS === "function")
            calendar.initFromSQLDTS(text)
    }

    objectName: "pickerReviewDate"
    navigationBarTitle: displayTitle
    width: calendar.width + 16 * XATheme.scale
    height: calendar.height + footer.height + 24 * XATheme.scale

    PickerReviewDateInline {
        id: calendar
        objectName: "pickerReviewDateCalendar"
        anchors.top: parent.top
        anchors.topMargin: 12 * XATheme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        targetField: root.targetField
    }
    Rectangle {
        id: footer
        objectName: "pickerReviewDateRemove"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * XATheme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        width: removeLabel.implicitWidth + 24 * XATheme.scale
        height: 26 * XATheme.scale
        radius: 4 * XATheme.scale
        color: removeMouse.containsMouse ? XATheme.colors.pickerSegmentDeselected : "transparent"
        Text {
            id: removeLabel
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTr("Remove")
            font: XATheme.fonts.pickerLabel
            color: XATheme.colors.accent
        }
        MouseArea {
            id: removeMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                calendar.dateDeselected()
                root.dateDeselected()
            }
        }
    }
}
