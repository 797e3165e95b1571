import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import Map.Settings 1.0

// The look picker: a theme preset in one click on "Apply Theme", or the
// look piece by piece on "Customize Theme". Every row reads the settings
// when it shows and writes only when the user picks.
PopOver4Picker {
    id: root

    property bool inspectorDarkUIStyle: false
    property string title: qsTr("Theme")
    // 0 "Apply Theme", 1 "Customize Theme".
    property int currentPage: 0
    // Bumped by reload(): the rows read their keys again.
    property int revision: 0
    readonly property bool _hasPreferences: typeof QtPreferencesHandler !== "undefined" && QtPreferencesHandler

    readonly property real rowHeight: 32 * s
    readonly property real spacerHeight: 24 * s
    readonly property real pickerWidth: 200 * s
    readonly property color rowColor: inspectorDarkUIStyle ? XATheme.colors.dashboardSettingsRowOnDark
                                                           : XATheme.colors.dashboardSettingsRow
    readonly property color lineColor: inspectorDarkUIStyle ? XATheme.colors.settingsDividerOnDark
                                                            : XATheme.colors.settingsDivider
    readonly property color textColor: inspectorDarkUIStyle ? XATheme.colors.paper : XATheme.colors.ink

    // The background colour without a stored one: white.
    readonly property string defaultColorCode: _hasPreferences ? QtPreferencesHandler.colorNameFromColor(XATheme.colors.paper) : ""

    signal autohidePicker()

    function reload() {
        revision++
    }
    function intSetting(key, fallback) {
        return _hasPreferences ? QtPreferencesHandler.getIntFromSettings(key, fallback) : fallback
    }
    function stringSetting(key, fallback) {
        return _hasPreferences ? QtPreferencesHandler.getStringFromSettings(key, fallback) : fallback
    }
    // The look no longer equals a preset once any part of it changes.
    function clearPresetMark() {
        if (_hasPreferences)
            QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", "")
    }
    // Node size values of the six segments, both ways.
    readonly property var nodeSizeValues: [-2, -1, 0, 2, 3, 4]
    function nodeSizeSegment(value) {
        var segment = nodeSizeValues.indexOf(value)
        return segment < 0 ? 0 : segment
    }
    function nodeSizeValue(segment) {
        return segment >= 0 && segment < nodeSizeValues.length ? nodeSizeValues[segment] : 0
    }
    function choosePreset(name) {
        if (!_hasPreferences)
            return
        QtPreferencesHandler.setStringForSettings("displayUIThemeIntegratedSelection", name)
        QtPreferencesHandler.applyTheme(name)
    }
    function chooseImage(name) {
        if (!_hasPreferences)
            return
        clearPresetMark()
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundImageIntegrated5Selection", name)
        QtPreferencesHandler.defaultDisplaySettingsChanged()
    }
    // The code written, or nothing without the preferences.
    function chooseColor(color) {
        if (!_hasPreferences)
            return undefined
        var code = QtPreferencesHandler.colorNameFromColor(color)
        QtPreferencesHandler.setStringForSettings("displayUIBackgroundColorCode5Selection", code)
        clearPresetMark()
        QtPreferencesHandler.defaultDisplaySettingsChanged()
        return code
    }

    objectName: "pickerForUIStyle"
    showNavigationBar: true
    navigationBarTitle: currentPage === 0 ? qsTr("Apply Theme") : qsTr("Customize Theme")
    showBackButton: currentPage > 0
    onBackButtonClicked: currentPage = 0
    onVisibleChanged: {
        currentPage = 0
        if (visible) {
            pages.active = true
            reload()
        }
    }
    Component.onCompleted: if (visible) pages.active = true

    // The two pages are made when the picker first shows: the task view
    // makes its pickers with the window, and none of them holds more.
    Loader {
        id: pages
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            // "Apply Theme".
            Flickable {
                id: applyPage
                objectName: "uiStyleApplyPage"
                anchors.fill: parent
                visible: root.currentPage === 0
                clip: true
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: applyColumn.height
                onContentXChanged: if (contentX !== 0) contentX = 0
                ScrollBar.vertical: ScrollBar { visible: !XATheme.uiFeatureTouchOptimized() }

                Column {
                    id: applyColumn
                    width: applyPage.width

                    Item { width: 1; height: root.spacerHeight }
                    Rectangle { width: parent.width; height: 1; color: root.lineColor }
                    Rectangle {
                        objectName: "customizeThemeRow"
                        width: parent.width
                        height: root.rowHeight
                        color: root.rowColor

                        Text {
                            textFormat: Text.PlainText
                            anchors.left: parent.left
                            anchors.leftMargin: 16 * root.s
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Customize Theme")
                            font: XATheme.fonts.singleLineLabel
                            color: root.textColor
                        }
                        Image {
                            objectName: "customizeThemeCaret"
                            anchors.right: parent.right
                            anchors.rightMargin: 12 * root.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16 * root.s
                            height: 16 * root.s
                            source: "qrc:Elements/png/carretRight" + root.hidpi + ".png"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.currentPage = 1
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: root.lineColor }
                    Item { width: 1; height: root.spacerHeight }
                    SettingsOptionSectionHeader {
                        width: parent.width
                        label: qsTr("Default Themes")
                    }
                    Rectangle { width: parent.width; height: 1; color: root.lineColor }
                    PickerDefaultThemesSelectionGrid {
                        id: themesGrid
                        anchors.horizontalCenter: parent.horizontalCenter
                        contentFlickable: false
                        onVisibleChanged: if (visible) selectedStyle = root.stringSetting("displayUIThemeIntegratedSelection", "")
                        Component.onCompleted: selectedStyle = root.stringSetting("displayUIThemeIntegratedSelection", "")
                        onThemeSelected: {
                            root.choosePreset(selectedTheme)
                            selectedStyle = root.stringSetting("displayUIThemeIntegratedSelection", "")
                        }
                        Connections {
                            target: root
                            function onRevisionChanged() {
                                themesGrid.selectedStyle = root.stringSetting("displayUIThemeIntegratedSelection", "")
                            }
                        }
                    }
                }
            }

            // "Customize Theme".
            Flickable {
                id: customizePage
                objectName: "uiStyleCustomizePage"
                anchors.fill: parent
                visible: root.currentPage === 1
                clip: true
                flickableDirection: Flickable.VerticalFlick
                contentWidth: width
                contentHeight: customizeColumn.height
                onContentXChanged: if (contentX !== 0) contentX = 0
                ScrollBar.vertical: ScrollBar { visible: !XATheme.uiFeatureTouchOptimized() }

                Column {
                    id: customizeColumn
                    width: customizePage.width

                    Section { id: styleSection; objectName: "sectionStyle"; label: qsTr("Style"); collapsible: false }
                    LookRow {
                        objectName: "rowStyleFrame"; shown: true; label: qsTr("Frame"); kind: "style"
                        keys: ["displayLibraryUIWindowsStyleV5Selection"]; fallback: 5
                        onWritten: if (root._hasPreferences) QtPreferencesHandler.defaultDisplaySettingsChanged()
                    }
                    LookRow {
                        objectName: "rowStyleInspectors"; shown: true; label: qsTr("Inspectors"); kind: "style"
                        keys: ["itemInspectorUIStyle", "dateTimeSelectorUIStyle", "topBarUIStyle"]; fallback: 0
                        onWritten: {
                            if (!root._hasPreferences)
                                return
                            QtPreferencesHandler.defaultInspectorSettingsChanged()
                            QtPreferencesHandler.defaultDisplaySettingsChanged()
                        }
                    }

                    Section { id: viewSection; objectName: "sectionDefaultView"; label: qsTr("Default view for") }
                    LookRow { objectName: "rowViewInbox"; shown: viewSection.open; label: qsTr("Inbox"); kind: "view"; keys: ["taskViewDefaultStyleForInbox"]; fallback: 1 }
                    LookRow { objectName: "rowViewProjects"; shown: viewSection.open; label: qsTr("Projects"); kind: "view"; keys: ["taskViewDefaultStyleForProjects"]; fallback: 1 }

                    Section { id: listSection; objectName: "sectionTaskList"; label: qsTr("Task List Load Style") }
                    LookRow { objectName: "rowListNode"; shown: listSection.open; label: qsTr("Node"); kind: "node"; keys: ["taskViewNodeStyle"]; fallback: 0 }
                    LookRow { id: listFrame; objectName: "rowListFrame"; shown: listSection.open; label: qsTr("Frame"); kind: "frame"; keys: ["taskViewNodeBorderStyle"]; fallback: 0 }
                    LookRow { objectName: "rowListText"; shown: listSection.open && listFrame.segment === 1; label: qsTr("Text"); kind: "text"; keys: ["taskViewTextColorStyle"]; fallback: 1 }
                    LookRow { objectName: "rowListMarker"; shown: listSection.open; label: qsTr("Marker"); kind: "marker"; keys: ["taskViewNodeColorMarkerStyle"]; fallback: 1 }

                    Section { id: mapSection; objectName: "sectionMindMap"; label: qsTr("Mind Map Load Style"); open: false }
                    LookRow { objectName: "rowMapNodeSize"; shown: mapSection.open; label: qsTr("Node Size"); kind: "node"; keys: ["lrDiagramViewNodeStyle"]; fallback: 0 }
                    LookRow { id: mapFrame; objectName: "rowMapNodeStyle"; shown: mapSection.open; label: qsTr("Node Style"); kind: "frame"; keys: ["lrDiagramNodeBorderStyle"]; fallback: 0 }
                    LookRow { objectName: "rowMapText"; shown: mapSection.open && mapFrame.segment === 1; label: qsTr("Text"); kind: "text"; keys: ["lrDiagramTextColorStyle"]; fallback: 1 }
                    LookRow { objectName: "rowMapMarker"; shown: mapSection.open; label: qsTr("Marker"); kind: "marker"; keys: ["lrDiagramViewNodeColorMarkerStyle"]; fallback: 1 }

                    Section { id: wbsSection; objectName: "sectionWBS"; label: qsTr("WBS Load Style"); open: false }
                    LookRow { objectName: "rowWbsNodeSize"; shown: wbsSection.open; label: qsTr("Node Size"); kind: "node"; keys: ["wbsViewNodeStyle"]; fallback: 1 }
                    LookRow { id: wbsFrame; objectName: "rowWbsNodeStyle"; shown: wbsSection.open; label: qsTr("Node Style"); kind: "frame"; keys: ["wbsNodeBorderStyle"]; fallback: 0 }
                    LookRow { objectName: "rowWbsText"; shown: wbsSection.open && wbsFrame.segment === 1; label: qsTr("Text"); kind: "text"; keys: ["wbsTextColorStyle"]; fallback: 1 }
                    LookRow { objectName: "rowWbsMarker"; shown: wbsSection.open; label: qsTr("Marker"); kind: "marker"; keys: ["wbsViewNodeColorMarkerStyle"]; fallback: 1 }

                    Section { id: backgroundSection; objectName: "sectionBackground"; label: qsTr("Background") }
                    Rectangle {
                        objectName: "backgroundTabs"
                        width: parent.width
                        height: root.rowHeight
                        color: root.rowColor
                        visible: backgroundSection.open

                        MapExtInspectorInlinePicker2Elements {
                            id: backgroundTabs
                            objectName: "backgroundTabPicker"
                            anchors.centerIn: parent
                            width: root.pickerWidth
                            height: parent.height
                            segment0Title: qsTr("Image")
                            segment1Title: qsTr("Color")
                            segmentSelected: 0
                            isEditable: true
                            onTriggered: segmentSelected = newSegment
                        }
                    }
                    PickerBackgroundImageSelectionGrid {
                        id: imageGrid
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: backgroundSection.open && backgroundTabs.segmentSelected === 0
                        contentFlickable: false
                        onVisibleChanged: if (visible) selectedStyle = root.stringSetting("displayUIBackgroundImageIntegrated5Selection", "")
                        onImageSelected: {
                            root.chooseImage(selectedImageStyle)
                            selectedStyle = root.stringSetting("displayUIBackgroundImageIntegrated5Selection", "")
                        }
                    }
                    PickerColorCodeSelectionGrid {
                        id: colorGrid
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: backgroundSection.open && backgroundTabs.segmentSelected === 1
                        contentFlickable: false
                        onVisibleChanged: if (visible) colorCode = root.stringSetting("displayUIBackgroundColorCode5Selection", root.defaultColorCode)
                        onColorSelected: {
                            var code = root.chooseColor(selectedColor)
                            if (code !== undefined)
                                colorCode = code
                        }
                    }
                }
            }
        }
    }

    // A section header; a click on a collapsible one opens or closes it.
    component Section: Column {
        id: section

        property string label: ""
        property bool collapsible: true
        property bool open: true

        width: parent ? parent.width : 0

        Item { width: 1; height: root.spacerHeight }
        SettingsOptionSectionHeader {
            objectName: section.objectName + "Header"
            width: parent.width
            label: section.label
            enableCollapseMode: section.collapsible
            isCollapsed: !section.open
            onIsCollapsedChanged: section.open = !isCollapsed
        }
        Rectangle { width: parent.width; height: 1; color: root.lineColor }
    }

    // A label and a segment picker bound to one or more settings keys.
    component LookRow: Rectangle {
        id: row

        property string label: ""
        // "style", "view", "node", "frame", "text" or "marker".
        property string kind: "style"
        property var keys: []
        property int fallback: 0
        property bool shown: true
        // The segment shown, or -1 for none.
        property int segment: -1
        readonly property var titles: kind === "style" ? [qsTr("Automatic"), qsTr("Light Glass"), qsTr("Dark Glass"), qsTr("Transparent"), qsTr("Light"), qsTr("Dark")]
                                    : kind === "view" ? [qsTr("Remember"), qsTr("Task List"), qsTr("Mind Map"), qsTr("WBS"), qsTr("Kanban"), ""]
                                    : kind === "node" ? [qsTr("Remember"), qsTr("Single Line"), qsTr("Compact"), qsTr("2 Lines"), qsTr("3 Lines"), qsTr("4 Lines")]
                                    : kind === "frame" ? [qsTr("Rounded"), qsTr("Transparent"), qsTr("Square")]
                                    : kind === "text" ? [qsTr("Light"), qsTr("Dark")]
                                    : [qsTr("Background"), qsTr("Line")]

        signal written()

        function load() {
            var values = []
            for (var i = 0; i < keys.length; ++i)
                values.push(root.intSetting(keys[i], fallback))
            for (var j = 1; j < values.length; ++j) {
                if (values[j] !== values[0]) {
                    segment = -1
                    return
                }
            }
            var value = values.length > 0 ? values[0] : fallback
            if (kind === "node")
                segment = root.nodeSizeSegment(value)
            else
                segment = value >= 0 && value < titles.length && titles[value] !== "" ? value : -1
        }
        function store(newSegment) {
            if (!root._hasPreferences)
                return
            var value = kind === "node" ? root.nodeSizeValue(newSegment) : newSegment
            for (var i = 0; i < keys.length; ++i)
                QtPreferencesHandler.setIntForSettings(keys[i], value)
            row.written()
            root.clearPresetMark()
            load()
        }

        width: parent ? parent.width : 0
        height: visible ? (titles.length > 4 ? 2 : 1) * root.rowHeight : 0
        visible: shown
        color: root.rowColor
        onVisibleChanged: if (visible) load()
        Component.onCompleted: load()

        Connections {
            target: root
            function onRevisionChanged() { row.load() }
        }
        Text {
            objectName: row.objectName + "Label"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 16 * root.s
            anchors.top: parent.top
            height: root.rowHeight
            verticalAlignment: Text.AlignVCenter
            text: row.label
            font: XATheme.fonts.dialogLabel
            color: root.textColor
        }
        Loader {
            id: picker
            anchors.right: parent.right
            anchors.rightMargin: 8 * root.s
            anchors.verticalCenter: parent.verticalCenter
            width: root.pickerWidth
            height: row.height
            sourceComponent: row.titles.length > 3 ? sixSegments : row.titles.length === 3 ? threeSegments : twoSegments
        }
        Component {
            id: sixSegments
            MapExtInspectorInlinePicker6Elements {
                objectName: row.objectName + "Picker"
                segment0Title: row.titles[0]; segment1Title: row.titles[1]; segment2Title: row.titles[2]
                segment3Title: row.titles[3]; segment4Title: row.titles[4]; segment5Title: row.titles[5]
                segmentSelected: row.segment
                isEditable: true
                onTriggered: row.store(newSegment)
            }
        }
        Component {
            id: threeSegments
            MapExtInspectorInlinePicker3Elements {
                objectName: row.objectName + "Picker"
                segment0Title: row.titles[0]; segment1Title: row.titles[1]; segment2Title: row.titles[2]
                segmentSelected: row.segment
                isEditable: true
                onTriggered: row.store(newSegment)
            }
        }
        Component {
            id: twoSegments
            MapExtInspectorInlinePicker2Elements {
                objectName: row.objectName + "Picker"
                segment0Title: row.titles[0]; segment1Title: row.titles[1]
                segmentSelected: row.segment
                isEditable: true
                onTriggered: row.store(newSegment)
            }
        }
    }
}
