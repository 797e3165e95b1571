import QtQuick 2.12
import com.tallyforge.XATheme 1.0
import com.tallyforge.MapNodeItem 1.0
import com.tallyforge.AIActionMapWidget 1.0

// A task or header node of the mind map and the work-breakdown structure.
// It shows what the task view loads into it, lays itself out, and turns
// clicks, edits and drags into calls on the view ("QtHandler"). Texts that
// come from data are plain text: titles and pills arrive from peers.
MapNodeItem {
    id: root

    // The node's scale: the UI scale times the view's zoom.
    property real nodeScale: XATheme.scale
    readonly property real s: nodeScale
    hidpi: XATheme.imageHidpiTag(s)

    // Set by the factory.
    property int numberOfPreviewLines: -1
    property int currentProjectType: 0
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int textColorStyle: 1
    property bool isFlatModel: true
    // Loaded by the view, beside the task's values the node type carries.
    property int contextPillCount: 0
    // Set by the tree walk.
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    // Node state.
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    // What updateNodeLayout worked out, beside the colours the node type carries.
    labelColor: NodeTheme.ink
    frameColor: NodeTheme.paper
    property bool markerBarVisible: false
    property real frameRadius: 3

    // Peers may send values outside their ranges: those show as the defaults.
    readonly property int shownPriority: itemPriority >= 0 && itemPriority <= 8 ? itemPriority : 0
    readonly property int shownFlag: itemFlag >= 0 && itemFlag <= 3 ? itemFlag : 0
    readonly property int shownMarker: itemBackgroundColor >= 0 && itemBackgroundColor <= 9 ? itemBackgroundColor : 0
    readonly property bool isHeader: itemType !== ""
    readonly property bool isRecentlyCompletedSection: itemUID === "INTERNAL RECENTLY COMPLETED"
    readonly property real titleRowHeight: 28 * s
    readonly property real pillRowHeight: 14 * s + 6 * s
    readonly property real taskFooterHeight: 39 * s
    readonly property real headerFooterHeight: 23 * s
    readonly property real notePreviewHeight: previewFont.pixelSize * 1.2 * Math.max(0, numberOfPreviewLines)
    previewFont: (XATheme.fonts, XATheme.previewFontForNode(11 * s))

    // The node's colours and its height for its kind, style and preview
    // lines, when the view or a change of its marker or font asks.
    onLayoutRequested: {
        const marker = root.shownMarker
        let label = root.textColorStyle === AIActionMapWidget.PlainTextColorStyle ? NodeTheme.paper : NodeTheme.ink
        let frame = NodeTheme.paper
        if (root.colorMarkerStyle === AIActionMapWidget.ColorMarkerAsBackground) {
            root.markerBarVisible = false
            if (marker > 0)
                frame = XATheme.backgroundColorForIndex(marker, false)
        } else {
            root.markerBarColor = XATheme.barColorForIndex(marker, false)
            root.markerBarVisible = marker > 0
        }
        const headerLikeStyle0 = () => {
            if (root.isRecentlyCompletedSection) {
                label = NodeTheme.paper
                frame = "transparent"
            } else if (root.isHeader) {
                label = NodeTheme.paper
                frame = NodeTheme.nodeHeader
            }
        }
        if (root.nodeStyle === AIActionMapWidget.RoundedNodeStyle) {
            root.frameRadius = 3
            headerLikeStyle0()
        } else if (root.nodeStyle === AIActionMapWidget.TransparentNodeStyle) {
            root.frameRadius = 0
            if (root.colorMarkerStyle === AIActionMapWidget.ColorMarkerAsLine || root.isRecentlyCompletedSection)
                frame = "transparent"
        } else {
            root.frameRadius = 0
            headerLikeStyle0()
        }
        if (root.itemDeleted)
            frame = NodeTheme.nodeDeletedFrame
        root.labelColor = label
        root.frameColor = frame
        // The height for the node's kind and number of preview lines.
        let h = root.titleRowHeight
        if (root.numberOfPreviewLines === 0) {
            h += root.isHeader ? root.headerFooterHeight : root.pillRowHeight
        } else if (root.numberOfPreviewLines > 0) {
            if (!root.isHeader)
                h += root.pillRowHeight
            h += 1 + root.notePreviewHeight
            h += root.isHeader ? root.headerFooterHeight : root.taskFooterHeight
        }
        root.height = h
    }

    width: Math.floor(300 * s)
    height: 28 * s
    opacity: itemCompleted || itemDeleted ? 0.82 : 1.0
    onItemBackgroundColorChanged: updateNodeLayout()
    onPreviewFontChanged: updateNodeLayout()
    onInDragOperationChanged: {
        if (inDragOperation) {
            handlerCall("initMapDragSource", [root])
            handlerCall("setInDragModeForContainer", [true])
        } else {
            handlerCall("setInDragModeForContainer", [false])
        }
    }

    // What the node shows is made by the node itself (MapNodeItem) from
    // ItemViewBasicFace.qml when it first shows. A map makes a node for
    // every task, and most of them lie far from the shown place: the view
    // makes those hidden, and until they show a node is its values, its
    // place and its size, which is all that keys, lookups and the layout
    // read.
}
