import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// Preferences: the desktop's calendars beside the tasks, and which of them
// the calendar sidebar shows.
SettingsPanel {
    id: root

    // The host calls this after the calendars or calendar access changed.
    function reloadSettings() {
        calendarAccessRow.reload()
        filterRow.reload()
    }

    SettingsOptionSectionHeader { label: qsTr("Calendar Preview Options") }
    SettingsPickerRow {
        id: calendarAccessRow
        label: qsTr("Desktop Calendars")
        settingsKey: "calsidebarScopeSelection"
        defaultValue: 1
        titles: [qsTr("Disabled"), qsTr("Enabled")]
        changeSlot: "defaultCalSidebarSettingsChanged"
    }
    SettingsSectionLabel {
        visible: XATheme.uiFeatureTouchOptimized()
        lines: 3
        text: qsTr("Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings > Privacy.")
    }
    SettingsPickerRow {
        label: qsTr("Calendar Preview Period")
        settingsKey: "calsidebarPeriodeSelection"
        titles: [qsTr("5 days"), qsTr("1 week"), qsTr("2 weeks"), qsTr("3 weeks")]
        changeSlot: "defaultCalSidebarSettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("Calendar Sidebar Behaviour") }
    SettingsPickerRow {
        label: qsTr("Show on Startup")
        settingsKey: "displayCalSidebarUIShowOnStartup"
        defaultValue: 2
        titles: [qsTr("Hide"), qsTr("Show"), qsTr("Remember")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("Calendar Selection") }
    SettingsPickerRow {
        id: filterRow
        objectName: "calendarFilterRow"
        label: qsTr("Filter Calendars")
        settingsKey: "calsidebarFilterEnabledSelection"
        titles: [qsTr("Display All"), qsTr("Manual Selection")]
        changeSlot: "defaultCalSidebarSettingsChanged"
        // Set by the handler: how many calendars the list holds.
        property int calFilterModelItems: 0
        property var calendars: []
        readonly property bool listShown: shownSegment === 1
        extraHeight: listShown ? calFilterModelItems * 32 * XATheme.scale : 0
        onReloaded: calendars = QtPreferencesHandler.calendarList(filterRow)

        Column {
            id: calendarList
            objectName: "calendarSelectionList"
            parent: filterRow
            visible: filterRow.listShown
            x: filterRow.controlX
            y: filterRow.controlY + 48 * XATheme.scale
            width: filterRow.controlWidth
            height: filterRow.calFilterModelItems * 32 * XATheme.scale

            Repeater {
                model: filterRow.calendars
                delegate: Item {
                    id: line
                    required property var modelData
                    readonly property bool shown: modelData.displayCalendar === "YES"
                    objectName: "calendarLine_" + modelData.calendarIdentifier
                    width: calendarList.width
                    height: 32 * XATheme.scale

                    Rectangle {
                        id: calendarSwitch
                        objectName: "calendarSwitch"
                        anchors.left: parent.left
                        anchors.leftMargin: 8 * XATheme.scale
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * XATheme.scale
                        height: 20 * XATheme.scale
                        radius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 1
                        color: line.shown ? XATheme.colors.settingsSwitchOn : XATheme.colors.settingsSwitchOff
                    }
                    Text {
                        objectName: "calendarTitle"
                        textFormat: Text.PlainText
                        anchors.left: calendarSwitch.right
                        anchors.leftMargin: 8 * XATheme.scale
                        anchors.right: dot.left
                        anchors.rightMargin: 8 * XATheme.scale
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData.title
                        elide: Text.ElideRight
                        font: XATheme.fonts.settingsListRow
                        renderType: XATheme.uiFeatureRenderStyle
                        color: line.shown ? XATheme.colors.settingsText : XATheme.colors.settingsTextMuted
                    }
                    Rectangle {
                        id: dot
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * XATheme.scale
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14 * XATheme.scale
                        height: 14 * XATheme.scale
                        radius: width / 2
                        color: line.modelData.calendarColor
                        opacity: 0.72
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            var identifier = line.modelData.calendarIdentifier
                            if (line.shown) {
                                QtPreferencesHandler.setDisplayCalendar(identifier, false)
                                line.modelData.setDisplayCalendar("NO")
                            } else {
                                QtPreferencesHandler.setDisplayCalendar(identifier, true)
                                line.modelData.setDisplayCalendar("YES")
                            }
                            QtPreferencesHandler.defaultCalSidebarSettingsChanged()
                        }
                    }
                }
            }
        }
    }
}
