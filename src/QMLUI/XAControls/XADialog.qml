import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// The message dialog: an icon, a bold title, a body text and up to three
// buttons. It is modal inside the scene that holds it.
Dialog {
    id: root

    property real pixelScaleFactor: 1.0
    property string hidpi: XATheme.imageHidpiTag(pixelScaleFactor)
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/DialogAndEditorIcons/png/CheckmarkWhite75px" + hidpi + ".png"
    property string text: ""
    property string informativeText: ""
    // Kept with the question; not shown.
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property font titleFont: XATheme.headerFontForDialog()
    property font infoFont: XATheme.infoLabelFontForDialog()
    property font buttonFont: XATheme.buttonFontForDialog()
    property int _globalFontRenderType: Text.NativeRendering

    signal help()

    function clickHelp() {
        close()
        help()
    }

    objectName: "messageDialog_"
    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    focus: true
    padding: 8 * pixelScaleFactor
    width: (wideDisplaySize ? 460 : 320) * pixelScaleFactor
    height: (wideDisplaySize ? 232 : 268) * pixelScaleFactor
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    header: null
    footer: null
    onOpened: keyScope.forceActiveFocus()

    background: Rectangle {
        color: "#fbfbfb"
        radius: 6 * root.pixelScaleFactor
        border.color: "#c8c8cc"
        border.width: 1
    }

    contentItem: FocusScope {
        id: keyScope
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
            objectName: "dialogTitle"
            anchors.left: icon.right
            anchors.right: parent.right
            anchors.top: icon.top
            anchors.leftMargin: 12 * root.pixelScaleFactor
            anchors.rightMargin: 12 * root.pixelScaleFactor
            text: root.text
            font: root.titleFont
            renderType: root._globalFontRenderType
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            color: "#222222"
        }
        Text {
            objectName: "dialogBody"
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: titleLabel.bottom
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
