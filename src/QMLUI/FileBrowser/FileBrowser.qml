import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// An in-scene browser that picks a file to attach or a folder to save to.
Rectangle {
    id: root

    property string operationMode: "UNKNOWN"
    property url folder
    property string itemUID: ""
    property bool darkTheme: true
    property bool shown: false
    property bool requstBackgroundShading: shown
    property real navigationBarBottomInset: 0
    property real rowHeight: 48 * XATheme.scale
    property real buttonBarHeight: 56 * XATheme.scale
    property real buttonHeight: 48 * XATheme.scale
    property real margin: 4 * XATheme.scale
    property color barColor: darkTheme ? XATheme.colors.panelBackground : XATheme.colors.ribbonBlue
    property color labelColor: darkTheme ? XATheme.colors.dialogBodyText : XATheme.colors.paper
    property font rowFont: XATheme.fonts.dialogList
    // The folder shown now, as a URL text.
    readonly property string currentFolder: activeView.folder.toString()
    property FileBrowserFolderView activeView: firstView
    property FileBrowserFolderView idleView: secondView
    property bool keyboardMode: false

    signal fileSelected(string file)
    signal saveToFolderSelected(string folder)

    function show() {
        firstView.x = 0
        secondView.x = width
        activeView = firstView
        idleView = secondView
        firstView.folder = folder
        shown = true
        firstView.forceActiveFocus()
    }
    function close() {
        shown = false
    }
    function selectFile(file) {
        if (file === "" || file === undefined) {
            close()
            return
        }
        if (operationMode !== "ADDFILEPICKER")
            return
        folder = currentFolder
        fileSelected(file)
        close()
    }
    function saveToFolder(target) {
        if (operationMode !== "SAVETOFOLDERPICKER")
            return
        close()
        saveToFolderSelected(target)
    }
    function fileUrlForPath(path) {
        // Drive-letter paths need the extra slash of a file URL.
        return "file://" + (path.charAt(1) === ":" ? "/" + path : path)
    }
    function openFolder(url, downwards) {
        idleView.folder = url
        idleView.x = downwards ? width : -width
        var leaving = activeView
        activeView = idleView
        idleView = leaving
        slideIn.target = activeView
        slideOut.target = leaving
        slideOut.to = downwards ? -width : width
        slide.restart()
        activeView.forceActiveFocus()
    }
    function goUp() {
        var parentFolder = activeView.parentFolder.toString()
        if (parentFolder === "" || parentFolder === "file:")
            return
        openFolder(parentFolder, false)
    }
    function rowClicked(isDir, fileUrl, path) {
        if (isDir)
            openFolder(fileUrl, true)
        else
            selectFile(fileUrlForPath(path))
    }

    objectName: "fileBrowser"
    visible: shown
    color: darkTheme ? XATheme.colors.contentBackground : XATheme.colors.panelBackground
    clip: true

    ParallelAnimation {
        id: slide
        NumberAnimation { id: slideIn; property: "x"; to: 0; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { id: slideOut; property: "x"; duration: 200; easing.type: Easing.InOutQuad }
    }

    Rectangle {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.rowHeight
        color: root.barColor
        z: 1

        FileBrowserButton {
            id: upButton
            objectName: "fileBrowserUp"
            anchors.left: parent.left
            anchors.leftMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            width: root.buttonHeight
            height: root.buttonHeight
            text: "\u2191"
            onClicked: root.goUp()
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: upButton.right
            anchors.right: parent.right
            anchors.rightMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            text: root.currentFolder
            color: root.labelColor
            font: root.rowFont
            renderType: XATheme.uiFeatureRenderStyle
            elide: Text.ElideMiddle
        }
    }

    Component {
        id: rowDelegate
        Rectangle {
            id: fileRow
            required property string fileName
            required property bool fileIsDir
            required property url fileURL
            required property string filePath
            objectName: "fileRow_" + fileName
            width: ListView.view.width
            height: root.rowHeight
            color: ListView.isCurrentItem && root.keyboardMode ? XATheme.colors.accent : "transparent"
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 12 * XATheme.scale
                anchors.verticalCenter: parent.verticalCenter
                text: fileRow.fileIsDir ? fileRow.fileName + "/" : fileRow.fileName
                font: root.rowFont
                renderType: XATheme.uiFeatureRenderStyle
                color: root.labelColor
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.rowClicked(fileRow.fileIsDir, fileRow.fileURL, fileRow.filePath)
            }
        }
    }

    Item {
        id: viewport
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: buttonBar.top
        clip: true

        FileBrowserFolderView {
            id: firstView
            objectName: "fileBrowserList1"
            width: viewport.width
            height: viewport.height
            delegate: rowDelegate
            onKeyboardUsed: root.keyboardMode = true
            onRowActivated: root.rowClicked(isDir, fileUrl, path)
        }
        FileBrowserFolderView {
            id: secondView
            objectName: "fileBrowserList2"
            x: viewport.width
            width: viewport.width
            height: viewport.height
            delegate: rowDelegate
            onKeyboardUsed: root.keyboardMode = true
            onRowActivated: root.rowClicked(isDir, fileUrl, path)
        }
    }

    Rectangle {
        id: buttonBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.navigationBarBottomInset
        height: root.buttonBarHeight
        color: root.barColor

        FileBrowserButton {
            objectName: "fileBrowserSaveTo"
            anchors.left: parent.left
            anchors.leftMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            height: root.buttonHeight
            visible: root.operationMode === "SAVETOFOLDERPICKER"
            text: qsTr("Save To")
            onClicked: root.saveToFolder(root.currentFolder)
        }
        FileBrowserButton {
            objectName: "fileBrowserCancel"
            anchors.right: parent.right
            anchors.rightMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            height: root.buttonHeight
            text: qsTr("Cancel")
            onClicked: root.selectFile("")
        }
    }
}
