/*
 * Runs the project list model's bulk commands on small databases and checks the rows they leave
 * behind, along with the entries they add to the change log. A test opens its own database, stores
 * its rows with insertAll, builds a model at a chosen level through projectsModel and then reads
 * the tables directly by SQL, so that the model does not vouch for itself. A deleted_flag of 1
 * stands for a task in the trash and 2 for one that was purged but keeps its row. Clock and time
 * zone are shared by the whole process, and cleanup puts both back.
 */
#include "core/clock.h"
#include "model/library/projectlistmodel.h"
#include "support/attachmentbuilder.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <ctime>

// Emptying the trash, moving all completed tasks to the trash, all overdue
// tasks to today, and the deletions a project or context removal runs.
class LibraryBulkTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyingTheTrashPurgesUpToTheUnlockedLevel();
    void emptyingTheTrashCompactsWhenSpaceWasFreed();
    void aFailedPurgeChangesNothing();
    void completedTasksMoveToTheTrash();
    void overdueCutoffIsLocalMidnight();
    void deletingAProjectsTaskMarksItOnce();
    void removingAContextSoftDeletesItsLinks();
};

namespace {

// A statement that fails and a uid without a row both give the same marker text, so a comparison
// with an expected value fails in either case instead of passing on an empty string.
QString textOf(QSqlDatabase db, const QString &sql, const QString &uid)
{
    QSqlQuery query(db);
    query.prepare(sql);
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

// Returned as text so that 1 and 2 can be told apart from a missing row. For live tasks the tests
// convert it with toInt(), which takes an unset flag and a 0 alike.
QString deletedFlag(QSqlDatabase db, const QString &uid)
{
    return textOf(db, QStringLiteral("select deleted_flag from aiitems where uid=?"), uid);
}

// Without a uid the whole log is counted, which also shows entries for rows the command should
// have left alone.
int logRows(QSqlDatabase db, const QString &uid = QString())
{
    if (uid.isEmpty())
        return RowBuilder::countRows(db, QStringLiteral("aisynclog"));
    return RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("uid=?"), {uid});
}

std::unique_ptr<ProjectListModel> projectsModel(QSqlDatabase db, int level)
{
    return std::make_unique<ProjectListModel>(db, QString(), QString(), 0, level, ProjectListModel::ProjectsModel);
}

// The list is taken by value because insert() is called on its elements. The first failure ends
// the loop, and its text goes to the caller's QVERIFY2.
bool insertAll(QList<RowBuilder> rows, QString *error)
{
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

void setZone(const QByteArray &zone)
{
    // Changing the variable alone need not reach the C library, which may still hold the old zone;
    // tzset() makes it read TZ again. The change applies to the whole process.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

void LibraryBulkTest::init()
{
    QSettings().clear();
}

void LibraryBulkTest::cleanup()
{
    // QTest runs cleanup() even after a failed check, and a failed QVERIFY leaves the test
    // function at once. Resetting at the end of a test would therefore be skipped just when it
    // fails.
    Clock::reset();
    setZone("UTC");
}

void LibraryBulkTest::emptyingTheTrashPurgesUpToTheUnlockedLevel()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    // filed carries no deleted flag and is in the trash only through its project. level3 lies
    // above the level the model is given below, and orphan names a task that does not exist.
    QVERIFY2(insertAll({TaskBuilder(db, QStringLiteral("level2")).deleted().protection(2),
                        TaskBuilder(db, QStringLiteral("level3")).deleted().protection(3),
                        TaskBuilder(db, QStringLiteral("filed")).project(QStringLiteral("GLOBAL DELETED")),
                        TaskBuilder(db, QStringLiteral("live")).protection(1),
                        AttachmentBuilder(db, QStringLiteral("kept")).task(QStringLiteral("level2")),
                        AttachmentBuilder(db, QStringLiteral("orphan")).task(QStringLiteral("gone"))},
                       &error),
             qPrintable(error));
    // Declared before the model so that it is destroyed after it: the model is handed a plain
    // pointer to it.
    XAPrivateCloudSyncController controller;
    auto model = projectsModel(db, 2);
    model->setPrivateCloudSyncController(&controller);
    QCOMPARE(model->itemsInTrash(), (QStringList{"level2", "filed"}));

    QVERIFY(model->emptyTrash());
    QCOMPARE(deletedFlag(db, QStringLiteral("level2")), QStringLiteral("2"));
    // The task above the unlocked level stays in the trash as it was, and no log entry is written
    // for it.
    QCOMPARE(deletedFlag(db, QStringLiteral("level3")), QStringLiteral("1"));
    QCOMPARE(deletedFlag(db, QStringLiteral("filed")), QStringLiteral("2"));
    QCOMPARE(deletedFlag(db, QStringLiteral("live")).toInt(), 0);
    QCOMPARE(logRows(db, QStringLiteral("level2")), 1);
    QCOMPARE(logRows(db, QStringLiteral("level3")), 0);
    // Two tasks were purged, level2 and filed, and two requests went out. Neither level3 nor the
    // orphaned attachment adds one.
    QCOMPARE(controller.dispatchedRequests().size(), 2);
    // The orphan is gone; the purged task's attachment stays with its row.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiattachments")), 1);
    QCOMPARE(textOf(db, QStringLiteral("select uid from aiattachments where uid=?"), QStringLiteral("kept")),
             QStringLiteral("kept"));
    QCOMPARE(logRows(db, QStringLiteral("orphan")), 0);

    // Filed in the trash project, a purged task still belongs to the trash
    // and is marked (and logged) again.
    QCOMPARE(model->itemsInTrash(), QStringList{"filed"});
    QVERIFY(model->emptyTrash());
    // One entry from each of the two purges. level2 was not marked again, because its flag of 2
    // already took it out of itemsInTrash().
    QCOMPARE(logRows(db, QStringLiteral("filed")), 2);
}

void LibraryBulkTest::emptyingTheTrashCompactsWhenSpaceWasFreed()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    if (database.isPostgres())
        QSKIP("the server keeps its own free space");
    const QSqlDatabase db = database.db();
    // Some 600 KB of attachment text that belongs to no task.
    QString error;
    // 450 * 1024 is 460800 bytes. Even with SQLite's largest page of 65536 bytes that fills more
    // than seven pages, so deleting the row has something to give back.
    QVERIFY2(insertAll({AttachmentBuilder(db, QStringLiteral("orphan"))
                            .task(QStringLiteral("gone"))
                            .contents(QByteArray(450 * 1024, 'x'))},
                       &error),
             qPrintable(error));
    auto model = projectsModel(db, 0);
    QVERIFY(model->emptyTrash());
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiattachments")), 0);
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("pragma freelist_count")) && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void LibraryBulkTest::aFailedPurgeChangesNothing()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    QVERIFY2(insertAll({TaskBuilder(db, QStringLiteral("a")).deleted(), TaskBuilder(db, QStringLiteral("b")).deleted(),
                        AttachmentBuilder(db, QStringLiteral("orphan")).task(QStringLiteral("gone"))},
                       &error),
             qPrintable(error));
    auto model = projectsModel(db, 0);
    // Without a change log no purge may stand: it would never reach the
    // other devices.
    QSqlQuery drop(db);
    // Dropped only after the rows are stored and the model is built, so the purge is the step that
    // meets the missing table.
    QVERIFY(drop.exec(QStringLiteral("drop table aisynclog")));
    QVERIFY(!model->emptyTrash());
    QCOMPARE(deletedFlag(db, QStringLiteral("a")), QStringLiteral("1"));
    QCOMPARE(deletedFlag(db, QStringLiteral("b")), QStringLiteral("1"));
    // The orphan is still there too. Clearing attachments and marking tasks stand or fall
    // together; a purge that failed halfway must not leave one without the other.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiattachments")), 1);
}

