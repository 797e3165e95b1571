import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One entry of the library: its icon, its name and its count, indented by
// its depth in the tree.
Rectangle {
    id: root

    required property string name
    required property string uid
    required property string itemType
    required property string count
    required property int level
    required property string iconPath
    property bool selected: false
    property bool darkStyle: false
    property string iconSource: ""

    signal clicked()
    signal rightClicked()

    objectName: "libraryRow"
    height: 30 * XATheme.scale
    color: root.selected ? XATheme.colors.sidebarSelection : "transparent"

    Image {
        id: icon
        objectName: "libraryRowIcon"
        anchors.verticalCenter: parent.verticalCenter
        x: (12 + 14 * Math.max(0, root.level)) * XATheme.scale
        width: 16 * XATheme.scale
        height: width
        source: root.iconSource !== "" ? root.iconSource : root.iconPath
        fillMode: Image.PreserveAspectFit
        visible: source != ""
    }
    Text {
        objectName: root.uid === "GLOBAL INBOX" ? "sidebarInboxLabel" : "libraryRowText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: icon.right
        anchors.leftMargin: 6 * XATheme.scale
        anchors.right: countLabel.left
        anchors.rightMargin: 6 * XATheme.scale
        elide: Text.ElideRight
        text: root.name
        textFormat: Text.PlainText
        color: XATheme.colors.sidebarText
        font: XATheme.fonts.sidebarRow
    }
    Text {
        id: countLabel
        objectName: "libraryRowCount"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12 * XATheme.scale
        visible: root.count !== "" && root.count !== "-1" && root.count !== "0"
        text: root.count
        textFormat: Text.PlainText
        color: XATheme.colors.secondaryText
        font: XATheme.fonts.sidebarRow
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                root.rightClicked()
            else
                root.clicked()
        }
    }
}
