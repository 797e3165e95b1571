import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The swim lanes of the task's project: a filter field over the lanes. A
// click puts the task into the lane; Return creates a lane named after the
// filter.
FocusScope {
    id: root

    property string kanbanUID: ""
    property string projectUID: ""
    property string itemUID: ""
    property bool darkBackgroundUIStyle: false
    property var kanbanModel: null
    readonly property real s: XATheme.scale
    readonly property int rowCount: list.count
    property alias text: searchField.text

    signal triggered(string selectedKanbanUID)

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function reload() {
        root.callHandler("resetKanbanModelForSelector", [root.objectName, searchField.text])
    }
    // A hidden picker gives the keys up: its field would otherwise take them
    // back, unseen, whenever the panel around it is focused again.
    PickerFieldKeys {
        id: fieldKeys
    }
    onVisibleChanged: if (!visible) fieldKeys.giveBack(searchField)

    function activateFocus() {
        if (!root.visible)
            return
        fieldKeys.take(searchField)
    }
    function resetFilterAndReload() {
        searchField.text = ""
        root.reload()
    }
    function addSwimlaneFromInput() {
        const name = searchField.text.trim()
        if (name.length === 0 || !root.kanbanModel)
            return
        root.kanbanModel.appendSwimlane(name, "", root.projectUID)
        root.callHandler("setKanbanModelInvalidated", [])
        searchField.text = ""
        root.reload()
    }
    function rowClicked(uid) {
        if (!root.enabled)
            return
        root.callHandler("moveAIItemToKanbanSwimLane", [root.itemUID, uid, root.kanbanUID])
        root.kanbanUID = uid
        root.triggered(uid)
    }

    implicitHeight: 200 * s
    clip: true

    Rectangle {
        id: searchFrame
        objectName: "kanbanPickerSearchFrame"
        x: 3 * root.s
        y: 2 * root.s
        width: root.width - 6 * root.s
        height: 22 * root.s
        radius: 2 * root.s
        color: root.darkBackgroundUIStyle ? XATheme.colors.pickerFieldFrameOnDark : XATheme.colors.fieldBackground

        TextInput {
            id: searchField
            objectName: "kanbanPickerSearchField"
            anchors.fill: parent
            anchors.leftMargin: 6 * root.s
            anchors.rightMargin: 6 * root.s
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font: XATheme.fonts.pickerLabel
            color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
            selectByMouse: true
            onTextEdited: root.reload()
            Keys.onReturnPressed: root.addSwimlaneFromInput()
            Keys.onEnterPressed: root.addSwimlaneFromInput()
            Keys.onEscapePressed: function(event) {
                if (searchField.text.length > 0) {
                    root.resetFilterAndReload()
                } else {
                    root.callHandler("endEdit", [false])
                    event.accepted = false
                }
            }
        }
        Text {
            anchors.fill: searchField
            verticalAlignment: Text.AlignVCenter
            visible: searchField.text.length === 0
            text: qsTr("Search or create...")
            textFormat: Text.PlainText
            font: XATheme.fonts.pickerLabel
            color: root.darkBackgroundUIStyle ? XATheme.colors.pickerPlaceholderOnDark : XATheme.colors.secondaryText
        }
    }
    ListView {
        id: list
        objectName: "kanbanPickerList"
        anchors.top: searchFrame.bottom
        anchors.topMargin: 4 * root.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: root.kanbanModel

        delegate: Item {
            id: row
            required property string uid
            required property string subject

            objectName: "laneRow_" + subject
            width: list.width
            height: 22 * root.s

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1 * root.s
                radius: 3 * root.s
                visible: row.uid === root.kanbanUID
                color: XATheme.colors.pickerMarker
                opacity: 0.35
            }
            Text {
                x: 10 * root.s
                width: parent.width - 20 * root.s
                anchors.verticalCenter: parent.verticalCenter
                text: row.subject
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: XATheme.fonts.pickerLabel
                color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.rowClicked(row.uid)
            }
        }
    }
    Text {
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTr("No swim lane available")
        textFormat: Text.PlainText
        font: XATheme.fonts.pickerLabel
        color: root.darkBackgroundUIStyle ? XATheme.colors.pickerPlaceholderOnDark : XATheme.colors.secondaryText
    }
}
