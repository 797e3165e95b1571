#include "ui/taskview/aiactionmapwidget.h"

#include "model/library/subtasksmodel.h"
#include "model/tasks/actionmodel.h"

#include <QQuickItem>
#include <QSettings>

// What the nodes call on the view when they are clicked, edited, expanded
// or asked for a menu. Each slot takes the node's index as the node holds
// it, a persistent index: after a reload of the model's rows and before the
// rebuild it is no longer valid, and the slot does nothing with it.

void AIActionMapWidget::dataChangedByIndex(const QModelIndex &index, const QString &itemType, const QString &field,
                                           const QString &newValue)
{
    Q_UNUSED(itemType)
    if (!index.isValid() || field != QLatin1String("name"))
        return;
    // Written through the index's own model: a node of a panel belongs to
    // the panel's model, not to the shown list's.
    auto *model = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
    if (!model)
        return;
    const QModelIndex cell = index.sibling(index.row(), ActionModel::getColumnFromFieldName(field));
    if (!cell.isValid() || cell.data().toString() == newValue)
        return;
    model->setData(cell, newValue);
}

void AIActionMapWidget::goToAttachmentForItem(const QString &uid)
{
    emit goToAttachmentForItemRequested(uid);
}

void AIActionMapWidget::showCommentInspectorForItem(const QString &uid)
{
    emit showCommentInspectorRequested(uid);
}

void AIActionMapWidget::loadSubtasksModelOnQuickItem(QQuickItem *selector, const QString &itemUID,
                                                     const QString &projectUID, const QString &text,
                                                     bool includeCompleted)
{
    if (!selector || !m_model)
        return;
    // The list shown before goes with its replacement.
    if (auto *old = selector->property("subtasksModel").value<QObject *>(); old && old->parent() == selector)
        old->deleteLater();
    auto *subtasks = new SubtasksModel(m_model->database(), projectUID, itemUID, selector, text, includeCompleted);
    selector->setProperty("subtasksModel", QVariant::fromValue<QObject *>(subtasks));
}
