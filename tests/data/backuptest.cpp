/*
 * Makes backups of a real database on disk and opens each copy separately to see what it holds.
 * Every test starts from cleared settings, an empty storage folder and a fixed clock, which makes
 * the backup's file name predictable. Tasks go in through XADBHelper's logged writes, and
 * backupDatabase then picks the target folder from the settings. Failures must leave both the
 * folder and the recorded time of the last backup alone.
 */
#include "core/clock.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "support/masterconnection.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

using MasterConnection::storageFolder;

// The default target, used when prefBackupPath is unset or names a folder that does not exist.
QString backupFolder()
{
    return storageFolder() + QStringLiteral("/Backup");
}

// Task count and schema version of a backup file, opened on its own.
QPair<int, QString> readBackup(const QString &path)
{
    // These values stay in place when the file cannot be opened or queried, so a broken backup
    // cannot pass for one with zero tasks.
    QPair<int, QString> result{-1, QString()};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("select count(*) from aiitems")) && query.next())
                result.first = query.value(0).toInt();
            if (query.exec(QStringLiteral("select value from aiconfig where ckey='database.tables.version'"))
                && query.next())
                result.second = query.value(0).toString();
            db.close();
        }
    }
    // The connection may be removed only after the QSqlDatabase and QSqlQuery objects are gone,
    // hence the inner block; otherwise Qt warns that it is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

bool addTaskBackup(const QString &uid)
{
    return XADBHelper::runSQLWithLog(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"), {uid, uid},
                                     QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid);
}

} // namespace

// Backups of the open database: their name and folder, what they hold, and
// how a failure is reported.
class BackupTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void backupHoldsEveryCommittedWrite();
    void twoBackupsInOneSecondLeaveOneFile();
    void missingBackupFolderFallsBackToDefault();
    void missingDatabaseFileIsReported();
};

void BackupTest::init()
{
    // Settings go first, so that no database or backup path left by an earlier test steers the new
    // connection. The folder is emptied before opening, which then creates a fresh file in it.
    QSettings().clear();
    QDir(storageFolder()).removeRecursively();
    Clock::setFixed(QDateTime(QDate(2024, 5, 17), QTime(14, 3, 9), Qt::LocalTime));
    DBHandler handler;
    QVERIFY2(handler.createAndOpenMasterDBConnection(), qPrintable(handler.lastError()));
}

void BackupTest::cleanup()
{
    // Closed here because the next init() deletes the folder that holds the open file.
    MasterConnection::close();
    Clock::reset();
}

void BackupTest::backupHoldsEveryCommittedWrite()
{
    // These writes sit in the write-ahead log, not yet in the file itself.
    for (int i = 0; i < 20; ++i)
        QVERIFY(addTaskBackup(QStringLiteral("task-%1").arg(i)));
    // The folder does not exist yet, so the backup has to create it.
    QVERIFY(!QFileInfo::exists(backupFolder()));
    QString error;
    QVERIFY2(XADBHelper::backupDatabase(&error), qPrintable(error));
    const QString expected = backupFolder() + QStringLiteral("/KestruneMe Backup 2024-05-17 14-03-09.odb");
    QCOMPARE(QDir(backupFolder()).entryList(QDir::Files), QStringList{QFileInfo(expected).fileName()});
    // 20 is the number of tasks added above; the schema version is stored as text, hence "8" as a
    // string.
    QCOMPARE(readBackup(expected), qMakePair(20, QStringLiteral("8")));
    QCOMPARE(QSettings().value(QStringLiteral("lastBackup")).toString(),
             Clock::now().toString(Qt::TextDate));
}

void BackupTest::twoBackupsInOneSecondLeaveOneFile()
{
    QVERIFY(addTaskBackup(QStringLiteral("first")));
    QVERIFY(XADBHelper::backupDatabase());
    QVERIFY(addTaskBackup(QStringLiteral("second")));
    QVERIFY(XADBHelper::backupDatabase());
    // Hidden files are listed too, so a hidden leftover from replacing the first backup would
    // raise the count.
    const QStringList files = QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 1);
    // The later backup of that second is the one kept.
    QCOMPARE(readBackup(backupFolder() + QLatin1Char('/') + files.first()).first, 2);
}

void BackupTest::missingBackupFolderFallsBackToDefault()
{
    const QString gone = storageFolder() + QStringLiteral("/Removed Backups");
    QSettings().setValue(QStringLiteral("prefBackupPath"), gone);
    QCOMPARE(XADBHelper::activePathForDatabaseBackup(false), backupFolder());
    QVERIFY(XADBHelper::backupDatabase());
    QCOMPARE(QDir(backupFolder()).entryList(QDir::Files).size(), 1);
    // The fallback neither creates the missing folder nor forgets the setting, so the chosen
    // folder is used again once it is back.
    QVERIFY(!QFileInfo::exists(gone));
    QCOMPARE(QSettings().value(QStringLiteral("prefBackupPath")).toString(), gone);

    // A chosen folder that exists is used.
    const QString chosen = storageFolder() + QStringLiteral("/Chosen");
    QVERIFY(QDir().mkpath(chosen));
    QSettings().setValue(QStringLiteral("prefBackupPath"), chosen);
    QVERIFY(XADBHelper::backupDatabase());
    QCOMPARE(QDir(chosen).entryList(QDir::Files).size(), 1);
}

void BackupTest::missingDatabaseFileIsReported()
{
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), storageFolder() + QStringLiteral("/gone.odb"));
    // The setting names a file that was never there, and the default file is removed as well, so
    // neither path leads to a database.
    QVERIFY(QFile::remove(storageFolder() + QStringLiteral("/kestruneme.odb")));
    // A marker value: a failed backup must not overwrite the time of the last good one.
    QSettings().setValue(QStringLiteral("lastBackup"), QStringLiteral("earlier"));
    QString error;
    QVERIFY(!XADBHelper::backupDatabase(&error));
    QVERIFY2(error.contains(QLatin1String("does not exist")), qPrintable(error));
    QCOMPARE(QSettings().value(QStringLiteral("lastBackup")).toString(), QStringLiteral("earlier"));
    QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

KESTRUNE_TEST(BackupTest)
#include "backuptest.moc"
