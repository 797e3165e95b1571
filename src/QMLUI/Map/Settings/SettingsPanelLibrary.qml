import QtQuick 2.12

// Preferences: the library sidebar's look and behaviour.
SettingsPanel {
    id: root

    SettingsOptionSectionHeader { label: qsTr("Display Theme Options") }
    SettingsPickerRow {
        label: qsTr("Library Tab Size")
        settingsKey: "displayLibraryUITabSize5Selection"
        defaultValue: 1
        titles: [qsTr("Small"), qsTr("Large")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Library Font Size")
        settingsKey: "displayLibraryUIFontSize5Selection"
        defaultValue: 1
        titles: [qsTr("Small"), qsTr("Medium"), qsTr("Large")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("Library Sidebar Behaviour") }
    SettingsPickerRow {
        label: qsTr("Show on Startup")
        settingsKey: "displayLibraryUIShowOnStartup"
        defaultValue: 2
        titles: [qsTr("Hide"), qsTr("Show"), qsTr("Remember")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
    SettingsPickerRow {
        label: qsTr("Hide on Select")
        settingsKey: "displayLibraryUIAutohideSelection"
        titles: [qsTr("Manual Hide"), qsTr("Auto Hide")]
        changeSlot: "defaultDisplaySettingsChanged"
    }
}
