import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import "Map/Information"

// The About window's scene: the about panel on a light grey ground.
Rectangle {
    id: root

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
    property color panelBackgroundColor: "white"

    objectName: "aboutDialog"
    color: "#ECECEC"

    InfoPanelAbout {
        anchors.fill: parent
        wideLayoutMode: true
        showBackstageButton: false
        backButtonLabel: qsTr("About this App")
        backButtonDarkTheme: false
        backButtonBackgroundColor: root.panelBackgroundColor
        pixelScaleFactor: root.pixelScaleFactor
    }
}
