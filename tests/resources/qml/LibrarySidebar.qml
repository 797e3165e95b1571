import QtQuick 2.15
import QtQuick.Window 2.15

// The library sidebar with its icons: the built-in lists on a light
// background (dark icons), the projects on a dark one (white icons). Rows
// without an icon of their own ask for it as the task view does, by UID.
Window {
    id: root
    width: 560
    height: 560
    visible: true
    color: "#f4f4f4"
    title: "Library sidebar"

    function iconFor(uid, iconpath, level, white) {
        if (level === -2 || iconpath !== "")
            return iconpath
        const type = uid.indexOf("INTERNAL") === 0 ? "R" : "P"
        return icons.projectIconPath(uid, type, "0", "0", 0, white)
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Repeater {
            model: [
                { title: "Library", list: libraryModel, back: "white", ink: "#222222", white: false },
                { title: "Projects", list: projectsModel, back: "#2b3440", ink: "white", white: true }
            ]

            Rectangle {
                id: column
                required property var modelData
                width: (root.width - 30) / 2
                height: root.height - 20
                color: modelData.back
                border.color: "#cccccc"

                ListView {
                    objectName: "sidebar" + column.modelData.title
                    anchors.fill: parent
                    anchors.margins: 6
                    clip: true
                    model: column.modelData.list

                    delegate: Item {
                        id: row
                        required property string name
                        required property string uid
                        required property string iconpath
                        required property int level
                        objectName: "row:" + uid
                        width: ListView.view.width
                        height: level === -2 ? 24 : 28

                        Image {
                            objectName: "icon:" + row.uid
                            x: 8 + Math.max(0, row.level + 1) * 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            source: root.iconFor(row.uid, row.iconpath, row.level, column.modelData.white)
                            visible: source != ""
                        }
                        Text {
                            objectName: "name:" + row.uid
                            x: 40 + Math.max(0, row.level + 1) * 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.name
                            textFormat: Text.PlainText
                            font.pixelSize: row.level === -2 ? 11 : 14
                            font.bold: row.level === -2
                            color: column.modelData.ink
                        }
                    }
                }
            }
        }
    }
}
