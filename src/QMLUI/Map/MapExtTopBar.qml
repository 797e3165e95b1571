import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import com.tallyforge.XATheme 1.0
import XAControls 1.0

// The top bar of the task view: the shown list's icon, title and members,
// its subtitle and progress, and the row of My Day, history and view
// selectors; in search mode the search options take the header's place.
// The task view writes the list's values; the container binds the look and
// reads the heights and the anchors of the selector menus.
Rectangle {
    id: root

    readonly property bool _hasHandler: typeof QtHandler !== "undefined" && QtHandler
    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)

    // The shown list, written by the task view.
    property string projectUID: ""
    property string projectType: ""
    property string projectCategory: ""
    property string projectFlagged: ""
    property string projectTitle: ""
    property string displaySpanSubtitle: ""
    property bool viewFilterSelectionEnabled: true
    property bool viewStyleSelectionEnabled: true
    property bool groupStyleSelectionEnabled: true
    property bool columnStyleSelectionEnabled: true
    property bool projectIsSharedByMe: false
    property bool projectIsReadOnly: false
    property bool joinedProjectAsManager: false
    property bool joinedProjectAsTeamMember: false
    property alias memberModel: memberGrid.model
    property string projectDuration: ""
    property string projectProgress: ""
    property int projectProgressValue: 0
    property int historyCount: 0
    property int forwardHistoryCount: 0
    property int currentMapStyle: 0
    property int currentGroupingStyle: 0
    property int currentColumnStyle: 0
    property real currentScaleFactor: 1
    property int itemSortOrder: 0
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true
    property bool titleOptionsMenuEnabled: false
    // The title's object name; a host that finds the title by another name
    // sets it.
    property string titleObjectName: "topBarTitle"

    // The look and state, bound by the container.
    property bool darkColorMode: true
    property color backgroundColor: "transparent"
    property int uiStyle: 0
    property bool showCompact: false
    property bool showSearchModeOptions: false
    property bool showSearchModeSaveable: false
    property bool searchUpdatesEnabled: false
    property bool autoCollapseEnabled: true
    property int collapsibleAreaAdjust: 0
    property int _deviceMarginLeftInset: 0
    property int _deviceMarginRightInset: 0
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false

    // Sizes.
    readonly property real stylePickerHeight: 20 * XATheme.scale
    readonly property real smallButtonWidth: 32 * XATheme.scale
    readonly property real searchFormHeight: 152 * XATheme.scale
    readonly property real headerHeight: 40 * XATheme.scale
    readonly property real subtitleLineHeight: subtitleLine.visible ? (10 + 2 * 4) * XATheme.scale : 0
    readonly property real collapsibleAreaHeight: showSearchModeOptions
                                                  ? searchFormHeight
                                                  : subtitleLineHeight + stylePickerHeight + 4 * XATheme.scale
    readonly property bool listIsLocked: projectIsReadOnly || joinedProjectAsTeamMember
    readonly property bool showsProgress: projectDuration !== "" || projectProgressValue > 1

    // Where the container opens each selector's menu: the button's floored
    // horizontal centre and its bottom, in the bar's coordinates.
    readonly property int dropMenuInsetX: Math.floor(header.x + titleArea.x + titleArea.width / 2)
    readonly property int dropMenuInsetY: Math.floor(header.y + titleArea.y + titleArea.height)
    readonly property int viewStyleMenuInsetX: _menuX(viewStyleButton)
    readonly property int viewStyleMenuInsetY: _menuY(viewStyleButton)
    readonly property int groupStyleMenuInsetX: _menuX(groupStyleButton)
    readonly property int groupStyleMenuInsetY: _menuY(groupStyleButton)
    readonly property int columnStyleMenuInsetX: _menuX(columnStyleButton)
    readonly property int columnStyleMenuInsetY: _menuY(columnStyleButton)
    readonly property int viewFilterMenuInsetX: _menuX(viewFilterButton)
    readonly property int viewFilterMenuInsetY: _menuY(viewFilterButton)

    // The search options.
    property alias filterForCompletedActive: completedChip.active
    property alias filterForCompletedOption: completedChip.option
    property alias filterForEisenhowerActive: eisenhowerChip.active
    property alias filterForEisenhowerOption: eisenhowerChip.option
    property alias filterForReviewDateActive: reviewChip.active
    property alias filterForReviewDateOption: reviewChip.option
    property alias filterLimitActive: limitChip.active
    readonly property int filterLimitRows: limitChip.active ? 15 : -1

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()
    signal optionsMenuClicked()
    signal viewStyleSelectionRequested()
    signal groupStyleSelectionRequested()
    signal columnStyleSelectionRequested()
    signal viewFilterSelectionRequested()

    function runSearch() {
        if (searchUpdatesEnabled && _hasHandler)
            QtHandler.startSearch()
    }

    // The texts the bar shows, by value.
    function subtitleText() {
        if (projectIsSharedByMe)
            return qsTr("Shared with Others")
        var text = ""
        if (joinedProjectAsManager)
            text += qsTr("Project Manager Access ")
        else if (joinedProjectAsTeamMember)
            text += qsTr("Team Member Access ")
        if (projectIsReadOnly)
            text += qsTr(" (Read Only) ")
        return text + displaySpanSubtitle
    }
    function zoomSuffix() {
        return currentScaleFactor === 1 ? "" : ", " + Math.round(currentScaleFactor * 100) + "%"
    }
    function sortOrderLabel() {
        switch (itemSortOrder) {
        case 0: return qsTr("Important")
        case 1: return qsTr("Priority")
        case 2: return qsTr("Most Recent")
        case 3: return qsTr("Due Next")
        case 4: return qsTr("Alphabet")
        case 5: return qsTr("Manual")
        default: return qsTr("Sort by")
        }
    }
    function viewStyleLabel() {
        switch (currentMapStyle) {
        case 0: return qsTr("Diagram")
        case 1: return qsTr("WBS")
        case 2: return qsTr("List")
        case 4: return qsTr("Kanban")
        case 5: return qsTr("Eisenhower")
        case 6: return qsTr("Gantt")
        default: return qsTr("View")
        }
    }
    function groupStyleLabel() {
        if (currentGroupingStyle === 1)
            return qsTr("By Project") + zoomSuffix()
        if (currentGroupingStyle === 0)
            return qsTr("Ungrouped") + zoomSuffix()
        return qsTr("Ungrouped")
    }
    function columnStyleLabel() {
        var label = qsTr("1 Column")
        if (currentColumnStyle >= 1 && currentColumnStyle <= 3)
            label = qsTr("2 Columns")
        else if (currentColumnStyle >= 4 && currentColumnStyle <= 6)
            label = qsTr("3 Columns")
        return label + zoomSuffix()
    }
    // The signal a click on the title emits, or "" when none applies.
    function titleAction() {
        if (listIsLocked)
            return ""
        if (projectActionEnabled)
            return "projectSettingsClicked"
        if (contextActionEnabled)
            return "contextSettingsClicked"
        if (dashboardActionEnabled)
            return "dashboardSettingsClicked"
        if (titleOptionsMenuEnabled)
            return "optionsMenuClicked"
        return ""
    }
    // Whether the point (x, y) of `item` lies on the title, which toggles
    // the settings of the shown list itself.
    function titleAreaContains(item, x, y) {
        var point = titleArea.mapFromItem(item, x, y)
        return titleArea.contains(point)
    }
    function titleClicked() {
        var action = titleAction()
        if (action !== "")
            root[action]()
    }
    // A selector button's floored centre and bottom in the bar; the sums
    // name every position they depend on, so the anchors follow the layout.
    function _menuX(button) {
        return Math.floor(collapsibleArea.x + buttonRow.x + button.x + button.width / 2)
    }
    function _menuY(button) {
        return Math.floor(collapsibleArea.y + buttonRow.y + button.y + button.height)
    }

    objectName: "mapExtTopBar"
    color: backgroundColor
    implicitHeight: showSearchModeOptions ? searchFormHeight
                                          : (showCompact ? collapsibleAreaHeight : headerHeight + collapsibleAreaHeight)

    readonly property color _labelColor: darkColorMode ? XATheme.colors.ink : XATheme.colors.paper

    MouseArea {
        objectName: "topBarBackgroundArea"
        anchors.fill: parent
        onClicked: if (root._hasHandler) QtHandler.deselectAll("")
    }

    // 1. The header row.
    Item {
        id: header
        objectName: "topBarHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: root._deviceMarginLeftInset + 12 * XATheme.scale
        anchors.rightMargin: root._deviceMarginRightInset + 12 * XATheme.scale
        height: root.showCompact ? 0 : root.headerHeight
        visible: !root.showSearchModeOptions && !root.showCompact

        Rectangle {
            id: titleArea

            readonly property string action: root.titleAction()

            objectName: "topBarTitleArea"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 4 * XATheme.scale
            width: Math.min(titleRow.width + 12 * XATheme.scale, header.width - memberGrid.shownWidth)
            radius: 4 * XATheme.scale
            color: action !== "" && titleMouse.pressed ? XATheme.colors.barPressed
                 : action !== "" && titleMouse.containsMouse ? XATheme.colors.barHover : "transparent"
            border.width: root.projectActionDisplayed || root.contextActionDisplayed || root.dashboardActionDisplayed ? 1 : 0
            border.color: XATheme.colors.barHover

            Accessible.role: Accessible.Button
            Accessible.name: "TopbarMenuHeaderDisplayViewSettingsButton"
            Accessible.onPressAction: root.titleClicked()

            Row {
                id: titleRow
                anchors.left: parent.left
                anchors.leftMargin: 6 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * XATheme.scale

                Image {
                    id: listIcon
                    objectName: "topBarListIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * XATheme.scale
                    height: width
                    visible: root.width > 400 * XATheme.scale && !root.showCompact && source != ""
                    // The icon is optional: a view without the lookup shows none.
                    source: root._hasHandler && root.projectUID !== "" && typeof QtHandler.projectIconPath === "function"
                            ? QtHandler.projectIconPath(root.projectUID, root.projectType, root.projectCategory,
                                                        root.projectFlagged, 0, !root.darkColorMode) : ""
                }
                Text {
                    id: titleLabel
                    objectName: root.titleObjectName
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, header.width - memberGrid.shownWidth - 60 * XATheme.scale)
                    text: root.projectTitle
                    elide: Text.ElideRight
                    font: XATheme.fonts.topBarTitle
                    color: root._labelColor
                    renderType: XATheme.uiFeatureRenderStyle
                }
                Row {
                    objectName: "topBarTitleMenuMark"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * XATheme.scale
                    visible: root.titleOptionsMenuEnabled && !root.listIsLocked

                    Repeater {
                        model: 3
                        Rectangle {
                            width: 4 * XATheme.scale
                            height: width
                            radius: width / 2
                            color: root._labelColor
                        }
                    }
                }
            }
            MouseArea {
                id: titleMouse
                anchors.fill: parent
                hoverEnabled: XATheme.uiFeatureMouseHoverSupported()
                onClicked: root.titleClicked()
            }
        }

        GridView {
            id: memberGrid

            readonly property real cell: header.height - 4 * XATheme.scale - 6 * XATheme.scale
            readonly property real shownWidth: visible ? Math.min(count * cellWidth, header.width / 2) : 0

            objectName: "topBarMemberGrid"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: shownWidth
            height: cell
            cellWidth: cell + 2 * XATheme.scale
            cellHeight: cell
            layoutDirection: Qt.RightToLeft
            flow: GridView.FlowTopToBottom
            interactive: false
            clip: true
            visible: !root.showCompact && root.width > 2 * cellWidth && count > 0

            delegate: Rectangle {
                id: member

                required property string detailsbase64image
                required property string detailstag
                // Peers send the pictures: only an embedded image is shown,
                // never an address that would be fetched.
                readonly property bool hasPicture: detailsbase64image.indexOf("data:image/") === 0

                objectName: "topBarMember"
                width: memberGrid.cell
                height: memberGrid.cell
                radius: width / 2
                color: XATheme.colors.memberCircle

                Image {
                    id: memberPicture
                    objectName: "topBarMemberPicture"
                    anchors.fill: parent
                    source: member.hasPicture ? member.detailsbase64image : ""
                    fillMode: Image.PreserveAspectCrop
                    visible: false
                }
                OpacityMask {
                    anchors.fill: parent
                    source: memberPicture
                    maskSource: member
                    visible: member.hasPicture
                }
                Text {
                    objectName: "topBarMemberTag"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: member.detailstag
                    visible: !member.hasPicture
                    font: XATheme.fonts.topBarMemberTag
                    color: XATheme.colors.memberTag
                }
            }
        }
    }

    // 2. The collapsible area: subtitle, progress and the button row.
    Item {
        id: collapsibleArea
        objectName: "topBarCollapsibleArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.leftMargin: root._deviceMarginLeftInset + 12 * XATheme.scale
        anchors.rightMargin: root._deviceMarginRightInset + 12 * XATheme.scale
        height: Math.max(0, root.collapsibleAreaHeight - root.collapsibleAreaAdjust)
        visible: !root.showSearchModeOptions
        clip: true

        Item {
            id: subtitleLine
            objectName: "topBarSubtitleLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: root.subtitleLineHeight
            visible: subtitle.text !== "" || root.showsProgress

            Text {
                id: subtitle
                objectName: "topBarSubtitle"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 6 * XATheme.scale
                anchors.right: progressRow.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.subtitleText()
                elide: Text.ElideRight
                font: XATheme.fonts.topBarSubtitle
                color: root._labelColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            Row {
                id: progressRow
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * XATheme.scale
                visible: root.showsProgress

                Text {
                    objectName: "topBarDuration"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.projectDuration
                    font: XATheme.fonts.topBarDuration
                    color: root._labelColor
                }
                ProgressCircle {
                    objectName: "topBarProgressCircle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14 * XATheme.scale
                    height: width
                    inset: 2 * XATheme.scale
                    percentValue: Math.max(0, Math.min(100, root.projectProgressValue))
                    outlineColor: root._labelColor
                    fillColor: root._labelColor
                    visible: root.projectProgressValue > 1
                }
            }
        }

        Row {
            id: buttonRow
            objectName: "topBarButtonRow"
            anchors.left: parent.left
            anchors.top: subtitleLine.visible ? subtitleLine.bottom : parent.top
            height: root.stylePickerHeight
            spacing: 2 * XATheme.scale

            readonly property bool showCarets: root.width >= 5 * root.smallButtonWidth + 20 * XATheme.scale
            readonly property bool showHistory: root.width > 7 * root.smallButtonWidth + 20 * XATheme.scale

            TopBarButton {
                id: myDayButton
                objectName: "topBarMyDayButton"
                accessibleName: "TopbarMenuHeaderDisplayMyDayButton"
                icon: "qrc:Elements/png/" + (root.darkColorMode ? "ToolbarMyDayButton20px" : "ToolbarMyDayButtonWhite20px")
                      + root.hidpi + ".png"
                onClicked: if (root._hasHandler) QtHandler.toggleMyDayPanel()
            }
            TopBarButton {
                id: backButton
                objectName: "topBarBackButton"
                accessibleName: "TopbarMenuHeaderDisplayPrevFromHistoryButton"
                visible: buttonRow.showHistory
                iconOpacity: root.historyCount > 1 ? 1 : 0.42
                icon: "qrc:Elements/png/" + (root.darkColorMode ? "LeftArrow20px" : "LeftArrowWhite20px") + root.hidpi + ".png"
                onClicked: if (root._hasHandler) QtHandler.goToPrevInHistory()
            }
            TopBarButton {
                id: forwardButton
                objectName: "topBarForwardButton"
                accessibleName: "TopbarMenuHeaderDisplayNextFromHistoryButton"
                visible: buttonRow.showHistory
                iconOpacity: root.forwardHistoryCount > 0 ? 1 : 0.42
                icon: "qrc:Elements/png/" + (root.darkColorMode ? "RightArrow20px" : "RightArrowWhite20px") + root.hidpi + ".png"
                onClicked: if (root._hasHandler) QtHandler.goToNextInHistory()
            }
            TopBarButton {
                id: viewFilterButton
                objectName: "topBarViewFilterButton"
                accessibleName: "TopbarMenuHeaderDisplayViewFilterButton"
                visible: root.viewFilterSelectionEnabled
                label: root.sortOrderLabel()
                showCaret: buttonRow.showCarets
                onClicked: root.viewFilterSelectionRequested()
            }
            TopBarButton {
                id: viewStyleButton
                objectName: "topBarViewStyleButton"
                accessibleName: "TopbarMenuHeaderDisplayViewStyleButton"
                visible: root.viewStyleSelectionEnabled
                label: root.viewStyleLabel()
                showCaret: buttonRow.showCarets
                onClicked: root.viewStyleSelectionRequested()
            }
            TopBarButton {
                id: groupStyleButton
                objectName: "topBarGroupStyleButton"
                accessibleName: "TopbarMenuHeaderDisplayGroupStyleButton"
                visible: root.groupStyleSelectionEnabled
                label: root.groupStyleLabel()
                showCaret: buttonRow.showCarets
                onClicked: root.groupStyleSelectionRequested()
            }
            TopBarButton {
                id: columnStyleButton
                objectName: "topBarColumnStyleButton"
                accessibleName: "TopbarMenuHeaderDisplayColumnStyleButton"
                visible: root.columnStyleSelectionEnabled
                label: root.columnStyleLabel()
                showCaret: buttonRow.showCarets
                onClicked: root.columnStyleSelectionRequested()
            }
        }
    }

    // The division line under the bar.
    Rectangle {
        objectName: "topBarDivision"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.uiStyle === 0 ? XATheme.colors.barDivisionLight
             : root.uiStyle === 1 ? XATheme.colors.barDivisionDark : XATheme.colors.barDivision
    }

    // 3. The search options, in the header's place.
    Column {
        id: searchOptions
        objectName: "topBarSearchOptions"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * XATheme.scale
        spacing: 6 * XATheme.scale
        visible: root.showSearchModeOptions

        SearchChip {
            id: completedChip
            objectName: "searchChipCompleted"
            text: qsTr("Completed")
            segments: [qsTr("Open"), qsTr("Completed")]
            onChanged: root.runSearch()
        }
        SearchChip {
            id: eisenhowerChip
            objectName: "searchChipEisenhower"
            text: qsTr("Eisenhower")
            segments: [qsTr("None"), qsTr("Important"), qsTr("Urgent"), qsTr("Urgent&Important")]
            onChanged: root.runSearch()
        }
        SearchChip {
            id: reviewChip
            objectName: "searchChipReview"
            text: qsTr("Review")
            segments: [qsTr("Overdue"), qsTr("Date Set"), qsTr("No Date")]
            onChanged: root.runSearch()
        }
        Row {
            spacing: 6 * XATheme.scale

            SearchChip {
                id: limitChip
                objectName: "searchChipLimit"
                active: true
                text: active ? qsTr("Limit") + ": " + root.filterLimitRows : qsTr("No Limit")
                onChipClicked: {
                    active = !active
                    root.runSearch()
                }
            }
            SearchChip {
                objectName: "searchChipSave"
                active: root.showSearchModeSaveable
                text: qsTr("Save")
                onChipClicked: {}
            }
        }
    }

    // The read-only band.
    Rectangle {
        objectName: "topBarReadOnlyOverlay"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 16 * XATheme.scale
        color: XATheme.colors.readOnlyBand
        visible: root.listIsLocked && !root.showSearchModeOptions

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTr("Read Only")
            font: XATheme.fonts.topBarSubtitle
            color: XATheme.colors.paper
        }
    }

    // A button of the button row: an icon, or a label with a caret.
    component TopBarButton: Rectangle {
        id: button

        property string icon: ""
        property real iconOpacity: 1
        property string label: ""
        property bool showCaret: false
        property string accessibleName: ""

        signal clicked()

        width: label === "" ? root.smallButtonWidth
                            : buttonLabel.implicitWidth + (showCaret ? 16 * XATheme.scale : 0) + 12 * XATheme.scale
        height: root.stylePickerHeight
        radius: 4 * XATheme.scale
        color: buttonMouse.pressed ? XATheme.colors.barPressed
             : buttonMouse.containsMouse ? XATheme.colors.barHover : "transparent"

        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.onPressAction: button.clicked()

        Image {
            objectName: button.objectName + "Icon"
            anchors.centerIn: parent
            width: 20 * XATheme.scale
            height: width
            source: button.icon
            opacity: button.iconOpacity
            visible: button.icon !== ""
        }
        Text {
            id: buttonLabel
            objectName: button.objectName + "Label"
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 6 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            visible: button.label !== ""
            font: XATheme.fonts.smallButton
            color: root._labelColor
            renderType: XATheme.uiFeatureRenderStyle
        }
        Image {
            objectName: button.objectName + "Caret"
            anchors.left: buttonLabel.right
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * XATheme.scale
            height: width
            visible: button.label !== "" && button.showCaret
            source: "qrc:Elements/png/" + (root.darkColorMode ? "carretDown" : "carretDownWhite") + root.hidpi + ".png"
        }
        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            hoverEnabled: XATheme.uiFeatureMouseHoverSupported()
            onClicked: button.clicked()
        }
    }

    // A search option: a toggle chip, with segments to pick from.
    component SearchChip: Row {
        id: chip

        property bool active: false
        property int option: 0
        property string text: ""
        property var segments: []

        signal changed()
        signal chipClicked()

        spacing: 2 * XATheme.scale

        Rectangle {
            objectName: chip.objectName + "Toggle"
            width: chipLabel.implicitWidth + 16 * XATheme.scale
            height: 22 * XATheme.scale
            radius: height / 2
            color: chip.active ? XATheme.colors.accent : XATheme.colors.pickerSegmentInactive

            Text {
                id: chipLabel
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: chip.text
                font: XATheme.fonts.smallButton
                color: chip.active ? XATheme.colors.textOnAccent : XATheme.colors.ink
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (chip.segments.length === 0) {
                        chip.chipClicked()
                        return
                    }
                    // Switching an option off runs the search without it.
                    if (chip.active) {
                        chip.active = false
                        chip.changed()
                    }
                }
            }
        }
        Repeater {
            model: chip.segments

            Rectangle {
                id: segment

                required property string modelData
                required property int index

                objectName: chip.objectName + "Segment" + index
                width: segmentLabel.implicitWidth + 12 * XATheme.scale
                height: 22 * XATheme.scale
                radius: 4 * XATheme.scale
                color: chip.active && chip.option === index ? XATheme.colors.accent : XATheme.colors.pickerSegmentInactive

                Text {
                    id: segmentLabel
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: segment.modelData
                    font: XATheme.fonts.smallButton
                    color: chip.active && chip.option === segment.index ? XATheme.colors.textOnAccent : XATheme.colors.ink
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        chip.option = segment.index
                        chip.active = true
                        chip.changed()
                    }
                }
            }
        }
    }
}
