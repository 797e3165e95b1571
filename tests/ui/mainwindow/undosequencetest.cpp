/*
 * Drives the main window's controller with seeded random commands and keeps a second, in-memory
 * account of what they must leave behind. runSeeds() makes one Sequence per seed and calls
 * build(), run() and finish() in that order. Each step acts on the program first, then changes
 * m_state, m_undo and m_redo to match, and compare() sets the two side by side. The controller
 * with its undo and redo stacks is shared by the seeds of a process, so finish() has to empty the
 * undo stack before the next build().
 */
#include "mainwindowharness.h"

#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "support/projectbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Long random runs of undoable commands, undo, redo and the commands that
// make no record, against a model of what undo and redo must do: a record
// is replayed only while its tasks hold what it left, else it is dropped
// and the one below is tried. After every step the stored fields the
// records cover, both stacks and the library counts are compared with that
// model. A failing seed prints its steps, and replays alone with
// KESTRUNE_UNDO_SEED.

namespace {

constexpr int kSeeds = 200;
constexpr int kSteps = 40;
// An empty project: the shown list, so that the replays alone decide what
// is reloaded.
const QString kShown = QStringLiteral("P SEQUENCE SHOWN");

// The fields the records cover, as stored.
struct Fields
{
    int deleted = 0; // 0 live, 1 trash, 2 emptied from the trash
    bool completed = false;
    QString review;
    QString duration;
    QString parent;
    QString project;

    // A task whose row is gone reads as a default Fields, whose empty project differs from the
    // modelled one, so a lost row shows up as a difference too.
    bool operator==(const Fields &o) const
    {
        return deleted == o.deleted && completed == o.completed && review == o.review
               && duration == o.duration && parent == o.parent && project == o.project;
    }
    QString text() const
    {
        return QStringLiteral("deleted %1, %2, review '%3', duration '%4', parent '%5', project '%6'")
            .arg(deleted)
            .arg(completed ? QStringLiteral("completed") : QStringLiteral("open"), review, duration,
                 parent, project);
    }
};

// One record as the model of the stacks keeps it.
struct Entry
{
    // Handed to the controller in push(). The model compares it by address with the program's
    // stacks and reads its values to work out a replay.
    UndoRedoObject *record = nullptr;
    QStringList tasks;
};

// One seed's run, on a project and eight tasks of its own: seed 12 uses "S12 T0" to "S12 T7". The
// choices are drawn from one generator in the order of the code, so an added or removed draw
// changes what a seed does after it, and a seed noted earlier no longer shows the same steps.
class Sequence
{
public:
    Sequence(int seed, MainWindowQMLIntegrated *controller, QSqlDatabase db)
        : m_seed(seed)
        , m_random(quint32(seed))
        , m_controller(controller)
        , m_db(db)
    {
        m_taskList = controller->taskListController();
        m_project = QStringLiteral("P SEQ %1").arg(seed);
        for (int i = 0; i < 8; ++i)
            m_tasks << QStringLiteral("S%1 T%2").arg(seed).arg(i);
    }

    // The empty text, or what went wrong.
    QString build()
    {
        if (!ProjectBuilder(m_db, m_project).name(QStringLiteral("Sequence %1").arg(m_seed)).insert())
            return QStringLiteral("project not stored");
        for (int i = 0; i < m_tasks.size(); ++i) {
            TaskBuilder task(m_db, m_tasks.at(i));
            task.project(m_project).name(QStringLiteral("Task %1").arg(i));
            // The last task is a subtask of the one before; one repeats.
            if (i == 7)
                task.parent(m_tasks.at(6));
            if (i == 5)
                task.repeat(QStringLiteral("every week"));
            if (!task.insert())
                return QStringLiteral("task not stored");
        }
        m_taskList->actionMapWidget()->reloadProject(QString());
        m_base = m_controller->undoStack().size();
        // finish() of the seed before undoes all it recorded. Were a record left, an undo that
        // drops stale entries could go on down into that older run, which this model knows nothing
        // of.
        if (m_base != 0)
            return QStringLiteral("the run before left records on the undo stack");
        // Records undone by earlier seeds may still lie on the redo stack. They are counted here
        // and skipped by compare(), until the first new record clears the stack and push() sets
        // this to 0.
        m_redoBase = m_controller->redoStack().size();
        m_state = read();
        return {};
    }

