#include "mainwindowharness.h"

#include "core/clock.h"
#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTimer>
#include <QSqlQuery>
#include <QTest>

namespace {
const QString kP = QStringLiteral("P UNDO P");
const QString kQ = QStringLiteral("P UNDO Q");

// A task row as the probes name it: "T1.deleted_flag".
struct Probe
{
    QString uid;
    QString column;
};

Probe probeFor(const QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    return {text.left(dot), text.mid(dot + 1)};
}

// One column of a task as stored, "NULL" for NULL.
QString stored(QSqlDatabase db, const QString &probe)
{
    const Probe p = probeFor(probe);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select ") + p.column + QStringLiteral(" from aiitems where uid=?"));
    query.addBindValue(p.uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("no row");
    const QVariant value = query.value(0);
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

QStringList storedAll(QSqlDatabase db, const QStringList &probes)
{
    QStringList values;
    for (const QString &probe : probes)
        values << stored(db, probe);
    return values;
}

// The pinned "now" of the redo, a day after the fixture's clock.
const char *kRedoTime = "2024-03-14 09:30:00 +0000";
} // namespace

// Undo and redo against the task database: every kind of record written
// back both ways, the change log, the two stacks and the reload of the
// shown list.
class UndoRedoTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void replaysEachRecord_data();
    void replaysEachRecord();
    void emptyStackOnlyRefreshesTheMenu();
    void newRecordClearsTheRedoStack();
    void typingIsUndoneAsText_data();
    void typingIsUndoneAsText();
    void dashboardIsLaidOutAgainLater_data();
    void dashboardIsLaidOutAgainLater();
    void sequencesAUserTries_data();
    void sequencesAUserTries();
    void taskBackFromTheTrashIsSelected_data();
    void taskBackFromTheTrashIsSelected();

private:
    // Runs one step of a user's sequence through the commands the user
    // reaches; the empty text, or what went wrong.
    QString runStep(const QString &step);
    // Lets a timer of this many milliseconds, started before, fire.
    void letTimersOf(int ms);
    QSqlDatabase db() const { return m_harness->library().database().db(); }
    int logRows() const { return RowBuilder::countRows(db(), QStringLiteral("aisynclog")); }

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
    AIActionDockWidget *m_taskList = nullptr;
};

void UndoRedoTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    const QSqlDatabase database = db();
    QVERIFY(ProjectBuilder(database, kP).name(QStringLiteral("P")).insert());
    QVERIFY(ProjectBuilder(database, kQ).name(QStringLiteral("Q")).insert());
    QVERIFY(TaskBuilder(database, QStringLiteral("T1")).project(kP).insert());
    QVERIFY(TaskBuilder(database, QStringLiteral("T2")).project(kP).insert());
    QVERIFY(TaskBuilder(database, QStringLiteral("T2A")).project(kP).parent(QStringLiteral("T2")).insert());
    QVERIFY(TaskBuilder(database, QStringLiteral("T3")).project(kQ).insert());
    for (const char *uid : {"T4", "T5", "T6"})
        QVERIFY(TaskBuilder(database, QLatin1String(uid)).project(kP).insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    m_taskList = m_controller->taskListController();
    // The shown list holds none of the replayed tasks, so that only the
    // replay itself reloads it.
    m_taskList->reloadItemsBySelection(QStringLiteral("GLOBAL COMPLETED"), true, 0, 0, 0, QString(), 0);
    QCoreApplication::processEvents();
}

void UndoRedoTest::cleanup()
{
    m_harness.reset();
    Clock::setFixed(QDateTime());
}

void UndoRedoTest::replaysEachRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("oldValue");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QVariant>("extra");
    // Columns set before the replay, as the recorded change left them.
    QTest::addColumn<QStringList>("setUp");
    QTest::addColumn<QStringList>("probes");
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QStringList>("redone");
    // Change-log rows each direction writes, and reloads of the shown list.
    QTest::addColumn<int>("logs");
    QTest::addColumn<int>("reloads");
    // False: the task does not hold what the record left, or cannot take
    // the recorded value; the record is dropped and nothing is written.
    QTest::addColumn<bool>("kept");

