import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import XAComponents 2.0

// What a mind map or work-breakdown node shows: its frame, the title row,
// the pills, the note preview and footers, the expand button, the buttons
// of a selected node and what a drag moves. The node (MapNodeItem) makes
// these parts (or takes those another node let go) the first time it shows
// and gives them back when the view lets it go hollow again; `root` names
// the node they show, so everything here reads the node through `root` and
// keeps no state of its own that another node could inherit.
Item {
    objectName: "nodeBody"
    anchors.fill: parent

    readonly property Item titleEditor: editor
    readonly property Item contextPillRow: pillRect
    readonly property Item dragFrame: dragFrame
    function cancelDrag() {
        if (dragArea.drag.active)
            dragFrame.Drag.cancel()
        dragFrame.x = 0
        dragFrame.y = 0
    }

    // The frame of the node.
    Rectangle {
        id: frame
        objectName: "nodeFrame"
        anchors.fill: parent
        radius: root.frameRadius
        color: root.frameColor
    }
    Rectangle {
        objectName: "colorMarkerBar"
        visible: root.markerBarVisible
        width: 2 * root.s
        height: parent.height
        color: root.markerBarColor
    }
    // Parts that show only sometimes (the selection frame, a header's
    // title, the paper clip, the duration, the lane pill, the note preview,
    // the expand button, the drop marker and what a drag shows) are made
    // while they show: a map makes a node for every task, and most nodes
    // show none of them. Parts most task nodes show (the project pill, the
    // priority, the completion box, the title) stay plain parts, as a part
    // a loader made costs its node's teardown a trip through the event loop.
    Loader {
        active: root.isSelected
        sourceComponent: Rectangle {
            objectName: "selectionFrame"
            readonly property real gap: (root.frameRadius > 0 ? 1 : 2) * root.s
            x: -gap - border.width
            y: -gap - border.width
            width: root.width + 2 * (gap + border.width)
            height: root.height + 2 * (gap + border.width)
            radius: root.frameRadius > 0 ? root.frameRadius + gap : 0
            color: "transparent"
            border.color: NodeTheme.accent
            border.width: 2 * root.s
        }
    }

    MouseArea {
        id: dragArea
        objectName: "nodeMouseArea"
        anchors.fill: parent
        enabled: !root.isHeader
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: root.isDragable && !root.isEditing ? dragFrame : null
        drag.threshold: 6 * root.s
        property bool wasDragging: false
        onPressed: {
            wasDragging = false
            root.handlerCall("initDropTargetMarker", [mouse.x, mouse.y, root])
        }
        onClicked: {
            if (mouse.button === Qt.RightButton) {
                root.changeSelectionToMe(0)
                root.handlerCall("showContextMenu", [mouse.x, mouse.y, root.x, root.y, root.itemModelIndex])
            } else {
                root.changeSelectionToMe(mouse.modifiers)
            }
        }
        onDoubleClicked: {
            if (mouse.button !== Qt.LeftButton)
                return
            if (root.handlerCall("itemDoubleClickDefaultBehaviour") === 1)
                root.handlerCall("showTaskInspector")
            else
                root.startEdit()
        }
        onPositionChanged: {
            if (!drag.active)
                return
            wasDragging = true
            root.handlerCall("updateMapDropTargetMarker", [root.x + mouse.x, root.y + mouse.y, root])
        }
        onReleased: {
            root.handlerCall("removeMapDropTargetMarker")
            if (wasDragging)
                root.handlerCall("dropNodeAt", [root, mouse.x, mouse.y])
            dragFrame.x = 0
            dragFrame.y = 0
        }
        Binding {
            target: root
            property: "inDragOperation"
            value: dragArea.drag.active
        }
    }

    // Title row: priority, flags in single-line mode, the title and what
    // the task carries.
    Item {
        id: titleRow
        objectName: "titleRow"
        width: parent.width
        height: root.titleRowHeight

        Loader {
            active: root.isHeader
            anchors.fill: parent
            anchors.leftMargin: 8 * root.s
            anchors.rightMargin: 8 * root.s
            sourceComponent: Text {
                objectName: "headerTitle"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.itemTitle
                color: root.labelColor
                font.family: NodeTheme.headerTitleFont.family
                font.weight: NodeTheme.headerTitleFont.weight
                font.pixelSize: Math.max(6, Math.round((root.numberOfPreviewLines > 0 ? 15 : 14) * root.s))
            }
        }
        Row {
            id: leftIndicators
            visible: !root.isHeader
            x: 6 * root.s
            height: parent.height
            spacing: 4 * root.s
            Item {
                width: 11 * root.s
                height: parent.height
                XAPriorityButton {
                    objectName: "priorityButton"
                    anchors.centerIn: parent
                    width: 9 * root.s
                    height: 19 * root.s
                    nodeScale: root.s
                    priority: root.shownPriority
                    monochrome: root.textColorStyle === 0
                }
            }
            XACheckboxButton {
                objectName: "itemCompletedButton"
                y: (titleRow.height - height) / 2
                isSmallControl: true
                enabled: !root.itemIsReadOnly
                isChecked: root.itemCompleted
                aidType: root.itemAIDType
                onClicked: root.handlerCall("toggleCompletedForIndex", [root.itemModelIndex])
            }
            Loader {
                objectName: "titleImportantPill"
                active: root.numberOfPreviewLines < 0 && (root.shownFlag & 1) !== 0
                visible: active
                anchors.verticalCenter: leftIndicators.verticalCenter
                sourceComponent: importantPill
            }
            Loader {
                objectName: "titleUrgentPill"
                active: root.numberOfPreviewLines < 0 && (root.shownFlag & 2) !== 0
                visible: active
                anchors.verticalCenter: leftIndicators.verticalCenter
                sourceComponent: urgentPill
            }
        }
        Row {
            id: rightIndicators
            visible: !root.isHeader
            anchors.right: titleRow.right
            anchors.rightMargin: 6 * root.s
            height: parent.height
            spacing: 4 * root.s
            Loader {
                active: root.itemAttachmentCount > 0
                visible: active
                anchors.verticalCenter: rightIndicators.verticalCenter
                sourceComponent: Image {
                    objectName: "paperClip"
                    width: 16 * root.s
                    height: width
                    source: "qrc:/IconSetScreenDark/Regular/png/770-mini-paper-clip" + root.hidpi + ".png"
                    // The task is chosen first, as a click on it would
                    // choose it; its attachments then open in the details.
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
                anchors.verticalCenter: rightIndicators.verticalCenter
                sourceComponent: Text {
                    objectName: "titleDuration"
                    textFormat: Text.PlainText
                    text: root.itemDuration
                    color: NodeTheme.nodeDuration
                    font.family: NodeTheme.dayFont.family
                    font.weight: NodeTheme.dayFont.weight
                    font.pixelSize: Math.max(6, Math.round(10 * root.s))
                }
            }
            Loader {
                objectName: "noteButton"
                active: root.itemHasNote
                visible: active
                anchors.verticalCenter: rightIndicators.verticalCenter
                sourceComponent: XANoteButton {
                    nodeScale: root.s
                    onClicked: root.handlerCall("showCommentInspectorForItem", [root.itemUID])
                }
            }
        }
        ItemViewTextInput {
            id: editor
            objectName: "titleEditor"
            // Its text is the node's title, written by the node (MapNodeItem).
            visible: !root.isHeader
            anchors.left: leftIndicators.right
            anchors.leftMargin: 2 * root.s
            anchors.right: rightIndicators.left
            anchors.rightMargin: 2 * root.s
            anchors.verticalCenter: titleRow.verticalCenter
            height: 24 * root.s
            autoActivateOnClick: false
            editable: root.isEditable && !root.itemIsReadOnly && !root.isHeader
            font: (XATheme.fonts, XATheme.labelFontForNode(root._itemIsSectionHeader, root._itemLevel, 14 * root.s))
            textColor: root.labelColor
            activatedTextColor: NodeTheme.ink
            activatedColor: NodeTheme.paper
            onFocusReceived: if (editable) root.startEdit()
            onFocusLost: root.endEdit(true)
            onReturnPressed: root.endEdit(true)
            onEscapePressed: root.endEdit(false)
            onUpPressed: root.handlerCall("keysUpPressed")
        }
    }

    Column {
        id: lowerPart
        anchors.top: titleRow.bottom
        width: parent.width

        // Pill row: flags, progress, project, lane and the context pills.
        Row {
            id: pillRow
            objectName: "pillRow"
            visible: !root.isHeader && root.numberOfPreviewLines >= 0
            x: 8 * root.s
            width: parent.width - 16 * root.s
            height: visible ? root.pillRowHeight : 0
            spacing: 4 * root.s
            clip: true
            readonly property real pillHeight: 14 * root.s
            readonly property real nodeScale: root.s
            Loader {
                active: (root.shownFlag & 1) !== 0
                visible: active
                sourceComponent: importantPill
            }
            Loader {
                active: (root.shownFlag & 2) !== 0
                visible: active
                sourceComponent: urgentPill
            }
            Loader {
                objectName: "progressCircle"
                active: root.itemProgress > 1
                visible: active
                sourceComponent: progressCircle
            }
            ItemContextPill {
                objectName: "projectPill"
                visible: root.itemProjectName.length > 0
                pillLocked: true
                pillSubject: root.itemProjectName
                itemUID: root.itemUID
                pillActionEnabled: root.itemProjectUID !== root.itemCurrentListUID
                onLockedPillTriggered: root.handlerCall("goToProject", [root.itemProjectUID])
            }
            Loader {
                active: root.itemKanbanName.length > 0 && root.itemKanbanUID.length > 0
                visible: active
                // What the pill reads from the row it sits in.
                readonly property real pillHeight: pillRow.pillHeight
                readonly property real nodeScale: root.s
                sourceComponent: ItemContextPill {
                    objectName: "lanePill"
                    pillLocked: true
                    pillSubject: root.itemKanbanName
                    itemUID: root.itemUID
                    pillActionEnabled: root.itemProjectUID !== root.itemCurrentListUID
                    onLockedPillTriggered: root.handlerCall("goToProject", [root.itemProjectUID])
                }
            }
            Row {
                id: pillRect
                objectName: "contextPillRect"
                spacing: 4 * root.s
                readonly property real pillHeight: 14 * root.s
                readonly property real nodeScale: root.s
            }
        }
        Rectangle {
            objectName: "previewSeparator"
            visible: root.numberOfPreviewLines > 0
            width: parent.width
            height: visible ? 1 : 0
            color: NodeTheme.nodeNotePreview
        }
        Loader {
            active: root.numberOfPreviewLines > 0
            visible: active
            x: 8 * root.s
            width: parent.width - 16 * root.s
            height: active ? root.notePreviewHeight : 0
            sourceComponent: Text {
                objectName: "notePreview"
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: Math.max(1, root.numberOfPreviewLines)
                elide: Text.ElideRight
                lineHeight: 1.2
                text: root.itemNotePreview
                font: root.previewFont
                color: NodeTheme.nodeNotePreview
            }
        }
        Loader {
            objectName: "taskFooter"
            active: !root.isHeader && root.numberOfPreviewLines > 0
            visible: active
            width: parent.width
            height: active ? root.taskFooterHeight : 0
            sourceComponent: taskFooter
        }
        Loader {
            objectName: "headerFooter"
            active: root.isHeader && root.numberOfPreviewLines >= 0
            visible: active
            width: parent.width
            height: active ? root.headerFooterHeight : 0
            sourceComponent: headerFooter
        }
    }

    // Expand and collapse.
    Loader {
        active: root.itemHasChildren
        readonly property real side: 24 * root.s
        x: root.layoutCollapsedIndicatorStyle === 1 ? -side / 2 : -side - 2 * root.s
        y: root.layoutCollapsedIndicatorStyle === 1 ? -side / 2 : (root.height - side) / 2
        width: side
        height: side
        sourceComponent: Rectangle {
            objectName: "collapseButton"
            radius: width / 2
            color: NodeTheme.nodeIndicator
            Image {
                anchors.centerIn: parent
                width: 12 * root.s
                height: width
                source: root.itemIsCollapsed ? "qrc:/IconSetScreenLight/Regular/png/iconmonstr-angel-right-thin-12" + root.hidpi + ".png"
                                             : "qrc:/IconSetScreenLight/Regular/png/iconmonstr-angel-down-thin-12" + root.hidpi + ".png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.toggleCollapsed()
            }
        }
    }

    // The pencil and inspector buttons of a selected task.
    Loader {
        objectName: "selectionButtons"
        active: root.isSelected && !root.isHeader
        x: root.width - 14 * root.s
        y: -14 * root.s
        sourceComponent: Column {
            spacing: 4 * root.s
            Repeater {
                model: [["pencilButton", "iconmonstr-pencil-thin-16"],
                        ["inspectorButton", "iconmonstr-menu-dot-vertical-thin-16"]]
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: modelData[0]
                    width: 28 * root.s
                    height: width
                    radius: width / 2
                    color: NodeTheme.nodeIndicator
                    Image {
                        anchors.centerIn: parent
                        width: 16 * root.s
                        height: width
                        source: "qrc:/IconSetScreenLight/Regular/png/" + parent.modelData[1]
                                + root.hidpi + ".png"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.index === 0 ? root.startEdit() : root.toggleInspector()
                    }
                }
            }
        }
    }

    // What a drag moves: a frame, not the node.
    Item {
        id: dragFrame
        objectName: "dragFrame"
        visible: root.inDragOperation
        width: root.width
        height: root.height
        Drag.active: root.inDragOperation
        Drag.keys: root.inDragOperation ? root.composeDragKeys() : []
        Drag.mimeData: root.inDragOperation ? root.composeDragMimeData() : ({})
        Drag.dragType: Drag.Internal
        Drag.supportedActions: Qt.MoveAction
        // What the frame shows exists only during a drag.
        Loader {
            active: root.inDragOperation
            anchors.fill: parent
            sourceComponent: Rectangle {
                color: NodeTheme.dragCover
                border.color: NodeTheme.dropMarker
                border.width: 2 * root.s
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: qsTr("Drag to rearrange")
                    color: NodeTheme.paper
                    font: root.previewFont
                }
            }
        }
    }
    Timer {
        interval: 50
        repeat: true
        running: root.inDragOperation
        onTriggered: root.handlerCall("dragScrollTrigger", [root, dragFrame.x, dragFrame.y, dragFrame])
    }
    Loader {
        active: root.showDragOverMarker && root.isValidDropTarget && !root.inDragOperation
        y: root.showDragOverMarkerInSegment === 2 ? root.height - height : 0
        width: root.width
        height: root.showDragOverMarkerInSegment === 0 ? root.height : 2 * root.s
        sourceComponent: Rectangle {
            objectName: "dropMarker"
            color: root.showDragOverMarkerInSegment === 0 ? "transparent" : NodeTheme.dropMarker
            border.color: NodeTheme.dropMarker
            border.width: root.showDragOverMarkerInSegment === 0 ? 2 * root.s : 0
        }
    }

    // The parts the node's rows make while they show; kept with the
    // body, so that a node without its parts carries none of them.
    Component {
        id: importantPill
        Rectangle {
            objectName: "importantPill"
            width: 14 * root.s
            height: width
            radius: width / 2
            color: NodeTheme.flagImportant
            Image {
                anchors.centerIn: parent
                width: 10 * root.s
                height: width
                source: "qrc:/Elements/png/iconmonstr-star-2-12White" + root.hidpi + ".png"
            }
        }
    }
    Component {
        id: urgentPill
        Rectangle {
            objectName: "urgentPill"
            width: 14 * root.s
            height: width
            radius: width / 2
            color: NodeTheme.flagUrgent
            Image {
                anchors.centerIn: parent
                width: 10 * root.s
                height: width
                source: "qrc:/Elements/png/iconmonstr-rocket-13-12White" + root.hidpi + ".png"
            }
        }
    }
    Component {
        id: progressCircle
        // A pie of the progress, outlined; made only when there is progress.
        Canvas {
            objectName: "progressPie"
            width: 14 * root.s
            height: width
            property real progress: Math.min(100, root.itemProgress)
            onProgressChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                const r = width / 2
                ctx.reset()
                ctx.strokeStyle = NodeTheme.nodeProgress
                ctx.fillStyle = NodeTheme.nodeProgress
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
    Component {
        id: taskFooter
        Column {
            Row {
                id: footerTop
                x: 8 * root.s
                height: 19 * root.s
                spacing: 12 * root.s
                Text {
                    objectName: "footerDuration"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: footerTop.verticalCenter
                    text: root.itemDuration.length > 0 ? root.itemDuration : "-"
                    color: NodeTheme.nodeDuration
                    font.family: NodeTheme.dayFont.family
                    font.pixelSize: Math.max(6, Math.round(11 * root.s))
                }
                Text {
                    objectName: "footerProgress"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: footerTop.verticalCenter
                    text: root.itemProgress + " %"
                    color: NodeTheme.nodeDuration
                    font.family: NodeTheme.dayFont.family
                    font.pixelSize: Math.max(6, Math.round(11 * root.s))
                }
            }
            Row {
                height: 20 * root.s
                Repeater {
                    model: [root.itemStartDTS, root.itemReviewDTS, root.itemEndDTS]
                    Text {
                        required property var modelData
                        textFormat: Text.PlainText
                        width: root.width / 3
                        height: 20 * root.s
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData
                        color: root.labelColor
                        font.family: NodeTheme.dayFont.family
                        font.pixelSize: Math.max(6, Math.round(11 * root.s))
                    }
                }
            }
        }
    }
    Component {
        id: headerFooter
        Row {
            Repeater {
                model: [root.itemStartDTS, root.itemEndDTS]
                Text {
                    required property var modelData
                    textFormat: Text.PlainText
                    width: root.width / 2
                    height: root.headerFooterHeight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: modelData
                    color: NodeTheme.paper
                    font.family: NodeTheme.dayFont.family
                    font.pixelSize: Math.max(6, Math.round(11 * root.s))
                }
            }
        }
    }
}