    // The empty text, or the first difference, with the steps so far.
    QString run()
    {
        for (int step = 0; step < kSteps; ++step) {
            QString problem = stepOnce();
            if (problem.isEmpty())
                problem = compare();
            if (!problem.isEmpty())
                return QStringLiteral("seed %1, step %2: %3\nsteps: %4")
                    .arg(m_seed)
                    .arg(step)
                    .arg(problem, m_steps.join(QStringLiteral("; ")));
        }
        return {};
    }

    // Leaves no trash and no record behind for the next seed: everything
    // still undoable is undone, step by step, and compared each time.
    QString finish()
    {
        emptyTrash();
        QString problem = compare();
        // The loop ends because every pass takes at least one entry off m_undo: replayModel()
        // removes the entries it drops as well as the one it replays.
        while (problem.isEmpty() && !m_undo.isEmpty()) {
            m_steps << QStringLiteral("undo");
            m_controller->undo();
            replayModel(true);
            problem = compare();
        }
        if (problem.isEmpty() && !m_controller->undoStack().isEmpty())
            problem = QStringLiteral("records are left on the undo stack");
        // The undos may have put tasks back into the trash.
        if (problem.isEmpty()) {
            m_steps << QStringLiteral("empty trash");
            // Undoing a restore does so: the old value of its record is "1", and the replay sets
            // deleted back to 1.
            problem = emptyTrash();
        }
        if (problem.isEmpty())
            problem = compare();
        if (!problem.isEmpty())
            return problem + QStringLiteral("\nsteps: ") + m_steps.join(QStringLiteral("; "));
        return {};
    }

private:
    // The list must not be empty: bounded(n) gives 0 to n - 1, so there has to be an index to
    // draw. Callers check first, and parentFor() starts its list with the empty parent.
    QString pick(const QStringList &from) { return from.at(int(m_random.bounded(from.size()))); }

    // Goes through m_tasks and not through m_state, because the order of a QHash may change from
    // one process to the next; the same draw must pick the same task when a seed is replayed.
    QStringList tasksWhere(const std::function<bool(const Fields &)> &test) const
    {
        QStringList found;
        for (const QString &uid : m_tasks) {
            if (test(m_state.value(uid)))
                found << uid;
        }
        return found;
    }

    // uid and every task below it, by the modelled parents.
    QStringList subtree(const QString &uid) const
    {
        QStringList below{uid};
        // The list grows while it is walked, so tasks further down are reached as well. With T7
        // under T6, T6 gives T6 and T7. The contains() test ends the walk even if parents formed a
        // ring. The uid itself is the first entry; the order of the others follows the hash and
        // must not matter to callers.
        for (int i = 0; i < below.size(); ++i) {
            for (auto it = m_state.begin(); it != m_state.end(); ++it) {
                if (it.value().parent == below.at(i) && !below.contains(it.key()))
                    below << it.key();
            }
        }
        return below;
    }

    ActionModel *model() const { return m_taskList->model(); }

    // Called after the program has carried out the command. The same pointer goes on the model's
    // stack and to the controller, which lets compare() ask for the identical record and not
    // merely an equal one.
    void push(int type, const QString &uid, const QString &field, const QVariant &oldValue,
              const QVariant &newValue, const QVariant &extra = QVariant())
    {
        auto *record = new UndoRedoObject(type, uid, field, oldValue, newValue, m_taskList, extra);
        // A drop record keeps the moved tasks in its new value, while its item is the parent they
        // went under, which may be empty. So the tasks to watch are taken from the new value here.
        Entry entry{record, type == UndoRedoObject::NewParentsOfDrop ? newValue.toStringList()
                                                                     : QStringList{uid}};
        m_undo.append(entry);
        m_redo.clear();
        m_redoBase = 0;
        m_controller->gotNewUndoObject(record);
    }

    // The recount a command asks for when it is done, as the task view and
    // the task list controller announce it.
    void announce(const QString &uid, const QString &source = QString())
    {
        m_controller->itemCountInCurrentListChanged(uid, QString());
        if (!source.isEmpty())
            m_controller->itemCountInCurrentListChanged(QString(), source);
    }

