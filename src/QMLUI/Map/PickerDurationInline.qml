import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import FileBrowser 1.0
import com.tallyforge.QmlCallCheck 1.0

// The inline duration picker: days, hours and minutes, each chosen from a
// list the task view labels. "Set" reports the duration in minutes to the
// task view, "Remove" reports none.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property bool darkBackgroundUIStyle: false
    property int days: 0
    property int hours: 0
    property int minutes: 0
    property string openList: ""

    signal durationSet(int minutes)
    signal durationRemoved()

    function handlerValue(name, args, fallback) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return fallback
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return fallback
        }
        return QtHandler[name].apply(QtHandler, args)
    }
    function pad(value) {
        return value < 10 ? "0" + value : String(value)
    }
    function loadDuration(totalMinutes) {
        var value = Math.max(0, Math.round(totalMinutes || 0))
        root.days = Math.min(420, Math.floor(value / 1440))
        root.hours = Math.floor((value % 1440) / 60)
        root.minutes = Math.round((value % 60) / 5) * 5 % 60
    }
    function totalMinutes() {
        return root.days * 1440 + root.hours * 60 + root.minutes
    }
    function openListFor(which, button) {
        if (root.openList === which) {
            root.openList = ""
            return
        }
        root.openList = which
        if (which === "days") {
            list.model = handlerValue("durationPickerModel_Days", [], [])
            list.setSelectedForIndex(root.days)
        } else if (which === "hours") {
            list.model = handlerValue("durationPickerModel_Hours", [], [])
            list.setSelectedForIndex(root.hours)
        } else {
            list.model = handlerValue("durationPickerModel_Minutes", [], [])
            list.setSelectedForIndex(root.minutes / 5)
        }
        var point = button.mapToItem(root, 0, button.height)
        list.x = Math.max(0, Math.min(point.x, root.width - list.width))
        list.y = point.y
    }
    function choose(index) {
        if (root.openList === "days")
            root.days = index
        else if (root.openList === "hours")
            root.hours = index
        else
            root.minutes = index * 5
        root.openList = ""
    }

    objectName: "inplaceDurationPicker_"
    // An open list reaches below the picker, over the rows that follow it
    // in the details: the picker then lies above them, so that the list is
    // drawn over their links and a click on a row chooses the row, not the
    // link beneath it.
    z: root.openList !== "" ? 1 : 0
    implicitWidth: 300 * s
    implicitHeight: column.height + 16 * s
    color: XATheme.colors.panelBackground
    radius: 8 * s
    border.width: 1
    border.color: XATheme.colors.fieldBorderSoft

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 * root.s
        spacing: 8 * root.s
        Row {
            spacing: 6 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            PickerReviewDateButton {
                id: daysButton
                objectName: "daysButton"
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: root.pad(root.days)
                infoLabel: qsTr("Days")
                selected: root.openList === "days"
                onClicked: root.openListFor("days", daysButton)
            }
            PickerReviewDateButton {
                id: hoursButton
                objectName: "hoursButton"
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: root.pad(root.hours)
                infoLabel: qsTr("Hours")
                selected: root.openList === "hours"
                onClicked: root.openListFor("hours", hoursButton)
            }
            PickerReviewDateButton {
                id: minutesButton
                objectName: "minutesButton"
                darkBackgroundUIStyle: root.darkBackgroundUIStyle
                label: root.pad(root.minutes)
                infoLabel: qsTr("Minutes")
                selected: root.openList === "minutes"
                onClicked: root.openListFor("minutes", minutesButton)
            }
        }
        Row {
            spacing: 8 * root.s
            anchors.horizontalCenter: parent.horizontalCenter
            FileBrowserTextButton {
                objectName: "removeButton"
                width: Math.max(80 * root.s, labelWidth + 16 * root.s)
                text: qsTr("Remove")
                onClicked: {
                    root.openList = ""
                    root.handlerValue("selectedItemDurationChanged", [0], undefined)
                    root.durationRemoved()
                }
            }
            FileBrowserTextButton {
                objectName: "setButton"
                width: Math.max(80 * root.s, labelWidth + 16 * root.s)
                text: qsTr("Set")
                onClicked: {
                    root.openList = ""
                    root.handlerValue("selectedItemDurationChanged", [root.totalMinutes()], undefined)
                    root.durationSet(root.totalMinutes())
                }
            }
        }
    }

    PickerForStringList {
        id: list
        objectName: "inplaceDurationPickerList"
        width: 120 * root.s
        title: qsTr("Select")
        maximumListHeight: 240 * root.s
        visible: root.openList !== ""
        z: 10
        onListSelectionChanged: root.choose(index)
        onDismissRequested: root.openList = ""
    }
}
