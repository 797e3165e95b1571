#include "model/tasks/actionmodel.h"
#include "model/tasks/actionmodel_p.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/taskreplaywriter.h"
#include "model/tasks/logging.h"
#include "model/tasks/undoredoobject.h"

#include <functional>

// Undo and redo write a task back only while it still holds what the
// recorded change (or its last replay) left there. Anything else changed
// the task since: a command that makes no record, a sync partner, the trash
// being emptied. Writing the recorded value over such a change would lose
// it, or bring a task back that the user removed for good.

namespace {

using StoredTask = TaskReplayWriter::StoredTask;
constexpr int kPurged = TaskReplayWriter::kPurged;

// A recorded value as the task columns store it: a date-time as UTC text,
// anything else as its text; an empty or invalid value stands for NULL.
QString storedText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.userType() == QMetaType::QDateTime)
        return XAFormats::qDateTimeToSQLDate(value.toDateTime());
    return value.toString();
}

// Completion moments are long texts; a shorter remnant leaves a task open.
bool completedText(const QString &text)
{
    return text.size() >= 11;
}

// Two review dates are the same moment, whichever way each was written.
bool sameDate(const QString &stored, const QString &recorded)
{
    if (stored.isEmpty() || recorded.isEmpty())
        return stored.isEmpty() && recorded.isEmpty();
    const QDateTime a = XAFormats::sqlDateToQDateTime(stored);
    const QDateTime b = XAFormats::sqlDateToQDateTime(recorded);
    if (a.isValid() && b.isValid())
        return a == b;
    return stored == recorded;
}

// Durations are minutes; "30" and "30.0" are the same.
bool sameDuration(const QString &stored, const QString &recorded)
{
    bool storedNumber = false;
    bool recordedNumber = false;
    const double a = stored.toDouble(&storedNumber);
    const double b = recorded.toDouble(&recordedNumber);
    if (storedNumber && recordedNumber)
        return qFuzzyCompare(1.0 + a, 1.0 + b);
    return stored == recorded;
}

} // namespace

