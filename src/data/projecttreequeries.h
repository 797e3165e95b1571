#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The walks over one project tree that the library, the template import and
// the template export share. Every walk keeps a set of the UIDs it has seen:
// synced data and template files can hold loops, and a loop ends the walk.
// The walks run without recursion, so a deep tree cannot exhaust the stack.
//
// A query that fails ends the walk with what was found so far; *error (when
// given) then holds the driver's text, else it is left empty.
class ProjectTreeQueries
{
public:
    ProjectTreeQueries() = delete;

    // The UID of the lane that stands for "not on any lane".
    static QString backlogLaneUID(); // "INTERNAL SWIMLANE BACKLOG"

    // The live subprojects below uid, depth first, each followed at once by
    // its own; uid itself is not listed. An empty uid lists the live
    // top-level projects (super_uid empty or NULL) and everything below them.
    static QStringList subprojectUIDs(const QSqlDatabase &db, const QString &uid, QString *error = nullptr);

    // Every task of the project, trashed ones too, each followed by the tasks
    // filed under that task's UID, in the order the rows were written.
    static QStringList taskUIDs(const QSqlDatabase &db, const QString &uid, QString *error = nullptr);

    // The backlog pseudo lane, then the project's live lanes in their manual
    // order (lanes without a sort row last). A database without lanes, or
    // with lanes of an older layout that belong to no project, gives only
    // the backlog.
    static QStringList swimLaneUIDs(const QSqlDatabase &db, const QString &uid, QString *error = nullptr);
};
