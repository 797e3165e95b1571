/*
 * Gives the columns of a task row readable setters on top of RowBuilder. Each setter passes
 * through with() to the inherited set(), which stores the value until insert() writes the row.
 * Nothing is checked against the database before that, so a wrong UID or value shows up at the
 * insert at the earliest.
 */
#pragma once

#include "support/rowbuilder.h"

// A row of aiitems: TaskBuilder(db, "T1").name("Call").project("P").insert().
// The name defaults to the UID.
class TaskBuilder : public RowBuilder
{
public:
    TaskBuilder(QSqlDatabase db, const QString &uid);

    // Returns the derived type, which set() does not; after a call to set() a chain can no longer
    // reach the task setters.
    TaskBuilder &with(const QString &column, const QVariant &value);
    TaskBuilder &name(const QString &name) { return with(QStringLiteral("name"), name); }
    TaskBuilder &project(const QString &uid) { return with(QStringLiteral("aiprojects_uid"), uid); }
    // Sets the parent alone; a subtask that belongs to a project needs project() as well.
    TaskBuilder &parent(const QString &uid) { return with(QStringLiteral("super_uid"), uid); }
    // Dates are SQL date texts (RowBuilder::sqlDate).
    TaskBuilder &start(const QString &date) { return with(QStringLiteral("start_dt"), date); }
    TaskBuilder &due(const QString &date) { return with(QStringLiteral("end_dt"), date); }
    TaskBuilder &review(const QString &date) { return with(QStringLiteral("review_dt"), date); }
    TaskBuilder &created(const QString &date) { return with(QStringLiteral("created_dt"), date); }
    TaskBuilder &completed(const QString &date)
    {
        return with(QStringLiteral("completed_dt"), date);
    }
    TaskBuilder &deleted(int flag = 1) { return with(QStringLiteral("deleted_flag"), flag); }
    // A QVariant rather than an int, so a null can be passed too.
    TaskBuilder &duration(const QVariant &minutes)
    {
        return with(QStringLiteral("duration"), minutes);
    }
    // Leaves the HTML marker alone, so after htmlComment() it would still be set.
    TaskBuilder &comment(const QString &text) { return with(QStringLiteral("comment"), text); }
    // A note stored as HTML.
    TaskBuilder &htmlComment(const QString &html);
    TaskBuilder &priority(int priority) { return with(QStringLiteral("priority"), priority); }
    TaskBuilder &flagged(int bits) { return with(QStringLiteral("flagged"), bits); }
    TaskBuilder &taskType(int type) { return with(QStringLiteral("task_type"), type); }
    TaskBuilder &repeat(const QString &rule) { return with(QStringLiteral("repeat"), rule); }
    TaskBuilder &protection(int level) { return with(QStringLiteral("protectionlevel"), level); }
    TaskBuilder &lane(const QString &uid) { return with(QStringLiteral("kanban_uid"), uid); }
};
