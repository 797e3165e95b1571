import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// The text-input dialog: the message dialog with one line of text to edit.
Dialog {
    id: root

    property real pixelScaleFactor: 1.0
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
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
    property font titleFont: XATheme.headerFontForDialog()
    property font infoFont: XATheme.infoLabelFontForDialog()
    property font buttonFont: XATheme.buttonFontForDialog()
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
    padding: 8 * pixelScaleFactor
    width: (wideDisplaySize ? 460 : 320) * pixelScaleFactor
    height: (wideDisplaySize ? 188 : 268) * pixelScaleFactor
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    header: null
    footer: null
    onOpened: input.forceActiveFocus()
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

    background: Rectangle {
        color: "#fbfbfb"
        radius: 6 * root.pixelScaleFactor
        border.color: "#c8c8cc"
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
            anchors.margins: 12 * root.pixelScaleFactor
            pixelScaleFactor: root.pixelScaleFactor
            source: root.iconPath
        }
        Text {
            id: titleLabel
            anchors.left: icon.right
            anchors.right: parent.right
            anchors.top: icon.top
            anchors.leftMargin: 12 * root.pixelScaleFactor
            anchors.rightMargin: 12 * root.pixelScaleFactor
            height: root.titleFont.pixelSize + 4
            text: root.text
            font: root.titleFont
            renderType: root._globalFontRenderType
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "#222222"
        }
        Rectangle {
            id: field
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: titleLabel.bottom
            anchors.topMargin: 12 * root.pixelScaleFactor
            height: root.infoFont.pixelSize + 16
            color: "transparent"
            border.color: "#909090"
            border.width: 1

            TextInput {
                id: input
                objectName: "dialogInput"
                anchors.fill: parent
                anchors.leftMargin: 4 * root.pixelScaleFactor
                anchors.rightMargin: 4 * root.pixelScaleFactor
                verticalAlignment: TextInput.AlignVCenter
                font: root.infoFont
                renderType: root._globalFontRenderType
                clip: true
                selectByMouse: true
                selectionColor: "#52a2ff"
                selectedTextColor: "black"
                Keys.onReturnPressed: root.accept()
                Keys.onEnterPressed: root.accept()
            }
        }
        Text {
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: field.bottom
            anchors.bottom: buttonBar.top
            anchors.topMargin: 12 * root.pixelScaleFactor
            text: root.informativeText
            font: root.infoFont
            renderType: root._globalFontRenderType
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            color: "#444444"
        }
        XADialogButtonBar {
            id: buttonBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 26 * root.pixelScaleFactor
            pixelScaleFactor: root.pixelScaleFactor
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
