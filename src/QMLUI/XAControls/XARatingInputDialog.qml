import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0
import XAComponents 2.0

// The rating dialog: five stars, a review text and an e-mail address for a reply.
Dialog {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/DialogAndEditorIcons/png/CheckmarkWhite75px" + hidpi + ".png"
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string detailedText: ""
    property alias reviewText: storeText.text
    property alias reviewValue: reviewArea.text
    property alias replyValue: replyLine.text
    property int initialRating: 5
    property int currentRating: 5
    property color starColor: XATheme.colors.star
    property color starHoverColor: XATheme.colors.starHover
    property color starActiveColor: XATheme.colors.accent
    property int hoveredStar: -1
    property bool forkRateOnAppStore: typeof QtHandler !== "undefined" && QtHandler
                                      && typeof QtHandler.processRatingForkOnAppStore === "function"
                                      ? QtHandler.processRatingForkOnAppStore(currentRating) : false
    property bool linkAppStore: typeof QtHandler !== "undefined" && QtHandler
                                && typeof QtHandler.processRatingLinkAppStore === "function"
                                ? QtHandler.processRatingLinkAppStore() : false
    property string infoButtonLabel: linkAppStore && !forkRateOnAppStore ? qsTr("AppStore") : ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: forkRateOnAppStore ? qsTr("Rate on AppStore") : qsTr("Rate")
    property font titleFont: XATheme.fonts.dialogHeader
    property font infoFont: XATheme.fonts.dialogInfo
    property font buttonFont: XATheme.fonts.dialogButton
    property int _globalFontRenderType: Text.NativeRendering

    signal help()
    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    objectName: "ratingDialog_"
    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    focus: true
    padding: 8 * XATheme.scale
    width: (wideDisplaySize ? 460 : 320) * XATheme.scale
    height: (wideDisplaySize ? 316 : 396) * XATheme.scale
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    header: null
    footer: null
    onInitialRatingChanged: currentRating = initialRating
    onOpened: reviewArea.forceActiveFocus()

    background: Rectangle {
        color: XATheme.colors.dialogBackground
        radius: 6 * XATheme.scale
        border.color: XATheme.colors.dialogBorder
        border.width: 1
    }

    contentItem: FocusScope {
        focus: true
        Keys.onReturnPressed: root.accept()
        Keys.onEnterPressed: root.accept()
        Keys.onEscapePressed: root.reject()
        Keys.onBackPressed: root.reject()

        XADialogIcon {
            id: icon
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 12 * XATheme.scale
            source: root.iconPath
        }
        Text {
            id: titleLabel
            textFormat: Text.PlainText
            anchors.left: icon.right
            anchors.right: parent.right
            anchors.top: icon.top
            anchors.leftMargin: 12 * XATheme.scale
            anchors.rightMargin: 12 * XATheme.scale
            text: root.text
            font: root.titleFont
            renderType: root._globalFontRenderType
            elide: Text.ElideRight
            maximumLineCount: 1
            color: XATheme.colors.dialogTitleText
        }
        Row {
            id: stars
            anchors.left: titleLabel.left
            anchors.top: titleLabel.bottom
            Repeater {
                model: 5
                Item {
                    objectName: "ratingStar" + index
                    width: 36 * XATheme.scale
                    height: width
                    XAStar {
                        objectName: "star"
                        anchors.centerIn: parent
                        height: 9 * XATheme.scale
                        color: {
                            if (root.hoveredStar >= 0)
                                return index <= root.hoveredStar ? root.starHoverColor : root.starColor
                            return index < root.currentRating ? root.starActiveColor : root.starColor
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !root.forkRateOnAppStore
                        hoverEnabled: true
                        onEntered: root.hoveredStar = index
                        onExited: root.hoveredStar = -1
                        onClicked: root.currentRating = index + 1
                    }
                }
            }
        }
        Column {
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: stars.bottom
            anchors.bottom: buttonBar.top
            spacing: 4 * XATheme.scale

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.forkRateOnAppStore ? root.informativeTextForAppStoreReview
                                              : root.informativeTextForLocalReview
                visible: text.length > 0
                font: root.infoFont
                renderType: root._globalFontRenderType
                wrapMode: Text.WordWrap
                color: XATheme.colors.dialogBodyText
            }
            Rectangle {
                width: parent.width
                height: 72 * XATheme.scale
                visible: !root.forkRateOnAppStore
                color: "transparent"
                border.color: XATheme.colors.fieldBorder
                border.width: 1
                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 1
                    ScrollBar.vertical.policy: XATheme.uiFeatureTouchOptimized() ? ScrollBar.AlwaysOff
                                                                                 : ScrollBar.AsNeeded
                    TextArea {
                        id: reviewArea
                        objectName: "ratingReview"
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        selectByMouse: true
                        background: null
                        Keys.onReturnPressed: root.accept()
                        Keys.onEnterPressed: root.accept()
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                visible: !root.forkRateOnAppStore
                text: root.replyText
                font: root.infoFont
                renderType: root._globalFontRenderType
                color: XATheme.colors.dialogBodyText
            }
            Rectangle {
                width: parent.width
                height: 32 * XATheme.scale
                visible: !root.forkRateOnAppStore
                color: "transparent"
                border.color: XATheme.colors.fieldBorder
                border.width: 1
                TextInput {
                    id: replyLine
                    objectName: "ratingReply"
                    anchors.fill: parent
                    anchors.leftMargin: 4 * XATheme.scale
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    selectByMouse: true
                    font: root.infoFont
                }
            }
            Text {
                id: storeText
                textFormat: Text.PlainText
                width: parent.width
                visible: root.forkRateOnAppStore
                font: root.infoFont
                renderType: root._globalFontRenderType
                wrapMode: Text.WordWrap
                color: XATheme.colors.dialogBodyText
            }
        }
        XADialogButtonBar {
            id: buttonBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            wideDisplaySize: root.wideDisplaySize
            buttonFont: root.buttonFont
            infoLabel: root.infoButtonLabel
            cancelLabel: root.cancelButtonLabel
            confirmLabel: root.confirmButtonLabel
            onInfoClicked: {
                root.infoButtonClicked()
                root.close()
            }
            onCancelClicked: root.reject()
            onConfirmClicked: root.accept()
        }
    }

    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
}
