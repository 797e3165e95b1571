import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0

// Preferences: the universal password that unlocks every security level.
// Idle shows the set-or-change button; setting adds the new password and its
// confirmation; changing also asks for the current password.
SettingsPanel {
    id: root

    property bool currentPasswordShown: false
    property bool newPasswordShown: false
    property bool passwordSet: false
    property string statusText: ""

    function refreshButton() {
        passwordSet = QtPreferencesHandler.hasPasswordForLevel(99)
    }
    function startSetting() {
        refreshButton()
        currentPasswordShown = passwordSet
        newPasswordShown = true
        setButton.enabled = false
        setButton.segmentSelected = false
        currentField.resetText("")
        newField.resetText("")
        confirmField.resetText("")
        statusText = ""
    }
    function save() {
        if (currentPasswordShown && !QtPreferencesHandler.authenticatePasswordForLevel(currentField.currentText, 99)) {
            statusText = qsTr("Current password does not match.")
            return
        }
        if (newField.currentText !== confirmField.currentText) {
            statusText = qsTr("Password confirmation does not match.")
            return
        }
        QtPreferencesHandler.setPasswordForLevel(newField.currentText, 99)
        currentPasswordShown = false
        newPasswordShown = false
        setButton.enabled = true
        setButton.segmentSelected = true
        refreshButton()
        statusText = qsTr("Password updated.")
    }

    SettingsOptionSectionHeader { label: qsTr("Password") }
    SettingsOptionRow {
        label: qsTr("Universal Password")
        onVisibleChanged: if (visible) root.refreshButton()
        Component.onCompleted: root.refreshButton()
        MapExtInspectorInlineButton {
            id: setButton
            objectName: "setPasswordButton"
            anchors.fill: parent
            segmentTitle: root.passwordSet ? qsTr("Change Password") : qsTr("Set Password")
            segmentSelected: true
            onTriggered: root.startSetting()
        }
    }
    SettingsOptionRow {
        visible: root.currentPasswordShown
        label: qsTr("Current Password")
        MapExtInspectorInlineTextInput {
            id: currentField
            objectName: "currentPasswordField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            echoMode: TextInput.Password
        }
    }
    SettingsOptionRow {
        visible: root.newPasswordShown
        label: qsTr("New Password")
        MapExtInspectorInlineTextInput {
            id: newField
            objectName: "newPasswordField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            echoMode: TextInput.Password
        }
    }
    SettingsOptionRow {
        visible: root.newPasswordShown
        label: qsTr("Confirm Password")
        MapExtInspectorInlineTextInput {
            id: confirmField
            objectName: "confirmPasswordField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            echoMode: TextInput.Password
        }
    }
    SettingsOptionRow {
        visible: root.newPasswordShown
        MapExtInspectorInlineButton {
            objectName: "saveNewPasswordButton"
            anchors.fill: parent
            segmentTitle: qsTr("Set new Password")
            segmentSelected: true
            onTriggered: root.save()
        }
    }
    SettingsSectionLabel {
        objectName: "passwordStatus"
        text: root.statusText
    }
}
