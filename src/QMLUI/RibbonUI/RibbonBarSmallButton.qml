import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A button of the ribbon bar and of the note editor's ribbon.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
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
    property color labelColor: "black"
    property color overlayColor: "transparent"
    readonly property real iconSize: {
        var s = pixelScaleFactor
        if (iconSource.indexOf("20px") >= 0) return 20 * s
        if (iconSource.indexOf("24px") >= 0) return 24 * s
        if (iconSource.indexOf("18px") >= 0) return 18 * s
        if (iconSource.indexOf("32px") >= 0) return 16 * s
        return 22 * s
    }
    readonly property real markerWidth: showDropMenuButton ? 19 * pixelScaleFactor + 16 * pixelScaleFactor : 0

    signal clicked()

    height: 48 * pixelScaleFactor
    width: {
        if (showLibraryButton || settingsButton)
            return 32 * pixelScaleFactor
        var w = iconSize + 16 * pixelScaleFactor + markerWidth
        return showIconOnly ? w : w + labelText.implicitWidth + 16 * pixelScaleFactor
    }
    color: selected ? "#4d9adf" : "transparent"
    opacity: enabled ? 1.0 : 0.42

    Rectangle {
        anchors.fill: parent
        color: root.overlayColor
    }
    Image {
        id: icon
        x: 8 * root.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: root.iconSize
        height: root.iconSize
        source: root.iconSource
        visible: !root.showLibraryButton && !root.settingsButton && root.iconSource !== ""
    }
    Column {
        anchors.centerIn: parent
        visible: root.showLibraryButton
        spacing: 3 * root.pixelScaleFactor
        Repeater {
            model: 3
            Rectangle {
                width: 16 * root.pixelScaleFactor
                height: 1 * root.pixelScaleFactor
                color: root.darkColorMode ? "black" : "white"
            }
        }
    }
    Text {
        id: labelText
        anchors.left: icon.right
        anchors.leftMargin: 8 * root.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.showIconOnly && !root.showLibraryButton && !root.settingsButton
        text: root.label
        color: root.labelColor
        font: XATheme.lightFont(12 * root.pixelScaleFactor)
        renderType: XATheme.uiFeatureRenderStyle
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 8 * root.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * root.pixelScaleFactor
        height: width
        visible: root.showDropMenuButton
        source: visible ? "qrc:/Elements/png/scopeBarExpandList" + (root.dropMarkerIsWhite ? "White" : "")
                          + root.hidpi + ".png" : ""
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: root.overlayColor = "#dddddddd"
        onExited: root.overlayColor = "transparent"
        onPressed: root.overlayColor = "#0068d8"
        onReleased: root.overlayColor = "transparent"
        onClicked: if (root.enabled) root.clicked()
    }
}
