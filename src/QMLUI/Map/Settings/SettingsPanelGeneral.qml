import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// Preferences: the ribbon, the app icon badge, the UI scale and the language.
SettingsPanel {
    id: root

    // The ribbon rows hide on small screens only on touch devices.
    readonly property bool touchDevice: XATheme.uiFeatureTouchOptimized()

    SettingsOptionSectionHeader { label: qsTr("Ribbon UI") }
    SettingsPickerRow {
        label: qsTr("Show on Startup")
        settingsKey: "displayRibbonUIShowOnStartup"
        defaultValue: 1
        titles: [qsTr("Hide"), qsTr("Show"), qsTr("Remember")]
    }
    SettingsPickerRow {
        visible: root.touchDevice
        label: qsTr("Hide on small screen")
        settingsKey: "displayRibbonUIHideOnSmallScreen"
        defaultValue: 1
        titles: [qsTr("Auto-Hide"), qsTr("Remember"), qsTr("Show")]
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("App Icon") }
    SettingsPickerRow {
        label: qsTr("App Icon Badge")
        settingsKey: "appIconBadge"
        defaultValue: 1
        titles: [qsTr("None"), qsTr("Today"), qsTr("Overdue"), qsTr("Inbox")]
        changeSlot: "defaultIconSettingsChanged"
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("UI Scaling") }
    SettingsPickerRow {
        id: scalingRow
        label: qsTr("UI Scaling")
        settingsKey: "appUIScaleFactorSource"
        titles: [qsTr("System"), qsTr("Manual")]
        valueMode: "manualAboveOne"
    }
    SettingsPickerRow {
        id: factorRow
        visible: scalingRow.shownSegment === 1
        label: qsTr("UI Scale Factor")
        settingsKey: "appUIScaleFactor"
        titles: [qsTr("1x"), qsTr("1.5x"), qsTr("2x"), qsTr("3x"), qsTr("4x")]
        changeSlot: "defaultIconSettingsChanged"
    }
    SettingsSectionLabel {
        objectName: "scalingRestartNote"
        visible: scalingRow.changed || factorRow.changed
        text: qsTr("Restart for scaling changes to take effect.")
    }
    SettingsSectionSpacer {}
    SettingsOptionSectionHeader { label: qsTr("Language") }
    SettingsPickerRow {
        id: languageRow
        label: qsTr("Language Selection")
        settingsKey: "appLanguage"
        titles: [qsTr("System"), qsTr("Manual")]
        valueMode: "manualAboveOne"
        changeSlot: "updateAppLanguageSelection"
        slotTakesValue: true
        onPicked: uiLanguageRow.reload()
    }
    SettingsPickerRow {
        id: uiLanguageRow
        visible: languageRow.shownSegment === 1
        label: qsTr("UI Language")
        settingsKey: "appLanguage"
        pickerName: "appLanguageUIPicker"
        titles: [qsTr("English"), qsTr("Deutsch"), qsTr("Fran\u00e7ais")]
        valueMode: "plusOne"
        changeSlot: "updateAppLanguageSelection"
        slotTakesValue: true
        onPicked: languageRow.reload()
    }
    SettingsSectionLabel {
        objectName: "languageRestartNote"
        visible: languageRow.changed || uiLanguageRow.changed
        text: qsTr("Restart for language changes to take effect.")
    }
    SettingsSectionSpacer {}
}
