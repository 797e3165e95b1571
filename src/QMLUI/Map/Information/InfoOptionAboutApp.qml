import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The product row of the about panel: the maker's mark, the product name in
// a size that suits the row's width, and the version.
Rectangle {
    id: root

    // Windows whose handler is not the task view show the row without its texts.
    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler
                                        && typeof QtHandler.getFullAppName === "function"

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string label: ""
    property int labelFontSize: 17
    property font labelFont: XATheme.fonts.aboutLabel
    property int lineHeight: 48
    property int compactLineHeight: 32
    property bool propagateMouseEvents: XATheme.platform === "osx"

    objectName: "infoAboutOption"
    color: "transparent"
    width: parent ? parent.width : 0
    height: 160 * XATheme.scale

    MouseArea {
        objectName: "infoAboutOptionMouseArea"
        anchors.fill: parent
        visible: !root.propagateMouseEvents
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }
    Rectangle {
        id: panel
        objectName: "infoAboutPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height
        color: root._hasHandler ? QtHandler.getAppSignatureColorCode() : XATheme.colors.paper

        Image {
            id: startupProductLogo
            objectName: "startupProductLogo"
            x: 8 * XATheme.scale
            y: 8 * XATheme.scale
            width: 22 * XATheme.scale
            height: 22 * XATheme.scale
            source: "qrc:/welcome/QMLUI/Welcome/pics/XAStartupCheck22px" + root.hidpi + ".png"
        }
        Text {
            objectName: "startupCompanyLabel"
            textFormat: Text.PlainText
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * XATheme.scale
            anchors.verticalCenter: startupProductLogo.verticalCenter
            text: "Tallyforge Ltd"
            color: XATheme.colors.paper
            font: XATheme.fonts.aboutLine
            renderType: XATheme.uiFeatureRenderStyle
        }
        Text {
            objectName: "infoAboutProductName"
            textFormat: Text.PlainText
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root._hasHandler ? QtHandler.getFullAppName() : ""
            color: XATheme.colors.paper
            // A narrow row makes the name smaller instead of cutting it.
            leftPadding: 8 * XATheme.scale
            rightPadding: 8 * XATheme.scale
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font: root.width > 540 * XATheme.scale ? XATheme.fonts.aboutProductLarge
                                                   : root.width > 320 * XATheme.scale ? XATheme.fonts.aboutProductMedium
                                                                                      : XATheme.fonts.aboutProductSmall
            renderType: XATheme.uiFeatureRenderStyle
        }
        Text {
            objectName: "infoAboutVersion"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            // These two margins stay unscaled.
            anchors.leftMargin: 12
            anchors.bottomMargin: 12
            text: root._hasHandler ? QtHandler.getFullVersionString() : ""
            color: XATheme.colors.paper
            font: XATheme.fonts.aboutLine
            renderType: XATheme.uiFeatureRenderStyle
        }
    }
}
