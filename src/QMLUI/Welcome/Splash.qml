import QtQuick 2.12
import com.tallyforge.XATheme 1.0

Rectangle {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string imagePath: ""
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: XATheme.colors.brand
    property string productLabel: "Kestrune"
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle

    objectName: "splashFrame"
    color: XATheme.colors.paper
    focus: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: root.baseColor

        Image {
            id: logo
            source: "qrc:/welcome/QMLUI/Welcome/pics/XAStartupCheck22px" + root.hidpi + ".png"
            width: 22 * XATheme.scale
            height: 22 * XATheme.scale
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 8 * XATheme.scale
        }
        Text {
            text: "Tallyforge Ltd"
            color: XATheme.colors.paper
            font: XATheme.fonts.splashCompany
            textFormat: Text.PlainText
            renderType: root.globalFontRenderType
            verticalAlignment: Text.AlignVCenter
            anchors.left: logo.right
            anchors.leftMargin: 4 * XATheme.scale
            anchors.top: logo.top
            anchors.bottom: logo.bottom
        }
        Text {
            text: root.productLabel
            color: XATheme.colors.paper
            font: XATheme.fonts.splashProduct
            textFormat: Text.PlainText
            renderType: root.globalFontRenderType
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            text: root.displayMessage
            color: XATheme.colors.paper
            font: XATheme.fonts.splashInfo
            textFormat: Text.PlainText
            renderType: root.globalFontRenderType
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 12
        }
    }
}
