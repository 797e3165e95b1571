import QtQuick 2.12
import com.tallyforge.XATheme 1.0

// A task row of the list, the dashboard, the matrix and the Gantt view.
// Until it is drawn it takes the values the task view hands every node
// and answers its calls, so that scenes build without errors.
Item {
    id: root
    width: 300 * XATheme.scale
    height: 40 * XATheme.scale

    property string itemUID
    property string itemType
    property string title
    property bool itemIsSelected: false
    property var itemModelIndex
    property bool isFlatModel: false
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool itemIsReadOnly: false
    property int numberOfPreviewLines: 0
    property int currentProjectType: 0
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 1
    property real _itemContainerWidth: 0
    property bool accessoryButtonVisible: false
    property bool isPartOfDashboard: false
    property string panelUID
    property int loadflag: 0
    property bool editEnabled: true
    property bool dragEnabled: true
    property bool dropEnabled: true

    // The title, so that a list shows its tasks until the row is drawn
    // in full.
    Text {
        objectName: root._itemIsSectionHeader ? "taskSectionText" : "taskRowText"
        anchors.left: parent.left
        anchors.leftMargin: 8 * XATheme.scale
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, root.width - 16 * XATheme.scale))
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root._itemIsSectionHeader ? XATheme.fonts.panelTitle : XATheme.fonts.sidebarRow
        color: root._itemIsSectionHeader ? XATheme.colors.secondaryText : XATheme.colors.titleText
    }

    function updateNodeLayout() {
    }
    function setTitle(title) {
        root.title = title
    }
    function select(startEdit) {
        root.itemIsSelected = true
    }
    function deselect() {
        root.itemIsSelected = false
    }
    function startEdit() {
    }
    function endEdit(success) {
    }
    function enableEditMode() {
        root.editEnabled = true
    }
    function disableEditMode() {
        root.editEnabled = false
    }
    function disableDragMode() {
        root.dragEnabled = false
    }
    function disableDropMode() {
        root.dropEnabled = false
    }
    function hideAccessoryButtons() {
        root.accessoryButtonVisible = false
    }
    function remove() {
        root.destroy()
    }
}
