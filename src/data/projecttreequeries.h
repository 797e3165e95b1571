#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The walks over the trees of projects, contexts and tasks that the task
// model, the library, the template import and the template export share. Every walk keeps a set of the UIDs it has seen:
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

    // The two tables whose records form a tree by super_uid.
    enum class Tree {
        Projects,
        Contexts
    };
    // The order of the records on each level: as they were written, or as
    // the user sees them (projects by position, then name; contexts by
    // subject; records without a position or subject first on every server).
    enum class Order {
        Written,
        Shown
    };
    // What an empty root means: the records without a parent (super_uid
    // empty or NULL), or the records whose parent is stored as the empty text.
    enum class EmptyRoot {
        TopLevel,
        EmptyParent
    };

    // The live records below uid, depth first, each followed at once by its
    // own (with directChildrenOnly only the first level); uid itself is not
    // listed.
    static QStringList subtreeUIDs(const QSqlDatabase &db, Tree tree, const QString &uid, Order order,
                                   bool directChildrenOnly, EmptyRoot emptyRoot = EmptyRoot::TopLevel,
                                   QString *error = nullptr);

    // The parents of uid in the table, nearest first, trashed and completed
    // ones too; a loop ends the list before its first repeat.
    static QStringList ancestorUIDs(const QSqlDatabase &db, const QString &table, const QString &uid);
    // Whether candidate is root itself or lies below it.
    static bool isInsideSubtree(const QSqlDatabase &db, const QString &table, const QString &root,
                                const QString &candidate);

    // The live subprojects below uid in written order, depth first, each
    // followed at once by its own; uid itself is not listed. An empty uid
    // lists the live top-level projects and everything below them.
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