    const QString redoTime = QLatin1String(kRedoTime);
    const QVariant none;
    const QStringList nothing;

    QTest::newRow("3 trash") << 3 << "T1"
                             << "deleted_flag" << QVariant("0") << QVariant("1") << none
                             << QStringList{"T1.deleted_flag=1"} << QStringList{"T1.deleted_flag"}
                             << QStringList{"NULL"} << QStringList{"1"} << 1 << 1 << true;
    QTest::newRow("3 restore") << 3 << "T1"
                               << "deleted_flag" << QVariant("1") << QVariant("") << none
                               << nothing << QStringList{"T1.deleted_flag"} << QStringList{"1"}
                               << QStringList{"NULL"} << 1 << 1 << true;
    QTest::newRow("5 complete")
        << 5 << "T1"
        << "completed_dt" << QVariant("") << QVariant("2024-03-01 10:00:00 +0000")
        << none << QStringList{"T1.completed_dt=2024-03-01 10:00:00 +0000"}
        << QStringList{"T1.completed_dt"} << QStringList{"NULL"} << QStringList{redoTime} << 1 << 1 << true;
    QTest::newRow("7 review date, a date-time")
        << 7 << "T1"
        << "review_dt"
        << QVariant(QDateTime(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC))
        << QVariant("2024-03-20 00:00:00 +0000") << none
        << QStringList{"T1.review_dt=2024-03-20 00:00:00 +0000", "T1.duration=30"}
        << QStringList{"T1.review_dt", "T1.duration"}
        << QStringList{"2024-03-01 08:00:00 +0000", "30"}
        << QStringList{"2024-03-20 00:00:00 +0000", "30"} << 1 << 1 << true;
    QTest::newRow("7 review date, none before")
        << 7 << "T1"
        << "review_dt" << none << QVariant("2024-03-20 00:00:00 +0000") << none
        << QStringList{"T1.review_dt=2024-03-20 00:00:00 +0000"} << QStringList{"T1.review_dt"}
        << QStringList{"NULL"} << QStringList{"2024-03-20 00:00:00 +0000"} << 1 << 1 << true;
    QTest::newRow("7 duration") << 7 << "T1"
                                << "duration" << QVariant("15") << QVariant("60") << none
                                << QStringList{"T1.duration=60", "T1.review_dt=2024-03-02 00:00:00 +0000"}
                                << QStringList{"T1.duration", "T1.review_dt"}
                                << QStringList{"15", "2024-03-02 00:00:00 +0000"}
                                << QStringList{"60", "2024-03-02 00:00:00 +0000"} << 1 << 1 << true;
    QTest::newRow("8 one task") << 8 << "T1"
                                << "super_uid" << QVariant("") << QVariant("T2") << none
                                << QStringList{"T1.super_uid=T2"}
                                << QStringList{"T1.super_uid", "T1.aiprojects_uid"}
                                << QStringList{"NULL", kP} << QStringList{"T2", kP} << 1 << 1 << true;
    QTest::newRow("9 three tasks dropped")
        << 9 << "T2"
        << "super_uid" << QVariant(QStringList{"", "T1", "T2A"})
        << QVariant(QStringList{"T4", "T5", "T6"}) << QVariant(QStringList{"T2", "T2", "T2"})
        << QStringList{"T4.super_uid=T2", "T5.super_uid=T2", "T6.super_uid=T2"}
        << QStringList{"T4.super_uid", "T5.super_uid", "T6.super_uid"}
        << QStringList{"NULL", "T1", "T2A"} << QStringList{"T2", "T2", "T2"} << 3 << 1 << true;
    // A move from P to the top level of Q, recorded with both projects:
    // the subtask travels along both ways.
    QTest::newRow("8 between projects, recorded")
        << 8 << "T2"
        << "super_uid" << QVariant("") << QVariant("")
        << QVariant(QStringList{kP, kQ})
        << QStringList{"T2.aiprojects_uid=" + kQ, "T2A.aiprojects_uid=" + kQ}
        << QStringList{"T2.aiprojects_uid", "T2A.aiprojects_uid", "T2.super_uid", "T2A.super_uid"}
        << QStringList{kP, kP, "NULL", "T2"} << QStringList{kQ, kQ, "NULL", "T2"} << 2 << 1 << true;
    // Without the projects the old parent in Q takes the task there; the
    // top level then leaves it in Q.
    QTest::newRow("8 between projects, parent decides")
        << 8 << "T2"
        << "super_uid" << QVariant("T3") << QVariant("") << QVariant(42)
        << nothing
        << QStringList{"T2.aiprojects_uid", "T2A.aiprojects_uid", "T2.super_uid"}
        << QStringList{kQ, kQ, "T3"} << QStringList{kQ, kQ, "NULL"} << -1 << 1 << true;
    // The old parent now lies below the task: the model refuses it.
    QTest::newRow("8 parent inside the own subtree")
        << 8 << "T2"
        << "super_uid" << QVariant("T2A") << QVariant("") << none << nothing
        << QStringList{"T2.super_uid", "T2A.super_uid"} << QStringList{"NULL", "T2"}
        << QStringList{"NULL", "T2"} << 0 << 0 << false;
    QTest::newRow("a task that is gone")
        << 5 << "T GONE"
        << "completed_dt" << QVariant("") << QVariant("2024-03-01 10:00:00 +0000")
        << none << nothing << QStringList{"T GONE.completed_dt"} << QStringList{"no row"}
        << QStringList{"no row"} << 0 << 0 << false;
    QTest::newRow("unknown type") << 42 << "T1"
                                  << "name" << QVariant("a") << QVariant("b") << none
                                  << nothing << QStringList{"T1.name"} << QStringList{"T1"}
                                  << QStringList{"T1"} << 0 << 0 << true;
}