void LibraryBulkTest::completedTasksMoveToTheTrash()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    const QString done = QStringLiteral("2024-03-01 10:00:00 +0000");
    QString error;
    // done has protection level 5 while the model is built with level 0. trashed is completed as
    // well but already in the trash, so it must be neither listed nor logged again.
    QVERIFY2(insertAll({TaskBuilder(db, QStringLiteral("done")).completed(done).protection(5),
                        TaskBuilder(db, QStringLiteral("empty date")).completed(QString(QLatin1String(""))),
                        TaskBuilder(db, QStringLiteral("open")),
                        TaskBuilder(db, QStringLiteral("trashed")).completed(done).deleted()},
                       &error),
             qPrintable(error));
    auto model = projectsModel(db, 0);
    // Every protection level; an empty completion text counts as completed.
    QCOMPARE(model->itemsCompleted(), (QStringList{"done", "empty date"}));
    QVERIFY(model->moveAllCompletedToTrash());
    QCOMPARE(deletedFlag(db, QStringLiteral("done")), QStringLiteral("1"));
    // Moving to the trash changes the flag and leaves the completion date, so the task is still a
    // completed one.
    QCOMPARE(textOf(db, QStringLiteral("select completed_dt from aiitems where uid=?"), QStringLiteral("done")), done);
    QCOMPARE(deletedFlag(db, QStringLiteral("open")).toInt(), 0);
    // One entry each for the two tasks that moved; open and trashed add none.
    QCOMPARE(logRows(db), 2);
    QVERIFY(model->itemsCompleted().isEmpty());
}

