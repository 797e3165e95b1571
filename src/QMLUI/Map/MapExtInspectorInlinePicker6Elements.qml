import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A segmented picker: 6 equal buttons in two rows of 3, one of them shown as selected. A click
// reports the button's number; the host sets `segmentSelected` afterwards.
Item {
    id: root

    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment5Title: "5"
    property string segment0ToolTip: ""
    property string segment1ToolTip: ""
    property string segment2ToolTip: ""
    property string segment3ToolTip: ""
    property string segment4ToolTip: ""
    property string segment5ToolTip: ""
    property int segmentSelected: 0
    property bool isActive: true
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool runsOnDesktop: true
    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property int tabCount: 3
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - (tabWidths + 2 * s) * tabCount) / 2
    property int layoutFontBaseSize: 9 * s
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * s
    property font pickerButtonFont: XATheme.fonts.tabLabel
    property int pickerButtonSize: 20 * s
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler
                                     && typeof QtHandler.pickerButtonRadius === "function"
                                     ? QtHandler.pickerButtonRadius() : 1
    property int lineHeight: 48 * s
    property color segmentSelectedColorActive_: XATheme.colors.pickerSegmentSelected
    property color segmentSelectedColorInactive_: XATheme.colors.pickerSegmentInactive
    property color segmentDeselectedColorActive_: XATheme.colors.pickerSegmentDeselected
    property color segmentDeselectedColorInactive_: XATheme.colors.pickerSegmentInactive
    property color segmentLabelColorActive_: XATheme.colors.textOnAccent
    property color segmentLabelColorInactive_: XATheme.colors.pickerSegmentLabelInactive
    property color segmentSelectedColor: isActive ? segmentSelectedColorActive_ : segmentSelectedColorInactive_
    property color segmentDeselectedColor: isActive ? segmentDeselectedColorActive_ : segmentDeselectedColorInactive_
    property color segmentLabelColor: isActive ? segmentLabelColorActive_ : segmentLabelColorInactive_
    readonly property var titles: [segment0Title, segment1Title, segment2Title, segment3Title, segment4Title, segment5Title]
    readonly property var toolTips: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip, segment4ToolTip, segment5ToolTip]

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(real x, real y)
    signal tooltipMouseExited()

    height: 2 * lineHeight

    Repeater {
        model: 2

        Item {
            id: row

            required property int index

            objectName: "row" + index
            // Rows split the height the host gives: a host row lower than two
            // lines would otherwise lay the second row over the first, and a
            // click on a top label would choose the button below it.
            x: 0
            y: index * height
            width: root.width
            height: root.height / 2

            Repeater {
                model: root.tabCount

                SegmentedPickerButton {
                    required property int index
                    readonly property int number: row.index * root.tabCount + index
        // An untitled button is hidden but keeps its place.
        readonly property bool shown: root.titles[number].length > 0

                    objectName: "segment" + number
                    picker: root
                    holderX: row.x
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
