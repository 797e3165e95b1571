import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map.Information 1.0

// The backstage's information menu: "About" with the information panel,
// "Rate this App", and the maker's pages under "External Links".
Rectangle {
    id: root

    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler
    property bool wideLayoutMode: true
    property string backButtonLabel: ""
    property color backButtonBackgroundColor: XATheme.colors.backstageBackground
    property real navigationWidth: 200 * XATheme.scale
    // 0 the about section.
    property int selectedSection: 0

    signal hideBackstage()

    function openPage(path) {
        if (root._hasHandler && typeof QtHandler.openMakerWebPage === "function")
            QtHandler.openMakerWebPage(path)
    }

    color: backButtonBackgroundColor

    Item {
        objectName: "ribbonBackstageInfoMenuItem"
        anchors.fill: parent

        Column {
            id: navigation
            objectName: "infoMenuNavigation"
            width: root.navigationWidth
            height: parent.height

            BackstageEntry {
                objectName: root.objectName + "Back"
                label: root.backButtonLabel
                backArrow: true
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.hideBackstage()
            }
            BackstageEntry {
                objectName: "infoMenuAbout"
                label: qsTr("About this App")
                selected: root.selectedSection === 0
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.selectedSection = 0
            }
            BackstageEntry {
                objectName: "infoMenuRate"
                label: qsTr("Rate this App")
                wideLayoutMode: root.wideLayoutMode
                onClicked: if (root._hasHandler) QtHandler.rateCurrentVersion(0)
            }
            Text {
                textFormat: Text.PlainText
                leftPadding: 20 * XATheme.scale
                topPadding: 16 * XATheme.scale
                bottomPadding: 4 * XATheme.scale
                text: qsTr("External Links")
                font: XATheme.fonts.settingsNote
                color: XATheme.colors.secondaryText
            }
            BackstageEntry {
                objectName: "infoMenuDocumentation"
                label: qsTr("Documentation")
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.openPage("/")
            }
            BackstageEntry {
                objectName: "infoMenuSupport"
                label: qsTr("Support")
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.openPage("/support.php")
            }
            BackstageEntry {
                objectName: "infoMenuPrivacy"
                label: qsTr("Privacy")
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.openPage("/privacy.php")
            }
        }
        InfoPanelAbout {
            objectName: "infoMenuAboutPanel"
            anchors.left: navigation.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            visible: root.selectedSection === 0
            wideLayoutMode: root.wideLayoutMode
            backButtonLabel: qsTr("About")
            backButtonBackgroundColor: root.backButtonBackgroundColor
            onHideBackstage: root.hideBackstage()
        }
    }
}
