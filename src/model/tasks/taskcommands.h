#pragma once

#include <QDateTime>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class ActionModel;
class TaskUid;

// What one user command changed: the tasks it wrote, and the projects and
// contexts whose counts moved with them, read while the command ran so
// that the controllers announce the change without asking again.
struct TaskChange
{
    // The command's unit of work was committed.
    bool ok = false;
    // The unit of work began; false: the store refused to begin it, and
    // nothing was tried.
    bool begun = false;
    // Why nothing stands, when the store said so; empty otherwise.
    QString error;
    // The task the command made (an add or a copy) or acted on.
    QString uid;
    // Every task the command wrote, in the order it wrote them.
    QStringList tasks;
    QStringList projects;
    QStringList contexts;
};

// A new task: where it goes, what it is, and what the shown list gives it.
struct NewTask
{
    enum class Place {
        Sibling,
        Child
    };
    Place place = Place::Sibling;
    // The shown row the task goes beside or below; invalid: the top level.
    QModelIndex reference;
    int row = -1;
    int taskType = -1; // the project's default when negative
    QString title;
    QString review;  // UTC text, or empty
    QString project; // empty: the reference row's or the view's project
    bool shown = true;
    // The kanban lane the task joins, or empty.
    QString lane;
    // A column the shown list gives every task added to it, and its value.
    QString field;
    QVariant value;
};

// A quick add: one task, or one task per line of a list, filed in one
// project. Every task takes the same values.
struct QuickAdd
{
    // Where the tasks go; the store files what no list may hold in the inbox.
    QString project;
    QStringList titles;
    QString comment; // HTML, or empty
    // UTC texts as stored, or empty.
    QString review;
    QString start;
    QString due;
    // The pseudo task whose plain context links every task takes, or empty.
    QString linksFrom;
    // What the list the tasks were typed for gives them: empty or 0, nothing.
    QString duration;
    int flag = 0;
    int priority = 0;
};

// The commands a user gives to tasks, one call each. Every call owns its
// unit of work: the task rows, their change-log rows and their push-queue
// rows stand together or not at all, and the model's shown rows follow.
// A reserved or empty UID names no task: the call changes nothing.
class TaskCommands
{
public:
    explicit TaskCommands(ActionModel *model);

    [[nodiscard]] TaskChange add(const NewTask &task);
    // Completes the task at that moment; a shown row shows it at once.
    [[nodiscard]] TaskChange complete(const QString &uid, const QDateTime &when,
                                      const QModelIndex &shownRow = QModelIndex());
    // The same for a task whose UID the caller has read and checked.
    [[nodiscard]] TaskChange complete(const TaskUid &task, const QDateTime &when,
                                      const QModelIndex &shownRow = QModelIndex());
    [[nodiscard]] TaskChange reopen(const QString &uid, const QModelIndex &shownRow = QModelIndex());
    [[nodiscard]] TaskChange trash(const QString &uid);
    [[nodiscard]] TaskChange restore(const QString &uid);
    // One task column, as the model's setValueForUID() writes it.
    [[nodiscard]] TaskChange editField(const QString &uid, const QString &field, const QVariant &value);
    // The task and its subtree into another project.
    [[nodiscard]] TaskChange move(const QString &uid, const QString &project);
    // A copy of the task in the project, open and at the top level.
    [[nodiscard]] TaskChange copy(const QString &uid, const QString &project);
    // Every title of the quick add as a new task, all or none; uid is the
    // last task made. The links every task took count already.
    [[nodiscard]] TaskChange quickAdd(const QuickAdd &add);
    // A new review date (invalid: none) for shown rows, each written through
    // the model that shows it, so that every panel shows it at once; rows
    // that name no task are passed over. The rows of every model make one
    // unit of work per connection. A review date moves no project's or
    // context's count: the change names only the tasks.
    [[nodiscard]] TaskChange reschedule(const QList<QPersistentModelIndex> &rows, const QDateTime &when);

private:
    // The task's project and contexts, as they stand before the command.
    void noteTask(TaskChange &change, const QString &uid) const;
    // Runs write inside one unit of work; the change stands when write
    // returned true and the unit committed.
    template<typename Write>
    TaskChange run(TaskChange change, Write write) const;
    // A command on one existing task: nothing for an empty or reserved UID;
    // otherwise the change names the task, its project (and alsoProject)
    // and contexts as they stand before write runs in its unit of work.
    template<typename Write>
    TaskChange onTask(const QString &uid, Write write, const QString &alsoProject = QString()) const;
    template<typename Write>
    TaskChange onTask(const TaskUid &task, Write write, const QString &alsoProject = QString()) const;

    QPointer<ActionModel> m_model;
};
