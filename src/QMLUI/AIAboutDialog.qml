import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map.Information 1.0

// The About window's scene: the about panel on a light grey ground.
Rectangle {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    // White in the light look; in the dark look the ground's own colour,
    // which the look's light text reads on.
    property color panelBackgroundColor: XATheme.darkLook ? XATheme.colors.aboutBackground : XATheme.colors.paper

    objectName: "aboutDialog"
    color: XATheme.colors.aboutBackground

    InfoPanelAbout {
        anchors.fill: parent
        wideLayoutMode: true
        showBackstageButton: false
        backButtonLabel: qsTr("About this App")
        backButtonDarkTheme: false
        backButtonBackgroundColor: root.panelBackgroundColor
    }
}
