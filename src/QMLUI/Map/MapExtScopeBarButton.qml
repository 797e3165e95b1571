import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A text button of the scope bar above the task view and of the scope picker.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property string text: ""
    property bool enabled: true
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property bool desktopStyle: false
    property int uiStyle: 0
    readonly property bool whiteMarker: uiStyle === 1

    signal clicked()

    width: label.width + 16 * pixelScaleFactor
    radius: 3 * pixelScaleFactor
    color: {
        if (pressed)
            return whiteMarker ? "#707070" : "#e5e5e5"
        if (selected)
            return whiteMarker ? "#545454" : "#838283"
        if (showMouseOverIndicator && mouseOver)
            return "#0064dc"
        return "transparent"
    }

    Text {
        id: label
        x: 8 * root.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: XATheme.lightFont((root.desktopStyle ? 11 : 13) * root.pixelScaleFactor)
        renderType: XATheme.uiFeatureRenderStyle
        color: root.selected || root.pressed || (root.showMouseOverIndicator && root.mouseOver) || root.whiteMarker
               ? "white" : "#404040"
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        hoverEnabled: root.showMouseOverIndicator
        onEntered: root.mouseOver = true
        onExited: root.mouseOver = false
        onPressed: root.pressed = true
        onReleased: root.pressed = false
        onCanceled: root.pressed = false
        onClicked: {
            root.selected = true
            root.clicked()
        }
    }
}
