import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XATreeRowsModel 1.0

// The task view container as far as it is drawn yet: the library sidebar
// with its three tabs, a top bar with the shown list's title, the day bar of
// the review lists and the scroll view in which the task view builds the
// shown list's nodes. The full container (ribbon, inspectors) replaces it
// and keeps its object names.
Item {
    id: root

    property bool topBarExtendsWindowTitle: false
    readonly property string nextStepsUID: "INTERNAL REVIEW NEXT STEPS"
    readonly property string shownUID: typeof qtShownListUID === "undefined" ? "" : qtShownListUID
    readonly property int pickerSelection: typeof qtPickerbarSelection === "undefined" ? -1 : qtPickerbarSelection
    // The day bar's entries; the integer 0 until the task view publishes them.
    readonly property var calendarBar: typeof sideBarFilterCalendarButtonModel === "undefined"
                                       || !sideBarFilterCalendarButtonModel ? null : sideBarFilterCalendarButtonModel
    // Bumped when the library models reload, so that titles are read again.
    property int libraryRevision: 0

    function preloadInspector() {
    }
    function preloadProjectInspector() {
    }
    function preloadContextInspector() {
    }
    function preloadDashboardInspector() {
    }
    function hideAllPicker() {
    }
    function titleForUID(uid) {
        var revision = libraryRevision
        var title = focusRows.titleForUID(uid)
        if (title === "")
            title = projectRows.titleForUID(uid)
        if (title === "")
            title = contextRows.titleForUID(uid)
        return title
    }

    objectName: "mapLayoutItem"
    anchors.fill: parent

    XATreeRowsModel {
        id: focusRows
        sourceModel: focusSelectionModel
        onCountChanged: root.libraryRevision++
    }
    XATreeRowsModel {
        id: projectRows
        sourceModel: projectSelectionModel
        onCountChanged: root.libraryRevision++
    }
    XATreeRowsModel {
        id: contextRows
        sourceModel: contextSelectionModel
        onCountChanged: root.libraryRevision++
    }
    XATreeRowsModel {
        id: taskRows
        sourceModel: typeof qtShownTaskModel === "undefined" ? null : qtShownTaskModel
    }

    Rectangle {
        id: projectDock
        objectName: "projectDock_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: visible ? 240 * XATheme.scale : 0
        visible: typeof qtProjectDockVisible === "undefined" ? true : qtProjectDockVisible
        color: XATheme.colors.sidebarBackground

        Item {
            id: menuContent

            property int currentTab: 0
            property string selectedUID: root.shownUID
            readonly property var tabModels: [focusRows, projectRows, contextRows]

            function changeTabBarSelection(tab) {
                if (tab >= 0 && tab <= 2)
                    currentTab = tab
            }

            objectName: "menu_content_"
            anchors.fill: parent

            Item {
                id: tabBar
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 36 * XATheme.scale

                Repeater {
                    model: [qsTr("FOCUS"), qsTr("PROJECT"), qsTr("CONTEXT")]

                    Rectangle {
                        id: tab

                        required property string modelData
                        required property int index

                        objectName: ["libraryTabFocus", "libraryTabProject", "libraryTabContext"][index]
                        x: index * width
                        width: tabBar.width / 3
                        height: tabBar.height
                        color: menuContent.currentTab === index ? XATheme.colors.sidebarSelection : "transparent"

                        Text {
                            objectName: tab.objectName + "Text"
                            anchors.centerIn: parent
                            text: tab.modelData
                            textFormat: Text.PlainText
                            color: XATheme.colors.sidebarText
                            font: XATheme.fonts.tabLabel
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: menuContent.changeTabBarSelection(tab.index)
                        }
                    }
                }
            }

            ListView {
                id: libraryList
                objectName: "libraryList"
                anchors.top: tabBar.bottom
                anchors.topMargin: 8 * XATheme.scale
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                model: menuContent.tabModels[menuContent.currentTab]

                delegate: Rectangle {
                    id: libraryRow

                    required property string title
                    required property string uid
                    required property string typeLetter
                    required property int depth
                    required property bool isSection

                    objectName: "libraryRow"
                    width: ListView.view.width
                    height: (isSection ? 26 : 30) * XATheme.scale
                    color: !isSection && uid === menuContent.selectedUID ? XATheme.colors.sidebarSelection : "transparent"

                    Text {
                        objectName: libraryRow.uid === "GLOBAL INBOX" ? "sidebarInboxLabel" : "libraryRowText"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: (16 + 14 * libraryRow.depth) * XATheme.scale
                        text: libraryRow.title
                        textFormat: Text.PlainText
                        color: libraryRow.isSection ? XATheme.colors.secondaryText : XATheme.colors.sidebarText
                        font: libraryRow.isSection ? XATheme.fonts.smallButton : XATheme.fonts.sidebarRow
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !libraryRow.isSection && libraryRow.uid !== ""
                        onClicked: {
                            var letter = libraryRow.typeLetter
                            if (menuContent.currentTab === 2)
                                letter = "C"
                            else if (menuContent.currentTab === 1 && letter !== "S")
                                letter = "P"
                            if (QtHandler)
                                QtHandler.projectSelectionChanged(letter, libraryRow.uid)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: content
        objectName: "taskViewContainer"
        anchors.left: projectDock.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: XATheme.colors.contentBackground

        Rectangle {
            id: topBar

            property string projectTitle: root.titleForUID(root.shownUID)

            objectName: "mapExtTopBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 56 * XATheme.scale
            color: "transparent"

            Text {
                objectName: "listTitle"
                anchors.left: parent.left
                anchors.leftMargin: 20 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                text: topBar.projectTitle
                textFormat: Text.PlainText
                font: XATheme.fonts.viewTitle
                color: XATheme.colors.titleText
            }
        }

        Row {
            id: dayBar
            objectName: "mapExtDayBar"
            anchors.left: parent.left
            anchors.leftMargin: 20 * XATheme.scale
            anchors.top: topBar.bottom
            height: visible ? 30 * XATheme.scale : 0
            spacing: 4 * XATheme.scale
            visible: root.shownUID === root.nextStepsUID && root.calendarBar !== null

            Repeater {
                model: dayBar.visible ? root.calendarBar.list : []

                Rectangle {
                    id: dayEntry

                    required property var modelData
                    required property int index

                    objectName: index === root.pickerSelection ? "dayBarSelected" : "dayBarEntry"
                    width: dayEntryText.implicitWidth + 12 * XATheme.scale
                    height: dayBar.height
                    radius: 4 * XATheme.scale
                    color: index === root.pickerSelection ? XATheme.colors.accent : "transparent"

                    Text {
                        id: dayEntryText
                        anchors.centerIn: parent
                        text: dayEntry.modelData.title
                        textFormat: Text.PlainText
                        font: XATheme.fonts.smallButton
                        color: dayEntry.index === root.pickerSelection ? XATheme.colors.textOnAccent
                                                                      : XATheme.colors.secondaryText
                    }
                }
            }
        }

        // The scene of the shown list: the task view places its nodes and
        // connectors in the map container and sizes it.
        Flickable {
            id: scrollView

            property int viewportWidth: width
            property int viewportHeight: height
            property int viewportBottomInset: 0
            property bool __readjustingSize: false

            signal scrollViewMoved()

            function unlockFlickable() {
                scrollView.interactive = true
            }
            function setupFlickableForList() {
                scrollView.interactive = true
                scrollView.flickableDirection = Flickable.VerticalFlick
                scrollView.contentX = 0
            }
            function setupFlickableForMap() {
                scrollView.interactive = true
                scrollView.flickableDirection = Flickable.AutoFlickIfNeeded
            }
            function setupFlickableForMatrix() {
                scrollView.interactive = false
                scrollView.contentX = 0
                scrollView.contentY = 0
            }
            function setupFlickableForKanbanBoard() {
                scrollView.interactive = true
                scrollView.flickableDirection = Flickable.AutoFlickIfNeeded
            }
            function setupFlickableForDashboard() {
                scrollView.interactive = true
                scrollView.flickableDirection = Flickable.VerticalFlick
            }
            function mapX() {
                return scrollView.contentX
            }
            function mapY() {
                return scrollView.contentY
            }
            function mapSetX(x) {
                scrollView.contentX = Math.max(0, Math.min(x, scrollView.contentWidth - scrollView.width))
            }
            function mapSetY(y) {
                scrollView.contentY = Math.max(0, Math.min(y, scrollView.contentHeight - scrollView.height))
            }

            objectName: "mapScrollView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: dayBar.bottom
            anchors.topMargin: 8 * XATheme.scale
            anchors.bottom: parent.bottom
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: mapContainer.width
            contentHeight: mapContainer.height
            // A new size of the view fits the built scene to it again.
            onWidthChanged: scrollView.refit()
            onHeightChanged: scrollView.refit()
            function refit() {
                if (!scrollView.__readjustingSize && typeof QtHandler !== "undefined" && QtHandler)
                    QtHandler.refitMapToViewport()
            }
            onContentXChanged: scrollView.scrollViewMoved()
            onContentYChanged: scrollView.scrollViewMoved()

            Item {
                id: mapContainer

                property real documentPixelScaleFactor: 1
                property bool swipeActionOngoing_: false
                property bool acceptDrop: true

                function enableDropMode() {
                    mapContainer.acceptDrop = true
                }
                function disableDropMode() {
                    mapContainer.acceptDrop = false
                }

                objectName: "mapContainer"
                width: scrollView.width
                height: scrollView.height
            }
        }

        Text {
            objectName: "emptyListNote"
            anchors.left: parent.left
            anchors.leftMargin: 24 * XATheme.scale
            anchors.top: dayBar.bottom
            anchors.topMargin: 12 * XATheme.scale
            visible: taskRows.count === 0
            text: qsTr("No tasks in this list.")
            textFormat: Text.PlainText
            font: XATheme.fonts.viewNote
            color: XATheme.colors.secondaryText
        }
    }
}
