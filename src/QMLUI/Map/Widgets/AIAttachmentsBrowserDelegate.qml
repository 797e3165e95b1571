import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// One attachment in the task inspector's attachment browser: its icon and
// name (a link shortened to its host or last part, the whole text as a
// tool tip). A click previews a picture and offers the options of anything
// else, a long press offers the options, a double click opens it outside.
Rectangle {
    id: root

    // The attachment entry (a DataObject: name, url, urlAllowsPreview,
    // iconpath, uid, att_type, color).
    property var delegateData: null
    property bool readonly: false
    readonly property string attachmentUID: root.delegateData ? root.delegateData.uid : ""
    readonly property string urlSegment: root.shortened(root.delegateData ? root.delegateData.url : "")
    readonly property string urlToolTip: root.delegateData ? root.delegateData.url : ""
    readonly property bool isLink: root.delegateData ? root.delegateData.att_type === "URL" : false
    property real s: XATheme.scale

    signal displayAttachmentOptions(string attachmentUID)
    signal previewAttachment(string attachmentUID)

    // The part of a link worth showing: without "http://" or "https://",
    // the host when it is followed by a path, else the last non-empty part.
    function shortened(link) {
        var text = link
        if (text.indexOf("http://") === 0)
            text = text.substring(7)
        else if (text.indexOf("https://") === 0)
            text = text.substring(8)
        var parts = text.split("/").filter(function(part) { return part !== "" })
        if (parts.length === 0)
            return link
        return root.isLink ? parts[0] : parts[parts.length - 1]
    }

    // Loads the linked page for a snapshot that becomes the task's thumbnail.
    function loadPageSnapshot() {
        if (!root.isLink || !/^https?:\/\//i.test(root.urlToolTip))
            return
        thumbnailLoader_.setSource("qrc:/QMLUI/Map/Widgets/AIAttachmentsWebView.qml",
                                   {"width": 512, "height": 512, "url": root.urlToolTip})
    }

    width: 96 * s
    height: 96 * s
    radius: 4 * s
    color: pressArea.pressed ? XATheme.colors.pressedShade : "transparent"
    border.width: 1
    border.color: XATheme.colors.fieldBorderSoft

    Image {
        id: icon
        objectName: "attachmentIcon"
        anchors.top: parent.top
        anchors.topMargin: 10 * root.s
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40 * root.s
        height: 40 * root.s
        fillMode: Image.PreserveAspectFit
        source: root.delegateData ? root.delegateData.iconpath : ""
    }

    Text {
        id: label
        objectName: "attachmentName"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4 * root.s
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font: XATheme.fonts.gridLabel
        color: XATheme.colors.ink
        text: root.urlSegment
    }

    MouseArea {
        id: pressArea
        objectName: "attachmentPressArea"
        anchors.fill: parent
        hoverEnabled: true
        ToolTip.visible: containsMouse && root.urlToolTip !== ""
        ToolTip.delay: 600
        ToolTip.text: root.urlToolTip
        onClicked: {
            if (root.delegateData && root.delegateData.urlAllowsPreview === "2")
                root.previewAttachment(root.attachmentUID)
            else
                root.displayAttachmentOptions(root.attachmentUID)
        }
        onDoubleClicked: QtHandler.openExternalViewerForAttachment(root.attachmentUID)
        onPressAndHold: root.displayAttachmentOptions(root.attachmentUID)
    }

    // Offers the options (Delete among them) while the task may be changed.
    Rectangle {
        id: deleteButton
        objectName: "deleteButton"
        visible: !root.readonly
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2 * root.s
        width: 18 * root.s
        height: 18 * root.s
        radius: width / 2
        color: XATheme.colors.buttonFace
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font: XATheme.fonts.smallButton
            color: XATheme.colors.ink
            text: "\u2026"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.displayAttachmentOptions(root.attachmentUID)
        }
    }

    Loader {
        id: thumbnailLoader_
        objectName: "thumbnailLoader_"
        asynchronous: true
        visible: false
        onLoaded: item.pageLoadFinished.connect(function() {
            item.grabToImage(function(result) {
                QtHandler.setThumbnailForCurrentTask(result.image)
                thumbnailLoader_.source = ""
            })
        })
    }
}
