import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A small square button that asks its host for the context picker ("@") or
// for the picker of one role (its letter). The host opens the picker from
// its `pickerRequested` handler. The task view offers no popover form of
// the picker, so showPickerAsPopover changes nothing: the host's picker
// opens either way.
Rectangle {
    id: root

    property bool showPickerAsPopover: true
    property bool displayForItemModelIndex: true
    property var itemModelIndex
    property string projectUID: ""
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property var toolTip
    property alias font: label.font
    property alias mouseArea: mouseArea

    signal pickerRequested()

    function requestPicker() {
        root.pickerRequested()
    }

    width: 24
    height: 24
    color: XATheme.colors.pickerSegmentSelected

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        anchors.verticalCenterOffset: XATheme.platform === "ios" ? 0 : -1 * XATheme.scale
        text: root.contextType.length === 0 ? "@" : root.contextType
        color: XATheme.colors.textOnAccent
        font: XATheme.fonts.tabLabel
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: root.requestPicker()
    }
}
