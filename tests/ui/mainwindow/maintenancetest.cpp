/*
 * Calls the window controller's maintenance commands directly and checks what they leave behind.
 * init() brings up a harness with an open library and a finished start-up, and cleanup() takes it
 * down after each test. A test changes rows or preferences, calls one controller method, then
 * reads the result by SQL over the connection named MASTER and, for repair and reset, through the
 * model of the shown task list. The switching tests must store the new target in QSettings before
 * the call, since databasePreferencesChanged() is given no argument.
 */
#include "mainwindowharness.h"

#include "data/dbhandler.h"
#include "support/fakeuserprompt.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kInboxMaintenance = QStringLiteral("GLOBAL INBOX");

QString scalar(const QString &sql)
{
    // The second argument keeps Qt from opening a closed connection on its own. A query on a
    // closed MASTER then fails and gives the null string, just as an SQL error or an empty result
    // does.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER"), false));
    if (!query.exec(sql) || !query.next())
        return QString();
    return query.value(0).toString();
}
} // namespace

// The database commands of the main window: repairing the task tree,
// deleting all data and switching to another database, on the connection
// the whole window reads.
class MaintenanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void repairCutsLoopAndOrphan();
    void resetLeavesFixedProjects();
    void switchToUnopenableKeepsPrevious_data();
    void switchToUnopenableKeepsPrevious();
    void switchToAnotherFile();

private:
    void verifyInboxShown();

    std::unique_ptr<MainWindowHarness> m_harness;
    // Borrowed from the harness, so it is valid from init() until cleanup() resets m_harness.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void MaintenanceTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    // start() asks for the library again, finds it open and goes on with the scene and the
    // controller.
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    // Another list first, so that showing the inbox is seen.
    m_controller->projectSelectionChanged(QStringLiteral("P"), QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
}

void MaintenanceTest::cleanup()
{
    m_harness.reset();
}

void MaintenanceTest::verifyInboxShown()
{
    // A failed check returns from this helper only. It stops the next line from using a null
    // model, while the calling test runs on, already marked as failed.
    QVERIFY(m_controller->taskListController()->model());
    QCOMPARE(m_controller->taskListController()->model()->currentModelUID(), kInboxMaintenance);
}

void MaintenanceTest::repairCutsLoopAndOrphan()
{
    const QSqlDatabase db = m_harness->library().database().db();
    // Both parents are set at insertion, so LOOP A names LOOP B before that row exists, and the
    // second insert closes the loop.
    QVERIFY(TaskBuilder(db, QStringLiteral("LOOP A")).parent(QStringLiteral("LOOP B")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("LOOP B")).parent(QStringLiteral("LOOP A")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("ORPHAN")).parent(QStringLiteral("NO SUCH TASK")).insert());
    const int logBefore = scalar(QStringLiteral("select count(*) from aisynclog")).toInt();

    m_controller->cleanUpDatabaseRequested();

    const QString parentA = scalar(QStringLiteral("select coalesce(super_uid, '') from aiitems where uid='LOOP A'"));
    const QString parentB = scalar(QStringLiteral("select coalesce(super_uid, '') from aiitems where uid='LOOP B'"));
    // Comparing the two booleans with != demands that exactly one parent was cleared. "LOOP B" and
    // "" pass; two empty values or two filled ones fail, and the message then shows both around a
    // bar.
    QVERIFY2(parentA.isEmpty() != parentB.isEmpty(), qPrintable(parentA + QLatin1Char('|') + parentB));
    QCOMPARE(scalar(QStringLiteral("select coalesce(super_uid, '') from aiitems where uid='ORPHAN'")), QString());
    // The repair may only detach tasks. This count also proves that the empty parents read above
    // come from rows that still exist.
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where uid in ('LOOP A', 'LOOP B', 'ORPHAN')")),
             QStringLiteral("3"));
    // Two more log rows match the two changed tasks: the one loop member that lost its parent, and
    // the orphan.
    QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")).toInt(), logBefore + 2);
    verifyInboxShown();
}

