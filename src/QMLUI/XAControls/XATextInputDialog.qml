import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// The text-input dialog: the message dialog with one line of text to edit.
Dialog {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/DialogAndEditorIcons/png/CheckmarkWhite75px" + hidpi + ".png"
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property bool editMode: false
    property string uid: ""
    property alias inputValue: input.text
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    property font titleFont: XATheme.fonts.dialogHeader
    property font infoFont: XATheme.fonts.dialogInfo
    property font buttonFont: XATheme.fonts.dialogButton
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    signal help()
    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function clickHelp() {
        close()
        help()
    }

    objectName: "textInputDialog_"
    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    focus: true
    padding: 8 * XATheme.scale
    width: (wideDisplaySize ? 460 : 320) * XATheme.scale
    height: (wideDisplaySize ? 188 : 268) * XATheme.scale
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    header: null
    footer: null
    onOpened: input.forceActiveFocus()
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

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
            height: root.titleFont.pixelSize + 4
            text: root.text
            font: root.titleFont
            renderType: root._globalFontRenderType
            elide: Text.ElideRight
            maximumLineCount: 1
            color: XATheme.colors.dialogTitleText
        }
        Rectangle {
            id: field
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: titleLabel.bottom
            anchors.topMargin: 12 * XATheme.scale
            height: root.infoFont.pixelSize + 16
            color: "transparent"
            border.color: XATheme.colors.fieldBorder
            border.width: 1

            TextInput {
                id: input
                objectName: "dialogInput"
                anchors.fill: parent
                anchors.leftMargin: 4 * XATheme.scale
                anchors.rightMargin: 4 * XATheme.scale
                verticalAlignment: TextInput.AlignVCenter
                font: root.infoFont
                renderType: root._globalFontRenderType
                clip: true
                selectByMouse: true
                selectionColor: XATheme.colors.textSelection
                selectedTextColor: XATheme.colors.selectedText
                color: XATheme.colors.inputText
                Keys.onReturnPressed: root.accept()
                Keys.onEnterPressed: root.accept()
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: field.bottom
            anchors.bottom: buttonBar.top
            anchors.topMargin: 12 * XATheme.scale
            text: root.informativeText
            font: root.infoFont
            renderType: root._globalFontRenderType
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            color: XATheme.colors.dialogBodyText
        }
        XADialogButtonBar {
            id: buttonBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 26 * XATheme.scale
            wideDisplaySize: root.wideDisplaySize
            buttonFont: root.buttonFont
            infoLabel: root.infoButtonLabel
            cancelLabel: root.cancelButtonLabel
            confirmLabel: root.confirmButtonLabel
            onInfoClicked: root.clickHelp()
            onCancelClicked: root.reject()
            onConfirmClicked: root.accept()
        }
    }
}
