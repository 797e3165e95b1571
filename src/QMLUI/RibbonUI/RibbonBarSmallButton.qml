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

    signal clicked()

    height: 48 * XATheme.scale
    width: {
        if (showLibraryButton || settingsButton)
            return 32 * XATheme.scale
        var w = iconSize + 16 * XATheme.scale + markerWidth
        return showIconOnly ? w : w + labelText.implicitWidth + 16 * XATheme.scale
    }
    color: selected ? XATheme.colors.accent : "transparent"
    opacity: enabled ? 1.0 : 0.42

    Rectangle {
        anchors.fill: parent
        color: root.overlayColor
    }
    Image {
        id: icon
        x: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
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
        textFormat: Text.PlainText
        anchors.left: icon.right
        anchors.leftMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.showIconOnly && !root.showLibraryButton && !root.settingsButton
        text: root.label
        color: root.labelColor
        font: XATheme.fonts.smallButton
        renderType: XATheme.uiFeatureRenderStyle
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * XATheme.scale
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
