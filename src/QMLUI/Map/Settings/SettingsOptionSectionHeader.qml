import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// The title of a group of preference rows. With `enableCollapseMode` a click
// folds the group away or opens it again; the owner hides the group's rows
// while `isCollapsed` is set.
Item {
    id: root

    property string label: ""
    property bool enableCollapseMode: false
    property bool isCollapsed: false
    property string hidpi: XATheme.imageHidpiTag(XATheme.scale)

    width: parent ? parent.width : 0
    height: 32 * XATheme.scale

    Image {
        id: caret
        objectName: "sectionHeaderCaret"
        visible: root.enableCollapseMode
        anchors.left: parent.left
        anchors.leftMargin: 12 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * XATheme.scale
        height: 16 * XATheme.scale
        source: visible ? "qrc:/Elements/png/" + (root.isCollapsed ? "carretRight" : "carretDown") + root.hidpi + ".png" : ""
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: caret.visible ? caret.right : parent.left
        anchors.leftMargin: caret.visible ? 4 * XATheme.scale : 12 * XATheme.scale
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        elide: Text.ElideRight
        font: XATheme.fonts.settingsHeader
        renderType: XATheme.uiFeatureRenderStyle
        color: XATheme.colors.settingsText
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enableCollapseMode
        onClicked: root.isCollapsed = !root.isCollapsed
    }
}
