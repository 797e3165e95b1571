import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Inspector 1.0
import Map 1.0
import com.tallyforge.QmlCallCheck 1.0

// The settings of the shown context: name and flag, kind, colour marker,
// traffic light, note, parent, and its address and location fields. The
// task view writes the values below and calls initUIFromValues(); every
// change goes back to it. While the values load, controls report nothing.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property bool useInPlacePickers: true
    property bool isEditing: false
    property bool inspectorDarkUIStyle: false
    property bool itemIsLoading: false

    property string contextUID: ""
    property string contextTitle: ""
    property string contextParentUID: ""
    property string contextParentTitle: ""
    property string contextIsFlagged: ""
    property int contextType: 0
    property int contextBackgroundColor: 0
    property int contextStatus: 0
    property bool contextHasNote: false
    property string contextNote: ""
    // The note as plain text on one line.
    property string contextNotePreview: ""
    property string context_adr_email: ""
    property string context_adr_acronym: ""
    property string context_adr_name: ""
    property string context_adr_lastname: ""
    property string context_adr_phone: ""
    property string context_adr_company: ""
    property string context_adr_division: ""
    property string context_adr_team: ""
    property string context_adr_street: ""
    property string context_adr_zip: ""
    property string context_adr_city: ""
    property string context_adr_country: ""
    property string context_location_name: ""
    property string context_latitude: ""
    property string context_longitude: ""
    property string contextCreatedDTS: ""
    property string contextModifiedDTS: ""

    property bool parentPickerOpen: false
    // The input being edited; the text functions act on it.
    property Item activeInput: titleInput

    property color textColor: inspectorDarkUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color subtitleColor: inspectorDarkUIStyle ? XATheme.colors.settingsSubtitleOnDark
                                                       : XATheme.colors.settingsSubtitle
    property color dividerColor: inspectorDarkUIStyle ? XATheme.colors.settingsDividerOnDark
                                                      : XATheme.colors.settingsDivider
    property font labelFont: XATheme.fonts.pickerLabel
    property font sectionFont: XATheme.fonts.tabLabel
    property int rowHeight: 30 * s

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
    // A change the user made; none while the values load.
    function report(name, args) {
        if (root.itemIsLoading || root.contextUID === "")
            return
        root.handlerCall(name, args)
    }

    function initUIFromValues() {
        titleInput.resetText(root.contextTitle)
        for (var i = 0; i < fields.children.length; ++i) {
            var row = fields.children[i]
            if (row.resetValue)
                row.resetValue()
        }
        root.parentPickerOpen = false
    }
    function editTitle() { titleInput.startEdit() }
    // Each opening starts at the name, wherever the last one was left.
    function scrollToTop() { flick.contentY = 0 }
    function deactivateEdit() { root.activeInput.deactivateEdit() }
    function activateFirstInputOnPanel() { titleInput.startEdit() }
    function reviewAllDataForChanges() { root.activeInput.deactivateEdit() }
    function hasSelectedText() { return root.activeInput.hasSelectedText() }
    function selectedText() { return root.activeInput.selectedText() }
    function deleteSelectedText() { root.activeInput.deleteSelectedText() }
    function pasteText(text) { root.activeInput.pasteText(text) }
    function undo() { root.activeInput.undo() }
    function redo() { root.activeInput.redo() }
    function isUndoAvailable() { return root.activeInput.isUndoAvailable() }
    function isRedoAvailable() { return root.activeInput.isRedoAvailable() }
    function selectAll() { root.activeInput.selectAll() }

    color: "transparent"

    component SectionTitle: Text {
        textFormat: Text.PlainText
        width: parent ? parent.width : 0
        topPadding: 10 * XATheme.scale
        font: root.sectionFont
        color: root.subtitleColor
        renderType: XATheme.uiFeatureRenderStyle
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: root.dividerColor
    }
    component TextButton: Rectangle {
        id: textButton

        property string label: ""
        signal clicked()

        width: Math.max(26 * XATheme.scale, buttonLabel.implicitWidth + 14 * XATheme.scale)
        height: 22 * XATheme.scale
        radius: 4 * XATheme.scale
        color: buttonMouse.containsMouse ? XATheme.colors.pickerSegmentSelected : XATheme.colors.pickerSegmentDeselected

        Text {
            id: buttonLabel
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: textButton.label
            font: root.labelFont
            color: buttonMouse.containsMouse ? XATheme.colors.textOnAccent : XATheme.colors.pickerSegmentLabelDeselected
            renderType: XATheme.uiFeatureRenderStyle
        }
        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: textButton.clicked()
        }
    }
    // One address or location field: its label and a one-line input that
    // stores its column when the edit ends.
    component FieldRow: Item {
        id: fieldRow

        property string label: ""
        property string column: ""
        property string value: ""

        function resetValue() { fieldInput.resetText(fieldRow.value) }

        objectName: "contextField_" + column
        width: parent ? parent.width : 0
        height: root.rowHeight

        Text {
            id: fieldLabel
            textFormat: Text.PlainText
            width: 100 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: fieldRow.label
            font: root.labelFont
            color: root.textColor
            elide: Text.ElideRight
            renderType: XATheme.uiFeatureRenderStyle
        }
        MapExtInspectorInlineTextInput {
            id: fieldInput
            objectName: "contextInput_" + fieldRow.column
            anchors.left: fieldLabel.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: fieldRow.value
            defaultText: fieldRow.value
            onTitleUpdated: root.report("setTextFieldForContext", [root.contextUID, fieldRow.column, title])
            onIsEditingChanged: {
                root.isEditing = isEditing
                if (isEditing)
                    root.activeInput = fieldInput
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: 12 * root.s
        contentHeight: content.height + 40 * root.s
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flick.width
            spacing: 4 * root.s

            // Name and flag.
            Item {
                width: parent.width
                height: root.rowHeight
                MapExtInspectorInlineTextInput {
                    id: titleInput
                    objectName: "contextTitleInput"
                    anchors.left: parent.left
                    anchors.right: flagButton.left
                    anchors.rightMargin: 6 * root.s
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.contextTitle
                    defaultText: root.contextTitle
                    font: XATheme.fonts.dialogHeader
                    onTitleUpdated: root.report("setNameForContext", [root.contextUID, title])
                    onIsEditingChanged: {
                        root.isEditing = isEditing
                        if (isEditing)
                            root.activeInput = titleInput
                    }
                }
                TextButton {
                    id: flagButton
                    objectName: "contextFlagButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.contextIsFlagged === "1" ? qsTr("Flagged") : qsTr("Flag")
                    onClicked: root.report("setFlaggedForContext", [root.contextUID, root.contextIsFlagged !== "1"])
                }
            }

            MapExtInspectorInlineTabs {
                objectName: "contextKindTabs"
                width: parent.width
                segmentSelected: root.contextType
                labelColor: root.textColor
                model: ListModel {
                    ListElement { label: qsTr("Generic"); value: 0 }
                    ListElement { label: qsTr("People"); value: 1 }
                    ListElement { label: qsTr("Location"); value: 2 }
                    ListElement { label: qsTr("Event"); value: 3 }
                }
                onTriggered: {
                    segmentSelected = newSegment
                    root.report("setTypeForContext", [root.contextUID, newSegment])
                }
            }

            AIActionDetailsColorInput {
                objectName: "contextColorInput"
                width: parent.width
                itemColor: root.contextBackgroundColor
                onTriggered: {
                    itemColor = newColor
                    root.report("setViewSettingsForContext", [root.contextUID, newColor])
                }
            }

            MapExtInspectorInlinePicker3Elements {
                objectName: "contextTrafficLight"
                width: parent.width
                isEditable: true
                segment0Title: qsTr("Green")
                segment1Title: qsTr("Yellow")
                segment2Title: qsTr("Red")
                segmentSelected: root.contextStatus
                onTriggered: {
                    segmentSelected = newSegment
                    root.report("setStatusForContext", [root.contextUID, newSegment])
                }
            }

            Divider {}
            SectionTitle { text: qsTr("Note") }
            Item {
                width: parent.width
                height: Math.max(root.rowHeight, notePreview.implicitHeight + 8 * root.s)
                Text {
                    id: notePreview
                    objectName: "contextNotePreview"
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.right: noteButtons.left
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 3
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    text: root.contextNotePreview
                    font: root.labelFont
                    color: root.textColor
                    renderType: XATheme.uiFeatureRenderStyle
                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        onTriggered: root.handlerCall("showCommentInspectorForContext", [root.contextUID])
                    }
                }
                Row {
                    id: noteButtons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4 * root.s
                    TextButton {
                        objectName: "contextNoteOpenButton"
                        label: "+"
                        onClicked: root.handlerCall("showCommentInspectorForContext", [root.contextUID])
                    }
                    TextButton {
                        objectName: "contextNoteClearButton"
                        label: qsTr("X")
                        visible: root.contextHasNote
                        onClicked: root.handlerCall("clearCommentForProjectOrContext", [root.contextUID])
                    }
                }
            }

            Divider {}
            Item {
                objectName: "contextParentRow"
                width: parent.width
                height: root.rowHeight
                Text {
                    objectName: "contextParentLabel"
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: root.contextParentUID === "" ? qsTr("Top Level Context")
                                                       : qsTr("Part of ") + root.contextParentTitle
                    font: root.labelFont
                    color: root.textColor
                }
                MapExtInspectorInlineMouseArea {
                    anchors.fill: parent
                    onTriggered: {
                        root.handlerCall("closeAllPickers", [])
                        root.parentPickerOpen = !root.parentPickerOpen
                    }
                }
            }
            Loader {
                id: contextParentPickerHost
                objectName: "contextParentPickerHost"
                width: parent.width
                height: active ? 260 * root.s : 0
                active: root.parentPickerOpen
                source: "qrc:/QMLUI/Map/PickerContextInline.qml"
                onLoaded: {
                    // The view finds the picker by its name to hand it its list.
                    item.objectName = "contextSettingsParentPicker"
                    item.parentUID = root.contextParentUID
                    item.itemUID = root.contextUID
                    item.context = root.contextUID
                    item.processTaskAssignmentOnTrigger = false
                    item.processContextParentAssignmentOnTrigger = true
                    root.handlerCall("resetContextModelForSelector", [item.objectName, "", "", false, true])
                }
                // The picker made the move; the panel then shows the new place.
                Connections {
                    target: contextParentPickerHost.item
                    function onTriggered() {
                        root.parentPickerOpen = false
                        root.handlerCall("reloadValuesForContextSettingsInspector", [])
                    }
                }
            }

            Divider {}
            Column {
                id: fields
                width: parent.width
                spacing: 2 * root.s
            FieldRow {
                label: qsTr("Email")
                column: "adr_email"
                value: root.context_adr_email
            }
            FieldRow {
                label: qsTr("Alias")
                column: "adr_acronym"
                value: root.context_adr_acronym
            }
            FieldRow {
                label: qsTr("Name")
                column: "adr_name"
                value: root.context_adr_name
            }
            FieldRow {
                label: qsTr("Last Name")
                column: "adr_lastname"
                value: root.context_adr_lastname
            }
            FieldRow {
                label: qsTr("Phone")
                column: "adr_phone"
                value: root.context_adr_phone
            }
            FieldRow {
                label: qsTr("Company")
                column: "adr_company"
                value: root.context_adr_company
            }
            FieldRow {
                label: qsTr("Division")
                column: "adr_division"
                value: root.context_adr_division
            }
            FieldRow {
                label: qsTr("Team")
                column: "adr_team"
                value: root.context_adr_team
            }
            FieldRow {
                label: qsTr("Street")
                column: "adr_street"
                value: root.context_adr_street
            }
            FieldRow {
                label: qsTr("ZIP")
                column: "adr_zip"
                value: root.context_adr_zip
            }
            FieldRow {
                label: qsTr("City")
                column: "adr_city"
                value: root.context_adr_city
            }
            FieldRow {
                label: qsTr("Country")
                column: "adr_country"
                value: root.context_adr_country
            }
            FieldRow {
                label: qsTr("Map")
                column: "location_name"
                value: root.context_location_name
            }
            FieldRow {
                label: qsTr("Latitude")
                column: "location_latitude"
                value: root.context_latitude
            }
            FieldRow {
                label: qsTr("Longitude")
                column: "location_longitude"
                value: root.context_longitude
            }
            }

            Divider {}
            Text {
                objectName: "contextCreatedLabel"
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Created: ") + root.contextCreatedDTS
                      + (root.contextModifiedDTS !== "" ? " / " + root.contextModifiedDTS : "")
                font: root.labelFont
                color: root.subtitleColor
            }
        }
    }
}
