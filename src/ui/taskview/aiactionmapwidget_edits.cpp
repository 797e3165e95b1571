// Writing the edits made in the view back to the task models: which model
// receives a write, virtual repeat occurrences stored before they are
// edited, and the refresh of the nodes that show the task.
// The bodies belong to the node interaction (nodeinteraction.h); the view's
// members at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/noteattachments.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QSignalBlocker>
#include <QSet>
#include <QTimer>

using TaskViewPrivate::cellText;
using TaskViewPrivate::taskModelOf;

namespace {

namespace names = QmlNames::TaskView;

const QString kDashboardUID = ReservedUids::kProjectDashboard;

// The fields the node editors and the inspector edit. Moves, occurrences,
// completion, deletion and sharing have operations of their own, so their
// columns are never written through a field edit.
bool isEditableField(const QString &field)
{
    static const QSet<QString> refused{
        QStringLiteral("uid"), QStringLiteral("aiprojects_uid"), QStringLiteral("super_uid"),
        QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt"), QStringLiteral("completed_dt"),
        QStringLiteral("deleted_flag"), QStringLiteral("informonprogress")};
    return ActionModel::getColumnFromFieldName(field) >= 0 && !refused.contains(field);
}

bool isUsable(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

} // namespace

// A node refreshed in place, its shown title with it.
void AIActionMapWidget::NodeInteraction::loadNodeValues(QQuickItem *node, const QModelIndex &index)
{
    const QString type = NodeItem::typeOf(node);
    m_view.loadValuesInNode(node, type, index, false);
    if (type.isEmpty())
        QmlCall::invoke(node, "setTitle", {cellText(index, ActionModel::NameColumn)});
}

// ---- The task a write is for ------------------------------------------------

bool AIActionMapWidget::NodeInteraction::makeEditable(const QModelIndex &index)
{
    ActionModel *model = showsPanels() ? modelForCurrentPanel()
                                       : m_view.m_model.data();
    if (m_view.isReadOnlySharedProject(model, m_view.m_currentProjectUID))
        return false;
    if (m_view._mapStyle == KanbanStyle)
        return true;
    if (!isUsable(index))
        return true;
    const QString repeatSuper = cellText(index, ActionModel::RepeatSuperUidColumn);
    const QString repeatDate = cellText(index, ActionModel::RepeatDtColumn);
    if (repeatDate.isEmpty() || !repeatSuper.isEmpty())
        return true;
    // A virtual occurrence: stored as a task of its own before it is edited,
    // through the model whose row it is.
    ActionModel *rows = taskModelOf(index);
    if (!rows || !rows->createRepeatPatternInstance(index)) {
        qCInfo(lcUiTaskview) << "an occurrence of" << cellText(index, ActionModel::UidColumn)
                             << "could not be stored; the edit is dropped";
        return false;
    }
    update(index);
    emit m_view.itemCountInListChanged(cellText(index, ActionModel::UidColumn),
                                       cellText(index, ActionModel::ProjectUidColumn));
    return true;
}

void AIActionMapWidget::NodeInteraction::dataChangedByIndex(const QModelIndex &index, const QString &itemType,
                                                            const QString &field, const QString &newValue)
{
    if (!isUsable(index) || !index.isValid())
        return;
    if (m_view.m_notes->taskCommentPending || m_view.m_notes->listCommentPending)
        m_view.saveCachedUpdate();
    if (itemType.isEmpty()) {
        if (m_view._readOnly)
            return;
        if (!isEditableField(field)) {
            qCInfo(lcUiTaskview) << "the field" << field << "is not written by an edit of the view";
            return;
        }
        if (ReservedUids::isReservedUid(cellText(index, ActionModel::UidColumn, Qt::DisplayRole)))
            return;
        if (!makeEditable(index))
            return;
        ActionModel *rows = taskModelOf(index);
        if (!rows || !index.isValid())
            return;
        const QModelIndex cell = index.sibling(index.row(), ActionModel::getColumnFromFieldName(field));
        if (cell.data(Qt::EditRole).toString() == newValue)
            return;
        // Written through the row's own model: a panel's or lane's model
        // announces the change itself, and the shown model only its own rows.
        rows->setData(cell, QVariant(newValue), Qt::EditRole);
        if (rows != m_view.m_model)
            reloadNode(index);
        static const QSet<QString> titleFields{QStringLiteral("name"), QStringLiteral("review_dt"),
                                               QStringLiteral("start_dt"), QStringLiteral("end_dt")};
        if (titleFields.contains(field))
            emit m_view.itemTitleChanged();
        // Dates move the badge and the day bar's counts; a title does not.
        if (field != QLatin1String("name") && titleFields.contains(field))
            emit m_view.itemDateChanged();
        if (field == QLatin1String("kanban_uid") && m_view.isTaskInspectorVisible())
            loadInspectorValues();
        return;
    }
    if (itemType == QLatin1String("I")) {
        if (!makeEditable(index))
            return;
        const QString projectUID = cellText(index, ActionModel::UidColumn, Qt::DisplayRole);
        // Section and grouping headers carry reserved UIDs: no project to rename.
        if (projectUID.isEmpty() || ReservedUids::isReservedUid(projectUID) || !m_view.m_model)
            return;
        if (!m_view.m_model->setProjectTitleForProjectUID(newValue, projectUID, true))
            qCInfo(lcUiTaskview) << "the project" << projectUID << "was not renamed";
        emit m_view.projectInvalidated(projectUID);
    }
}

// ---- Dates, repeat rules and picker values -----------------------------------

void AIActionMapWidget::NodeInteraction::dateChanged(const QString &field, const QString &sqldts)
{
    if (m_view._mapReloadIsRunning)
        return;
    if (m_view.m_notes->taskCommentPending || m_view.m_notes->listCommentPending)
        m_view.saveCachedUpdate();
    if (m_view._readOnly)
        return;
    ActionModel *model = m_view.m_currentProjectUID == kDashboardUID ? modelForCurrentPanel() : m_view.m_model.data();
    const QModelIndex index = m_view.currentIndex();
    const int column = ActionModel::getColumnFromFieldName(field);
    if (!model || !index.isValid() || column < 0)
        return;
    const QModelIndex cell = index.sibling(index.row(), column);
    const QVariant stored = cell.data(Qt::EditRole);
    if (stored.toString() == sqldts)
        return;
    QVariant value(QVariant::String);
    if (!sqldts.isEmpty()) {
        const QDateTime date = XAFormats::sqlDateToQDateTime(sqldts);
        if (!date.isValid()) {
            qCInfo(lcUiTaskview) << "the date" << sqldts << "is no date; nothing was written";
            return;
        }
        // The row may hand the date back as a date or in another text form:
        // the same moment is no change (a picker that stored it already
        // reports it here too).
        const QDateTime storedDate = stored.type() == QVariant::DateTime
                                         ? stored.toDateTime()
                                         : XAFormats::sqlDateToQDateTime(stored.toString());
        if (storedDate.isValid() && storedDate == date)
            return;
        value = date;
    } else if (stored.isNull() || stored.toString().isEmpty()) {
        return;
    }
    ActionModel *rows = taskModelOf(cell);
    if (!rows)
        return;
    rows->setData(cell, value, Qt::EditRole);
    reloadNode(index);
    emit m_view.itemDateChanged();
}

void AIActionMapWidget::NodeInteraction::dataChangedByUID(const QString &uid, const QString &field,
                                                          const QString &newValue)
{
    if (uid.isEmpty() || m_view._readOnly)
        return;
    ActionModel *model = m_view.m_currentProjectUID == kDashboardUID ? modelForCurrentPanel() : m_view.m_model.data();
    if (!model)
        return;
    const QModelIndex index = model->indexForUID(uid, QString());
    if (!index.isValid())
        return;
    dataChangedByIndex(index, QString(), field, newValue);
}

void AIActionMapWidget::NodeInteraction::repeatStringChanged(const QString &repeatString)
{
    if (m_view._mapReloadIsRunning || m_view._readOnly)
        return;
    const QModelIndex index = m_view.currentIndex();
    ActionModel *model = m_view.m_currentProjectUID == kDashboardUID ? modelForCurrentPanel() : m_view.m_model.data();
    if (!index.isValid() || !model)
        return;
    const QModelIndex cell = index.sibling(index.row(), ActionModel::RepeatColumn);
    if (cell.data(Qt::EditRole).toString() == repeatString)
        return;
    ActionModel *rows = taskModelOf(cell);
    if (!rows)
        return;
    rows->setData(cell, repeatString.isEmpty() ? QVariant(QVariant::String) : QVariant(repeatString), Qt::EditRole);
    reloadNode(index);
}

void AIActionMapWidget::NodeInteraction::selectionSetFieldToValue(const QString &field, const QVariant &value)
{
    if (m_view._readOnly)
        return;
    const QString uid = currentUID();
    const int column = ActionModel::getColumnFromFieldName(field);
    if (uid.isEmpty() || column < 0)
        return;
    if (m_view.m_currentProjectUID != kDashboardUID) {
        if (!m_view.m_model)
            return;
        const QModelIndex index = m_view.m_model->indexForUID(uid, QString());
        if (!isUsable(index))
            return;
        m_view.m_model->setData(index.sibling(index.row(), column), value, Qt::EditRole);
        update(index);
        return;
    }
    ActionModel *panel = modelForCurrentPanel();
    if (!panel)
        return;
    const QModelIndex index = panel->indexForUID(uid, QString());
    if (!isUsable(index))
        return;
    panel->setData(index.sibling(index.row(), column), value, Qt::EditRole);
    panel->reloadItemAtIndex(index);
    update(index);
}

void AIActionMapWidget::NodeInteraction::selectedItemDurationChanged(int minutes)
{
    selectionSetFieldToValue(QStringLiteral("duration"), minutes);
    updateTopViewTotals();
}

void AIActionMapWidget::NodeInteraction::selectedItemProtectionLevelChanged(int level)
{
    selectionSetFieldToValue(QStringLiteral("protectionlevel"), level);
}

void AIActionMapWidget::NodeInteraction::selectedItemProgressChanged(int percent)
{
    selectionSetFieldToValue(QStringLiteral("progresspercent"), percent);
    updateTopViewTotals();
}

void AIActionMapWidget::NodeInteraction::selectedItemAIDChanged(int type)
{
    selectionSetFieldToValue(QStringLiteral("task_type"), type);
}

void AIActionMapWidget::NodeInteraction::selectedItemPriorityChanged(int priority)
{
    selectionSetFieldToValue(QStringLiteral("priority"), priority);
}

void AIActionMapWidget::NodeInteraction::updateTopViewTotals()
{
    // The completion tests watch for the totals' refresh.
    m_view.m_recordedCalls.append(QStringLiteral("updateTopViewTotals"));
    m_view.setDuration(QString());
    m_view.setProgress(0);
}

// ---- Refreshing what shows a task ------------------------------------------------

void AIActionMapWidget::NodeInteraction::update(const QModelIndex &index)
{
    // The add commands' tests watch for the refresh.
    m_view.m_recordedCalls.append(QStringLiteral("update"));
    if (isEditing())
        return;
    m_view.saveCachedUpdate();
    if (!isUsable(index) || !index.isValid()) {
        m_view.scheduleReload(100);
        return;
    }
    reloadNode(index);
}

void AIActionMapWidget::NodeInteraction::reloadNode(const QModelIndex &index)
{
    m_view.saveCachedUpdate();
    if (m_view._nodemap.isEmpty() || !index.isValid())
        return;
    const QString uid = cellText(index, ActionModel::UidColumn, Qt::DisplayRole);
    emit m_view.itemNeedsReload(uid);
    const auto refresh = [this, &index](QQuickItem *node) {
        loadNodeValues(node, index);
        if (NodeItem::isSelectedNode(node))
            loadInspectorValues();
    };
    if (m_view.m_model && m_view.m_model->currentModelUID() == kDashboardUID) {
        // A task shown in several tiles is refreshed in each.
        const QList<QQuickItem *> nodes = m_view._nodemap;
        for (QQuickItem *node : nodes)
            if (node && NodeItem::uidOf(node) == uid)
                refresh(node);
        return;
    }
    if (m_view._mapStyle == EisenhowerStyle) {
        // A quadrant's row keeps the quadrant's width; a row still to be
        // made reads its values when it is made.
        QQuickItem *node = m_view.madeNodeForUID(uid);
        if (!node)
            return;
        // The node and the details read the quadrant's own row: a change
        // written through the shown list (an undo, a replayed edit) is read
        // into that row first. Quietly: the row's own change notice would
        // come back here.
        const QModelIndex own = TaskViewPrivate::nodeModelIndex(node);
        auto *quadrant = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(own.model()));
        if (quadrant && own.model() != index.model()) {
            const QSignalBlocker quiet(quadrant);
            quadrant->reloadItemAtIndex(own);
        }
        loadNodeValues(node, own.isValid() ? own : index);
        if (NodeItem::isSelectedNode(node))
            loadInspectorValues();
        QmlCall::invoke(node, "updateNodeLayout");
        return;
    }
    // One row is refreshed without making the rest of the list: a row whose
    // node is still to be made reads its values when it is made.
    QQuickItem *node = nullptr;
    if (!m_view.isSceneComplete()) {
        m_view.m_build->dropPendingWalkValues();
        node = m_view.madeNodeForUID(uid);
        if (!node)
            return;
    } else {
        node = nodeForUID(uid);
    }
    if (m_view._mapStyle == KanbanStyle) {
        if (node)
            refresh(node);
        else
            m_view.reloadKanbanBoard(true);
        return;
    }
    if (!node) {
        m_view.scheduleReload(m_view.m_dataChangedReloadDelay);
        return;
    }
    const double before = node->height();
    loadNodeValues(node, index);
    QmlCall::invoke(node, "updateNodeLayout");
    const double after = node->height();
    if (NodeItem::isSelectedNode(node))
        loadInspectorValues();
    m_view.adjustNodeToWidth(node, -1);
    if (!qFuzzyCompare(before + 1.0, after + 1.0))
        QTimer::singleShot(1, &m_view, &AIActionMapWidget::adjustNodemapByImplicitHeight);
}