void UndoRedoTest::replaysEachRecord()
{
    QFETCH(int, type);
    QFETCH(QString, uid);
    QFETCH(QString, field);
    QFETCH(QVariant, oldValue);
    QFETCH(QVariant, newValue);
    QFETCH(QVariant, extra);
    QFETCH(QStringList, setUp);
    QFETCH(QStringList, probes);
    QFETCH(QStringList, undone);
    QFETCH(QStringList, redone);
    QFETCH(int, logs);
    QFETCH(int, reloads);
    QFETCH(bool, kept);

    for (const QString &assignment : setUp) {
        const int equals = assignment.indexOf(QLatin1Char('='));
        const Probe p = probeFor(assignment.left(equals));
        QSqlQuery query(db());
        query.prepare(QStringLiteral("update aiitems set ") + p.column + QStringLiteral("=? where uid=?"));
        query.addBindValue(assignment.mid(equals + 1));
        query.addBindValue(p.uid);
        QVERIFY(query.exec());
    }

    auto *record = new UndoRedoObject(type, uid, field, oldValue, newValue, m_taskList, extra);
    m_controller->gotNewUndoObject(record);
    QCOMPARE(m_controller->undoStack(), QList<UndoRedoObject *>{record});

    // Rows with a log count of -1 are checked by their stored columns alone.
    QSignalSpy models(m_taskList, &AIActionDockWidget::actionModelChanged);
    int before = logRows();
    m_controller->undo();
    QCOMPARE(storedAll(db(), probes), undone);
    if (logs >= 0)
        QCOMPARE(logRows() - before, logs);
    QCOMPARE(models.count(), reloads);
    QVERIFY(m_controller->undoStack().isEmpty());
    if (!kept) {
        // Dropped, and with it the Redo: nothing is left to replay.
        QVERIFY(m_controller->redoStack().isEmpty());
        m_controller->redo();
        QCOMPARE(storedAll(db(), probes), redone);
        QCOMPARE(logRows() - before, 0);
        return;
    }
    QCOMPARE(m_controller->redoStack(), QList<UndoRedoObject *>{record});

    models.clear();
    QDateTime redoTime = QDateTime::fromString(QLatin1String(kRedoTime).left(19),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    redoTime.setTimeSpec(Qt::UTC);
    Clock::setFixed(redoTime);
    before = logRows();
    m_controller->redo();
    QCOMPARE(storedAll(db(), probes), redone);
    if (logs >= 0)
        QCOMPARE(logRows() - before, logs);
    QCOMPARE(models.count(), reloads);
    QCOMPARE(m_controller->undoStack(), QList<UndoRedoObject *>{record});
    QVERIFY(m_controller->redoStack().isEmpty());
}

void UndoRedoTest::emptyStackOnlyRefreshesTheMenu()
{
    QSignalSpy models(m_taskList, &AIActionDockWidget::actionModelChanged);
    const int before = logRows();
    m_controller->clearRecordedCalls();
    m_controller->undo();
    m_controller->redo();
    QCOMPARE(logRows(), before);
    QCOMPARE(models.count(), 0);
    QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("updateMenuEdit")), 2);
}

