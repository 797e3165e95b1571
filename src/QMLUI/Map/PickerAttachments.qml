import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map.Widgets 1.0

// The attachment browser of the task inspector: a grid of the task's
// attachments with "Save all", or "No Attachments". The inspector fills
// attachmentModel from the controller and answers the signals.
Item {
    id: root

    // The task's attachments as the controller lists them (DataObjects).
    property var attachmentModel: []
    property bool itemIsReadOnly: false
    property real s: XATheme.scale

    signal saveAllAttachments()
    signal addAttachment()
    signal displayOptionsMenuForAttachment(string attachmentUID)
    signal displayPreviewForAttachment(string attachmentUID)

    implicitHeight: 160 * s

    Rectangle {
        id: frame
        objectName: "inplaceAttachmentPicker"
        anchors.fill: parent
        color: "transparent"
    }

    GridView {
        id: attachmentGrid
        objectName: "attachmentGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.margins: 4 * root.s
        clip: true
        cellWidth: 104 * root.s
        cellHeight: 104 * root.s
        model: root.attachmentModel
        delegate: AIAttachmentsBrowserDelegate {
            required property var modelData
            delegateData: modelData
            readonly: root.itemIsReadOnly
            onDisplayAttachmentOptions: root.displayOptionsMenuForAttachment(attachmentUID)
            onPreviewAttachment: root.displayPreviewForAttachment(attachmentUID)
        }
    }

    Text {
        id: emptyText
        objectName: "noAttachmentsText"
        anchors.centerIn: attachmentGrid
        visible: attachmentGrid.count === 0
        textFormat: Text.PlainText
        font: XATheme.fonts.panelInfo
        color: XATheme.colors.secondaryText
        text: qsTr("No Attachments")
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 32 * root.s

        Rectangle {
            id: addButton
            objectName: "addAttachmentButton"
            visible: !root.itemIsReadOnly
            anchors.left: parent.left
            anchors.leftMargin: 4 * root.s
            anchors.verticalCenter: parent.verticalCenter
            width: addLabel.implicitWidth + 16 * root.s
            height: 24 * root.s
            radius: 4 * root.s
            color: addArea.pressed ? XATheme.colors.buttonFaceAlternativePressed : XATheme.colors.buttonFace
            Text {
                id: addLabel
                anchors.centerIn: parent
                textFormat: Text.PlainText
                font: XATheme.fonts.smallButton
                color: XATheme.colors.ink
                text: qsTr("Add")
            }
            MouseArea {
                id: addArea
                anchors.fill: parent
                onClicked: root.addAttachment()
            }
        }

        Rectangle {
            id: saveAllButton
            objectName: "saveAllAttachmentsButton"
            visible: attachmentGrid.count > 0
            anchors.right: parent.right
            anchors.rightMargin: 4 * root.s
            anchors.verticalCenter: parent.verticalCenter
            width: saveLabel.implicitWidth + 16 * root.s
            height: 24 * root.s
            radius: 4 * root.s
            color: saveArea.pressed ? XATheme.colors.buttonFaceAlternativePressed : XATheme.colors.buttonFace
            Text {
                id: saveLabel
                anchors.centerIn: parent
                textFormat: Text.PlainText
                font: XATheme.fonts.smallButton
                color: XATheme.colors.ink
                text: qsTr("Save all")
            }
            MouseArea {
                id: saveArea
                anchors.fill: parent
                onClicked: root.saveAllAttachments()
            }
        }
    }
}
