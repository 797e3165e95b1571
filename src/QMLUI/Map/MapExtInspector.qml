import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XAPickerLogic 1.0
import com.tallyforge.XATheme 1.0
import XAComponents 2.0
import Inspector 1.0
import com.tallyforge.QmlCallCheck 1.0
import com.tallyforge.InspectorItem 1.0

// The task inspector: every field of the selected task from top to bottom,
// each edit written back through QtHandler. The task view fills the item*
// properties (and the pill rows by name) and calls initUIFromValues().
// Sections whose operations come from elsewhere call them by name. The
// task and project it shows (itemUID, itemProjectUID) and whether the user
// edits in it (isEditing) are the inspector type's own.
InspectorItem {
    id: root

    // What the task view puts into the inspector.
    property var itemModelIndex
    property bool itemIsLoading: false
    property bool itemIsReadOnly: false
    property string itemCurrentListUID: ""
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property string itemProjectName: ""
    property string itemType: ""
    property string itemKanbanUID: ""
    property string itemKanbanName: ""
    property int itemFlag: 0
    property int itemPriority: 0
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNotePreview: ""
    property string itemNote: ""
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemDurationInMinutes: 0
    property bool itemHasChildren: false
    property string itemReviewDTS: ""
    property string itemReviewSQLDTS: ""
    property string itemStartDTS: ""
    property string itemStartSQLDTS: ""
    property string itemEndDTS: ""
    property string itemEndSQLDTS: ""
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property string itemCreatedDTS: ""
    property string itemCompletedDTS: ""
    property int protectionLevel: 0
    property string protectionLevelHR: ""
    property int contextPillCount: 0
    property int raci_R_PillCount: 0
    property int raci_A_PillCount: 0
    property int raci_C_PillCount: 0
    property int raci_I_PillCount: 0
    // The task's progress entries, newest first; the task view hands over a
    // fresh list with each fill.
    property QtObject progressHistoryModel: null
    property string thumbnailImageSource: ""
    property bool useInPlacePickers: false
    property bool inspectorDarkUIStyle: false

    // The inspector's own state.
    readonly property bool isEditable: !itemIsReadOnly && !itemDeleted
    isEditing: titleInput.isEditing || commentArea.activeFocus
    readonly property real s: XATheme.scale
    property string openPicker: ""
    // The date the in-place calendar edits: "start_dt" or "end_dt".
    property string calendarField: ""

    signal slideOutRequested()

    // Another task opens at its title: where the last one was scrolled to
    // (down to its project, say) says nothing about this one, and its title
    // is what tells the user which task the details belong to.
    onItemUIDChanged: flick.contentY = 0

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function writeField(field, value) {
        if (!root.isEditable || root.itemIsLoading)
            return
        // By UID: the index the inspector was given goes stale when an edit
        // makes the list reload its rows, and the next edit would be lost.
        root.callHandler("dataChangedByUID", [root.itemUID, field, String(value)])
    }

    // ---- Filled by the task view ----------------------------------------------
    function initUIFromValues() {
        titleInput.itemTitle = root.itemTitle
        titleInput.itemCompleted = root.itemCompleted
        titleInput.itemFlag = root.itemFlag
        progressSlider.value = Math.round(root.itemProgress / 10)
        for (var i = 0; i < pickerNames.length; ++i)
            if (root.openPicker === pickerNames[i])
                root.updatePicker(pickerNames[i])
    }
    function reviewAllDataForChanges() {
        titleInput.deactivateEdit()
    }
    function deactivateEdit() {
        titleInput.deactivateEdit()
        if (commentArea.activeFocus)
            commentArea.focus = false
    }
    function editTitle() {
        titleInput.startEdit()
    }
    function activateFirstInputOnPanel() {
        titleInput.startEdit()
    }
    function requestSlideOut() {
        root.slideOutRequested()
    }

    // ---- The editor functions of the Edit menu ----------------------------------
    function activeEditor() {
        return titleInput.isEditing ? titleInput : null
    }
    function hasSelectedText() {
        if (titleInput.isEditing)
            return titleInput.hasSelectedText()
        return commentArea.activeFocus && commentArea.selectedText.length > 0
    }
    function selectedText() {
        if (titleInput.isEditing)
            return titleInput.selectedText()
        return commentArea.activeFocus ? commentArea.selectedText : ""
    }
    function deleteSelectedText() {
        if (titleInput.isEditing)
            titleInput.deleteSelectedText()
        else if (commentArea.activeFocus)
            commentArea.remove(commentArea.selectionStart, commentArea.selectionEnd)
    }
    function pasteText(text) {
        if (titleInput.isEditing)
            titleInput.pasteText(text)
        else if (commentArea.activeFocus)
            commentArea.insert(commentArea.cursorPosition, text)
    }
    function isUndoAvailable() { return titleInput.isEditing ? titleInput.isUndoAvailable() : commentArea.canUndo }
    function isRedoAvailable() { return titleInput.isEditing ? titleInput.isRedoAvailable() : commentArea.canRedo }
    function undo() { titleInput.isEditing ? titleInput.undo() : commentArea.undo() }
    function redo() { titleInput.isEditing ? titleInput.redo() : commentArea.redo() }
    function selectAll() { titleInput.isEditing ? titleInput.selectAll() : commentArea.selectAll() }

    // ---- Pickers: one show, update and hide per picker ------------------------
    readonly property var pickerNames: ["inspectorContextPicker", "inspectorRACI_R_Picker", "inspectorRACI_A_Picker",
        "inspectorRACI_C_Picker", "inspectorRACI_I_Picker", "inspectorSubtasksPicker", "inspectorProjectPicker",
        "inspectorKanbanPicker", "inspectorReviewDatePicker", "inspectorCalendarPicker", "inspectorRepeatPicker",
        "inspectorDurationPicker", "inspectorSecurityLevelPicker"]
    function updatePicker(name) {
        if (name === "inspectorReviewDatePicker")
            root.loadReviewDatePicker()
        else if (name === "inspectorRepeatPicker")
            repeatPicker.dtsRepeatString = root.itemRepeatPattern
        else if (name === "inspectorDurationPicker")
            durationPicker.loadDuration(root.itemDurationInMinutes)
        else if (name === "inspectorSecurityLevelPicker")
            securityLevelPicker.loadProtectionLevel(root.protectionLevel)
        else if (name === "inspectorCalendarPicker")
            root.loadCalendarPicker()
        else if (name === "inspectorSubtasksPicker")
            root.callHandler("resetSubtasksModelForSelector", [name, root.itemUID, root.itemProjectUID, "", true])
        else if (name === "inspectorProjectPicker")
            root.callHandler("resetProjectModelForSelector", [name, "", true, false])
        else if (name === "inspectorKanbanPicker")
            root.callHandler("resetKanbanModelForSelector", [name, ""])
        else
            root.callHandler("resetContextModelForSelector", [name, pickerType(name), "", true, false])
    }
    function pickerType(name) {
        var m = /RACI_(.)_/.exec(name)
        return m ? m[1] : ""
    }
    function showPicker(name) {
        if (!root.isEditable)
            return
        root.callHandler("closeAllPickers", [])
        root.openPicker = name
        root.updatePicker(name)
    }
    // Lays out, children first, every row and column whose content changed
    // since the last frame: a value just loaded or a picker just shown moves
    // the rows below it only at the next frame, and a position read before
    // that is stale. Lists place their own rows and are left alone.
    function settleLayout(item) {
        if (!item || !item.visible || item.model !== undefined)
            return
        for (var i = 0; i < item.children.length; ++i)
            settleLayout(item.children[i])
        if (typeof item.forceLayout === "function")
            item.forceLayout()
    }
    // Scrolls the inspector so that the item is inside its view, measured on
    // the layout the next frame shows.
    function revealItem(item) {
        if (!item)
            return
        settleLayout(content)
        var at = item.mapToItem(content, 0, 0)
        if (at.y >= flick.contentY && at.y + item.height <= flick.contentY + flick.height)
            return
        flick.contentY = Math.max(0, Math.min(at.y - 20 * root.s, flick.contentHeight - flick.height))
    }
    function hidePicker() {
        root.openPicker = ""
    }
    // The attachments of the task shown, opened from its row's paper clip;
    // they are looked at even where the task may not be changed.
    function showAttachments() {
        if (root.itemAttachmentCount > 0)
            root.openPicker = "extInspectorAttachmentsInPlacePicker"
    }
    function togglePicker(name) {
        if (root.openPicker === name)
            root.hidePicker()
        else
            root.showPicker(name)
    }
    function showContextPicker() { showPicker("inspectorContextPicker") }
    function hideContextPicker() { hidePicker() }
    function showSubtasksPicker() { showPicker("inspectorSubtasksPicker") }
    function hideSubtasksPicker() { hidePicker() }
    function showProjectPicker() { showPicker("inspectorProjectPicker") }
    function hideProjectPicker() { hidePicker() }
    function showKanbanPicker() { showPicker("inspectorKanbanPicker") }
    function hideKanbanPicker() { hidePicker() }
    function showReviewDatePicker() { showPicker("inspectorReviewDatePicker") }
    function hideReviewDatePicker() { hidePicker() }
    function showRepeatPicker() { showPicker("inspectorRepeatPicker") }
    function hideRepeatPicker() { hidePicker() }
    function showDurationPicker() { showPicker("inspectorDurationPicker") }
    function hideDurationPicker() { hidePicker() }
    function showSecurityLevelPicker() { showPicker("inspectorSecurityLevelPicker") }
    function hideSecurityLevelPicker() { hidePicker() }
    // field: "start_dt" or "end_dt".
    function showCalendarPicker(field) {
        root.calendarField = field
        showPicker("inspectorCalendarPicker")
    }
    function hideCalendarPicker() { hidePicker() }
    function toggleCalendarPicker(field) {
        if (root.openPicker === "inspectorCalendarPicker" && root.calendarField === field)
            root.hidePicker()
        else
            root.showCalendarPicker(field)
    }

    // The review date arrives as local wall time ("yyyy-MM-dd HH:mm:ss"); the
    // calendar reads the stored UTC form.
    function loadReviewDatePicker() {
        var local = root.itemReviewSQLDTS
        var date = XAPickerLogic.parseDateText(local)
        reviewCalendar.sqlDTS = date.valid
            ? XAPickerLogic.composeUTCDateTime(date.year, date.month, date.day, local.substr(11, 8)) : ""
        reviewCalendar.initFromSQLDTS()
    }
    function loadCalendarPicker() {
        var local = XAPickerLogic.localPartsOfStoredDate(root.calendarField === "start_dt" ? root.itemStartSQLDTS
                                                                                           : root.itemEndSQLDTS)
        // Without a date it opens on today by the program's clock.
        if (!local.valid)
            local = XAPickerLogic.clockNow()
        calendarPicker.goToDate(local.year, local.month - 1, local.day)
        calendarPicker.shownYear = calendarPicker.selectedDate.getFullYear()
        calendarPicker.shownMonth = calendarPicker.selectedDate.getMonth()
    }

    objectName: "mapExtInspector"
    clip: true

    // Escape closes the open picker, wherever in the inspector the keys are;
    // a picker's own field clears its text first and then hands Escape on.
    Keys.onEscapePressed: function(event) {
        event.accepted = root.openPicker !== ""
        if (event.accepted)
            root.hidePicker()
    }

    // The labels before the values form one column, as wide as its widest
    // label in the interface language ("Rechenschaftspflichtig:" in German),
    // so that no label runs into the value beside it.
    FontMetrics {
        id: labelMetrics
        font: XATheme.fonts.smallButton
    }
    readonly property real labelWidth: {
        var labels = [qsTr("Review Date"), qsTr("Repeat: "), qsTr("Context"), qsTr("Responsible:"),
                      qsTr("Accountable:"), qsTr("Consulted:"), qsTr("Informed:"), qsTr("Project"),
                      qsTr("Swim Lane"), qsTr("Security Level")]
        var widest = 0
        for (var i = 0; i < labels.length; ++i)
            widest = Math.max(widest, labelMetrics.advanceWidth(labels[i]))
        return Math.max(100 * root.s, Math.ceil(widest) + 6 * root.s)
    }

    component SectionLabel: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: XATheme.fonts.smallButton
        color: XATheme.colors.secondaryText
    }
    component ValueText: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: XATheme.fonts.dialogLabel
        color: XATheme.colors.titleText
    }
    // A link is a field of its own for Tab: Return, Enter or Space opens it
    // like a click, and a frame shows which one has the keys.
    component LinkButton: Text {
        id: link
        signal clicked()
        textFormat: Text.PlainText
        font: XATheme.fonts.popoverAction
        color: root.isEditable ? XATheme.colors.popoverAction : XATheme.colors.secondaryText
        activeFocusOnTab: root.isEditable
        onActiveFocusChanged: if (activeFocus) root.revealItem(link)
        Keys.onReturnPressed: link.clicked()
        Keys.onEnterPressed: link.clicked()
        Keys.onSpacePressed: link.clicked()
        Rectangle {
            objectName: "inspectorFocusFrame"
            visible: link.activeFocus
            anchors.fill: parent
            anchors.margins: -2 * XATheme.scale
            color: "transparent"
            border.color: XATheme.colors.pickerMarker
            border.width: 1
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4 * XATheme.scale
            enabled: root.isEditable
            onClicked: link.clicked()
        }
    }
    // A pill row the task view fills with the task's links of one type, and
    // the picker that toggles them.
    component PeopleRow: Column {
        id: people
        property string label
        property string type
        property int count: 0
        width: parent ? parent.width : 0
        spacing: 2 * XATheme.scale
        Row {
            spacing: 6 * XATheme.scale
            SectionLabel { text: people.label; width: root.labelWidth }
            LinkButton {
                objectName: "inspectorRACI_" + people.type + "_Button"
                text: people.count > 0 ? qsTr("Edit") : qsTr("Add")
                onClicked: root.togglePicker("inspectorRACI_" + people.type + "_Picker")
            }
        }
        Flow {
            objectName: "extInspectorRACI_" + people.type + "_PillRect"
            width: people.width
            spacing: 4 * XATheme.scale
        }
        PickerContextInline {
            objectName: "inspectorRACI_" + people.type + "_Picker"
            darkBackgroundUIStyle: root.inspectorDarkUIStyle
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
            visible: root.openPicker === objectName
            width: people.width
            height: visible ? 200 * XATheme.scale : 0
            contextType: people.type
            itemUID: root.itemUID
            projectUID: root.itemProjectUID
        }
    }

    Flickable {
        id: flick
        objectName: "mapExtInspectorFlickable"
        anchors.fill: parent
        contentHeight: content.height + 40 * root.s
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 16 * root.s
            width: flick.width - 32 * root.s
            spacing: 10 * root.s

            MapExtInspectorTitleInput {
                id: titleInput
                objectName: "mapExtInspectorTitleInput"
                width: parent.width
                isEditable: root.isEditable
                onTitleUpdated: root.writeField("name", title)
                onCompletedTriggered: root.callHandler("toggleCompletedForIndex", [root.itemModelIndex])
            }
            Row {
                objectName: "mapExtInspectorDeletedNotice"
                visible: root.itemDeleted
                spacing: 4 * root.s
                ValueText { text: qsTr("Item deleted. ") }
                LinkButton {
                    text: qsTr("Click to restore.")
                    color: XATheme.colors.popoverAction
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.callHandler("undeleteItem", [root.itemUID])
                    }
                }
            }
            Item {
                objectName: "mapExtInspectorThumbnail"
                visible: root.thumbnailImageSource !== ""
                width: parent.width
                height: visible ? 120 * root.s : 0
                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: root.thumbnailImageSource
                }
                LinkButton {
                    anchors.right: parent.right
                    text: "X"
                    onClicked: root.callHandler("removeThumbnailForTaskUID", [root.itemUID])
                }
            }

            // Priority, action type and colour marker.
            Row {
                spacing: 8 * root.s
                // The nine buttons keep their whole width inside the panel;
                // the label gives way in a narrow one.
                SectionLabel {
                    text: qsTr("Priority")
                    width: Math.max(implicitWidth, Math.min(100 * root.s, content.width - priorityInput.width - 8 * root.s))
                    anchors.verticalCenter: parent.verticalCenter
                }
                // Nine buttons, 0 to 8, the task's own marked; with the keys,
                // Left and Right step it.
                AIActionDetailsPriorityInput {
                    id: priorityInput
                    objectName: "mapExtInspectorPriority"
                    anchors.verticalCenter: parent.verticalCenter
                    itemPriority: root.itemPriority
                    isEditable: root.isEditable
                    pickerButtonSize: 20
                    activeFocusOnTab: root.isEditable
                    onActiveFocusChanged: if (activeFocus) root.revealItem(priorityInput)
                    Keys.onLeftPressed: root.writeField("priority", Math.max(0, root.itemPriority - 1))
                    Keys.onRightPressed: root.writeField("priority", Math.min(8, root.itemPriority + 1))
                    onTriggered: root.writeField("priority", newPriority)
                    Rectangle {
                        objectName: "inspectorFocusFrame"
                        visible: priorityInput.activeFocus
                        anchors.fill: parent
                        anchors.margins: -2 * root.s
                        color: "transparent"
                        border.color: XATheme.colors.pickerMarker
                        border.width: 1
                    }
                }
            }
            MapExtInspectorInlinePicker3Elements {
                id: actionType
                objectName: "mapExtInspectorActionType"
                width: parent.width
                height: 24 * root.s
                segment0Title: qsTr("Action")
                segment1Title: qsTr("Information")
                segment2Title: qsTr("Decision")
                segmentSelected: root.itemAIDType
                isActive: root.isEditable
                activeFocusOnTab: root.isEditable
                onActiveFocusChanged: if (activeFocus) root.revealItem(actionType)
                Keys.onLeftPressed: root.writeField("task_type", Math.max(0, root.itemAIDType - 1))
                Keys.onRightPressed: root.writeField("task_type", Math.min(2, root.itemAIDType + 1))
                onTriggered: root.writeField("task_type", newSegment)
                Rectangle {
                    objectName: "inspectorFocusFrame"
                    visible: actionType.activeFocus
                    anchors.fill: parent
                    anchors.margins: -2 * root.s
                    color: "transparent"
                    border.color: XATheme.colors.pickerMarker
                    border.width: 1
                }
            }

            // Label and value share a line, as Priority does: the inspector
            // stays short enough that People shows in a small window.
            Row {
                spacing: 6 * root.s
                SectionLabel { text: qsTr("Review Date"); width: root.labelWidth }
                // A long date gives way to its link, which stays whole
                // ("Bearbeiten" in German ran off the panel's edge).
                ValueText {
                    objectName: "mapExtInspectorReviewDate"
                    text: root.itemReviewDTS
                    width: Math.min(implicitWidth, content.width - root.labelWidth - reviewDateLink.implicitWidth
                                                   - 12 * root.s)
                }
                LinkButton {
                    id: reviewDateLink
                    objectName: "mapExtInspectorReviewDateButton"
                    text: root.itemReviewDTS !== "" ? qsTr("Edit") : qsTr("Add")
                    onClicked: root.togglePicker("inspectorReviewDatePicker")
                }
            }
            Row {
                spacing: 6 * root.s
                SectionLabel { text: qsTr("Repeat: "); width: root.labelWidth }
                LinkButton {
                    objectName: "mapExtInspectorRepeatButton"
                    text: root.itemRepeatPattern !== "" ? qsTr("Edit") : qsTr("Add")
                    onClicked: root.togglePicker("inspectorRepeatPicker")
                }
            }
            // The rule in words has a line of its own, wrapped: "Jede Woche am
            // Montag Mittwoch Freitag" would not fit beside the label.
            ValueText {
                objectName: "mapExtInspectorRepeat"
                visible: text !== ""
                x: root.labelWidth + 6 * root.s
                width: content.width - x
                wrapMode: Text.Wrap
                text: root.itemRepeatReviewDTS
            }
            PickerReviewDateInline {
                id: reviewCalendar
                objectName: "inspectorReviewDatePicker"
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                targetField: "review_dt"
                onDismissRequested: root.hidePicker()
            }
            // The calendar chooses a reminder; this takes it away again. It
            // comes into view with the calendar above it.
            LinkButton {
                objectName: "mapExtInspectorReviewDateRemoveButton"
                visible: reviewCalendar.visible && root.itemReviewDTS !== ""
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                x: (reviewCalendar.width - width) / 2
                text: qsTr("Remove")
                onClicked: {
                    reviewCalendar.dateDeselected()
                    root.hidePicker()
                }
            }
            // Set and Remove store the rule through the task view, which the
            // repeat engine reads; the picker closes after either.
            PickerRepeatInline {
                id: repeatPicker
                objectName: "inspectorRepeatPicker"
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                width: Math.min(320 * root.s, content.width)
                height: visible ? 260 * root.s : 0
                insetContent: false
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                onSetButtonPressed: root.hidePicker()
                onClearButtonPressed: root.hidePicker()
            }

            Row {
                spacing: 6 * root.s
                SectionLabel { text: qsTr("Context"); width: root.labelWidth }
                LinkButton {
                    objectName: "mapExtInspectorContextButton"
                    text: root.contextPillCount > 0 ? qsTr("Edit") : qsTr("Add")
                    onClicked: root.togglePicker("inspectorContextPicker")
                }
            }
            Flow {
                objectName: "extInspectorContextPillRect"
                width: parent.width
                spacing: 4 * root.s
            }
            PickerContextInline {
                objectName: "inspectorContextPicker"
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                width: parent.width
                height: visible ? 220 * root.s : 0
                itemUID: root.itemUID
                projectUID: root.itemProjectUID
            }

            Row {
                spacing: 8 * root.s
                SectionLabel { text: qsTr("Note") }
                LinkButton {
                    objectName: "mapExtInspectorNoteAddButton"
                    text: "+"
                    onClicked: root.callHandler("showCommentInspectorForItem", [root.itemUID])
                }
                LinkButton { text: "X"; onClicked: root.callHandler("clearCommentForItem", [root.itemUID]) }
            }
            TextArea {
                id: commentArea
                objectName: "mapExtInspectorNotePreview"
                // Without a note the empty box would only push the rows below
                // further down; "+" opens the note for writing.
                visible: text !== ""
                width: parent.width
                readOnly: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.itemNotePreview
                font: XATheme.fonts.dialogLabel
                // The control's own read-only grey all but vanishes on the
                // dark inspector: the note reads like the other values.
                color: XATheme.colors.titleText
            }

            Row {
                spacing: 8 * root.s
                SectionLabel { text: root.itemHasChildren ? qsTr("Subtasks") : qsTr("No Subtasks") }
                LinkButton {
                    objectName: "mapExtInspectorSubtasksButton"
                    text: qsTr("Show")
                    onClicked: root.togglePicker("inspectorSubtasksPicker")
                }
            }
            PickerSubtasksInline {
                objectName: "inspectorSubtasksPicker"
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                // Opened, it is ready for typing.
                onVisibleChanged: {
                    if (!visible)
                        return
                    Qt.callLater(root.revealItem, this)
                    Qt.callLater(activateFocus)
                }
                visible: root.openPicker === objectName
                width: parent.width
                height: visible ? _contentHeight : 0
                showFilterBar: true
                itemUID: root.itemUID
                projectUID: root.itemProjectUID
            }

            Row {
                spacing: 8 * root.s
                SectionLabel {
                    objectName: "mapExtInspectorAttachments"
                    text: root.itemAttachmentCount === 1 ? qsTr("1 Attachment")
                                                         : root.itemAttachmentCount + qsTr(" Attachments")
                }
                LinkButton {
                    objectName: "mapExtInspectorAttachmentsButton"
                    visible: root.itemAttachmentCount > 0
                    text: attachmentBrowser.visible ? qsTr("Hide") : qsTr("Show")
                    onClicked: root.togglePicker(attachmentBrowser.objectName)
                }
                LinkButton {
                    text: qsTr("Add Attachment")
                    onClicked: root.callHandler("addAttachmentToSelection", [])
                }
            }
            // The task's attachments: a click on one offers what can be done
            // with it (below the browser), a double click opens it outside.
            PickerAttachments {
                id: attachmentBrowser
                objectName: "extInspectorAttachmentsInPlacePicker"
                property string optionsUID: ""

                function reloadEntries() {
                    optionsUID = ""
                    attachmentModel = visible ? (root.callHandler("attachmentModel", [root.itemUID]) || []) : []
                }

                visible: root.openPicker === objectName
                width: parent.width
                height: visible ? implicitHeight : 0
                itemIsReadOnly: !root.isEditable
                onVisibleChanged: {
                    reloadEntries()
                    if (visible)
                        Qt.callLater(root.revealItem, this)
                }
                onSaveAllAttachments: root.callHandler("saveAllAttachments", [])
                onAddAttachment: root.callHandler("addAttachmentToSelection", [])
                onDisplayOptionsMenuForAttachment: {
                    optionsUID = attachmentUID
                    attachmentOptions.model = root.callHandler("attachmentOptionsActionPickerList", [attachmentUID]) || []
                    Qt.callLater(root.revealItem, attachmentOptionsColumn)
                }
                onDisplayPreviewForAttachment: root.callHandler("previewAttachment", [attachmentUID])
                Connections {
                    target: root
                    function onItemUIDChanged() { attachmentBrowser.reloadEntries() }
                    // With the last one deleted there is nothing left to show.
                    function onItemAttachmentCountChanged() {
                        if (root.itemAttachmentCount === 0 && attachmentBrowser.visible)
                            root.hidePicker()
                        else
                            attachmentBrowser.reloadEntries()
                    }
                }
            }
            Column {
                id: attachmentOptionsColumn
                objectName: "inspectorAttachmentOptions"
                visible: attachmentBrowser.visible && attachmentBrowser.optionsUID !== ""
                width: parent.width
                spacing: 4 * root.s
                Repeater {
                    id: attachmentOptions
                    model: []
                    // An entry of what can be done with the attachment, or a
                    // line between groups of them.
                    delegate: Item {
                        required property var modelData
                        readonly property bool isLine: modelData.action === "-"
                        width: attachmentOptionsColumn.width
                        height: isLine ? 5 * root.s : option.implicitHeight
                        Rectangle {
                            visible: parent.isLine
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 1
                            color: XATheme.colors.fieldBorderSoft
                        }
                        LinkButton {
                            id: option
                            visible: !parent.isLine
                            objectName: "inspectorAttachmentOption_" + parent.modelData.action
                            text: parent.modelData.label
                            onClicked: {
                                const uid = attachmentBrowser.optionsUID
                                const action = parent.modelData.action
                                attachmentBrowser.optionsUID = ""
                                root.callHandler("attachmentOptionsActionPickerSelection", [action, uid])
                            }
                        }
                    }
                }
            }

            SectionLabel { text: qsTr("Timeline") }
            // Duration and progress share a line: short values, and a cell of a
            // grid would collapse while the duration is empty.
            Column {
                spacing: 4 * root.s
                Grid {
                    columns: 2
                    columnSpacing: 8 * root.s
                    rowSpacing: 4 * root.s
                    SectionLabel { text: qsTr("Start: ") }
                    Row {
                        spacing: 6 * root.s
                        ValueText { objectName: "mapExtInspectorStart"; text: root.itemStartDTS }
                        LinkButton {
                            objectName: "mapExtInspectorStartButton"
                            text: root.itemStartDTS !== "" ? qsTr("Edit") : qsTr("Add")
                            onClicked: root.toggleCalendarPicker("start_dt")
                        }
                    }
                    SectionLabel { text: qsTr("End: ") }
                    Row {
                        spacing: 6 * root.s
                        ValueText { objectName: "mapExtInspectorEnd"; text: root.itemEndDTS }
                        LinkButton {
                            objectName: "mapExtInspectorEndButton"
                            text: root.itemEndDTS !== "" ? qsTr("Edit") : qsTr("Add")
                            onClicked: root.toggleCalendarPicker("end_dt")
                        }
                    }
                }
                Row {
                    spacing: 8 * root.s
                    SectionLabel { text: qsTr("Duration: ") }
                    ValueText { objectName: "mapExtInspectorDuration"; text: root.itemDuration }
                    LinkButton {
                        objectName: "mapExtInspectorDurationButton"
                        text: root.itemDurationInMinutes > 0 ? qsTr("Edit") : qsTr("Add")
                        onClicked: root.togglePicker("inspectorDurationPicker")
                    }
                    SectionLabel { text: qsTr("Progress: ") }
                    ValueText { text: root.itemProgress + "%" }
                }
            }
            PickerDurationInline {
                id: durationPicker
                objectName: "inspectorDurationPicker"
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                width: Math.min(320 * root.s, content.width)
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                // The picker reports the duration to the task view itself.
                onDurationSet: root.hidePicker()
                onDurationRemoved: root.hidePicker()
            }
            PickerCalendarDate {
                id: calendarPicker
                objectName: "inspectorCalendarPicker"
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                width: parent.width
                onCalendarPickerSetDate: {
                    root.callHandler("calendarPickerSetDate", [root.calendarField, dateYear, dateMonth, dateDay])
                    root.hidePicker()
                }
                onCalendarPickerClearDate: {
                    root.callHandler("calendarPickerClearDate", [root.calendarField])
                    root.hidePicker()
                }
                onDismissRequested: root.hidePicker()
            }

            SectionLabel { text: qsTr("People") }
            PeopleRow { label: qsTr("Responsible:"); type: "R"; count: root.raci_R_PillCount }
            PeopleRow { label: qsTr("Accountable:"); type: "A"; count: root.raci_A_PillCount }
            PeopleRow { label: qsTr("Consulted:"); type: "C"; count: root.raci_C_PillCount }
            PeopleRow { label: qsTr("Informed:"); type: "I"; count: root.raci_I_PillCount }

            Row {
                spacing: 8 * root.s
                SectionLabel { text: qsTr("Project"); width: root.labelWidth }
                LinkButton {
                    objectName: "mapExtInspectorProjectButton"
                    text: root.itemProjectName !== "" ? root.itemProjectName : qsTr("Inbox")
                    onClicked: root.togglePicker("inspectorProjectPicker")
                }
            }
            PickerProjectInline {
                objectName: "inspectorProjectPicker"
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                width: parent.width
                height: visible ? 220 * root.s : 0
                itemUID: root.itemUID
                projectUID: root.itemProjectUID
                onTriggered: root.hidePicker()
            }
            Row {
                spacing: 8 * root.s
                SectionLabel { text: qsTr("Swim Lane"); width: root.labelWidth }
                LinkButton {
                    objectName: "mapExtInspectorKanbanButton"
                    text: root.itemKanbanName !== "" ? root.itemKanbanName : qsTr("Backlog")
                    onClicked: root.togglePicker("inspectorKanbanPicker")
                }
            }
            PickerKanbanInline {
                objectName: "inspectorKanbanPicker"
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                // Opened, it is ready for typing.
                onVisibleChanged: {
                    if (!visible)
                        return
                    Qt.callLater(root.revealItem, this)
                    Qt.callLater(activateFocus)
                }
                visible: root.openPicker === objectName
                width: parent.width
                height: visible ? 180 * root.s : 0
                itemUID: root.itemUID
                projectUID: root.itemProjectUID
                kanbanUID: root.itemKanbanUID
                onTriggered: root.hidePicker()
            }
            // The level's name stands beside its label; one too long for
            // the room left beside the link (German names beside German
            // labels) goes whole into a line of its own below.
            Column {
                id: securityLevelRow
                readonly property real nameRoom: content.width - root.labelWidth - securityLevelLink.implicitWidth
                                                 - 16 * root.s
                readonly property bool nameFits: levelNameBeside.implicitWidth <= nameRoom
                spacing: 2 * root.s
                Row {
                    spacing: 8 * root.s
                    SectionLabel { text: qsTr("Security Level"); width: root.labelWidth }
                    ValueText {
                        id: levelNameBeside
                        objectName: securityLevelRow.nameFits ? "mapExtInspectorSecurityLevel" : ""
                        visible: securityLevelRow.nameFits
                        text: root.protectionLevelHR
                    }
                    LinkButton {
                        id: securityLevelLink
                        objectName: "mapExtInspectorSecurityLevelButton"
                        text: qsTr("Edit")
                        onClicked: root.togglePicker("inspectorSecurityLevelPicker")
                    }
                }
                ValueText {
                    objectName: securityLevelRow.nameFits ? "" : "mapExtInspectorSecurityLevel"
                    visible: !securityLevelRow.nameFits
                    x: root.labelWidth + 8 * root.s
                    width: content.width - x
                    wrapMode: Text.Wrap
                    text: root.protectionLevelHR
                }
            }
            PickerSecurityLevelInline {
                id: securityLevelPicker
                objectName: "inspectorSecurityLevelPicker"
                onVisibleChanged: if (visible) Qt.callLater(root.revealItem, this)
                visible: root.openPicker === objectName
                width: Math.min(320 * root.s, content.width)
                darkBackgroundUIStyle: root.inspectorDarkUIStyle
                // The picker reports the level to the task view itself.
                onSetButtonPressed: root.hidePicker()
                onClearButtonPressed: root.hidePicker()
            }

            SectionLabel { text: qsTr("Progress") }
            Row {
                spacing: 8 * root.s
                XAProgressSlider {
                    id: progressSlider
                    objectName: "mapExtInspectorProgressSlider"
                    width: content.width - 60 * root.s
                    markerActiveColor: XATheme.colors.pickerMarker
                    darkBackgroundStyle: root.inspectorDarkUIStyle
                    enabled_: root.isEditable
                    onValueChangedByUser: root.callHandler("selectedItemProgressChanged", [value * 10])
                }
                ValueText { text: progressSlider.value * 10 + "%" }
            }
            TextField {
                id: progressComment
                objectName: "mapExtInspectorProgressComment"
                width: parent.width
                enabled: root.isEditable
                placeholderText: qsTr("Add Comment")
            }
            LinkButton {
                objectName: "mapExtInspectorProgressAddButton"
                text: qsTr("Add")
                onClicked: {
                    root.callHandler("addProgress", [root.itemUID, progressSlider.value * 10, progressComment.text])
                    progressComment.text = ""
                }
            }
            SectionLabel { text: qsTr("Progress History") }
            Row {
                spacing: 6 * root.s
                SectionLabel { text: qsTr("Created: ") }
                ValueText { text: root.itemCreatedDTS }
            }
            Repeater {
                objectName: "mapExtInspectorProgressHistory"
                model: root.progressHistoryModel
                delegate: MapExtProgressHistoryItemView { width: content.width }
            }
        }
    }
}
