import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One cell of a calendar: a weekday header, a day, an hour or a minute.
// A click selects it and hands its code and number to its calendar.
Rectangle {
    id: root

    property string label: ""
    property string opcode: ""
    property int operation: 0
    property bool selected: false
    property bool framed: false
    property bool header: false
    property bool buttonMode: true
    property bool runOp: true
    // The calendar the cell belongs to: it offers doOp(opcode, operation).
    property var calendar: null
    property font labelFont: XATheme.fonts.pickerDay
    property color labelColor: XATheme.colors.ink
    property color labelSelectedEnabledColor: XATheme.colors.textOnAccent
    property color selectedEnabledColor: XATheme.colors.pickerSegmentSelected
    property color enabledColor: "transparent"
    property color selectedDisabledColor: XATheme.colors.pickerSegmentInactive
    property color disabledColor: "transparent"
    property color borderOuterColor: XATheme.colors.ink
    property color borderInnerColor: XATheme.colors.pickerSignature
    property color todayMarkerColor: XATheme.colors.todayMarker
    property color shownLabelColor: labelColor

    signal clicked()

    function loadSettings() {
        if (root.buttonMode) {
            root.shownLabelColor = root.labelColor
            if (root.enabled && root.selected) {
                shade.color = root.selectedEnabledColor
                root.shownLabelColor = root.labelSelectedEnabledColor
            } else if (root.enabled) {
                shade.color = root.enabledColor
            } else if (root.selected) {
                shade.color = root.selectedDisabledColor
            } else {
                shade.color = root.disabledColor
            }
            todayMarker.visible = root.framed
            outerFrame.border.width = 1
            outerFrame.border.color = root.borderOuterColor
            innerFrame.border.width = root.selected ? 0 : 1
            innerFrame.border.color = root.borderInnerColor
        } else {
            shade.color = "transparent"
            root.shownLabelColor = root.labelColor
            labelText.opacity = 1.0
            todayMarker.visible = false
            outerFrame.border.width = 0
            innerFrame.border.width = 0
        }
    }

    color: "transparent"
    onSelectedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onFramedChanged: loadSettings()
    onButtonModeChanged: loadSettings()
    Component.onCompleted: loadSettings()

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        opacity: mouseArea.pressed && root.enabled ? 0.4 : 1.0
    }
    Rectangle {
        id: outerFrame
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: root.borderOuterColor
    }
    Rectangle {
        id: innerFrame
        anchors.fill: parent
        anchors.margins: 1
        color: "transparent"
        border.width: 1
        border.color: root.borderInnerColor
    }
    Text {
        id: labelText
        objectName: "label"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (root.header ? 4 : 1) * XATheme.scale
        text: root.label
        font: root.labelFont
        color: root.shownLabelColor
    }
    Rectangle {
        id: todayMarker
        objectName: "todayMarker"
        visible: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        anchors.bottomMargin: 3
        height: 1
        color: root.todayMarkerColor
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        enabled: root.enabled
        onClicked: {
            root.selected = true
            if (root.runOp && root.calendar)
                root.calendar.doOp(root.opcode, root.operation)
            root.clicked()
        }
    }
}
