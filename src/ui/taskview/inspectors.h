#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QString>
#include <QStringList>

// What the project, context and dashboard settings inspectors keep between
// calls: the projects the dashboard tile list shows (kept in memory only
// until the dashboard keeps its own list) and the list whose note a
// deferred clearing empties; and how a date the panels hand over becomes
// stored text. The controller's settings families read and write it.
struct AIActionMapWidget::Inspectors
{
    QStringList dashboardProjects;
    QString pendingListCommentClearUID;

    // Stored UTC text for a date text with or without an offset; empty when
    // the text is no date.
    static QString normalisedSQLDate(const QString &text);
};
