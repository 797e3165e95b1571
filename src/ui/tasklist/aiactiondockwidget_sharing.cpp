#include "ui/tasklist/aiactiondockwidget.h"

// Mail, reports and exports of the shown list are not written yet: each
// command notes its call.

void AIActionDockWidget::sendCurrentListByEmail()
{
    standIn(QStringLiteral("sendCurrentListByEmail"));
}

void AIActionDockWidget::sendCurrentTaskByEmail()
{
    standIn(QStringLiteral("sendCurrentTaskByEmail"));
}

void AIActionDockWidget::exportWithManager()
{
    standIn(QStringLiteral("exportWithManager"));
}

void AIActionDockWidget::exportCurrentListAsImage()
{
    standIn(QStringLiteral("exportCurrentListAsImage"));
}

void AIActionDockWidget::exportCurrentListAsCSV()
{
    standIn(QStringLiteral("exportCurrentListAsCSV"));
}
