import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// The context list of the inspector, the pop-over picker and the settings
// inspectors: a filter field above the contexts as a tree. A click toggles
// the row's link of the picker's type for the current task or the shown
// project, or in parent mode moves a context below the row. Typing rebuilds
// the list (a new model for every keystroke); Return links the context the
// filter names in full, or creates one of that name and links it.
FocusScope {
    id: root

    property string context: ""
    property string contextType: ""
    property string projectUID: ""
    property string parentUID: ""
    property string itemUID: ""
    property bool processTaskAssignmentOnTrigger: true
    property bool processProjectAssignmentOnTrigger: false
    property bool processContextParentAssignmentOnTrigger: false
    property bool showFilterBar: true
    property bool interactive: true
    property bool scrollInteractive: true
    property bool darkBackgroundUIStyle: false
    property var contextModel: null
    readonly property real s: XATheme.scale
    readonly property int rowCount: list.count
    property alias text: searchField.text

    signal triggered(string selectedContextUID)

    // The picker opens ready for typing: "Add" beside the contexts and a
    // name typed at once creates and links it.
    // A hidden picker gives the keys up: its field would otherwise take them
    // back, unseen, whenever the panel around it is focused again.
    PickerFieldKeys {
        id: fieldKeys
    }
    onVisibleChanged: {
        if (visible)
            Qt.callLater(root.activateFocus)
        else
            fieldKeys.giveBack(searchField)
    }
    Component.onCompleted: if (visible) Qt.callLater(root.activateFocus)

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function displayForTask() {
        return root.processTaskAssignmentOnTrigger
    }
    function reload() {
        if (root.processContextParentAssignmentOnTrigger)
            root.callHandler("resetContextModelForSelector", [root.objectName, root.contextType, searchField.text, false, true])
        else
            root.callHandler("filterDisplayContentBy", [root.objectName, root.contextType, searchField.text,
                                                        root.displayForTask()])
    }
    function activateFocus() {
        if (!root.visible)
            return
        fieldKeys.take(searchField)
    }
    function resetFilterAndReload() {
        searchField.text = ""
        root.reload()
    }
    function addContextFromInput() {
        const name = searchField.text.trim()
        if (name.length === 0 || !root.contextModel)
            return
        const uid = root.contextModel.appendContext(name, "")
        if (uid === "")
            return
        root.contextModel.assignContextToSelectedTask(uid)
        if (root.processProjectAssignmentOnTrigger)
            root.callHandler("contextAssignmentForCurrentProjectChanged", [uid])
        else
            root.callHandler("contextAssignmentChanged", [uid])
        root.callHandler("setContextModelInvalidated", [])
        searchField.text = ""
        // The list as it now is: the new context among the others, linked.
        root.reload()
    }
    // Return takes the context the filter names in full, in any case, when
    // the list shows it (linking it unless it is linked already), and
    // creates one of that name otherwise: a name typed in full is not made
    // a second time.
    function takeInput() {
        const name = searchField.text.trim().toLowerCase()
        if (name.length > 0 && root.contextModel && !root.processContextParentAssignmentOnTrigger) {
            for (var i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (!row || row.subject.trim().toLowerCase() !== name)
                    continue
                if (!row.isSelected) {
                    const uid = row.uid
                    root.contextModel.switchSelectionOnItem(i)
                    if (root.processProjectAssignmentOnTrigger)
                        root.callHandler("contextAssignmentForCurrentProjectChanged", [uid])
                    else
                        root.callHandler("contextAssignmentChanged", [uid])
                }
                searchField.text = ""
                root.reload()
                return
            }
        }
        root.addContextFromInput()
    }
    function rowClicked(index, uid) {
        if (!root.interactive || !root.contextModel)
            return
        if (root.processContextParentAssignmentOnTrigger) {
            root.callHandler("moveAIContextToAIContext", [uid, root.context])
            root.triggered(uid)
            return
        }
        root.contextModel.switchSelectionOnItem(index)
        if (root.processProjectAssignmentOnTrigger)
            root.callHandler("contextAssignmentForCurrentProjectChanged", [uid])
        else
            root.callHandler("contextAssignmentChanged", [uid])
        root.triggered(uid)
    }

    implicitHeight: 240 * s
    clip: true

    Rectangle {
        id: searchFrame
        objectName: "contextPickerSearchFrame"
        visible: root.showFilterBar
        x: 3 * root.s
        y: 2 * root.s
        width: root.width - 6 * root.s
        height: visible ? 22 * root.s : 0
        radius: 2 * root.s
        color: root.darkBackgroundUIStyle ? XATheme.colors.pickerFieldFrameOnDark : XATheme.colors.fieldBackground

        TextInput {
            id: searchField
            objectName: "contextPickerSearchField"
            anchors.fill: parent
            anchors.leftMargin: 6 * root.s
            anchors.rightMargin: 6 * root.s
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font: XATheme.fonts.pickerLabel
            // Text of the field colour it stands on, in either look.
            color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.inputText
            selectByMouse: true
            onTextEdited: root.reload()
            Keys.onReturnPressed: root.takeInput()
            Keys.onEnterPressed: root.takeInput()
            // The first Escape clears the filter; the next ends the edit and
            // goes on to the host, which closes the picker.
            Keys.onEscapePressed: function(event) {
                if (searchField.text.length > 0) {
                    searchField.text = ""
                    root.reload()
                } else {
                    root.callHandler("endEdit", [false])
                    event.accepted = false
                }
            }
        }
        Text {
            objectName: "contextPickerPlaceholder"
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
        objectName: "contextPickerList"
        anchors.top: searchFrame.bottom
        anchors.topMargin: 4 * root.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        interactive: root.scrollInteractive
        model: root.contextModel

        delegate: Item {
            id: row
            required property int index
            required property string subject
            required property string uid
            required property int level
            required property bool isSelected
            required property string isSelectedImagePath

            objectName: "contextRow_" + subject
            width: list.width
            height: 22 * root.s

            Image {
                objectName: "contextRowCheckBox"
                x: (6 + row.level * 14) * root.s
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * root.s
                height: 14 * root.s
                source: row.isSelectedImagePath
                visible: !root.processContextParentAssignmentOnTrigger
            }
            Text {
                objectName: "contextRowName"
                x: (26 + row.level * 14) * root.s
                width: parent.width - x - 8 * root.s
                anchors.verticalCenter: parent.verticalCenter
                text: row.subject
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: XATheme.fonts.pickerLabel
                color: root.darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.enabled && root.interactive
                onClicked: root.rowClicked(row.index, row.uid)
            }
        }
    }
    Text {
        objectName: "contextPickerEmpty"
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTr("No context available")
        textFormat: Text.PlainText
        font: XATheme.fonts.pickerLabel
        color: root.darkBackgroundUIStyle ? XATheme.colors.pickerPlaceholderOnDark : XATheme.colors.secondaryText
    }
}
