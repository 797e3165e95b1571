import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The scope bar above the task view: the library toggle, the choice between
// the projects and the contexts that occur in the shown list, one button per
// entry of that list, a search field and the calendar toggle. The entries
// come from the task view controller, which filters the list by the entry
// chosen.
Rectangle {
    id: root

    // 0 projects, 1 contexts, -1 none chosen yet.
    property int selector: -1
    property int currentIndex: 0
    property var entries: []
    property bool permanent: true
    property alias searchText: searchField.text
    // Drawn on a dark ground: light labels.
    property bool dark: false
    // Whether the bar's own search field shows; without it, activating the
    // search asks the holder to activate its field.
    property bool showsSearchField: true

    signal calendarToggled()
    signal searchActivationRequested()
    signal searchResultsRequested()

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    // The lists describe the shown list: they are fetched anew each time.
    function reloadSelectionOptions() {
        var list = undefined
        if (root.selector === 0)
            list = root.callHandler("currentViewProjectNameList", [])
        else if (root.selector === 1)
            list = root.callHandler("currentViewContextNameList", [])
        root.entries = list === undefined ? [] : list
    }
    function setCurrentScopeFilter(selector, index) {
        root.selector = selector
        root.currentIndex = index < 0 ? 0 : index
        root.reloadSelectionOptions()
    }
    function chooseSelector(selector) {
        root.callHandler("setCurrentFilterSelector", [selector])
        root.selector = selector
        root.currentIndex = 0
        root.reloadSelectionOptions()
    }
    function chooseEntry(index) {
        root.currentIndex = index
        if (root.selector === 0)
            root.callHandler("filterProjectByNameList", [index])
        else if (root.selector === 1)
            root.callHandler("filterContextByNameList", [index])
    }
    function activateSearch() {
        searchField.activateSearch()
    }
    function deactivateSearch() {
        root.callHandler("deactivateSearch", [])
    }
    function clearSearch() {
        searchField.clearSearch()
    }
    function runSearch() {
        searchField.runSearch()
    }
    function showTemporary() {
        root.permanent = false
    }
    function showPermanently() {
        root.permanent = true
    }

    implicitHeight: 34 * XATheme.scale
    color: "transparent"

    // In a narrow window the scope's buttons end where the search field or
    // the calendar's button begins, rather than running under it.
    Item {
        id: leadingArea
        anchors.left: parent.left
        anchors.leftMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(leading.width, searchFrame.x - 8 * XATheme.scale - x))
        height: leading.height
        clip: true

        Row {
            id: leading
            height: 24 * XATheme.scale
            spacing: 4 * XATheme.scale

            MapExtScopeBarButton {
                objectName: "scopeBarLibraryButton"
                height: parent.height
                text: qsTr("Library")
                desktopStyle: true
                uiStyle: root.dark ? 1 : 0
                showMouseOverIndicator: true
                onClicked: root.callHandler("toggleSideBarLeftTriggered", [])
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 8 * XATheme.scale
                text: qsTr("Scope:")
                textFormat: Text.PlainText
                font: XATheme.fonts.tabLabel
                color: root.dark ? XATheme.colors.paper : XATheme.colors.secondaryText
            }
            MapExtScopeBarButton {
                objectName: "scopeBarProjectsButton"
                height: parent.height
                text: qsTr("Projects")
                desktopStyle: true
                uiStyle: root.dark ? 1 : 0
                showMouseOverIndicator: true
                selected: root.selector === 0
                onClicked: root.chooseSelector(0)
            }
            MapExtScopeBarButton {
                objectName: "scopeBarContextsButton"
                height: parent.height
                text: qsTr("Contexts")
                desktopStyle: true
                uiStyle: root.dark ? 1 : 0
                showMouseOverIndicator: true
                selected: root.selector === 1
                onClicked: root.chooseSelector(1)
            }
        }
    }

    Flickable {
        objectName: "scopeBarEntries"
        anchors.left: leadingArea.right
        anchors.leftMargin: 12 * XATheme.scale
        anchors.right: searchFrame.left
        anchors.rightMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        height: 24 * XATheme.scale
        contentWidth: entryRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: entryRow
            height: parent.height
            spacing: 2 * XATheme.scale

            Repeater {
                model: root.entries

                MapExtScopeBarButton {
                    required property string modelData
                    required property int index

                    objectName: "scopeBarEntry"
                    height: entryRow.height
                    text: modelData
                    desktopStyle: true
                    uiStyle: root.dark ? 1 : 0
                    showMouseOverIndicator: true
                    selected: index === root.currentIndex
                    onClicked: root.chooseEntry(index)
                }
            }
        }
    }

    Item {
        id: searchFrame

        // Gives the keyboard to the search field.
        function activate() {
            if (root.showsSearchField)
                searchField.activateSearch()
            else
                root.searchActivationRequested()
        }

        objectName: "searchFieldFrame"
        anchors.right: calendarButton.left
        anchors.rightMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: root.showsSearchField ? searchField.implicitWidth : 0
        height: searchField.implicitHeight
        visible: root.showsSearchField

        MapExtSearchFieldInput {
            id: searchField
            objectName: "searchFieldInputMobile"
            anchors.fill: parent
            onResultsRequested: root.searchResultsRequested()
        }
    }

    MapExtScopeBarButton {
        id: calendarButton
        objectName: "scopeBarCalendarButton"
        anchors.right: parent.right
        anchors.rightMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        height: 24 * XATheme.scale
        text: qsTr("Calendar")
        desktopStyle: true
        uiStyle: root.dark ? 1 : 0
        showMouseOverIndicator: true
        onClicked: root.calendarToggled()
    }
}