void MaintenanceTest::resetLeavesFixedProjects()
{
    // Guards against an empty library, on which the zero counts below would prove nothing.
    QVERIFY(scalar(QStringLiteral("select count(*) from aiitems")).toInt() > 0);

    m_controller->resetAllTablesRequested();

    QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")), QStringLiteral("0"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects")), QStringLiteral("3"));
    // Three projects in total and three with these uids together mean that no other project
    // survived.
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where uid in "
                                   "('GLOBAL INBOX', 'GLOBAL DELETED', 'GLOBAL COMPLETED')")),
             QStringLiteral("3"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog")), QStringLiteral("0"));
    verifyInboxShown();
    // The library reload follows later and leaves the inbox shown.
    QTest::qWait(0);
    QTRY_VERIFY(m_controller->taskListController()->model());
    QCOMPARE(m_controller->taskListController()->model()->rowCount(), 0);
}

void MaintenanceTest::switchToUnopenableKeepsPrevious_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no database") << QByteArray("these are notes, not a database\n");
    QTest::newRow("empty name") << QByteArray();
}

void MaintenanceTest::switchToUnopenableKeepsPrevious()
{
    if (m_harness->library().database().isPostgres())
        QSKIP("the file cases run on SQLite; the server's refusal is the same path");
    QFETCH(QByteArray, contents);
    const QString first = QSqlDatabase::database(QStringLiteral("MASTER"), false).databaseName();
    const QString taskCount = scalar(QStringLiteral("select count(*) from aiitems"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("notes.odb"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The empty row of the data table stands for a file that begins like an SQLite file and goes
    // on with filler: 15 bytes of text and 200 filler bytes, 215 in all.
    file.write(contents.isEmpty() ? QByteArray("SQLite format 3") + QByteArray(200, '\x7f') : contents);
    file.close();

    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), target);
    FakeUserPrompt prompt; // the open prompt is answered with its cancel choice

    m_controller->databasePreferencesChanged();

    QSqlDatabase master = QSqlDatabase::database(QStringLiteral("MASTER"), false);
    QVERIFY(master.isOpen());
    QCOMPARE(master.databaseName(), first);
    // The preference has to be put back as well, or it would go on naming the file that could not
    // be opened.
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), first);
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")), taskCount);
    QVERIFY(!prompt.questions().isEmpty());
    QCOMPARE(prompt.notices().size(), 1);
    QCOMPARE(prompt.notices().first().first, QStringLiteral("Database Not Changed"));
    QVERIFY(prompt.notices().first().second.contains(QStringLiteral("previous database stays in use")));
    // The file the user picked is left as it was.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Five bytes tell the cases apart: "SQLit" for the filler file, "these" for the notes.
    QCOMPARE(file.readAll().left(5), (contents.isEmpty() ? QByteArray("SQLit") : contents.left(5)));
}

void MaintenanceTest::switchToAnotherFile()
{
    if (m_harness->library().database().isPostgres())
        QSKIP("switching between files");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString second = dir.filePath(QStringLiteral("second.odb"));
    {
        // The preferences create a new file before they announce it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        db.setDatabaseName(second);
        QVERIFY(db.open());
        DBHandler handler;
        // Tables first, then the preloaded rows, then the task, since each step writes into what
        // the one before it made.
        QVERIFY(handler.createSQLiteTablesOnConnection(db));
        QVERIFY(handler.preloadTablesOnConnection(db));
        QVERIFY(TaskBuilder(db, QStringLiteral("SECOND FILE TASK")).insert());
        db.close();
    }
    // Qt wants no QSqlDatabase object left for a connection that is being removed, so the block
    // above ends the life of db first.
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), second);
    FakeUserPrompt prompt;

    m_controller->databasePreferencesChanged();

    QSqlDatabase master = QSqlDatabase::database(QStringLiteral("MASTER"), false);
    QVERIFY(master.isOpen());
    QCOMPARE(master.databaseName(), second);
    QVERIFY(prompt.notices().isEmpty());
    // group_concat joins all uids with commas, so equality with this single uid proves that the
    // new file is being read and that it holds one task.
    QCOMPARE(scalar(QStringLiteral("select group_concat(uid) from aiitems")), QStringLiteral("SECOND FILE TASK"));
    // Closed here because dir deletes the folder with the file when the function returns.
    master.close();
}

KESTRUNE_TEST(MaintenanceTest)
#include "maintenancetest.moc"
