import QtQuick 2.12
import Qt.labs.folderlistmodel 2.12
import com.tallyforge.XATheme 1.0
import XAControls 1.0

// Starts a new project from a template: one of the templates built into the
// program in the interface language, or one of the user's own template
// files. The owner sets the model and the user folder and calls show().
Item {
    id: root

    property var templateModel: null
    property string userDefinedTemplatesFolder: ""
    property bool userDefinedTemplatesFolderExists: false
    property bool shown: false
    // 0 the built-in templates, 1 the user's files, 2 online.
    property int currentTab: 0
    // What Create would use on the first two tabs.
    property string includedTemplate: ""
    property string userTemplateFile: ""
    readonly property bool userTemplatesListed: userDefinedTemplatesFolderExists
                                                && userDefinedTemplatesFolder.length > 0
    // The user's template files, listed anew at each opening: a listing
    // kept from an earlier opening can miss that the folder was removed
    // and made again in between.
    property FolderListModel userFiles: null
    readonly property string fallbackPicture: "qrc:/Elements/png/RibbonAddFromTemplate24px@2x.png"

    signal createFromIncludedTemplate(string templateName)
    signal createFromUDFTemplate(string file)
    signal cancel()

    function show() {
        currentTab = 0
        userTemplateFile = ""
        var listed = userFiles
        userFiles = userFilesListing.createObject(root)
        if (listed)
            listed.destroy()
        includedList.currentIndex = includedList.count > 0 ? 0 : -1
        includedTemplate = includedList.currentItem ? includedList.currentItem.templateFile : ""
        shown = true
        keyScope.forceActiveFocus()
    }
    function hide() {
        shown = false
    }
    function create() {
        if (currentTab === 0 && includedTemplate.length > 0) {
            var name = includedTemplate
            hide()
            createFromIncludedTemplate(name)
        } else if (currentTab === 1 && userTemplateFile.length > 0) {
            var file = userTemplateFile
            hide()
            createFromUDFTemplate(file)
        }
    }
    function dismiss() {
        hide()
        cancel()
    }
    // Up and Down walk the rows of the shown tab, stopping at its ends; on
    // the user's tab the first step from no choice takes the first file.
    function step(delta) {
        if (currentTab === 0 && includedList.count > 0) {
            includedList.currentIndex = Math.max(0, Math.min(includedList.count - 1, includedList.currentIndex + delta))
            includedList.positionViewAtIndex(includedList.currentIndex, ListView.Contain)
            includedTemplate = includedList.currentItem ? includedList.currentItem.templateFile : ""
        } else if (currentTab === 1 && userList.model && userList.count > 0) {
            var at = userTemplateFile.length > 0 ? userFiles.indexOf(userTemplateFile) : -1
            at = at < 0 ? 0 : Math.max(0, Math.min(userList.count - 1, at + delta))
            userTemplateFile = userFiles.get(at, "fileURL").toString()
            userList.positionViewAtIndex(at, ListView.Contain)
        }
    }
    // Spaces and hashes in folder names stay part of the path.
    function folderUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }
    // The template's own picture when its list names one, else the
    // program's template artwork.
    function pictureFor(image) {
        var text = String(image)
        return text.length === 0 || text.charAt(text.length - 1) === "/" ? fallbackPicture : text
    }

    visible: shown

    Component {
        id: userFilesListing
        FolderListModel {
            folder: root.userTemplatesListed ? root.folderUrl(root.userDefinedTemplatesFolder) : ""
            nameFilters: ["*.otb"]
            showDirs: false
            showHidden: false
            sortField: FolderListModel.Name
        }
    }

    Rectangle {
        anchors.fill: parent
        color: XATheme.colors.overlayShade
        // The list behind stays untouched while the browser is open.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }

    FocusScope {
        id: keyScope
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * XATheme.scale, 560 * XATheme.scale)
        height: Math.min(parent.height - 40 * XATheme.scale, 500 * XATheme.scale)
        focus: true
        Keys.onReturnPressed: root.create()
        Keys.onEnterPressed: root.create()
        Keys.onEscapePressed: root.dismiss()
        Keys.onUpPressed: root.step(-1)
        Keys.onDownPressed: root.step(1)

        Rectangle {
            id: panel
            objectName: "templateBrowserPanel"
            anchors.fill: parent
            color: XATheme.colors.dialogBackground
            border.color: XATheme.colors.dialogBorder
            border.width: 1
            radius: 6 * XATheme.scale

            Text {
                id: title
                objectName: "templateBrowserTitle"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16 * XATheme.scale
                text: qsTr("Select Template")
                font: XATheme.fonts.dialogHeader
                renderType: XATheme.uiFeatureRenderStyle
                color: XATheme.colors.dialogTitleText
                elide: Text.ElideRight
            }
            Text {
                id: subtitle
                objectName: "templateBrowserSubtitle"
                textFormat: Text.PlainText
                anchors.left: title.left
                anchors.right: title.right
                anchors.top: title.bottom
                anchors.topMargin: 4 * XATheme.scale
                text: qsTr("Project Templates")
                font: XATheme.fonts.dialogSublabel
                renderType: XATheme.uiFeatureRenderStyle
                color: XATheme.colors.dialogBodyText
                elide: Text.ElideRight
            }
            Row {
                id: tabs
                anchors.left: title.left
                anchors.top: subtitle.bottom
                anchors.topMargin: 8 * XATheme.scale
                spacing: 4 * XATheme.scale

                TemplateBrowserTabButton {
                    objectName: "templateTabIncluded"
                    text: qsTr("Included")
                    checked: root.currentTab === 0
                    onClicked: root.currentTab = 0
                }
                TemplateBrowserTabButton {
                    objectName: "templateTabUserDefined"
                    text: qsTr("User Defined")
                    checked: root.currentTab === 1
                    onClicked: root.currentTab = 1
                }
                TemplateBrowserTabButton {
                    objectName: "templateTabOnline"
                    text: qsTr("Online")
                    checked: root.currentTab === 2
                    onClicked: root.currentTab = 2
                }
            }
            Rectangle {
                id: divider
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: tabs.bottom
                height: 1
                color: XATheme.colors.dialogBorder
            }

            Item {
                id: pages
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: divider.bottom
                anchors.bottom: buttonBar.top
                anchors.margins: 8 * XATheme.scale
                clip: true

                ListView {
                    id: includedList
                    objectName: "templateIncludedList"
                    anchors.fill: parent
                    visible: root.currentTab === 0
                    model: root.templateModel
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: Rectangle {
                        id: includedRow
                        required property int index
                        required property string title
                        required property string comment
                        required property string image
                        required property string template
                        readonly property string templateFile: template
                        objectName: "templateRow_" + index
                        width: ListView.view.width
                        height: 64 * XATheme.scale
                        radius: 4 * XATheme.scale
                        color: ListView.isCurrentItem ? XATheme.colors.accent : "transparent"

                        Image {
                            id: picture
                            objectName: "templatePicture"
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * XATheme.scale
                            anchors.verticalCenter: parent.verticalCenter
                            width: 48 * XATheme.scale
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            fillMode: Image.PreserveAspectFit
                            source: root.pictureFor(includedRow.image)
                            onStatusChanged: if (status === Image.Error) source = root.fallbackPicture
                        }
                        Text {
                            id: rowTitle
                            objectName: "templateTitle"
                            textFormat: Text.PlainText
                            anchors.left: picture.right
                            anchors.leftMargin: 12 * XATheme.scale
                            width: Math.min(implicitWidth, parent.width - x - 8 * XATheme.scale)
                            anchors.top: parent.top
                            anchors.topMargin: 10 * XATheme.scale
                            text: includedRow.title
                            font: XATheme.fonts.dialogList
                            renderType: XATheme.uiFeatureRenderStyle
                            color: includedRow.ListView.isCurrentItem ? XATheme.colors.textOnAccent
                                                                      : XATheme.colors.dialogTitleText
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "templateComment"
                            textFormat: Text.PlainText
                            anchors.left: rowTitle.left
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * XATheme.scale
                            anchors.top: rowTitle.bottom
                            anchors.topMargin: 2 * XATheme.scale
                            text: includedRow.comment
                            font: XATheme.fonts.dialogSublabel
                            renderType: XATheme.uiFeatureRenderStyle
                            color: includedRow.ListView.isCurrentItem ? XATheme.colors.textOnAccent
                                                                      : XATheme.colors.dialogBodyText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                includedList.currentIndex = includedRow.index
                                root.includedTemplate = includedRow.templateFile
                            }
                            onDoubleClicked: {
                                root.includedTemplate = includedRow.templateFile
                                root.create()
                            }
                        }
                    }
                }

                ListView {
                    id: userList
                    objectName: "templateUserList"
                    anchors.fill: parent
                    visible: root.currentTab === 1
                    boundsBehavior: Flickable.StopAtBounds
                    // Without a user folder the tab lists nothing (an unset
                    // folder would list the working folder).
                    model: root.userTemplatesListed ? root.userFiles : null
                    delegate: Rectangle {
                        id: userRow
                        required property string fileName
                        required property url fileURL
                        readonly property bool chosen: root.userTemplateFile === fileURL.toString()
                        objectName: "templateFile_" + fileName
                        width: ListView.view.width
                        height: 40 * XATheme.scale
                        radius: 4 * XATheme.scale
                        color: chosen ? XATheme.colors.accent : "transparent"

                        Text {
                            textFormat: Text.PlainText
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.margins: 12 * XATheme.scale
                            anchors.verticalCenter: parent.verticalCenter
                            text: userRow.fileName
                            font: XATheme.fonts.dialogList
                            renderType: XATheme.uiFeatureRenderStyle
                            color: userRow.chosen ? XATheme.colors.textOnAccent : XATheme.colors.dialogTitleText
                            elide: Text.ElideMiddle
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.userTemplateFile = userRow.fileURL.toString()
                            onDoubleClicked: {
                                root.userTemplateFile = userRow.fileURL.toString()
                                root.create()
                            }
                        }
                    }
                }
                Text {
                    objectName: "templateUserEmpty"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    visible: root.currentTab === 1 && (!root.userTemplatesListed || userList.count === 0)
                    text: qsTr("No User Defined Templates available.")
                    font: XATheme.fonts.dialogInfo
                    renderType: XATheme.uiFeatureRenderStyle
                    color: XATheme.colors.dialogBodyText
                }
                Text {
                    objectName: "templateOnlineEmpty"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    visible: root.currentTab === 2
                    text: qsTr("No Online Templates available.")
                    font: XATheme.fonts.dialogInfo
                    renderType: XATheme.uiFeatureRenderStyle
                    color: XATheme.colors.dialogBodyText
                }
            }

            XADialogButtonBar {
                id: buttonBar
                objectName: "templateBrowserButtons"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8 * XATheme.scale
                buttonFont: XATheme.fonts.dialogButton
                cancelLabel: qsTr("Cancel")
                confirmLabel: qsTr("Create")
                onCancelClicked: root.dismiss()
                onConfirmClicked: root.create()
            }
        }
    }
}
