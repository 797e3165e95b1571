import QtQuick 2.15
import QtQuick.Window 2.15
import "../RibbonUI"
import "../XAControls"

// The shared controls that show pictures, on the background of a look
// preset: dark glyphs on a light preset, white glyphs on a dark one.
Window {
    id: root
    width: 460
    height: 300
    visible: true
    title: "Shared controls"

    property bool darkPreset: false
    property color ink: darkPreset ? "white" : "#222222"
    readonly property string set: darkPreset ? "qrc:/IconSetScreenLight/Regular/png/" : "qrc:/IconSetScreenDark/Regular/png/"
    readonly property string white: darkPreset ? "White" : ""
    readonly property string boxes: darkPreset ? "qrc:/Elements/png/CheckBox2White" : "qrc:/Elements/png/CheckBox2Dark"

    Column {
        x: 12
        y: 12
        spacing: 12

        Row {
            spacing: 8
            RibbonBarTabButton { objectName: "searchTab"; searchButton: true; darkColorMode: !root.darkPreset; drawBarBottomBorder: false }
            RibbonBarTabButton { objectName: "ribbonDown"; toggleRibbonButton: true; toggleRibbonDirectionDown: true; darkColorMode: !root.darkPreset; drawBarBottomBorder: false }
            RibbonBarTabButton { objectName: "ribbonUp"; toggleRibbonButton: true; toggleRibbonDirectionDown: false; darkColorMode: !root.darkPreset; drawBarBottomBorder: false }
            // The menu caret comes in one colour only, drawn for light bars.
            RibbonBarTabButton { objectName: "menuTab"; showMenuButton: true; darkColorMode: true; drawBarBottomBorder: false; visible: !root.darkPreset }
        }
        Row {
            spacing: 8
            RibbonBarSmallButton {
                objectName: "inboxButton"
                label: "Inbox"
                labelColor: root.ink
                darkColorMode: !root.darkPreset
                iconSource: root.set + "isbInbox" + root.white + ".png"
                showDropMenuButton: true
                dropMarkerIsWhite: root.darkPreset
            }
            RibbonBarSmallButton {
                objectName: "attachButton"
                label: "Attach"
                labelColor: root.ink
                darkColorMode: !root.darkPreset
                iconSource: "qrc:/Elements/png/770-paperclip20px.png"
                visible: !root.darkPreset
            }
            XADialogButton { objectName: "findButton"; text: "Find"; iconSource: "image://theme/edit-find"; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 10
            Repeater {
                model: ["isbInbox", "isbProjectFlagged", "isbContextPeople", "isbReviewUrgent", "isbReviewRepeating", "isbTrash"]
                Image {
                    required property string modelData
                    objectName: "icon:" + modelData
                    width: 24
                    height: 24
                    source: root.set + modelData + root.white + ".png"
                }
            }
            Repeater {
                model: ["1191-file-type-image", "1194-file-type-sound-recording", "1195-file-type-html"]
                Image {
                    required property string modelData
                    objectName: "attachment:" + modelData
                    // Attachment kinds are drawn for the light attachment browser.
                    visible: !root.darkPreset
                    width: 24
                    height: 24
                    source: "qrc:/Elements/png/" + modelData + ".png"
                }
            }
        }
        Row {
            spacing: 14
            Repeater {
                model: [true, false]
                Row {
                    required property bool modelData
                    spacing: 6
                    Image {
                        objectName: modelData ? "checkedBox" : "uncheckedBox"
                        width: 16
                        height: 16
                        source: root.boxes + (modelData ? "Checked" : "Unchecked") + "16px.png"
                    }
                    Text {
                        text: modelData ? "Assigned" : "Not assigned"
                        color: root.ink
                        font.pixelSize: 13
                    }
                }
            }
            XADialogIcon { objectName: "dialogIcon"; source: "qrc:/DialogAndEditorIcons/png/CheckmarkWhite75px.png"; width: 48 }
        }
    }
}
