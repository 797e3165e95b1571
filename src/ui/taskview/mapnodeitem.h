#pragma once

#include "ui/taskview/nodeitem.h"

#include <QColor>
#include <QFont>

// The root of a mind map and work-breakdown node. A map makes a node for
// every task of the list, most of them far from where the user looks, so
// what every node carries counts thousands of times: the state the view
// sets on each node, its scale, measures and layout, the colours, font and
// parts its QML reads, and the operations the view and the node's own parts
// call on it (the title edit, the selection, the drag, the buttons) are part
// of the type here. Declared or bound in a node's QML instead, each node
// would carry its own script objects for them, which the script collector
// then walks at every collection, whether the node has shown or not.
class MapNodeItem : public NodeItem
{
    Q_OBJECT
    // The node's scale: the UI scale times the view's zoom. Its width, its
    // parts and its fonts measure by it.
    Q_PROPERTY(qreal nodeScale READ nodeScale WRITE setNodeScale NOTIFY nodeScaleChanged)
    Q_PROPERTY(qreal s READ nodeScale NOTIFY nodeScaleChanged)
    // Set by the factory: how the node looks in its list's style.
    Q_PROPERTY(int numberOfPreviewLines MEMBER m_numberOfPreviewLines NOTIFY numberOfPreviewLinesChanged)
    Q_PROPERTY(int nodeStyle MEMBER m_nodeStyle NOTIFY nodeStyleChanged)
    Q_PROPERTY(int colorMarkerStyle MEMBER m_colorMarkerStyle NOTIFY colorMarkerStyleChanged)
    Q_PROPERTY(int textColorStyle MEMBER m_textColorStyle NOTIFY textColorStyleChanged)
    // Peers may send values outside their ranges: those show as the defaults.
    Q_PROPERTY(int shownPriority READ shownPriority NOTIFY itemPriorityChanged)
    Q_PROPERTY(int shownFlag READ shownFlag NOTIFY itemFlagChanged)
    Q_PROPERTY(int shownMarker READ shownMarker NOTIFY itemBackgroundColorChanged)
    Q_PROPERTY(bool isHeader READ isHeader NOTIFY itemTypeChanged)
    Q_PROPERTY(bool isRecentlyCompletedSection READ isRecentlyCompletedSection NOTIFY itemUIDChanged)
    // The heights of the node's rows.
    Q_PROPERTY(qreal titleRowHeight READ titleRowHeight NOTIFY measuresChanged)
    Q_PROPERTY(qreal pillRowHeight READ pillRowHeight NOTIFY measuresChanged)
    Q_PROPERTY(qreal taskFooterHeight READ taskFooterHeight NOTIFY measuresChanged)
    Q_PROPERTY(qreal headerFooterHeight READ headerFooterHeight NOTIFY measuresChanged)
    Q_PROPERTY(qreal notePreviewHeight READ notePreviewHeight NOTIFY measuresChanged)
    Q_PROPERTY(bool isEditable MEMBER m_isEditable NOTIFY isEditableChanged)
    Q_PROPERTY(bool isDragable MEMBER m_isDragable NOTIFY isDragableChanged)
    Q_PROPERTY(bool isValidDropTarget MEMBER m_isValidDropTarget NOTIFY isValidDropTargetChanged)
    // 1 on the maps: the node shows whether it has collapsed children.
    Q_PROPERTY(int layoutCollapsedIndicatorStyle MEMBER m_layoutCollapsedIndicatorStyle NOTIFY
                   layoutCollapsedIndicatorStyleChanged)
    Q_PROPERTY(bool isPartOfMultiselection MEMBER m_isPartOfMultiselection NOTIFY isPartOfMultiselectionChanged)
    // The title as last saved: an edit that ends without a change, or is
    // cancelled, returns the editor to it.
    Q_PROPERTY(QString defaultText MEMBER m_defaultText NOTIFY defaultTextChanged)
    // What the node's layout worked out from its marker and style.
    Q_PROPERTY(QColor labelColor MEMBER m_labelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QColor frameColor MEMBER m_frameColor NOTIFY frameColorChanged)
    Q_PROPERTY(QColor markerBarColor MEMBER m_markerBarColor NOTIFY markerBarColorChanged)
    Q_PROPERTY(bool markerBarVisible MEMBER m_markerBarVisible NOTIFY markerBarVisibleChanged)
    Q_PROPERTY(qreal frameRadius MEMBER m_frameRadius NOTIFY frameRadiusChanged)
    // From the theme at the node's scale.
    Q_PROPERTY(QFont previewFont READ previewFont NOTIFY previewFontChanged)
    Q_PROPERTY(QString hidpi READ hidpi NOTIFY nodeScaleChanged)
    // Parts of the node's body; null while the node is hollow.
    Q_PROPERTY(QQuickItem *titleEditor MEMBER m_titleEditor NOTIFY titleEditorChanged)
    Q_PROPERTY(QQuickItem *contextPillRow MEMBER m_contextPillRow NOTIFY contextPillRowChanged)
    Q_PROPERTY(QQuickItem *dragFrame MEMBER m_dragFrame NOTIFY dragFrameChanged)

public:
    explicit MapNodeItem(QQuickItem *parent = nullptr);

