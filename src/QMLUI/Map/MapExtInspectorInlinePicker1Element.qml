import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The one-button member of the segmented pickers: an on/off button. A click
// always reports 0; the host toggles `segmentSelected` afterwards.
Item {
    id: root

    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    property bool segmentSelected: false
    property bool isActive: true
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool runsOnDesktop: true
    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int tabCount: 1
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

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(real x, real y)
    signal tooltipMouseExited()

    height: (XATheme.platform === "ios" || XATheme.platform === "android"
             || XATheme.platform === "winrt" ? 32 : 24) * s

    SegmentedPickerButton {
        objectName: "segment0"
        picker: root
        holderX: root.x
        x: root.tabInsetLR + 1
        rowHeight: root.height
        title: root.segmentTitle
        toolTip: root.segmentToolTip
        selected: root.segmentSelected
        onClicked: root.triggered(0)
    }
}
