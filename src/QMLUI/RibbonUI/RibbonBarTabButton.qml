import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A tab of the ribbon bar, and its file, library, settings, search, menu,
// ribbon-toggle and done buttons.
Item {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string text: ""
    property bool isSelected: false
    property bool fileButton: false
    property bool showLibraryButton: false
    property bool settingsButton: false
    property bool searchButton: false
    property bool doneButton: false
    property bool showMenuButton: false
    property bool strokeButton: false
    property bool toggleRibbonButton: false
    property bool toggleRibbonDirectionDown: true
    property bool drawBarBottomBorder: true
    property int uiStyle: 0
    property bool darkColorMode: true
    property color selectionBackgroundOverrideColor: "transparent"
    // A bar along the top of a chosen tab; none while transparent.
    property color selectionMarkColor: "transparent"
    property color blueColor: XATheme.colors.ribbonBlue
    property color blackColor: XATheme.colors.ribbonText
    property color whiteColor: XATheme.colors.paper
    property color borderColor: XATheme.colors.ribbonBorder
    readonly property bool iconOnly: settingsButton || searchButton || showLibraryButton
    readonly property color lineColor: darkColorMode ? XATheme.colors.ink : XATheme.colors.paper
    property bool hovered: false

    signal triggered()

    height: 32 * XATheme.scale
    width: {
        if (iconOnly)
            return 48 * XATheme.scale
        if (doneButton)
            return label.implicitWidth + 32 * XATheme.scale
        return label.implicitWidth + 48 * XATheme.scale
    }

    RibbonBarTabButtonBackground {
        anchors.fill: parent
        topRadius: root.strokeButton ? 3 * XATheme.scale : 0
        stroke: root.strokeButton
        strokeColor: root.borderColor
        visible: root.isSelected || root.fileButton
        fillColor: {
            if (root.fileButton)
                return root.blueColor
            if (root.selectionBackgroundOverrideColor.a > 0)
                return root.selectionBackgroundOverrideColor
            return root.uiStyle === 1 ? XATheme.colors.ribbonTabInactive : XATheme.colors.paper
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.borderColor
        visible: root.drawBarBottomBorder && !root.isSelected
    }
    Rectangle {
        objectName: "ribbonTabSelectionMark"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 3 * XATheme.scale
        color: root.selectionMarkColor
        visible: root.isSelected && root.selectionMarkColor.a > 0
    }
    Rectangle {
        // Side and top lines of stroke buttons.
        anchors.fill: parent
        color: "transparent"
        border.color: root.borderColor
        border.width: 1
        visible: root.strokeButton && !root.isSelected
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: !root.iconOnly
        text: root.text
        font: XATheme.fonts.tabLabel
        renderType: XATheme.uiFeatureRenderStyle
        color: {
            if (root.fileButton)
                return XATheme.colors.paper
            // On the dark look's ribbon the blue is a light one, or the
            // word under the pointer would all but vanish.
            if (root.doneButton || root.hovered)
                return root.darkColorMode ? root.blueColor : XATheme.colors.ribbonBlueOnDark
            if (root.isSelected)
                return root.darkColorMode ? root.blackColor : XATheme.colors.paper
            return root.uiStyle === 1 ? XATheme.colors.paper : root.blackColor
        }
    }
    Image {
        anchors.centerIn: parent
        width: 16 * XATheme.scale
        height: width
        visible: source != ""
        source: {
            if (root.searchButton)
                return root.darkColorMode ? "qrc:/IconSetScreenDark/Small/png/isbFind" + root.hidpi + ".png"
                                          : "qrc:/IconSetScreenLight/Small/png/isbFindWhite" + root.hidpi + ".png"
            if (root.toggleRibbonButton)
                return "qrc:Elements/png/" + (root.toggleRibbonDirectionDown ? "carretDown" : "carretUp")
                        + (root.darkColorMode ? "" : "White") + root.hidpi + ".png"
            if (root.showMenuButton)
                return "qrc:Elements/png/carretRight" + root.hidpi + ".png"
            return ""
        }
    }
    Column {
        anchors.centerIn: parent
        visible: root.showLibraryButton
        spacing: 4 * XATheme.scale
        Repeater {
            model: 3
            Rectangle {
                width: 18 * XATheme.scale
                height: 2 * XATheme.scale
                radius: height / 2
                color: root.lineColor
            }
        }
    }
    Row {
        anchors.centerIn: parent
        visible: root.settingsButton
        spacing: 4 * XATheme.scale
        Repeater {
            model: 3
            Rectangle {
                width: 4 * XATheme.scale
                height: width
                radius: width / 2
                color: root.lineColor
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.hovered = true
        onExited: root.hovered = false
        onClicked: root.triggered()
    }
}