void UndoRedoTest::newRecordClearsTheRedoStack()
{
    auto *older = new UndoRedoObject(7, QStringLiteral("T1"), QStringLiteral("duration"),
                                     QVariant("15"), QVariant("60"), m_taskList, QVariant());
    auto *newer = new UndoRedoObject(7, QStringLiteral("T3"), QStringLiteral("duration"),
                                     QVariant("5"), QVariant("10"), m_taskList, QVariant());
    QSqlQuery setUp(db());
    QVERIFY(setUp.exec(QStringLiteral("update aiitems set duration='60' where uid='T1'")));
    QVERIFY(setUp.exec(QStringLiteral("update aiitems set duration='10' where uid='T3'")));
    m_controller->gotNewUndoObject(older);
    m_controller->undo();
    QCOMPARE(stored(db(), QStringLiteral("T1.duration")), QStringLiteral("15"));
    QCOMPARE(m_controller->redoStack(), QList<UndoRedoObject *>{older});
    // A new change after an undo starts a new history: the undone change
    // is not redone over it.
    m_controller->gotNewUndoObject(newer);
    QVERIFY(m_controller->redoStack().isEmpty());
    m_controller->redo();
    QCOMPARE(stored(db(), QStringLiteral("T1.duration")), QStringLiteral("15"));
    QCOMPARE(m_controller->undoStack(), QList<UndoRedoObject *>{newer});
    // The records stay with their maker.
    QCOMPARE(older->parent(), m_taskList);
}

void UndoRedoTest::letTimersOf(int ms)
{
    bool fired = false;
    QTimer::singleShot(ms + 1, this, [&fired] { fired = true; });
    QTRY_VERIFY(fired);
}

void UndoRedoTest::typingIsUndoneAsText_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("asText");
    QTest::newRow("one row, editing") << 1 << true << true;
    QTest::newRow("one row, not editing") << 1 << false << false;
    QTest::newRow("two rows, editing") << 2 << true << false;
    QTest::newRow("no row, editing") << 0 << true << false;
}

// While one task's title is typed in, Undo and Redo belong to the text:
// the stacks and the stored task stay as they are, and the Edit menu is not
// touched. Otherwise the top record is replayed.
void UndoRedoTest::typingIsUndoneAsText()
{
    QFETCH(int, selected);
    QFETCH(bool, editing);
    QFETCH(bool, asText);
    m_taskList->reloadItemsBySelection(kP, true, 0, 0, 0, QString(), 0);
    AIActionMapWidget *view = m_controller->taskView();
    QItemSelectionModel *selection = view->selectionModel();
    QVERIFY(selection && selection->model() && selection->model()->rowCount() >= selected);
    selection->clear();
    for (int row = 0; row < selected; ++row)
        selection->setCurrentIndex(selection->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(m_taskList->selectedRows().count(), selected);
    view->setTextEditStandIn(editing, true, true, false);

    QSqlQuery setUp(db());
    QVERIFY(setUp.exec(QStringLiteral("update aiitems set duration='10' where uid='T3'")));
    auto *record = new UndoRedoObject(7, QStringLiteral("T3"), QStringLiteral("duration"), QVariant("5"),
                                      QVariant("10"), m_taskList, QVariant());
    m_controller->gotNewUndoObject(record);
    const QString before = stored(db(), QStringLiteral("T3.duration"));
    view->clearRecordedCalls();
    m_controller->clearRecordedCalls();
    m_controller->undo();
    QCOMPARE(view->recordedCalls().contains(QStringLiteral("undoText")), asText);
    if (asText) {
        QCOMPARE(stored(db(), QStringLiteral("T3.duration")), before);
        QCOMPARE(m_controller->undoStack(), QList<UndoRedoObject *>{record});
        QVERIFY(m_controller->redoStack().isEmpty());
        QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("updateMenuEdit")), 0);
        m_controller->redo();
        QVERIFY(view->recordedCalls().contains(QStringLiteral("redoText")));
        QCOMPARE(m_controller->undoStack(), QList<UndoRedoObject *>{record});
        QCOMPARE(stored(db(), QStringLiteral("T3.duration")), before);
    } else {
        QCOMPARE(stored(db(), QStringLiteral("T3.duration")), QStringLiteral("5"));
        QCOMPARE(m_controller->redoStack(), QList<UndoRedoObject *>{record});
        QVERIFY(m_controller->recordedCalls().contains(QStringLiteral("updateMenuEdit")));
    }
}

