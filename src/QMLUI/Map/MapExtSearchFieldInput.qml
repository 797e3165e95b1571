import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.QmlCallCheck 1.0

// A search field: the text, the placeholder "Search" while it is empty and
// a reset button. Return runs the search, the reset button clears the text
// and shows the whole list again; Down goes on to the list it shows. A
// focus scope, so that whoever hosts it sees the field's focus as its own.
FocusScope {
    id: root

    property alias text: input.text
    readonly property alias inputItem: input

    signal searchUpdated(string text)
    // Down in the field: the keys go to the list of results.
    signal resultsRequested()

    function callHandler(name, args) {
        if (typeof QtHandler === "undefined" || !QtHandler)
            return undefined
        if (typeof QtHandler[name] !== "function") {
            QmlCallCheck.missing("QtHandler", name)
            return undefined
        }
        return QtHandler[name].apply(QtHandler, args || [])
    }
    function activateSearch() {
        input.forceActiveFocus()
        input.selectAll()
    }
    function clearSearch() {
        input.text = ""
        root.searchUpdated("")
        root.callHandler("resetSearch", [])
    }
    function runSearch() {
        root.searchUpdated(input.text)
        root.callHandler("startSearch", [])
    }

    implicitWidth: 200 * XATheme.scale
    implicitHeight: 26 * XATheme.scale

    Rectangle {
        anchors.fill: parent
        radius: 4 * XATheme.scale
        color: XATheme.colors.fieldBackground
        border.color: input.activeFocus ? XATheme.colors.accent : XATheme.colors.fieldBorder
        border.width: 1
    }

    TextInput {
        id: input
        focus: true
        objectName: "searchFieldTextInput"
        anchors.left: parent.left
        anchors.leftMargin: 8 * XATheme.scale
        anchors.right: resetButton.left
        anchors.rightMargin: 4 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        selectByMouse: true
        font: XATheme.fonts.dialogLabel
        color: XATheme.colors.inputText
        selectionColor: XATheme.colors.textSelection
        onAccepted: root.runSearch()
        Keys.onEscapePressed: root.clearSearch()
        Keys.onDownPressed: root.resultsRequested()
    }
    Text {
        objectName: "searchFieldPlaceholder"
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && !input.activeFocus
        // A field squeezed by a narrow window keeps its word inside.
        elide: Text.ElideRight
        clip: true
        text: qsTr("Search")
        textFormat: Text.PlainText
        font: XATheme.fonts.dialogLabel
        color: XATheme.colors.placeholderText
    }
    Rectangle {
        id: resetButton
        objectName: "searchFieldResetButton"
        anchors.right: parent.right
        anchors.rightMargin: 5 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * XATheme.scale
        height: width
        radius: width / 2
        visible: input.text !== ""
        color: XATheme.colors.secondaryText

        Text {
            anchors.centerIn: parent
            text: "\u00d7"
            textFormat: Text.PlainText
            font: XATheme.fonts.smallButton
            color: XATheme.colors.paper
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.clearSearch()
        }
    }
}
