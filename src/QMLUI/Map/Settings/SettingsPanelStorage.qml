import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// Preferences: the database file, its clean-up, backup and reset.
SettingsPanel {
    id: root

    function reloadDatabasePath() {
        databasePath.text = QtPreferencesHandler.pathForActiveDatabaseFile()
    }
    function reloadLastBackup() {
        lastBackup.text = qsTr("Last Backup: ") + QtPreferencesHandler.getStringFromSettings("lastBackup", qsTr("Never"))
    }

    SettingsOptionSectionHeader { label: qsTr("Database") }
    SettingsButtonRow {
        label: qsTr("Database")
        titles: [qsTr("Create..."), qsTr("Reveal"), qsTr("Select...")]
        actions: ["createDatabaseFile", "revealDatabaseFile", "selectDatabaseFile"]
        finishingActions: ["createDatabaseFile", "selectDatabaseFile"]
        onActionFinished: root.reloadDatabasePath()
    }
    SettingsOptionRow {
        id: databasePathRow
        onVisibleChanged: if (visible) root.reloadDatabasePath()
        Component.onCompleted: root.reloadDatabasePath()
        Text {
            id: databasePath
            objectName: "databasePathText"
            textFormat: Text.PlainText
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            font: XATheme.fonts.settingsListRow
            renderType: XATheme.uiFeatureRenderStyle
            color: XATheme.colors.settingsTextMuted
        }
    }
    SettingsOptionSectionHeader { label: qsTr("Backup and Reorg") }
    SettingsButtonRow {
        label: qsTr("Clean Up")
        titles: [qsTr("Clean Up Now")]
        actions: ["defaultVacuumDatabaseRequested"]
    }
    SettingsButtonRow {
        label: qsTr("Backup")
        titles: [qsTr("Reveal"), qsTr("Backup Now")]
        actions: ["revealBackupPath", "backupDatabase"]
        finishingActions: ["backupDatabase"]
        onActionFinished: root.reloadLastBackup()
    }
    SettingsOptionRow {
        onVisibleChanged: if (visible) root.reloadLastBackup()
        Component.onCompleted: root.reloadLastBackup()
        Text {
            id: lastBackup
            objectName: "lastBackupText"
            textFormat: Text.PlainText
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font: XATheme.fonts.settingsListRow
            renderType: XATheme.uiFeatureRenderStyle
            color: XATheme.colors.settingsTextMuted
        }
    }
    SettingsOptionSectionHeader { label: qsTr("Reset Database") }
    SettingsButtonRow {
        label: qsTr("Reset Database")
        titles: [qsTr("Reset Now")]
        actions: ["defaultResetAllTablesRequested"]
    }
    SettingsButtonRow {
        label: qsTr("Reset and create Tour")
        titles: [qsTr("Reset & Tour")]
        actions: ["defaultResetAllTablesAndCreateTourRequested"]
    }
}
