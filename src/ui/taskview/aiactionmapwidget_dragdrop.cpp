// Drag and drop, kanban and dashboard: the dashboard's toggle, menu and panels, a
// link dropped on the map, the board's card found in its lane, the tasks a
// drag carries, and a node made a drag source.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/nodeitem.h"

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

void TaskViewTaskFace::selectPanel(const QString &paneluid, int loadflag)
{
    for (QQuickItem *panel : qAsConst(_dashboardframemap)) {
        if (PanelItem *each = PanelItem::from(panel))
            each->setIsSelected(each->uid() == paneluid && each->loadflag() == loadflag);
    }
}

void TaskViewTaskFace::adjustDashboardPanelSize(int lineHeight)
{
    Q_UNUSED(lineHeight)
    standIn("adjustDashboardPanelSize");
}

QQuickItem *TaskViewTaskFace::nodeInSwimLaneForUID(const QString &swimLaneUID, const QString &nodeUID) const
{
    for (QQuickItem *lane : _kanbanswimlanemap) {
        if (!lane || lane->property("uid").toString() != swimLaneUID)
            continue;
        QQuickItem *content = lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"));
        if (!content)
            return nullptr;
        for (QQuickItem *card : content->childItems()) {
            if (NodeItem::uidOf(card) == nodeUID)
                return card;
        }
        return nullptr;
    }
    return nullptr;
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
