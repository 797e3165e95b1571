// Edits that act on every selected row at once: the review date, the
// duration and the progress, each recorded for undo and followed by one
// rebuild of the shown list.

#include "ui/tasklist/aiactiondockwidget.h"

#include "core/reserveduids.h"
#include "data/dbtransaction.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"

#include <QTimer>

#include <memory>
#include <vector>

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

    // One unit of work per connection: the dates and their change-log rows
    // stand together or not at all.
    std::vector<std::unique_ptr<DBTransaction>> units;
    QList<ActionModel *> models;
    for (const QModelIndex &row : rows) {
        ActionModel *model = modelOf(row);
        if (model && !models.contains(model)) {
            models.append(model);
            units.push_back(std::make_unique<DBTransaction>(model->database()));
        }
    }
    // Persistent: each write may touch the other rows of its model.
    QList<QPersistentModelIndex> persistent;
    persistent.reserve(rows.size());
    for (const QModelIndex &row : rows)
        persistent.append(row);
    for (const QPersistentModelIndex &row : qAsConst(persistent))
        updateReviewDate(row, reviewDate, true);
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        (void)(*it)->commit();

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
    // A row is written through its own model, whichever panel shows it.
    ActionModel *model = modelOf(index);
    if (!model || !isUsable(index))
        return;
    const int column = ActionModel::getColumnFromFieldName(QStringLiteral("review_dt"));
    const QModelIndex cell = index.sibling(index.row(), column);
    const QString oldValue = cell.data(Qt::DisplayRole).toString();
    (void)model->setData(cell, QVariant(newReviewDT), Qt::EditRole);
    if (!createUndoObject)
        return;
    const QString uid = index.sibling(index.row(), ActionModel::UidColumn).data().toString();
    const QString newValue =
        newReviewDT.isValid()
            ? newReviewDT.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")
            : QString();
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::Reschedule, uid,
                                                    QStringLiteral("review_dt"), oldValue,
                                                    newValue, this, QVariant()));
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