    QString stepOnce()
    {
        // The limits below share out the 100 values: 0 to 15 undo, 16 to 25 redo, and so on. A
        // branch that also asks for live or usable tasks passes the roll on when there are none: a
        // roll of 30 without a live task goes to the restore branch. The branches that make a
        // record run the command, change m_state and then push it.
        const int roll = int(m_random.bounded(100));
        const QStringList live = tasksWhere([](const Fields &f) { return f.deleted == 0; });
        // Tasks in the trash count as usable: they can still be edited and moved, and their
        // records must replay as well.
        const QStringList usable = tasksWhere([](const Fields &f) { return f.deleted != 2; });
        // Undo and redo stay within this run: the records of the runs
        // before lie below it on the stacks.
        if (roll < 16) {
            if (m_undo.isEmpty())
                return {};
            m_steps << QStringLiteral("undo");
            m_controller->undo();
            replayModel(true);
        } else if (roll < 26) {
            if (m_redo.isEmpty())
                return {};
            m_steps << QStringLiteral("redo");
            m_controller->redo();
            replayModel(false);
        } else if (roll < 33 && !live.isEmpty()) {
            const QString uid = pick(live);
            m_steps << QStringLiteral("trash ") + uid;
            model()->checkAndMarkAsDeleted(uid);
            announce(uid, QStringLiteral("GLOBAL DELETED"));
            m_state[uid].deleted = 1;
            push(UndoRedoObject::DeleteOrRestore, uid, QStringLiteral("deleted_flag"), QStringLiteral("0"),
                 QStringLiteral("1"));
        } else if (roll < 38) {
            const QStringList trashed = tasksWhere([](const Fields &f) { return f.deleted == 1; });
            if (trashed.isEmpty())
                return {};
            const QString uid = pick(trashed);
            m_steps << QStringLiteral("restore ") + uid;
            model()->undeleteItem(uid);
            announce(uid, QStringLiteral("GLOBAL DELETED"));
            m_state[uid].deleted = 0;
            push(UndoRedoObject::DeleteOrRestore, uid, QStringLiteral("deleted_flag"), QStringLiteral("1"),
                 QString(QLatin1String("")));
        } else if (roll < 46) {
            const QStringList open =
                tasksWhere([](const Fields &f) { return f.deleted != 2 && !f.completed; });
            if (open.isEmpty())
                return {};
            const QString uid = pick(open);
            m_steps << QStringLiteral("complete ") + uid;
            model()->checkAndMarkAsCompleted(uid);
            announce(uid, QStringLiteral("GLOBAL COMPLETED"));
            m_state[uid].completed = true;
            push(UndoRedoObject::CompleteOrReopen, uid, QStringLiteral("completed_dt"),
                 QString(QLatin1String("")), QDateTime::currentDateTime());
        } else if (roll < 53) {
            const QStringList done =
                tasksWhere([](const Fields &f) { return f.deleted != 2 && f.completed; });
            if (done.isEmpty())
                return {};
            const QString uid = pick(done);
            m_steps << QStringLiteral("reopen ") + uid;
            // Read before the task is reopened. m_state keeps no time, only the flag, and the
            // record needs the stored text for an undo to put back.
            const QString before = storedText(uid, QStringLiteral("completed_dt"));
            model()->uncompleteItem(uid);
            announce(uid, QStringLiteral("GLOBAL COMPLETED"));
            m_state[uid].completed = false;
            push(UndoRedoObject::CompleteOrReopen, uid, QStringLiteral("completed_dt"), before,
                 QString(QLatin1String("")));
        } else if (roll < 59 && !usable.isEmpty()) {
            const QString uid = pick(usable);
            const QString date =
                QStringLiteral("2024-04-%1 00:00:00 +0000").arg(1 + int(m_random.bounded(28)), 2, 10, QLatin1Char('0'));
            m_steps << QStringLiteral("review ") + uid + QStringLiteral(" ") + date;
            const QString before = m_state[uid].review;
            model()->setReviewDateForUID(date, uid);
            m_state[uid].review = date;
            push(UndoRedoObject::Reschedule, uid, QStringLiteral("review_dt"), before, date);
        } else if (roll < 65 && !usable.isEmpty()) {
            const QString uid = pick(usable);
            const QString minutes = QString::number(5 * (1 + int(m_random.bounded(24))));
            m_steps << QStringLiteral("duration ") + uid + QStringLiteral(" ") + minutes;
            const QString before = m_state[uid].duration;
            model()->setDurationForUID(minutes, uid);
            m_state[uid].duration = minutes;
            push(UndoRedoObject::Reschedule, uid, QStringLiteral("duration"), before, minutes);
        } else if (roll < 72 && !usable.isEmpty()) {
            const QString uid = pick(usable);
            const QString parent = parentFor({uid});
            if (parent == m_state[uid].parent)
                return {};
            m_steps << QStringLiteral("move ") + uid + QStringLiteral(" under '") + parent + QLatin1Char('\'');
            const QString before = m_state[uid].parent;
            if (!model()->setSuperUIDForUID(parent, uid, QString(), true))
                return QStringLiteral("a move was refused");
            m_state[uid].parent = parent;
            push(UndoRedoObject::NewParent, uid, QStringLiteral("super_uid"), before, parent);
        } else if (roll < 78 && usable.size() >= 3) {
            QStringList moved;
            const int count = 2 + int(m_random.bounded(2));
            while (moved.size() < count) {
                const QString uid = pick(usable);
                if (!moved.contains(uid))
                    moved << uid;
            }
            const QString parent = parentFor(moved);
            QStringList before;
            QStringList after;
            // All former parents are noted before the first move. The lists run in step: entry i
            // of before and after belongs to entry i of moved. A task may already be under the
            // chosen parent here and is moved and recorded all the same.
            for (const QString &uid : qAsConst(moved)) {
                before << m_state[uid].parent;
                after << parent;
            }
            m_steps << QStringLiteral("move ") + moved.join(QLatin1Char(',')) + QStringLiteral(" under '")
                           + parent + QLatin1Char('\'');
            for (const QString &uid : qAsConst(moved)) {
                if (!model()->setSuperUIDForUID(parent, uid, QString(), true))
                    return QStringLiteral("a move of several was refused");
                m_state[uid].parent = parent;
            }
            // In this type the old value holds the former parents, the new value the moved tasks
            // and the extra value the new parents; applyModel() reads them back that way.
            push(UndoRedoObject::NewParentsOfDrop, parent, QStringLiteral("super_uid"), before, moved, after);
        } else if (roll < 82 && !usable.isEmpty()) {
            const QString uid = pick(usable);
            m_steps << QStringLiteral("rename ") + uid;
            // Neither the name nor the priority is among Fields, so m_state stays as it is, and
            // older records must still replay over such a change.
            model()->setValueForUID(uid, QStringLiteral("name"), QStringLiteral("Renamed"));
        } else if (roll < 85 && !usable.isEmpty()) {
            const QString uid = pick(usable);
            m_steps << QStringLiteral("priority ") + uid;
            model()->setPriorityForUID(uid, 1 + int(m_random.bounded(5)));
        } else if (roll < 90 && !usable.isEmpty()) {
            // A bulk edit makes no record but changes a field records cover.
            const QString uid = pick(usable);
            // 7 to 63 in steps of 7, while the recorded durations run from 5 to 120 in steps of 5.
            // Only 35 is in both, so unless both are 35 a bulk edit makes the task's last duration
            // record stale, and the undo that reaches it has to drop it.
            const QString minutes = QString::number(7 * (1 + int(m_random.bounded(9))));
            m_steps << QStringLiteral("bulk duration ") + uid + QStringLiteral(" ") + minutes;
            model()->setDurationForUIDList(minutes, {uid});
            m_state[uid].duration = minutes;
        } else if (roll < 95) {
            m_steps << QStringLiteral("empty trash");
            return emptyTrash();
        } else if (!live.isEmpty()) {
            const QString uid = pick(live);
            m_steps << QStringLiteral("convert ") + uid;
            // Taken before the conversion, while m_state still has the tree; mid(1) leaves out the
            // converted task itself.
            const QStringList below = subtree(uid).mid(1);
            const QString project = model()->convertUIDToProject(uid);
            if (project.isEmpty())
                return QStringLiteral("a conversion failed");
            announce(uid, QStringLiteral("GLOBAL DELETED"));
            m_converted << project;
            // With B under A and C under B, converting A moves B and C to the new project. B loses
            // its parent, while C stays under B.
            for (const QString &task : below) {
                m_state[task].project = project;
                if (m_state[task].parent == uid)
                    m_state[task].parent.clear();
            }
            // The converted task ends in the trash without a record, so while it lies there an
            // older record that expects it live has to be dropped when its turn comes.
            m_state[uid].deleted = 1;
        }
        return {};
    }