void LibraryBulkTest::overdueCutoffIsLocalMidnight()
{
    // Two hours ahead of UTC, at 09:30 local time: today began at 22:00 UTC
    // the day before.
    setZone("Etc/GMT-2");
    // Names of the Etc/ kind have their sign reversed, so Etc/GMT-2 lies east of UTC and 07:30 UTC
    // is 09:30 there. With a cutoff at midnight UTC instead, the task "at" would be taken for
    // overdue.
    Clock::setFixed(QDateTime(QDate(2024, 5, 10), QTime(7, 30), Qt::UTC));
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    // before and at lie one second apart on either side of the cutoff. done and trashed are old
    // enough but must be left out for being completed or deleted, while locked must be included
    // although its level 4 is above the model's 0.
    QVERIFY2(insertAll({TaskBuilder(db, QStringLiteral("before")).review(QStringLiteral("2024-05-09 21:59:59 +0000")),
                        TaskBuilder(db, QStringLiteral("at")).review(QStringLiteral("2024-05-09 22:00:00 +0000")),
                        TaskBuilder(db, QStringLiteral("empty")).review(QString(QLatin1String(""))),
                        TaskBuilder(db, QStringLiteral("none")),
                        TaskBuilder(db, QStringLiteral("done"))
                            .review(QStringLiteral("2024-01-01 00:00:00 +0000"))
                            .completed(QStringLiteral("2024-01-02 00:00:00 +0000")),
                        TaskBuilder(db, QStringLiteral("trashed")).review(QStringLiteral("2024-01-01 00:00:00 +0000")).deleted(),
                        TaskBuilder(db, QStringLiteral("locked"))
                            .review(QStringLiteral("2024-01-01 00:00:00 +0000"))
                            .protection(4)},
                       &error),
             qPrintable(error));
    auto model = projectsModel(db, 0);
    QCOMPARE(model->itemsOverdue(), (QStringList{"before", "empty", "locked"}));
    QVERIFY(model->moveAllOverdueToToday());
    // The tasks get the current moment of the fixed clock, 07:30 UTC, and not the start of the
    // day.
    for (const char *uid : {"before", "empty", "locked"})
        QCOMPARE(textOf(db, QStringLiteral("select review_dt from aiitems where uid=?"), QLatin1String(uid)),
                 QStringLiteral("2024-05-10 07:30:00 +0000"));
    // A review exactly at local midnight already belongs to today, so it keeps its time.
    QCOMPARE(textOf(db, QStringLiteral("select review_dt from aiitems where uid=?"), QStringLiteral("at")),
             QStringLiteral("2024-05-09 22:00:00 +0000"));
    QCOMPARE(logRows(db), 3);
    // The new time lies after the cutoff, so running the command a second time would find nothing
    // to move.
    QVERIFY(model->itemsOverdue().isEmpty());
}

