import QtQuick 2.15
import QtQuick.Window 2.15

// Three sidebar lists side by side, each row indented by its level:
// section headers (-2), single entries (-1), records (0 and deeper).
Window {
    id: root
    width: 960
    height: 520
    visible: true
    color: "#f4f4f4"
    title: "Library sidebar"

    readonly property int indentStep: 16

    Row {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Repeater {
            model: [
                { title: "Library", list: libraryModel },
                { title: "Projects", list: projectsModel },
                { title: "Contexts", list: contextsModel }
            ]

            Rectangle {
                required property var modelData
                width: (root.width - 48) / 3
                height: root.height - 24
                color: "white"
                border.color: "#cccccc"

                Text {
                    id: heading
                    x: 8
                    y: 6
                    text: modelData.title
                    font.pixelSize: 15
                    font.bold: true
                }

                ListView {
                    objectName: "sidebar" + modelData.title
                    anchors.fill: parent
                    anchors.topMargin: 30
                    clip: true
                    model: modelData.list

                    delegate: Item {
                        id: row
                        required property string name
                        required property string uid
                        required property string count
                        required property int level
                        required property bool hasChildren
                        required property bool isOpened
                        objectName: "row:" + uid
                        property int indent: 8 + (level + 2) * root.indentStep
                        width: ListView.view.width
                        height: level === -2 ? 26 : 21

                        Text {
                            x: row.indent - 14
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.hasChildren
                            text: row.isOpened ? "\u25BE" : "\u25B8"
                            color: "#777777"
                        }
                        Text {
                            x: row.indent
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.name
                            font.bold: row.level === -2
                            color: row.level === -2 ? "#555555" : "black"
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.count !== "-1" && row.count !== "0"
                            text: row.count
                            color: "#777777"
                        }
                    }
                }
            }
        }
    }
}
