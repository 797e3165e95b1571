import QtQuick 2.15
import QtQuick.Window 2.15

// The context picker's rows as the picker lays them out: the check box of
// the link, then the context's name.
Window {
    id: root
    width: 280
    height: 120
    visible: true
    color: "white"
    title: "Context picker"

    ListView {
        objectName: "contextPicker"
        anchors.fill: parent
        anchors.margins: 8
        model: contextModel

        delegate: Item {
            id: row
            required property string uid
            required property string name
            required property string isSelectedImagePath
            objectName: "row:" + uid
            width: ListView.view.width
            height: 28

            Image {
                objectName: "check:" + row.uid
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: row.isSelectedImagePath
            }
            Text {
                objectName: "name:" + row.uid
                x: 32
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#222222"
            }
        }
    }
}
