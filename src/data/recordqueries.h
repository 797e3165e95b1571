#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Lookups by UID that the task model and the library model share: names of
// projects and of the fixed lists, the project of a task, the share state of
// a project and the contexts linked to a task or a project. Each runs on the
// connection it was made with; a failed statement reads as no row.
class RecordQueries
{
public:
    explicit RecordQueries(QSqlDatabase db);

    // The display names of the fixed projects and lists. The task model
    // names them in full ("By Duration"), with a short form where one
    // exists; the library uses its own short names ("Duration") and knows
    // neither the dashboard nor the next-actions list.
    enum class TitleStyle {
        Task,
        TaskShort,
        Library
    };
    // The translated title, or a null text for a UID without one.
    static QString reservedTitle(const QString &uid, TitleStyle style);
    // The fixed lists (from "INTERNAL REVIEW OVERDUE" down): they have no row.
    static bool isFixedView(const QString &uid);
    // The stored name of the last matching row; empty without one.
    QString projectName(const QString &uid) const;
    // aiprojects_uid of the task's last row; empty without one.
    QString projectOfTask(const QString &uid) const;
    // A joined project's member rights from its last row: -1 when it carries
    // no share tag (or has no row, or the UID is reserved), else
    // publish_flag as a number (0 when empty or not a number).
    int memberType(const QString &uid) const;
    // "" without a live member row; "2" for an own project shared with
    // members (no share tag); "1" for a short access type, else the access
    // type's last character. liveProjectOnly reads the share tag of a live
    // project only.
    QString shareFlag(const QString &uid, bool liveProjectOnly) const;
    static QString shareFlag(const QString &accessType, const QString &shareTag);

    enum class LinkOwner {
        Task,
        Project
    };
    // The subjects of the contexts linked with that type (an empty type
    // for plain links, stored as '' or NULL), by subject, ", "-joined. Only
    // the link's trash flag counts: a trashed context still names what was
    // linked.
    QString linkedContextSubjects(LinkOwner owner, const QString &uid, const QString &type) const;

private:
    QSqlDatabase m_db;
};
