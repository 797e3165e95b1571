// Drag and drop, kanban and dashboard: the dashboard's toggle, menu and panel
// sizes, a link dropped on the map, the tasks a drag carries, and a node made
// a drag source.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"

#include "model/tasks/actionmodel.h"

#include <QQuickItem>

void TaskViewTaskFace::toggleProjectDashboard(int order)
{
    emit toggleProjectDashboardRequested(order);
}

void TaskViewTaskFace::loadProjectDashboardMenuFromSettings()
{
    standIn("loadProjectDashboardMenuFromSettings");
}

void TaskViewTaskFace::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                                    const QString &projectUID, int modelType,
                                    const QString &comment)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    Q_UNUSED(uri)
    Q_UNUSED(urlname)
    Q_UNUSED(projectUID)
    Q_UNUSED(modelType)
    Q_UNUSED(comment)
    standIn("dropURLOnMap");
}

void TaskViewTaskFace::adjustDashboardPanelSize(int lineHeight)
{
    Q_UNUSED(lineHeight)
    standIn("adjustDashboardPanelSize");
}

QStringList TaskViewTaskFace::getUIDListForSelection() const
{
    QStringList uids;
    if (QItemSelectionModel *selection = self().m_interaction->selectionModelForCurrentPanel()) {
        for (const QModelIndex &row : selection->selectedRows(ActionModel::UidColumn))
            uids.append(row.data().toString());
    }
    return uids;
}

void TaskViewTaskFace::initMapDragSource(QQuickItem *node)
{
    _dragSourceNode = node;
}
