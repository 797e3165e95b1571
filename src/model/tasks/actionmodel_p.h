#pragma once

// Shared by the family files of ActionModel; not part of its interface.

#include "core/reserveduids.h"
#include "model/tasks/actionitem.h"
#include "model/tasks/sqliterowreader.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace ActionModelPrivate {

// The reserved UIDs the family files test for.
const QString kNextSteps = ReservedUids::kNextSteps;
const QString kDisplayNone = ReservedUids::kDisplayNone;
const QString kBacklog = ReservedUids::kSwimlaneBacklog;
const QString kSectionHeader = ReservedUids::kSectionHeader;
const QString kRecentlyCompleted = ReservedUids::kRecentlyCompleted;

// Placeholders per statement when a list of UIDs is bound: well below the
// smallest limit of the servers and older SQLite builds (999).
constexpr int kBindBatch = 400;

// "?, ?, ?" for n values.
QString placeholders(int n);

// What one load of the tree keeps until its end: the prepared statements
// (a nested level runs the same text with other values), the children
// counts of the rows read so far, the tasks descended into (so that a
// super_uid cycle ends at the first task met again) and the sub-folders
// being loaded as sections (so that a folder cycle ends).
struct LoadState
{
    QHash<QString, QSqlQuery> queries;
    // The same statements read straight from a SQLite file; made on the
    // first read of the load.
    std::unique_ptr<SqliteRowReader> direct;
    QHash<QString, int> childCounts;
    QSet<QString> descended;
    QSet<QString> foldersOnPath;
    QHash<QString, QString> projectNames;
    int depth = 0;
};

} // namespace ActionModelPrivate
