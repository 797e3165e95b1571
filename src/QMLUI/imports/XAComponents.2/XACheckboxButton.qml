import QtQuick 2.12

// The completion box of a task: a small square frame that lights under the
// pointer and shows the tick while the task is completed. Information and
// decision tasks carry their letter instead of an empty box. It reports a
// click and leaves the completing to its host.
Item {
    id: root

    // The sharp picture for screens with more than one device pixel per point.
    property bool hidpi: ControlTheme.hidpi
    property bool isChecked: false
    property bool isSmallControl: false
    // The task type as the task stores it: 0 action, 1 information,
    // 2 decision; other values show no letter.
    property int aidType: 0
    // From ControlTheme, read once for all boxes: a list shows thousands.
    property color cellBorderNormal: ControlTheme.fieldBorder
    property color cellBorderHover: ControlTheme.accent
    property font aidFont: ControlTheme.smallFont

    signal clicked()

    readonly property bool hovered: mouseArea.containsMouse
    // The tick at the theme's resolution, written out so that both pictures
    // are named.
    readonly property string checkedImage: root.hidpi ? "qrc:/Elements/png/ActionCheckboxTaskOn25@2x.png"
                                                      : "qrc:/Elements/png/ActionCheckboxTaskOn25.png"

    implicitWidth: (isSmallControl ? 14 : 18) * ControlTheme.scale
    implicitHeight: implicitWidth
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        id: cellFrame
        objectName: "cellFrame"
        anchors.fill: parent
        color: "transparent"
        radius: 2 * ControlTheme.scale
        border.width: Math.max(1, Math.round(ControlTheme.scale))
        border.color: root.hovered ? root.cellBorderHover : root.cellBorderNormal
    }

    Image {
        id: tick
        objectName: "checkboxImage"
        anchors.centerIn: parent
        width: parent.width * 1.2
        height: width
        sourceSize.width: width
        sourceSize.height: height
        visible: root.isChecked
        source: root.isChecked ? root.checkedImage : ""
    }

    Text {
        objectName: "checkboxAidLetter"
        anchors.centerIn: parent
        visible: !root.isChecked && (root.aidType === 1 || root.aidType === 2)
        text: root.aidType === 1 ? "i" : (root.aidType === 2 ? "d" : "")
        textFormat: Text.PlainText
        color: ControlTheme.nodeDuration
        font: root.aidFont
    }

    MouseArea {
        id: mouseArea
        objectName: "checkboxMouseArea"
        anchors.fill: parent
        anchors.margins: -4 * ControlTheme.scale
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