    // A parent for the tasks in their project: none, or a task outside
    // their subtrees that was not emptied from the trash.
    QString parentFor(const QStringList &moved)
    {
        QStringList inside;
        for (const QString &uid : moved)
            inside << subtree(uid);
        QStringList candidates{QString()};
        const QString project = m_state[moved.first()].project;
        for (const QString &uid : qAsConst(m_tasks)) {
            const Fields &f = m_state[uid];
            bool sameProject = true;
            // True only if every moved task is in this candidate's project. Tasks picked from two
            // projects therefore have no candidate but the empty parent.
            for (const QString &m : moved)
                sameProject = sameProject && m_state[m].project == f.project;
            if (!inside.contains(uid) && f.deleted != 2 && sameProject && f.project == project)
                candidates << uid;
        }
        return pick(candidates);
    }

    QString emptyTrash()
    {
        ScriptedDialogs dialogs({1});
        // Back as soon as the signal comes: a poll would sleep on every one
        // of the run's many emptyings.
        QSignalSpy emptied(m_taskList, &AIActionDockWidget::trashEmptied);
        m_taskList->emptyTrash();
        // The signal may come while emptyTrash() still runs; wait() looks for a further one and
        // would then sit out its five seconds, so the spy is checked first.
        if (emptied.isEmpty() && !emptied.wait(5000))
            return QStringLiteral("the trash was not emptied");
        for (auto it = m_state.begin(); it != m_state.end(); ++it) {
            if (it.value().deleted == 1)
                it.value().deleted = 2;
        }
        for (auto *stack : {&m_undo, &m_redo}) {
            // Backwards, so that removing an entry does not shift those still to be looked at.
            for (int i = stack->size() - 1; i >= 0; --i) {
                // One emptied task is enough to drop a record of several. The parent a task was
                // moved to is not in the list; applyModel() finds out about an emptied parent when
                // the record's turn comes.
                for (const QString &uid : stack->at(i).tasks) {
                    if (m_state.value(uid).deleted == 2) {
                        stack->removeAt(i);
                        // The list being walked went with the entry, so the inner loop must not go
                        // on.
                        break;
                    }
                }
            }
        }
        return {};
    }

