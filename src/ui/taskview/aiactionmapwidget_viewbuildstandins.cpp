// Least stand-ins the view build calls, until their families fill them.
#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"
#include "model/tasks/actionmodel.h"
#include "app/xaglobalshandler.h"
#include "ui/taskview/qmlcall.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

// Least forms of the members the view build calls whose own families come
// later: they keep the scene consistent and build nothing of their own.

void TaskViewDisplayFace::reloadKanbanBoard(bool restore)
{
    Q_UNUSED(restore)
    // Whatever the board shows, nothing of the list before it stays.
    resetSceneView();
    standIn("reloadKanbanBoard");
    ++m_sceneBuildCount;
}

void TaskViewDisplayFace::reloadDashboard()
{
    resetSceneView();
    standIn("reloadDashboard");
    ++m_sceneBuildCount;
}
