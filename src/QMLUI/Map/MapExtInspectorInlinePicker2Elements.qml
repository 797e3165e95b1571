import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A segmented picker: a row of 2 equal buttons, one of them shown as selected. A click
// reports the button's number; the host sets `segmentSelected` afterwards.
Item {
    id: root

    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property int segmentSelected: 0
    property bool isActive: true
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool runsOnDesktop: true
    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property int tabCount: 2
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - (tabWidths + 2 * s) * tabCount) / 2
    property int layoutFontBaseSize: 9 * s
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * s
    property font pickerButtonFont: XATheme.fonts.tabLabel
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * s
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler
                                     && typeof QtHandler.pickerButtonRadius === "function"
                                     ? QtHandler.pickerButtonRadius() : 1
    property color segmentSelectedColorActive_: XATheme.colors.pickerSegmentSelected
    property color segmentSelectedColorInactive_: XATheme.colors.pickerSegmentInactive
    property color segmentDeselectedColorActive_: XATheme.colors.pickerSegmentDeselected
    property color segmentDeselectedColorInactive_: XATheme.colors.pickerSegmentInactive
    property color segmentLabelColorActive_: XATheme.colors.textOnAccent
    property color segmentLabelColorInactive_: XATheme.colors.pickerSegmentLabelInactive
    property color segmentSelectedColor: isActive ? segmentSelectedColorActive_ : segmentSelectedColorInactive_
    property color segmentDeselectedColor: isActive ? segmentDeselectedColorActive_ : segmentDeselectedColorInactive_
    property color segmentLabelColor: isActive ? segmentLabelColorActive_ : segmentLabelColorInactive_
    readonly property var titles: [segment0Title, segment1Title]
    readonly property var toolTips: [segment0ToolTip, segment1ToolTip]

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(real x, real y)
    signal tooltipMouseExited()

    height: (XATheme.platform === "ios" || XATheme.platform === "android"
             || XATheme.platform === "winrt" ? 32 : 24) * root.s

    Repeater {
        model: 1

        Item {
            id: row

            required property int index

            objectName: "row" + index
            x: 0
            y: index === 0 ? 0 : root.height - height
            width: root.width
            height: root.height

            Repeater {
                model: root.tabCount

                SegmentedPickerButton {
                    required property int index
                    readonly property int number: row.index * root.tabCount + index
        readonly property bool shown: true

                    objectName: "segment" + number
                    picker: root
                    holderX: root.x
                    x: root.tabInsetLR + 1 + index * (root.tabWidths + 2 * root.s)
                    rowHeight: row.height
                    title: root.titles[number]
                    toolTip: root.toolTips[number]
                    selected: root.segmentSelected === number
                    visible: shown
                    onClicked: root.triggered(number)
                }
            }
        }
    }
}
