import QtQuick 2.12
import com.tallyforge.RowNodeItem 1.0

// A task row of the list, the dashboard, the matrix and the Gantt view: the
// completion circle, the expand/collapse triangle, the title, the project
// and context pills, the attachment and note marks and the date pills, with
// a marker for a selected row. The node shows what the task view puts into
// it and reports clicks, swipes and edits back to it through QtHandler; it
// never changes the task itself.
RowNodeItem {
    id: root

    // What the task view puts into the node, beside the task's values and
    // the state the node type carries.
    property int contextPillCount: 0
    property bool isFlatModel: false
    property int _itemLevel: 0
    property int numberOfPreviewLines: 0
    property int currentProjectType: 0
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 1
    // Set by the view when the look paints the task area dark.
    property bool onDarkGround: false
    // The list lies on the look's picture: each row stands on a light card
    // of its own, so that its title reads wherever the picture is dark.
    property bool onPictureGround: false
    property real _itemContainerWidth: 0
    property bool isPartOfDashboard: false
    property var panelItem: null

    // What the row shows is made by the row itself (RowNodeItem) from
    // ItemViewTreeFace.qml when it first shows: a long list makes its far
    // rows hidden, and until they show a row is its values, its place and
    // its size, without an object or a binding more.
}
