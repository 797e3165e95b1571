import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// A searchable list of projects: a click moves the task (or, in project
// mode, the project) into the chosen project through the task view; Return
// creates a project named by the search text.
Item {
    id: root

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property string projectUID: ""
    property string itemUID: ""
    property bool processTaskAssignmentOnTrigger: true
    property bool processProjectAssignmentOnTrigger: false
    property int labelFontSize: 13 * s
    property font labelFont: XATheme.fonts.pickerLabel
    property font syleFont: XATheme.fonts.tabLabel
    property int infoLabelFontBaseSize: 28 * s
    property font infoLabelFont: XATheme.fonts.overlayTitle
    property bool darkBackgroundUIStyle: false
    property color filterBarFrameColor: darkBackgroundUIStyle ? XATheme.colors.pickerFieldFrameOnDark
                                                              : XATheme.colors.pickerFieldFrame
    property color filterBarPlaceholderColor: darkBackgroundUIStyle ? XATheme.colors.pickerPlaceholderOnDark
                                                                    : XATheme.colors.pickerPlaceholder
    property color filterBarTextColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color labelColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color styleColor: darkBackgroundUIStyle ? XATheme.colors.popoverDivider : XATheme.colors.ink
    property color markerActiveColor: XATheme.colors.pickerMarker
    property bool desktopStyle: XATheme.platform === "osx" || XATheme.platform === "windows"
    property bool showPressIndicator: XATheme.platform === "osx" || XATheme.platform === "windows"
    property alias projectModel: projectList.model
    property alias text: searchField.text
    readonly property alias list: projectList
    readonly property alias field: searchField

    signal triggered(string selectedProjectUID)

    // The picker opens ready for typing.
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

    function activateFocus() {
        if (!root.visible)
            return
        fieldKeys.take(searchField)
    }
    function resetFilterAndReload() {
        searchField.text = ""
        if (root.processProjectAssignmentOnTrigger)
            QtHandler.resetProjectModelForSelector(root.objectName, "", false, true)
        else
            QtHandler.resetProjectModelForSelector(root.objectName)
    }
    function keyPressed(text) {
        searchField.insert(searchField.cursorPosition, text)
    }
    function keyReturnPressed() {
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        // Blanks alone name no project.
        const name = searchField.text.trim()
        if (name.length === 0 || !root.projectModel)
            return
        // The name of a project there is already picks that project: a
        // second project of the same name is never what was meant.
        const existing = typeof root.projectModel.uidForName === "function" ? root.projectModel.uidForName(name) : ""
        if (existing !== "") {
            searchField.text = ""
            root.rowClicked(existing)
            return
        }
        root.projectModel.appendProject(name)
        QtHandler.setProjectModelInvalidated()
        searchField.text = ""
    }
    // True when Escape cleared the filter; with none, Escape is the host's.
    function keyEscapePressed() {
        if (searchField.text.length === 0)
            return false
        searchField.text = ""
        return true
    }
    function keyBackspacePressed() {
        if (searchField.selectedText.length > 0)
            searchField.remove(searchField.selectionStart, searchField.selectionEnd)
        else if (searchField.cursorPosition > 0)
            searchField.remove(searchField.cursorPosition - 1, searchField.cursorPosition)
    }
    function keyDeletePressed() {
        if (searchField.selectedText.length > 0)
            searchField.remove(searchField.selectionStart, searchField.selectionEnd)
        else if (searchField.cursorPosition < searchField.length)
            searchField.remove(searchField.cursorPosition, searchField.cursorPosition + 1)
    }
    function keyLeftPressed() {
        if (searchField.selectedText.length > 0)
            searchField.cursorPosition = searchField.selectionStart
        else if (searchField.cursorPosition > 0)
            searchField.cursorPosition = searchField.cursorPosition - 1
    }
    function keyRightPressed() {
        if (searchField.selectedText.length > 0)
            searchField.cursorPosition = searchField.selectionEnd
        else if (searchField.cursorPosition < searchField.length)
            searchField.cursorPosition = searchField.cursorPosition + 1
    }
    function onPresetValuesCompleted() {
    }
    function rowClicked(uid) {
        if (root.processTaskAssignmentOnTrigger) {
            if (uid !== root.projectUID) {
                QtHandler.moveAIItemToAIProject(root.itemUID, uid, root.projectUID)
                root.triggered(uid)
            }
        } else if (root.processProjectAssignmentOnTrigger) {
            if (uid !== root.projectUID) {
                QtHandler.moveAIProjectToAIProject(uid, root.itemUID)
                root.triggered(uid)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
    }
    Rectangle {
        id: searchFrame
        objectName: "searchFrame"
        x: 3 * root.s
        y: 2 * root.s
        width: root.width - 6 * root.s
        height: (root.desktopStyle ? 22 : 32) * root.s
        radius: XATheme.platform === "osx" || XATheme.platform === "ios" ? 2 * root.s : 0
        color: root.filterBarFrameColor

        MouseArea {
            anchors.fill: parent
            onClicked: searchField.forceActiveFocus()
        }
        Image {
            objectName: "findIcon"
            x: 3 * root.s
            anchors.verticalCenter: parent.verticalCenter
            width: 12 * root.s
            height: 12 * root.s
            source: root.darkBackgroundUIStyle
                    ? "qrc:/IconSetScreenLight/Small/png/isbFindWhite" + root.hidpi + ".png"
                    : "qrc:/IconSetScreenDark/Small/png/isbFind" + root.hidpi + ".png"
            MouseArea {
                anchors.fill: parent
                onClicked: searchField.forceActiveFocus()
            }
        }
        Text {
            objectName: "searchPlaceholder"
            textFormat: Text.PlainText
            visible: searchField.text.length === 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20 * root.s
            anchors.rightMargin: 20 * root.s
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Search or create...")
            color: root.filterBarPlaceholderColor
            font: root.syleFont
            elide: Text.ElideRight
        }
        TextInput {
            id: searchField
            objectName: "projectSearchField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20 * root.s
            anchors.rightMargin: 20 * root.s
            anchors.verticalCenter: parent.verticalCenter
            color: root.filterBarTextColor
            font: root.syleFont
            selectionColor: XATheme.colors.pickerTextSelection
            selectByMouse: true
            cursorVisible: activeFocus
            clip: true
            focus: true
            onTextChanged: {
                if (root.processProjectAssignmentOnTrigger)
                    QtHandler.resetProjectModelForSelector(root.objectName, text, false, true)
                else
                    QtHandler.resetProjectModelForSelector(root.objectName, text)
            }
            Keys.onReturnPressed: root.keyReturnPressed()
            Keys.onEnterPressed: root.keyReturnPressed()
            Keys.onEscapePressed: function(event) { event.accepted = root.keyEscapePressed() }
        }
        Image {
            objectName: "clearButton"
            visible: searchField.text.length > 0
            anchors.right: parent.right
            anchors.rightMargin: 3 * root.s
            anchors.verticalCenter: parent.verticalCenter
            width: 15 * root.s
            height: 15 * root.s
            source: "qrc:/Elements/png/SearchFieldClearButton15px" + root.hidpi + ".png"
            MouseArea {
                anchors.fill: parent
                onClicked: searchField.text = ""
            }
        }
    }
    ListView {
        id: projectList
        objectName: "projectList"
        anchors.top: searchFrame.bottom
        anchors.topMargin: 2 * root.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        pixelAligned: true
        clip: true
        visible: count > 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            visible: !XATheme.uiFeatureTouchOptimized()
        }

        delegate: Item {
            id: row

            required property string uid
            required property string subject
            required property int level

            objectName: "projectRow_" + uid
            width: projectList.width
            height: (root.desktopStyle ? 22 : 42) * root.s

            Rectangle {
                objectName: "selectionBackground"
                anchors.fill: parent
                anchors.leftMargin: 3 * root.s
                anchors.rightMargin: 3 * root.s
                radius: XATheme.platform === "osx" || XATheme.platform === "ios" ? 2 * root.s : 0
                color: row.uid === root.projectUID ? root.markerActiveColor : "transparent"
            }
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 3 * root.s
                anchors.rightMargin: 3 * root.s
                radius: XATheme.platform === "osx" || XATheme.platform === "ios" ? 2 * root.s : 0
                color: root.markerActiveColor
                opacity: 0.42
                visible: root.showPressIndicator && rowMouse.pressed
            }
            Text {
                objectName: "rowLabel"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Math.min(Math.max(row.level, 0), 6) * 10 * root.s + 5 * root.s
                anchors.rightMargin: 4 * root.s
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: row.subject
                font: root.labelFont
                color: root.labelColor
                renderType: root._globalFontRenderType
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                onClicked: root.rowClicked(row.uid)
            }
        }
    }
    Text {
        objectName: "noProjectLabel"
        textFormat: Text.PlainText
        visible: projectList.count === 0
        anchors.fill: projectList
        anchors.margins: 12 * root.s
        text: qsTr("No project available")
        font: root.labelFont
        color: XATheme.colors.pickerEmptyText
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
