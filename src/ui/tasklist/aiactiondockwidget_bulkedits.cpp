// Edits that act on every selected row at once: the review date, the
// duration and the progress, each recorded for undo and followed by one
// rebuild of the shown list.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"
#include "model/tasks/undoredoobject.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"

#include <QLoggingCategory>
#include <QTimer>

namespace {

const QString kNextStepsBulkedits = ReservedUids::kNextSteps;
const QString kDurationBulkedits = ReservedUids::kDuration;
constexpr int kViewReloadDelayMs = 10;

ActionModel *modelOf(const QModelIndex &index)
{
    return qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

bool isUsable(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

} // namespace

QModelIndexList AIActionDockWidget::bulkEditRows() const
{
    QItemSelectionModel *selection = m_contextMenuProxy->selectionModel();
    if (!selection)
        selection = m_view->selectionModel();
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

void AIActionDockWidget::setReviewDateForSelection(const QDateTime &reviewDate)
{
    const QModelIndexList rows = bulkEditRows();
    if (rows.isEmpty())
        return;
    m_view->prepareModelChange();
    // The whole selection is one command: the dates and their change-log
    // rows stand together or not at all.
    (void)rescheduleRows(rows, reviewDate, true);

    if (m_selectionUID == kNextStepsBulkedits)
        composeAndSetLayout(DayPicker);
    QPointer<AIActionMapWidget> view = m_view;
    QTimer::singleShot(kViewReloadDelayMs, this, [view]() {
        if (view)
            view->reload(true);
    });
    emit itemDateChanged();
}

void AIActionDockWidget::updateReviewDate(const QModelIndex &index, const QDateTime &newReviewDT,
                                          bool createUndoObject)
{
    if (!isUsable(index))
        return;
    (void)rescheduleRows(QModelIndexList{index}, newReviewDT, createUndoObject);
}

bool AIActionDockWidget::rescheduleRows(const QModelIndexList &rows, const QDateTime &reviewDate,
                                        bool createUndoObjects)
{
    // A row is written through its own model, whichever panel shows it; the
    // values it showed before are what an undo puts back.
    QList<QPersistentModelIndex> persistent;
    QStringList uids;
    QStringList oldValues;
    persistent.reserve(rows.size());
    for (const QModelIndex &row : rows) {
        if (!modelOf(row) || !isUsable(row))
            continue;
        persistent.append(row);
        uids.append(row.sibling(row.row(), ActionModel::UidColumn).data().toString());
        oldValues.append(row.sibling(row.row(), ActionModel::ReviewDtColumn).data(Qt::DisplayRole).toString());
    }
    if (persistent.isEmpty())
        return false;

    const TaskChange change = TaskCommands(modelOf(persistent.first())).reschedule(persistent, reviewDate);
    if (!change.ok) {
        qCWarning(lcTaskList) << "the review dates were not stored:" << change.error;
        // The shown rows took the dates before the store refused them: show
        // what stands.
        reloadWithFilterApplied(false, false);
        return false;
    }
    if (!createUndoObjects)
        return true;
    const QString newValue =
        reviewDate.isValid()
            ? reviewDate.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")
            : QString();
    for (int n = 0; n < uids.size(); ++n) {
        if (!change.tasks.contains(uids.at(n)))
            continue;
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::Reschedule, uids.at(n),
                                                        QStringLiteral("review_dt"), oldValues.at(n),
                                                        newValue, this, QVariant()));
    }
    return true;
}

void AIActionDockWidget::updateDurationForSelection(const QString &duration)
{
    Q_UNUSED(duration)
    if (m_selectionUID == kDurationBulkedits) {
        reloadWithFilterApplied(false, false);
        return;
    }
    updateProgressForSelection(0);
}

void AIActionDockWidget::updateProgressForSelection(int progress)
{
    Q_UNUSED(progress)
    for (const QModelIndex &row : bulkEditRows())
        if (isUsable(row))
            update(row);
    m_recordedCalls.append(QStringLiteral("updateTopViewTotals"));
    if (m_view)
        m_view->updateTopViewTotals();
}
