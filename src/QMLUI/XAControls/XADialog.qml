import QtQuick 2.12
import QtQuick.Controls 2.12
import com.tallyforge.XATheme 1.0

// The message dialog: an icon, a bold title, a body text and up to three
// buttons. It is modal inside the scene that holds it.
Dialog {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/DialogAndEditorIcons/png/CheckmarkWhite75px" + hidpi + ".png"
    property string text: ""
    property string informativeText: ""
    // Kept with the question; not shown.
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property font titleFont: XATheme.fonts.dialogHeader
    property font infoFont: XATheme.fonts.dialogInfo
    property font buttonFont: XATheme.fonts.dialogButton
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
    padding: 8 * XATheme.scale
    width: (wideDisplaySize ? 460 : 320) * XATheme.scale
    // A long explanation makes the dialog taller, up to the window's height,
    // rather than losing its end.
    height: Math.min(Math.max((wideDisplaySize ? 232 : 268) * XATheme.scale, _neededHeight),
                     parent ? parent.height - 16 * XATheme.scale : _neededHeight)
    readonly property real _neededHeight: topPadding + bottomPadding + 12 * XATheme.scale + titleLabel.height
                                          + 12 * XATheme.scale + bodyMeasure.contentHeight + 12 * XATheme.scale
                                          + buttonBar.height
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    header: null
    footer: null
    onOpened: keyScope.forceActiveFocus()

    background: Rectangle {
        color: XATheme.colors.dialogBackground
        radius: 6 * XATheme.scale
        border.color: XATheme.colors.dialogBorder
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
            anchors.margins: 12 * XATheme.scale
            source: root.iconPath
        }
        Text {
            id: titleLabel
            objectName: "dialogTitle"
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
            horizontalAlignment: Text.AlignLeft
            color: XATheme.colors.dialogTitleText
        }
        Text {
            id: body
            objectName: "dialogBody"
            textFormat: Text.PlainText
            anchors.left: titleLabel.left
            anchors.right: titleLabel.right
            anchors.top: titleLabel.bottom
            anchors.bottom: buttonBar.top
            anchors.topMargin: 12 * XATheme.scale
            text: root.informativeText
            font: root.infoFont
            renderType: root._globalFontRenderType
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            color: XATheme.colors.dialogBodyText
        }
        // The body's whole height at its width, whatever the dialog's.
        Text {
            id: bodyMeasure
            visible: false
            width: body.width
            textFormat: Text.PlainText
            text: root.informativeText
            font: root.infoFont
            renderType: root._globalFontRenderType
            wrapMode: Text.WordWrap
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
            onInfoClicked: root.clickHelp()
            onCancelClicked: root.reject()
            onConfirmClicked: root.accept()
        }
    }
}