ActionModel::ReplayOutcome ActionModel::replayUndoRecord(const UndoRedoObject &record, bool undoing)
{
    ReplayOutcome outcome;
    const TaskReplayWriter writer(m_db, m_privateCloudSyncController);
    const auto read = [&writer](const QString &uid) {
        return isWritableTaskUID(uid) ? writer.read(uid) : StoredTask();
    };
    const auto stale = [&outcome](const QString &why) {
        outcome.reason = why;
        outcome.tasks.clear();
        outcome.projects.clear();
        return outcome;
    };
    const auto noteProject = [&outcome](const QString &project) {
        if (!project.isEmpty() && !outcome.projects.contains(project))
            outcome.projects << project;
    };

    // One task's new parent, and the project it then belongs to.
    struct Move
    {
        QString uid;
        QString parent;
        QString project; // empty: the task stays in its project
        QStringList subtasks;
    };
    QList<Move> moves;
    // The write a field change of one task makes, once the unit of work is open.
    std::function<bool()> fieldWrite;

    const QString uid = record.itemUID();
    const QVariant expected = undoing ? record.newValue() : record.oldValue();
    const QVariant wanted = undoing ? record.oldValue() : record.newValue();

    switch (record.actionType()) {
    case UndoRedoObject::DeleteOrRestore:
    case UndoRedoObject::CompleteOrReopen:
    case UndoRedoObject::Reschedule: {
        const StoredTask task = read(uid);
        if (!task.found)
            return stale(QStringLiteral("the task is gone"));
        if (task.deleted == kPurged)
            return stale(QStringLiteral("the task was emptied from the trash"));
        const QString field = record.changedField();
        if (record.actionType() == UndoRedoObject::DeleteOrRestore) {
            // "1" is the trash; "0" and empty are a live task.
            const bool inTrash = task.deleted == 1;
            if (inTrash != (storedText(expected) == QLatin1String("1")))
                return stale(QStringLiteral("the task moved in or out of the trash since"));
            if (storedText(wanted) == QLatin1String("1"))
                fieldWrite = [&writer, uid, now = XAFormats::qDateTimeToSQLDate(Clock::nowUtc())]() {
                    return writer.trash(uid, now);
                };
            else
                fieldWrite = [&writer, uid]() { return writer.restore(uid); };
        } else if (record.actionType() == UndoRedoObject::CompleteOrReopen) {
            // A redo stamps its own moment, so the state is compared, not the text.
            if (completedText(task.completed) != !storedText(expected).isEmpty())
                return stale(QStringLiteral("the task was completed or reopened since"));
            if (storedText(wanted).isEmpty())
                fieldWrite = [&writer, uid]() { return writer.reopen(uid); };
            else
                fieldWrite = [&writer, uid, now = XAFormats::qDateTimeToSQLDate(Clock::nowUtc())]() {
                    return writer.complete(uid, now);
                };
        } else if (field == QLatin1String("review_dt")) {
            if (!sameDate(task.review, storedText(expected)))
                return stale(QStringLiteral("the review date changed since: it is '%1', the record left '%2'")
                                 .arg(task.review, storedText(expected)));
            fieldWrite = [&writer, uid, value = storedText(wanted)]() { return writer.setReview(uid, value); };
        } else if (field == QLatin1String("duration")) {
            if (!sameDuration(task.duration, storedText(expected)))
                return stale(QStringLiteral("the duration changed since: it is '%1', the record left '%2'")
                                 .arg(task.duration, storedText(expected)));
            fieldWrite = [&writer, uid, value = storedText(wanted)]() { return writer.setDuration(uid, value); };
        } else {
            return stale(QStringLiteral("no column to reschedule: ") + field);
        }
        outcome.tasks << uid;
        noteProject(task.project);
        break;
    }
    case UndoRedoObject::NewParent:
    case UndoRedoObject::NewParentsOfDrop: {
        QStringList tasks;
        QStringList expectedParents;
        QStringList wantedParents;
        QString expectedProject;
        QString wantedProject;
        if (record.actionType() == UndoRedoObject::NewParent) {
            tasks << uid;
            expectedParents << storedText(expected);
            wantedParents << storedText(wanted);
            // A move between projects names both: {source, target}.
            if (record.extraValue().userType() == QMetaType::QStringList
                && record.extraValue().toStringList().size() == 2) {
                const QStringList projects = record.extraValue().toStringList();
                expectedProject = undoing ? projects.at(1) : projects.at(0);
                wantedProject = undoing ? projects.at(0) : projects.at(1);
            }
        } else {
            tasks = record.newValue().toStringList();
            expectedParents = (undoing ? record.extraValue() : record.oldValue()).toStringList();
            wantedParents = (undoing ? record.oldValue() : record.extraValue()).toStringList();
            if (expectedParents.size() != tasks.size() || wantedParents.size() != tasks.size())
                return stale(QStringLiteral("the lists of the record differ in length"));
        }
        for (int i = 0; i < tasks.size(); ++i) {
            const StoredTask task = read(tasks.at(i));
            if (!task.found)
                return stale(QStringLiteral("a moved task is gone: ") + tasks.at(i));
            if (task.deleted == kPurged)
                return stale(QStringLiteral("a moved task was emptied from the trash: ") + tasks.at(i));
            if (task.parent != expectedParents.at(i)
                || (!expectedProject.isEmpty() && task.project != expectedProject))
                return stale(QStringLiteral("a moved task has another parent since: ") + tasks.at(i));
            Move move{tasks.at(i), wantedParents.at(i), wantedProject, {}};
            if (!move.parent.isEmpty()) {
                const StoredTask parent = read(move.parent);
                if (!parent.found || parent.deleted == kPurged)
                    return stale(QStringLiteral("the parent is gone: ") + move.parent);
                // Below its own subtree the task would lose its place in every tree.
                if (isUIDSuperOfUID(move.uid, move.parent))
                    return stale(QStringLiteral("the parent lies inside the task's subtree: ")
                                 + move.parent);
                // Without recorded projects the parent decides: the task
                // follows a parent of another project.
                if (move.project.isEmpty())
                    move.project = parent.project;
            }
            if (move.project == task.project)
                move.project.clear();
            // The subtree travels along; read before the move, while it is
            // still in one project.
            if (!move.project.isEmpty())
                move.subtasks = subtreeUIDsForTaskUID(move.uid);
            noteProject(task.project);
            noteProject(move.project);
            outcome.tasks << move.uid << move.subtasks;
            moves.append(move);
        }
        break;
    }
    default:
        return stale(QStringLiteral("no replay for records of type ")
                     + QString::number(record.actionType()));
    }

    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return stale(QStringLiteral("no unit of work could begin"));
    bool written = !fieldWrite || fieldWrite();
    for (const Move &move : qAsConst(moves)) {
        if (move.project.isEmpty()) {
            written = written && writer.setParent(move.uid, move.parent);
            continue;
        }
        outcome.moved = true;
        const QString shareTag = shareTagForProject(move.project);
        written = written && writer.setParentAndProject(move.uid, move.parent, move.project, shareTag);
        for (const QString &subtask : move.subtasks)
            written = written && writer.setProject(subtask, move.project, shareTag);
    }
    if (!moves.isEmpty())
        outcome.moved = true;
    if (!written) {
        transaction.rollback();
        return stale(QStringLiteral("the write failed"));
    }
    if (!transaction.commit())
        return stale(QStringLiteral("the unit of work failed: ") + transaction.errorText());
    outcome.applied = true;
    return outcome;
}

QSet<QString> ActionModel::purgedTaskUIDs(const QStringList &uids) const
{
    return TaskReplayWriter(m_db).purged(uids);
}
