import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One row of filter-bar buckets: the day bar (month, week, overdue,
// upcoming, single days) or the duration bar. A bucket shows its label;
// the chosen one is marked, and today carries a marker line. A row wider
// than the room beside the details scrolls sideways, by a drag or the
// wheel, and keeps the chosen bucket in view: the later days would
// otherwise lie out of reach under the details.
Flickable {
    id: root

    property var buckets: []
    property int selection: -1

    signal bucketChosen(string action, int index)

    // Scrolls the least that brings the chosen bucket wholly into view.
    function revealSelection() {
        var bucket = bucketRepeater.itemAt(root.selection)
        if (!bucket || root.width <= 0)
            return
        if (bucket.x < root.contentX)
            root.contentX = bucket.x
        else if (bucket.x + bucket.width > root.contentX + root.width)
            root.contentX = Math.min(bucket.x + bucket.width - root.width, Math.max(0, root.contentWidth - root.width))
    }

    height: visible ? 30 * XATheme.scale : 0
    contentWidth: row.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true

    onSelectionChanged: Qt.callLater(root.revealSelection)
    onWidthChanged: Qt.callLater(root.revealSelection)
    onContentWidthChanged: Qt.callLater(root.revealSelection)

    Row {
        id: row
        height: root.height
        spacing: 4 * XATheme.scale

        Repeater {
            id: bucketRepeater
            model: root.buckets

            Rectangle {
                id: bucket

                required property var modelData
                required property int index
                readonly property bool chosen: index === root.selection
                readonly property bool today: modelData.marker

                objectName: chosen ? "dayBarSelected" : "dayBarEntry"
                width: bucketText.implicitWidth + 12 * XATheme.scale
                height: row.height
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
    // The wheel, up and down as well as sideways, moves the row along.
    MouseArea {
        objectName: "filterBarWheel"
        parent: root
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            var step = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y
            var most = Math.max(0, root.contentWidth - root.width)
            root.contentX = Math.max(0, Math.min(most, root.contentX - step / 2))
            wheel.accepted = root.interactive
        }
    }
}
