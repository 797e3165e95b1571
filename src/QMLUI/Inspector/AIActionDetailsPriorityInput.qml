import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import XAComponents 2.0

// The task inspector's priority row: nine buttons for priorities 0 to 8.
Item {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property int itemPriority: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool darkBackgroundStyle: false
    property int pickerButtonSize: XATheme.platform === "osx" ? 20 : 32
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0

    signal triggered(int newPriority)

    objectName: "priorityInput"
    implicitWidth: buttons.width
    implicitHeight: buttons.height

    Row {
        id: buttons
        anchors.centerIn: parent
        spacing: 4 * XATheme.scale

        Repeater {
            model: 9

            XAPriorityButton {
                required property int index

                objectName: "priorityButton" + index
                priority: index
                selected: root.itemPriority === index
                width: root.pickerButtonSize * XATheme.scale
                height: root.pickerButtonSize * XATheme.scale
                radius: root.pickerButtonRadius
                darkBackground: root.darkBackgroundStyle
                onClicked: {
                    if (root.isEditable)
                        root.triggered(index)
                }
            }
        }
    }
}
