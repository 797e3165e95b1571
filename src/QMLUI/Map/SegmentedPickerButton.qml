import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One button of a segmented picker, centred in its row. Its mouse area is
// as high as the row; a press dims the button until release.
Item {
    id: root

    // The picker that holds the button: sizes, colours and font come from it.
    required property Item picker
    required property real rowHeight
    property real holderX: 0
    property string title: ""
    property string toolTip: ""
    property bool selected: false
    property bool pressFeedback: true

    signal clicked()

    width: picker.tabWidths
    height: rowHeight

    Rectangle {
        id: face
        objectName: "face"
        x: 0
        y: Math.floor((root.rowHeight - height) / 2)
        width: root.width
        height: root.picker.pickerButtonSize
        radius: root.picker.pickerButtonRadius
        clip: true
        color: root.selected ? root.picker.segmentSelectedColor : root.picker.segmentDeselectedColor
        opacity: root.pressFeedback && mouseArea.pressed ? 0.8 : 1.0

        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: root.title
            font: root.picker.pickerButtonFont
            // White reads on the selected blue only; the light blue of the
            // other buttons takes a dark label.
            color: root.selected || root.picker.isActive === false ? root.picker.segmentLabelColor
                                                                   : XATheme.colors.pickerSegmentLabelDeselected
            renderType: XATheme.uiFeatureRenderStyle
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
        onEntered: root.picker.tooltipTextChanged(root.toolTip)
        onPositionChanged: root.picker.tooltipMousePositionChanged(mouse.x + root.x + root.holderX, mouse.y + face.y)
        onExited: root.picker.tooltipMouseExited()
    }
}