void LibraryBulkTest::deletingAProjectsTaskMarksItOnce()
{
    // With the clock standing still, the deletion date written below can be compared to the
    // second.
    Clock::setFixed(QDateTime(QDate(2024, 5, 10), QTime(7, 30), Qt::UTC));
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    // gone carries an old deletion date, so that marking it again would show as a changed date.
    QVERIFY2(insertAll({TaskBuilder(db, QStringLiteral("live")),
                        TaskBuilder(db, QStringLiteral("gone"))
                            .deleted()
                            .with(QStringLiteral("deleted_dt"), QStringLiteral("2020-01-01 00:00:00 +0000"))},
                       &error),
             qPrintable(error));
    auto model = projectsModel(db, 0);
    QVERIFY(model->checkAndMarkItemAsDeleted(QStringLiteral("live")));
    QCOMPARE(deletedFlag(db, QStringLiteral("live")), QStringLiteral("1"));
    QCOMPARE(textOf(db, QStringLiteral("select deleted_dt from aiitems where uid=?"), QStringLiteral("live")),
             QStringLiteral("2024-05-10 07:30:00 +0000"));
    // Already in the trash: left alone, nothing logged.
    QVERIFY(!model->checkAndMarkItemAsDeleted(QStringLiteral("gone")));
    // live was trashed by the first call, so the second one has to refuse it as well. The return
    // value tells whether a task was marked by this call.
    QVERIFY(!model->checkAndMarkItemAsDeleted(QStringLiteral("live")));
    QCOMPARE(textOf(db, QStringLiteral("select deleted_dt from aiitems where uid=?"), QStringLiteral("gone")),
             QStringLiteral("2020-01-01 00:00:00 +0000"));
    // Three calls, one entry: only the call that changed a row wrote to the log.
    QCOMPARE(logRows(db), 1);
}

void LibraryBulkTest::removingAContextSoftDeletesItsLinks()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    // The tasks t1 and t2 and project P are not stored. The removal has to find its rows by the
    // context alone and must not depend on the other end of a link.
    QVERIFY2(insertAll({ContextBuilder(db, QStringLiteral("X")), ContextBuilder(db, QStringLiteral("Lonely")),
                        ContextLinkBuilder::forTask(db, QStringLiteral("l1"), QStringLiteral("t1"), QStringLiteral("X")),
                        ContextLinkBuilder::forTask(db, QStringLiteral("l2"), QStringLiteral("t2"), QStringLiteral("X")),
                        ContextLinkBuilder::forProject(db, QStringLiteral("p1"), QStringLiteral("P"), QStringLiteral("X"))},
                       &error),
             qPrintable(error));
    auto model = projectsModel(db, 0);
    // A context without links counts as success and writes nothing to the log.
    QVERIFY(model->removeContextAssignmentsForContextUID(QStringLiteral("Lonely")));
    QCOMPARE(logRows(db), 0);
    QVERIFY(model->removeContextAssignmentsForContextUID(QStringLiteral("X")));
    // The links stay as rows with their flag set. Those of tasks and those of projects are in
    // separate tables, and one call has to cover both.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemcontext"), QStringLiteral("deleted_flag=1")), 2);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiprojectcontext"), QStringLiteral("deleted_flag=1")), 1);
    // One entry per link, filed under the table the link is in: two for the tasks' links here and
    // one for the project's below.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("tablename=?"),
                                   {QStringLiteral("aiitemcontext")}),
             2);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("tablename=?"),
                                   {QStringLiteral("aiprojectcontext")}),
             1);
}

KESTRUNE_TEST(LibraryBulkTest)
#include "librarybulktest.moc"