    // What undo (or redo) must do to the modelled tasks and stacks.
    void replayModel(bool undoing)
    {
        QList<Entry> &from = undoing ? m_undo : m_redo;
        QList<Entry> &to = undoing ? m_redo : m_undo;
        // With A below B on the stack and B stale, B is dropped for good, A is replayed, and only
        // A goes to the other stack. If all are stale, the stack ends empty and no task changes.
        while (!from.isEmpty()) {
            const Entry entry = from.takeLast();
            if (applyModel(*entry.record, undoing)) {
                to.append(entry);
                return;
            }
        }
    }

    bool applyModel(const UndoRedoObject &record, bool undoing)
    {
        // An undo expects the state the record left and brings back the one before; a redo works
        // the other way round. False means the record is stale, and the modelled fields are then
        // unchanged, since each case finishes its checks before it writes.
        const QVariant expected = undoing ? record.newValue() : record.oldValue();
        const QVariant wanted = undoing ? record.oldValue() : record.newValue();
        const auto text = [](const QVariant &v) { return v.toString(); };
        switch (record.actionType()) {
        case UndoRedoObject::DeleteOrRestore: {
            Fields &f = m_state[record.itemUID()];
            // Only "1" stands for the trash; any other text counts as live. Undoing a trashing
            // expects "1" and wants "0", so it fails here for a task that is live.
            if (f.deleted == 2 || (f.deleted == 1) != (text(expected) == QLatin1String("1")))
                return false;
            f.deleted = text(wanted) == QLatin1String("1") ? 1 : 0;
            return true;
        }
        case UndoRedoObject::CompleteOrReopen: {
            Fields &f = m_state[record.itemUID()];
            if (f.deleted == 2 || f.completed != !text(expected).isEmpty())
                return false;
            f.completed = !text(wanted).isEmpty();
            return true;
        }
        case UndoRedoObject::Reschedule: {
            Fields &f = m_state[record.itemUID()];
            QString &field = record.changedField() == QLatin1String("review_dt") ? f.review : f.duration;
            if (f.deleted == 2 || field != text(expected))
                return false;
            field = text(wanted);
            return true;
        }
        default:
            break;
        }
        // Moves: every task holds its recorded parent, or none moves.
        QStringList tasks{record.itemUID()};
        QStringList expectedParents{text(expected)};
        QStringList wantedParents{text(wanted)};
        if (record.actionType() == UndoRedoObject::NewParentsOfDrop) {
            tasks = record.newValue().toStringList();
            expectedParents = (undoing ? record.extraValue() : record.oldValue()).toStringList();
            wantedParents = (undoing ? record.oldValue() : record.extraValue()).toStringList();
        }
        // First pass, tests only. If the second of three tasks no longer has its expected parent,
        // the first must not have been moved, so nothing is written until all have passed.
        for (int i = 0; i < tasks.size(); ++i) {
            const Fields &f = m_state[tasks.at(i)];
            if (f.deleted == 2 || f.parent != expectedParents.at(i))
                return false;
            const QString &parent = wantedParents.at(i);
            // The wanted parent must still exist and must not have come to lie below the task,
            // which would make a ring of parents.
            if (!parent.isEmpty()
                && (m_state[parent].deleted == 2 || subtree(tasks.at(i)).contains(parent)))
                return false;
        }
        for (int i = 0; i < tasks.size(); ++i) {
            const QString &parent = wantedParents.at(i);
            // A parent in another project takes the task and its subtree along.
            if (!parent.isEmpty() && m_state[parent].project != m_state[tasks.at(i)].project) {
                const QString project = m_state[parent].project;
                for (const QString &uid : subtree(tasks.at(i)))
                    m_state[uid].project = project;
            }
            // An empty parent leaves the project as it is: the task goes to the top level of the
            // one it is in now, which after a conversion may not be the one it had when the record
            // was made.
            m_state[tasks.at(i)].parent = parent;
        }
        return true;
    }

