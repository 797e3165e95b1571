import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One row of a vertical list picker (the quick-add window's progress
// picker). A click on a row that is not current makes it current; the
// press shade lasts at least 200 ms.
Item {
    id: root

    required property string label
    required property int index
    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string durationIndex: ""
    property var parentListView: null
    property bool isCurrentItem: parentListView ? parentListView.currentIndex === index : false
    property bool pressed: mouseArea.pressed || pressTimer.running

    width: parent ? parent.width : 0
    height: 52 * XATheme.scale

    Rectangle {
        objectName: "pressShade"
        anchors.fill: parent
        anchors.margins: -1 * XATheme.scale
        color: XATheme.colors.ink
        opacity: root.pressed ? 0.3 : 0.0
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }
    Text {
        objectName: "rowLabel"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.label
        color: root.isCurrentItem ? XATheme.colors.paper : XATheme.colors.pickerRowLabel
        font: root.isCurrentItem ? XATheme.fonts.pickerRowCurrent : XATheme.fonts.pickerRow
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        enabled: !root.isCurrentItem
        onPressed: pressTimer.restart()
        onClicked: {
            if (root.parentListView)
                root.parentListView.currentIndex = root.index
        }
    }
    Timer {
        id: pressTimer
        interval: 200
    }
}
