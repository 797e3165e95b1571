import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// Fifteen background colours as round swatches, three to a row, with the
// shown colour and its code in a footer.
Item {
    id: root

    property string colorCode: ""
    property bool contentFlickable: true
    readonly property int contentHeight: grid.contentHeight + footer.height + 8 * XATheme.scale
    // Red, green and blue fractions; the ninth sits between its neighbours
    // on the hue circle.
    readonly property var swatches: [[0, 0, 0], [0.5, 0.5, 0.5], [1, 1, 1], [1, 0, 0], [1, 0.5, 0],
                                     [1, 1, 0], [0.5, 1, 0], [0, 1, 0], [0, 1, 0.5], [0, 1, 1],
                                     [0, 0.5, 1], [0, 0, 1], [0.5, 0, 1], [1, 0, 1], [1, 0, 0.5]]
    // Only a "#rrggbb" text gives the footer's dot a colour.
    readonly property bool codeIsColor: /^#[0-9a-fA-F]{6}$/.test(colorCode)

    signal colorSelected(color selectedColor)
    signal autohidePicker()

    objectName: "pickerColorCodeSelectionGrid"
    width: grid.width
    height: contentHeight

    GridView {
        id: grid
        objectName: "colorCodeGrid"
        interactive: root.contentFlickable
        cellWidth: 48 * XATheme.scale
        cellHeight: 48 * XATheme.scale
        width: 3 * cellWidth
        height: contentHeight
        model: root.swatches.length

        delegate: Item {
            id: cell

            required property int index
            readonly property var rgb: root.swatches[index]

            objectName: "colorCell_" + index
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                objectName: "colorSwatch_" + cell.index
                anchors.centerIn: parent
                width: 32 * XATheme.scale
                height: width
                radius: width / 2
                color: Qt.rgba(cell.rgb[0], cell.rgb[1], cell.rgb[2], 1)
                // White would vanish on the light ground without its outline.
                border.width: cell.index === 2 ? 1 : 0
                border.color: XATheme.colors.settingsDivider
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.autohidePicker()
                    root.colorSelected(Qt.rgba(cell.rgb[0], cell.rgb[1], cell.rgb[2], 1))
                }
            }
        }
    }
    Item {
        id: footer
        objectName: "colorCodeFooter"
        anchors.top: grid.bottom
        width: grid.width
        height: 32 * XATheme.scale

        Row {
            anchors.centerIn: parent
            spacing: 6 * XATheme.scale

            Rectangle {
                objectName: "colorCodeDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * XATheme.scale
                height: width
                radius: width / 2
                color: root.codeIsColor ? root.colorCode : "transparent"
                border.width: 1
                border.color: XATheme.colors.settingsDivider
            }
            Text {
                objectName: "colorCodeText"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: root.colorCode
                font: XATheme.fonts.dialogInfo
                color: XATheme.colors.gridFooterText
            }
        }
    }
}
