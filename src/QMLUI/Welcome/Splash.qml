import QtQuick 2.12
import com.tallyforge.XATheme 1.0

Rectangle {
    id: root

    property real pixelScaleFactor: 1.0
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
    property string imagePath: ""
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: "orange"
    property string productLabel: "Kestrune"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle

    objectName: "splashFrame"
    color: "white"
    focus: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: root.baseColor

        Image {
            id: logo
            source: "qrc:/welcome/QMLUI/Welcome/pics/XAStartupCheck22px" + root.hidpi + ".png"
            width: 22 * root.pixelScaleFactor
            height: 22 * root.pixelScaleFactor
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 8 * root.pixelScaleFactor
        }
        Text {
            text: "Tallyforge Ltd"
            color: "white"
            font: root.startupCompanyFont
            renderType: root.globalFontRenderType
            verticalAlignment: Text.AlignVCenter
            anchors.left: logo.right
            anchors.leftMargin: 4 * root.pixelScaleFactor
            anchors.top: logo.top
            anchors.bottom: logo.bottom
        }
        Text {
            text: root.productLabel
            color: "white"
            font: root.productLabelFont
            renderType: root.globalFontRenderType
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            text: root.displayMessage
            color: "white"
            font: root.startupInfoFont
            renderType: root.globalFontRenderType
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 12
        }
    }
}
