import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.NodeItem 1.0
import XAControls 1.0
import XAComponents 2.0
import com.tallyforge.QmlCallCheck 1.0

// A kanban card: one task in a lane, with its thumbnail, a two-line title,
// a row of indicators, its open subtasks in place and a row of pills. A
// long press arms a drag; the task view places the card while it moves.
NodeItem {
    id: root

    readonly property real s: nodeScale
    property string hidpi: XATheme.imageHidpiTag(s)
    // Values of the task (loaded by the task view), beside those the node
    // type carries.
    property string currentProjectType: ""
    property real nodeScale: XATheme.scale
    // Peers may send values outside their ranges: those show as the defaults.
    readonly property int shownPriority: itemPriority >= 0 && itemPriority <= 8 ? itemPriority : 0
    readonly property int shownFlag: itemFlag >= 0 && itemFlag <= 3 ? itemFlag : 0
    property string thumbnailImageSource: ""
    property alias subtasksModel: subtasksList.model
    // Card state.
    property bool isValidDropTarget: true
    property bool inLongPressOperation: false
    property bool showDragOverMarker: false
    property int dragOverSegment: 0
    property bool isFlatModel: true
    property int _itemContainerWidth: 300 * s
    property int layoutBorderWidth: 1
    property color colorMarker: "transparent"
    property int textColorStyle: 1
    readonly property bool itemIsDragable: !itemIsReadOnly && itemUID !== "INTERNAL RECENTLY COMPLETED"
                                           && itemUID.indexOf("INTERNAL") !== 0 && itemType === ""
    property bool isDragable: itemIsDragable
    property string defaultText: itemTitle
    property point pressPoint: Qt.point(0, 0)
    property bool dragArmed: false
    readonly property alias titleEditor: titleEditor
    readonly property alias dragMarker: dragMarker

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
    function changeSelectionToMe(modifiers) {
        handlerCall("changeSelectionByIndex", [root.itemType, root.itemModelIndex, modifiers])
    }
    function select() { root.isSelected = true }
    function deselect() { root.isSelected = false }
    function remove() { root.destroy() }
    function disableDropMode() { root.isValidDropTarget = false }
    function setTitle(title) { root.itemTitle = title }
    function setCollapsedIndicatorStyle(style) {
    }
    function updateNodeLayout() {
        root.layoutBorderWidth = 0
    }
    function startEdit() {
        if (root.isEditing)
            return
        titleEditor.activateControl(true)
        root.isEditing = true
        root.isSelected = true
    }
    function endEdit(success) {
        if (!root.isEditing)
            return
        if (success) {
            if (titleEditor.text !== root.defaultText) {
                handlerCall("dataChangedByIndex", [root.itemModelIndex, root.itemType, "name", titleEditor.text])
                root.defaultText = titleEditor.text
            }
        } else {
            titleEditor.text = root.defaultText
        }
        titleEditor.deactivateControl()
        root.isEditing = false
    }
    function hasSelectedText() { return titleEditor.hasSelectedText() }
    function selectedText() { return titleEditor.selectedText() }
    function deleteSelectedText() { titleEditor.deleteSelectedText() }
    function pasteText(text) { titleEditor.pasteText(text) }
    function undo() { titleEditor.undo() }
    function redo() { titleEditor.redo() }
    function isUndoAvailable() { return titleEditor.isUndoAvailable() }
    function isRedoAvailable() { return titleEditor.isRedoAvailable() }
    function selectAll() { titleEditor.selectAll() }
    function composeDragKeys() {
        return ["quillstack/drag/source/kanban", "quillstack/aiitems_id", "quillstack/drag/source/aiprojects_uid",
                "quillstack/drag/source/type"]
    }
    function composeDragMimeData() {
        return {"quillstack/aiitems_id": root.itemUID, "quillstack/drag/source/aiprojects_uid": root.itemProjectUID,
                "quillstack/drag/source/kanban": "K", "quillstack/drag/source/type": root.currentProjectType}
    }
    // The fill and hover colours of a date pill: kind 0 review, 1 start, 2 due.
    function datePillColor(kind, overdue, hovered) {
        if (!overdue)
            return hovered ? XATheme.colors.datePillHover : XATheme.colors.datePillNormal
        if (kind === 1)
            return hovered ? XATheme.colors.datePillPassedStartHover : XATheme.colors.datePillPassedStart
        return hovered ? XATheme.colors.datePillOverdueHover : XATheme.colors.datePillOverdue
    }
    function clickCard() {
        changeSelectionToMe(0)
        if (handlerCall("autoshowTaskInspector") === true)
            handlerCall("showTaskInspector")
    }
    function doubleClickCard() {
        if (root.itemType !== "")
            return
        if (handlerCall("itemDoubleClickDefaultBehaviour") === 1)
            handlerCall("showTaskInspector")
        else
            startEdit()
    }
    function startDrag() {
        handlerCall("endEdit", [true])
        if (!root.isDragable)
            return false
        const sceneRoot = handlerCall("sceneRoot") || root.parent
        const at = root.mapToItem(sceneRoot, 0, 0)
        dragMarker.parent = sceneRoot
        dragMarker.x = at.x
        dragMarker.y = at.y
        dragMarker.visible = true
        dragMarker.forceActiveFocus()
        dragMarker.Drag.keys = composeDragKeys()
        dragMarker.Drag.mimeData = composeDragMimeData()
        dragMarker.Drag.hotSpot.x = root.pressPoint.x
        dragMarker.Drag.hotSpot.y = root.pressPoint.y
        dragMarker.Drag.active = true
        root.inDragOperation = true
        root.opacity = 0.01
        scrollTimer.start()
        handlerCall("dragStartForKanbanNode", [root.itemUID])
        return true
    }
    function restoreMarker() {
        dragMarker.visible = false
        dragMarker.parent = root
        dragMarker.x = 0
        dragMarker.y = 0
        root.opacity = root.itemCompleted || root.itemDeleted ? 0.82 : 1.0
    }
    function cancelDrag() {
        if (root.inDragOperation) {
            scrollTimer.stop()
            dragMarker.Drag.cancel()
            dragMarker.Drag.active = false
            restoreMarker()
            root.inDragOperation = false
        }
        root.dragArmed = false
        root.inLongPressOperation = false
    }
    function dragMoved(mouseX, mouseY) {
        const sceneRoot = handlerCall("sceneRoot") || root.parent
        const at = root.mapToItem(sceneRoot, mouseX, mouseY)
        if (!root.inDragOperation) {
            handlerCall("hideTaskInspector")
            if (!startDrag())
                return
        }
        dragMarker.x = at.x - root.pressPoint.x
        dragMarker.y = at.y - root.pressPoint.y
        handlerCall("layoutKanbanSwimLaneForNode", [root, true, Math.round(at.x), Math.round(at.y)])
    }
    function released() {
        handlerCall("unlockScrollInList")
        if (root.inDragOperation) {
            scrollTimer.stop()
            const action = dragMarker.Drag.drop()
            dragMarker.Drag.active = false
            if (action === Qt.IgnoreAction)
                restoreMarker()
            root.inDragOperation = false
            handlerCall("dragStopForKanbanNode")
        }
        root.inLongPressOperation = false
        root.dragArmed = false
    }

    width: 300 * s
    height: content.height
    opacity: itemCompleted || itemDeleted ? 0.82 : 1.0
    onHeightChanged: handlerCall("layoutKanbanSwimLaneForNode", [root])
    onItemTitleChanged: {
        root.defaultText = root.itemTitle
        titleEditor.text = root.itemTitle
    }

    // The card's paper, under everything it shows.
    Rectangle {
        anchors.fill: parent
        color: XATheme.colors.paper
    }

    Column {
        id: content
        width: root.width

        Item {
            objectName: "thumbnailArea"
            visible: root.thumbnailImageSource.length > 0
            width: parent.width
            height: visible ? 198 * root.s : 0
            Image {
                anchors.centerIn: parent
                width: 256 * root.s
                height: parent.height
                fillMode: Image.PreserveAspectFit
                source: root.thumbnailImageSource
            }
        }
        Item {
            objectName: "titleArea"
            width: parent.width
            height: Math.max(24 * root.s, titleEditor.height + 8 * root.s)
            ItemViewTextInputFixedLines {
                id: titleEditor
                objectName: "titleEditorFrame"
                x: 12 * root.s
                y: 4 * root.s
                width: parent.width - 16 * root.s
                height: implicitHeight
                font: XATheme.fonts.nodeTitle
                previewMaximumLineCount: 2
                editable: !root.itemIsReadOnly
                textColor: root.textColorStyle === 0 || root.itemType === "I" || root.itemType === "P"
                           || root.itemType === "C" ? XATheme.colors.paper : XATheme.colors.ink
                onFocusReceived: if (editable) root.startEdit()
                onFocusLost: root.endEdit(true)
                onReturnPressed: root.endEdit(true)
                onEscapePressed: root.endEdit(false)
                onUpPressed: root.handlerCall("keysUpPressed")
            }
        }
        Row {
            id: indicators
            objectName: "indicatorRow"
            x: 12 * root.s
            width: parent.width - 16 * root.s
            height: 24 * root.s
            spacing: 6 * root.s
            XAPriorityButton {
                objectName: "priorityButton"
                anchors.verticalCenter: indicators.verticalCenter
                width: 9 * root.s
                height: 19 * root.s
                nodeScale: root.s
                priority: root.shownPriority
                monochrome: root.textColorStyle === 0
                onClicked: root.changeSelectionToMe(0)
            }
            // What a card carries only sometimes is made while it shows:
            // a board holds a card for every task, most without them.
            Loader {
                active: root.itemAttachmentCount > 0
                visible: active
                anchors.verticalCenter: indicators.verticalCenter
                sourceComponent: Image {
                    objectName: "paperClip"
                    width: 16 * root.s
                    height: 16 * root.s
                    source: "qrc:/Elements/png/770-paperclip20px" + root.hidpi + ".png"
                    MouseArea {
                        anchors.fill: parent
                        onPressed: {
                            root.changeSelectionToMe(0)
                            root.handlerCall("goToAttachmentForItem", [root.itemUID])
                        }
                    }
                }
            }
            Loader {
                active: root.itemDuration.length > 0
                visible: active
                anchors.verticalCenter: indicators.verticalCenter
                sourceComponent: Text {
                    objectName: "durationText"
                    textFormat: Text.PlainText
                    text: root.itemDuration
                    font: XATheme.fonts.pickerWeekNumber
                    color: XATheme.colors.subtasksMarker
                }
            }
            XANoteButton {
                objectName: "noteButton"
                visible: root.itemHasNote
                anchors.verticalCenter: indicators.verticalCenter
                nodeScale: root.s
                onClicked: {
                    root.changeSelectionToMe(0)
                    root.handlerCall("showCommentInspectorForItem", [root.itemUID])
                }
            }
            Loader {
                active: root.itemAIDType > 0
                visible: active
                anchors.verticalCenter: indicators.verticalCenter
                sourceComponent: Rectangle {
                    objectName: "typeTag"
                    width: 16 * root.s
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.color: XATheme.colors.subtasksMarker
                    Text {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: root.itemAIDType === 1 ? "i" : (root.itemAIDType === 2 ? "d" : "a")
                        font: XATheme.fonts.pickerWeekNumber
                        color: XATheme.colors.subtasksMarker
                    }
                }
            }
            Loader {
                active: root.itemCompleted && root.itemCompletedDTS.length > 0
                visible: active
                anchors.verticalCenter: indicators.verticalCenter
                sourceComponent: Text {
                    objectName: "completedText"
                    textFormat: Text.PlainText
                    text: root.itemCompletedDTS
                    font: XATheme.fonts.pickerWeekNumber
                    color: XATheme.colors.kanbanCompletedText
                }
            }
            Loader {
                active: root.itemRepeatReviewDTS.length > 0 && root.itemRepeatReviewIcon > 0
                visible: active
                anchors.verticalCenter: indicators.verticalCenter
                sourceComponent: Image {
                    objectName: "repeatIcon"
                    width: 16 * root.s
                    height: 16 * root.s
                    source: root.itemRepeatReviewIcon === 1 ? "qrc:/Elements/png/PreviewRepeatInstanceButtonBlue16px" + root.hidpi + ".png"
                            : root.itemRepeatReviewIcon === 2 ? "qrc:/Elements/png/PreviewRepeatTButtonBlue16px" + root.hidpi + ".png"
                            : root.itemRepeatReviewIcon === 3 ? "qrc:/Elements/png/PreviewRepeatButtonBlue16px" + root.hidpi + ".png"
                            : ""
                }
            }
            Loader {
                active: root.itemRepeatReviewDTS.length > 0
                visible: active
                anchors.verticalCenter: indicators.verticalCenter
                sourceComponent: Text {
                    objectName: "repeatText"
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, 90 * root.s)
                    elide: Text.ElideRight
                    text: root.itemRepeatReviewDTS
                    font: XATheme.fonts.pickerWeekNumber
                    color: XATheme.colors.subtasksMarker
                }
            }
        }
        Item {
            objectName: "subtasksArea"
            visible: subtasksList.subtasksCount > 0
            width: parent.width
            height: visible ? subtasksList._contentHeight + 4 * root.s : 0
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 4 * root.s
                anchors.rightMargin: 4 * root.s
                color: XATheme.colors.kanbanSubtasksBackground
            }
            PickerSubtasksInline {
                id: subtasksList
                objectName: "subtasksList"
                x: 4 * root.s
                width: parent.width - 8 * root.s
                height: _contentHeight
                itemUID: root.itemUID
                projectUID: root.itemProjectUID
                darkBackgroundUIStyle: root.textColorStyle === 0
            }
        }
        Item {
            objectName: "subtasksSpacer"
            visible: subtasksList.subtasksCount > 0
            width: parent.width
            height: visible ? 4 * root.s : 0
        }
        // The pills wrap onto a further row when the card is too narrow for them.
        Flow {
            id: pills
            objectName: "pillRow"
            x: 12 * root.s
            width: parent.width - 24 * root.s
            height: Math.max(24 * root.s, implicitHeight + 3 * root.s)
            topPadding: 3 * root.s
            spacing: 4 * root.s
            Loader {
                objectName: "cardImportantPill"
                active: (root.shownFlag & 1) !== 0
                visible: active
                sourceComponent: Rectangle {
                    objectName: "importantPill"
                    width: 14 * root.s
                    height: width
                    radius: width / 2
                    color: XATheme.colors.flagImportant
                    Image {
                        anchors.centerIn: parent
                        width: 10 * root.s
                        height: width
                        source: "qrc:/Elements/png/iconmonstr-star-2-12White" + root.hidpi + ".png"
                    }
                }
            }
            Loader {
                objectName: "cardUrgentPill"
                active: (root.shownFlag & 2) !== 0
                visible: active
                sourceComponent: Rectangle {
                    objectName: "urgentPill"
                    width: 14 * root.s
                    height: width
                    radius: width / 2
                    color: XATheme.colors.flagUrgent
                    Image {
                        anchors.centerIn: parent
                        width: 10 * root.s
                        height: width
                        source: "qrc:/Elements/png/iconmonstr-rocket-13-12White" + root.hidpi + ".png"
                    }
                }
            }
            Loader {
                // A pie of the progress; made only when there is progress.
                objectName: "progressCircle"
                active: root.itemProgress > 1
                visible: active
                sourceComponent: Canvas {
                    width: 14 * root.s
                    height: width
                    property real progress: Math.min(100, root.itemProgress)
                    onProgressChanged: requestPaint()
                    onPaint: {
                        const ctx = getContext("2d")
                        const r = width / 2
                        ctx.reset()
                        ctx.strokeStyle = XATheme.colors.nodeProgress
                        ctx.fillStyle = XATheme.colors.nodeProgress
                        ctx.lineWidth = 1
                        ctx.beginPath()
                        ctx.arc(r, r, r - 1, 0, 2 * Math.PI)
                        ctx.stroke()
                        ctx.beginPath()
                        ctx.moveTo(r, r)
                        ctx.arc(r, r, r - 1, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * progress / 100)
                        ctx.closePath()
                        ctx.fill()
                    }
                }
            }
            ItemContextPill {
                id: projectPill
                objectName: "projectPill"
                visible: root.itemProjectName.length > 0
                nodeScale: root.s
                height: 18 * root.s
                pillLocked: true
                pillSubject: root.itemProjectName
                itemUID: root.itemUID
                // The shown list's own project leads nowhere.
                pillActionEnabled: root.itemProjectUID !== root.itemCurrentListUID
                onLockedPillTriggered: root.handlerCall("goToProject", [root.itemProjectUID])
            }
            Repeater {
                // Review, start and due date: [kind, text, stored date, overdue].
                model: [[0, root.itemReviewDTS, root.itemReviewSQLDTS, root.itemReviewDTSIsOverdue > 0],
                        [1, root.itemStartDTS.length > 0 ? qsTr("Start ") + root.itemStartDTS : "", root.itemStartSQLDTS,
                         root.itemStartDTSIsOverdue > 0],
                        [2, root.itemEndDTS.length > 0 ? qsTr("Due ") + root.itemEndDTS : "", root.itemEndSQLDTS,
                         root.itemEndDTSIsOverdue > 0]]
                Rectangle {
                    id: pill
                    required property var modelData
                    objectName: ["reviewPill", "startPill", "duePill"][modelData[0]]
                    visible: modelData[1].length > 0
                        width: pillText.implicitWidth + 12 * root.s
                    height: 18 * root.s
                    radius: 3 * root.s
                    color: root.datePillColor(modelData[0], modelData[3], pillMouse.containsMouse)
                    Text {
                        id: pillText
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: pill.modelData[1]
                        font: XATheme.fonts.pickerWeekNumber
                        color: XATheme.colors.ink
                    }
                    MouseArea {
                        id: pillMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.handlerCall("goToReviewNextStepsForDate", [pill.modelData[2]])
                    }
                }
            }
            Row {
                objectName: "contextPillRect"
                spacing: 4 * root.s
                readonly property real pillHeight: 18 * root.s
                readonly property real nodeScale: root.s
            }
        }
        Item {
            width: parent.width
            height: 8 * root.s
        }
    }
    Rectangle {
        anchors.left: root.left
        anchors.right: root.right
        anchors.bottom: root.bottom
        height: 1
        color: XATheme.colors.kanbanBottomLine
    }
    Rectangle {
        objectName: "colorMarkerBar"
        anchors.left: root.left
        anchors.top: root.top
        anchors.bottom: root.bottom
        width: 3 * root.s
        color: root.colorMarker
    }
    Rectangle {
        objectName: "selectionFrame"
        visible: root.itemUID !== "INTERNAL RECENTLY COMPLETED"
        anchors.fill: parent
        anchors.margins: -1 * root.s
        color: "transparent"
        border.color: root.isSelected ? XATheme.colors.accent : XATheme.colors.kanbanBottomLine
        border.width: root.isSelected ? 2 * root.s : root.layoutBorderWidth
    }
    Loader {
        active: root.inLongPressOperation || root.inDragOperation
        anchors.fill: parent
        sourceComponent: Rectangle {
            objectName: "longPressCover"
            color: XATheme.colors.kanbanDragCover
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: qsTr("Drag to rearrange")
                font: XATheme.fonts.pickerRowCurrent
                color: XATheme.colors.paper
            }
        }
    }
    Loader {
        active: root.showDragOverMarker && root.isValidDropTarget && !root.inDragOperation
        x: root.dragOverSegment === 2 && !root.isFlatModel
           ? (root.handlerCall("treeItemSpacingX") || 0) - 2 * root.s : 0
        y: root.dragOverSegment === 2 ? root.height - height : 0
        width: root.width - x
        height: root.dragOverSegment === 0 ? root.height : 2 * root.s
        sourceComponent: Rectangle {
            objectName: "dropMarker"
            color: root.dragOverSegment === 0 ? "transparent" : XATheme.colors.kanbanDropMarker
            border.color: XATheme.colors.kanbanDropMarker
            border.width: root.dragOverSegment === 0 ? 2 * root.s : 0
        }
    }
    MouseArea {
        id: cardMouse
        objectName: "cardMouseArea"
        anchors.fill: parent
        enabled: root.itemIsDragable && !root.isEditing
        visible: enabled
        pressAndHoldInterval: 400
        z: -1
        onPressed: root.pressPoint = Qt.point(mouse.x, mouse.y)
        onClicked: root.clickCard()
        onDoubleClicked: root.doubleClickCard()
        onPressAndHold: {
            root.dragArmed = true
            root.inLongPressOperation = true
        }
        onPositionChanged: if (root.dragArmed) root.dragMoved(mouse.x, mouse.y)
        onReleased: root.released()
    }
    Timer {
        id: scrollTimer
        interval: 50
        repeat: true
        onTriggered: root.handlerCall("dragScrollTrigger", [root, dragMarker.x, dragMarker.y, 0, true, true, false])
    }
    Rectangle {
        id: dragMarker
        objectName: "dragMarker"
        visible: false
        width: root.width
        height: root.height
        color: XATheme.colors.kanbanMarkerFill
        Drag.supportedActions: Qt.MoveAction
        Drag.dragType: Drag.Internal
        Keys.onEscapePressed: {
            root.cancelDrag()
            root.handlerCall("layoutKanbanSwimLaneForNode", [root])
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            color: "transparent"
            border.color: XATheme.colors.kanbanMarkerFrame
        }
    }
}
