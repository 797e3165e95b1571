import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The Set and Remove strip below a picker: a line along its top, "Remove"
// at its left and "Set" at its right.
Item {
    id: root

    property font labelFont: XATheme.fonts.pickerLabel
    property color styleColor: XATheme.colors.pickerStyleLine
    property color activatedTextColor: XATheme.colors.ink
    property color markerActiveColor: XATheme.colors.pickerMarker
    property bool setEnabled: true

    signal setClicked()
    signal removeClicked()

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: root.styleColor
    }
    Item {
        objectName: "removeButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 80 * XATheme.scale

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTr("Remove")
            font: root.labelFont
            color: root.activatedTextColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.removeClicked()
        }
    }
    Item {
        objectName: "setButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 80 * XATheme.scale
        opacity: root.setEnabled ? 1.0 : 0.4

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTr("Set")
            font: root.labelFont
            color: root.markerActiveColor
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.setEnabled
            onClicked: root.setClicked()
        }
    }
}
