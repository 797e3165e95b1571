import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0

// A preference shown as a segmented picker. It reads its key whenever it
// becomes visible; a pick writes the key, calls the change slot of its group
// and reads the key again. A stored value without a segment marks none.
SettingsOptionRow {
    id: root

    property string settingsKey: ""
    property string pickerName: settingsKey + "Picker"
    property int defaultValue: 0
    property var titles: []
    // The handler's slot to call after a pick ("" for none); with
    // `slotTakesValue` it gets the stored value.
    property string changeSlot: ""
    property bool slotTakesValue: false
    // How stored values and segments relate: "index" (the value is the
    // segment), "manualAboveOne" (like "index", but every value above 1
    // shows the second segment) or "plusOne" (the value is the segment + 1).
    property string valueMode: "index"
    // Set once the user picked here; restart notes watch it.
    property bool changed: false
    property int storedValue: defaultValue
    readonly property int shownSegment: {
        var segment = storedValue
        if (valueMode === "manualAboveOne" && storedValue > 1)
            segment = 1
        else if (valueMode === "plusOne")
            segment = storedValue - 1
        return segment >= 0 && segment < titles.length && titles[segment] !== "" ? segment : -1
    }
    readonly property alias picker: pickerLoader.item

    signal picked(int value)
    signal reloaded()

    function reload() {
        storedValue = QtPreferencesHandler.getIntFromSettings(settingsKey, defaultValue)
        reloaded()
    }
    function pick(segment) {
        var value = valueMode === "plusOne" ? segment + 1 : segment
        QtPreferencesHandler.setIntForSettings(settingsKey, value)
        changed = true
        if (changeSlot !== "") {
            if (slotTakesValue)
                QtPreferencesHandler[changeSlot](value)
            else
                QtPreferencesHandler[changeSlot]()
        }
        reload()
        picked(value)
    }

    onVisibleChanged: if (visible) reload()
    Component.onCompleted: reload()
    // A picker of two lines (six or eight segments) makes its row taller
    // instead of reaching over the label and out of the row.
    extraHeight: pickerLoader.item ? Math.max(0, pickerLoader.item.height - 48 * XATheme.scale) : 0

    Loader {
        id: pickerLoader
        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.max(0, (parent.height - height) / 2)
        sourceComponent: {
            switch (root.titles.length) {
            case 2: return picker2
            case 3: return picker3
            case 4: return picker4
            case 5: return picker5
            case 6: return picker6
            default: return picker8
            }
        }
    }
    Connections {
        target: pickerLoader.item
        function onTriggered(newSegment) { root.pick(newSegment) }
    }

    Component {
        id: picker2
        MapExtInspectorInlinePicker2Elements {
            objectName: root.pickerName
            segmentSelected: root.shownSegment
            segment0Title: root.titles[0] || ""
            segment1Title: root.titles[1] || ""
        }
    }
    Component {
        id: picker3
        MapExtInspectorInlinePicker3Elements {
            objectName: root.pickerName
            segmentSelected: root.shownSegment
            segment0Title: root.titles[0] || ""
            segment1Title: root.titles[1] || ""
            segment2Title: root.titles[2] || ""
        }
    }
    Component {
        id: picker4
        MapExtInspectorInlinePicker4Elements {
            objectName: root.pickerName
            segmentSelected: root.shownSegment
            segment0Title: root.titles[0] || ""
            segment1Title: root.titles[1] || ""
            segment2Title: root.titles[2] || ""
            segment3Title: root.titles[3] || ""
        }
    }
    Component {
        id: picker5
        MapExtInspectorInlinePicker5Elements {
            objectName: root.pickerName
            segmentSelected: root.shownSegment
            segment0Title: root.titles[0] || ""
            segment1Title: root.titles[1] || ""
            segment2Title: root.titles[2] || ""
            segment3Title: root.titles[3] || ""
            segment4Title: root.titles[4] || ""
        }
    }
    Component {
        id: picker6
        MapExtInspectorInlinePicker6Elements {
            objectName: root.pickerName
            segmentSelected: root.shownSegment
            segment0Title: root.titles[0] || ""
            segment1Title: root.titles[1] || ""
            segment2Title: root.titles[2] || ""
            segment3Title: root.titles[3] || ""
            segment4Title: root.titles[4] || ""
            segment5Title: root.titles[5] || ""
        }
    }
    Component {
        id: picker8
        MapExtInspectorInlinePicker8Elements {
            objectName: root.pickerName
            segmentSelected: root.shownSegment
            segment0Title: root.titles[0] || ""
            segment1Title: root.titles[1] || ""
            segment2Title: root.titles[2] || ""
            segment3Title: root.titles[3] || ""
            segment4Title: root.titles[4] || ""
            segment5Title: root.titles[5] || ""
            segment6Title: root.titles[6] || ""
            segment7Title: root.titles[7] || ""
        }
    }
}