    QString storedText(const QString &uid, const QString &column) const
    {
        QSqlQuery query(m_db);
        // The column goes into the statement as text and so has to be a name from this code; only
        // the uid is bound. The result is empty both for an empty field and for a row not found.
        query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from aiitems where uid=?"));
        query.addBindValue(uid);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0).toString();
    }

    // The run's tasks in one statement: the comparison after every step
    // reads them, and a statement per task made most of the run's cost.
    QHash<QString, Fields> read() const
    {
        QHash<QString, Fields> found;
        QStringList marks;
        for (int i = 0; i < m_tasks.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("select uid, deleted_flag, completed_dt, review_dt, duration, super_uid,"
                                     " aiprojects_uid from aiitems where uid in (")
                      + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QString &uid : m_tasks)
            query.addBindValue(uid);
        if (!query.exec())
            return found;
        while (query.next()) {
            Fields f;
            f.deleted = query.value(1).toInt();
            // A text of fewer than 11 characters counts as open, so a bare ten-character date
            // would not make a task completed.
            f.completed = query.value(2).toString().size() >= 11;
            f.review = query.value(3).toString();
            // A null duration stays apart from 0, which gives "0". Going through a number gives
            // the plain digits that the steps record, however the column holds them.
            f.duration = query.value(4).isNull() ? QString() : QString::number(query.value(4).toInt());
            f.parent = query.value(5).toString();
            f.project = query.value(6).toString();
            found.insert(query.value(0).toString().trimmed(), f);
        }
        return found;
    }

    QString compare()
    {
        const QHash<QString, Fields> stored = read();
        for (const QString &uid : qAsConst(m_tasks)) {
            if (!(stored.value(uid) == m_state.value(uid)))
                return QStringLiteral("%1 stored as %2, expected %3")
                    .arg(uid, stored.value(uid).text(), m_state.value(uid).text());
        }
        const QList<UndoRedoObject *> undo = m_controller->undoStack();
        const QList<UndoRedoObject *> redo = m_controller->redoStack();
        if (undo.size() - m_base != m_undo.size())
            return QStringLiteral("undo stack holds %1 records of this run, expected %2")
                .arg(undo.size() - m_base)
                .arg(m_undo.size());
        for (int i = 0; i < m_undo.size(); ++i) {
            if (undo.at(m_base + i) != m_undo.at(i).record)
                return QStringLiteral("undo stack differs at %1").arg(i);
        }
        // With three records left by earlier seeds, m_redoBase is 3; a stack of five must then
        // match two modelled entries, at 3 and 4.
        if (redo.size() - m_redoBase != m_redo.size())
            return QStringLiteral("redo stack holds %1 records of this run, expected %2")
                .arg(redo.size() - m_redoBase)
                .arg(m_redo.size());
        for (int i = 0; i < m_redo.size(); ++i) {
            if (redo.at(m_redoBase + i) != m_redo.at(i).record)
                return QStringLiteral("redo stack differs at %1").arg(i);
        }
        return compareCounts();
    }

