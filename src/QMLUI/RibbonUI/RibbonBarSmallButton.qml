import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A button of the ribbon bar and of the note editor's ribbon.
Rectangle {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string label: ""
    property string iconSource: ""
    property bool enabled: true
    property bool selected: false
    property bool showIconOnly: false
    // The large ribbon form: the icon above its label, the drop marker
    // beside the label.
    property bool iconAboveLabel: false
    property bool showDropMenuButton: false
    property bool dropMarkerIsWhite: false
    property bool showLibraryButton: false
    property bool settingsButton: false
    property bool darkColorMode: true
    property color labelColor: XATheme.colors.ink
    property color overlayColor: "transparent"
    readonly property real iconSize: {
        var s = XATheme.scale
        if (iconSource.indexOf("20px") >= 0) return 20 * s
        if (iconSource.indexOf("24px") >= 0) return 24 * s
        if (iconSource.indexOf("18px") >= 0) return 18 * s
        if (iconSource.indexOf("32px") >= 0) return 16 * s
        return 22 * s
    }
    readonly property real markerWidth: showDropMenuButton ? 19 * XATheme.scale + 16 * XATheme.scale : 0
    readonly property real stackedMarkerWidth: showDropMenuButton ? 12 * XATheme.scale : 0
    readonly property alias iconItem: icon

    signal clicked()

    height: 48 * XATheme.scale
    width: {
        if (showLibraryButton || settingsButton)
            return 32 * XATheme.scale
        if (iconAboveLabel)
            return Math.max(iconSize, labelText.implicitWidth + stackedMarkerWidth) + 16 * XATheme.scale
        var w = iconSize + 16 * XATheme.scale + markerWidth
        return showIconOnly ? w : w + labelText.implicitWidth + 16 * XATheme.scale
    }
    // The light accent keeps the look's glyphs and text clear on a marked
    // button in either look.
    color: selected ? XATheme.colors.accentLight : "transparent"
    opacity: enabled ? 1.0 : 0.42

    Rectangle {
        anchors.fill: parent
        color: root.overlayColor
    }
    Image {
        id: icon
        objectName: "ribbonButtonIcon"
        x: root.iconAboveLabel ? (root.width - width) / 2 : 8 * XATheme.scale
        y: root.iconAboveLabel ? 3 * XATheme.scale : (root.height - height) / 2
        width: root.iconSize
        height: root.iconSize
        sourceSize.width: Math.ceil(root.iconSize)
        sourceSize.height: Math.ceil(root.iconSize)
        source: root.iconSource
        visible: !root.showLibraryButton && !root.settingsButton && root.iconSource !== ""
    }
    Column {
        anchors.centerIn: parent
        visible: root.showLibraryButton
        spacing: 3 * XATheme.scale
        Repeater {
            model: 3
            Rectangle {
                width: 16 * XATheme.scale
                height: 1 * XATheme.scale
                color: root.darkColorMode ? XATheme.colors.ink : XATheme.colors.paper
            }
        }
    }
    Text {
        id: labelText
        objectName: "ribbonButtonLabel"
        textFormat: Text.PlainText
        x: root.iconAboveLabel ? (root.width - implicitWidth - root.stackedMarkerWidth) / 2
                               : icon.x + icon.width + 8 * XATheme.scale
        y: root.iconAboveLabel ? root.height - height - 3 * XATheme.scale : (root.height - height) / 2
        visible: !root.showIconOnly && !root.showLibraryButton && !root.settingsButton
        text: root.label
        color: root.labelColor
        font: XATheme.fonts.smallButton
        renderType: XATheme.uiFeatureRenderStyle
    }
    Image {
        objectName: "ribbonButtonDropMarker"
        x: root.iconAboveLabel ? labelText.x + labelText.implicitWidth : root.width - width - 8 * XATheme.scale
        y: root.iconAboveLabel ? labelText.y + (labelText.height - height) / 2 : (root.height - height) / 2
        width: (root.iconAboveLabel ? 12 : 19) * XATheme.scale
        height: width
        visible: root.showDropMenuButton
        source: visible ? "qrc:/Elements/png/scopeBarExpandList" + (root.dropMarkerIsWhite ? "White" : "")
                          + root.hidpi + ".png" : ""
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.overlayColor = XATheme.colors.ribbonHoverOverlay
        onExited: root.overlayColor = "transparent"
        onPressed: root.overlayColor = XATheme.colors.ribbonBlue
        onReleased: root.overlayColor = "transparent"
        onClicked: if (root.enabled) root.clicked()
    }
}
