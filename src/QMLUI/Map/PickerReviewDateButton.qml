import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A button of the inline date and duration pickers: the value in large
// letters and what it is below.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property string label: ""
    property string infoLabel: ""
    property bool selected: false
    property bool darkBackgroundUIStyle: false
    property color labelColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color infoColor: XATheme.colors.pickerSecondaryText

    signal clicked()

    objectName: "pickerReviewDateButton"
    implicitWidth: 64 * s
    implicitHeight: 44 * s
    radius: 5 * s
    color: selected || mouse.containsMouse ? XATheme.colors.pickerSegmentDeselected : "transparent"
    border.width: 1
    border.color: XATheme.colors.fieldBorderSoft

    Text {
        objectName: "dateSelectorDayLabel"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 * root.s
        width: parent.width - 4 * root.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.label
        font: XATheme.fonts.dialogHeader
        color: root.labelColor
        renderType: XATheme.uiFeatureRenderStyle
    }
    Text {
        objectName: "dateSelectorDayInfoLabel"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3 * root.s
        width: parent.width - 4 * root.s
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.infoLabel
        font: XATheme.fonts.pickerLabel
        color: root.infoColor
        renderType: XATheme.uiFeatureRenderStyle
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