    // The sidebar's counts against a count made afresh.
    QString compareCounts()
    {
        ProjectListModel *library = m_taskList->actionMapWidget()->projectModel();
        if (!library)
            return QStringLiteral("no library model");
        for (const QString &uid : QStringList{m_project, QStringLiteral("GLOBAL DELETED"),
                                              QStringLiteral("GLOBAL COMPLETED")}) {
            const QModelIndex shown = library->indexForUID(uid);
            // The archives may be folded away; the project's row is there.
            if (!shown.isValid() && uid == m_project)
                return QStringLiteral("the sidebar has no row for ") + uid;
            if (!shown.isValid())
                continue;
            const QString a = shown.data(ProjectListModel::CountRole).toString();
            const QString b = ProjectListModel::countItemsForProject(uid, 0, m_db);
            if (a != b)
                return QStringLiteral("the sidebar counts %1 for %2, a fresh count %3").arg(a, uid, b);
        }
        return {};
    }

    int m_seed;
    QRandomGenerator m_random;
    MainWindowQMLIntegrated *m_controller;
    AIActionDockWidget *m_taskList = nullptr;
    QSqlDatabase m_db;
    QString m_project;
    QStringList m_tasks;
    QStringList m_converted;
    QHash<QString, Fields> m_state;
    QList<Entry> m_undo;
    QList<Entry> m_redo;
    int m_base = 0;
    int m_redoBase = 0;
    QStringList m_steps;
};

} // namespace

class UndoSequenceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // The seeds in two halves, so that the two can run side by side.
    void seededSequences();
    void moreSeededSequences();

private:
    void runSeeds(int first, int last);

    std::unique_ptr<MainWindowHarness> m_harness;
};

void UndoSequenceTest::initTestCase()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    QSqlDatabase db = m_harness->library().database().db();
    // Thousands of small transactions: a journal file made and removed for
    // each cost more than the statements themselves. The file is the
    // test's own and never outlives it.
    if (db.driverName() == QLatin1String("QSQLITE"))
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("pragma journal_mode = memory")));
    QVERIFY(ProjectBuilder(m_harness->library().database().db(), kShown).name(QStringLiteral("Shown")).insert());
    QVERIFY(m_harness->start().isEmpty());
    m_harness->controller()->taskListController()->reloadItemsBySelection(kShown, true, 0, 0, 0, QString(), 0);
    QCoreApplication::processEvents();
}

void UndoSequenceTest::cleanupTestCase()
{
    m_harness.reset();
}

void UndoSequenceTest::seededSequences()
{
    runSeeds(1, kSeeds / 2);
}

void UndoSequenceTest::moreSeededSequences()
{
    runSeeds(kSeeds / 2 + 1, kSeeds);
}

void UndoSequenceTest::runSeeds(int first, int last)
{
    // One seed alone, to follow a failure: the half that holds it runs it.
    const QByteArray only = qgetenv("KESTRUNE_UNDO_SEED");
    if (!only.isEmpty()) {
        // Seed 150 is skipped by the first half and run by the second. A text that is no number
        // reads as 0, which is in neither, so no seed runs.
        if (only.toInt() < first || only.toInt() > last)
            return;
        first = last = only.toInt();
    }
    for (int seed = first; seed <= last; ++seed) {
        Sequence sequence(seed, m_harness->controller(), m_harness->library().database().db());
        const QString built = sequence.build();
        QVERIFY2(built.isEmpty(), qPrintable(built));
        const QString problem = sequence.run();
        // QVERIFY2 returns from here at the first failure, so the later seeds are not run and
        // finish() is not called. Records may then be left on the stack, in which case the other
        // half, run in the same process, stops in build().
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString left = sequence.finish();
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("seed %1, emptying the trash at the end: %2")
                                                .arg(seed)
                                                .arg(left)));
    }
}

KESTRUNE_TEST(UndoSequenceTest)
#include "undosequencetest.moc"
