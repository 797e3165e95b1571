import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A row of the ribbon's backstage menus, the settings panels and the about
// and print panels.
Rectangle {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string text: ""
    property string subtitle: ""
    property bool backButton: false
    property bool showBackButtonIcon: true
    property bool titleButton: false
    property bool isSelected: false
    property bool darkTheme: false
    property color blueColor: XATheme.colors.ribbonBlue
    property color selectedBlueColor: XATheme.colors.ribbonBlueSelected
    property color hoverBlueColor: XATheme.colors.ribbonBlueHover
    property color blackColor: XATheme.colors.ribbonText
    property color borderColor: XATheme.colors.ribbonBorder
    property bool highlighted: false
    readonly property bool hoverSupported: Qt.platform.os !== "ios" && Qt.platform.os !== "android"

    signal triggered()

    height: (backButton || titleButton ? 52 : 48) * XATheme.scale
    color: {
        if (highlighted && !backButton)
            return hoverBlueColor
        if (isSelected)
            return selectedBlueColor
        return backButton || titleButton ? "transparent" : blueColor
    }

    Timer {
        id: triggerDelay
        interval: 250
        onTriggered: {
            root.highlighted = false
            root.triggered()
        }
    }
    Timer {
        id: hoverHighlight
        interval: 500
        onTriggered: root.highlighted = false
    }

    Text {
        id: backIcon
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 12 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        visible: root.backButton && root.showBackButtonIcon
        text: "\u2039"
        font: XATheme.fonts.navigationGlyph
        color: root.darkTheme ? XATheme.colors.paper : root.blackColor
        opacity: root.highlighted ? 0.72 : 1.0
    }
    Column {
        anchors.left: backIcon.visible ? backIcon.right : parent.left
        anchors.leftMargin: 12 * XATheme.scale
        anchors.right: parent.right
        anchors.rightMargin: 12 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.text
            elide: Text.ElideRight
            font: root.titleButton ? XATheme.fonts.backstageTitle : XATheme.fonts.backstageRow
            renderType: XATheme.uiFeatureRenderStyle
            color: {
                if (root.backButton)
                    return root.highlighted ? root.hoverBlueColor : (root.darkTheme ? XATheme.colors.paper : root.blackColor)
                return root.titleButton && !root.darkTheme ? root.blackColor : XATheme.colors.paper
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            elide: Text.ElideRight
            font: XATheme.fonts.tabLabel
            renderType: XATheme.uiFeatureRenderStyle
            color: root.backButton || (root.titleButton && !root.darkTheme) ? root.borderColor : XATheme.colors.paper
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.borderColor
        opacity: 0.4
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: root.hoverSupported
        onEntered: {
            root.highlighted = true
            hoverHighlight.restart()
        }
        onExited: {
            hoverHighlight.stop()
            root.highlighted = false
        }
        onClicked: {
            hoverHighlight.stop()
            root.highlighted = true
            triggerDelay.restart()
        }
    }
}
