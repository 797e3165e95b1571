import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The run status of a project: four buttons (the host titles them "Active",
// "On Hold", "Cancelled", "Completed"). The buttons share the width of the
// picker's parent; a click reports the status, the host shows it afterwards.
Item {
    id: root

    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    property int segmentSelected: 0
    property bool runsOnDesktop: true
    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property int tabCount: 4
    readonly property real hostWidth: parent ? parent.width : width
    property int tabWidths: hostWidth / tabCount - 2
    property int tabInsetLR: (hostWidth - (tabWidths + 2 * s) * tabCount) / 2
    property int layoutFontBaseSize: 9 * s
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * s
    property font pickerButtonFont: XATheme.fonts.tabLabel
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * s
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler
                                     && typeof QtHandler.pickerButtonRadius === "function"
                                     ? QtHandler.pickerButtonRadius() : 1
    property color segmentSelectedColor: XATheme.colors.pickerSegmentSelected
    property color segmentDeselectedColor: XATheme.colors.pickerSegmentDeselected
    property color segmentLabelColor: XATheme.colors.textOnAccent
    readonly property var titles: [segment0Title, segment1Title, segment2Title, segment3Title]
    readonly property var toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip]

    signal triggered(int newStatus)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(real x, real y)
    signal tooltipMouseExited()

    height: (XATheme.platform === "ios" || XATheme.platform === "android"
             || XATheme.platform === "winrt" ? 32 : 24) * s

    Repeater {
        model: root.tabCount

        Rectangle {
            id: button

            required property int index

            objectName: "segment" + index
            x: root.tabInsetLR + 1 + index * (root.tabWidths + 2 * root.s)
            y: Math.floor((root.height - height) / 2)
            width: root.tabWidths
            height: root.pickerButtonSize
            radius: root.pickerButtonRadius
            clip: true
            color: root.segmentSelected === index ? root.segmentSelectedColor : root.segmentDeselectedColor

            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.titles[button.index]
                font: root.pickerButtonFont
                color: root.segmentSelected === button.index ? root.segmentLabelColor
                                                            : XATheme.colors.pickerSegmentLabelDeselected
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                objectName: "mouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.triggered(button.index)
                onEntered: root.tooltipTextChanged(root.toolTips[button.index])
                onPositionChanged: root.tooltipMousePositionChanged(mouse.x + button.x, mouse.y + button.y)
                onExited: root.tooltipMouseExited()
            }
        }
    }
}
