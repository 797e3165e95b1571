import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0
import Map.Information 1.0

// The backstage: a full-window menu over the task view with the product's
// name, About, Print, Settings and Exit. Wide windows show the chosen
// section beside the menu; narrow ones show one or the other.
Item {
    id: root

    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler
    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)

    property int _statusBarTopInset: 0
    property int _navigationBarBottomInset: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property int selectedButton: 0
    property real navLayoutWidth: 220 * XATheme.scale
    property real detailsLayoutWidth: 320 * XATheme.scale
    readonly property bool wideLayoutMode: width > 2 * navLayoutWidth + detailsLayoutWidth + _deviceMarginLeftInset
                                                   + _deviceMarginRightInset
    readonly property real backButtonHeight: 48 * XATheme.scale
    property alias sectionInfo: sectionInfo
    property alias sectionPrint: sectionPrint
    property alias sectionSettings: sectionSettings

    signal hideBackstage()

    function preselectSection(section) {
        if (section === "INFO")
            selectedButton = 1
        else if (section === "PRINT")
            selectedButton = 2
        else if (section === "SETTINGS")
            selectedButton = 3
        else
            selectedButton = 0
    }
    function preselectSettingsSection(section) {
        if (typeof sectionSettings.preselectSection === "function")
            sectionSettings.preselectSection(section)
    }
    function reloadSettingsForCalendar() {
        if (typeof sectionSettings.reloadSettingsForCalendar === "function")
            sectionSettings.reloadSettingsForCalendar()
    }

    objectName: "ribbonBackstageLayoutItem"
    // While it is shown the backstage takes the keys: the tasks below are
    // out of sight, and no key may act on them unseen. Escape closes it;
    // Tab still walks the fields of a settings panel.
    focus: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            return
        event.accepted = true
        if (event.key === Qt.Key_Escape)
            root.hideBackstage()
    }

    // 1. The overlay: swallows the wheel, a click closes the backstage.
    MouseArea {
        objectName: "ribbonBackstageOverlay"
        anchors.fill: parent
        onWheel: wheel.accepted = true
        onClicked: root.hideBackstage()
        Accessible.role: Accessible.Button
        Accessible.name: "RibbonBackstageOverlay"
        Accessible.onPressAction: root.hideBackstage()
    }

    // 2. The menu background.
    Rectangle {
        id: menuBackground
        objectName: "ribbonBackstageMenu"
        anchors.fill: parent
        color: XATheme.colors.backstageBackground

        MouseArea {
            anchors.fill: parent
            onWheel: wheel.accepted = true
            onClicked: if (root._hasHandler) QtHandler.closeAllPickers()
        }
        Rectangle {
            objectName: "ribbonBackstageHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: root._statusBarTopInset + (root.wideLayoutMode ? root.backButtonHeight : 0)
            color: XATheme.colors.backstageHeader
        }
    }

    // 3. The navigation column.
    Column {
        id: navigation
        objectName: "ribbonBackstageNavigation"
        x: root._deviceMarginLeftInset
        y: root._statusBarTopInset
        width: root.wideLayoutMode ? root.navLayoutWidth : root.width - root._deviceMarginLeftInset - root._deviceMarginRightInset
        visible: root.wideLayoutMode || root.selectedButton === 0

        BackstageEntry {
            objectName: "backstageBackButton"
            label: "TALLYFORGE"
            backArrow: true
            onClicked: root.hideBackstage()
        }
        Item {
            objectName: "backstageTitleEntry"
            width: parent.width
            height: 72 * XATheme.scale

            Column {
                anchors.left: parent.left
                anchors.leftMargin: 20 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2 * XATheme.scale

                Text {
                    objectName: "backstageAppName"
                    textFormat: Text.PlainText
                    text: root._hasHandler ? QtHandler.getFullAppName() : ""
                    font: XATheme.fonts.backstageTitle
                    color: XATheme.colors.dialogTitleText
                }
                Text {
                    textFormat: Text.PlainText
                    text: qsTr("By Tallyforge Ltd")
                    font: XATheme.fonts.settingsNote
                    color: XATheme.colors.secondaryText
                }
            }
        }
        BackstageEntry {
            objectName: "backstageAboutEntry"
            label: qsTr("About")
            selected: root.selectedButton === 1
            onClicked: root.selectedButton = 1
        }
        BackstageEntry {
            objectName: "backstagePrintEntry"
            label: qsTr("Print")
            selected: root.selectedButton === 2
            onClicked: root.selectedButton = 2
        }
        BackstageEntry {
            objectName: "backstageSettingsEntry"
            label: qsTr("Settings")
            selected: root.selectedButton === 3
            onClicked: root.selectedButton = 3
        }
        BackstageEntry {
            objectName: "backstageExitEntry"
            label: qsTr("Exit")
            onClicked: if (root._hasHandler) QtHandler.qmlExitButtonPressed()
        }
    }

    // 4. The action area with the chosen section.
    Item {
        id: actionArea
        objectName: "ribbonBackstageActionArea"
        anchors.left: parent.left
        anchors.leftMargin: root.wideLayoutMode ? navigation.x + root.navLayoutWidth : root._deviceMarginLeftInset
        anchors.right: parent.right
        anchors.rightMargin: root._deviceMarginRightInset
        anchors.top: parent.top
        anchors.topMargin: root._statusBarTopInset
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root._navigationBarBottomInset
        visible: root.wideLayoutMode || root.selectedButton !== 0

        RibbonBackstageInfoMenu {
            id: sectionInfo
            objectName: "backstageSectionInfo"
            anchors.fill: parent
            visible: root.selectedButton === 1
            wideLayoutMode: root.wideLayoutMode
            backButtonLabel: qsTr("About")
            backButtonBackgroundColor: XATheme.colors.backstageBackground
            onHideBackstage: root.selectedButton = 0
        }
        RibbonBackstagePrintMenu {
            id: sectionPrint
            objectName: "backstageSectionPrint"
            anchors.fill: parent
            visible: root.selectedButton === 2
            wideLayoutMode: root.wideLayoutMode
            navLayoutWidth: root.navLayoutWidth
            backButtonLabel: qsTr("Print")
            onHideBackstage: root.selectedButton = 0
        }
        RibbonBackstageSettingsMenu {
            id: sectionSettings
            objectName: "backstageSectionSettings"
            anchors.fill: parent
            visible: root.selectedButton === 3
            backButtonLabel: qsTr("Settings")
            onHideBackstage: root.selectedButton = 0
        }
    }
}