    qreal nodeScale() const { return m_s; }
    void setNodeScale(qreal scale);
    QFont previewFont() const { return m_previewFont; }
    QString hidpi() const { return m_hidpi; }
    int shownPriority() const;
    int shownFlag() const;
    int shownMarker() const;
    bool isRecentlyCompletedSection() const;
    qreal titleRowHeight() const { return 28 * m_s; }
    qreal pillRowHeight() const { return 14 * m_s + 6 * m_s; }
    qreal taskFooterHeight() const { return 39 * m_s; }
    qreal headerFooterHeight() const { return 23 * m_s; }
    qreal notePreviewHeight() const;

    Q_INVOKABLE void setStatus(const QVariant &status);
    Q_INVOKABLE void setRunstatus(const QVariant &runstatus);
    Q_INVOKABLE void setCollapsedIndicatorStyle(const QVariant &style);
    Q_INVOKABLE void enableEditMode();
    Q_INVOKABLE void disableEditMode();
    Q_INVOKABLE void disableDragMode();
    Q_INVOKABLE void disableDropMode();
    // One of several selected nodes only when multi is true itself.
    Q_INVOKABLE void select(const QVariant &multi = QVariant());
    // The view frees a node this way when it takes it out of the scene.
    Q_INVOKABLE void remove();

    // The title the view loaded; an open editor keeps what the user types.
    Q_INVOKABLE void setTitle(const QVariant &title);
    Q_INVOKABLE void deselect();
    // Opens the title for editing, where the node's editor allows it.
    Q_INVOKABLE void startEdit();
    // Closes the title: saved through the view when success is true and the
    // text changed, returned to the saved title otherwise.
    Q_INVOKABLE void endEdit(const QVariant &success = QVariant());
    Q_INVOKABLE void cancelDrag();
    // A click on the node: it becomes the selection unless it is part of it.
    Q_INVOKABLE void changeSelectionToMe(const QVariant &modifiers = QVariant());
    // The keys and values a drag of this node carries.
    Q_INVOKABLE QVariant composeDragKeys();
    Q_INVOKABLE QVariant composeDragMimeData();
    Q_INVOKABLE void toggleCollapsed();
    Q_INVOKABLE void toggleInspector();
    // The view's operation by name, for the node's parts and its own
    // handlers (see NodeItem::callView).
    Q_INVOKABLE QVariant handlerCall(const QString &name, const QVariantList &arguments = QVariantList());
    // Lays the node out anew: its colours and its height for its kind,
    // style and preview lines.
    Q_INVOKABLE void updateNodeLayout();

signals:
    void nodeScaleChanged();
    void numberOfPreviewLinesChanged();
    void nodeStyleChanged();
    void colorMarkerStyleChanged();
    void textColorStyleChanged();
    void measuresChanged();
    void markerBarVisibleChanged();
    void frameRadiusChanged();
    void isEditableChanged();
    void isDragableChanged();
    void isValidDropTargetChanged();
    void layoutCollapsedIndicatorStyleChanged();
    void isPartOfMultiselectionChanged();
    void defaultTextChanged();
    void labelColorChanged();
    void frameColorChanged();
    void markerBarColorChanged();
    void previewFontChanged();
    void titleEditorChanged();
    void contextPillRowChanged();
    void dragFrameChanged();

protected:
    void partsChanged() override;

private:
    // The preview font for the node's scale and the theme's fonts; true
    // when it changed.
    bool updatePreviewFont();
    void onDragChanged();

    qreal m_s = 1;
    int m_numberOfPreviewLines = -1;
    int m_nodeStyle = 0;
    int m_colorMarkerStyle = 0;
    int m_textColorStyle = 1;
    bool m_markerBarVisible = false;
    qreal m_frameRadius = 3;
    bool m_isEditable = true;
    bool m_isDragable = true;
    bool m_isValidDropTarget = true;
    int m_layoutCollapsedIndicatorStyle = 0;
    bool m_isPartOfMultiselection = false;
    QString m_defaultText;
    QColor m_labelColor;
    QColor m_frameColor;
    QColor m_markerBarColor = Qt::transparent;
    QFont m_previewFont;
    QString m_hidpi;
    QQuickItem *m_titleEditor = nullptr;
    QQuickItem *m_contextPillRow = nullptr;
    QQuickItem *m_dragFrame = nullptr;
};
