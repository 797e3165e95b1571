#pragma once

#include "data/sqlstatement.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The task model's lookups by UID: single columns of a task, a project or a
// context, the subtasks below a task, the contexts linked to a task or a
// project and the signed-in account's details. Each runs on the connection
// it was made with; a failed statement reads as no row. A column comes from
// a fixed list, never from the caller's text.
class TaskLookups
{
public:
    explicit TaskLookups(QSqlDatabase db);

    // ---- Tasks
    enum class TaskColumn {
        Name,
        SuperUid,
        Created,
        Review,
        Due,
        Duration,
        Project
    };
    // The column of the task's last row; empty without one.
    [[nodiscard]] QString taskColumn(const QString &uid, TaskColumn column) const;
    // The comment of the task's last row as HTML: a plain comment is
    // converted, one stored as HTML is handed over as it is.
    [[nodiscard]] QString taskHTMLComment(const QString &uid) const;
    // The whole comment of the task's first row (a list may read only its
    // head); invalid without a row.
    [[nodiscard]] QVariant wholeComment(const QString &uid) const;
    // Whether the task is a repeat template or a stored occurrence of one.
    [[nodiscard]] bool isRepeating(const QString &uid) const;
    [[nodiscard]] bool hasSubtasks(const QString &uid) const;
    [[nodiscard]] bool hasOpenSubtasks(const QString &uid) const;
    // The direct children of a task, in the project when one is given.
    [[nodiscard]] QStringList childUIDs(const QString &parentUid, const QString &projectUid) const;
    // Every task filed in the project.
    [[nodiscard]] QStringList projectTaskUIDs(const QString &projectUid) const;
    // Whether a live task (done or not) sits directly below the task.
    [[nodiscard]] bool hasLiveSubtasks(const QString &uid) const;
    // Every (child, parent) pair below the task at any depth, each once:
    // a stored loop ends the walk.
    [[nodiscard]] QList<QPair<QString, QString>> subtreeLinks(const QString &uid) const;
    // The parents of live open tasks, each once, by UID.
    [[nodiscard]] QStringList openParentUIDs() const;

    // ---- Counts of live open tasks
    // Those whose duration lies in (minimum, maximum].
    [[nodiscard]] int openCountForDuration(int minimum, int maximum) const;
    // Those whose date column lies in [from, till): the column is one of
    // the task's date columns, any other name counts 0.
    [[nodiscard]] int openCountForTimespan(const QString &dateColumn, const QString &from, const QString &till) const;

    // ---- Contexts of the shown tasks
    // The live contexts, in no order.
    [[nodiscard]] QSet<QString> liveContextUIDs() const;
    // Hands each live link (context, task), plain ones only unless role
    // links are asked for, to the visitor until it returns false.
    void visitLiveLinks(bool includeRoleLinks,
                        const std::function<bool(const QString &context, const QString &task)> &visitor) const;

    // ---- Projects
    enum class ProjectColumn {
        SuperUid,
        Created,
        Modified,
        Review,
        Start,
        End,
        Comment,
        Category,
        Flagged,
        Status,
        Runstatus,
        ViewSettings,
        DefaultsBehaviour,
        TaskType,
        TaskPriority,
        ProtectionLevel,
        ShareTag,
    };
    // The column of the project's last row; empty without one.
    [[nodiscard]] QString projectColumn(const QString &uid, ProjectColumn column) const;
    // What a new task of the project takes from it, read in one statement:
    // the columns as projectColumn() reads them, of the project's last row.
    struct ProjectDefaults
    {
        QString behaviour;
        QString taskType;
        QString priority;
        QString protection;
        QString shareTag;
    };
    [[nodiscard]] ProjectDefaults projectDefaults(const QString &uid) const;
    // Whether a project row with that UID exists, live or trashed.
    [[nodiscard]] bool projectRowExists(const QString &uid) const;
    // Whether a live project row with that UID exists.
    [[nodiscard]] bool liveProjectRowExists(const QString &uid) const;
    // Name and parent of each row of the project, in stored order.
    struct NameAndParent
    {
        QString name;
        QString parent;
    };
    [[nodiscard]] QList<NameAndParent> projectNamesAndParents(const QString &uid) const;

    // ---- Contexts
    enum class ContextColumn {
        Subject,
        SuperUid,
        Created,
        Modified,
        Flagged,
        Type,
        Status,
        ViewSettings,
        Comment
    };
    [[nodiscard]] QString contextColumn(const QString &uid, ContextColumn column) const;
    // The address and location columns a caller may name.
    [[nodiscard]] static QStringList contextTextFieldNames();
    // One of those columns; empty (and logged) for any other name.
    [[nodiscard]] QString contextTextField(const QString &uid, const QString &field) const;

    // The live contexts linked to a task with that type ("ALL" for every
    // type, empty for plain links), by subject: their UIDs or subjects.
    enum class LinkedColumn {
        Uid,
        Subject
    };
    [[nodiscard]] QStringList linkedContexts(const QString &taskUid, const QString &contextType,
                                             LinkedColumn column) const;
    // The live contexts linked to a task or a project as [uid, type,
    // subject], roles first (R, I, C, A), then plain links.
    enum class LinkOwner {
        Task,
        Project
    };
    [[nodiscard]] QList<QStringList> raciList(LinkOwner owner, const QString &uid,
                                              const QString &contextType) const;
    // The statement raciList runs.
    [[nodiscard]] static SqlStatement raciStatement(LinkOwner owner, const QString &uid, const QString &contextType);

    // ---- The signed-in account, by its e-mail address in capitals
    // The initials of first, middle and last name; empty without a row.
    [[nodiscard]] QString loginInitials(const QString &upperEmail) const;
    [[nodiscard]] QString loginImage(const QString &upperEmail) const;

private:
    QSqlDatabase m_db;
};
