import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The about panel: the product row with name, version and maker.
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
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 8 * XATheme.scale

        Text {
            objectName: "infoPanelAboutBackLabel"
            textFormat: Text.PlainText
            height: 48 * XATheme.scale
            leftPadding: 20 * XATheme.scale
            verticalAlignment: Text.AlignVCenter
            text: "‹  " + root.backButtonLabel
            font: XATheme.fonts.panelTitle
            renderType: XATheme.uiFeatureRenderStyle
            color: XATheme.colors.dialogTitleText
        }
        InfoOptionAboutApp {
            width: parent.width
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
