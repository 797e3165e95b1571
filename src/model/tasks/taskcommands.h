#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class ActionModel;

// What one user command changed: the tasks it wrote, and the projects and
// contexts whose counts moved with them, read while the command ran so
// that the controllers announce the change without asking again.
struct TaskChange
{
    // The command's unit of work was committed.
    bool ok = false;
    // Why nothing stands, when the store said so; empty otherwise.
    QString error;
    // The task the command made (an add or a copy) or acted on.
    QString uid;
    QStringList tasks;
    QStringList projects;
    QStringList contexts;
};

// A new task: where it goes, what it is, and what the shown list gives it.
struct NewTask
{
    enum class Place { Sibling, Child };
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
    [[nodiscard]] TaskChange reopen(const QString &uid, const QModelIndex &shownRow = QModelIndex());
    [[nodiscard]] TaskChange trash(const QString &uid);
    [[nodiscard]] TaskChange restore(const QString &uid);
    // One task column, as the model's setValueForUID() writes it.
    [[nodiscard]] TaskChange editField(const QString &uid, const QString &field, const QVariant &value);
    // The task and its subtree into another project.
    [[nodiscard]] TaskChange move(const QString &uid, const QString &project);
    // A copy of the task in the project, open and at the top level.
    [[nodiscard]] TaskChange copy(const QString &uid, const QString &project);

private:
    // The task's project and contexts, as they stand before the command.
    void noteTask(TaskChange &change, const QString &uid) const;
    // Runs write inside one unit of work; the change stands when write
    // returned true and the unit committed.
    template<typename Write>
    TaskChange run(TaskChange change, Write write) const;

    QPointer<ActionModel> m_model;
};
