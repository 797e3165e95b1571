import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The background images of the task view as thumbnails, three to a row,
// with the chosen image's title in a footer.
Item {
    id: root

    property string selectedStyle: ""
    property bool contentFlickable: true
    readonly property int contentHeight: grid.contentHeight + footer.height
    readonly property string footerText: footerLabel.text
    // Name (stored) and thumbnail below the wallpaper folder.
    readonly property var images: [
        ["None", "Classic/thumbs/basicwhite01_thumb.png"],
        ["Day Sky 1", "Depositphotos2017/thumbs/daysky001_thumb.jpg"],
        ["Day Sky 2", "Depositphotos2017/thumbs/daysky002_thumb.jpg"],
        ["Day Sky 3", "Depositphotos2017/thumbs/daysky003_thumb.jpg"],
        ["Night Sky 1", "Depositphotos2017/thumbs/nightsky001_thumb.jpg"],
        ["Night Sky 2", "Depositphotos2017/thumbs/nightsky002_thumb.jpg"],
        ["Night Sky 3", "Depositphotos2017/thumbs/nightsky003_thumb.jpg"],
        ["Night Sky 4", "Depositphotos2017/thumbs/nightsky004_thumb.jpg"],
        ["Gold 1", "Depositphotos2015/thumbs/gold01_thumb.jpg"],
        ["Gold 2", "Depositphotos2015/thumbs/gold02_thumb.jpg"],
        ["Lavender", "Depositphotos2015/thumbs/lavender01_thumb.jpg"],
        ["Mountain", "Depositphotos2015/thumbs/mountain01_thumb.jpg"],
        ["Raindrops 1", "Depositphotos2015/thumbs/raindrops01_thumb.jpg"],
        ["Raindrops 2", "Depositphotos2015/thumbs/raindrops02_thumb.jpg"],
        ["Snow", "Depositphotos2015/thumbs/snow01_thumb.jpg"],
        ["Sea 1", "Depositphotos2015/thumbs/sea01_thumb.jpg"],
        ["Sea 2", "Depositphotos2015/thumbs/sea02_thumb.jpg"],
        ["Cherry Trees", "Depositphotos2015/thumbs/cherryblossom01_thumb.jpg"],
        ["Desert", "Depositphotos2015/thumbs/desert01_thumb.jpg"],
        ["Desk 1", "Depositphotos2015/thumbs/desk01_thumb.jpg"],
        ["Office", "Depositphotos2015/thumbs/office01_thumb.jpg"],
        ["Seoul", "Depositphotos2015/thumbs/seoul01_thumb.jpg"],
        ["Paris", "Depositphotos2015/thumbs/paris01_thumb.jpg"],
        ["Manhattan", "Depositphotos2015/thumbs/manhattan01_thumb.jpg"],
        ["Hong Kong", "Depositphotos2015/thumbs/hongkong01_thumb.jpg"],
        ["London", "Depositphotos/thumbs/london01_thumb.jpg"],
        ["Vintage Steelblue", "Classic/thumbs/vintagesteelblue01_thumb.jpg"],
        ["Paper", "Classic/thumbs/paper01_thumb.png"],
        ["Notepad", "Classic/thumbs/notepad01_thumb.png"]]

    signal imageSelected(string selectedImageStyle)
    signal autohidePicker()

    // The translated title of an image name.
    function titleFor(name) {
        switch (name) {
        case "None": return qsTr("None")
        case "Day Sky 1": return qsTr("Day Sky 1")
        case "Day Sky 2": return qsTr("Day Sky 2")
        case "Day Sky 3": return qsTr("Day Sky 3")
        case "Night Sky 1": return qsTr("Night Sky 1")
        case "Night Sky 2": return qsTr("Night Sky 2")
        case "Night Sky 3": return qsTr("Night Sky 3")
        case "Night Sky 4": return qsTr("Night Sky 4")
        case "Gold 1": return qsTr("Gold 1")
        case "Gold 2": return qsTr("Gold 2")
        case "Lavender": return qsTr("Lavender")
        case "Mountain": return qsTr("Mountain")
        case "Raindrops 1": return qsTr("Raindrops 1")
        case "Raindrops 2": return qsTr("Raindrops 2")
        case "Snow": return qsTr("Snow")
        case "Sea 1": return qsTr("Sea 1")
        case "Sea 2": return qsTr("Sea 2")
        case "Cherry Trees": return qsTr("Cherry Trees")
        case "Desert": return qsTr("Desert")
        case "Desk 1": return qsTr("Desk 1")
        case "Office": return qsTr("Office")
        case "Seoul": return qsTr("Seoul")
        case "Paris": return qsTr("Paris")
        case "Manhattan": return qsTr("Manhattan")
        case "Hong Kong": return qsTr("Hong Kong")
        case "London": return qsTr("London")
        case "Vintage Steelblue": return qsTr("Vintage Steelblue")
        case "Paper": return qsTr("Paper")
        case "Notepad": return qsTr("Notepad")
        default: return ""
        }
    }
    function markSelection() {
        footerLabel.text = ""
        for (var i = 0; i < images.length; ++i) {
            if (images[i][0] === selectedStyle) {
                footerLabel.text = titleFor(images[i][0])
                grid.currentIndex = i
            }
        }
    }

    objectName: "pickerBackgroundImageSelectionGrid"
    width: grid.width
    height: contentHeight
    onSelectedStyleChanged: markSelection()
    Component.onCompleted: markSelection()

    GridView {
        id: grid
        objectName: "backgroundImageGrid"
        interactive: root.contentFlickable
        cellWidth: 100 * XATheme.scale
        cellHeight: 160 * XATheme.scale
        width: 3 * cellWidth
        height: contentHeight
        model: root.images.length

        delegate: Item {
            id: cell

            required property int index
            readonly property string name: root.images[index][0]
            readonly property bool marked: GridView.isCurrentItem

            objectName: "imageCell_" + name
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                id: frame
                x: 5 * XATheme.scale
                // The frame ends where the label starts.
                y: 4 * XATheme.scale
                width: 90 * XATheme.scale
                height: 134 * XATheme.scale
                color: "transparent"
                border.width: 1
                border.color: cell.marked ? XATheme.colors.themeMark : XATheme.colors.thumbFrame

                Image {
                    anchors.fill: parent
                    anchors.margins: 1
                    fillMode: Image.PreserveAspectCrop
                    source: "qrc:/wallicons/QMLUI/Wallpapers/" + root.images[cell.index][1]
                }
            }
            Rectangle {
                objectName: "imageLabel_" + cell.name
                x: 5 * XATheme.scale
                y: 138 * XATheme.scale
                width: 90 * XATheme.scale
                height: 16 * XATheme.scale
                radius: 3 * XATheme.scale
                color: cell.marked ? XATheme.colors.themeMark : XATheme.colors.themeLabel

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: root.titleFor(cell.name)
                    font: XATheme.fonts.gridLabel
                    color: cell.marked ? XATheme.colors.paper : XATheme.colors.ink
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    root.autohidePicker()
                    root.imageSelected(cell.name)
                }
            }
        }
    }
    Rectangle {
        id: footer
        objectName: "backgroundImageFooter"
        anchors.top: grid.bottom
        width: grid.width
        height: 32 * XATheme.scale
        color: "transparent"

        Rectangle {
            width: parent.width
            height: 1
            color: XATheme.colors.gridFooterLine
        }
        Text {
            id: footerLabel
            objectName: "backgroundImageFooterText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            font: XATheme.fonts.dialogInfo
            color: XATheme.colors.gridFooterText
        }
    }
}
