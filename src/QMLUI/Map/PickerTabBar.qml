import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A bar of equal cells of which one is current (a mark along its bottom),
// as the repeat editor's kind and ordinal bars.
Rectangle {
    id: root

    property var labels: []
    property int cellCount: labels.length
    property int currentCell: 0
    property font labelFont: XATheme.fonts.tabLabel
    property color labelColor: XATheme.colors.ink
    property color markerColor: XATheme.colors.pickerMarker

    signal cellClicked(int cell)

    height: 25 * XATheme.scale
    clip: true

    Repeater {
        model: root.labels

        Item {
            id: cell

            required property var modelData
            required property int index

            objectName: "cell_" + modelData
            x: index * Math.round(root.width / root.cellCount)
            y: 0
            width: Math.round(root.width / root.cellCount) - 1 * XATheme.scale
            height: root.height - 4 * XATheme.scale

            // A long name (German "Wöchentlich") shrinks to its cell instead
            // of running into the next one.
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4 * XATheme.scale
                width: parent.width - 2 * XATheme.scale
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
                minimumPointSize: 6
                elide: Text.ElideRight
                text: cell.modelData
                font: root.labelFont
                color: root.labelColor
            }
            Rectangle {
                objectName: "currentMark"
                visible: root.currentCell === cell.index
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2 * XATheme.scale
                color: root.markerColor
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.cellClicked(cell.index)
            }
        }
    }
}
