import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The dashboard's settings panel in the right side bar: switches for the
// statistics tiles and the list tiles, and the number of tasks per list
// tile. Each click goes to the task view, which stores it and rebuilds the
// dashboard; while the panel's values load, clicks only end editing.
Rectangle {
    id: mapExtProjectSettingsInspector

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property bool inspectorDarkUIStyle: false
    property bool itemIsLoading: false
    property bool displayExtendedStats: true
    property bool displayStatsCompletionDaily: false
    property bool displayStatsCompletionWeekly: false
    property bool displayStatsCompletionLastYear: false
    property bool displayStatsCompletionCurrentYear: false
    property bool displayStatsCompletionCurrentQuarter: false
    property bool displayStatsCompletionCurrentMonth: false
    property bool displayStatsCompletionCurrentWeek: false
    property bool displayInbox: false
    property bool displayOverdue: false
    property bool displayToday: false
    property bool displayThisWeek: false
    property bool displayFlagged: false
    property bool displayImportant: false
    property bool displayUrgent: false
    property bool displayUrgentAndImportant: false
    property bool displaySomeday: false
    property bool displayEverything: false
    property bool displayPriority: false
    property int displayPreviewItems: 0
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property color activeTextColor: inspectorDarkUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color inactiveTextColor: inspectorDarkUIStyle ? XATheme.colors.settingsInactiveTextOnDark
                                                           : XATheme.colors.settingsInactiveText
    property color inactiveSubtitleColor: inspectorDarkUIStyle ? XATheme.colors.settingsSubtitleOnDark
                                                               : XATheme.colors.settingsSubtitle
    property color divisionLineColor: inspectorDarkUIStyle ? XATheme.colors.settingsDividerOnDark
                                                           : XATheme.colors.settingsDivider
    property color rowBackgroundColor: inspectorDarkUIStyle ? XATheme.colors.dashboardSettingsRowOnDark
                                                            : XATheme.colors.dashboardSettingsRow
    property color markerColor: XATheme.colors.pickerMarker
    property int rowHeight: (XATheme.platform === "ios" || XATheme.platform === "android" ? 48
                             : (XATheme.platform === "winrt" ? 38 : 32)) * s
    property int sectionSpacerHeight: (XATheme.platform === "osx" || XATheme.platform === "windows" ? 24 : 32) * s
    property font labelFont: XATheme.fonts.pickerLabel
    readonly property int previewItemsSegment: displayPreviewItems <= 4 ? 0 : (displayPreviewItems <= 6 ? 1 : 2)

    // The statistics rows: [text, tile, property, extended].
    readonly property var statisticsRows: [
        [qsTr("Weekly Statistics"), 100, "displayStatsCompletionWeekly", false],
        [qsTr("Daily Statistics"), 101, "displayStatsCompletionDaily", false],
        [qsTr("Last Year"), 102, "displayStatsCompletionLastYear", true],
        [qsTr("Current Year"), 103, "displayStatsCompletionCurrentYear", true],
        [qsTr("Current Quarter"), 104, "displayStatsCompletionCurrentQuarter", true],
        [qsTr("Current Month"), 105, "displayStatsCompletionCurrentMonth", true],
        [qsTr("Current Week"), 106, "displayStatsCompletionCurrentWeek", true]
    ]
    // The list rows; the flagged list (tile 4) has no row.
    readonly property var listRows: [
        [qsTr("Inbox"), 0, "displayInbox", false],
        [qsTr("Overdue"), 1, "displayOverdue", false],
        [qsTr("Today"), 2, "displayToday", false],
        [qsTr("This Week"), 3, "displayThisWeek", false],
        [qsTr("Urgent and Important"), 10, "displayUrgentAndImportant", false],
        [qsTr("Urgent"), 9, "displayUrgent", false],
        [qsTr("Important"), 8, "displayImportant", false],
        [qsTr("Someday"), 5, "displaySomeday", false],
        [qsTr("Everything"), 6, "displayEverything", false],
        [qsTr("Priority"), 7, "displayPriority", false]
    ]

    // An operation of the task view, where it offers it.
    function handlerCall(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function toggleTile(tile) {
        handlerCall("endEdit", [true])
        handlerCall("closeAllPickers")
        if (!itemIsLoading)
            handlerCall("toggleProjectDashboard", [tile])
    }
    function choosePreviewItems(segment) {
        handlerCall("endEdit", [true])
        handlerCall("closeAllPickers")
        if (itemIsLoading)
            return
        const items = segment === 0 ? 4 : (segment === 1 ? 6 : (segment === 2 ? 8 : 6))
        handlerCall("setDashboardPreviewItems", [items])
        displayPreviewItems = items
    }
    function initUIFromValues() {
    }

    color: "transparent"

    MouseArea {
        anchors.fill: parent
        onPressed: {
            mapExtProjectSettingsInspector.handlerCall("saveCachedUpdate")
            mapExtProjectSettingsInspector.handlerCall("endEdit", [true])
            mapExtProjectSettingsInspector.handlerCall("closeAllPickers")
        }
    }

    Component {
        id: sectionHeading

        Column {
            property string title
            property bool spacer: true
            width: column.width

            Item {
                visible: parent.spacer
                width: parent.width
                height: mapExtProjectSettingsInspector.sectionSpacerHeight
            }
            Rectangle {
                width: parent.width
                height: 1
                color: mapExtProjectSettingsInspector.divisionLineColor
            }
            Item {
                width: parent.width
                height: mapExtProjectSettingsInspector.rowHeight
                Image {
                    x: 8 * mapExtProjectSettingsInspector.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * mapExtProjectSettingsInspector.s
                    height: width
                    source: "qrc:/Elements/png/project" + (mapExtProjectSettingsInspector.inspectorDarkUIStyle ? "White" : "")
                            + mapExtProjectSettingsInspector.hidpi + ".png"
                }
                Text {
                    textFormat: Text.PlainText
                    x: 44 * mapExtProjectSettingsInspector.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.parent.title
                    font: mapExtProjectSettingsInspector.labelFont
                    color: mapExtProjectSettingsInspector.activeTextColor
                }
            }
        }
    }

    Component {
        id: checkRow

        Rectangle {
            id: row
            required property var modelData
            readonly property bool shown: !modelData[3] || mapExtProjectSettingsInspector.displayExtendedStats
            readonly property bool checked: mapExtProjectSettingsInspector[modelData[2]]

            objectName: "dashboardRow_" + modelData[1]
            visible: shown
            width: column.width
            height: shown ? mapExtProjectSettingsInspector.rowHeight : 0
            color: mapExtProjectSettingsInspector.rowBackgroundColor

            MapExtInspectorInlinePicker1Element {
                objectName: "toggle"
                x: 8 * mapExtProjectSettingsInspector.s
                anchors.verticalCenter: parent.verticalCenter
                width: 28 * mapExtProjectSettingsInspector.s
                segmentTitle: row.checked ? "\u2713" : ""
                segmentToolTip: ""
                segmentSelected: row.checked
                onTriggered: mapExtProjectSettingsInspector.toggleTile(row.modelData[1])
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 44 * mapExtProjectSettingsInspector.s
                anchors.rightMargin: 8 * mapExtProjectSettingsInspector.s
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: row.modelData[0]
                font: mapExtProjectSettingsInspector.labelFont
                color: row.checked ? mapExtProjectSettingsInspector.activeTextColor
                                   : mapExtProjectSettingsInspector.inactiveTextColor
                renderType: mapExtProjectSettingsInspector._globalFontRenderType
            }
            MouseArea {
                anchors.fill: parent
                anchors.leftMargin: 44 * mapExtProjectSettingsInspector.s
                onClicked: mapExtProjectSettingsInspector.toggleTile(row.modelData[1])
            }
        }
    }

    Flickable {
        id: extInspectorScrollView
        objectName: "extInspectorScrollView"
        anchors.fill: parent
        contentHeight: column.height + 128 * mapExtProjectSettingsInspector.s
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onMovementStarted: mapExtProjectSettingsInspector.handlerCall("closeAllPickers")
        ScrollBar.vertical: ScrollBar {
            id: flickableItemVerticalScrollbar_
            interactive: !XATheme.uiFeatureTouchOptimized()
            policy: hovered || pressed || extInspectorScrollView.moving ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        Column {
            id: column
            width: extInspectorScrollView.width

            Loader {
                sourceComponent: sectionHeading
                onLoaded: {
                    item.title = qsTr("Show statistics panels")
                    item.spacer = false
                }
            }
            Repeater {
                model: mapExtProjectSettingsInspector.statisticsRows.slice(0, 2)
                delegate: checkRow
            }
            Item {
                objectName: "extendedStatsSpacer"
                visible: mapExtProjectSettingsInspector.displayExtendedStats
                width: column.width
                height: visible ? mapExtProjectSettingsInspector.sectionSpacerHeight : 0
            }
            Repeater {
                model: mapExtProjectSettingsInspector.statisticsRows.slice(2)
                delegate: checkRow
            }
            Loader {
                sourceComponent: sectionHeading
                onLoaded: item.title = qsTr("Panel Settings")
            }
            Rectangle {
                width: column.width
                height: mapExtProjectSettingsInspector.rowHeight
                color: mapExtProjectSettingsInspector.rowBackgroundColor

                Text {
                    textFormat: Text.PlainText
                    x: 44 * mapExtProjectSettingsInspector.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Items")
                    font: mapExtProjectSettingsInspector.labelFont
                    color: mapExtProjectSettingsInspector.activeTextColor
                }
                MapExtInspectorInlinePicker3Elements {
                    id: extInspectorDefaultsPicker
                    objectName: "extInspectorDefaultsPicker"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * mapExtProjectSettingsInspector.s
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200 * mapExtProjectSettingsInspector.s
                    segment0Title: qsTr("4 Items")
                    segment1Title: qsTr("6 Items")
                    segment2Title: qsTr("8 Items")
                    segment0ToolTip: ""
                    segment1ToolTip: ""
                    segment2ToolTip: ""
                    segmentSelected: mapExtProjectSettingsInspector.previewItemsSegment
                    onTriggered: mapExtProjectSettingsInspector.choosePreviewItems(newSegment)
                }
            }
            Loader {
                sourceComponent: sectionHeading
                onLoaded: item.title = qsTr("Show default panels")
            }
            Repeater {
                model: mapExtProjectSettingsInspector.listRows
                delegate: checkRow
            }
            Rectangle {
                width: column.width
                height: 1
                color: mapExtProjectSettingsInspector.divisionLineColor
            }
        }
    }
}
