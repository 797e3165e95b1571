import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import com.tallyforge.XATheme 1.0
import XAControls 1.0

ApplicationWindow {
    id: root

    property string shownListTitle: qsTr("Inbox")
    property int _globalFontRenderType: Text.NativeRendering
    readonly property bool wideDialogs: width > 460 * XATheme.scale

    // The helper object answering each kind of question; 0 while none waits.
    property var messageDialogHandler: 0
    property var messageInputHandler: 0
    property var messageRatingInputHandler: 0

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        messageDialog.title = windowTitle
        messageDialog.text = text
        messageDialog.informativeText = informativeText
        messageDialog.detailedText = detailedText
    }
    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        messageDialog.infoButtonLabel = helpButton
        messageDialog.cancelButtonLabel = cancelButton
        messageDialog.confirmButtonLabel = okButton
        messageDialog.open()
    }
    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        textInputDialog.title = windowTitle
        textInputDialog.text = text
        textInputDialog.informativeText = informativeText
        textInputDialog.detailedText = detailedText
        textInputDialog.inputValue = value
    }
    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        textInputDialog.infoButtonLabel = helpButton
        textInputDialog.cancelButtonLabel = cancelButton
        textInputDialog.confirmButtonLabel = okButton
        textInputDialog.open()
    }
    function inputGetLastValue() {
        return textInputDialog.inputValue
    }
    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        ratingInputDialog.title = windowTitle
        ratingInputDialog.text = text
        ratingInputDialog.informativeTextForLocalReview = informativeTextForLocalReview
        ratingInputDialog.informativeTextForAppStoreReview = informativeTextForAppStoreReview
        ratingInputDialog.replyText = replyText
        ratingInputDialog.replyValue = ""
        ratingInputDialog.detailedText = detailedText
        ratingInputDialog.reviewText = reviewText
        ratingInputDialog.initialRating = initialRating
        ratingInputDialog.currentRating = initialRating
    }
    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        ratingInputDialog.infoButtonLabel = helpButton
        ratingInputDialog.cancelButtonLabel = cancelButton
        ratingInputDialog.confirmButtonLabel = okButton
        ratingInputDialog.open()
    }
    function showRatingInputDialogWithDefaultButtons() {
        ratingInputDialog.open()
    }
    function ratingInputGetLastRatingValue() {
        return ratingInputDialog.currentRating
    }
    function ratingInputGetLastReviewValue() {
        return ratingInputDialog.reviewValue
    }
    function ratingInputGetLastReplyValue() {
        return ratingInputDialog.replyValue
    }
    function ratingInputGetLastRateOnAppStoreValue() {
        return ratingInputDialog.forkRateOnAppStore
    }

    objectName: "mainWindow"
    title: "KestruneMe"
    x: __x
    y: __y
    width: __width
    height: __height
    minimumWidth: 400
    minimumHeight: 300
    visible: true
    color: XATheme.colors.windowBackground

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: sidebar
            objectName: "librarySidebar"
            Layout.fillHeight: true
            Layout.preferredWidth: 240 * XATheme.scale
            color: XATheme.colors.sidebarBackground

            Column {
                anchors.fill: parent
                anchors.topMargin: 12 * XATheme.scale

                Rectangle {
                    width: parent.width
                    height: 32 * XATheme.scale
                    color: XATheme.colors.sidebarSelection

                    Text {
                        objectName: "sidebarInboxLabel"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 16 * XATheme.scale
                        text: qsTr("Inbox")
                        color: XATheme.colors.sidebarText
                        font: XATheme.fonts.sidebarRow
                    }
                }
            }
        }

        Rectangle {
            objectName: "taskViewContainer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: XATheme.colors.contentBackground

            // The task view's layout item as C++ reaches it; the task view
            // fills it with its pickers.
            Item {
                objectName: "mapLayoutItem"
                anchors.fill: parent

                function hideAllPicker() {
                }
            }

            Text {
                id: listTitle
                objectName: "listTitle"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 20 * XATheme.scale
                // The title of a list or project: stored data.
                text: root.shownListTitle
                textFormat: Text.PlainText
                font: XATheme.fonts.viewTitle
                color: XATheme.colors.titleText
            }
            Text {
                textFormat: Text.PlainText
                anchors.left: listTitle.left
                anchors.top: listTitle.bottom
                objectName: "emptyListNote"
                anchors.topMargin: 12 * XATheme.scale
                text: qsTr("No tasks in this list.")
                font: XATheme.fonts.viewNote
                color: XATheme.colors.secondaryText
            }
        }
    }

    XADialog {
        id: messageDialog
        objectName: "messageDialog_"
        wideDisplaySize: root.wideDialogs
        _globalFontRenderType: root._globalFontRenderType
        onAccepted: if (root.messageDialogHandler) root.messageDialogHandler.dialogConfirmButtonClicked()
        onRejected: if (root.messageDialogHandler) root.messageDialogHandler.dialogCancelButtonClicked()
        onHelp: {
            if (root.messageDialogHandler)
                root.messageDialogHandler.dialogInfoButtonClicked()
            close()
        }
    }
    XATextInputDialog {
        id: textInputDialog
        objectName: "textInputDialog_"
        wideDisplaySize: root.wideDialogs
        _globalFontRenderType: root._globalFontRenderType
        onConfirmButtonClicked: if (root.messageInputHandler) root.messageInputHandler.inputConfirmButtonClicked()
        onCancelButtonClicked: if (root.messageInputHandler) root.messageInputHandler.inputCancelButtonClicked()
        onHelp: {
            if (root.messageInputHandler)
                root.messageInputHandler.inputInfoButtonClicked()
            close()
        }
    }
    XARatingInputDialog {
        id: ratingInputDialog
        objectName: "ratingInputDialog_"
        wideDisplaySize: root.wideDialogs
        _globalFontRenderType: root._globalFontRenderType
        onConfirmButtonClicked: if (root.messageRatingInputHandler) root.messageRatingInputHandler.ratingInputConfirmButtonClicked()
        onCancelButtonClicked: if (root.messageRatingInputHandler) root.messageRatingInputHandler.ratingInputCancelButtonClicked()
        onInfoButtonClicked: {
            if (root.messageRatingInputHandler)
                root.messageRatingInputHandler.ratingInputInfoButtonClicked()
            close()
        }
    }
}
