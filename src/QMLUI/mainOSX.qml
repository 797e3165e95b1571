import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12

ApplicationWindow {
    id: root

    property real pixelScaleFactor: qtPixelScaleFactor
    property string shownListTitle: qsTr("Inbox")

    objectName: "mainWindow"
    title: "KestruneMe"
    x: __x
    y: __y
    width: __width
    height: __height
    minimumWidth: 400
    minimumHeight: 300
    visible: true
    color: "#f4f5f7"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: sidebar
            objectName: "librarySidebar"
            Layout.fillHeight: true
            Layout.preferredWidth: 240 * root.pixelScaleFactor
            color: "#2b2f36"

            Column {
                anchors.fill: parent
                anchors.topMargin: 12 * root.pixelScaleFactor

                Rectangle {
                    width: parent.width
                    height: 32 * root.pixelScaleFactor
                    color: "#3e84d4"

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        anchors.leftMargin: 16 * root.pixelScaleFactor
                        text: qsTr("Inbox")
                        color: "white"
                        font.pixelSize: 14 * root.pixelScaleFactor
                    }
                }
            }
        }

        Rectangle {
            objectName: "taskViewContainer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "white"

            Text {
                id: listTitle
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 20 * root.pixelScaleFactor
                text: root.shownListTitle
                font.pixelSize: 24 * root.pixelScaleFactor
                font.bold: true
                color: "#2b2f36"
            }
            Text {
                anchors.left: listTitle.left
                anchors.top: listTitle.bottom
                anchors.topMargin: 12 * root.pixelScaleFactor
                text: qsTr("No tasks in this list.")
                font.pixelSize: 13 * root.pixelScaleFactor
                color: "#7a808a"
            }
        }
    }
}
