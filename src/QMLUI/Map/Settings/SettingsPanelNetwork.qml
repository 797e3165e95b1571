import QtQuick 2.12

// Preferences: the proxy the program's network connections use.
SettingsPanel {
    id: root

    SettingsOptionSectionHeader { label: qsTr("Proxy Settings") }
    SettingsPickerRow {
        id: proxyRow
        label: qsTr("Proxy Server")
        settingsKey: "networkUseSystemProxy"
        defaultValue: 1
        titles: [qsTr("Disabled"), qsTr("System"), qsTr("Manual")]
        changeSlot: "defaultNetworkSettingsChanged"
    }
    SettingsSectionSpacer { visible: proxyRow.shownSegment === 2 }
    SettingsOptionSectionHeader {
        objectName: "manualProxyHeader"
        visible: proxyRow.shownSegment === 2
        label: qsTr("Manual Proxy Configuration")
    }
    SettingsPickerRow {
        visible: proxyRow.shownSegment === 2
        label: qsTr("Proxy Type")
        settingsKey: "networkManualProxyConnectionType"
        titles: [qsTr("HTTP/HTTPS"), qsTr("SOCKS5")]
        changeSlot: "defaultNetworkSettingsChanged"
    }
    SettingsTextRow {
        visible: proxyRow.shownSegment === 2
        label: qsTr("Proxy Address")
        settingsKey: "networkManualProxyConnectionAddress"
        storeFunction: "storeProxyAddress"
        changeSlot: "defaultNetworkSettingsChanged"
    }
    SettingsTextRow {
        visible: proxyRow.shownSegment === 2
        label: qsTr("Proxy Port")
        settingsKey: "networkManualProxyConnectionPort"
        storeFunction: "storeProxyPort"
        changeSlot: "defaultNetworkSettingsChanged"
    }
    SettingsPickerRow {
        id: loginRow
        visible: proxyRow.shownSegment === 2
        label: qsTr("Requires Login")
        settingsKey: "networkManualProxyConnectionNeedsAuthentication"
        titles: [qsTr("No Login"), qsTr("Login")]
        changeSlot: "defaultNetworkSettingsChanged"
    }
    SettingsTextRow {
        visible: proxyRow.shownSegment === 2 && loginRow.shownSegment === 1
        label: qsTr("Proxy User")
        settingsKey: "networkManualProxyConnectionUser"
        changeSlot: "defaultNetworkSettingsChanged"
    }
    SettingsTextRow {
        visible: proxyRow.shownSegment === 2 && loginRow.shownSegment === 1
        label: qsTr("Proxy Password")
        settingsKey: "networkManualProxyConnectionPassword"
        secret: true
    }
}