void UndoRedoTest::dashboardIsLaidOutAgainLater_data()
{
    QTest::addColumn<QString>("library");
    // Reloads of the shown list 10 ms after the replay.
    QTest::addColumn<int>("later");
    QTest::newRow("dashboard") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << 1;
    QTest::newRow("a project") << kP << 0;
}

// With the dashboard in the library, the shown list is loaded once more
// 10 ms after the replay, so that the tiles follow. A project that shows
// the task refreshes its row and is not loaded again.
void UndoRedoTest::dashboardIsLaidOutAgainLater()
{
    QFETCH(QString, library);
    QFETCH(int, later);
    // The list shown is the one chosen in the library.
    m_taskList->reloadItemsBySelection(library, false, 0, 7, 0, QString(), 0);
    QVERIFY(m_harness->selectLibraryEntry(library));
    QSqlQuery setUp(db());
    QVERIFY(setUp.exec(QStringLiteral("update aiitems set duration='60' where uid='T1'")));
    auto *record = new UndoRedoObject(7, QStringLiteral("T1"), QStringLiteral("duration"), QVariant("15"),
                                      QVariant("60"), m_taskList, QVariant());
    m_controller->gotNewUndoObject(record);
    const bool shown = m_taskList->model()->indexForUID(QStringLiteral("T1"), QString()).isValid();
    QSignalSpy models(m_taskList, &AIActionDockWidget::actionModelChanged);
    m_controller->undo();
    QCOMPARE(stored(db(), QStringLiteral("T1.duration")), QStringLiteral("15"));
    const int atOnce = models.count();
    QCOMPARE(atOnce, shown ? 0 : 1);
    if (shown) {
        const QModelIndex row = m_taskList->model()->indexForUID(QStringLiteral("T1"), QString());
        QCOMPARE(row.sibling(row.row(), ActionModel::getColumnFromFieldName(QStringLiteral("duration")))
                     .data(Qt::EditRole)
                     .toString(),
                 QStringLiteral("15"));
    }
    letTimersOf(10);
    QCOMPARE(models.count() - atOnce, later);
}

