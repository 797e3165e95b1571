import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The twelve theme presets as thumbnails, four to a row; the preset named by
// `selectedStyle` is marked.
GridView {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property string selectedStyle: ""
    property bool contentFlickable: true
    property int thumbcount: 12
    readonly property var presets: ["LightSingle", "ColorSingle", "ImageSingle", "DarkSingle",
                                    "LightCompact", "ColorCompact", "ImageCompact", "DarkCompact",
                                    "LightExpanded", "ColorExpanded", "ImageExpanded", "DarkExpanded"]

    signal themeSelected(string selectedTheme)
    signal autohidePicker()

    // "DarkExpanded" -> ["dark", "expanded"].
    function parts(name) {
        var split = name.search(/(Single|Compact|Expanded)$/)
        return [name.substring(0, split).toLowerCase(), name.substring(split).toLowerCase()]
    }
    function densityLabel(name) {
        var density = parts(name)[1]
        return density === "single" ? qsTr("Single") : density === "compact" ? qsTr("Compact") : qsTr("Expanded")
    }
    function markSelection() {
        currentIndex = -1
        for (var i = 0; i < presets.length; ++i) {
            if (presets[i] === selectedStyle)
                currentIndex = i
        }
    }

    objectName: "pickerDefaultThemesSelectionGrid"
    interactive: contentFlickable
    cellWidth: 74 * XATheme.scale
    cellHeight: 84 * XATheme.scale
    width: 4 * cellWidth
    height: contentHeight
    model: thumbcount
    currentIndex: -1
    onSelectedStyleChanged: markSelection()
    Component.onCompleted: markSelection()

    delegate: Item {
        id: cell

        required property int index
        readonly property string name: root.presets[index]
        readonly property bool marked: GridView.isCurrentItem

        objectName: "themeCell_" + name
        width: root.cellWidth
        height: root.cellHeight

        Rectangle {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64 * XATheme.scale
            height: 64 * XATheme.scale
            radius: 4 * XATheme.scale
            color: "transparent"
            border.width: cell.marked ? 2 : 0
            border.color: XATheme.colors.themeMark

            Image {
                objectName: "themeThumb_" + cell.name
                anchors.centerIn: parent
                width: 44 * XATheme.scale
                height: 44 * XATheme.scale
                source: "qrc:/wallicons/QMLUI/Wallpapers/Themes2017/thumbs/" + root.parts(cell.name).join("_")
                        + "_thumb44px" + root.hidpi + ".png"
            }
        }
        Rectangle {
            objectName: "themeLabel_" + cell.name
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: frame.bottom
            width: label.implicitWidth + 8 * XATheme.scale
            height: 16 * XATheme.scale
            radius: 3 * XATheme.scale
            color: cell.marked ? XATheme.colors.themeMark : XATheme.colors.themeLabel

            Text {
                id: label
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.densityLabel(cell.name)
                font: XATheme.fonts.gridLabel
                color: cell.marked ? XATheme.colors.paper : XATheme.colors.ink
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                root.autohidePicker()
                root.themeSelected(cell.name)
            }
        }
    }
}
