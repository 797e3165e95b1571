#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// The reads of the library sidebar and its pickers: the rows of each list
// (projects, contexts, joined projects, kanban lanes) in the order the user
// chose, single records for a reload, and lookups by UID. Each runs on the
// connection it was made with; a failed statement reads as no rows.
class LibraryQueries
{
public:
    explicit LibraryQueries(QSqlDatabase db);

    // What a projects list shows.
    struct ProjectSelection
    {
        QString searchText;      // matches anywhere in the name
        QString quickAccessCode; // "QUICK_FLAGGED", "QUICK_RED", ... or empty
        QString parentUID;       // only for an unknown code: the direct children
        int sortOrder = 0;       // 0 manual, 2 run status, 3 start, 4 end, 5 flagged, else by name
        int authenticationLevel = 0;
        bool showPaused = true;
        bool showCanceled = true;
        bool showCompleted = true;
    };
    // Own projects (no share tag) as rows of 13 texts: uid, name, type,
    // viewsettings, category, flagged, status, runstatus, task_priority,
    // task_type, informonprogress, publish_flag, super_uid.
    QVector<QStringList> projectRows(const ProjectSelection &selection) const;
    // Whether a code names a quick-access selection.
    static bool isQuickAccessCode(const QString &code);
    // Live contexts as rows of 7 texts: uid, subject, type, viewsettings,
    // flagged, status, super_uid. sortOrder: 0 manual, 7 acronym, 8 location,
    // else by subject.
    QVector<QStringList> contextRows(const QString &searchText, int sortOrder) const;
    // Joined projects (with a share tag) as rows of 12 texts, the first 12
    // of projectRows. sortOrder: 0 manual, 1 run status, 2 column order,
    // 3 start, 4 end, else flagged.
    QVector<QStringList> sharedProjectRows(const QString &searchText, int sortOrder, int authenticationLevel) const;
    int countSharedProjects(int authenticationLevel) const;
    // The live lanes of a project below parentUID (empty: the top level) as
    // rows of 7 texts: uid, name, custom_icon_id, color, flagged, status,
    // super_uid, in manual order.
    QVector<QStringList> laneRows(const QString &projectUID, const QString &parentUID) const;

    // The last stored row of one record (13 texts as projectRows, 7 as
    // contextRows); empty without one.
    QStringList projectRow(const QString &uid) const;
    QStringList contextRow(const QString &uid) const;
    // The stored name's last row as a list of one, empty without a row.
    QStringList projectNameRow(const QString &uid) const;

    enum class Tree {
        Projects,
        Contexts
    };
    // The number of live records directly below uid, as text; "" when the
    // statement failed.
    QString liveChildCount(Tree tree, const QString &uid) const;
    // The parents of live records, each once.
    QStringList liveParents(Tree tree) const;
    // The stored parent of the record; empty without one.
    QString parentOf(Tree tree, const QString &uid) const;
    // Live projects that are paused, cancelled or completed, in written order.
    QStringList inactiveProjects() const;
    // The project's live tasks, in written order.
    QStringList liveTasksOfProject(const QString &uid) const;
    // Every link row's task of the context (removed ones and repeats too).
    QStringList tasksOfContext(const QString &uid) const;
    // The access type of every live member row by the shared record's UID,
    // the first row of each winning.
    QHash<QString, QString> accessTypes() const;

private:
    QSqlDatabase m_db;
};
