// What the task list controller answers about itself and its shown list: the
// objects it owns, the current row and selection, the bounds of the shown
// date and duration windows, the small commands that only pass a request on
// to the view, and the notes of members that have no body yet.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

XAPrivateCloudSyncController *AIActionDockWidget::privateCloudSyncController() const
{
    return m_privateCloudSyncController;
}

AIActionMapWidget *AIActionDockWidget::actionMapWidget() const
{
    return m_view;
}

AIActionDockContextMenuProxy *AIActionDockWidget::contextMenuProxy() const
{
    return m_contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionDockWidget::libraryContextMenuProxy() const
{
    return m_libraryContextMenuProxy;
}

QModelIndex AIActionDockWidget::currentIndex() const
{
    const QModelIndex index = m_view->currentIndex();
    if (index.model() || !m_model)
        return index;
    return m_model->index(-1, 0);
}

QModelIndexList AIActionDockWidget::selectedRows() const
{
    // In a matrix the rows are selected in the panels' own selections: the
    // Edit menu and its keys act on what the user sees selected.
    QItemSelectionModel *selection = m_view->shownSelectionModel();
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

QStringList AIActionDockWidget::getUIDListForSelection() const
{
    QStringList uids;
    for (const QModelIndex &row : selectedRows())
        uids.append(row.sibling(row.row(), ActionModel::UidColumn).data().toString());
    return uids;
}

QString AIActionDockWidget::currentSelectionUID() const
{
    return m_selectionUID;
}

ActionModel *AIActionDockWidget::model() const
{
    return m_view->model();
}

void AIActionDockWidget::setLibraryVisible(bool visible)
{
    m_view->setProjectDockVisible(visible);
}

void AIActionDockWidget::setRescheduleDisplayBarType(int type)
{
    m_rescheduleDisplayBarType = type;
    emit rescheduleDisplayBarTypeChanged();
}

int AIActionDockWidget::rescheduleDisplayBarType() const
{
    return m_rescheduleDisplayBarType;
}

void AIActionDockWidget::updateSegFilterDateCounter()
{
    // The day bar counts its tasks itself; the callers' request needs nothing.
}

int AIActionDockWidget::loadFlag() const
{
    return m_loadFlag;
}

int AIActionDockWidget::memberType() const
{
    return m_memberType;
}

QDateTime AIActionDockWidget::dateWindowStart() const
{
    return m_windowStart;
}

QDateTime AIActionDockWidget::dateWindowEnd() const
{
    return m_windowEnd;
}

int AIActionDockWidget::durationLowerBound() const
{
    return m_durationLower;
}

int AIActionDockWidget::durationUpperBound() const
{
    return m_durationUpper;
}

void AIActionDockWidget::standIn(const QString &call)
{
    m_recordedCalls.append(call);
    const QString member = call.section(QLatin1Char(':'), 0, 0);
    if (!m_loggedStandIns.contains(member)) {
        m_loggedStandIns.insert(member);
        qCDebug(lcTaskList) << "the task list does not do this yet:" << member;
    }
}

QStringList AIActionDockWidget::recordedCalls() const
{
    return m_recordedCalls;
}

void AIActionDockWidget::clearRecordedCalls()
{
    m_recordedCalls.clear();
}

void AIActionDockWidget::edit()
{
    if (XAHelper::isProjectReadOnly(m_model, true, m_selectionUID))
        return;
    m_view->edit();
}

void AIActionDockWidget::editCurrentSelection()
{
    edit();
}

void AIActionDockWidget::deselectAll()
{
    m_view->deselectAll(QString());
}

void AIActionDockWidget::closeAllPicker()
{
    m_view->closeAllPickers(nullptr, false);
}

void AIActionDockWidget::closeInputPicker()
{
    emit closeInputPickerRequested();
}
