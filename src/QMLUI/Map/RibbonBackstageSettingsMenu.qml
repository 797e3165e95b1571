import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The backstage's settings menu: one entry per settings section, the
// chosen section's panel beside them.
Rectangle {
    id: root

    property bool wideLayoutMode: true
    property string backButtonLabel: ""
    property real navigationWidth: 200 * XATheme.scale
    // The sections in menu order, with the names preselectSection takes.
    readonly property var sectionKeys: ["GENERAL", "LIBRARY", "TASKLIST", "INTEGRATION", "REVIEW", "STORAGE",
                                        "NETWORK", "SECURITY"]
    readonly property var sectionPanels: ["General", "Library", "TaskView", "Integration", "Review", "Storage",
                                          "Network", "Security"]
    property int selectedSection: 0

    signal hideBackstage()

    function preselectSection(section) {
        var index = root.sectionKeys.indexOf(section)
        if (index >= 0)
            root.selectedSection = index
    }
    function reloadSettingsForCalendar() {
        if (panelLoader.item && typeof panelLoader.item.reloadSettingsForCalendar === "function")
            panelLoader.item.reloadSettingsForCalendar()
    }

    color: XATheme.colors.backstageBackground

    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }
    Item {
        objectName: "ribbonBackstageSettingsMenuItem"
        anchors.fill: parent

        Column {
            id: navigation
            objectName: "settingsMenuNavigation"
            width: root.navigationWidth
            height: parent.height

            BackstageEntry {
                objectName: root.objectName + "Back"
                label: root.backButtonLabel
                backArrow: true
                wideLayoutMode: root.wideLayoutMode
                onClicked: root.hideBackstage()
            }
            Repeater {
                model: [qsTr("General"), qsTr("Library"), qsTr("Task View"), qsTr("Integration"), qsTr("Review"),
                        qsTr("Storage"), qsTr("Network"), qsTr("Security")]
                BackstageEntry {
                    required property string modelData
                    required property int index
                    objectName: "settingsMenu" + root.sectionKeys[index]
                    label: modelData
                    selected: root.selectedSection === index
                    wideLayoutMode: root.wideLayoutMode
                    onClicked: root.selectedSection = index
                }
            }
        }
        Loader {
            id: panelLoader
            objectName: "settingsMenuPanelLoader"
            anchors.left: navigation.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            active: root.visible
            source: "qrc:/QMLUI/Map/Settings/SettingsPanel" + root.sectionPanels[root.selectedSection] + ".qml"
        }
        // The panel's own BACK leads where the menu's back entry does.
        Connections {
            target: panelLoader.item
            ignoreUnknownSignals: true
            function onHideBackstage() { root.hideBackstage() }
        }
    }
}