void UndoRedoTest::sequencesAUserTries_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("probes");
    QTest::addColumn<QStringList>("expected");
    // Whether Undo and Redo are offered at the end.
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");

    // Both changes of the check box are undone and redone, in order.
    QTest::newRow("complete, reopen, undo, undo, redo, redo")
        << QStringList{"toggle T1", "toggle T1", "undo", "undo", "redo", "redo"}
        << QStringList{"T1.completed_dt"} << QStringList{"NULL"} << true << false;
    QTest::newRow("complete, reopen, undo")
        << QStringList{"toggle T1", "toggle T1", "undo"} << QStringList{"T1.completed_dt"}
        << QStringList{kRedoTime} << true << true;
    // Emptied from the trash is gone for good: nothing is left to undo.
    QTest::newRow("trash, empty the trash, undo")
        << QStringList{"trash T1", "empty trash", "undo"} << QStringList{"T1.deleted_flag"}
        << QStringList{"2"} << false << false;
    // The record before the emptied one is still undone.
    QTest::newRow("complete, trash another, empty the trash, undo")
        << QStringList{"toggle T4", "trash T1", "empty trash", "undo"}
        << QStringList{"T1.deleted_flag", "T4.completed_dt"} << QStringList{"2", "NULL"} << false << true;
    // A rename makes no record and does not stand in the way of the move's.
    QTest::newRow("move to another project, rename, undo")
        << QStringList{"move T1 to Q", "rename T1", "undo"}
        << QStringList{"T1.aiprojects_uid", "T1.name"} << QStringList{kP, "Renamed"} << false << true;
    // Completing with open subtasks and Auto-Complete makes no record.
    QTest::newRow("auto-complete with open subtasks, undo")
        << QStringList{"toggle T2", "undo"} << QStringList{"T2.completed_dt", "T2A.completed_dt"}
        << QStringList{kRedoTime, kRedoTime} << false << false;
    // A new change after two undos: what was undone is not redone over it.
    QTest::newRow("two undos, a new change, redo")
        << QStringList{"toggle T4", "toggle T5", "undo", "undo", "toggle T6", "redo"}
        << QStringList{"T4.completed_dt", "T5.completed_dt", "T6.completed_dt"}
        << QStringList{"NULL", "NULL", kRedoTime} << true << false;
    // Completed, then read again into the recently completed, and opened
    // again by the undo: back among the open tasks (checked below).
    QTest::newRow("complete, read the list again, undo")
        << QStringList{"toggle T1", "read the list again", "undo"} << QStringList{"T1.completed_dt"}
        << QStringList{"NULL"} << false << true;
    // A change without a record since the completion: the undo skips it.
    QTest::newRow("complete, reopen by a bulk command, undo")
        << QStringList{"toggle T4", "reopen T4 without a record", "undo"}
        << QStringList{"T4.completed_dt"} << QStringList{"NULL"} << false << false;
}

QString UndoRedoTest::runStep(const QString &step)
{
    AIActionMapWidget *view = m_controller->taskView();
    const QStringList words = step.split(QLatin1Char(' '));
    const QString uid = words.value(1);
    const auto shownIndex = [this, &uid] { return m_taskList->model()->indexForUID(uid, QString()); };
    if (step == QLatin1String("undo")) {
        m_controller->undo();
    } else if (step == QLatin1String("redo")) {
        m_controller->redo();
    } else if (words.first() == QLatin1String("toggle")) {
        const QString before = stored(db(), uid + QStringLiteral(".completed_dt"));
        const QModelIndex index = shownIndex();
        if (!index.isValid())
            return QStringLiteral("the list does not show ") + uid;
        // Open subtasks ask first; the answer is "Auto-Complete".
        ScriptedDialogs dialogs({1});
        view->toggleCompletedForIndex(index);
        if (!QTest::qWaitFor([&] { return stored(db(), uid + QStringLiteral(".completed_dt")) != before; }))
            return QStringLiteral("the check box of %1 did not change it").arg(uid);
    } else if (words.first() == QLatin1String("trash")) {
        view->deleteItem(uid);
        if (!QTest::qWaitFor([&] { return stored(db(), uid + QStringLiteral(".deleted_flag")) == QLatin1String("1"); }))
            return QStringLiteral("%1 did not go to the trash").arg(uid);
    } else if (step == QLatin1String("empty trash")) {
        ScriptedDialogs dialogs({1});
        QSignalSpy emptied(m_taskList, &AIActionDockWidget::trashEmptied);
        m_taskList->emptyTrash();
        if (!emptied.wait(5000) && emptied.isEmpty())
            return QStringLiteral("the trash was not emptied");
    } else if (words.first() == QLatin1String("move")) {
        view->moveAIItemToAIProject(uid, kQ, QString(), false);
        if (!QTest::qWaitFor([&] { return stored(db(), uid + QStringLiteral(".aiprojects_uid")) == kQ; }))
            return QStringLiteral("%1 did not move").arg(uid);
        // The list of P is shown again, as after a look at Q.
        m_taskList->reloadItemsBySelection(kP, true, 0, 0, 0, QString(), 0);
    } else if (step == QLatin1String("read the list again")) {
        m_taskList->reloadItemsBySelection(kP, true, 0, 0, 0, QString(), 0);
    } else if (words.first() == QLatin1String("rename")) {
        if (!m_taskList->model()->setValueForUID(uid, QStringLiteral("name"), QStringLiteral("Renamed")))
            return QStringLiteral("%1 was not renamed").arg(uid);
    } else if (words.first() == QLatin1String("reopen")) {
        if (!m_taskList->model()->uncompleteItem(uid))
            return QStringLiteral("%1 was not reopened").arg(uid);
    } else {
        return QStringLiteral("no such step: ") + step;
    }
    return {};
}