void AIActionMapWidget::NodeInteraction::reloadTask(const QString &uid)
{
    if (m_view.m_currentProjectUID == kDashboardUID) {
        ActionModel *panel = modelForCurrentPanel();
        if (!panel)
            return;
        const QModelIndex index = panel->indexForUID(uid, QString());
        if (isUsable(index)) {
            panel->reloadItemAtIndex(index);
            update(index);
        }
    }
    if (m_view._mapStyle == KanbanStyle) {
        auto *lane = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(m_view._kanbanCurrentIndex.model()));
        if (!lane)
            return;
        const QModelIndex index = lane->indexForUID(uid, QString());
        if (isUsable(index)) {
            lane->reloadItemAtIndex(index);
            reloadNode(index);
        }
        return;
    }
    if (!m_view.m_model)
        return;
    const QModelIndex index = m_view.m_model->indexForUID(uid, QString());
    if (isUsable(index)) {
        m_view.m_model->reloadItemAtIndex(index);
        update(index);
    }
}

// ---- What the view hands on ----------------------------------------------------

bool TaskViewInteractionFace::makeEditable(const QModelIndex &index)
{
    return self().m_interaction->makeEditable(index);
}

void TaskViewInteractionFace::dataChangedByIndex(const QModelIndex &index, const QString &itemType, const QString &field,
                                                 const QString &newValue)
{
    self().m_interaction->dataChangedByIndex(index, itemType, field, newValue);
}

