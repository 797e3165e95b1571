import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import XAComponents 2.0

// What a task row shows (see ItemViewTree.qml): the completion box, the
// expand/collapse triangle, the title, the pills and marks, the selection.
// The row makes it (or takes one another row let go) the first time it
// shows and gives it back once it lies far out of view; `root` names the
// row it shows, so everything here reads the row through `root` and keeps
// no state of its own that another row could inherit.
Item {
    id: face
    objectName: "nodeBody"
    anchors.fill: parent

    // What lies behind the box and the pills: the selection (mid blue in
    // the light look, deep blue in the dark one) or the list's ground. Kept
    // here, not on the row: a hollow row holds no binding of its own.
    readonly property bool behindIsDark: root.isSelected ? NodeTheme.darkLook : root.onDarkGround

    // The ink of the title, which the attachment and note marks
    // share: it shows on the ground and on a selected row.
    readonly property color markInk: root.onDarkGround && !root.isSelected ? NodeTheme.textOnAccent
                                                                           : NodeTheme.titleText

    // What the row's right end shows besides the context pills and the
    // review date, which give way in a narrow row.
    readonly property real fixedPartsWidth: [clipLoader, noteLoader, startPill, duePill].reduce(
        function(sum, part) { return part.visible ? sum + part.width + pills.spacing : sum }, 0)
    // What is left of the row beside the title for the parts that
    // give way; each shows only where the title keeps 120 pixels.
    readonly property real roomForLabels: face.width - (30 * root.s + checkBox.width) - 8 * root.s
                                          - pills.anchors.rightMargin - face.fixedPartsWidth - 120 * root.s

    Loader {
        objectName: "itemViewTreePictureCard"
        anchors.fill: parent
        anchors.topMargin: 2 * root.s
        anchors.bottomMargin: 2 * root.s
        active: root.onPictureGround && !root.isHeader
        sourceComponent: Rectangle {
            radius: 4 * root.s
            color: NodeTheme.cardOnPicture
        }
    }

    // Most of a list's rows show no selection, children, editor, dates or
    // drag handle: those parts are made only while they show, as a list
    // holds thousands of rows and each part costs every row its making and
    // its teardown. The look comes from NodeTheme, read once for all rows.
    Loader {
        objectName: "itemViewTreeSelectionLoader"
        anchors.fill: face
        active: root.isSelected || root.showDragOverMarker
        sourceComponent: Rectangle {
            objectName: "itemViewTreeSelectionMarker"
            radius: 4 * root.s
            color: root.isMultiSelected ? NodeTheme.accentLight : NodeTheme.textSelection
            border.width: root.isMultiSelected ? 2 * root.s : 0
            border.color: NodeTheme.accent

            Rectangle {
                objectName: "itemViewTreeMultiSelectionBar"
                width: 4 * root.s
                height: parent.height
                visible: root.isSelected && root.isMultiSelected
                color: NodeTheme.accent
            }
        }
    }

    // A plain part of the row's body, not made on demand of its own: a
    // part a loader made is freed later, and tearing down a list of
    // thousands of rows with such parts would search the event queue
    // once for each.
    Image {
        objectName: "itemViewTreeCollapseIndicator"
        x: 4 * root.s
        anchors.verticalCenter: face.verticalCenter
        width: 12 * root.s
        height: 12 * root.s
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        // The matrix and the dashboard list no subtasks: nothing to
        // fold there.
        visible: root.itemHasChildren && !root.isPartOfDashboard
        // No picture is looked up for a row without children. The
        // grey arrow would vanish on the selection: a selected row
        // draws it in its title's ink.
        source: !root.itemHasChildren ? ""
              : !root.isSelected ? (root.itemIsCollapsed ? "qrc:/QMLUI/Map/pics/treeCollapsed.svg"
                                                         : "qrc:/QMLUI/Map/pics/treeExpanded.svg")
              : NodeTheme.darkLook ? (root.itemIsCollapsed ? "qrc:/QMLUI/Map/pics/treeCollapsedOnDarkSelection.svg"
                                                           : "qrc:/QMLUI/Map/pics/treeExpandedOnDarkSelection.svg")
              : (root.itemIsCollapsed ? "qrc:/QMLUI/Map/pics/treeCollapsedOnLightSelection.svg"
                                      : "qrc:/QMLUI/Map/pics/treeExpandedOnLightSelection.svg")

        MouseArea {
            anchors.fill: parent
            anchors.margins: -4 * root.s
            enabled: root.itemHasChildren && !root.isPartOfDashboard
            onClicked: {
                if (root.itemIsCollapsed)
                    root.callHandler("expandItem", [root.itemUID, root.itemProjectUID])
                else
                    root.callHandler("collapseItem", [root.itemUID, root.itemProjectUID])
            }
        }
    }

    XACheckboxButton {
        id: checkBox
        objectName: "itemCompletedButton"
        cellBorderNormal: face.behindIsDark ? NodeTheme.boxBorderOnDark
                        : root.isSelected ? NodeTheme.boxBorderOnSelection : NodeTheme.boxBorder
        x: 22 * root.s
        anchors.verticalCenter: face.verticalCenter
        visible: !root.isHeader
        enabled: !root.itemIsReadOnly
        isChecked: root.itemCompleted
        aidType: root.itemAIDType
        onClicked: root.callHandler("toggleCompletedForIndex", [root.itemModelIndex])
    }

    MouseArea {
        id: rowArea
        objectName: "itemViewTreeMouseArea"
        anchors.left: checkBox.right
        anchors.leftMargin: 4 * root.s
        anchors.right: face.right
        anchors.top: face.top
        anchors.bottom: face.bottom
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        // Keys reach the task area through the node that was pressed.
        onPressed: root.forceActiveFocus()
        onClicked: {
            if (mouse.button === Qt.RightButton) {
                root.changeSelectionToMe(0)
                // The click in the node's own coordinates.
                var at = rowArea.mapToItem(root, mouse.x, mouse.y)
                root.callHandler("showContextMenu", [Math.round(at.x), Math.round(at.y), root.x, root.y,
                                                     root.itemModelIndex])
                return
            }
            // A header ("Recently Completed", a project's name) is no task:
            // a click on it selects nothing.
            if (root.isHeader)
                return
            root.changeSelectionToMe(mouse.modifiers)
        }
        // A double click opens the library's inspector on a header; on a
        // task, the editor the preferences name: the task's details, or
        // its title in place.
        onDoubleClicked: {
            if (mouse.button !== Qt.LeftButton)
                return
            if (root.isHeader)
                root.callHandler("showLibraryInspector", [])
            else if (root.callHandler("itemDoubleClickDefaultBehaviour", []) === 1)
                root.callHandler("showTaskInspector", [])
            else
                root.startEdit()
        }
    }

    Text {
        id: titleText
        objectName: root.isHeader ? "taskSectionText" : "taskRowText"
        // After the completion box; a header, without one, after the
        // expand/collapse triangle.
        anchors.left: face.left
        anchors.leftMargin: (root.isHeader ? 24 : 30) * root.s + (root.isHeader ? 0 : checkBox.width)
        anchors.right: pills.left
        anchors.rightMargin: 8 * root.s
        anchors.verticalCenter: face.verticalCenter
        text: root.shownTitle
        visible: !root.isEditing
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.isHeader ? NodeTheme.headerFont : NodeTheme.titleFont
        color: root.isHeader ? NodeTheme.secondaryText : face.markInk
        // A done task's title steps back, but stays readable on the
        // ground; on a selected row the tick says it is done.
        opacity: root.itemCompleted && !root.isSelected ? 0.8 : 1
    }

    // The title opened for editing, over the shown title.
    Loader {
        id: editorLoader
        objectName: "itemViewTreeTitleEditorLoader"
        anchors.left: titleText.left
        anchors.leftMargin: -4 * root.s
        anchors.right: titleText.right
        anchors.verticalCenter: titleText.verticalCenter
        height: 24 * root.s
        active: root.isEditing
        sourceComponent: ItemViewTextInput {
            objectName: "itemViewTreeTitleEditor"
            autoActivateOnClick: false
            editable: !root.isHeader && !root.itemIsReadOnly
            font: NodeTheme.titleFont
            onReturnPressed: root.endEdit(true)
            onEscapePressed: root.endEdit(false)
            onFocusLost: root.endEdit(true)
        }
    }

    Row {
        id: pills
        objectName: "itemViewTreeDatePills"
        // Clear of the drag handle at the right end.
        anchors.right: face.right
        anchors.rightMargin: 26 * root.s
        anchors.verticalCenter: face.verticalCenter
        spacing: 4 * root.s

        // The task's project, where the list shows tasks of other
        // lists, and its contexts, made by the view for each linked
        // one. A narrow row keeps room for its title: these pills
        // show only where they leave it at least a short title's
        // width.
        Row {
            id: labelPills
            visible: !root.isHeader
                     && face.roomForLabels - labelPills.implicitWidth - pills.spacing >= 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4 * root.s

            Loader {
                active: !root.isHeader && root.itemProjectName.length > 0
                        && root.itemProjectUID !== root.itemCurrentListUID
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                // What the pill reads from the row it sits in.
                readonly property real pillHeight: contextPills.pillHeight
                readonly property real nodeScale: root.s
                readonly property color pillFill: contextPills.pillFill
                readonly property color pillInk: contextPills.pillInk
                sourceComponent: ItemContextPill {
                    objectName: "projectPill"
                    pillLocked: true
                    pillSubject: root.itemProjectName
                    itemUID: root.itemUID
                    onLockedPillTriggered: root.callHandler("goToProject", [root.itemProjectUID])
                }
            }
            Row {
                id: contextPills
                objectName: "contextPillRect"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * root.s
                readonly property real pillHeight: 14 * root.s
                readonly property real nodeScale: root.s
                // Drawn like the date pills, which stand out on the
                // ground and on a selected row.
                readonly property color pillFill: face.behindIsDark ? NodeTheme.pillOnDark : NodeTheme.pillOnLight
                readonly property color pillInk: face.behindIsDark ? NodeTheme.pillTextOnDark
                                                                    : NodeTheme.pillTextOnLight
            }
        }
        // A paper clip for attachments and a sheet for a note, made
        // only for the rows that have them.
        Loader {
            id: clipLoader
            active: !root.isHeader && root.itemAttachmentCount > 0
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            // Drawn in the ink of the row's title, so that it shows on
            // every ground the title shows on.
            sourceComponent: Canvas {
                objectName: "paperClip"
                width: 16 * root.s
                height: 16 * root.s
                property color ink: face.markInk
                onInkChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.scale(width / 16, height / 16)
                    ctx.strokeStyle = ink
                    ctx.lineWidth = 1.3
                    ctx.lineCap = "round"
                    ctx.lineJoin = "round"
                    ctx.path = "M10.6 5.2l-4.8 4.8a1.35 1.35 0 0 0 1.9 1.9l5-5a2.55 2.55 0 0 0-3.6-3.6L4.2 8.3a3.7 3.7 0 0 0 5.2 5.2l4.1-4.1"
                    ctx.stroke()
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: {
                        root.changeSelectionToMe(0)
                        root.callHandler("goToAttachmentForItem", [root.itemUID])
                    }
                }
            }
        }
        Loader {
            id: noteLoader
            active: !root.isHeader && root.itemHasNote
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: XANoteButton {
                objectName: "noteButton"
                nodeScale: root.s
                color: face.markInk
                onClicked: {
                    root.changeSelectionToMe(0)
                    root.callHandler("showCommentInspectorForItem", [root.itemUID])
                }
            }
        }
        // Fixed pills rather than a repeater over a list built from the
        // dates: every date written to the node would rebuild the list and
        // all its pills, thousands of times in a big list.
        // Plain pills, not made on demand: most rows carry a date, and
        // parts a loader made would slow the teardown of a long list.
        // The review date, the one the review lists go by, reads
        // without a word before it, as on a card. Where the row is
        // narrow it gives way before the task's project and contexts
        // do, and the title keeps its short width.
        DatePill {
            id: reviewPill
            anchors.verticalCenter: parent.verticalCenter
            objectName: "itemViewTreeReviewPill"
            visible: !root.isHeader && root.itemReviewDTS !== ""
                     && face.roomForLabels - (labelPills.visible ? labelPills.implicitWidth + pills.spacing : 0)
                        - reviewPill.width - pills.spacing >= 0
            label: root.itemReviewDTS
            overdue: root.itemReviewDTSIsOverdue > 0
            behindIsDark: face.behindIsDark
        }
        DatePill {
            id: startPill
            anchors.verticalCenter: parent.verticalCenter
            objectName: "itemViewTreeStartPill"
            visible: !root.isHeader && root.itemStartDTS !== ""
            label: visible ? qsTr("Start ") + root.itemStartDTS : ""
            overdue: root.itemStartDTSIsOverdue > 0
            behindIsDark: face.behindIsDark
        }
        DatePill {
            id: duePill
            anchors.verticalCenter: parent.verticalCenter
            objectName: "itemViewTreeDuePill"
            visible: !root.isHeader && root.itemEndDTS !== ""
            label: visible ? qsTr("Due ") + root.itemEndDTS : ""
            overdue: root.itemEndDTSIsOverdue > 0
            behindIsDark: face.behindIsDark
        }
    }

    // Shown under the pointer only.
    Loader {
        objectName: "itemViewTreeDragHandleLoader"
        anchors.right: face.right
        anchors.rightMargin: 6 * root.s
        anchors.verticalCenter: face.verticalCenter
        width: 12 * root.s
        height: 18 * root.s
        active: root.dragEnabled && !root.isHeader && rowArea.containsMouse
        sourceComponent: Image {
            objectName: "itemViewTreeDragHandle"
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            source: "qrc:/QMLUI/Map/pics/treeDragHandle.svg"
            property string hint: qsTr("Drag to rearrange")
        }
    }

    // The swipe buttons, shown after a sideways swipe; made only then, as
    // most nodes never show them.
    Loader {
        objectName: "itemViewTreeAccessoryLoader"
        anchors.right: face.right
        anchors.top: face.top
        anchors.bottom: face.bottom
        active: root.accessoryButtonVisible
        visible: active

        sourceComponent: Row {
            objectName: "itemViewTreeAccessoryButtons"

            Repeater {
                model: [
                    { "label": root.itemCompleted ? qsTr("Undo") : qsTr("DONE"), "call": "toggleCompletedForIndex" },
                    { "label": root.itemDeleted ? qsTr("Undelete") : qsTr("Delete"),
                      "call": root.itemDeleted ? "undeleteItem" : "deleteItem" }
                ]

                Rectangle {
                    id: swipeButton

                    required property var modelData
                    required property int index

                    width: 72 * root.s
                    height: parent.height
                    color: swipeButton.index === 0 ? NodeTheme.accent : NodeTheme.datePillOverdue

                    Text {
                        anchors.centerIn: parent
                        text: swipeButton.modelData.label
                        textFormat: Text.PlainText
                        font: NodeTheme.smallFont
                        color: NodeTheme.textOnAccent
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.callHandler(swipeButton.modelData.call, [root.itemModelIndex])
                            root.hideAccessoryButtons()
                            root.callHandler("hideAccessoryButtons", [])
                        }
                    }
                }
            }
        }
    }

    // A date pill; its own scope, so the host passes everything it shows.
    component DatePill: Rectangle {
        id: pill

        property string label
        property bool overdue: false
        property bool behindIsDark: false

        width: pillText.implicitWidth + 10 * NodeTheme.scale
        height: 18 * NodeTheme.scale
        radius: 9 * NodeTheme.scale
        color: pill.behindIsDark ? (pill.overdue ? NodeTheme.pillOverdueOnDark : NodeTheme.pillOnDark)
                                 : (pill.overdue ? NodeTheme.pillOverdueOnLight : NodeTheme.pillOnLight)

        Text {
            id: pillText
            anchors.centerIn: parent
            text: pill.label
            textFormat: Text.PlainText
            font: NodeTheme.smallFont
            color: !pill.behindIsDark ? NodeTheme.pillTextOnLight
                 : pill.overdue ? NodeTheme.pillOverdueTextOnDark : NodeTheme.pillTextOnDark
        }
    }
}
