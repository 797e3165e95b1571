import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// One tab of an inspector's tab bar: an icon with a title, or a round
// colour block whose size tells whether the tab is selected.
Item {
    id: root

    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)
    property bool isSelected: false
    property bool displayAsColorBlock: false
    property color colorBlockBorder: "transparent"
    property color colorBlockSelectedBorder: "transparent"
    property font titleFont: XATheme.fonts.inspectorTab
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0

    property alias icon: selectionPanelIcon.source
    property alias iconVisible: selectionPanelIcon.visible
    property alias text: selectionPanelTitle.text
    property alias textVisible: selectionPanelTitle.visible
    property alias textColor: selectionPanelTitle.color
    property alias backgroundColor: selectionPanelTab.color
    property alias selectionColor: selectionPanelBottomLine.color
    property alias colorBlockColor: selectionPanelColorBlock.color

    // The colour block's side: larger while the tab is selected.
    readonly property real blockSide: Math.floor((isSelected ? 0.8 : 0.4) * height)

    signal triggered()

    objectName: "inspectorTabPanelTab"
    width: 80 * XATheme.scale
    height: 21 * XATheme.scale

    onDisplayAsColorBlockChanged: {
        selectionPanelIcon.visible = !displayAsColorBlock && selectionPanelIcon.sourceSize.width > 0
        selectionPanelTitle.visible = !displayAsColorBlock
        selectionPanelColorBlock.visible = displayAsColorBlock
    }

    Rectangle {
        id: selectionPanelTab
        objectName: "selectionPanelTab"
        anchors.fill: parent
        color: "transparent"

        Item {
            id: selectionPanelContent
            objectName: "selectionPanelContent"
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height
            width: root.displayAsColorBlock
                   ? height
                   : (selectionPanelIcon.visible ? selectionPanelIcon.width : 0)
                     + (selectionPanelTitle.visible ? selectionPanelTitle.width : 0)
                     + (selectionPanelIcon.visible && selectionPanelTitle.visible ? 10 * XATheme.scale : 0)

            Image {
                id: selectionPanelIcon
                objectName: "selectionPanelIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2 * XATheme.scale
                height: parent.height * 0.8
                width: sourceSize.height > 0 ? height * sourceSize.width / sourceSize.height : 0
                fillMode: Image.PreserveAspectFit
                // Only an image with a width takes room beside the title.
                visible: sourceSize.width > 0 && !root.displayAsColorBlock
            }
            Text {
                id: selectionPanelTitle
                objectName: "selectionPanelTitle"
                textFormat: Text.PlainText
                anchors.left: selectionPanelIcon.visible ? selectionPanelIcon.right : parent.left
                anchors.leftMargin: selectionPanelIcon.visible ? 10 * XATheme.scale : 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1 * XATheme.scale
                font: root.titleFont
                renderType: XATheme.uiFeatureRenderStyle
                color: XATheme.colors.ribbonText
            }
        }
        Rectangle {
            id: selectionPanelColorBlock
            objectName: "selectionPanelColorBlock"
            anchors.centerIn: parent
            width: root.blockSide
            height: root.blockSide
            radius: root.blockSide
            // The border's width is read from the chosen colour, not from
            // border.color: the pen tells of a new width and a new colour
            // alike, so a width bound to its own colour loops.
            readonly property color edge: root.isSelected ? root.colorBlockSelectedBorder : root.colorBlockBorder
            border.color: edge
            border.width: Qt.colorEqual(edge, "transparent") ? 0 : 1
            visible: false
        }
        Rectangle {
            id: selectionPanelBottomLine
            objectName: "selectionPanelBottomLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3 * XATheme.scale
            radius: root.pickerButtonRadius
            color: XATheme.colors.ribbonBlue
            visible: root.isSelected && !root.displayAsColorBlock
        }
    }
    MouseArea {
        objectName: "selectionPanelMouseArea"
        anchors.fill: parent
        onClicked: root.triggered()
    }
}
