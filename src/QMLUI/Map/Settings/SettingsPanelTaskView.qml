import QtQuick 2.12

// Preferences: how tasks are edited and how the task view's bars look.
SettingsPanel {
    id: root

    readonly property var uiStyles: [qsTr("Automatic"), qsTr("Light Glass"), qsTr("Dark Glass"),
                                      qsTr("Transparent"), qsTr("Light"), qsTr("Dark")]

    SettingsOptionSectionHeader { label: qsTr("Task Edit Options") }
    SettingsPickerRow {
        label: qsTr("Default Editor")
        settingsKey: "itemDefaultEditor"
        defaultValue: 1
        titles: [qsTr("Inline Editor"), qsTr("Details Inspector")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("UI Style") }
    SettingsPickerRow {
        label: qsTr("Task Inspector")
        settingsKey: "itemInspectorUIStyle"
        titles: root.uiStyles
        changeSlot: "defaultInspectorSettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Date/Duration Filter")
        settingsKey: "dateTimeSelectorUIStyle"
        titles: root.uiStyles
        changeSlot: "defaultInspectorSettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Top Bar")
        settingsKey: "topBarUIStyle"
        titles: root.uiStyles
        changeSlot: "defaultInspectorSettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("Task Inspector Behaviour") }
    SettingsPickerRow {
        label: qsTr("Show on Startup")
        settingsKey: "itemUIShowInspectorOnStartup"
        defaultValue: 1
        titles: [qsTr("Hide"), qsTr("Show"), qsTr("Remember")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Show on Task select")
        settingsKey: "itemUIAutoshowInspector"
        titles: [qsTr("Manual Show"), qsTr("Auto Show")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Hide on Task deselect")
        settingsKey: "itemUIAutohideInspector"
        titles: [qsTr("Manual Hide"), qsTr("Auto Hide")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("Value Selection UI Style") }
    SettingsPickerRow {
        label: qsTr("Value Selection")
        settingsKey: "itemValueSelectionUIStyle"
        titles: [qsTr("System"), qsTr("In Place"), qsTr("Popover")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsSectionSpacer {}
}
