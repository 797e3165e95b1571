import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The button bar along the bottom of the modal dialogs: info, cancel and
// confirm from left to right, each shown only when it has a label.
Item {
    id: root

    property bool wideDisplaySize: true
    property font buttonFont
    property string infoLabel: ""
    property string cancelLabel: ""
    property string confirmLabel: ""

    signal infoClicked()
    signal cancelClicked()
    signal confirmClicked()

    height: 36 * XATheme.scale

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 26 * XATheme.scale
        spacing: 8 * XATheme.scale

        XADialogButton {
            objectName: "infoButton"
            visible: root.infoLabel.length > 0
            text: root.infoLabel
            wideDisplaySize: root.wideDisplaySize
            buttonFont: root.buttonFont
            onClicked: root.infoClicked()
        }
        Item {
            visible: root.infoLabel.length > 0
            width: 32 * XATheme.scale
            height: 1
        }
        XADialogButton {
            objectName: "cancelButton"
            visible: root.cancelLabel.length > 0
            text: root.cancelLabel
            wideDisplaySize: root.wideDisplaySize
            buttonFont: root.buttonFont
            onClicked: root.cancelClicked()
        }
        XADialogButton {
            objectName: "confirmButton"
            visible: root.confirmLabel.length > 0
            isDefault: true
            text: root.confirmLabel
            wideDisplaySize: root.wideDisplaySize
            buttonFont: root.buttonFont
            onClicked: root.confirmClicked()
        }
    }
}
