#pragma once

#include "ui/taskview/nodeitem.h"

#include <QColor>
#include <QFont>

// The root of a mind map and work-breakdown node. A map makes a node for
// every task of the list, most of them far from where the user looks, so
// what every node carries counts thousands of times: the state the view
// sets on each node, the colours, font and parts its QML binds, and the
// operations the view and the node's own parts call on it (the title edit,
// the selection, the drag, the buttons) are part of the type here.
// Declared in a node's QML instead, each node would carry its own script
// function objects for them and a script value for each colour, font, text
// and part, which the script collector then walks at every collection.
class MapNodeItem : public NodeItem
{
    Q_OBJECT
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
    // Bound in the node's QML to the theme and the node's scale.
    Q_PROPERTY(QFont previewFont MEMBER m_previewFont NOTIFY previewFontChanged)
    Q_PROPERTY(QString hidpi MEMBER m_hidpi NOTIFY hidpiChanged)
    // Parts of the node's body; null while the node is hollow.
    Q_PROPERTY(QQuickItem *titleEditor MEMBER m_titleEditor NOTIFY titleEditorChanged)
    Q_PROPERTY(QQuickItem *contextPillRow MEMBER m_contextPillRow NOTIFY contextPillRowChanged)
    Q_PROPERTY(QQuickItem *dragFrame MEMBER m_dragFrame NOTIFY dragFrameChanged)

public:
    explicit MapNodeItem(QQuickItem *parent = nullptr);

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
    // Asks the node's QML to lay the node out anew (layoutRequested): its
    // colours and its height for its kind, style and preview lines.
    Q_INVOKABLE void updateNodeLayout();

signals:
    void layoutRequested();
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
    void hidpiChanged();
    void titleEditorChanged();
    void contextPillRowChanged();
    void dragFrameChanged();

protected:
    void partsChanged() override;

private:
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
