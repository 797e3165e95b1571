import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import com.tallyforge.XATheme 1.0
import XAControls 1.0
import Map 1.0

// The main window. The controller fills it in phases: it stays hidden
// while the task view container loads in the background, and shows once
// the container has come up and the inbox is loaded.
ApplicationWindow {
    id: root

    // Set by the controller. The scale the controller also sets on the
    // window is read here through the theme, as everywhere in the scene.
    property var applicationHandler: 0
    property bool showAsVibrancy: __showAsVibrancy
    property int windowTopInset: __windowTopInset
    property var xaGlobalsHandler: __xaGlobalsHandler
    // The library style of the task view; the window follows it.
    property int uiStyle: 0

    // The helper object answering each kind of question; 0 while none waits.
    property var messageDialogHandler: 0
    property var messageInputHandler: 0
    property var messageRatingInputHandler: 0

    // Internal to the scene.
    property bool hidpi: Screen.devicePixelRatio > 1
    property bool runsOnTinyScreen: Screen.width < 1280
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int fontRenderType: Text.NativeRendering
    property int _globalFontRenderType: fontRenderType
    readonly property bool wideDisplaySize: width > 460 * XATheme.scale

    function loadMapExtContainer() {
        applicationWindowLoader.source = "Map/MapExtContainer.qml"
    }
    function loadCommentInspector() {
        applicationCommentInspector.active = true
    }
    function unloadCommentInspector() {
        applicationCommentInspector.active = false
    }
    function loadTemplatePicker() {
        applicationTemplatePicker.active = true
        if (applicationTemplatePicker.item)
            applicationTemplatePicker.item.show()
    }

    // The three dialogs are made on their first use: a start asks nothing.
    property var _dialogs: ({})
    function _dialogMadeFrom(name, component) {
        if (!root._dialogs[name])
            root._dialogs[name] = component.createObject(root)
        return root._dialogs[name]
    }
    function _messageDialog() {
        return root._dialogMadeFrom("message", messageDialogComponent)
    }
    function _textInputDialog() {
        return root._dialogMadeFrom("textInput", textInputDialogComponent)
    }
    function _ratingInputDialog() {
        return root._dialogMadeFrom("ratingInput", ratingInputDialogComponent)
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        var dialog = root._messageDialog()
        dialog.title = windowTitle
        dialog.text = text
        dialog.informativeText = informativeText
        dialog.detailedText = detailedText
    }
    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        var dialog = root._messageDialog()
        dialog.infoButtonLabel = helpButton
        dialog.cancelButtonLabel = cancelButton
        dialog.confirmButtonLabel = okButton
        dialog.open()
    }
    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        var dialog = root._textInputDialog()
        dialog.title = windowTitle
        dialog.text = text
        dialog.informativeText = informativeText
        dialog.detailedText = detailedText
        dialog.inputValue = value
    }
    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        var dialog = root._textInputDialog()
        dialog.infoButtonLabel = helpButton
        dialog.cancelButtonLabel = cancelButton
        dialog.confirmButtonLabel = okButton
        dialog.open()
    }
    function inputGetLastValue() {
        return root._textInputDialog().inputValue
    }
    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        var dialog = root._ratingInputDialog()
        dialog.title = windowTitle
        dialog.text = text
        dialog.informativeTextForLocalReview = informativeTextForLocalReview
        dialog.informativeTextForAppStoreReview = informativeTextForAppStoreReview
        dialog.replyText = replyText
        dialog.replyValue = ""
        dialog.detailedText = detailedText
        dialog.reviewText = reviewText
        dialog.initialRating = initialRating
        dialog.currentRating = initialRating
    }
    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        var dialog = root._ratingInputDialog()
        dialog.infoButtonLabel = helpButton
        dialog.cancelButtonLabel = cancelButton
        dialog.confirmButtonLabel = okButton
        dialog.open()
    }
    function showRatingInputDialogWithDefaultButtons() {
        root._ratingInputDialog().open()
    }
    function ratingInputGetLastRatingValue() {
        return root._ratingInputDialog().currentRating
    }
    function ratingInputGetLastReviewValue() {
        return root._ratingInputDialog().reviewValue
    }
    function ratingInputGetLastReplyValue() {
        return root._ratingInputDialog().replyValue
    }
    function ratingInputGetLastRateOnAppStoreValue() {
        return root._ratingInputDialog().forkRateOnAppStore
    }

    objectName: "mainWindow"
    title: root.applicationHandler ? root.applicationHandler.windowTitle() : ""
    x: __x
    y: __y
    width: __width
    height: __height
    visible: __showOnStartup
    color: XATheme.colors.mainWindowGround

    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }
    onXChanged: if (visible && QtHandler) QtHandler.closeAllPickers()
    onYChanged: if (visible && QtHandler) QtHandler.closeAllPickers()

    // The menus and their keys come from the controller's menu tree.
    menuBar: XAMenuBarLayer {
        menuModel: typeof QtMenuBarModel !== "undefined" ? QtMenuBarModel : null
        tasksCovered: (applicationWindowLoader.item !== null && applicationWindowLoader.item.tasksCovered === true)
                      || (applicationTemplatePicker.item !== null && applicationTemplatePicker.item.visible)
    }

    Loader {
        id: applicationWindowLoader
        objectName: "applicationWindowLoader_"
        anchors.fill: parent
        anchors.topMargin: root.windowTopInset
        // Loaded on the GUI thread: compiling the large container in the
        // loader's thread while start-up goes on corrupted memory at times.
        asynchronous: false
        visible: false
        onLoaded: {
            if (root.applicationHandler)
                root.applicationHandler.finalizeStartup()
        }
    }

    Loader {
        id: applicationCommentInspector
        objectName: "applicationCommentInspector_"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        active: false
        source: "AICommentInspector.qml"
    }

    // The template browser comes with the first request for it; the
    // controllers find the browser itself by its name.
    Loader {
        id: applicationTemplatePicker
        objectName: "applicationTemplatePickerLoader_"
        anchors.fill: parent
        active: false
        sourceComponent: TemplateBrowser {
            objectName: "applicationTemplatePicker_"
            onCreateFromIncludedTemplate: if (QtHandler) QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            onCreateFromUDFTemplate: if (QtHandler) QtHandler.importProjectFromTemplateFileRequested(file)
        }
    }

    Rectangle {
        id: inactiveUIOverlay
        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: XATheme.colors.overlayShade
        visible: false

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Component {
        id: messageDialogComponent
        XADialog {
            objectName: "messageDialog_"
            wideDisplaySize: root.wideDisplaySize
            _globalFontRenderType: root._globalFontRenderType
            onAccepted: if (root.messageDialogHandler) root.messageDialogHandler.dialogConfirmButtonClicked()
            onRejected: if (root.messageDialogHandler) root.messageDialogHandler.dialogCancelButtonClicked()
            onHelp: {
                if (root.messageDialogHandler)
                    root.messageDialogHandler.dialogInfoButtonClicked()
                close()
            }
        }
    }
    Component {
        id: textInputDialogComponent
        XATextInputDialog {
            objectName: "textInputDialog_"
            wideDisplaySize: root.wideDisplaySize
            _globalFontRenderType: root._globalFontRenderType
            onConfirmButtonClicked: if (root.messageInputHandler) root.messageInputHandler.inputConfirmButtonClicked()
            onCancelButtonClicked: if (root.messageInputHandler) root.messageInputHandler.inputCancelButtonClicked()
            onHelp: {
                if (root.messageInputHandler)
                    root.messageInputHandler.inputInfoButtonClicked()
                close()
            }
        }
    }
    Component {
        id: ratingInputDialogComponent
        XARatingInputDialog {
            objectName: "ratingInputDialog_"
            wideDisplaySize: root.wideDisplaySize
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
}
