import QtQuick 2.12
import com.tallyforge.MapNodeItem 1.0

// A task or header node of the mind map and the work-breakdown structure.
// It shows what the task view loads into it, lays itself out, and turns
// clicks, edits and drags into calls on the view ("QtHandler"). Texts that
// come from data are plain text: titles and pills arrive from peers.
MapNodeItem {
    id: root

    // Set by the factory, beside the scale and style the node type carries.
    property int currentProjectType: 0
    property int mapStyle: 0
    property bool isFlatModel: true
    // Loaded by the view, beside the task's values the node type carries.
    property int contextPillCount: 0
    // Set by the tree walk.
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    // Node state.
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0

    // The node's scale, measures, colours, layout and its answer to a drag
    // are the node type's (MapNodeItem), not bindings of each node's own.

    // What the node shows is made by the node itself (MapNodeItem) from
    // ItemViewBasicFace.qml when it first shows. A map makes a node for
    // every task, and most of them lie far from the shown place: the view
    // makes those hidden, and until they show a node is its values, its
    // place and its size, which is all that keys, lookups and the layout
    // read.
}
