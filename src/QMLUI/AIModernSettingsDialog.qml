import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map.Settings 1.0

// The preferences window's scene: the section bar along the top and, below
// it, the one panel of the chosen section.
Rectangle {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    // The number of the panel shown; 0 shows none.
    property int selectedButton: 0
    // The identifier of the marked section button; "" marks none.
    property string markedItem: "QtMacTBIdentifierGenericButton"
    readonly property var sections: [
        { name: "GENERAL", label: qsTr("General"), icon: "SettingsButtonGeneric32", item: "QtMacTBIdentifierGenericButton" },
        { name: "LIBRARY", label: qsTr("Library"), icon: "SettingsButtonDisplay32", item: "QtMacTBIdentifierDisplayButton" },
        { name: "TASKLIST", label: qsTr("Task View"), icon: "SettingsButtonStyle32", item: "QtMacTBIdentifierStyleButton" },
        { name: "INTEGRATION", label: qsTr("Integration"), icon: "SettingsButtonIntegration32", item: "QtMacTBIdentifierIntegrationButton" },
        { name: "REVIEW", label: qsTr("Review"), icon: "SettingsButtonReview32", item: "QtMacTBIdentifierReviewButton" },
        { name: "STORAGE", label: qsTr("Storage"), icon: "SettingsButtonDatabase32", item: "QtMacTBIdentifierStorageButton" },
        { name: "NETWORK", label: qsTr("Network"), icon: "SettingsButtonNetwork32", item: "QtMacTBIdentifierNetworkButton" }
    ]

    // A click on a section button, by its item identifier; the window runs
    // the button's slot.
    signal toolbarItemTriggered(string identifier)

    function preselectSection(section) {
        var panels = { "GENERAL": 1, "TASKLIST": 2, "LIBRARY": 3, "REVIEW": 4, "STORAGE": 5, "NETWORK": 6,
                       "SECURITY": 9, "INTEGRATION": 11 }
        selectedButton = panels.hasOwnProperty(section) ? panels[section] : 0
    }
    function markToolbarItem(identifier) {
        markedItem = identifier
    }

    objectName: "preferencesRoot"
    color: XATheme.colors.preferencesBackground

    Row {
        id: sectionBar
        objectName: "preferencesSectionBar"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 58 * XATheme.scale
        spacing: 2 * XATheme.scale

        Repeater {
            model: root.sections
            delegate: Rectangle {
                id: sectionButton
                required property var modelData
                readonly property bool marked: root.markedItem === modelData.item
                objectName: "sectionButton_" + modelData.name
                width: Math.max(64 * XATheme.scale, sectionLabel.implicitWidth + 12 * XATheme.scale)
                height: sectionBar.height
                radius: 4 * XATheme.scale
                color: marked ? XATheme.colors.scopePressed : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label

                Image {
                    anchors.top: parent.top
                    anchors.topMargin: 4 * XATheme.scale
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32 * XATheme.scale
                    height: 32 * XATheme.scale
                    source: "qrc:/Elements/png/" + sectionButton.modelData.icon + root.hidpi + ".png"
                }
                Text {
                    id: sectionLabel
                    textFormat: Text.PlainText
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3 * XATheme.scale
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: sectionButton.modelData.label
                    font: XATheme.fonts.tabLabel
                    renderType: XATheme.uiFeatureRenderStyle
                    color: sectionButton.marked ? XATheme.colors.settingsText : XATheme.colors.settingsTextMuted
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.markToolbarItem(sectionButton.modelData.item)
                        root.toolbarItemTriggered(sectionButton.modelData.item)
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: sectionBar.bottom
        height: 1
        color: XATheme.colors.dialogBorder
    }

    Item {
        id: contentArea
        objectName: "preferencesContent"
        anchors.fill: parent
        anchors.topMargin: sectionBar.height + 12 * XATheme.scale
        anchors.leftMargin: 12 * XATheme.scale
        anchors.rightMargin: 12 * XATheme.scale
        anchors.bottomMargin: 12 * XATheme.scale

        SettingsPanelGeneral {
            objectName: "panelGeneral"
            anchors.fill: parent
            visible: root.selectedButton === 1
            backButtonLabel: qsTr("General")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelTaskView {
            objectName: "panelTaskView"
            anchors.fill: parent
            visible: root.selectedButton === 2
            backButtonLabel: qsTr("Task View")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelLibrary {
            objectName: "panelLibrary"
            anchors.fill: parent
            visible: root.selectedButton === 3
            backButtonLabel: qsTr("Library")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelIntegration {
            objectName: "panelIntegration"
            anchors.fill: parent
            visible: root.selectedButton === 11
            backButtonLabel: qsTr("Integration")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelReview {
            objectName: "panelReview"
            anchors.fill: parent
            visible: root.selectedButton === 4
            backButtonLabel: qsTr("Review")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelStorage {
            objectName: "panelStorage"
            anchors.fill: parent
            visible: root.selectedButton === 5
            backButtonLabel: qsTr("Storage")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelNetwork {
            objectName: "panelNetwork"
            anchors.fill: parent
            visible: root.selectedButton === 6
            backButtonLabel: qsTr("Network")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
        SettingsPanelSecurity {
            objectName: "panelSecurity"
            anchors.fill: parent
            visible: root.selectedButton === 9
            backButtonLabel: qsTr("Security")
            displayBackButton: false
            wideLayoutMode: true
            autoLayoutEnabled: false
            onHideBackstage: root.selectedButton = 0
        }
    }
}
