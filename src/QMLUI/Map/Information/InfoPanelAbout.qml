import QtQuick 2.12
import QtQuick.Window 2.12
import com.tallyforge.XATheme 1.0

// The about panel: the product row with name, version and maker, and what
// the program sees of the device it runs on.
Rectangle {
    id: root

    property bool wideLayoutMode: true
    property bool showBackstageButton: true
    property string backButtonLabel: ""
    property bool backButtonDarkTheme: true
    property color backButtonBackgroundColor: XATheme.colors.paper

    // The device as the program sees it.
    readonly property string densityText: qsTr("Density ") + (XATheme.imageHidpiTag(XATheme.scale) || "@1x")
                                          + qsTr(" for scale factor ") + XATheme.scale
    readonly property string dimensionsText: Screen.desktopAvailableWidth + " x " + Screen.desktopAvailableHeight
    readonly property string orientationText: {
        switch (Screen.orientation) {
        case Qt.PortraitOrientation: return qsTr("Portrait")
        case Qt.InvertedPortraitOrientation: return qsTr("Portrait, upside down")
        case Qt.InvertedLandscapeOrientation: return qsTr("Landscape, upside down")
        default: return qsTr("Landscape")
        }
    }
    // Without a translation loaded the program speaks English.
    readonly property string languageText: qsTr("Language ") + (XATheme.activeLanguage() || "en") + " ("
                                           + qsTr("system") + " " + XATheme.systemLanguageString() + ")"

    signal hideBackstage()

    objectName: "infoPanelAbout"
    color: backButtonBackgroundColor

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24 * XATheme.scale
        clip: true

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8 * XATheme.scale

            Text {
                id: backLabel
                objectName: "infoPanelAboutBackLabel"
                textFormat: Text.PlainText
                height: 48 * XATheme.scale
                leftPadding: 20 * XATheme.scale
                verticalAlignment: Text.AlignVCenter
                // The arrow only where the label leads back.
                text: (root.showBackstageButton ? "‹  " : "") + root.backButtonLabel
                font: XATheme.fonts.panelTitle
                renderType: XATheme.uiFeatureRenderStyle
                color: XATheme.colors.dialogTitleText
            }
            // In the wide layout the device stands beside the product row,
            // so that a window of the About size shows all of it.
            Grid {
                id: sections
                width: parent.width
                columns: root.wideLayoutMode ? 2 : 1
                columnSpacing: 0
                rowSpacing: 8 * XATheme.scale
                readonly property real sectionWidth: root.wideLayoutMode ? width / 2 : width

                InfoOptionAboutApp {
                    width: sections.sectionWidth
                }
                Column {
                    id: deviceSection
                    width: sections.sectionWidth
                    spacing: 4 * XATheme.scale

                    Text {
                        objectName: "infoAboutDeviceHeader"
                        textFormat: Text.PlainText
                        width: parent.width
                        leftPadding: 20 * XATheme.scale
                        topPadding: root.wideLayoutMode ? 0 : 12 * XATheme.scale
                        elide: Text.ElideRight
                        text: qsTr("About this Device")
                        font: XATheme.fonts.panelTitle
                        renderType: XATheme.uiFeatureRenderStyle
                        color: XATheme.colors.dialogTitleText
                    }
                    Text {
                        objectName: "infoAboutDeviceProperties"
                        textFormat: Text.PlainText
                        width: parent.width
                        leftPadding: 20 * XATheme.scale
                        wrapMode: Text.Wrap
                        text: qsTr("Device Properties")
                        font: XATheme.fonts.backstageRow
                        renderType: XATheme.uiFeatureRenderStyle
                        color: XATheme.colors.secondaryText
                    }
                    Repeater {
                        model: [
                            { name: "infoDeviceDensity", label: "", value: root.densityText },
                            { name: "infoDeviceDimensions", label: qsTr("Dimensions"), value: root.dimensionsText },
                            { name: "infoDeviceOrientation", label: qsTr("Orientation"), value: root.orientationText },
                            { name: "infoDeviceLanguage", label: "", value: root.languageText }
                        ]
                        delegate: Text {
                            required property var modelData
                            objectName: modelData.name
                            width: deviceSection.width
                            textFormat: Text.PlainText
                            leftPadding: 20 * XATheme.scale
                            rightPadding: 8 * XATheme.scale
                            wrapMode: Text.Wrap
                            text: modelData.label === "" ? modelData.value : modelData.label + "  " + modelData.value
                            font: XATheme.fonts.settingsNote
                            renderType: XATheme.uiFeatureRenderStyle
                            color: XATheme.colors.dialogTitleText
                        }
                    }
                }
            }
        }
    }
    MouseArea {
        objectName: "infoPanelAboutBackButton"
        anchors.left: parent.left
        anchors.top: parent.top
        width: Math.max(48 * XATheme.scale, backLabel.contentWidth + backLabel.leftPadding)
        height: 48 * XATheme.scale
        visible: root.showBackstageButton
        onClicked: root.hideBackstage()
    }
}
