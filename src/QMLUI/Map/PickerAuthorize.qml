import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// The authorize picker: a password unlocks the protection level it was set
// for; once unlocked, the button locks again. The task view root connects
// the two button signals to QtHandler and shows a returned message here.
Rectangle {
    id: root

    property int authenticationLevel: 0
    property string message: ""
    // The title and the level read on the picker's own fill; a host that
    // shows the picker on paper gives them ink.
    property color titleColor: XATheme.colors.popoverTitle
    property color levelColor: XATheme.colors.dialogBodyText
    readonly property var levelLabels: ({0: qsTr("L0: Unclassified"), 1: qsTr("L1: Controlled Unclassified"),
                                         2: qsTr("L2: Restricted"), 3: qsTr("L3: Confidential"),
                                         4: qsTr("L4: Secret"), 5: qsTr("L5: Top Secret"),
                                         99: qsTr("L99: Universal")})

    signal authorizeButtonPressed(string password)
    signal deauthorizeButtonPressed()
    signal supportButtonPressed()

    function resetInput() {
        passwordField.text = ""
    }

    objectName: "pickerAuthorize"
    width: 300 * XATheme.scale
    height: content.height + 32 * XATheme.scale
    radius: 8 * XATheme.scale
    color: XATheme.colors.popoverFill
    border.color: XATheme.colors.popoverStroke

    Column {
        id: content
        x: 16 * XATheme.scale
        y: 16 * XATheme.scale
        width: root.width - 32 * XATheme.scale
        spacing: 8 * XATheme.scale

        Text {
            objectName: "authorizeTitle"
            text: qsTr("SECURITY")
            textFormat: Text.PlainText
            color: root.titleColor
            font: XATheme.fonts.pickerTitle
        }
        Text {
            objectName: "authorizeLevelLabel"
            width: parent.width
            text: (root.authenticationLevel > 0 ? qsTr("AUTHORIZED") + " " : "")
                  + (root.levelLabels[root.authenticationLevel] || "")
            textFormat: Text.PlainText
            color: root.levelColor
            font: XATheme.fonts.pickerLabel
        }
        Text {
            visible: root.authenticationLevel === 0
            text: qsTr("PASSWORD")
            textFormat: Text.PlainText
            color: XATheme.colors.secondaryText
            font: XATheme.fonts.smallButton
        }
        TextField {
            id: passwordField
            objectName: "authorizePasswordField"
            visible: root.authenticationLevel === 0
            width: parent.width
            enabled: root.enabled
            echoMode: TextInput.Password
            font: XATheme.fonts.pickerLabel
            onAccepted: root.authorizeButtonPressed(passwordField.text)
        }
        Rectangle {
            id: authorizeButton
            objectName: "authorizeButton"
            width: parent.width
            height: 30 * XATheme.scale
            radius: 4 * XATheme.scale
            color: XATheme.colors.buttonAccent
            Text {
                objectName: "authorizeButtonText"
                anchors.centerIn: parent
                text: root.authenticationLevel > 0 ? qsTr("DE-AUTHORIZE") : qsTr("AUTHORIZE")
                textFormat: Text.PlainText
                color: XATheme.colors.textOnAccent
                font: XATheme.fonts.smallButton
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.enabled
                onClicked: {
                    if (root.authenticationLevel > 0)
                        root.deauthorizeButtonPressed()
                    else
                        root.authorizeButtonPressed(passwordField.text)
                }
            }
        }
        Rectangle {
            objectName: "authorizeMessageBox"
            visible: root.message !== ""
            width: parent.width
            height: messageText.implicitHeight + 12 * XATheme.scale
            radius: 4 * XATheme.scale
            // The warning red of overdue dates.
            color: XATheme.colors.datePillOverdueHover
            Text {
                id: messageText
                objectName: "authorizeMessage"
                x: 6 * XATheme.scale
                y: 6 * XATheme.scale
                width: parent.width - 12 * XATheme.scale
                wrapMode: Text.WordWrap
                text: root.message
                textFormat: Text.PlainText
                color: XATheme.colors.textOnAccent
                font: XATheme.fonts.smallButton
            }
        }
        Text {
            objectName: "authorizeSupportLink"
            text: qsTr("Problem authenticating?")
            textFormat: Text.PlainText
            color: XATheme.colors.accent
            font: XATheme.fonts.smallButton
            MouseArea {
                anchors.fill: parent
                onClicked: root.supportButtonPressed()
            }
        }
    }
}
