import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAPickerLogic 1.0

// The repeat popover: the repeat editor in a balloon with the rule in words
// below it. Every complete change is stored at once; a rule still missing
// its day is held back until it is complete.
PopOver4Picker {
    id: root

    property string title: ""
    property bool displayTitle: XATheme.platform === "android" && title.length > 0
    property string dtsrepeat: ""
    property string dtsrepeathr: ""
    property int titleHeight: 28 * s
    property font signatureFont: XATheme.fonts.pickerSignature
    property color signatureColor: XATheme.colors.pickerSignature
    property font labelFont: XATheme.fonts.pickerLabel
    property color labelColor: XATheme.colors.pickerSecondaryText
    property int lineHeight: 24 * s
    property color linkActiveColor: XATheme.colors.pickerSegmentSelected
    property int footerHeight: 24 * s
    property font footerFont: labelFont
    property color footerColor: XATheme.colors.pickerSecondaryText
    property color timeLabelColor: XATheme.colors.pickerSecondaryText
    property color markerColor: XATheme.colors.pickerSecondaryText
    property int markerRadius: 2 * s
    property color dividerColor: XATheme.colors.pickerSecondaryText
    property bool signatureBackEnabled: false
    readonly property alias editor: editor

    function initFromPattern() {
        editor.dtsRepeatString = root.dtsrepeat
        // The same rule loaded again still shows as loaded.
        editor.loadRule()
    }
    function doOp(newRule) {
        root.dtsrepeat = newRule
        root.dtsrepeathr = XAPickerLogic.readableRepeatText(newRule)
        QtHandler.repeatStringChanged(newRule)
    }

    Item {
        id: frame
        anchors.fill: parent
        anchors.margins: (root.platform === "ios" || root.platform === "osx" ? 2 : 4) * root.s

        Item {
            id: titleStrip
            visible: root.displayTitle
            width: frame.width
            height: visible ? root.titleHeight : 0

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.title.toUpperCase()
                font: root.signatureFont
                color: root.labelColor
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: root.dividerColor
                opacity: 0.2
            }
        }
        PickerRepeatInline {
            id: editor
            objectName: "repeatEditor"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: (root.platform === "winrt" || root.platform === "windows" ? 1 : 4) * root.s
            y: titleStrip.height + 4 * root.s
            height: footerDivider.y - 4 * root.s - y
            color: "transparent"
            insetContent: false
            showInlineButtons: false
            onRepeatStringResultUpdated: {
                if (XAPickerLogic.isCompleteRepeatRule(editor.dtsRepeatChanged))
                    root.doOp(editor.dtsRepeatChanged)
            }
        }
        Rectangle {
            id: footerDivider
            y: footer.y - 1
            width: frame.width
            height: 1
            color: root.dividerColor
            opacity: 0.2
        }
        Item {
            id: footer
            y: frame.height - height
            width: frame.width
            height: root.footerHeight

            Text {
                objectName: "repeatFooterText"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: removeLink.visible ? removeLink.left : parent.right
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: root.dtsrepeathr
                font: root.footerFont
                color: root.footerColor
            }
            Text {
                id: removeLink
                objectName: "repeatRemoveLink"
                textFormat: Text.PlainText
                visible: root.dtsrepeat.length > 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Remove")
                font: root.footerFont
                color: root.linkActiveColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: root.doOp("")
                }
            }
        }
    }
}
