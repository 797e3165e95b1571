import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.XAPickerLogic 1.0

// A task's protection level, 0 to 5. A stored level beyond the list shows
// at its end; Set then keeps it unless the user turned the column.
Rectangle {
    id: root

    readonly property real s: XATheme.scale
    property string hidpi: XATheme.imageHidpiTag(s)
    property bool darkBackgroundUIStyle: false
    property bool showInlineButtons: true
    property bool insetContent: true
    property font labelFont: XATheme.fonts.pickerLabel
    property color labelColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color styleColor: darkBackgroundUIStyle ? XATheme.colors.pickerStyleLineOnDark : XATheme.colors.pickerStyleLine
    property color activatedTextColor: darkBackgroundUIStyle ? XATheme.colors.paper : XATheme.colors.ink
    property color markerActiveColor: XATheme.colors.pickerMarker
    property int protectionLevel: 0
    readonly property alias levelColumn: levels

    signal setButtonPressed()
    signal clearButtonPressed()

    function loadProtectionLevel(level) {
        root.protectionLevel = level
        levels.load(XAPickerLogic.clampIndex(level, levels.count))
    }
    function setSecurityFromPicker() {
        QtHandler.selectedItemProtectionLevelChanged(levels.touched ? levels.currentIndex : root.protectionLevel)
        root.setButtonPressed()
    }
    function clearSecurity() {
        QtHandler.selectedItemProtectionLevelChanged(0)
        root.clearButtonPressed()
    }

    width: 320 * s
    height: 220 * s
    color: "transparent"

    PickerTumblerColumn {
        id: levels
        objectName: "levelColumn"
        x: root.insetContent ? 38 * root.s : 0
        width: root.width - x
        height: 172 * root.s
        model: [qsTr("L0: Unclassified"), qsTr("L1: Controlled Unclassified"), qsTr("L2: Restricted"),
                qsTr("L3: Confidential"), qsTr("L4: Secret"), qsTr("L5: Top Secret")]
        labelFont: root.labelFont
        labelColor: root.labelColor
    }
    PickerButtonStrip {
        objectName: "buttonStrip"
        visible: root.showInlineButtons
        x: levels.x
        y: levels.height
        width: levels.width
        height: root.height - y
        labelFont: root.labelFont
        styleColor: root.styleColor
        activatedTextColor: root.activatedTextColor
        markerActiveColor: root.markerActiveColor
        onSetClicked: root.setSecurityFromPicker()
        onRemoveClicked: root.clearSecurity()
    }
}
