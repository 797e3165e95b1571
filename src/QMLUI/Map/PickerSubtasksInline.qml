import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The subtasks of a task as a tree: each row with its completion check box,
// its name and the important and urgent pills. The inspector shows a filter
// field above it (typing rebuilds the list, Return adds a subtask named
// after the text); the kanban card lists the rows alone.
ListView {
    id: root

    property string itemUID: ""
    property string projectUID: ""
    property int labelFontSize: 12
    property bool darkBackgroundUIStyle: false
    property bool showFilterBar: false
    property bool autoCalcContentHeight: true
    property bool scrollInteractive: false
    property bool includeCompleted: true
    property var subtasksModel: null
    readonly property int subtasksCount: count
    readonly property real s: XATheme.scale
    readonly property real _filterHeight: showFilterBar ? 26 * s : 0
    // Every row is one line high, so the list needs no layout pass to know its height.
    readonly property int _contentHeight: _filterHeight + Math.max(count, showFilterBar ? 1 : 0) * 20 * s

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    // Focuses the filter field, ready for a subtask's name, where it shows.
    function activateFocus() {
        const field = root.headerItem ? root.headerItem.field : null
        if (!root.visible || !root.showFilterBar || !field)
            return
        fieldKeys.take(field)
    }
    // A hidden list gives the keys up: its field would otherwise take them
    // back, unseen, whenever the panel around it is focused again.
    PickerFieldKeys {
        id: fieldKeys
    }
    onVisibleChanged: {
        // Also called while the list is taken down, when little is left.
        if (visible || !root || !root.headerItem)
            return
        fieldKeys.giveBack(root.headerItem.field)
    }

    // A new list makes its first row the current one, and the current row
    // takes the focus the list holds: a row never takes keys here, so they
    // go back to the field, where the user was typing.
    function keepKeysInField() {
        const field = root.headerItem ? root.headerItem.field : null
        if (field && root.visible && root.showFilterBar && root.activeFocus && !field.activeFocus)
            field.forceActiveFocus()
    }
    onCurrentItemChanged: Qt.callLater(root.keepKeysInField)

    function reload(text) {
        root.callHandler("filterSubtasksDisplayContentBy",
                         [root.objectName, root.itemUID, root.projectUID, text, root.includeCompleted])
        // At once: the next key may already be on its way.
        root.keepKeysInField()
    }
    function addTaskFromInput(text) {
        const name = String(text).trim()
        if (name.length === 0)
            return
        root.callHandler("addSubtaskForTask", [root.projectUID, root.itemUID, name])
        root.reload("")
    }
    function rowClicked(uid, completed) {
        if (!root.enabled)
            return
        root.callHandler(completed ? "uncompleteItem" : "completeItem", [uid, false])
        root.reload("")
    }

    interactive: scrollInteractive
    clip: true
    model: subtasksModel

    header: Item {
        readonly property alias field: filterField
        width: root.width
        height: root._filterHeight
        visible: root.showFilterBar
        Rectangle {
            x: 3 * root.s
            y: 2 * root.s
            width: parent.width - 6 * root.s
            height: 22 * root.s
            radius: 2 * root.s
            color: root.darkBackgroundUIStyle ? XATheme.colors.pickerFieldFrameOnDark : XATheme.colors.fieldBackground
            TextInput {
                id: filterField
                objectName: "subtasksPickerSearchField"
                anchors.fill: parent
                anchors.leftMargin: 6 * root.s
                anchors.rightMargin: 6 * root.s
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font: XATheme.fonts.pickerLabel
                // Text of the field colour it stands on, in either look.
                color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.inputText
                selectByMouse: true
                onTextEdited: root.reload(text)
                Keys.onReturnPressed: {
                    root.addTaskFromInput(text)
                    text = ""
                }
                Keys.onEscapePressed: function(event) {
                    if (text.length > 0) {
                        text = ""
                    } else {
                        root.callHandler("endEdit", [false])
                        event.accepted = false
                    }
                }
            }
            Text {
                anchors.fill: filterField
                verticalAlignment: Text.AlignVCenter
                visible: filterField.text.length === 0
                text: qsTr("Search or create...")
                textFormat: Text.PlainText
                font: XATheme.fonts.pickerLabel
                color: root.darkBackgroundUIStyle ? XATheme.colors.pickerPlaceholderOnDark : XATheme.colors.secondaryText
            }
        }
    }

    delegate: Item {
        id: row
        required property string subject
        required property string uid
        required property int level
        required property bool isSelected
        required property string isSelectedImagePath
        required property var flagged

        objectName: "subtask_" + subject
        width: root.width
        height: 20 * root.s

        Image {
            objectName: "subtaskCheckBox"
            x: (4 + row.level * 12) * root.s
            anchors.verticalCenter: parent.verticalCenter
            width: 12 * root.s
            height: 12 * root.s
            source: row.isSelectedImagePath
            MouseArea {
                anchors.fill: parent
                anchors.margins: -3 * root.s
                onClicked: root.rowClicked(row.uid, row.isSelected)
            }
        }
        Text {
            id: subjectText
            x: (20 + row.level * 12) * root.s
            width: Math.min(implicitWidth, parent.width - x - pills.width - 8 * root.s)
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: row.subject
            textFormat: Text.PlainText
            font: XATheme.fonts.pickerDay
            color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
            opacity: row.isSelected ? 0.55 : 1
        }
        Row {
            id: pills
            anchors.left: subjectText.right
            anchors.leftMargin: 4 * root.s
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3 * root.s
            Repeater {
                model: [[1, qsTr("Important")], [2, qsTr("Urgent")]]
                delegate: Rectangle {
                    required property var modelData
                    visible: (Number(row.flagged) & modelData[0]) !== 0
                    width: visible ? pillText.implicitWidth + 8 * root.s : 0
                    height: 14 * root.s
                    radius: 7 * root.s
                    color: XATheme.colors.pickerMarker
                    Text {
                        id: pillText
                        anchors.centerIn: parent
                        text: parent.modelData[1]
                        textFormat: Text.PlainText
                        font: XATheme.fonts.smallButton
                        color: XATheme.colors.textOnAccent
                    }
                }
            }
        }
    }

    Text {
        objectName: "subtasksPickerEmpty"
        y: root._filterHeight
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        visible: root.showFilterBar && root.count === 0
        text: qsTr("No subtasks available")
        textFormat: Text.PlainText
        font: XATheme.fonts.pickerLabel
        color: root.darkBackgroundUIStyle ? XATheme.colors.pickerPlaceholderOnDark : XATheme.colors.secondaryText
    }
}
