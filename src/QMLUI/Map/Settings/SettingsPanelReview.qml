import QtQuick 2.12

// Preferences: what the review lists preselect and include.
SettingsPanel {
    id: root

    readonly property var onOff: [qsTr("Disabled"), qsTr("Enabled")]

    SettingsOptionSectionHeader { label: qsTr("Next Actions") }
    SettingsPickerRow {
        label: qsTr("Preselection")
        settingsKey: "reviewPreSelection"
        defaultValue: 5
        titles: [qsTr("Month"), qsTr("Week"), qsTr("Overdue"), qsTr("Upcoming"), qsTr("Yesterday"),
                 qsTr("Today"), qsTr("Tomorrow"), qsTr("+2 Days")]
        changeSlot: "defaultReviewSettingsChanged"
    }
    SettingsOptionSectionHeader { label: qsTr("Include Tasks by Timeline") }
    SettingsPickerRow {
        label: qsTr("Start Date")
        settingsKey: "reviewScopeOnStartDate"
        defaultValue: 1
        titles: root.onOff
        changeSlot: "defaultReviewSettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Due Date")
        settingsKey: "reviewScopeOnDueDate"
        defaultValue: 1
        titles: root.onOff
        changeSlot: "defaultReviewSettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("By Duration") }
    SettingsPickerRow {
        label: qsTr("Preselection")
        settingsKey: "reviewByDurationPreSelection"
        defaultValue: 2
        titles: [qsTr("Open"), qsTr("10 mins"), qsTr("30 mins"), qsTr("1 hour"), qsTr("2 hours"),
                 qsTr("4 hours"), qsTr("1 day"), qsTr("2 days")]
        changeSlot: "defaultReviewSettingsChanged"
    }
}
