#include "ui/taskview/mapnodeitem.h"

namespace {

// Writes a value and announces it when it changed, as a QML property does.
template<typename T, typename Signal>
void assign(MapNodeItem *node, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    (node->*changed)();
}

} // namespace

MapNodeItem::MapNodeItem(QQuickItem *parent)
    : NodeItem(parent)
{
}

void MapNodeItem::setStatus(const QVariant &status)
{
    setProperty("itemStatus", status);
}

void MapNodeItem::setRunstatus(const QVariant &runstatus)
{
    setProperty("itemRunstatus", runstatus);
}

void MapNodeItem::setCollapsedIndicatorStyle(const QVariant &style)
{
    assign(this, m_layoutCollapsedIndicatorStyle, style.toInt(), &MapNodeItem::layoutCollapsedIndicatorStyleChanged);
}

void MapNodeItem::enableEditMode()
{
    assign(this, m_isEditable, true, &MapNodeItem::isEditableChanged);
}

void MapNodeItem::disableEditMode()
{
    assign(this, m_isEditable, false, &MapNodeItem::isEditableChanged);
}

void MapNodeItem::disableDragMode()
{
    assign(this, m_isDragable, false, &MapNodeItem::isDragableChanged);
}

void MapNodeItem::disableDropMode()
{
    assign(this, m_isValidDropTarget, false, &MapNodeItem::isValidDropTargetChanged);
}

void MapNodeItem::select(const QVariant &multi)
{
    const bool several = multi.userType() == QMetaType::Bool && multi.toBool();
    assign(this, m_isPartOfMultiselection, several, &MapNodeItem::isPartOfMultiselectionChanged);
    setIsSelected(true);
}

void MapNodeItem::remove()
{
    deleteLater();
}
