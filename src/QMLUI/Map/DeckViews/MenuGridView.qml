import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0
import com.tallyforge.QmlCallCheck 1.0

// The library list of the dock: the tabs for focus entries, projects and
// contexts, a search field, the tree of the selected tab, the rating panel
// and a bottom bar. The task view controller reads `selectedTab` and
// `selectedUID` and drives the sort orders, sizes and edits below.
Item {
    id: root

    property int selectedTab: 0
    property string selectedUID: ""
    property int projectSortOrder: 1
    property int contextSortOrder: 6
    property int uiTabSize: 1
    property int uiFontSize: 1
    property bool darkStyle: false
    // The dock's own colours: the look's, light in the light looks where
    // the icons are the dark set; a dark dock beside the light set (the dark
    // glass look) takes the dark ones that go with its white icons.
    readonly property bool darkBesideLight: darkStyle && !XATheme.darkLook
    readonly property color groundColor: darkBesideLight ? XATheme.colors.sidebarDarkBackground
                                                         : XATheme.colors.sidebarBackground
    readonly property color selectionColor: darkBesideLight ? XATheme.colors.sidebarDarkSelection
                                                            : XATheme.colors.sidebarSelection
    readonly property color inkColor: darkBesideLight ? XATheme.colors.sidebarDarkText : XATheme.colors.sidebarText
    readonly property color mutedColor: darkBesideLight ? XATheme.colors.sidebarDarkSecondaryText
                                      : darkStyle ? XATheme.colors.secondaryText
                                                  : XATheme.colors.sidebarLightSecondaryText
    property bool itemInboxPublishedByMe: false
    property bool isInSourceDragOperation: false
    property bool editing: false
    // Kept for the container: the tab as it was named before.
    property alias currentTab: root.selectedTab
    // The list open above the bottom bar: "sort", "actions" or none.
    property string openList: ""
    // The entry the keys or a click reached last, by position; -1: none.
    property int entryCursor: -1
    // The search text each tab's list was last narrowed by: the field is the
    // dock's, so a tab turned to is narrowed by what the field says now.
    property var searchOfTab: ({})
    function applySearchToTab() {
        const text = searchField.text
        if ((root.searchOfTab[root.selectedTab] || "") === text)
            return
        root.searchOfTab[root.selectedTab] = text
        root.handler("reloadLibrarySectionForSearch", [text])
    }
    onSelectedTabChanged: {
        root.entryCursor = -1
        root.applySearchToTab()
    }

    // The look button was pressed: the host opens its look picker by it.
    signal lookRequested(Item button)

    readonly property var tabModels: [typeof focusSelectionModel === "undefined" ? null : focusSelectionModel,
                                      typeof projectSelectionModel === "undefined" ? null : projectSelectionModel,
                                      typeof contextSelectionModel === "undefined" ? null : contextSelectionModel]
    readonly property var projectSortNames: [qsTr("Manual"), qsTr("Name"), qsTr("Status"), qsTr("Start Date"),
                                             qsTr("Due Date"), qsTr("Priority")]
    readonly property var contextSortNames: ({0: qsTr("Manual"), 6: qsTr("Name"), 7: qsTr("Contact"),
                                              8: qsTr("Location")})
    readonly property string sortName: root.selectedTab === 2 ? (root.contextSortNames[root.contextSortOrder] || "")
                                                              : (root.projectSortNames[root.projectSortOrder] || "")

    // Calls the task view controller when there is one.
    function handler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function changeTabBarSelection(targetTab) {
        if (targetTab === "FOCUS" || targetTab === 0)
            root.selectedTab = 0
        else if (targetTab === "PROJECT" || targetTab === 1)
            root.selectedTab = 1
        else if (targetTab === "CONTEXT" || targetTab === 2)
            root.selectedTab = 2
    }
    // The entry whose name is being edited; its row opens the edit when it
    // sees its UID here, also when it is made after a reload.
    property string editingUID: ""
    signal editEndRequested(bool success)

    function startEdit() {
        if (root.selectedUID === "")
            return
        root.editing = true
        root.editingUID = root.selectedUID
    }
    function endEdit(success) {
        root.editEndRequested(success)
        root.editing = false
        root.editingUID = ""
    }
    function refocusAfterSearch() {
        searchField.forceActiveFocus()
    }
    function cancelSourceDrag() {
        root.isInSourceDragOperation = false
    }
    // The menu of a section header (quick access: which tasks it lists),
    // below the header's button; a second press closes it.
    function showContextMenuForHeader(uid, button) {
        if (sectionMenu.visible) {
            sectionMenu.visible = false
            return
        }
        root.handler("closeAllPickers", [])
        root.openList = ""
        sectionMenu.listArgs = [uid]
        sectionMenu.reload()
        if (sectionMenu.modelCount === 0)
            return
        var below = button ? button.mapToItem(root, button.width / 2, button.height) : Qt.point(root.width / 2, 0)
        sectionMenu.x = Math.max(4 * XATheme.scale, Math.min(root.width - sectionMenu.width - 4 * XATheme.scale,
                                                             below.x - sectionMenu.width / 2))
        sectionMenu.y = below.y + 4 * XATheme.scale
        sectionMenu.visible = true
        // Its pointer points at the button, wherever the dock's edge put it.
        sectionMenu.pointToX = below.x
    }
    // A reserved focus entry's fixed icon, white in the dark look.
    function reservedIcon(uid) {
        if (uid === "GLOBAL INBOX" || uid === "GLOBAL COMPLETED")
            return root.handler("projectIconPath", [uid, "P", "", "", 0, root.darkStyle]) || ""
        if (uid.indexOf("INTERNAL REVIEW") === 0 || uid === "INTERNAL PROJECT DASHBOARD")
            return root.handler("projectIconPath", [uid, "R", "", "", 0, root.darkStyle]) || ""
        return ""
    }
    function choose(uid, type) {
        root.selectedUID = uid
        if (root.selectedTab === 2)
            root.handler("contextSelectionChanged", [uid])
        else if (root.selectedTab === 1)
            root.handler("projectSelectionChanged", [uid])
        else
            root.handler("focusSelectionChanged", [type, uid])
    }
    // The sort orders or the actions of the selected tab, as the task view
    // lists them; a second press closes the list.
    function toggleList(name) {
        if (root.openList === name) {
            root.openList = ""
            return
        }
        root.handler("closeAllPickers", [])
        sectionMenu.visible = false
        var contexts = root.selectedTab === 2
        if (name === "sort") {
            libraryOptions.model = root.handler(contexts ? "sortContextsPickerList" : "sortProjectsPickerList", []) || []
            var selection = root.handler(contexts ? "sortContextsPickerSelection" : "sortProjectsPickerSelection", [])
            libraryOptions.selectedIndex = selection === undefined ? -1 : selection
        } else {
            libraryOptions.model = root.handler(["focusActionPickerList", "projectsActionPickerList",
                                                 "contextsActionPickerList"][root.selectedTab] || "", []) || []
            libraryOptions.selectedIndex = -1
        }
        root.openList = name
    }
    function chooseFromList(index) {
        var name = root.openList
        root.openList = ""
        if (name === "sort")
            root.handler(root.selectedTab === 2 ? "sortContextsPickerSelectionChanged"
                                                : "sortProjectsPickerSelectionChanged", [index])
        else if (name === "actions")
            root.handler(["focusActionPickerSelectionChanged", "projectsActionPickerSelectionChanged",
                          "contextsActionPickerSelectionChanged"][root.selectedTab] || "", [index])
    }
    // The entry row at a position of the list, made if it lay out of
    // sight; null for a section header.
    function entryRowAt(index) {
        libraryList.positionViewAtIndex(index, ListView.Contain)
        var row = libraryList.itemAtIndex(index)
        return row && row.level !== -2 && row.uid !== "" ? row : null
    }
    // The next entry from the place the keys or a click reached, by delta;
    // stays at the ends.
    function stepThroughEntries(delta) {
        for (var i = root.entryCursor + delta; i >= 0 && i < libraryList.count; i += delta) {
            var row = root.entryRowAt(i)
            if (row) {
                root.entryCursor = i
                root.choose(row.uid, row.itemType)
                return
            }
        }
    }
    // The list's own keys go on from the selected entry, however it was
    // chosen (a click, a pill, Back), when its row is at hand.
    function stepFromSelection(delta) {
        var at = root.entryCursor >= 0 ? libraryList.itemAtIndex(root.entryCursor) : null
        for (var i = 0; (!at || at.uid !== root.selectedUID) && i < libraryList.count; ++i) {
            at = libraryList.itemAtIndex(i)
            if (at && at.uid === root.selectedUID)
                root.entryCursor = i
        }
        root.stepThroughEntries(delta)
    }
    function openSearchedEntry() {
        if (root.entryCursor >= 0 && root.entryRowAt(root.entryCursor))
            return
        root.entryCursor = -1
        root.stepThroughEntries(1)
    }
    // The focus tab's entries are fixed: its "+" adds what its actions
    // list offers first, a project, named at once on the projects tab.
    function add() {
        if (root.selectedTab === 2)
            root.handler("addContext", [])
        else
            root.handler("addProject", [])
    }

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
                color: root.selectedTab === index ? root.selectionColor : "transparent"

                Text {
                    objectName: tab.objectName + "Text"
                    anchors.centerIn: parent
                    text: tab.modelData
                    textFormat: Text.PlainText
                    color: root.inkColor
                    font: XATheme.fonts.tabLabel
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.handler("closeAllPickers", [])
                        root.changeTabBarSelection(tab.index)
                    }
                }
            }
        }
    }

    TextField {
        id: searchField
        objectName: "librarySearchField"
        anchors.top: tabBar.bottom
        anchors.topMargin: 6 * XATheme.scale
        anchors.left: parent.left
        anchors.leftMargin: 10 * XATheme.scale
        anchors.right: parent.right
        anchors.rightMargin: 10 * XATheme.scale
        height: 28 * XATheme.scale
        placeholderText: qsTr("Search")
        font: XATheme.fonts.sidebarRow
        color: root.inkColor
        placeholderTextColor: root.mutedColor
        // The field lies on the dock's own ground, outlined.
        background: Rectangle {
            color: "transparent"
            radius: 4 * XATheme.scale
            border.width: 1
            border.color: root.darkBesideLight ? XATheme.colors.sidebarDarkFieldBorder
                        : root.darkStyle ? XATheme.colors.fieldBorderSoft : XATheme.colors.sidebarLightFieldBorder
        }
        onTextChanged: {
            root.entryCursor = -1
            root.searchOfTab[root.selectedTab] = text
            root.handler("reloadLibrarySectionForSearch", [text])
        }
        // Down and Up walk through the entries found, opening each as a
        // click would; Return opens the one walked to, or the first.
        Keys.onDownPressed: root.stepThroughEntries(1)
        Keys.onUpPressed: root.stepThroughEntries(-1)
        Keys.onReturnPressed: root.openSearchedEntry()
        Keys.onEnterPressed: root.openSearchedEntry()
    }

    // A project or context dropped below the last row goes to the top level.
    DropArea {
        id: backgroundDrop
        objectName: "libraryBackgroundDropArea"
        anchors.fill: libraryList
        keys: ["kestrune/library/project", "kestrune/library/context"]
        function overRow(drag) {
            return libraryList.indexAt(drag.x + libraryList.contentX, drag.y + libraryList.contentY) !== -1
        }
        onDropped: {
            var source = drop.source
            if (!source || source.libraryDragKind === undefined || backgroundDrop.overRow(drop))
                return
            drop.acceptProposedAction()
            root.handler("dropOnLibraryEntry", [source.libraryDragKind, source.libraryDragUID, "", "", ""])
        }
    }

    ListView {
        id: libraryList
        objectName: "libraryList"
        anchors.top: searchField.bottom
        anchors.topMargin: 6 * XATheme.scale
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: ratingPanel.visible ? ratingPanel.top : bottomBar.top
        clip: true
        model: root.tabModels[root.selectedTab]
        // A click on an entry gives the list the keys: Down and Up go on to
        // the next entry and open it, as the pointer would.
        Keys.onDownPressed: root.stepFromSelection(1)
        Keys.onUpPressed: root.stepFromSelection(-1)

        delegate: Loader {
            id: row

            required property int index
            required property string name
            required property string uid
            required property string itemType
            required property string count
            required property int level
            required property bool isOpened
            required property bool hasChildren
            required property string iconPath

            width: ListView.view ? ListView.view.width : 0
            sourceComponent: row.level === -2 ? headerRow : entryRow

            Component {
                id: headerRow
                MenuGridSectionHeaderView {
                    width: row.width
                    name: row.name
                    uid: row.uid
                    isOpened: row.isOpened
                    darkStyle: root.darkStyle
                    hasMenu: row.uid === "INTERNAL QUICK ACCESS"
                    onMenuRequested: root.showContextMenuForHeader(uid, button)
                }
            }
            Component {
                id: entryRow
                MenuGridItemView {
                    id: entryView
                    width: row.width
                    name: row.name
                    uid: row.uid
                    itemType: row.itemType
                    count: row.count
                    level: row.level
                    iconPath: row.iconPath
                    iconSource: root.selectedTab === 0 ? root.reservedIcon(row.uid) : ""
                    darkStyle: root.darkStyle
                    selected: row.uid === root.selectedUID
                    librarySection: root.selectedTab
                    readonly property bool editRequested: root.editingUID !== "" && root.editingUID === row.uid
                    onEditRequestedChanged: if (editRequested) startEdit()
                    Component.onCompleted: if (editRequested) startEdit()
                    onEditFinished: {
                        if (root.editingUID === row.uid) {
                            root.editing = false
                            root.editingUID = ""
                        }
                    }
                    // Named by the keys, the entry keeps them: Up and Down go
                    // on from it.
                    onEditClosedByKey: {
                        root.entryCursor = row.index
                        libraryList.forceActiveFocus(Qt.OtherFocusReason)
                    }
                    // The click before it has chosen the entry already.
                    onDoubleClicked: root.handler("editCurrentProject", [])
                    Connections {
                        target: root
                        function onEditEndRequested(success) {
                            if (success)
                                entryView.acceptAndCloseEdit()
                            else
                                entryView.cancelEdit()
                        }
                    }
                    dragKind: root.selectedTab === 1 && row.itemType === "P" ? "project"
                            : root.selectedTab === 2 && row.itemType === "C" ? "context" : ""
                    onDragStarted: root.isInSourceDragOperation = true
                    onDragEnded: root.isInSourceDragOperation = false
                    onDropped: root.handler("dropOnLibraryEntry", [kind, draggedUID, row.uid, row.itemType,
                                                                   sourceProjectUID])
                    onClicked: {
                        root.entryCursor = row.index
                        libraryList.forceActiveFocus(Qt.MouseFocusReason)
                        root.choose(row.uid, row.itemType)
                    }
                    onRightClicked: {
                        root.entryCursor = row.index
                        root.selectedUID = row.uid
                        // The menu opens at the row, below the pointer.
                        var rowAt = entryView.mapToItem(root, 0, 0)
                        root.handler("showLibraryContextMenu",
                                     [Math.round(rowAt.x), Math.round(rowAt.y), Math.round(atX), 0, row.uid])
                    }
                }
            }
        }
    }

    Rectangle {
        id: ratingPanel
        objectName: "libraryRatingPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        height: 44 * XATheme.scale
        visible: false
        color: root.selectionColor

        Component.onCompleted: ratingPanel.visible = root.handler("featureCheckForRateMe", []) === true

        // A longer language wraps onto a second line beside the cross
        // rather than running under it.
        Text {
            objectName: "libraryRatingText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12 * XATheme.scale
            anchors.right: ratingClose.left
            anchors.rightMargin: 8 * XATheme.scale
            text: qsTr("Enjoying the app? Rate this version.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.inkColor
            font: XATheme.fonts.smallButton
        }
        MenuGridCloseX {
            id: ratingClose
            objectName: "libraryRatingClose"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 8 * XATheme.scale
            color: root.inkColor
            onClicked: {
                root.handler("disableRateMeForCurrentVersion", [])
                ratingPanel.visible = false
            }
        }
    }

    Row {
        id: bottomBar
        objectName: "libraryBottomBar"
        anchors.left: parent.left
        anchors.leftMargin: 10 * XATheme.scale
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * XATheme.scale
        height: 32 * XATheme.scale
        spacing: 14 * XATheme.scale

        Repeater {
            model: [{"label": "+", "name": "libraryAddButton"},
                    {"label": root.sortName, "name": "librarySortButton"},
                    {"label": "\u2026", "name": "libraryActionButton"},
                    {"label": qsTr("Look"), "name": "libraryLookButton"},
                    {"label": qsTr("Settings"), "name": "librarySettingsButton"}]
            Text {
                required property var modelData
                objectName: modelData.name
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                visible: text !== ""
                text: modelData.label
                textFormat: Text.PlainText
                color: root.inkColor
                font: XATheme.fonts.smallButton
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6 * XATheme.scale
                    onClicked: {
                        if (parent.objectName === "libraryAddButton")
                            root.add()
                        else if (parent.objectName === "librarySortButton")
                            root.toggleList("sort")
                        else if (parent.objectName === "libraryActionButton")
                            root.toggleList("actions")
                        else if (parent.objectName === "libraryLookButton") {
                            root.openList = ""
                            root.lookRequested(parent)
                        } else if (parent.objectName === "librarySettingsButton")
                            root.handler("showPreferences", [""])
                    }
                }
            }
        }
    }

    MapExtActionListPicker {
        id: sectionMenu
        objectName: "librarySectionMenu"
        width: Math.min(220 * XATheme.scale, root.width - 8 * XATheme.scale)
        z: 10
        listCall: "librarySectionHeaderSelection"
        choiceCall: "librarySectionHeaderSelectionChanged"
    }

    PickerForStringList {
        id: libraryOptions
        objectName: "libraryOptionsList"
        manualPositioning: true
        x: 8 * XATheme.scale
        y: bottomBar.y - height - 4 * XATheme.scale
        width: Math.min(220 * XATheme.scale, root.width - 16 * XATheme.scale)
        visible: root.openList !== ""
        z: 10
        onListSelectionChanged: root.chooseFromList(index)
        onDismissRequested: root.openList = ""
    }
}
