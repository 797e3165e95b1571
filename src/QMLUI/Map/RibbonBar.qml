import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.AIActionMapWidget 1.0
import com.tallyforge.QmlCallCheck 1.0
import RibbonUI 1.0

// The command bar across the top of the task view: the tab strip with the
// library and collapse buttons, FILE, the five tabs, the shown list's title,
// the search field and the settings and inspector buttons; below it the
// buttons of the chosen tab. A button either calls the task view or asks
// the container to open a picker at it.
Rectangle {
    id: root

    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler

    // Written by the task view and the container.
    property int currentMapStyle: 2
    property int currentPerspective: 0
    property bool showExpanded: true
    // Dark glyphs and text on the light look's ground, light ones on the
    // dark look's.
    property bool darkColorMode: !XATheme.darkLook
    property string listTitle: ""
    property bool titleOptionsMenuEnabled: true
    property bool inspectorVisible: false
    property int taskStyleSelectionIconId: 0
    property int taskFilterSelectionIconId: 0
    property alias searchText: searchField.text
    property string selectedTab: "TASKS"

    readonly property real tabStripHeight: 32 * XATheme.scale
    readonly property real panelHeight: 56 * XATheme.scale
    readonly property var tabNames: ["TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"]
    readonly property var tabLabels: [qsTr("TASKS"), qsTr("LIBRARY"), qsTr("SHARE"), qsTr("VIEW"), qsTr("HELP")]
    // The search field's width when there is room for it.
    readonly property real searchPreferredWidth: Math.min(220 * XATheme.scale, width / 4)
    // What the strip needs to show every tab beside the search field and
    // the buttons on the right; measured from the tabs as they are drawn,
    // so longer translated labels switch to the menu button earlier.
    readonly property real fullTabStripWidth: libraryButton.width + toggleRibbonButton.width + fileTab.width
                                              + tabMeasure.implicitWidth + titleArea.anchors.leftMargin
                                              + titleArea.rightGap + searchPreferredWidth
                                              + searchField.anchors.rightMargin + settingsButton.width
                                              + inspectorButton.width
    // The tab strip gives way to the menu button when it does not fit.
    readonly property bool compactTabs: width < fullTabStripWidth

    // Where the container points each picker: a button's left edge and width
    // (none while the panel's buttons are not made yet).
    readonly property int ribbonSortInset: _inset(_panelButton("sort"))
    readonly property int ribbonSortWidth: _width(_panelButton("sort"))
    readonly property int ribbonTaskFilterInset: _inset(_panelButton("taskFilter"))
    readonly property int ribbonTaskFilterWidth: _width(_panelButton("taskFilter"))
    readonly property int ribbonAutomateInset: _inset(_panelButton("automate"))
    readonly property int ribbonAutomateWidth: _width(_panelButton("automate"))
    readonly property int ribbonImportInset: _inset(_panelButton("import"))
    readonly property int ribbonImportWidth: _width(_panelButton("import"))
    readonly property int ribbonAuthorizeInset: _inset(_panelButton("authorize"))
    readonly property int ribbonAuthorizeWidth: _width(_panelButton("authorize"))
    readonly property int ribbonManageCloudInset: _inset(_panelButton("cloud"))
    readonly property int ribbonManageCloudWidth: _width(_panelButton("cloud"))
    readonly property int ribbonFullMenuInset: _inset(menuButton)
    readonly property int ribbonFullMenuWidth: menuButton.width
    readonly property int ribbonTaskStyleInset: _inset(_panelButton("taskStyle"))
    readonly property int ribbonTaskStyleWidth: _width(_panelButton("taskStyle"))
    readonly property int ribbonZoomScaleInset: _inset(_panelButton("zoom"))
    readonly property int ribbonZoomScaleWidth: _width(_panelButton("zoom"))

    signal showTaskStylePicker()
    signal showSortPicker()
    signal showTaskFilterPicker()
    signal showAutomatePicker()
    signal showImportPicker()
    signal showZoomScalePicker()
    signal showAuthorizePicker()
    signal showManageCloudPicker()
    signal showFullMenuPicker()
    signal showOptionsMenu()
    signal showBackstage()
    signal showLibrary()
    signal showHelp()
    signal toggleSearch()
    signal searchResultsRequested()
    signal toggleInspector()
    signal showSettings()

    // Calls the task view when it offers the operation.
    function call(name, args) {
        if (!root._hasHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function selectTab(name) {
        root.selectedTab = name
        if (!root.showExpanded)
            root.call("setQMLRibbonUIShowExpanded", [true])
    }
    function activateSearch() {
        searchField.activateSearch()
    }
    function deactivateSearch() {
        searchField.text = ""
        searchField.inputItem.focus = false
    }
    function clearSearch() {
        searchField.text = ""
        root.call("resetSearch", [])
    }
    function runSearch() {
        root.call("startSearch", [])
    }
    function _inset(button) {
        if (!button)
            return 0
        var revision = root.width + root.selectedTab.length + button.x + button.width
        return Math.floor(button.mapToItem(root, 0, 0).x)
    }
    function _width(button) {
        return button ? button.width : 0
    }
    function _panelButton(name) {
        return panelLoader.item ? panelLoader.item.buttons[name] : null
    }
    // Makes the panel's buttons now, a slice at a time between frames, for
    // a start with the panel folded: they are there before the user opens
    // it, and the first frame does not wait for them.
    function makePanelAhead() {
        panelLoader.makeAhead()
    }
    function _addToLibrary(category) {
        root.call("setProjectDockVisible", [true])
        root.call("selectLibraryTab", [1])
        root.call("addProject", [category, false])
    }

    objectName: "mapExtRibbonBar"
    height: tabStripHeight + (showExpanded ? panelHeight : 0)
    color: darkColorMode ? XATheme.colors.paper : XATheme.colors.panelBackground
    clip: true

    // A press on the ground closes every picker.
    MouseArea {
        objectName: "ribbonBackgroundArea"
        anchors.fill: parent
        onPressed: root.call("closeAllPickers", [])
    }

    // 1. The tab strip.
    Item {
        id: tabStrip
        objectName: "ribbonTabStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.tabStripHeight

        // In a narrow window the tabs end where the buttons on the right
        // begin, rather than running under them.
        Item {
            id: tabArea
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(tabRow.width, settingsButton.x - x))
            height: tabRow.height
            clip: true

            Row {
                id: tabRow

                RibbonBarTabButton {
                    id: libraryButton
                    objectName: "ribbonButtonLibrary"
                    showLibraryButton: true
                    darkColorMode: root.darkColorMode
                    onTriggered: root.call("qmlPerspectiveButtonPressed", [root.currentPerspective === 0 ? 1 : 0])
                }
                RibbonBarTabButton {
                    id: toggleRibbonButton
                    objectName: "ribbonButtonToggleRibbon"
                    toggleRibbonButton: true
                    toggleRibbonDirectionDown: !root.showExpanded
                    darkColorMode: root.darkColorMode
                    width: 32 * XATheme.scale
                    onTriggered: root.call("setQMLRibbonUIShowExpanded", [!root.showExpanded])
                }
                RibbonBarTabButton {
                    id: fileTab
                    objectName: "ribbonTabFILE"
                    text: qsTr("FILE")
                    fileButton: true
                    onTriggered: root.showBackstage()
                }
                Repeater {
                    model: root.compactTabs ? [] : root.tabNames
                    RibbonBarTabButton {
                        required property string modelData
                        objectName: "ribbonTab" + modelData
                        text: root.tabLabels[root.tabNames.indexOf(modelData)]
                        isSelected: root.selectedTab === modelData && root.showExpanded
                        darkColorMode: root.darkColorMode
                        // The chosen tab opens onto the panel's own ground and
                        // carries a bar in the ribbon's blue along its top.
                        selectionBackgroundOverrideColor: root.darkColorMode ? "transparent" : root.color
                        selectionMarkColor: root.darkColorMode ? XATheme.colors.ribbonBlue : XATheme.colors.ribbonBlueSelected
                        onTriggered: root.selectTab(modelData)
                    }
                }
                RibbonBarTabButton {
                    id: menuButton
                    objectName: "ribbonButtonFullMenu"
                    visible: root.compactTabs
                    showMenuButton: true
                    darkColorMode: root.darkColorMode
                    onTriggered: root.showFullMenuPicker()
                }
            }
        }

        // The five tabs as they would be drawn, never shown: their width
        // decides whether the strip has room for them.
        Row {
            id: tabMeasure
            opacity: 0
            enabled: false
            Repeater {
                model: root.tabLabels
                RibbonBarTabButton {
                    required property string modelData
                    text: modelData
                }
            }
        }

        // The shown list's title; a click opens its options. It takes what
        // the tabs and the search field leave, down to nothing.
        Item {
            id: titleArea
            objectName: "ribbonTitleArea"
            readonly property real rightGap: 12 * XATheme.scale
            anchors.left: tabArea.right
            anchors.leftMargin: 12 * XATheme.scale
            width: Math.max(0, searchField.x - rightGap - x)
            height: parent.height
            clip: true
            Text {
                id: titleText
                objectName: "ribbonListTitle"
                anchors.centerIn: parent
                width: Math.max(0, Math.min(implicitWidth, parent.width - 24 * XATheme.scale))
                // Without room for it, a text of no width would draw unclipped
                // and leave a stray piece of the title beside the search field.
                visible: width > 0
                textFormat: Text.PlainText
                text: root.listTitle
                elide: Text.ElideRight
                font: XATheme.fonts.tabLabel
                color: root.darkColorMode ? XATheme.colors.ink : XATheme.colors.paper
                renderType: XATheme.uiFeatureRenderStyle
            }
            Text {
                objectName: "ribbonListTitleDropMarker"
                anchors.left: titleText.right
                anchors.leftMargin: 4 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                visible: titleText.visible && root.titleOptionsMenuEnabled && root.listTitle !== ""
                textFormat: Text.PlainText
                text: "▾"
                font: XATheme.fonts.tabLabel
                color: titleText.color
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.titleOptionsMenuEnabled
                onClicked: root.showOptionsMenu()
            }
        }

        // The search field; the search it runs is the task view's.
        MapExtSearchFieldInput {
            id: searchField
            objectName: "searchFieldInputDesktop"
            onResultsRequested: root.searchResultsRequested()
            anchors.right: settingsButton.left
            anchors.rightMargin: 4 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            // Narrower than it would like only when even the menu button
            // leaves it no room.
            width: Math.max(0, Math.min(root.searchPreferredWidth,
                                        settingsButton.x - anchors.rightMargin - tabArea.x - tabRow.width
                                        - titleArea.anchors.leftMargin - titleArea.rightGap))
            height: 24 * XATheme.scale
        }
        RibbonBarTabButton {
            id: searchButton
            objectName: "ribbonButtonSearch"
            anchors.right: settingsButton.left
            anchors.rightMargin: searchField.width + 8 * XATheme.scale
            visible: false
            searchButton: true
            darkColorMode: root.darkColorMode
            onTriggered: root.toggleSearch()
        }
        RibbonBarTabButton {
            id: settingsButton
            objectName: "ribbonButtonSettings"
            anchors.right: inspectorButton.left
            settingsButton: true
            darkColorMode: root.darkColorMode
            Accessible.name: qsTr("Settings")
            onTriggered: root.showSettings()
        }
        RibbonBarTabButton {
            id: inspectorButton
            objectName: "ribbonButtonInspector"
            anchors.right: parent.right
            width: 40 * XATheme.scale
            isSelected: root.inspectorVisible
            darkColorMode: root.darkColorMode
            selectionBackgroundOverrideColor: root.darkColorMode ? "transparent" : root.color
            Rectangle {
                objectName: "ribbonInspectorGlyph"
                anchors.centerIn: parent
                width: 16 * XATheme.scale
                height: 12 * XATheme.scale
                color: "transparent"
                border.width: Math.max(1, XATheme.scale)
                border.color: root.darkColorMode ? XATheme.colors.ink : XATheme.colors.paper
                Rectangle {
                    anchors.right: parent.right
                    width: parent.width / 3
                    height: parent.height
                    color: parent.border.color
                }
            }
            onTriggered: root.toggleInspector()
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: XATheme.colors.ribbonBorder
        }
    }

    // 2. The panel of the chosen tab. Its buttons are made when it first
    // opens, or after the window's first frame (makePanelAhead); once made
    // they are kept.
    onShowExpandedChanged: if (showExpanded) panelLoader.makeNow()
    Component.onCompleted: if (showExpanded) panelLoader.makeNow()
    component PanelButton: RibbonBarSmallButton {
        property string operation: ""
        property var operationArgs: []
        iconAboveLabel: true
        anchors.verticalCenter: parent.verticalCenter
        height: 50 * XATheme.scale
        darkColorMode: root.darkColorMode
        labelColor: root.darkColorMode ? XATheme.colors.ink : XATheme.colors.paper
        dropMarkerIsWhite: !root.darkColorMode
        onClicked: if (operation !== "") root.call(operation, operationArgs)
    }

    LaterLoader {
        id: panelLoader
        objectName: "ribbonPanelLoader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabStrip.bottom
        height: root.panelHeight
        visible: root.showExpanded
        sourceComponent: Item {
            id: panel
            objectName: "ribbonPanel"

            // The buttons the container points pickers at.
            readonly property var buttons: ({
                "taskStyle": buttonTaskStyle, "sort": buttonSort, "taskFilter": buttonAIDFilter,
                "automate": buttonAutomate, "import": buttonImport, "zoom": buttonZoom,
                "authorize": buttonAuthorize, "cloud": buttonCloud
            })

            Row {
                objectName: "ribbonPanelTASKS"
                anchors.fill: parent
                anchors.leftMargin: 8 * XATheme.scale
                visible: root.selectedTab === "TASKS"
                spacing: 2 * XATheme.scale
                PanelButton {
                    objectName: "ribbonButtonAddSubtask"
                    iconSource: "qrc:/Elements/png/RibbonAddSubtask" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add Subtask")
                    operation: "qmlAddButtonPressed"
                    operationArgs: [false]
                }
                PanelButton {
                    objectName: "ribbonButtonQuickAdd"
                    iconSource: "qrc:/Elements/png/RibbonQuickAdd" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Quick Add")
                    operation: "qmlQuickAddButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonDuplicate"
                    iconSource: "qrc:/Elements/png/RibbonDuplicate" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Duplicate")
                    operation: "duplicateCurrentItem"
                }
                PanelButton {
                    objectName: "ribbonButtonDeselect"
                    iconSource: "qrc:/Elements/png/RibbonDeselect" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Deselect")
                    operation: "deselectAll"
                    operationArgs: [""]
                }
                PanelButton {
                    objectName: "ribbonButtonAddAttachment"
                    iconSource: "qrc:/Elements/png/RibbonAddAttachment" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add Attachment")
                    operation: "addAttachmentToCurrentItem"
                }
                PanelButton {
                    objectName: "ribbonButtonDelete"
                    iconSource: "qrc:/Elements/png/RibbonDelete" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Delete")
                    operation: "qmlDeleteButtonPressed"
                }
                PanelButton {
                    id: buttonTaskStyle
                    objectName: "ribbonButtonTaskStyle"
                    iconSource: [
                        "qrc:/Elements/png/RibbonTaskStyleSingleLine" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png",
                        "qrc:/Elements/png/RibbonTaskStyleCompact" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png",
                        "qrc:/Elements/png/RibbonTaskStyleExpanded" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    ][Math.max(0, Math.min(2, root.taskStyleSelectionIconId))]
                    label: [qsTr("Single Line"), qsTr("Compact"), qsTr("Expanded")][Math.max(0, Math.min(2, root.taskStyleSelectionIconId))]
                    showDropMenuButton: true
                    onClicked: root.showTaskStylePicker()
                }
                PanelButton {
                    id: buttonSort
                    objectName: "ribbonButtonSort"
                    iconSource: "qrc:/Elements/png/RibbonSort" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Auto Sort")
                    showDropMenuButton: true
                    onClicked: root.showSortPicker()
                }
                PanelButton {
                    id: buttonAIDFilter
                    readonly property int currentSelectionIconId: root.taskFilterSelectionIconId
                    objectName: "ribbonButtonAIDFilter"
                    iconSource: [
                        "qrc:/Elements/png/ToolbarAIDFilterOff" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png",
                        "qrc:/Elements/png/ToolbarAIDFilterAI" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png",
                        "qrc:/Elements/png/ToolbarAIDFilterA" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png",
                        "qrc:/Elements/png/ToolbarAIDFilterI" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png",
                        "qrc:/Elements/png/ToolbarAIDFilterD" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    ][Math.max(0, Math.min(4, currentSelectionIconId))]
                    label: [qsTr("Filter"), qsTr("Intelligent Action"), qsTr("Action"), qsTr("Information"),
                            qsTr("Decision")][Math.max(0, Math.min(4, currentSelectionIconId))]
                    selected: currentSelectionIconId !== 0
                    showDropMenuButton: true
                    onClicked: root.showTaskFilterPicker()
                }
                PanelButton {
                    id: buttonAutomate
                    objectName: "ribbonButtonAutomate"
                    iconSource: "qrc:/Elements/png/RibbonAutomate" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Automate")
                    showDropMenuButton: true
                    onClicked: root.showAutomatePicker()
                }
            }
            Row {
                objectName: "ribbonPanelLIBRARY"
                anchors.fill: parent
                anchors.leftMargin: 8 * XATheme.scale
                visible: root.selectedTab === "LIBRARY"
                spacing: 2 * XATheme.scale
                PanelButton {
                    objectName: "ribbonButtonAddProject"
                    iconSource: "qrc:/Elements/png/RibbonAddProject" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add Project")
                    onClicked: root._addToLibrary(0)
                }
                PanelButton {
                    objectName: "ribbonButtonAddFolder"
                    iconSource: "qrc:/Elements/png/RibbonAddFolder" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add Folder")
                    onClicked: root._addToLibrary(1)
                }
                PanelButton {
                    objectName: "ribbonButtonAddMeeting"
                    iconSource: "qrc:/Elements/png/RibbonAddMeeting" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add Meeting")
                    onClicked: root._addToLibrary(2)
                }
                PanelButton {
                    objectName: "ribbonButtonAddContext"
                    iconSource: "qrc:/Elements/png/RibbonAddContext" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add Context")
                    operation: "addContext"
                }
                PanelButton {
                    objectName: "ribbonButtonExpandAll"
                    iconSource: "qrc:/Elements/png/RibbonExpandAll" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Expand all")
                    operation: "libraryExpandAll"
                }
                PanelButton {
                    objectName: "ribbonButtonExpandActive"
                    iconSource: "qrc:/Elements/png/RibbonExpandActive" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Expand active")
                    operation: "libraryExpandActive"
                }
                PanelButton {
                    objectName: "ribbonButtonCollapseAll"
                    iconSource: "qrc:/Elements/png/RibbonCollapseAll" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Collapse all")
                    operation: "libraryCollapseAll"
                }
                PanelButton {
                    objectName: "ribbonButtonAddFromTemplate"
                    iconSource: "qrc:/Elements/png/RibbonAddFromTemplate" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Add from Template")
                    operation: "addProjectFromTemplate"
                }
                PanelButton {
                    objectName: "ribbonButtonOnlineTemplates"
                    iconSource: "qrc:/Elements/png/RibbonOnlineTemplates" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Online Templates")
                    operation: "openMakerWebPage"
                    operationArgs: ["/templates.php"]
                }
            }
            Row {
                objectName: "ribbonPanelSHARE"
                anchors.fill: parent
                anchors.leftMargin: 8 * XATheme.scale
                visible: root.selectedTab === "SHARE"
                spacing: 2 * XATheme.scale
                PanelButton {
                    objectName: "ribbonButtonShareProject"
                    iconSource: "qrc:/Elements/png/RibbonShareProject" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Share Project")
                    operation: "qmlShareButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonSaveAsTemplate"
                    iconSource: "qrc:/Elements/png/RibbonSaveAsTemplate" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Save as Template")
                    operation: "exportSelectedProject"
                }
                PanelButton {
                    objectName: "ribbonButtonRevealTemplateFolder"
                    iconSource: "qrc:/Elements/png/RibbonRevealTemplateFolder" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Reveal Template Folder")
                    operation: "revealTemplateFolder"
                }
                PanelButton {
                    objectName: "ribbonButtonCreateReport"
                    iconSource: "qrc:/Elements/png/RibbonCreateReport" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Create Report")
                    operation: "qmlExportAsReportButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonAsCSV"
                    iconSource: "qrc:/Elements/png/RibbonAsCSV" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("As CSV")
                    operation: "qmlExportAsCSVButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonAsImage"
                    iconSource: "qrc:/Elements/png/RibbonAsImage" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("As Image")
                    operation: "qmlExportAsImageButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonAsEmail"
                    iconSource: "qrc:/Elements/png/RibbonAsEmail" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("As Email")
                    operation: "qmlSendListByMailButtonPressed"
                }
                PanelButton {
                    id: buttonImport
                    objectName: "ribbonButtonImport"
                    iconSource: "qrc:/Elements/png/RibbonImport" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Import")
                    showDropMenuButton: true
                    onClicked: root.showImportPicker()
                }
            }
            Row {
                objectName: "ribbonPanelVIEW"
                anchors.fill: parent
                anchors.leftMargin: 8 * XATheme.scale
                visible: root.selectedTab === "VIEW"
                spacing: 2 * XATheme.scale
                // The style each button shows, in the task view's numbering.
                PanelButton {
                    objectName: "ribbonButtonViewList"
                    iconSource: "qrc:/Elements/png/RibbonViewList" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Task List")
                    selected: root.currentMapStyle === AIActionMapWidget.TaskListStyle
                              || root.currentMapStyle === AIActionMapWidget.DashboardStyle
                    operation: "viewAsList"
                    operationArgs: [-1]
                }
                PanelButton {
                    objectName: "ribbonButtonViewMindMap"
                    iconSource: "qrc:/Elements/png/RibbonViewMindMap" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Mind Map")
                    selected: root.currentMapStyle === AIActionMapWidget.MindMapStyle
                    operation: "viewAsMindMap"
                    operationArgs: [-1]
                }
                PanelButton {
                    objectName: "ribbonButtonViewWBS"
                    iconSource: "qrc:/Elements/png/RibbonViewWBS" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Work Breakdown Structure")
                    selected: root.currentMapStyle === AIActionMapWidget.WorkBreakdownStyle
                    operation: "viewAsWBS"
                    operationArgs: [-1]
                }
                PanelButton {
                    objectName: "ribbonButtonViewKanban"
                    iconSource: "qrc:/Elements/png/RibbonViewKanban" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Kanban")
                    selected: root.currentMapStyle === AIActionMapWidget.KanbanStyle
                    operation: "viewAsKanban"
                    operationArgs: [-1]
                }
                PanelButton {
                    objectName: "ribbonButtonViewEisenhower"
                    iconSource: "qrc:/Elements/png/RibbonViewEisenhower" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Eisenhower")
                    selected: root.currentMapStyle === AIActionMapWidget.EisenhowerStyle
                    operation: "viewAsEisenhower"
                    operationArgs: [-1]
                }
                PanelButton {
                    objectName: "ribbonButtonViewGantt"
                    iconSource: "qrc:/Elements/png/RibbonViewGantt" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Gantt")
                    selected: root.currentMapStyle === AIActionMapWidget.GanttStyle
                    operation: "viewAsGantt"
                    operationArgs: [-1]
                }
                PanelButton {
                    id: buttonZoom
                    objectName: "ribbonButtonZoomScale"
                    iconSource: "qrc:/Elements/png/RibbonZoomScale" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Zoom Scale")
                    showDropMenuButton: true
                    onClicked: root.showZoomScalePicker()
                }
                PanelButton {
                    id: buttonAuthorize
                    objectName: "ribbonButtonAuthorize"
                    iconSource: "qrc:/Elements/png/RibbonAuthorize" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Authorize")
                    showDropMenuButton: true
                    onClicked: root.showAuthorizePicker()
                }
            }
            Row {
                objectName: "ribbonPanelHELP"
                anchors.fill: parent
                anchors.leftMargin: 8 * XATheme.scale
                visible: root.selectedTab === "HELP"
                spacing: 2 * XATheme.scale
                PanelButton {
                    objectName: "ribbonButtonShortcuts"
                    iconSource: "qrc:/Elements/png/RibbonShortcuts" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Shortcuts")
                    onClicked: root.showHelp()
                }
                PanelButton {
                    objectName: "ribbonButtonManual"
                    iconSource: "qrc:/Elements/png/RibbonManual" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Manual (Web)")
                    operation: "qmlShowOnlineManualButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonSupport"
                    iconSource: "qrc:/Elements/png/RibbonSupport" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Support (Web)")
                    operation: "qmlShowOnlineSupportButtonPressed"
                }
                PanelButton {
                    objectName: "ribbonButtonRate"
                    iconSource: "qrc:/Elements/png/RibbonRate" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Rate")
                    operation: "rateCurrentVersion"
                    operationArgs: [0]
                }
                PanelButton {
                    id: buttonCloud
                    objectName: "ribbonButtonCloud"
                    iconSource: "qrc:/Elements/png/RibbonCloud" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Tallyforge Cloud")
                    showDropMenuButton: true
                    onClicked: root.showManageCloudPicker()
                }
                PanelButton {
                    objectName: "ribbonButtonCheckForUpdates"
                    iconSource: "qrc:/Elements/png/RibbonCheckForUpdates" + (root.darkColorMode ? "24px" : "White24px") + hidpi + ".png"
                    label: qsTr("Check for Updates")
                    operation: "qmlCheckForUpdatesButtonPressed"
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: XATheme.colors.ribbonBorder
            }
        }
    }
}
