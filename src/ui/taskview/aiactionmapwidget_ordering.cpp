// Manual order reset, for every list or the current project, and the
// reload after a drag.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"

#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"

#include <QSettings>
#include <QTimer>

bool TaskViewTaskFace::featureCheckDebugMode()
{
    return false;
}

void TaskViewTaskFace::clearSortingForAll()
{
    if (!m_model)
        return;
    // Every project's order and every board's lane order, with their log
    // rows, go in one unit: a failure leaves all of them as they were.
    if (!m_model->removeManualSortingForAll())
        qCWarning(lcUiTaskview) << "the manual order was not reset";
    QTimer::singleShot(50, this, &AIActionMapWidget::_reloadAfterDrag);
}

void TaskViewTaskFace::clearSortingForCurrentProject()
{
    if (!m_model)
        return;
    if (!m_model->removeManualSortingForProject(currentProjectUID()))
        qCWarning(lcUiTaskview) << "the manual order of" << currentProjectUID() << "was not reset";
    QTimer::singleShot(50, this, &AIActionMapWidget::_reloadAfterDrag);
}

void TaskViewTaskFace::reloadAfterDrag()
{
    // Later, so that the drop's own handling finishes first.
    QTimer::singleShot(50, this, &AIActionMapWidget::_reloadAfterDrag);
}

void TaskViewTaskFace::_reloadAfterDrag()
{
    ActionModel *model = _mapStyle == DashboardStyle ? self().m_interaction->modelForCurrentPanel() : m_model.data();
    if (model)
        model->reloadItems();
    _dragSourceNode = nullptr;
    QTimer::singleShot(50, this, [this] { reloadTaskmap(true, QString(), false); });
}
