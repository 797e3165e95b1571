#include "ui/taskview/mapnodeitem.h"

#include "ui/taskview/qmlcall.h"

#include <QPointer>

MapNodeItem::MapNodeItem(QQuickItem *parent)
    : NodeItem(parent)
{
    // What the node shows: its frame, title row, pills, footers, buttons and
    // what a drag moves.
    showPartsFrom(QStringLiteral("ItemViewBasicFace.qml"));
}

void MapNodeItem::partsChanged()
{
    QQuickItem *face = parts();
    const auto part = [face](const char *name) {
        return face ? face->property(name).value<QQuickItem *>() : nullptr;
    };
    assign(this, m_titleEditor, part("titleEditor"), &MapNodeItem::titleEditorChanged);
    assign(this, m_contextPillRow, part("contextPillRow"), &MapNodeItem::contextPillRowChanged);
    assign(this, m_dragFrame, part("dragFrame"), &MapNodeItem::dragFrameChanged);
}

void MapNodeItem::setStatus(const QVariant &status)
{
    setItemStatus(status.toInt());
}

void MapNodeItem::setRunstatus(const QVariant &runstatus)
{
    setItemRunstatus(runstatus.toInt());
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

QVariant MapNodeItem::handlerCall(const QString &name, const QVariantList &arguments)
{
    return callView(name, arguments);
}

void MapNodeItem::updateNodeLayout()
{
    emit layoutRequested();
}

void MapNodeItem::setTitle(const QVariant &title)
{
    const QString text = title.toString();
    setItemTitle(text);
    assign(this, m_defaultText, text, &MapNodeItem::defaultTextChanged);
    if (!isEditing() && m_titleEditor)
        m_titleEditor->setProperty("text", text);
}

void MapNodeItem::deselect()
{
    endEdit(true);
    setIsSelected(false);
    assign(this, m_isPartOfMultiselection, false, &MapNodeItem::isPartOfMultiselectionChanged);
}

void MapNodeItem::startEdit()
{
    setHasShown(true);
    if (isEditing() || !m_titleEditor || !m_titleEditor->property("editable").toBool())
        return;
    setIsEditing(true);
    QmlCall::invoke(m_titleEditor, "activateControl", {true});
}

void MapNodeItem::endEdit(const QVariant &success)
{
    if (!isEditing())
        return;
    setIsEditing(false);
    // The save may rebuild the scene, which frees the editor with its node.
    QPointer<QQuickItem> editor = m_titleEditor;
    if (!editor)
        return;
    if (success.toBool()) {
        const QString text = editor->property("text").toString();
        if (text != m_defaultText) {
            assign(this, m_defaultText, text, &MapNodeItem::defaultTextChanged);
            handlerCall(QStringLiteral("dataChangedByIndex"),
                        {itemModelIndex(), itemType(), QStringLiteral("name"), text});
        }
    } else {
        editor->setProperty("text", m_defaultText);
    }
    if (editor)
        QmlCall::invoke(editor, "deactivateControl");
}

void MapNodeItem::cancelDrag()
{
    if (QQuickItem *face = parts())
        QmlCall::invoke(face, "cancelDrag");
    setInDragOperation(false);
}

void MapNodeItem::changeSelectionToMe(const QVariant &modifiers)
{
    if (!isSelected() && !m_isPartOfMultiselection)
        handlerCall(QStringLiteral("changeSelectionByIndex"), {itemType(), itemModelIndex(), modifiers.toInt()});
    forceActiveFocus();
}

QVariant MapNodeItem::composeDragKeys()
{
    if (!isHeader() && m_isPartOfMultiselection) {
        const QVariant keys = handlerCall(QStringLiteral("multiSelectionDragKeys"));
        return keys.isValid() ? keys : QVariant(QVariantList());
    }
    if (!isHeader())
        return QStringList{QStringLiteral("quillstack/aiitems_id"), QStringLiteral("quillstack/drag/source/aiprojects_uid"),
                           QStringLiteral("quillstack/drag/source/type")};
    if (itemType() == QLatin1String("I"))
        return QStringList{QStringLiteral("quillstack/drag/source/aiprojects_uid"),
                           QStringLiteral("quillstack/drag/source/type")};
    return QVariantList();
}

QVariant MapNodeItem::composeDragMimeData()
{
    if (!isHeader() && m_isPartOfMultiselection) {
        const QVariant data = handlerCall(QStringLiteral("multiSelectionDragData"));
        return data.isValid() ? data : QVariant(QVariantMap());
    }
    QVariantMap data;
    if (!isHeader())
        data.insert(QStringLiteral("quillstack/aiitems_id"), itemUID());
    if (!isHeader() || itemType() == QLatin1String("I")) {
        data.insert(QStringLiteral("quillstack/drag/source/aiprojects_uid"), itemProjectUID());
        data.insert(QStringLiteral("quillstack/drag/source/type"), property("currentProjectType"));
    }
    return data;
}

void MapNodeItem::toggleCollapsed()
{
    handlerCall(itemIsCollapsed() ? QStringLiteral("expandItem") : QStringLiteral("collapseItem"),
                {itemUID(), itemProjectUID()});
}

void MapNodeItem::toggleInspector()
{
    const QVariant visible = handlerCall(QStringLiteral("isTaskInspectorVisible"));
    handlerCall(visible.userType() == QMetaType::Bool && visible.toBool() ? QStringLiteral("hideTaskInspector")
                                                                          : QStringLiteral("showTaskInspector"));
}
