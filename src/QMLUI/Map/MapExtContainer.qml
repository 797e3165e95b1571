import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XATreeRowsModel 1.0
import Map.DeckViews 1.0
import com.tallyforge.QmlCallCheck 1.0

// The root of the task view: the library dock at the left, the ribbon, scope
// bar, top bar and filter bar above the scrollable task area, the task
// inspector at the right, and the overlays, pickers, help and backstage the
// commands open. The task view controller finds each region by its object
// name below "mapLayoutItem"; regions that other parts of the program fill
// stand here as named items with the functions the controller calls.
Item {
    id: root

    // Read and written by the task view controller.
    property bool projectDockVisible: typeof qtProjectDockVisible === "undefined" ? true : qtProjectDockVisible
    property bool ribbonBarVisible: true
    property bool ribbonBarShowExpanded: false
    property int uiStyle: 0
    property bool libraryDarkUIStyle: false
    property bool inspectorDarkUIStyle: false
    property bool filterBarDarkUIStyle: false
    property bool topBarDarkUIStyle: false
    property bool actionBarDarkUIStyle: false
    property int librarySolidBackgroundColor_: -1
    property int inspectorSolidBackgroundColor_: -1
    property int filterBarSolidBackgroundColor_: -1
    property int topBarSolidBackgroundColor_: -1
    property int actionBarSolidBackgroundColor_: -1
    property int statusBarTopInset: 0
    property int navigationBarHeaderHeight: 32 * XATheme.scale
    property int navigationBarBottomInset: 0
    property bool isValidDropTarget: false
    property bool inDragOperation: false
    // The strip kept free at the foot of the list, where the add button
    // stands. A list shorter than the view reaches down to it, so that a
    // click on the empty space below the tasks lands on the map and lets
    // them go.
    property int actionBarHeight: 36 * XATheme.scale + navigationBarBottomInset
    property bool topBarExtendsWindowTitle: false

    // The task inspector at the right and what it is told of the selection.
    property bool sideBarRightVisible: false
    property int inspectorSelectionCount: 0
    property bool inspectorReadOnly: false
    property bool titleOptionsMenuEnabled: true
    // Set by the task view while the list shows the results of a search.
    property bool searchResultsShown: false
    property bool projectSettingsOverlayEnabled: true
    property bool contextSettingsOverlayEnabled: true
    property bool dashboardSettingsOverlayEnabled: true
    property string backstageSettingsSection: ""
    property string attachmentPreviewImage: ""
    // The picker shown last; the shade behind it closes it.
    property var openPicker: null
    // Something stands over the tasks and holds the keys: an option picker,
    // a settings panel, the keyboard help or the backstage. The menu bar
    // then keeps its keys without Ctrl or Alt (Delete) from the tasks.
    readonly property bool tasksCovered: root.pickerIsOpen() || root.isSettingsOverlayVisible()
                                         || helpOverlayLoader.active || backstageLoader.active

    // The provisional list: what the shown model holds, until the view
    // build places the nodes of the task area.
    readonly property string nextStepsUID: "INTERNAL REVIEW NEXT STEPS"
    readonly property string shownUID: typeof qtShownListUID === "undefined" ? "" : qtShownListUID
    readonly property int pickerSelection: typeof qtPickerbarSelection === "undefined" ? -1 : qtPickerbarSelection
    // The day bar's entries; the integer 0 until the task view publishes them.
    readonly property var calendarBar: typeof sideBarFilterCalendarButtonModel === "undefined"
                                       || !sideBarFilterCalendarButtonModel ? null : sideBarFilterCalendarButtonModel
    readonly property var durationBarList: typeof sideBarFilterDurationButtonModel === "undefined"
                                           || !sideBarFilterDurationButtonModel ? null : sideBarFilterDurationButtonModel

    signal updateWindowTitleBarRequested()
    signal adjustMapWidth()
    signal adjustMapHeight()

    // Calls a controller slot when the controller offers it; the container
    // also loads without a controller (previews, tests of the layout).
    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function callApplication(name, args) {
        if (typeof QtApplicationHandler === "undefined" || !QtApplicationHandler)
            return false
        if (typeof QtApplicationHandler[name] !== "function") {
            QmlCallCheck.missing("QtApplicationHandler", name)
            return false
        }
        QtApplicationHandler[name].apply(QtApplicationHandler, args || [])
        return true
    }

    // ---- The task inspector ------------------------------------------------
    function initSideBarRight(visible) {
        root.sideBarRightVisible = visible === true
    }
    function showSideBarRight() {
        root.sideBarRightVisible = true
    }
    function hideSideBarRight() {
        root.sideBarRightVisible = false
    }
    function toggleSideBarRight() {
        root.sideBarRightVisible = !root.sideBarRightVisible
    }
    function isSideBarRightVisible() {
        return root.sideBarRightVisible
    }
    function preloadInspector() {
        inspectorLoader.active = true
        ribbon.makePanelAhead()
        root.makePickersAhead()
        dayCalendar.makeAhead()
    }

    // ---- Settings overlays -------------------------------------------------
    // The overlays in order: project, context, dashboard settings.
    function settingsOverlay(which) {
        return [projectSettingsOverlay, contextSettingsOverlay, dashboardSettingsOverlay][which]
    }
    function hideSettingsOverlays() {
        for (var i = 0; i < 3; ++i)
            root.settingsOverlay(i).visible = false
    }
    // The open overlay: 1 project, 2 context, 3 dashboard settings, 0 none.
    function currentSettingsOverlay() {
        for (var i = 0; i < 3; ++i) {
            if (root.settingsOverlay(i).visible)
                return i + 1
        }
        return 0
    }
    function isSettingsOverlayVisible() {
        return projectSettingsOverlay.visible || contextSettingsOverlay.visible || dashboardSettingsOverlay.visible
    }
    function setTitleOptionsMenuEnabled(enabled) {
        root.titleOptionsMenuEnabled = enabled
    }
    function setProjectSettingsOverlayEnabled(enabled) {
        root.projectSettingsOverlayEnabled = enabled
    }
    function setContextSettingsOverlayEnabled(enabled) {
        root.contextSettingsOverlayEnabled = enabled
    }
    function setDashboardSettingsOverlayEnabled(enabled) {
        root.dashboardSettingsOverlayEnabled = enabled
    }
    // An overlay opens at its top, with the keys, so that Escape closes it.
    function openSettingsOverlay(which) {
        root.hideSettingsOverlays()
        var overlay = root.settingsOverlay(which)
        overlay.loadDetails()
        overlay.scrollToTop()
        overlay.visible = true
        overlay.forceActiveFocus()
    }
    function showProjectSettingsOverlay() {
        if (!root.projectSettingsOverlayEnabled)
            return
        root.openSettingsOverlay(0)
        root.callHandler("reloadValuesForProjectSettingsInspector", [])
    }
    function showContextSettingsOverlay() {
        if (!root.contextSettingsOverlayEnabled)
            return
        root.openSettingsOverlay(1)
        root.callHandler("reloadValuesForContextSettingsInspector", [])
    }
    function showDashboardSettingsOverlay() {
        if (!root.dashboardSettingsOverlayEnabled)
            return
        root.openSettingsOverlay(2)
        root.callHandler("loadProjectDashboardMenuFromSettings", [])
    }
    // The list's title opens its settings and, pressed again, closes them.
    function toggleSettingsOverlay(which) {
        if (root.settingsOverlay(which).visible) {
            root.hideSettingsOverlays()
            mapContainer.setFocus()
            return
        }
        if (which === 0)
            root.showProjectSettingsOverlay()
        else if (which === 1)
            root.showContextSettingsOverlay()
        else
            root.showDashboardSettingsOverlay()
    }
    // Closing by the user: the keys go back to the list.
    function closeSettingsOverlays() {
        root.hideSettingsOverlays()
        mapContainer.setFocus()
    }
    // The settings panels are made when first opened, or a few seconds
    // after start-up, so that the first frame of the inbox waits for none.
    function preloadProjectInspector() {
        projectSettingsOverlay.loadDetails()
    }
    function preloadContextInspector() {
        contextSettingsOverlay.loadDetails()
    }
    function preloadDashboardInspector() {
        dashboardSettingsOverlay.loadDetails()
    }

    // ---- Pickers -----------------------------------------------------------
    function makePickers() {
        pickerLayer.makeNow()
    }
    function makePickersAhead() {
        pickerLayer.makeAhead()
    }
    function pickerNamed(name) {
        root.makePickers()
        for (var i = 0; i < root.optionPickers.length; ++i) {
            if (root.optionPickers[i].objectName === name)
                return root.optionPickers[i]
        }
        return null
    }
    function showPicker(name, x, y) {
        root.hideAllPicker()
        var picker = root.pickerNamed(name)
        if (!picker)
            return null
        if (typeof picker.reload === "function")
            picker.reload()
        picker.x = Math.max(0, Math.min(x, root.width - picker.width))
        picker.y = Math.max(0, Math.min(y, root.height - picker.height))
        picker.visible = true
        root.openPicker = picker
        return picker
    }
    // Opens a picker of the ribbon below the button at `inset` of `width`.
    function showRibbonPicker(name, inset, width) {
        var point = ribbon.mapToItem(root, inset + width / 2, ribbon.height)
        var picker = root.pickerNamed(name)
        return root.showPicker(name, point.x - (picker ? picker.width / 2 : 0), point.y)
    }
    // Opens the shown list's title options below the point (x, y) of `item`.
    function showTitleOptions(item, x, y) {
        var picker = root.pickerNamed("actionBarActionPicker")
        var type = topBar.projectUID === "INTERNAL PROJECT DASHBOARD" ? "D" : (topBar.projectType === "C" ? "C" : "P")
        picker.listArgs = [type, topBar.projectUID]
        picker.choiceArgs = [topBar.projectUID]
        var point = item.mapToItem(root, x, y)
        return root.showPicker("actionBarActionPicker", point.x - picker.width / 2, point.y)
    }
    // Opens a picker of the top bar below the point (x, y) of the bar.
    function showTopBarPicker(name, x, y) {
        var point = topBar.mapToItem(root, x, y)
        var picker = root.pickerNamed(name)
        return root.showPicker(name, point.x - (picker ? picker.width / 2 : 0), point.y)
    }
    // Opens the look picker above the library's look button.
    function showLookPicker(button) {
        var picker = root.pickerNamed("uiStylePicker")
        if (!picker)
            return null
        picker.width = 320 * XATheme.scale
        picker.height = 464 * XATheme.scale
        var point = button.mapToItem(root, 0, 0)
        return root.showPicker("uiStylePicker", point.x, point.y - picker.height - 4 * XATheme.scale)
    }
    function hideAllPicker() {
        for (var i = 0; i < root.optionPickers.length; ++i)
            root.optionPickers[i].visible = false
        cloudLoginPicker.visible = false
        cloudSharePicker.visible = false
        root.openPicker = null
    }
    function showDashboardPickerForPanelUIDAt(uid, x, y) {
        var picker = root.showPicker("dashboardPanelActionPicker", x, y)
        if (picker)
            picker.targetUID = uid
    }
    function showSwimlanePickerForSwimlaneUIDAt(uid, x, y) {
        var picker = root.showPicker("swimlaneActionPicker", x, y)
        if (picker)
            picker.targetUID = uid
    }
    function showCloudLoginPicker() {
        root.hideAllPicker()
        cloudLoginPicker.visible = true
        root.openPicker = cloudLoginPicker
    }
    function showShareOnCloudPicker() {
        root.hideAllPicker()
        cloudSharePicker.visible = true
        root.openPicker = cloudSharePicker
    }

    // ---- Help, backstage, library edits, pictures --------------------------
    // The help takes the keys while it is shown (Escape closes it); the task
    // area has them back afterwards.
    function loadHelpOverlay() {
        helpOverlayLoader.active = true
        if (helpOverlayLoader.item)
            helpOverlayLoader.item.forceActiveFocus()
    }
    // Called once start-up is through, then after each frame while it
    // answers true. Each face stays for two frames, so that one of
    // them, synchronised after the change, has drawn it; the second call
    // moves the text a pixel to have that frame drawn at all.
    function warmUpGlyphs() {
        const face = Math.floor(glyphWarmup.calls / 2)
        ++glyphWarmup.calls
        if (face >= glyphWarmup.faces.length) {
            glyphWarmup.face = -1
            return false
        }
        glyphWarmup.face = face
        glyphWarmup.x = glyphWarmup.calls % 2 ? -100000 : -100001
        return true
    }
    function unloadHelpOverlay() {
        if (!helpOverlayLoader.active)
            return
        helpOverlayLoader.active = false
        mapContainer.setFocus()
    }
    // The backstage takes the keys while it is shown, as the help does.
    function showRibbonBackstage() {
        root.showRibbonBackstageSettings("")
    }
    function showRibbonBackstageSettings(settingsSection) {
        root.backstageSettingsSection = settingsSection
        backstageLoader.active = true
        if (backstageLoader.item)
            backstageLoader.item.forceActiveFocus()
    }
    function hideRibbonBackstage() {
        if (!backstageLoader.active)
            return
        backstageLoader.active = false
        mapContainer.setFocus()
    }
    function endMenuGridEdit(success) {
        menuContent.endEdit(success === undefined ? true : success)
    }
    // A library entry was deleted: a rename running in the library is given
    // up, since the row it named may be gone.
    function endEditMode() {
        if (menuContent.editing)
            menuContent.endEdit(false)
    }
    function saveScreenshot(filename) {
        return root.grabToImage(function(result) {
            result.saveToFile(filename)
        })
    }
    // The picture arrives as a data URL; an empty text clears the preview.
    function showAttachmentPreviewBase64Image(base64PreviewImage) {
        if (base64PreviewImage === "") {
            attachmentPreview.visible = false
            attachmentPreview.imageSource = ""
            return
        }
        attachmentPreview.showInContainer(base64PreviewImage, root)
    }

    // ---- Keys --------------------------------------------------------------
    // The commands of the main window that the task area's keys reach, by
    // key with the primary modifier (Ctrl; Command on the desktop the keys
    // were laid out for): the keys the shortcut help lists. The menu's own
    // keys come first wherever the menu has one.
    readonly property var applicationKeyCommands: ({
        "1": "goToInbox", "2": "goToProjectDashboard", "3": "goToReviewNextSteps",
        "4": "goToReviewDuration", "5": "goToProjects", "6": "goToContexts",
        "7": "goToCompleted", "8": "goToTrash",
        "N": "addNewItemAsDefault", "D": "deselectItem", "F": "findItem", "Z": "undo",
        "P": "print", "K": "viewToggleCompletedButtonTriggered",
        "T": "viewToggleTaskStructureButtonTriggered", "R": "viewShowRefreshAllTriggered"
    })

    // Down in a search field: the list takes the keys and its first task,
    // or the task after the selected one, is selected, as Down does in it.
    function goToSearchResults() {
        mapContainer.forceActiveFocus()
        root.callHandler("keysDownPressed", [false, false])
    }

    // An option picker stands open over the tasks, behind its shade.
    function pickerIsOpen() {
        return root.openPicker !== null && root.openPicker.visible
    }
    // Escape closes an open picker wherever the keys are: the look picker
    // opens from the library, whose list holds them then, and a picker may
    // open before anything took them.
    Shortcut {
        sequence: "Escape"
        enabled: root.pickerIsOpen()
        onActivated: root.hideAllPicker()
    }

    // Handles a key of the task area; true when it was used.
    function handleKey(key, modifiers, text) {
        // Over an open picker Escape closes it, and no key acts on the
        // tasks behind it.
        if (root.pickerIsOpen()) {
            if (key === Qt.Key_Escape)
                root.hideAllPicker()
            return true
        }
        var shift = (modifiers & Qt.ShiftModifier) !== 0
        var alt = (modifiers & Qt.AltModifier) !== 0
        var primary = (modifiers & Qt.ControlModifier) !== 0
        switch (key) {
        case Qt.Key_Up:
            root.callHandler("keysUpPressed", [shift, alt])
            return true
        case Qt.Key_Down:
            root.callHandler("keysDownPressed", [shift, alt])
            return true
        case Qt.Key_Return:
        case Qt.Key_Enter:
            root.callHandler("keysEditPressed", [])
            return true
        case Qt.Key_Delete:
        case Qt.Key_Backspace:
            root.callHandler("keysDeletePressed", [])
            return true
        case Qt.Key_Escape:
            if (root.isSettingsOverlayVisible()) {
                root.closeSettingsOverlays()
                return true
            }
            // An open picker of the inspector goes first, as a menu would.
            if (inspectorLoader.item && inspectorLoader.item.openPicker !== "") {
                inspectorLoader.item.hidePicker()
                return true
            }
            root.callHandler("keysEscapePressed", [])
            return true
        case Qt.Key_Menu:
            root.callHandler("keysContextMenuPressed", [])
            return true
        case Qt.Key_F10:
            if (!shift)
                return false
            root.callHandler("keysContextMenuPressed", [])
            return true
        case Qt.Key_Home:
            root.callHandler("keysHomePressed", [])
            return true
        case Qt.Key_End:
            root.callHandler("keysEndPressed", [])
            return true
        case Qt.Key_PageUp:
            root.callHandler("keysPageUpPressed", [])
            return true
        case Qt.Key_PageDown:
            root.callHandler("keysPageDownPressed", [])
            return true
        }
        if (primary) {
            if (key === Qt.Key_A) {
                root.callHandler("keysSelectAll", [])
                return true
            }
            if (key === Qt.Key_Z && shift)
                return root.callApplication("redo", [])
            if (key === Qt.Key_Period || (key === Qt.Key_D && shift))
                return root.callApplication("deselectItem", [])
            // Ctrl+Shift++, as the Edit menu names it; the menu takes the key
            // while a task is selected, and here it asks for one.
            if (key === Qt.Key_Plus && shift)
                return root.callApplication("duplicate", [])
            var name = String.fromCharCode(key)
            var command = root.applicationKeyCommands[name]
            if (command !== undefined)
                return root.callApplication(command, [])
            return false
        }
        if (text !== "" && text.charCodeAt(0) >= 32) {
            root.callHandler("regularKeyPressed", [text])
            return true
        }
        return false
    }

    objectName: "mapLayoutItem"
    anchors.fill: parent

    XATreeRowsModel {
        id: taskRows
        sourceModel: typeof qtShownTaskModel === "undefined" ? null : qtShownTaskModel
    }

    Rectangle {
        id: contentArea

        // Texts drawn straight on the task area stay readable whatever
        // background the chosen look paints there.
        readonly property bool isDark: contentArea.color.hslLightness < 0.5

        objectName: "contentAreaBackgroundColor"
        anchors.fill: parent
        color: XATheme.colors.contentBackground
    }

    Rectangle {
        id: projectDock
        objectName: "projectDock_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        property real dockWidth: 240 * XATheme.scale
        width: visible ? dockWidth : 0
        visible: root.projectDockVisible
        color: menuContent.groundColor
        clip: true

        MenuGridView {
            id: menuContent
            objectName: "menu_content_"
            anchors.fill: parent
            darkStyle: root.libraryDarkUIStyle
            selectedUID: root.shownUID
            onLookRequested: root.showLookPicker(button)
        }
        // A choice in the list ends the binding above; a list shown by any
        // other road is marked in the library again, and none while a search
        // shows tasks of every list.
        // Another tab of the library is another place: the settings of the
        // shown list step aside.
        Connections {
            target: menuContent
            function onSelectedTabChanged() {
                root.hideSettingsOverlays()
            }
        }
        Connections {
            target: root
            function onShownUIDChanged() {
                menuContent.selectedUID = root.searchResultsShown ? "" : root.shownUID
            }
            function onSearchResultsShownChanged() {
                menuContent.selectedUID = root.searchResultsShown ? "" : root.shownUID
            }
        }
    
        Rectangle {
            objectName: "projectDockOverlayShade_"
            anchors.fill: parent
            visible: false
            color: XATheme.colors.overlayShade
        }
        MouseArea {
            id: dockResizer
            objectName: "projectDock_Resizer_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 6 * XATheme.scale
            cursorShape: Qt.SplitHCursor
            property real pressX: 0
            onPressed: pressX = mouse.x
            onPositionChanged: {
                if (!pressed)
                    return
                var width = Math.max(160 * XATheme.scale, projectDock.width + mouse.x - pressX)
                projectDock.dockWidth = width
                root.callHandler("updateLayoutForProjectDockWidth", [width])
            }
            onReleased: root.callHandler("saveProjectDockWidth", [projectDock.dockWidth])
            // A drag the window takes away (a pop-up, another window's grab)
            // leaves the dock at its new width: that width is kept too.
            onCanceled: root.callHandler("saveProjectDockWidth", [projectDock.dockWidth])
        }
    }

    // The task area with the bars above it, right of the library dock.
    Item {
        id: mapBackground

        property int backgroundStyle: -1
        property string backgroundImage: ""
        property bool backgroundRepeat: false

        objectName: "mapBackground"
        x: projectDock.width
        y: 0
        width: sideBarRight.x - x
        height: root.height

        // The look's picture behind the tasks, stretched to cover their
        // area or tiled; the look's colour shows where it has none. The bars
        // above keep that colour, which their texts are made to read on.
        Image {
            objectName: "mapBackgroundImage"
            anchors.top: topBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: mapBackground.backgroundStyle === 2 && status === Image.Ready
            source: mapBackground.backgroundStyle === 2 ? mapBackground.backgroundImage : ""
            fillMode: mapBackground.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
            asynchronous: true
            cache: true
        }

        // The ground of the task area, for readers of its place.
        Item {
            objectName: "taskViewContainer"
            anchors.fill: parent
        }

        RibbonBar {
            id: ribbon

            objectName: "mapExtRibbonBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: root.ribbonBarVisible
            height: visible ? implicitRibbonHeight : 0
            showExpanded: root.ribbonBarShowExpanded
            listTitle: topBar.projectTitle
            titleOptionsMenuEnabled: root.titleOptionsMenuEnabled
            inspectorVisible: root.sideBarRightVisible
            currentPerspective: root.projectDockVisible ? 0 : 1
            taskStyleSelectionIconId: ribbonLayoutItem.taskStyleSelectionIconId
            taskFilterSelectionIconId: ribbonLayoutItem.taskFilterSelectionIconId
            readonly property real implicitRibbonHeight: tabStripHeight + (showExpanded ? panelHeight : 0)

            // Where the task view writes the icons of the task style and
            // the task type filter.
            Item {
                id: ribbonLayoutItem
                objectName: "ribbonLayoutItem"
                property int taskStyleSelectionIconId: 0
                property int taskFilterSelectionIconId: 0
            }

            onShowTaskStylePicker: root.showRibbonPicker("ribbonTaskStylePicker", ribbonTaskStyleInset, ribbonTaskStyleWidth)
            onShowSortPicker: root.showRibbonPicker("ribbonSortPicker", ribbonSortInset, ribbonSortWidth)
            onShowTaskFilterPicker: root.showRibbonPicker("ribbonTaskFilterPicker", ribbonTaskFilterInset, ribbonTaskFilterWidth)
            onShowAutomatePicker: root.showRibbonPicker("ribbonAutomatePicker", ribbonAutomateInset, ribbonAutomateWidth)
            onShowImportPicker: root.showRibbonPicker("ribbonImportPicker", ribbonImportInset, ribbonImportWidth)
            onShowZoomScalePicker: root.showRibbonPicker("actionBarViewScalePicker", ribbonZoomScaleInset, ribbonZoomScaleWidth)
            onShowAuthorizePicker: root.showRibbonPicker("authorizePicker", ribbonAuthorizeInset, ribbonAuthorizeWidth)
            onShowManageCloudPicker: root.showRibbonPicker("manageCloudPicker", ribbonManageCloudInset, ribbonManageCloudWidth)
            onShowFullMenuPicker: root.showRibbonPicker("ribbonFullMenuPicker", ribbonFullMenuInset, ribbonFullMenuWidth)
            onShowOptionsMenu: root.showTitleOptions(ribbon, width / 2, tabStripHeight)
            onShowBackstage: root.showRibbonBackstage()
            onShowSettings: root.showRibbonBackstageSettings("GENERAL")
            onShowLibrary: root.callHandler("qmlPerspectiveButtonPressed", [0])
            onShowHelp: root.loadHelpOverlay()
            onToggleInspector: root.toggleSideBarRight()
            onSearchResultsRequested: root.goToSearchResults()
        }

        Item {
            id: scopeBarFrame
            // Shown for a while by a search, or for good.
            property bool showTemporary: false

            objectName: "mapExtScopeBarFrame_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: ribbon.bottom
            height: scopeBar.permanent || showTemporary ? scopeBar.implicitHeight : 0
            clip: true

            MapExtScopeBar {
                id: scopeBar
                objectName: "mapExtScopeBar"
                anchors.fill: parent
                // Where the list has a day bar the calendar opens below it;
                // elsewhere the calendar button leads to Next Actions for
                // today, with the calendar open.
                onCalendarToggled: {
                    if (dayBar.visible)
                        filterBar.toggleFilterBarExpandedState()
                    else
                        root.callHandler("goToReviewNextStepsForDateRequested",
                                         [Qt.formatDate(new Date(), "yyyy-MM-dd")])
                }
                onSearchActivationRequested: ribbon.activateSearch()
                onSearchResultsRequested: root.goToSearchResults()
                dark: contentArea.isDark
                showsSearchField: !root.ribbonBarVisible
            }
        }

        MapExtTopBar {
            id: topBar

            objectName: "mapExtTopBar"
            titleObjectName: "listTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: scopeBarFrame.bottom
            height: implicitHeight
            // Search results show what narrows them, the row limit among
            // it, so that a limited search says so and can be widened.
            showSearchModeOptions: root.searchResultsShown
            searchUpdatesEnabled: root.searchResultsShown
            titleOptionsMenuEnabled: root.titleOptionsMenuEnabled
            projectActionEnabled: root.projectSettingsOverlayEnabled
            contextActionEnabled: root.contextSettingsOverlayEnabled
            dashboardActionEnabled: root.dashboardSettingsOverlayEnabled
            darkColorMode: !root.topBarDarkUIStyle
            backgroundColor: root.topBarSolidBackgroundColor_ === 1
                             ? (root.topBarDarkUIStyle ? XATheme.colors.titleBarActive : XATheme.colors.paper)
                             : "transparent"
            onProjectSettingsClicked: root.toggleSettingsOverlay(0)
            onContextSettingsClicked: root.toggleSettingsOverlay(1)
            onDashboardSettingsClicked: root.toggleSettingsOverlay(2)
            onOptionsMenuClicked: root.showTitleOptions(topBar, dropMenuInsetX, dropMenuInsetY)
            onViewStyleSelectionRequested: root.showTopBarPicker("actionBarViewStylePicker", viewStyleMenuInsetX, viewStyleMenuInsetY)
            onGroupStyleSelectionRequested: root.showTopBarPicker("actionBarGroupStylePicker", groupStyleMenuInsetX, groupStyleMenuInsetY)
            onColumnStyleSelectionRequested: root.showTopBarPicker("actionBarColumnStylePicker", columnStyleMenuInsetX, columnStyleMenuInsetY)
            onViewFilterSelectionRequested: root.showTopBarPicker("actionBarViewFilterPicker", viewFilterMenuInsetX, viewFilterMenuInsetY)
        }

        Item {
            id: filterBar

            property int sideBarButtonType: 0
            property int selection: -1
            property bool expanded: false
            property bool expandable: false
            // The day chosen in the calendar, "yyyy-MM-dd", or empty while a
            // bucket is chosen; kept here, as the calendar is made only when
            // first shown.
            property string chosenDay: ""

            function showFilterBar(preselection, expandable) {
                filterBar.selection = preselection
                filterBar.expandable = expandable
                if (!expandable)
                    filterBar.expanded = false
                filterBar.chosenDay = ""
                filterBar.visible = true
            }
            function hideFilterBar() {
                filterBar.visible = false
            }
            // A list loaded for one day shows the bar with its calendar open
            // at that day.
            function expandFilterBar(animate, dts) {
                filterBar.expandable = true
                filterBar.expanded = true
                var day = (dts || "").substring(0, 10)
                if (day.length === 10)
                    filterBar.chosenDay = day
                filterBar.visible = true
            }
            function collapseFilterBar(animate, dts) {
                filterBar.expanded = false
            }
            function toggleFilterBarExpandedState() {
                filterBar.expanded = !filterBar.expanded
            }
            function setFilterBarPickerSelection(selection) {
                filterBar.selection = selection
            }
            function filterBarPickerSelection() {
                return filterBar.selection
            }

            objectName: "mapFilterBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: topBar.bottom
            height: Math.max(dayBar.height, durationBar.height)
                    + (dayCalendar.visible ? dayCalendar.height + 8 * XATheme.scale : 0)

            Item {
                objectName: "mapExtButtonFilterBar"
                // Set by the view with the filter bar's look.
                property bool filterBarDarkUIStyle: false
                anchors.fill: parent
            }

            MapExtButtonFilterBar {
                id: dayBar
                objectName: "mapExtDayBar"
                anchors.left: parent.left
                anchors.leftMargin: 20 * XATheme.scale
                anchors.right: parent.right
                anchors.rightMargin: 20 * XATheme.scale
                anchors.top: parent.top
                visible: filterBar.visible && (root.shownUID === root.nextStepsUID
                                               || root.shownUID === "INTERNAL REVIEW SOMEDAY")
                         && root.calendarBar !== null
                buckets: visible ? root.calendarBar.list : []
                selection: filterBar.selection
                onBucketChosen: {
                    filterBar.selection = index
                    root.callHandler("pickerbarSelectionChanged", [action, index])
                }
            }
            MapExtButtonFilterBar {
                id: durationBar
                objectName: "mapExtDurationBar"
                anchors.left: parent.left
                anchors.leftMargin: 20 * XATheme.scale
                anchors.right: parent.right
                anchors.rightMargin: 20 * XATheme.scale
                anchors.top: parent.top
                visible: filterBar.visible && root.shownUID === "INTERNAL REVIEW DURATION"
                         && root.durationBarList !== null
                buckets: visible ? root.durationBarList.list : []
                selection: filterBar.selection
                onBucketChosen: {
                    filterBar.selection = index
                    root.callHandler("pickerbarSelectionChanged", [action, index])
                }
            }
            // The calendar under the day bar, made when first shown or
            // ahead of need just after the first frame.
            LaterLoader {
                id: dayCalendar
                anchors.left: parent.left
                anchors.leftMargin: 20 * XATheme.scale
                anchors.top: dayBar.bottom
                anchors.topMargin: visible ? 4 * XATheme.scale : 0
                width: item ? item.implicitWidth : 0
                visible: dayBar.visible && filterBar.expanded
                height: visible && item ? item.implicitHeight : 0
                onVisibleChanged: if (visible) makeNow()
                Component.onCompleted: if (visible) makeNow()
                sourceComponent: MapExtFilterBarCalendar {
                    objectName: "mapExtDayBarCalendar"
                    chosenDay: filterBar.chosenDay
                    onDayChosen: {
                        filterBar.chosenDay = day
                        filterBar.selection = -1
                        root.callHandler("pickerbarCalendarSelectionChanged", [day])
                    }
                }
            }
        }

        // The scrollable, zoomable task area that holds the nodes.
        Item {
            id: scrollView

            property int viewportWidth: width
            property int viewportHeight: height
            property int viewportBottomInset: 0
            property bool __readjustingSize: false
            property bool locked: false

            signal scrollViewMoved()

            function mapX() {
                return flickable.contentX
            }
            function mapY() {
                return flickable.contentY
            }
            function mapSetX(offsetX) {
                flickable.contentX = offsetX
            }
            function mapSetY(offsetY) {
                flickable.contentY = offsetY
            }
            // What a point in the map container is shifted by on its way to
            // the task view: the scroll offset and the scroll view's place.
            function mapItemX(itemx) {
                return scrollView.x - flickable.contentX
            }
            function mapItemY(itemy) {
                return scrollView.y - flickable.contentY
            }
            function mapWidth() {
                return mapContainer.width * mapContainer.scale
            }
            function mapHeight() {
                return mapContainer.height * mapContainer.scale
            }
            function mapGoToTopCorner() {
                flickable.contentX = 0
                flickable.contentY = 0
            }
            function setupFlickable(direction) {
                flickable.flickableDirection = direction
                scrollView.mapGoToTopCorner()
            }
            function setupFlickableForList() {
                scrollView.setupFlickable(Flickable.VerticalFlick)
            }
            function setupFlickableForMap() {
                scrollView.setupFlickable(Flickable.HorizontalAndVerticalFlick)
            }
            function setupFlickableForDashboard() {
                scrollView.setupFlickable(Flickable.HorizontalAndVerticalFlick)
            }
            function setupFlickableForKanbanBoard() {
                scrollView.setupFlickable(Flickable.HorizontalFlick)
            }
            function setupFlickableForMatrix() {
                scrollView.setupFlickable(Flickable.HorizontalAndVerticalFlick)
            }
            function lockFlickable() {
                scrollView.locked = true
            }
            function unlockFlickable() {
                scrollView.locked = false
            }

            objectName: "mapScrollView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: filterBar.bottom
            anchors.topMargin: 8 * XATheme.scale
            anchors.bottom: parent.bottom
            // A new size of the view fits the built scene to it again: once
            // the viewport's own size holds it, which the refit reads.
            onViewportWidthChanged: scrollView.refit()
            onViewportHeightChanged: scrollView.refit()
            function refit() {
                if (!scrollView.__readjustingSize && typeof QtHandler !== "undefined" && QtHandler)
                    QtHandler.refitMapToViewport()
            }

            Flickable {
                id: flickable
                objectName: "flickableItem"
                anchors.fill: parent
                clip: true
                interactive: !scrollView.locked
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: mapContainer.width * mapContainer.scale
                contentHeight: mapContainer.height * mapContainer.scale
                onContentXChanged: if (!scrollView.__readjustingSize) scrollView.scrollViewMoved()
                onContentYChanged: if (!scrollView.__readjustingSize) scrollView.scrollViewMoved()

                PinchArea {
                    objectName: "mapPinchArea"
                    width: Math.max(flickable.width, flickable.contentWidth)
                    height: Math.max(flickable.height, flickable.contentHeight)
                    pinch.target: mapContainer
                    pinch.minimumScale: 0.25
                    pinch.maximumScale: 2
                    onPinchFinished: root.callHandler("setScaleFactor", [mapContainer.scale])

                    Item {
                        id: mapContainer

                        property bool acceptDrop: true
                        // The nodes the view build placed here, beside the connector
                        // layer, the mouse area and the drop area.
                        readonly property bool hasNodes: {
                            // The layers here and a review day's calendar events are
                            // no nodes; the nodes come after them.
                            for (var i = mapContainer.children.length - 1; i >= 0; --i) {
                                var name = mapContainer.children[i].objectName
                                if (name !== "calendarPreview" && name !== "connectorLayer"
                                        && name !== "mapMouseArea" && name !== "mapDropArea")
                                    return true
                            }
                            return false
                        }

                        function setFocus() {
                            mapContainer.forceActiveFocus()
                        }
                        function enableDropMode() {
                            mapContainer.acceptDrop = true
                        }
                        function disableDropMode() {
                            mapContainer.acceptDrop = false
                        }

                        objectName: "mapContainer"
                        transformOrigin: Item.TopLeft
                        // The view sizes the container to what it holds; a
                        // binding to the scroll view would shrink it for a moment
                        // whenever the window grows, and the list would lose
                        // its place. The first size is the scroll view's.
                        Component.onCompleted: {
                            width = scrollView.width
                            height = scrollView.height
                        }
                        focus: true
                        // The list is a stop of Tab and Shift+Tab, before the inspector's fields.
                        activeFocusOnTab: true

                        Keys.onPressed: event.accepted = root.handleKey(event.key, event.modifiers, event.text)

                        // The maps' connectors, drawn under the nodes because this layer
                        // comes first: a stacking value on each connector instead would
                        // have the window sort the container's children anew with every
                        // node a build adds.
                        Item {
                            objectName: "connectorLayer"
                        }
                        MouseArea {
                            id: mapMouseArea
                            objectName: "mapMouseArea"
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton
                            onPressed: mapContainer.setFocus()
                            onClicked: {
                                root.callHandler("closeAllPickers", [])
                                root.callHandler("deselectAll", [""])
                            }
                        }
                        DropArea {
                            id: mapDropArea
                            objectName: "mapDropArea"
                            anchors.fill: parent
                            enabled: mapContainer.acceptDrop
                            onEntered: root.isValidDropTarget = true
                            onExited: {
                                root.isValidDropTarget = false
                                root.callHandler("removeDropTargetMarker", [])
                            }
                            onDropped: {
                                root.isValidDropTarget = false
                                if (drop.hasUrls && drop.urls.length > 0)
                                    root.callHandler("dropURLOnMap", [drop.x, drop.y, drop.urls[0].toString(),
                                                                      "", "", 0, ""])
                            }
                        }
                    }
                }
            }

            // The shown list as rows, until the view build places its nodes.
            ListView {
                id: taskList
                objectName: "mapExtTaskList"
                anchors.fill: parent
                clip: true
                visible: !mapContainer.hasNodes
                model: taskRows

                delegate: Item {
                    id: taskRow

                    required property string title
                    required property int depth
                    required property bool isSection

                    objectName: isSection ? "taskSectionRow" : "taskRow"
                    width: ListView.view.width
                    height: (isSection ? 28 : 32) * XATheme.scale

                    Text {
                        objectName: taskRow.isSection ? "taskSectionText" : "taskRowText"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: (24 + 24 * taskRow.depth) * XATheme.scale
                        text: taskRow.title
                        textFormat: Text.PlainText
                        font: taskRow.isSection ? XATheme.fonts.panelTitle : XATheme.fonts.sidebarRow
                        color: taskRow.isSection ? XATheme.colors.secondaryText : XATheme.colors.titleText
                    }
                }
            }

            Text {
                objectName: "emptyListNote"
                anchors.left: parent.left
                anchors.leftMargin: 24 * XATheme.scale
                anchors.top: parent.top
                anchors.topMargin: 4 * XATheme.scale
                visible: taskRows.count === 0 && !mapContainer.hasNodes
                text: qsTr("No tasks in this list.")
                textFormat: Text.PlainText
                font: XATheme.fonts.viewNote
                color: XATheme.colors.secondaryText
            }
        }

        // Adds a task; a double click adds one at the top level.
        Image {
            id: floatingActionButton
            objectName: "floatingActionButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20 * XATheme.scale
            width: 44 * XATheme.scale
            height: 44 * XATheme.scale
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            source: "qrc:/QMLUI/Map/pics/containerAddButton.svg"

            Timer {
                id: singleClickTimer
                objectName: "singleClickTimer_"
                interval: Qt.styleHints.mouseDoubleClickInterval
                onTriggered: root.callHandler("qmlAddButtonPressed", [])
            }
            MouseArea {
                anchors.fill: parent
                onClicked: singleClickTimer.restart()
                onDoubleClicked: {
                    singleClickTimer.stop()
                    root.callHandler("qmlAddTopLevelButtonPressed", [])
                }
            }
        }
    }

    // The task inspector at the right: a narrow handle while hidden, the
    // inspector of the selected task, or a note for no, several or
    // read-only selections.
    Item {
        id: sideBarRight

        function setSelectionCount(count, readOnly) {
            root.inspectorSelectionCount = count
            root.inspectorReadOnly = readOnly
            // Every sync with one task selected, not only a change to one:
            // a click from one task to the next keeps the count at one. The
            // inspector is made here when no preload has made it yet.
            if (count === 1) {
                inspectorLoader.active = true
                root.callHandler("loadInspectorValues", [])
            }
        }

        objectName: "mapSideBarRight"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.sideBarRightVisible ? 320 * XATheme.scale : 30 * XATheme.scale
        x: root.width - width

        // Collapsed: the handle that opens the inspector.
        Rectangle {
            objectName: "mapSideBarRightHandle"
            anchors.fill: parent
            visible: !root.sideBarRightVisible
            color: "transparent"

            Image {
                objectName: "mapSideBarRightHandleIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16 * XATheme.scale
                width: 20 * XATheme.scale
                height: 20 * XATheme.scale
                sourceSize.width: width * 2
                sourceSize.height: height * 2
                source: "qrc:/QMLUI/Map/pics/containerInspectorHandle.svg"
            }
            Text {
                objectName: "mapSideBarRightCollapsedLabel"
                anchors.centerIn: parent
                rotation: 90
                text: qsTr("Task Details Inspector")
                textFormat: Text.PlainText
                font: XATheme.fonts.smallButton
                color: XATheme.colors.secondaryText
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.callHandler("showTaskInspector", [])
            }
        }

        // Expanded: the inspector's frame.
        MapExtContainerOverlayBackground {
            objectName: "mapSideBarRightFrame"
            anchors.fill: parent
            visible: root.sideBarRightVisible
            color: XATheme.colors.panelBackground
            borderColor: XATheme.colors.dialogBorder
            _stroke: true
            _topLeftRadius: 10 * XATheme.scale
        }

        Item {
            anchors.fill: parent
            visible: root.sideBarRightVisible

            Text {
                id: inspectorHeader
                objectName: "mapSideBarRightTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16 * XATheme.scale
                y: 16 * XATheme.scale
                text: qsTr("Task Details")
                textFormat: Text.PlainText
                // A long title ("Aufgabendetails") pushes the flags aside and
                // gives way only where the Done button begins.
                width: Math.min(implicitWidth, parent.width - anchors.leftMargin - inspectorDoneButton.width
                                - inspectorFlagButtons.width - 40 * XATheme.scale)
                elide: Text.ElideRight
                font: XATheme.fonts.panelTitle
                color: XATheme.colors.titleText
            }
            Text {
                id: inspectorDoneButton
                objectName: "mapSideBarRightDoneButton"
                anchors.right: parent.right
                anchors.rightMargin: 16 * XATheme.scale
                anchors.verticalCenter: inspectorHeader.verticalCenter
                text: qsTr("Done")
                textFormat: Text.PlainText
                font: XATheme.fonts.popoverAction
                color: XATheme.colors.popoverAction

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * XATheme.scale
                    onClicked: root.callHandler("hideTaskInspector", [])
                }
            }

            MapExtTaskFlagButtons {
                id: inspectorFlagButtons
                objectName: "mapExtTaskFlagButtons"
                x: Math.max((parent.width - width) / 2, inspectorHeader.x + inspectorHeader.width + 8 * XATheme.scale)
                anchors.verticalCenter: inspectorHeader.verticalCenter
                visible: inspectorLoader.visible
                itemModelIndex: inspectorLoader.item ? inspectorLoader.item.itemModelIndex : null
                flagged: inspectorLoader.item ? inspectorLoader.item.itemFlag : 0
            }

            Loader {
                id: inspectorLoader
                objectName: "sbrInspectorLoader_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: inspectorHeader.bottom
                anchors.topMargin: 12 * XATheme.scale
                anchors.bottom: parent.bottom
                // Made by the preload after start-up or by the first single
                // selection, whichever comes first; then kept.
                active: false
                visible: root.inspectorSelectionCount === 1 && !root.inspectorReadOnly
                sourceComponent: MapExtInspector {
                    inspectorDarkUIStyle: root.inspectorDarkUIStyle
                }
            }

            // What the inspector shows when there is no one task to edit.
            Column {
                objectName: "mapSideBarRightNote"
                anchors.centerIn: parent
                width: parent.width - 32 * XATheme.scale
                spacing: 6 * XATheme.scale
                visible: root.inspectorSelectionCount !== 1 || root.inspectorReadOnly

                Text {
                    objectName: "mapSideBarRightNoteText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.inspectorReadOnly && root.inspectorSelectionCount === 1 ? qsTr("Project is read-only.")
                                                 : root.inspectorSelectionCount > 1 ? qsTr("Multiple items selected.")
                                                                                    : qsTr("No item selected.")
                    textFormat: Text.PlainText
                    font: XATheme.fonts.viewNote
                    color: XATheme.colors.secondaryText
                }
                Text {
                    objectName: "mapSideBarRightNoteHint"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: XATheme.platform === "ios" || XATheme.platform === "android" ? qsTr("Tap to hide.")
                                                                                     : qsTr("Click to hide.")
                    textFormat: Text.PlainText
                    font: XATheme.fonts.smallButton
                    color: XATheme.colors.secondaryText
                }
                MouseArea {
                    width: parent.width
                    height: 1
                }
            }
            MouseArea {
                anchors.fill: parent
                z: -1
                enabled: root.inspectorSelectionCount !== 1 || root.inspectorReadOnly
                onClicked: root.callHandler("hideTaskInspector", [])
            }
        }
    }

    // The settings overlays of the shown project, context and dashboard.
    component SettingsOverlay: MapExtContainerOverlayBackground {
        id: overlay

        property string title
        property string detailsName
        // The panel file shown inside, which then carries detailsName.
        property string detailsSource
        // The controller's slot told when the overlay closes.
        property string closedCall

        x: (root.width - width) / 2
        y: 60 * XATheme.scale
        width: Math.min(560 * XATheme.scale, root.width - 40 * XATheme.scale)
        height: root.height - y
        visible: false
        _stroke: true
        _topLeftRadius: 12 * XATheme.scale
        _topRightRadius: 12 * XATheme.scale
        onVisibleChanged: if (!visible) root.callHandler(overlay.closedCall, [])
        // Escape that no field inside took closes the overlay.
        Keys.onEscapePressed: root.closeSettingsOverlays()

        // The panel inside is made once, on the first call.
        function loadDetails() {
            if (overlay.detailsSource !== "")
                detailsLoader.active = true
        }
        function scrollToTop() {
            if (detailsLoader.item && typeof detailsLoader.item.scrollToTop === "function")
                detailsLoader.item.scrollToTop()
        }

        // A click on the overlay's own ground keeps it open and takes the
        // keys from the list behind it.
        MouseArea {
            anchors.fill: parent
            onPressed: overlay.forceActiveFocus()
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14 * XATheme.scale
            text: overlay.title
            textFormat: Text.PlainText
            font: XATheme.fonts.overlayTitle
            // The overlay is paper in either look; its title is ink.
            color: XATheme.colors.ink
        }
        Text {
            objectName: "settingsOverlayDoneButton"
            anchors.right: parent.right
            anchors.rightMargin: 16 * XATheme.scale
            y: 14 * XATheme.scale
            text: qsTr("Done")
            textFormat: Text.PlainText
            font: XATheme.fonts.popoverAction
            color: XATheme.colors.popoverAction
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6 * XATheme.scale
                cursorShape: Qt.PointingHandCursor
                onClicked: root.closeSettingsOverlays()
            }
        }
        Item {
            objectName: overlay.detailsSource === "" ? overlay.detailsName : ""
            anchors.fill: parent
            anchors.topMargin: 48 * XATheme.scale
            Loader {
                id: detailsLoader
                anchors.fill: parent
                active: false
                source: overlay.detailsSource
                onLoaded: item.objectName = overlay.detailsName
            }
        }
    }
    // A press beside an open settings overlay closes it and still reaches
    // what lies there (a library entry, a task).
    MouseArea {
        objectName: "settingsOverlayShade"
        anchors.fill: parent
        visible: root.isSettingsOverlayVisible()
        onPressed: {
            // The title toggles the overlay on its own click.
            if (!topBar.titleAreaContains(this, mouse.x, mouse.y))
                root.hideSettingsOverlays()
            mouse.accepted = false
        }
    }
    SettingsOverlay {
        id: projectSettingsOverlay
        objectName: "mapExtPSInspector"
        detailsName: "mapExtPSInspectorDetails"
        detailsSource: "qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml"
        title: qsTr("Project Settings")
        closedCall: "projectSettingsInpectorDidHide"
    }
    SettingsOverlay {
        id: contextSettingsOverlay
        objectName: "mapExtCSInspector"
        detailsName: "mapExtCSInspectorDetails"
        detailsSource: "qrc:/QMLUI/Map/MapExtContextSettingsInspector.qml"
        title: qsTr("Context Settings")
        closedCall: "contextSettingsInpectorDidHide"
    }
    SettingsOverlay {
        id: dashboardSettingsOverlay
        objectName: "mapExtDashboardInspector"
        detailsName: "mapExtDashboardInspectorDetails"
        title: qsTr("Dashboard Settings")
        closedCall: "dashboardSettingsInpectorDidHide"
    }

    // The backstage of the ribbon, loaded while it is shown.
    Loader {
        id: backstageLoader
        objectName: "mapExtRibbonBackstageLoader_"
        anchors.fill: parent
        active: false
        source: "qrc:/QMLUI/Map/RibbonBackstage.qml"
        onLoaded: {
            item.objectName = "mapExtRibbonBackstage"
            if (root.backstageSettingsSection !== "") {
                item.preselectSection("SETTINGS")
                item.preselectSettingsSection(root.backstageSettingsSection)
            }
        }
    }
    Connections {
        target: backstageLoader.item
        function onHideBackstage() { root.hideRibbonBackstage() }
    }
    // A click on a task's paper clip chooses the task; its attachments then
    // open in the details, once they show that task.
    property string attachmentsWantedFor: ""
    function showAttachmentsWhenShown() {
        var inspector = inspectorLoader.item
        if (root.attachmentsWantedFor === "" || !inspector || inspector.itemUID !== root.attachmentsWantedFor)
            return
        root.attachmentsWantedFor = ""
        inspector.showAttachments()
    }
    Connections {
        target: typeof QtHandler === "undefined" ? null : QtHandler
        ignoreUnknownSignals: true
        function onGoToAttachmentForItemRequested(uid) {
            root.attachmentsWantedFor = uid
            root.showSideBarRight()
            inspectorLoader.active = true
            Qt.callLater(root.showAttachmentsWhenShown)
        }
    }
    Connections {
        target: inspectorLoader.item
        ignoreUnknownSignals: true
        function onItemUIDChanged() { Qt.callLater(root.showAttachmentsWhenShown) }
        function onItemAttachmentCountChanged() { Qt.callLater(root.showAttachmentsWhenShown) }
    }

    // The shade behind an open picker: a press outside closes it.
    MouseArea {
        objectName: "pickerBackgroundOverlay"
        anchors.fill: parent
        visible: root.openPicker !== null && root.openPicker.visible
        onPressed: {
            root.hideAllPicker()
            root.callHandler("closeAllPickers", [])
        }
    }

    // The option pickers; the lists come from the controller.
    component OptionPicker: MapExtContainerOverlayBackground {
        id: picker

        property string title
        property string targetUID: ""
        // The task view's list, the row it marks and the handler of a
        // choice, by name; an action list hands the handler the row's
        // action, an index list its position. Both are followed by
        // choiceArgs.
        property string listCall: ""
        property var listArgs: []
        property string selectionCall: ""
        property string choiceCall: ""
        property var choiceArgs: []
        property var rows: []
        property int selectedIndex: -1
        readonly property real rowHeight: 24 * XATheme.scale
        readonly property real separatorHeight: 9 * XATheme.scale
        readonly property real listTop: (title === "" ? 8 : 34) * XATheme.scale

        signal chosen(int index, string label, string action)

        function showPage(page) {
        }
        function rowLabel(row) {
            return typeof row === "string" ? row : (row && row.label !== undefined ? row.label : "")
        }
        function rowAction(row) {
            return typeof row === "string" ? (row === "-" ? "-" : "") : (row && row.action !== undefined ? row.action : "")
        }
        function reload() {
            if (picker.listCall === "")
                return
            var list = root.callHandler(picker.listCall, picker.listArgs)
            picker.rows = list ? list : []
            var marked = picker.selectionCall !== "" ? root.callHandler(picker.selectionCall, []) : -1
            picker.selectedIndex = marked === undefined ? -1 : marked
        }
        // Where a row stands, from the list itself: the rows are in place (and
        // the picker as high as they need) the moment the list is filled,
        // before a frame has laid anything out, so the picker opens inside
        // the window and a click lands on the row under the pointer.
        function rowTop(index) {
            var top = 0
            for (var i = 0; i < index && i < picker.rows.length; ++i)
                top += picker.rowAction(picker.rows[i]) === "-" ? picker.separatorHeight : picker.rowHeight
            return top
        }
        function choose(index) {
            var row = picker.rows[index]
            var action = picker.rowAction(row)
            root.hideAllPicker()
            picker.chosen(index, picker.rowLabel(row), action)
            if (picker.choiceCall === "")
                return
            var first = typeof row === "string" ? index : action
            root.callHandler(picker.choiceCall, [first].concat(picker.choiceArgs))
        }

        width: 280 * XATheme.scale
        height: listCall === "" ? 320 * XATheme.scale
                                : listTop + listColumn.height + 8 * XATheme.scale
        visible: false
        _stroke: true
        _topLeftRadius: 8 * XATheme.scale
        _topRightRadius: 8 * XATheme.scale

        PickerListKeys {
            // Only a list of rows; a picker with a page of its own keeps its keys.
            enabled: picker.listCall !== ""
            count: picker.rows.length
            current: picker.selectedIndex
            skipped: function(index) { return picker.rowAction(picker.rows[index]) === "-" }
            onMarkRequested: picker.selectedIndex = index
            onChooseRequested: picker.choose(index)
            onDismissRequested: root.hideAllPicker()
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * XATheme.scale
            text: picker.title
            textFormat: Text.PlainText
            font: XATheme.fonts.pickerTitle
            // The pop-over is white in either look, as its rows are ink.
            color: XATheme.colors.pickerSecondaryText
        }
        Item {
            id: listColumn
            x: 6 * XATheme.scale
            y: picker.listTop
            width: picker.width - 12 * XATheme.scale
            height: picker.rowTop(picker.rows.length)
            Repeater {
                model: picker.rows
                delegate: Item {
                    id: listRow
                    required property var modelData
                    required property int index
                    readonly property bool separator: picker.rowAction(modelData) === "-"
                    objectName: picker.objectName + "Row" + index
                    y: picker.rowTop(index)
                    width: listColumn.width
                    height: separator ? picker.separatorHeight : picker.rowHeight
                    Rectangle {
                        visible: listRow.separator
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 * XATheme.scale
                        width: parent.width - 16 * XATheme.scale
                        height: Math.max(1, XATheme.scale)
                        color: XATheme.colors.popoverDivider
                    }
                    PickerForActionListButton {
                        visible: !listRow.separator
                        anchors.fill: parent
                        text: listRow.separator ? "" : picker.rowLabel(listRow.modelData)
                        selected: listRow.index === picker.selectedIndex
                        onClicked: picker.choose(listRow.index)
                    }
                }
            }
        }
    }
    // The pickers, made just after the first frame (makePickersAhead) or
    // when one is first asked for, whichever comes first; then kept.
    LaterLoader {
        id: pickerLayer
        objectName: "optionPickerLayer"
        anchors.fill: parent
        sourceComponent: Item {
            MapExtStringListPicker {
                id: ribbonFullMenuPicker
                objectName: "ribbonFullMenuPicker"
                listCall: "tabBarMenuPickerList"
                onChosen: ribbon.selectTab(ribbon.tabNames[index])
                title: qsTr("Menu")
            }
            MapExtStringListPicker {
                id: ribbonTaskStylePicker
                objectName: "ribbonTaskStylePicker"
                listCall: "taskStylePickerList"; selectionCall: "taskStylePickerSelection"; choiceCall: "taskStylePickerSelectionChanged"
                title: qsTr("Task Style")
            }
            MapExtStringListPicker {
                id: ribbonSortPicker
                objectName: "ribbonSortPicker"
                listCall: "sortTasksPickerList"; selectionCall: "sortTasksPickerSelection"; choiceCall: "sortTasksPickerSelectionChanged"
                title: qsTr("Auto Sort")
            }
            MapExtStringListPicker {
                id: ribbonTaskFilterPicker
                objectName: "ribbonTaskFilterPicker"
                listCall: "taskFilterPickerList"; selectionCall: "taskFilterPickerSelection"; choiceCall: "taskFilterPickerSelectionChanged"
                title: qsTr("Filter")
            }
            MapExtStringListPicker {
                id: ribbonAutomatePicker
                objectName: "ribbonAutomatePicker"
                listCall: "automatePickerList"; choiceCall: "automatePickerSelectionChanged"
                title: qsTr("Automate")
            }
            MapExtActionListPicker {
                id: ribbonImportPicker
                objectName: "ribbonImportPicker"
                listCall: "importPickerList"; choiceCall: "importPickerSelectionChanged"
                title: qsTr("Import")
            }
            OptionPicker {
                id: scopeBarPicker
                objectName: "scopeBarPicker"
                listCall: "scopePickerList"; choiceCall: "scopePickerSelectionChanged"
            }
            OptionPicker {
                id: detailsTaskAutomatePicker
                objectName: "detailsTaskAutomatePicker"
                listCall: "taskAutomateActionList"; choiceCall: "taskAutomateActionListSelectionChanged"
            }
            OptionPicker {
                id: detailsProjectAutomatePicker
                objectName: "detailsProjectAutomatePicker"
                listCall: "projectAutomateActionList"; choiceCall: "projectAutomateActionListSelectionChanged"
                title: qsTr("Project")
            }
            OptionPicker {
                id: detailsContextAutomatePicker
                objectName: "detailsContextAutomatePicker"
                listCall: "contextAutomateActionList"; choiceCall: "contextAutomateActionListSelectionChanged"
                title: qsTr("Context")
            }
            OptionPicker {
                id: manageCloudPicker
                objectName: "manageCloudPicker"
                title: qsTr("Manage Cloud")
            }
            OptionPicker {
                id: sortProjectsPicker
                objectName: "sortProjectsPicker"
                listCall: "sortProjectsPickerList"; selectionCall: "sortProjectsPickerSelection"; choiceCall: "sortProjectsPickerSelectionChanged"
                title: qsTr("Sort Projects")
            }
            OptionPicker {
                id: sortContextsPicker
                objectName: "sortContextsPicker"
                listCall: "sortContextsPickerList"; selectionCall: "sortContextsPickerSelection"; choiceCall: "sortContextsPickerSelectionChanged"
                title: qsTr("Sort Contexts")
            }
            OptionPicker {
                id: focusActionPicker
                objectName: "focusActionPicker"
                listCall: "focusActionPickerList"; choiceCall: "focusActionPickerSelectionChanged"
                title: qsTr("Focus Actions")
            }
            OptionPicker {
                id: projectsActionPicker
                objectName: "projectsActionPicker"
                listCall: "projectsActionPickerList"; choiceCall: "projectsActionPickerSelectionChanged"
                title: qsTr("Project Actions")
            }
            OptionPicker {
                id: contextsActionPicker
                objectName: "contextsActionPicker"
                listCall: "contextsActionPickerList"; choiceCall: "contextsActionPickerSelectionChanged"
                title: qsTr("Context Actions")
            }
            OptionPicker {
                id: actionBarActionPicker
                objectName: "actionBarActionPicker"
                listCall: "actionBarShowOptionsForSelection"; choiceCall: "actionBarShowOptionsForSelectionChanged"
                title: qsTr("Actions")
            }
            OptionPicker {
                id: actionBarViewStylePicker
                objectName: "actionBarViewStylePicker"
                listCall: "actionBarViewStylesForSelection"; choiceCall: "actionBarViewStylesForSelectionChanged"; choiceArgs: [topBar.projectUID]
                title: qsTr("View Style")
            }
            OptionPicker {
                id: actionBarGroupStylePicker
                objectName: "actionBarGroupStylePicker"
                listCall: "actionBarGroupingStylesForSelection"; choiceCall: "actionBarGroupingStylesForSelectionChanged"; choiceArgs: [topBar.projectUID]
                title: qsTr("Group Style")
            }
            OptionPicker {
                id: actionBarColumnStylePicker
                objectName: "actionBarColumnStylePicker"
                listCall: "actionBarColumnStylesForSelection"; choiceCall: "actionBarColumnStylesForSelectionChanged"; choiceArgs: [topBar.projectUID]
                title: qsTr("Column Style")
            }
            OptionPicker {
                id: actionBarViewFilterPicker
                objectName: "actionBarViewFilterPicker"
                listCall: "actionBarViewFilterForSelection"; choiceCall: "actionBarViewFilterForSelectionChanged"; choiceArgs: [topBar.projectUID]
                title: qsTr("Sort by")
            }
            OptionPicker {
                id: actionBarViewScalePicker
                objectName: "actionBarViewScalePicker"
                listCall: "actionBarViewScalesForSelection"; choiceCall: "actionBarViewScalesForSelectionChanged"
                title: qsTr("Zoom Scale")
            }
            OptionPicker {
                id: dashboardPanelActionPicker
                objectName: "dashboardPanelActionPicker"
                title: qsTr("Dashboard Actions")
            }
            OptionPicker {
                id: swimlaneActionPicker
                objectName: "swimlaneActionPicker"
                title: qsTr("Swimlane Actions")
            }
            PickerUIStyle2 {
                id: uiStylePicker
                objectName: "uiStylePicker"
                visible: false
                inspectorDarkUIStyle: root.inspectorDarkUIStyle
                onAutohidePicker: root.hideAllPicker()
            }
            OptionPicker {
                id: authorizePicker
                objectName: "authorizePicker"
                height: authorizeContent.height
                onVisibleChanged: if (visible) authorizeContent.authenticationLevel = root.callHandler("libraryAuthenticationLevel") || 0
                PickerAuthorize {
                    id: authorizeContent
                    width: parent.width
                    // On the pop-over's paper, in either look.
                    color: "transparent"
                    border.width: 0
                    titleColor: XATheme.colors.ink
                    levelColor: XATheme.colors.ink
                    onAuthorizeButtonPressed: {
                        authorizeContent.message = root.callHandler("authorizeButtonPressed", [password]) || ""
                        authorizeContent.authenticationLevel = root.callHandler("libraryAuthenticationLevel") || 0
                        if (authorizeContent.message === "")
                            authorizeContent.resetInput()
                    }
                    onDeauthorizeButtonPressed: {
                        root.callHandler("deauthorizeButtonPressed")
                        authorizeContent.message = ""
                        authorizeContent.authenticationLevel = root.callHandler("libraryAuthenticationLevel") || 0
                    }
                }
            }
            OptionPicker {
                id: taskReviewPicker
                objectName: "taskReviewPicker"
            }
            OptionPicker {
                id: taskRepeatPicker
                objectName: "taskRepeatPicker"
                title: qsTr("Repeat Reminder")
            }
            OptionPicker {
                id: taskContextPicker
                objectName: "taskContextPicker"
            }
            OptionPicker {
                id: taskDurationPicker
                objectName: "taskDurationPicker"
                title: qsTr("Set Duration")
            }
            OptionPicker {
                id: taskProtectionPicker
                objectName: "taskProtectionPicker"
                title: qsTr("Set Protection Level")
                width: protectionContent.width
                height: protectionContent.height
                PickerSecurityLevel {
                    id: protectionContent
                    color: "transparent"
                    border.width: 0
                    titleVisible: false
                }
            }
            OptionPicker {
                id: taskProjectPicker
                objectName: "taskProjectPicker"
                title: qsTr("Set Project")
            }
            OptionPicker {
                id: taskKanbanPicker
                objectName: "taskKanbanPicker"
                title: qsTr("Set Kanban Swim Lane")
            }
            OptionPicker {
                id: taskSubtasksPicker
                objectName: "taskSubtasksPicker"
                title: qsTr("Subtasks")
            }
            readonly property var pickers: [
                ribbonFullMenuPicker, ribbonTaskStylePicker, ribbonSortPicker, ribbonTaskFilterPicker, ribbonAutomatePicker, ribbonImportPicker, scopeBarPicker, detailsTaskAutomatePicker, detailsProjectAutomatePicker, detailsContextAutomatePicker, manageCloudPicker, sortProjectsPicker, sortContextsPicker, focusActionPicker, projectsActionPicker, contextsActionPicker, actionBarActionPicker, actionBarViewStylePicker, actionBarGroupStylePicker, actionBarColumnStylePicker, actionBarViewFilterPicker, actionBarViewScalePicker, dashboardPanelActionPicker, swimlaneActionPicker, uiStylePicker, authorizePicker, taskReviewPicker, taskRepeatPicker, taskContextPicker, taskDurationPicker, taskProtectionPicker, taskProjectPicker, taskKanbanPicker, taskSubtasksPicker
            ]
        }
    }
    readonly property var optionPickers: pickerLayer.item ? pickerLayer.item.pickers : []

    // The cloud login and sharing pickers.
    MapExtContainerOverlayBackground {
        id: cloudLoginPicker

        property bool baseTokenValid: false
        property string page: ""

        function showPage(page) {
            cloudLoginPicker.page = page
        }

        objectName: "cloudLoginPicker"
        width: 320 * XATheme.scale
        height: 360 * XATheme.scale
        x: (root.width - width) / 2
        y: 60 * XATheme.scale
        visible: false
        _stroke: true
    }
    MapExtContainerOverlayBackground {
        id: cloudSharePicker

        property string page: ""

        function showPage(page) {
            cloudSharePicker.page = page
        }

        objectName: "cloudSharePicker"
        width: 320 * XATheme.scale
        height: 360 * XATheme.scale
        x: (root.width - width) / 2
        y: 60 * XATheme.scale
        visible: false
        _stroke: true
    }

    // The keyboard shortcut help, loaded while it is shown.
    Component {
        id: helpOverlayComponent_
        MapExtHelpOverlay {
            helpText: root.callHandler("shortCutHelpText", []) || ""
            onCloseRequested: root.unloadHelpOverlay()
        }
    }
    Loader {
        id: helpOverlayLoader
        objectName: "helpOverlayLoader_"
        anchors.fill: parent
        active: false
        sourceComponent: helpOverlayComponent_
    }

    AttachmentPreviewOverlay {
        id: attachmentPreview
        objectName: "attachmentPreviewOverlay"
        visible: false
    }

    // The characters of the faces the views draw in, drawn once out of
    // sight, one face at a time: the first mind map, work-breakdown
    // structure or matrix of a session then finds its glyphs in the glyph
    // cache, instead of growing the cache while it builds, which held up its
    // frames for up to a tenth of a second. The cache keeps the glyphs when
    // the text goes.
    Text {
        id: glyphWarmup

        property var faces: [XATheme.fonts.nodeTitle, XATheme.fonts.viewTitle, XATheme.fonts.smallButton,
            XATheme.fonts.panelTitle, XATheme.fonts.matrixHeader, XATheme.fonts.splashProduct]
        property int face: -1
        property int calls: 0

        objectName: "glyphWarmup"
        x: -100000
        visible: face >= 0 && face < faces.length
        textFormat: Text.PlainText
        font: visible ? faces[face] : XATheme.fonts.nodeTitle
        text: visible ? " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
                        + "\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df\u00e9\u00e8\u00e0\u00e7\u00f1\u20ac\u2026" : ""
    }
}
