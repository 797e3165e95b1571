import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Inspector 1.0
import Map 1.0
import com.tallyforge.QmlCallCheck 1.0

// The settings of the shown project: name and flag, category, run status,
// colour marker, traffic light, note, dates, participants, parent, default
// view, dashboard and the defaults of new tasks. The task view writes the
// values below and calls initUIFromValues(); every change goes back to it.
// While the values load, controls report nothing.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property bool useInPlacePickers: true
    property bool isEditing: false
    property bool inspectorDarkUIStyle: false
    property bool itemIsLoading: false

    property string projectUID: ""
    property string projectTitle: ""
    property string projectParentUID: ""
    property string projectParentTitle: ""
    property string projectIsFlagged: ""
    property int projectRunStatus: 0
    property int projectStatus: 0
    property int projectBackgroundColor: 0
    property string projectCategory: ""
    property bool projectHasNote: false
    property string projectNote: ""
    // The note as plain text on one line.
    property string projectNotePreview: ""
    property string projectReviewDTS: ""
    property string projectStartDTS: ""
    property int projectStartYear: 0
    property int projectStartMonth: 0
    property int projectStartDay: 0
    property string projectEndDTS: ""
    property int projectEndYear: 0
    property int projectEndMonth: 0
    property int projectEndDay: 0
    property int projectDefaultViewStyleBehaviour: 0
    property int projectDefaultViewStyle: 0
    property int projectDefaultsBehaviour: 0
    property string defaults_taskPriority: "0"
    property string defaults_taskAIDType: "0"
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""
    property bool displayProjectOnDashboard: false
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0

    // The date field the calendar edits: "start_dt" or "end_dt"; empty
    // while it is closed.
    property string calendarField: ""
    // The link type whose context list is open; "-" while none is.
    property string contextPickerType: "-"
    property bool parentPickerOpen: false
    // The project the open lists belong to; empty while the panel is hidden.
    property string initialisedFor: ""
    onVisibleChanged: if (!visible) initialisedFor = ""

    property color textColor: inspectorDarkUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color subtitleColor: inspectorDarkUIStyle ? XATheme.colors.settingsSubtitleOnDark
                                                       : XATheme.colors.settingsSubtitle
    property color dividerColor: inspectorDarkUIStyle ? XATheme.colors.settingsDividerOnDark
                                                      : XATheme.colors.settingsDivider
    property font labelFont: XATheme.fonts.pickerLabel
    property font sectionFont: XATheme.fonts.tabLabel
    property int rowHeight: 30 * s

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
    // A change the user made; none while the values load.
    function report(name, args) {
        if (root.itemIsLoading || root.projectUID === "")
            return
        root.handlerCall(name, args)
    }

    function initUIFromValues() {
        titleInput.resetText(root.projectTitle)
        // A refill for the project already shown (after the user linked a
        // person or set a date) leaves open the list the user works in;
        // another project, or the panel shown anew, starts with all closed.
        if (root.initialisedFor !== root.projectUID) {
            root.calendarField = ""
            root.contextPickerType = "-"
            root.parentPickerOpen = false
        }
        root.initialisedFor = root.projectUID
    }
    function editTitle() { titleInput.startEdit() }
    // Each opening starts at the name, wherever the last one was left.
    function scrollToTop() { flick.contentY = 0 }
    function deactivateEdit() { titleInput.deactivateEdit() }
    function activateFirstInputOnPanel() { titleInput.startEdit() }
    function reviewAllDataForChanges() { titleInput.deactivateEdit() }
    function hasSelectedText() { return titleInput.hasSelectedText() }
    function selectedText() { return titleInput.selectedText() }
    function deleteSelectedText() { titleInput.deleteSelectedText() }
    function pasteText(text) { titleInput.pasteText(text) }
    function undo() { titleInput.undo() }
    function redo() { titleInput.redo() }
    function isUndoAvailable() { return titleInput.isUndoAvailable() }
    function isRedoAvailable() { return titleInput.isRedoAvailable() }
    function selectAll() { titleInput.selectAll() }

    // One list or calendar of the panel open at a time: opening one closes
    // the others.
    function openCalendar(field) {
        root.handlerCall("closeAllPickers", [])
        root.contextPickerType = "-"
        root.parentPickerOpen = false
        if (root.calendarField === field) {
            root.calendarField = ""
            return
        }
        root.calendarField = field
        if (field === "start_dt")
            calendar.goToDate(root.projectStartYear, root.projectStartMonth, root.projectStartDay)
        else
            calendar.goToDate(root.projectEndYear, root.projectEndMonth, root.projectEndDay)
    }
    function openContextPicker(type) {
        root.handlerCall("closeAllPickers", [])
        root.calendarField = ""
        root.parentPickerOpen = false
        root.contextPickerType = root.contextPickerType === type ? "-" : type
    }
    function openParentPicker() {
        root.handlerCall("closeAllPickers", [])
        root.calendarField = ""
        root.contextPickerType = "-"
        root.parentPickerOpen = !root.parentPickerOpen
    }

    color: "transparent"

    component SectionTitle: Text {
        textFormat: Text.PlainText
        width: parent ? parent.width : 0
        topPadding: 10 * XATheme.scale
        font: root.sectionFont
        color: root.subtitleColor
        renderType: XATheme.uiFeatureRenderStyle
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: root.dividerColor
    }
    component TextButton: Rectangle {
        id: textButton

        property string label: ""
        signal clicked()

        width: Math.max(26 * XATheme.scale, buttonLabel.implicitWidth + 14 * XATheme.scale)
        height: 22 * XATheme.scale
        radius: 4 * XATheme.scale
        color: buttonMouse.containsMouse ? XATheme.colors.pickerSegmentSelected : XATheme.colors.pickerSegmentDeselected

        Text {
            id: buttonLabel
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: textButton.label
            font: root.labelFont
            color: buttonMouse.containsMouse ? XATheme.colors.textOnAccent : XATheme.colors.pickerSegmentLabelDeselected
            renderType: XATheme.uiFeatureRenderStyle
        }
        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: textButton.clicked()
        }
    }
    // One row of pills for a link type, with its label and the button that
    // opens the context list for that type.
    component PillRow: Item {
        id: pillRow

        property string label: ""
        property string linkType: ""
        property string rowName: ""
        property int pillCount: 0

        width: parent ? parent.width : 0
        height: Math.max(root.rowHeight, pills.height + 8 * XATheme.scale)

        Text {
            id: pillLabel
            textFormat: Text.PlainText
            width: 110 * XATheme.scale
            y: 6 * XATheme.scale
            text: pillRow.label
            font: root.labelFont
            color: root.textColor
            elide: Text.ElideRight
            renderType: XATheme.uiFeatureRenderStyle
        }
        Flow {
            id: pills

            property real pillHeight: 18 * XATheme.scale

            objectName: pillRow.rowName
            x: pillLabel.width
            y: 4 * XATheme.scale
            width: pillRow.width - x - addButton.width - 6 * XATheme.scale
            spacing: 4 * XATheme.scale
        }
        TextButton {
            id: addButton
            objectName: pillRow.rowName + "_add"
            anchors.right: parent.right
            y: 4 * XATheme.scale
            label: "+"
            onClicked: root.openContextPicker(pillRow.linkType)
        }
    }
    // The context list of a link type, in place below its row.
    component ContextPickerHost: Loader {
        property string linkType: ""

        width: parent ? parent.width : 0
        height: active ? 260 * XATheme.scale : 0
        active: root.contextPickerType === linkType
        source: "qrc:/QMLUI/Map/PickerContextInline.qml"
        onLoaded: {
            // The view finds the picker by its name to hand it its list.
            item.objectName = "projectSettingsContextPicker_" + (linkType === "" ? "Context" : linkType)
            item.contextType = linkType
            item.projectUID = root.projectUID
            item.processTaskAssignmentOnTrigger = false
            item.processProjectAssignmentOnTrigger = true
            root.handlerCall("resetContextModelForSelector", [item.objectName, linkType, "", false, false])
        }
    }

    Flickable {
        id: flick
        objectName: "projectSettingsFlickable"
        anchors.fill: parent
        anchors.margins: 12 * root.s
        contentHeight: content.height + 40 * root.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flick.width
            spacing: 4 * root.s

            // Name and flag.
            Item {
                width: parent.width
                height: root.rowHeight
                MapExtInspectorInlineTextInput {
                    id: titleInput
                    objectName: "projectTitleInput"
                    anchors.left: parent.left
                    anchors.right: flagButton.left
                    anchors.rightMargin: 6 * root.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.projectTitle
                    defaultText: root.projectTitle
                    font: XATheme.fonts.dialogHeader
                    onTitleUpdated: root.report("setNameForProject", [root.projectUID, title])
                    onIsEditingChanged: root.isEditing = isEditing
                }
                TextButton {
                    id: flagButton
                    objectName: "projectFlagButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.projectIsFlagged === "1" ? qsTr("Flagged") : qsTr("Flag")
                    onClicked: root.report("setFlaggedForProject", [root.projectUID, root.projectIsFlagged !== "1"])
                }
            }

            MapExtInspectorInlineTabs {
                objectName: "projectCategoryTabs"
                width: parent.width
                segmentSelected: parseInt(root.projectCategory) || 0
                labelColor: root.textColor
                model: ListModel {
                    ListElement { label: qsTr("Project"); value: 0 }
                    ListElement { label: qsTr("Folder"); value: 1 }
                    ListElement { label: qsTr("Meeting"); value: 2 }
                }
                onTriggered: {
                    segmentSelected = newSegment
                    root.report("setCategoryForProject", [root.projectUID, newSegment])
                }
            }

            MapExtInspectorStatusPicker {
                objectName: "projectRunStatusPicker"
                width: parent.width
                segment0Title: qsTr("Active")
                segment1Title: qsTr("On Hold")
                segment2Title: qsTr("Cancelled")
                segment3Title: qsTr("Completed")
                segmentSelected: root.projectRunStatus
                onTriggered: {
                    segmentSelected = newStatus
                    root.report("setRunStatusForProject", [root.projectUID, newStatus])
                }
            }

            AIActionDetailsColorInput {
                objectName: "projectColorInput"
                width: parent.width
                itemColor: root.projectBackgroundColor
                onTriggered: {
                    itemColor = newColor
                    root.report("setViewSettingsForProject", [root.projectUID, newColor])
                }
            }

            MapExtInspectorInlinePicker3Elements {
                objectName: "projectTrafficLight"
                width: parent.width
                isEditable: true
                segment0Title: qsTr("Green")
                segment1Title: qsTr("Yellow")
                segment2Title: qsTr("Red")
                segmentSelected: root.projectStatus
                onTriggered: {
                    segmentSelected = newSegment
                    root.report("setStatusForProject", [root.projectUID, newSegment])
                }
            }

            Divider {}
            SectionTitle { text: qsTr("Note") }
            Item {
                width: parent.width
                height: Math.max(root.rowHeight, notePreview.implicitHeight + 8 * root.s)
                Text {
                    id: notePreview
                    objectName: "projectNotePreview"
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.right: noteButtons.left
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 3
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    text: root.projectNotePreview
                    font: root.labelFont
                    color: root.textColor
                    renderType: XATheme.uiFeatureRenderStyle
                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        onTriggered: root.handlerCall("showCommentInspectorForProject", [root.projectUID])
                    }
                }
                Row {
                    id: noteButtons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * root.s
                    TextButton {
                        objectName: "projectNoteOpenButton"
                        label: "+"
                        onClicked: root.handlerCall("showCommentInspectorForProject", [root.projectUID])
                    }
                    TextButton {
                        objectName: "projectNoteClearButton"
                        label: qsTr("X")
                        visible: root.projectHasNote
                        onClicked: root.handlerCall("clearCommentForProjectOrContext", [root.projectUID])
                    }
                }
            }

            Divider {}
            SectionTitle { text: qsTr("Timeline") }
            Row {
                spacing: 6 * root.s
                height: root.rowHeight
                Text {
                    textFormat: Text.PlainText
                    width: 110 * root.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Review: ")
                    font: root.labelFont
                    color: root.textColor
                }
                Text {
                    objectName: "projectReviewDate"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.projectReviewDTS
                    font: root.labelFont
                    color: root.textColor
                }
            }
            Row {
                spacing: 6 * root.s
                height: root.rowHeight
                Text {
                    textFormat: Text.PlainText
                    width: 110 * root.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Start: ")
                    font: root.labelFont
                    color: root.textColor
                }
                TextButton {
                    objectName: "projectStartDateButton"
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.projectStartDTS !== "" ? root.projectStartDTS : qsTr("None")
                    onClicked: root.openCalendar("start_dt")
                }
            }
            Row {
                spacing: 6 * root.s
                height: root.rowHeight
                Text {
                    textFormat: Text.PlainText
                    width: 110 * root.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("End: ")
                    font: root.labelFont
                    color: root.textColor
                }
                TextButton {
                    objectName: "projectEndDateButton"
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.projectEndDTS !== "" ? root.projectEndDTS : qsTr("None")
                    onClicked: root.openCalendar("end_dt")
                }
            }
            PickerCalendarDate {
                id: calendar
                objectName: "projectCalendarPicker"
                width: parent.width
                visible: root.calendarField !== ""
                height: visible ? 250 * root.s : 0
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                onCalendarPickerSetDate: {
                    var field = root.calendarField
                    root.calendarField = ""
                    root.report("calendarPickerProjectSetDate", [field, dateYear, dateMonth, dateDay])
                }
                onCalendarPickerClearDate: {
                    var field = root.calendarField
                    root.calendarField = ""
                    root.report("calendarPickerProjectClearDate", [field])
                }
                onDismissRequested: root.calendarField = ""
            }

            Divider {}
            SectionTitle { text: qsTr("Participants") }
            PillRow { label: qsTr("Owner:"); linkType: "O"; rowName: "extProjectInspectorRACI_O_PillRect"; pillCount: root.raci_O_PillCount }
            ContextPickerHost { linkType: "O" }
            PillRow { label: qsTr("Board:"); linkType: "B"; rowName: "extProjectInspectorRACI_B_PillRect"; pillCount: root.raci_B_PillCount }
            ContextPickerHost { linkType: "B" }
            PillRow { label: qsTr("Manager:"); linkType: "P"; rowName: "extProjectInspectorRACI_P_PillRect"; pillCount: root.raci_P_PillCount }
            ContextPickerHost { linkType: "P" }
            PillRow { label: qsTr("Team:"); linkType: "T"; rowName: "extProjectInspectorRACI_T_PillRect"; pillCount: root.raci_T_PillCount }
            ContextPickerHost { linkType: "T" }

            Divider {}
            Item {
                objectName: "projectParentRow"
                width: parent.width
                height: root.rowHeight
                Text {
                    objectName: "projectParentLabel"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: root.projectParentUID === "" ? qsTr("Top Level Project")
                                                       : qsTr("Part of ") + root.projectParentTitle
                    font: root.labelFont
                    color: root.textColor
                }
                MapExtInspectorInlineMouseArea {
                    anchors.fill: parent
                    onTriggered: root.openParentPicker()
                }
            }
            Loader {
                objectName: "projectParentPickerHost"
                width: parent.width
                height: active ? 260 * root.s : 0
                active: root.parentPickerOpen
                // Once in the panel, where the view finds it by its name.
                onLoaded: root.handlerCall("resetProjectModelForSelector", [item.objectName, "", false, true])
                // A picked row moves the project below it (the picker makes
                // the move); the panel then shows its new place.
                sourceComponent: PickerProjectInline {
                    objectName: "projectSettingsParentPicker"
                    projectUID: root.projectParentUID
                    itemUID: root.projectUID
                    processTaskAssignmentOnTrigger: false
                    processProjectAssignmentOnTrigger: true
                    darkBackgroundUIStyle: root.inspectorDarkUIStyle
                    onTriggered: {
                        root.parentPickerOpen = false
                        root.handlerCall("reloadValuesForProjectSettingsInspector", [])
                    }
                }
            }

            Divider {}
            SectionTitle { text: qsTr("Default View") }
            MapExtInspectorInlinePicker2Elements {
                objectName: "projectDefaultViewBehaviour"
                width: parent.width
                segment0Title: qsTr("System")
                segment1Title: qsTr("View Style")
                segmentSelected: root.projectDefaultViewStyleBehaviour
                onTriggered: root.report("setDefaultViewStyleEnabledForProject", [root.projectUID, newSegment])
            }
            MapExtInspectorInlinePicker6Elements {
                objectName: "projectDefaultViewStyle"
                width: parent.width
                enabled: root.projectDefaultViewStyleBehaviour === 1
                opacity: enabled ? 1 : 0.5
                segment0Title: qsTr("Remember")
                segment1Title: qsTr("Task List")
                segment2Title: qsTr("Mind Map")
                segment3Title: qsTr("WBS")
                segment4Title: qsTr("Kanban")
                segment5Title: qsTr("Eisenhower")
                segmentSelected: root.projectDefaultViewStyle
                onTriggered: root.report("setDefaultViewStyleForProject", [root.projectUID, newSegment])
            }

            Divider {}
            SectionTitle { text: qsTr("Dashboard") }
            MapExtInspectorInlinePicker2Elements {
                objectName: "projectDashboardPicker"
                width: parent.width
                segment0Title: qsTr("Hide")
                segment1Title: qsTr("Show")
                segmentSelected: root.displayProjectOnDashboard ? 1 : 0
                onTriggered: {
                    segmentSelected = newSegment
                    root.report("setProjectDashboard", [root.projectUID, newSegment === 1])
                }
            }

            Divider {}
            SectionTitle { text: qsTr("Defaults") }
            MapExtInspectorInlinePicker3Elements {
                objectName: "projectDefaultsBehaviour"
                width: parent.width
                segment0Title: qsTr("None")
                segment1Title: qsTr("Inherit")
                segment2Title: qsTr("Values")
                segmentSelected: root.projectDefaultsBehaviour
                onTriggered: root.report("setDefaultsBehaviourForProject", [root.projectUID, newSegment])
            }
            SectionTitle { text: qsTr("Priority") }
            MapExtInspectorInlinePicker4Elements {
                objectName: "projectDefaultsPriority"
                width: parent.width
                segment0Title: qsTr("Low")
                segment1Title: qsTr("Normal")
                segment2Title: qsTr("Medium")
                segment3Title: qsTr("High")
                segmentSelected: parseInt(root.defaults_taskPriority) || 0
                onTriggered: root.report("setDefaultsTaskPriorityForProject", [root.projectUID, newSegment])
            }
            SectionTitle { text: qsTr("AID") }
            MapExtInspectorInlinePicker3Elements {
                objectName: "projectDefaultsTaskType"
                width: parent.width
                segment0Title: qsTr("Action")
                segment1Title: qsTr("Information")
                segment2Title: qsTr("Decision")
                segmentSelected: parseInt(root.defaults_taskAIDType) || 0
                onTriggered: root.report("setDefaultsTaskAIDTypeForProject", [root.projectUID, newSegment])
            }
            SectionTitle { text: qsTr("Context") }
            PillRow { label: ""; linkType: ""; rowName: "extInspectorDefaultsContextPillRect"; pillCount: root.defaultsContextPillCount }
            ContextPickerHost { linkType: "" }
            SectionTitle { text: qsTr("People") }
            PillRow { label: qsTr("Responsible:"); linkType: "R"; rowName: "extProjectInspectorDefaultsRACI_R_PillRect"; pillCount: root.defaults_raci_R_PillCount }
            ContextPickerHost { linkType: "R" }
            PillRow { label: qsTr("Accountable:"); linkType: "A"; rowName: "extProjectInspectorDefaultsRACI_A_PillRect"; pillCount: root.defaults_raci_A_PillCount }
            ContextPickerHost { linkType: "A" }
            PillRow { label: qsTr("Consulted:"); linkType: "C"; rowName: "extProjectInspectorDefaultsRACI_C_PillRect"; pillCount: root.defaults_raci_C_PillCount }
            ContextPickerHost { linkType: "C" }
            PillRow { label: qsTr("Informed:"); linkType: "I"; rowName: "extProjectInspectorDefaultsRACI_I_PillRect"; pillCount: root.defaults_raci_I_PillCount }
            ContextPickerHost { linkType: "I" }

            Divider {}
            Text {
                objectName: "projectCreatedLabel"
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Created: ") + root.projectCreatedDTS
                      + (root.projectModifiedDTS !== "" ? " / " + root.projectModifiedDTS : "")
                font: root.labelFont
                color: root.subtitleColor
            }
        }
    }
}
