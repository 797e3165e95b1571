#pragma once

#include "ui/taskview/nodeitem.h"

// The root of a mind map and work-breakdown node. A map makes a node for
// every task of the list, most of them far from where the user looks, so
// what every node carries counts thousands of times: the state the view
// sets on each node and the small operations it calls on each are part of
// the type here. Declared in a node's QML instead, each node would carry
// its own script function objects for them, which the script collector
// then walks at every collection.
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

signals:
    void isEditableChanged();
    void isDragableChanged();
    void isValidDropTargetChanged();
    void layoutCollapsedIndicatorStyleChanged();
    void isPartOfMultiselectionChanged();

private:
    bool m_isEditable = true;
    bool m_isDragable = true;
    bool m_isValidDropTarget = true;
    int m_layoutCollapsedIndicatorStyle = 0;
    bool m_isPartOfMultiselection = false;
};
