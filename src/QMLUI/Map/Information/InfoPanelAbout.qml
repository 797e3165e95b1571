import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The about panel: product name, version and maker.
Rectangle {
    id: root

    property bool wideLayoutMode: true
    property bool showBackstageButton: true
    property string backButtonLabel: ""
    property bool backButtonDarkTheme: true
    property color backButtonBackgroundColor: XATheme.colors.paper

    signal hideBackstage()

    objectName: "infoPanelAbout"
    color: backButtonBackgroundColor

    Column {
        anchors.centerIn: parent
        spacing: 8 * XATheme.scale

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.backButtonLabel
            font: XATheme.fonts.panelTitle
            renderType: XATheme.uiFeatureRenderStyle
            color: root.backButtonDarkTheme ? XATheme.colors.paper : XATheme.colors.dialogTitleText
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: Qt.application.name + " " + Qt.application.version
            font: XATheme.fonts.panelInfo
            renderType: XATheme.uiFeatureRenderStyle
            color: XATheme.colors.dialogBodyText
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tallyforge Ltd"
            font: XATheme.fonts.dialogLabel
            renderType: XATheme.uiFeatureRenderStyle
            color: XATheme.colors.placeholderText
        }
    }
    MouseArea {
        anchors.left: parent.left
        anchors.top: parent.top
        width: 48 * XATheme.scale
        height: width
        visible: root.showBackstageButton
        onClicked: root.hideBackstage()
    }
}
