import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One row of filter-bar buckets: the day bar (month, week, overdue,
// upcoming, single days) or the duration bar. A bucket shows its label;
// the chosen one is marked, and today carries a marker line.
Row {
    id: root

    property var buckets: []
    property int selection: -1

    signal bucketChosen(string action, int index)

    height: visible ? 30 * XATheme.scale : 0
    spacing: 4 * XATheme.scale

    Repeater {
        model: root.buckets

        Rectangle {
            id: bucket

            required property var modelData
            required property int index
            readonly property bool chosen: index === root.selection
            readonly property bool today: modelData.marker

            objectName: chosen ? "dayBarSelected" : "dayBarEntry"
            width: bucketText.implicitWidth + 12 * XATheme.scale
            height: root.height
            radius: 4 * XATheme.scale
            color: chosen ? XATheme.colors.accent : (bucketMouse.containsMouse ? XATheme.colors.barHover : "transparent")

            Text {
                id: bucketText
                anchors.centerIn: parent
                text: bucket.modelData.label
                textFormat: Text.PlainText
                font: XATheme.fonts.smallButton
                color: bucket.chosen ? XATheme.colors.textOnAccent : XATheme.colors.secondaryText
            }
            Rectangle {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 8 * XATheme.scale
                height: 2 * XATheme.scale
                visible: bucket.today
                color: XATheme.colors.todayMarker
            }
            MouseArea {
                id: bucketMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.bucketChosen(bucket.modelData.action, bucket.index)
            }
        }
    }
}
