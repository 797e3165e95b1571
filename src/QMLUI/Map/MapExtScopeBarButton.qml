import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A text button of the scope bar above the task view and of the scope picker.
Rectangle {
    id: root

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

    width: label.width + 16 * XATheme.scale
    radius: 3 * XATheme.scale
    color: {
        if (pressed)
            return whiteMarker ? XATheme.colors.scopePressedOnDark : XATheme.colors.scopePressed
        if (selected)
            return whiteMarker ? XATheme.colors.scopeSelectedOnDark : XATheme.colors.scopeSelected
        if (showMouseOverIndicator && mouseOver)
            return XATheme.colors.scopeHover
        return "transparent"
    }

    Text {
        id: label
        textFormat: Text.PlainText
        x: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: root.desktopStyle ? XATheme.fonts.tabLabel : XATheme.fonts.dialogLabel
        renderType: XATheme.uiFeatureRenderStyle
        color: root.selected || root.pressed || (root.showMouseOverIndicator && root.mouseOver) || root.whiteMarker
               ? XATheme.colors.paper : XATheme.colors.scopeText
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
        // Whether a button shows as chosen is its bar's to say: a button
        // that marked itself would break the bar's binding and stay marked
        // beside the one chosen after it.
        onClicked: root.clicked()
    }
}
