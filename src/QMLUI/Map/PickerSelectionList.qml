import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A list of names with a check box each, as the repeat editor shows the
// weekdays, days and months. The host decides which rows are marked and
// what a click does.
ListView {
    id: root

    property var isMarked: function(row) { return false }
    property bool darkBackground: false
    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property font labelFont: XATheme.fonts.pickerDay
    property color labelColor: XATheme.colors.ink

    signal rowClicked(int row)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    delegate: Item {
        id: row

        required property var modelData
        required property int index
        readonly property bool marked: root.isMarked(index)

        objectName: root.objectName + "_" + modelData
        width: root.width
        height: 22 * XATheme.scale

        Image {
            objectName: "check"
            x: 10 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * XATheme.scale
            height: 16 * XATheme.scale
            source: "qrc:/Elements/png/CheckBox2" + (root.darkBackground ? "White" : "Dark")
                    + (row.marked ? "Checked" : "Unchecked") + "16px" + root.hidpi + ".png"
        }
        Text {
            textFormat: Text.PlainText
            x: 10 * XATheme.scale + 16 * XATheme.scale + 25 * XATheme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: row.modelData
            font: root.labelFont
            color: root.labelColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.rowClicked(row.index)
        }
    }
}
