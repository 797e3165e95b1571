import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One entry of the library: its icon, its name and its count, indented by
// its depth in the tree.
Rectangle {
    id: root

    required property string name
    required property string uid
    required property string itemType
    required property string count
    required property int level
    required property string iconPath
    property bool selected: false
    property bool darkStyle: false
    // The dock's colours for its look (see MenuGridView).
    readonly property bool darkBesideLight: darkStyle && !XATheme.darkLook
    readonly property color inkColor: darkBesideLight ? XATheme.colors.sidebarDarkText : XATheme.colors.sidebarText
    readonly property color mutedColor: darkBesideLight ? XATheme.colors.sidebarDarkSecondaryText
                                      : darkStyle ? XATheme.colors.secondaryText
                                                  : XATheme.colors.sidebarLightSecondaryText
    property string iconSource: ""
    // "project" or "context" when the row can be dragged onto another one.
    property string dragKind: ""
    // A drag that this row takes hovers over it.
    readonly property bool dropTarget: dropArea.containsDrag && dropArea.takesDrop

    // The library's tab: 1 projects, 2 contexts; only their entries take a
    // new name.
    property int librarySection: 0
    property bool isEditing: false
    readonly property bool isRenamable: (root.librarySection === 1 || root.librarySection === 2)
                                        && root.uid.indexOf("GLOBAL ") !== 0 && root.uid.indexOf("INTERNAL ") !== 0

    signal clicked()
    // Where in the row the right click was.
    signal rightClicked(real atX, real atY)
    signal doubleClicked()
    // The name edit ended, stored or not.
    signal editFinished()
    // ... by Return, Enter or Escape: the keys go back to the list.
    signal editClosedByKey()

    function startEdit() {
        if (root.isEditing || !root.isRenamable)
            return
        nameField.text = root.name
        root.isEditing = true
        nameField.forceActiveFocus()
        nameField.selectAll()
    }
    function cancelEdit() {
        if (!root.isEditing)
            return
        Qt.inputMethod.commit()
        root.isEditing = false
        nameField.text = root.name
        root.editFinished()
    }
    function acceptAndCloseEdit() {
        if (!root.isEditing)
            return
        Qt.inputMethod.commit()
        root.isEditing = false
        // A name of blanks alone would leave an entry nobody can find.
        var title = nameField.text.trim()
        if (title !== "" && title !== root.name && typeof QtHandler !== "undefined" && QtHandler) {
            if (root.librarySection === 1)
                QtHandler.updateProjectTitle(root.uid, title)
            else if (root.librarySection === 2)
                QtHandler.updateContextTitle(root.uid, title)
        }
        root.editFinished()
    }
    // A drag dropped onto this row: the kind, the dragged UID and, for a
    // task, its project.
    signal dropped(string kind, string draggedUID, string sourceProjectUID)
    signal dragStarted()
    signal dragEnded()

    // What a drag source carries: a library row's proxy names itself; a task
    // node's drag frame lies inside the node that holds the task.
    function dragInfo(source) {
        if (!source)
            return null
        if (source.libraryDragKind !== undefined)
            return {"kind": source.libraryDragKind, "uid": source.libraryDragUID, "project": "", "node": null}
        for (var item = source; item; item = item.parent) {
            if (item.itemUID !== undefined)
                return {"kind": "task", "uid": item.itemUID, "project": item.itemProjectUID || "", "node": item}
        }
        return null
    }
    function accepts(info) {
        if (!info || typeof QtHandler === "undefined" || !QtHandler)
            return false
        return QtHandler.libraryAcceptsDrop(info.kind, info.uid, root.uid, root.itemType) === true
    }

    objectName: "libraryRow"
    height: 30 * XATheme.scale
    color: !root.selected ? "transparent"
         : root.darkBesideLight ? XATheme.colors.sidebarDarkSelection : XATheme.colors.sidebarSelection

    Image {
        id: icon
        objectName: "libraryRowIcon"
        anchors.verticalCenter: parent.verticalCenter
        x: (12 + 14 * Math.max(0, root.level)) * XATheme.scale
        width: 16 * XATheme.scale
        height: width
        source: root.iconSource !== "" ? root.iconSource : root.iconPath
        fillMode: Image.PreserveAspectFit
        visible: source != ""
    }
    Text {
        objectName: root.uid === "GLOBAL INBOX" ? "sidebarInboxLabel" : "libraryRowText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: icon.right
        anchors.leftMargin: 6 * XATheme.scale
        anchors.right: countLabel.left
        anchors.rightMargin: 6 * XATheme.scale
        elide: Text.ElideRight
        text: root.name
        textFormat: Text.PlainText
        color: root.inkColor
        font: XATheme.fonts.sidebarRow
        visible: !root.isEditing
    }
    // The name in place, while it is edited: Return or leaving the field
    // keeps it, Escape drops it.
    Rectangle {
        objectName: "libraryRowNameFrame"
        visible: root.isEditing
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: icon.right
        anchors.leftMargin: 3 * XATheme.scale
        anchors.right: parent.right
        anchors.rightMargin: 8 * XATheme.scale
        height: parent.height - 6 * XATheme.scale
        color: XATheme.colors.paper
        border.color: XATheme.colors.pickerMarker
        border.width: 1
        TextInput {
            id: nameField
            objectName: "libraryRowNameField"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 3 * XATheme.scale
            anchors.rightMargin: 3 * XATheme.scale
            enabled: root.isEditing
            clip: true
            selectByMouse: true
            font: XATheme.fonts.sidebarRow
            color: XATheme.colors.ink
            selectionColor: XATheme.colors.pickerTextSelection
            selectedTextColor: XATheme.colors.ink
            Keys.onReturnPressed: {
                root.acceptAndCloseEdit()
                root.editClosedByKey()
            }
            Keys.onEnterPressed: {
                root.acceptAndCloseEdit()
                root.editClosedByKey()
            }
            Keys.onEscapePressed: {
                root.cancelEdit()
                root.editClosedByKey()
            }
            onActiveFocusChanged: if (!activeFocus) root.acceptAndCloseEdit()
        }
    }
    Text {
        id: countLabel
        objectName: "libraryRowCount"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12 * XATheme.scale
        visible: root.count !== "" && root.count !== "-1" && root.count !== "0" && !root.isEditing
        text: root.count
        textFormat: Text.PlainText
        // On the selection the count takes the row's own text colour: the
        // grey of other rows would melt into the selection's blue.
        color: root.selected ? root.inkColor : root.mutedColor
        font: XATheme.fonts.sidebarRow
    }
    // The row marks itself as the target of a drag it takes.
    Rectangle {
        objectName: "libraryRowDropMarker"
        anchors.fill: parent
        visible: root.dropTarget
        color: XATheme.colors.kanbanDragCover
        border.color: XATheme.colors.kanbanDropMarker
        border.width: 2 * XATheme.scale
    }
    MouseArea {
        id: rowMouse
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: root.dragKind !== "" ? dragProxy : null
        drag.threshold: 6 * XATheme.scale
        // A drag of the row is not a flick of the list.
        preventStealing: root.dragKind !== ""
        onClicked: {
            if (mouse.button === Qt.RightButton)
                root.rightClicked(mouse.x, mouse.y)
            else
                root.clicked()
        }
        onDoubleClicked: if (mouse.button === Qt.LeftButton) root.doubleClicked()
        onPressed: {
            dragProxy.x = 0
            dragProxy.y = 0
        }
        onReleased: {
            if (drag.active)
                dragProxy.Drag.drop()
            dragProxy.x = 0
            dragProxy.y = 0
        }
        drag.onActiveChanged: drag.active ? root.dragStarted() : root.dragEnded()
    }
    // What a drag of the row moves: a frame with the name, not the row.
    Rectangle {
        id: dragProxy

        readonly property string libraryDragKind: root.dragKind
        readonly property string libraryDragUID: root.uid

        objectName: "libraryRowDragProxy"
        width: root.width
        height: root.height
        visible: rowMouse.drag.active
        color: XATheme.colors.kanbanDragCover
        border.color: XATheme.colors.kanbanDropMarker
        border.width: 2 * XATheme.scale
        Drag.active: rowMouse.drag.active
        Drag.keys: ["kestrune/library/" + root.dragKind]
        Drag.dragType: Drag.Internal
        Drag.supportedActions: Qt.MoveAction
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Text {
            anchors.centerIn: parent
            text: root.name
            textFormat: Text.PlainText
            color: root.inkColor
            font: XATheme.fonts.sidebarRow
        }
    }
    DropArea {
        id: dropArea

        property var info: null
        property bool takesDrop: false

        objectName: "libraryRowDropArea"
        anchors.fill: parent
        keys: ["kestrune/library/project", "kestrune/library/context", "quillstack/aiitems_id"]
        onEntered: {
            dropArea.info = root.dragInfo(drag.source)
            dropArea.takesDrop = root.accepts(dropArea.info)
            drag.accepted = dropArea.takesDrop
        }
        onExited: {
            // A task node ends its drag by releasing it without a drop: the
            // drag leaves while the node no longer drags. Leaving by moving
            // on keeps the node dragging.
            var info = dropArea.info
            if (dropArea.takesDrop && info && info.kind === "task" && info.node && !info.node.inDragOperation)
                root.dropped(info.kind, info.uid, info.project)
            dropArea.info = null
            dropArea.takesDrop = false
        }
        onDropped: {
            var info = dropArea.info
            dropArea.info = null
            dropArea.takesDrop = false
            if (!info)
                return
            drop.acceptProposedAction()
            root.dropped(info.kind, info.uid, info.project)
        }
    }
}
