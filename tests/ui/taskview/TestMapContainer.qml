import QtQuick 2.12
import QtQuick.Window 2.12
import com.tallyforge.InspectorItem 1.0

// The objects of the task view's container that the view reaches by name,
// with counters where the tests watch the view's calls. The real container
// keeps these names.
Window {
    id: root
    width: 800
    height: 600
    visible: false
    color: "white"

    Item {
        id: layout
        objectName: "mapLayoutItem"
        // Sized, not anchored: the tests size the map before the window shows.
        width: 800
        height: 600

        property bool ribbonBarVisible: true
        // The library dock, the library look and the commands it ends.
        property bool projectDockVisible: true
        property bool libraryDarkUIStyle: false
        property int librarySolidBackgroundColor_: -1
        property int endEditModeCalls: 0
        property int showBackstageCalls: 0
        function endEditMode() {
            endEditModeCalls += 1
        }
        // The real container ends an edit in its menu grid here.
        function endMenuGridEdit(success) {
        }
        function showRibbonBackstage() {
            showBackstageCalls += 1
        }
        property bool ribbonBarShowExpanded: false
        property int showCloudLoginPickerCalls: 0
        function showCloudLoginPicker() {
            layout.showCloudLoginPickerCalls += 1
        }
        // No glyphs to draw: through at once.
        function warmUpGlyphs() {
            return false
        }
        property bool inspectorDarkUIStyle: false
        property int inspectorSolidBackgroundColor_: -1
        property bool sideBarRightVisible: false
        property int initSideBarRightCalls: 0
        property int hideAllPickerCalls: 0
        property int actionBarHeight: 0
        // Bar looks; -1 and "unset" mark values the view never wrote.
        property var topBarDarkUIStyle: "unset"
        property int topBarSolidBackgroundColor_: -1
        property var actionBarDarkUIStyle: "unset"
        property int actionBarSolidBackgroundColor_: -1
        property var filterBarDarkUIStyle: "unset"
        property int filterBarSolidBackgroundColor_: -1

        // What the view build and the scene reset set on the root.
        property bool isValidDropTarget: false
        property bool inDragOperation: true
        property real uiScaleFactor: 0
        property var overlayFlags: []

        function setProjectSettingsOverlayEnabled(enabled) {
            layout.overlayFlags = layout.overlayFlags.concat(["project " + enabled])
        }
        function setContextSettingsOverlayEnabled(enabled) {
            layout.overlayFlags = layout.overlayFlags.concat(["context " + enabled])
        }
        function setDashboardSettingsOverlayEnabled(enabled) {
            layout.overlayFlags = layout.overlayFlags.concat(["dashboard " + enabled])
        }
        function setTitleOptionsMenuEnabled(enabled) {
            layout.overlayFlags = layout.overlayFlags.concat(["title " + enabled])
        }

        function initSideBarRight(visible) {
            layout.sideBarRightVisible = visible
            layout.initSideBarRightCalls += 1
        }
        function isSideBarRightVisible() {
            return layout.sideBarRightVisible
        }
        // The last picture the attachment preview was asked to show.
        property string attachmentPreviewSource: "<unset>"
        function showAttachmentPreviewBase64Image(image) {
            layout.attachmentPreviewSource = image
        }
        function hideAllPicker() {
            layout.hideAllPickerCalls += 1
        }
        function showSideBarRight() {
            layout.sideBarRightVisible = true
        }
        function hideSideBarRight() {
            layout.sideBarRightVisible = false
        }

        Rectangle {
            objectName: "contentAreaBackgroundColor"
            anchors.fill: parent
            color: "white"
        }
        Item {
            objectName: "mapBackground"
            x: 40
            width: 700
            height: parent.height
            property int backgroundStyle: -1
            property string backgroundImage: "unset"
            property bool backgroundRepeat: false
        }
        Item {
            objectName: "mapExtRibbonBar"
            width: parent.width
            height: 64
            visible: layout.ribbonBarVisible
            property int currentMapStyle: 0
            property int currentPerspective: 0
            property int activateSearchCalls: 0
            function activateSearch() {
                activateSearchCalls += 1
            }
            Item {
                objectName: "ribbonLayoutItem"
                property int taskStyleSelectionIconId: -1
                property int taskFilterSelectionIconId: -1
            }
        }
        Item {
            objectName: "mapExtTopBar"
            property int historyCount: -1
            property int itemSortOrder: -1
            property int forwardHistoryCount: -1
            property string projectDuration: "unset"
            property string projectProgress: "unset"
            property int projectProgressValue: -1
            property bool projectIsReadOnly: false
            property bool joinedProjectAsManager: false
            property bool joinedProjectAsTeamMember: false
        }
        Item {
            objectName: "mapSideBarRight"
            property int selectionCount: -1
            property bool selectionReadOnly: false
            function setSelectionCount(count, readOnly) {
                selectionCount = count
                selectionReadOnly = readOnly
            }
        }
        Item {
            objectName: "mapExtButtonFilterBar"
            property var filterBarDarkUIStyle: "unset"
        }
        Item {
            objectName: "menu_content_"
            property bool isInSourceDragOperation: false
            function cancelSourceDrag() {
                isInSourceDragOperation = false
            }
            // The library list's selection and what the library drives.
            property int selectedTab: 0
            property string selectedUID: ""
            property int projectSortOrder: -1
            property int contextSortOrder: -1
            property int uiTabSize: -1
            property int uiFontSize: -1
            property int startEditCalls: 0
            property int refocusCalls: 0
            function startEdit() {
                startEditCalls += 1
            }
            function refocusAfterSearch() {
                refocusCalls += 1
            }
            // What the controller last asked the tab bar for.
            property var tabRequest: undefined
            function changeTabBarSelection(tab) {
                tabRequest = tab
                if (tab === "FOCUS" || tab === 0)
                    selectedTab = 0
                else if (tab === "PROJECT" || tab === 1)
                    selectedTab = 1
                else if (tab === "CONTEXT" || tab === 2)
                    selectedTab = 2
            }
        }
        Item {
            objectName: "projectDock_"
            width: 10
        }
        InspectorItem {
            objectName: "mapExtInspector"
            property bool inspectorDarkUIStyle: false
            property int initUIFromValuesCalls: 0
            property int deactivateEditCalls: 0
            property bool useInPlacePickers: false
            property int editTitleCalls: 0
            function editTitle() {
                editTitleCalls += 1
            }
            function initUIFromValues() {
                initUIFromValuesCalls += 1
            }
            function deactivateEdit() {
                deactivateEditCalls += 1
            }
            function reviewAllDataForChanges() {
            }
        }
        Item {
            objectName: "mapFilterBar"
            property int sideBarButtonType: -1
            property string lastCall: ""
            property int hideFilterBarCalls: 0
            function hideFilterBar() {
                lastCall = "hide"
                hideFilterBarCalls += 1
            }
            // The choice the bar shows, as the real bar keeps it.
            property int selection: -1
            function filterBarPickerSelection() {
                return selection
            }
            function setFilterBarPickerSelection(choice) {
                selection = choice
            }
            function showFilterBar(preselection, expandable) {
                lastCall = "show " + preselection + " " + expandable
                selection = preselection
            }
            function expandFilterBar(animate, dts) {
                lastCall = "expand " + animate + " " + dts
            }
        }
        Item {
            objectName: "mapExtScopeBarFrame_"
            Item {
                id: scopeBar
                objectName: "mapExtScopeBar"
                property int reloadCalls: 0
                property int selector: -2
                property int index: -2
                function reloadSelectionOptions() {
                    reloadCalls += 1
                }
                function setCurrentScopeFilter(selector, index) {
                    scopeBar.selector = selector
                    scopeBar.index = index
                }
            }
        }
        Item {
            objectName: "searchFieldInputDesktop"
            property string text: ""
        }
        Flickable {
            id: scrollView
            objectName: "mapScrollView"
            width: layout.width
            height: layout.height
            contentWidth: container.width
            contentHeight: container.height
            property int unlockFlickableCalls: 0
            property int mapGoToTopCornerCalls: 0
            function mapGoToTopCorner() {
                mapGoToTopCornerCalls += 1
            }
            property int viewportWidth: width
            property int viewportHeight: height
            property int viewportBottomInset: 0
            property bool __readjustingSize: false
            signal scrollViewMoved()
            // As the program's container: a move of the content tells the view.
            onContentXChanged: if (!__readjustingSize) scrollViewMoved()
            onContentYChanged: if (!__readjustingSize) scrollViewMoved()
            property string flickableSetup: ""
            function unlockFlickable() {
                unlockFlickableCalls += 1
            }
            property int setupFlickableForMatrixCalls: 0
            function setupFlickableForList() {
                flickableSetup = "list"
            }
            function setupFlickableForMap() {
                flickableSetup = "map"
            }
            function setupFlickableForMatrix() {
                flickableSetup = "matrix"
                interactive = false
                contentX = 0
                contentY = 0
                setupFlickableForMatrixCalls += 1
            }
            function mapX() { return contentX }
            function mapY() { return contentY }
            function mapWidth() { return contentWidth }
            function mapHeight() { return contentHeight }
            function mapSetX(offset) { contentX = offset }
            function mapSetY(offset) { contentY = offset }
            // As on the real container: the scroll offset and the view's place.
            function mapItemX(itemx) { return x - contentX }
            function mapItemY(itemy) { return y - contentY }
            function lockFlickable() {
            }

            Item {
                id: container
                objectName: "mapContainer"
                width: 800
                height: 600
                property bool acceptDrop: true
                property bool swipeActionOngoing_: true
                property real documentPixelScaleFactor: 0
                function enableDropMode() {
                    acceptDrop = true
                }
                function disableDropMode() {
                    acceptDrop = false
                }
                Item {
                    objectName: "connectorLayer"
                }
            }
        }
    }
}