// What users try with Undo and Redo, through the commands they reach: the
// check box, the trash, Empty Trash, a move to another project.
void UndoRedoTest::sequencesAUserTries()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, probes);
    QFETCH(QStringList, expected);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    // Every completion and the replays stamp the same pinned moment.
    QDateTime now = QDateTime::fromString(QLatin1String(kRedoTime).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    now.setTimeSpec(Qt::UTC);
    Clock::setFixed(now);
    m_taskList->reloadItemsBySelection(kP, true, 0, 0, 0, QString(), 0);
    QVERIFY(m_harness->selectLibraryEntry(kP));
    for (const QString &step : steps) {
        const QString problem = runStep(step);
        QVERIFY2(problem.isEmpty(), qPrintable(step + QStringLiteral(": ") + problem));
    }
    QCOMPARE(storedAll(db(), probes), expected);
    QCOMPARE(m_controller->menuAction(QStringLiteral("undo"))->isEnabled(), canUndo);
    QCOMPARE(m_controller->menuAction(QStringLiteral("redo"))->isEnabled(), canRedo);
    // What the list shows follows what is stored (a write beside the
    // commands refreshes nothing by itself).
    const QModelIndex row = m_taskList->model()->indexForUID(probeFor(probes.first()).uid, QString());
    const bool besideTheCommands = steps.filter(QStringLiteral("without a record")).size() > 0;
    if (row.isValid() && !besideTheCommands && probeFor(probes.first()).column == QLatin1String("completed_dt")) {
        const QString shown =
            row.sibling(row.row(), ActionModel::CompletedDtColumn).data(Qt::EditRole).toString();
        QCOMPARE(shown.size() >= 11, expected.first() != QLatin1String("NULL"));
        // An open task stands among the open ones, not folded away in the
        // recently completed.
        if (expected.first() == QLatin1String("NULL")) {
            for (QModelIndex above = row.parent(); above.isValid(); above = above.parent())
                QVERIFY2(above.sibling(above.row(), ActionModel::UidColumn).data().toString()
                             != ReservedUids::kRecentlyCompleted,
                         "the task opened again stayed among the recently completed");
        }
    }
}

void UndoRedoTest::taskBackFromTheTrashIsSelected_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("selected");
    QTest::newRow("trash, undo") << QStringList{"trash T1", "undo"} << "T1";
    QTest::newRow("trash two, undo") << QStringList{"trash T1", "trash T4", "undo"} << "T4";
    QTest::newRow("trash two, undo both") << QStringList{"trash T1", "trash T4", "undo", "undo"} << "T1";
    QTest::newRow("moved away, undo") << QStringList{"move T1", "undo"} << "T1";
}

// A task Undo brings back from the trash, or from the project it was moved
// to, is the selected one, so the keys reach it at once, as they did before
// it went.
void UndoRedoTest::taskBackFromTheTrashIsSelected()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, selected);
    m_taskList->reloadItemsBySelection(kP, true, 0, 0, 0, QString(), 0);
    QVERIFY(m_harness->selectLibraryEntry(kP));
    for (const QString &step : steps) {
        const QString problem = runStep(step);
        QVERIFY2(problem.isEmpty(), qPrintable(step + QStringLiteral(": ") + problem));
    }
    QVERIFY(stored(db(), selected + QStringLiteral(".deleted_flag")) != QLatin1String("1"));
    QTRY_COMPARE(m_controller->taskView()->currentUID(), selected);
}

KESTRUNE_TEST(UndoRedoTest)
#include "undoredotest.moc"
