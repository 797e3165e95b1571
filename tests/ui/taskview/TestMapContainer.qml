import QtQuick 2.12
import QtQuick.Window 2.12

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
        property bool inspectorDarkUIStyle: false
        property int inspectorSolidBackgroundColor_: -1
        property bool sideBarRightVisible: false
        property int initSideBarRightCalls: 0
        property int hideAllPickerCalls: 0
        property int actionBarHeight: 0

        function initSideBarRight(visible) {
            layout.sideBarRightVisible = visible
            layout.initSideBarRightCalls += 1
        }
        function isSideBarRightVisible() {
            return layout.sideBarRightVisible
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
            Item {
                objectName: "ribbonLayoutItem"
                property int taskStyleSelectionIconId: -1
            }
        }
        Item {
            objectName: "mapExtTopBar"
            property int historyCount: -1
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
            objectName: "menu_content_"
            property bool isInSourceDragOperation: false
            function cancelSourceDrag() {
                isInSourceDragOperation = false
            }
        }
        Item {
            objectName: "mapExtInspector"
            property bool inspectorDarkUIStyle: false
            property int initUIFromValuesCalls: 0
            property int deactivateEditCalls: 0
            function initUIFromValues() {
                initUIFromValuesCalls += 1
            }
            function deactivateEdit() {
                deactivateEditCalls += 1
            }
            function reviewAllDataForChanges() {
            }
        }
        Flickable {
            id: scrollView
            objectName: "mapScrollView"
            width: layout.width
            height: layout.height
            contentWidth: container.width
            contentHeight: container.height
            property int unlockFlickableCalls: 0
            property int viewportWidth: width
            property int viewportHeight: height
            property int viewportBottomInset: 0
            property bool __readjustingSize: false
            signal scrollViewMoved()
            function unlockFlickable() {
                unlockFlickableCalls += 1
            }
            function lockFlickable() {
            }
            function mapX() {
                return contentX
            }
            function mapY() {
                return contentY
            }
            function mapWidth() {
                return contentWidth
            }
            function mapHeight() {
                return contentHeight
            }
            function mapSetX(x) {
                contentX = x
            }
            function mapSetY(y) {
                contentY = y
            }

            Item {
                id: container
                objectName: "mapContainer"
                width: 800
                height: 600
                property bool acceptDrop: true
                function enableDropMode() {
                    acceptDrop = true
                }
                function disableDropMode() {
                    acceptDrop = false
                }
            }
        }
    }
}
