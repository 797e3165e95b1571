import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The about panel: product name, version and maker.
Rectangle {
    id: root

    property bool wideLayoutMode: true
    property bool showBackstageButton: true
    property string backButtonLabel: ""
    property bool backButtonDarkTheme: true
    property color backButtonBackgroundColor: "white"
    property real pixelScaleFactor: 1.0

    signal hideBackstage()

    objectName: "infoPanelAbout"
    color: backButtonBackgroundColor

    Column {
        anchors.centerIn: parent
        spacing: 8 * root.pixelScaleFactor

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.backButtonLabel
            font: XATheme.semiBoldFont(17 * root.pixelScaleFactor)
            renderType: XATheme.uiFeatureRenderStyle
            color: root.backButtonDarkTheme ? "white" : "#222222"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Qt.application.name + " " + Qt.application.version
            font: XATheme.lightFont(15 * root.pixelScaleFactor)
            renderType: XATheme.uiFeatureRenderStyle
            color: "#444444"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tallyforge Ltd"
            font: XATheme.lightFont(13 * root.pixelScaleFactor)
            renderType: XATheme.uiFeatureRenderStyle
            color: "#909090"
        }
    }
    MouseArea {
        anchors.left: parent.left
        anchors.top: parent.top
        width: 48 * root.pixelScaleFactor
        height: width
        visible: root.showBackstageButton
        onClicked: root.hideBackstage()
    }
}