void TaskViewInteractionFace::dataChangedByUID(const QString &uid, const QString &field, const QString &newValue)
{
    self().m_interaction->dataChangedByUID(uid, field, newValue);
}

void TaskViewInteractionFace::repeatStringChanged(const QString &repeatString)
{
    self().m_interaction->repeatStringChanged(repeatString);
}

void TaskViewInteractionFace::selectionSetFieldToValue(const QString &field, const QVariant &value)
{
    self().m_interaction->selectionSetFieldToValue(field, value);
}

void TaskViewInteractionFace::selectedItemDurationChanged(int minutes)
{
    self().m_interaction->selectedItemDurationChanged(minutes);
}

void TaskViewInteractionFace::selectedItemProtectionLevelChanged(int level)
{
    self().m_interaction->selectedItemProtectionLevelChanged(level);
}

void TaskViewInteractionFace::selectedItemProgressChanged(int percent)
{
    self().m_interaction->selectedItemProgressChanged(percent);
}

void TaskViewInteractionFace::selectedItemAIDChanged(int type)
{
    self().m_interaction->selectedItemAIDChanged(type);
}

void TaskViewInteractionFace::selectedItemPriorityChanged(int priority)
{
    self().m_interaction->selectedItemPriorityChanged(priority);
}

void TaskViewInteractionFace::updateTopViewTotals()
{
    self().m_interaction->updateTopViewTotals();
}

void TaskViewInteractionFace::update(const QModelIndex &index)
{
    self().m_interaction->update(index);
}

void TaskViewInteractionFace::reloadNode(const QModelIndex &index)
{
    self().m_interaction->reloadNode(index);
}

void TaskViewInteractionFace::reloadTask(const QString &uid)
{
    self().m_interaction->reloadTask(uid);
}
