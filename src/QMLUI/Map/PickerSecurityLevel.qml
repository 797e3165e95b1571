import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The protection level of the selected task: a tumbler of the levels 0 to 5
// with Set and Remove below it.
Rectangle {
    id: root

    property int protectionLevel: 0
    property bool darkBackgroundUIStyle: false
    // Off where the host draws the title itself.
    property bool titleVisible: true

    onProtectionLevelChanged: levels.loadProtectionLevel(root.protectionLevel)
    Component.onCompleted: levels.loadProtectionLevel(root.protectionLevel)

    objectName: "pickerSecurityLevel"
    width: 340 * XATheme.scale
    height: title.height + levels.height + hint.height + 40 * XATheme.scale
    radius: 8 * XATheme.scale
    color: XATheme.colors.popoverFill
    border.color: XATheme.colors.popoverStroke

    Text {
        id: title
        objectName: "securityLevelTitle"
        opacity: root.titleVisible ? 1 : 0
        x: 16 * XATheme.scale
        y: 12 * XATheme.scale
        text: qsTr("Set Protection Level")
        textFormat: Text.PlainText
        color: XATheme.colors.popoverTitle
        font: XATheme.fonts.pickerTitle
    }
    PickerSecurityLevelInline {
        id: levels
        objectName: "protectionPicker_"
        x: 10 * XATheme.scale
        anchors.top: title.bottom
        anchors.topMargin: 8 * XATheme.scale
        darkBackgroundUIStyle: root.darkBackgroundUIStyle
    }
    Text {
        id: hint
        objectName: "securityLevelHint"
        anchors.top: levels.bottom
        anchors.topMargin: 4 * XATheme.scale
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Drag up/down to select")
        textFormat: Text.PlainText
        color: XATheme.colors.secondaryText
        font: XATheme.fonts.smallButton
    }
}
