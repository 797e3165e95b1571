import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A row of the ribbon's backstage menus, the settings panels and the about
// and print panels.
Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
    property string text: ""
    property string subtitle: ""
    property bool backButton: false
    property bool showBackButtonIcon: true
    property bool titleButton: false
    property bool isSelected: false
    property bool darkTheme: false
    property color blueColor: "#0068d8"
    property color selectedBlueColor: "#1f87f7"
    property color hoverBlueColor: "#0048b8"
    property color blackColor: "#222222"
    property color borderColor: "#919191"
    property bool highlighted: false
    readonly property bool hoverSupported: Qt.platform.os !== "ios" && Qt.platform.os !== "android"

    signal triggered()

    height: (backButton || titleButton ? 52 : 48) * pixelScaleFactor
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
        anchors.left: parent.left
        anchors.leftMargin: 12 * root.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: root.backButton && root.showBackButtonIcon
        text: "\u2039"
        font.pixelSize: 24 * root.pixelScaleFactor
        color: root.darkTheme ? "white" : root.blackColor
        opacity: root.highlighted ? 0.72 : 1.0
    }
    Column {
        anchors.left: backIcon.visible ? backIcon.right : parent.left
        anchors.leftMargin: 12 * root.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 12 * root.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: root.text
            elide: Text.ElideRight
            font: XATheme.lightFont((root.titleButton ? 17 : 15) * root.pixelScaleFactor)
            renderType: XATheme.uiFeatureRenderStyle
            color: {
                if (root.backButton)
                    return root.highlighted ? root.hoverBlueColor : (root.darkTheme ? "white" : root.blackColor)
                return root.titleButton && !root.darkTheme ? root.blackColor : "white"
            }
        }
        Text {
            width: parent.width
            visible: root.subtitle.length > 0
            text: root.subtitle
            elide: Text.ElideRight
            font: XATheme.lightFont(11 * root.pixelScaleFactor)
            renderType: XATheme.uiFeatureRenderStyle
            color: root.backButton || (root.titleButton && !root.darkTheme) ? root.borderColor : "white"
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
