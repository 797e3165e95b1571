/*
 * Checks how DBHandler opens the main SQLite connection: the creation of a first file, the refusal
 * of unusable or damaged ones, and the rules for sandbox paths. Each case sets up QSettings and
 * files under storageFolder(), then opens through DBHandler or calls XADBHelper directly, and
 * reads the outcome from settings, queries, file digests and recorded dialogs. Settings, that
 * folder and the master connection are shared by the whole process, so init() and cleanup() reset
 * them around each case. ScriptedDialogs and FakeFileChooser must exist, with their answers
 * queued, before the call that asks.
 */
#include "app/dbprompt.h"
#include "data/dbhandler.h"
#include "data/preferencesdbhandlerlocal.h"
#include "data/xadbhelper.h"
#include "support/fakefilechooser.h"
#include "support/masterconnection.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace {

using MasterConnection::scalar;
using MasterConnection::storageFolder;

// Lies directly in storageFolder(), so init() removes it together with that folder and the next
// case begins without a database.
QString defaultFile()
{
    return storageFolder() + QStringLiteral("/kestruneme.odb");
}

// Hashes the main file alone, not the -wal file beside it. Callers that changed the database close
// the connection first, because SQLite moves the log into the main file when the last connection
// closes. A file that does not open gives an empty array.
QByteArray digest(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                       : QByteArray();
}

// Records the URLs the program asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Qt calls the handler by its method name, so open() must remain a slot with this exact name
    // and a single QUrl argument.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is registered for the whole process. Left in place, it would point to a
    // destroyed object once the test case ends.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The default file with 50 tasks, closed again.
bool writeSoundFile()
{
    DBHandler handler;
    if (!handler.createAndOpenMasterDBConnection())
        return false;
    // Fifty rows give the aiitems_uid index some content while it stays small; damageDefaultFile()
    // relies on its root page still being a leaf. Later row counts start from this number too.
    for (int n = 0; n < 50; ++n) {
        if (!XADBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                     {QStringLiteral("task-%1").arg(n), QStringLiteral("Task %1").arg(n)}))
            return false;
    }
    // With the connection closed, the rows are in the main file itself, which the callers then
    // copy, hash or patch byte by byte.
    MasterConnection::close();
    return true;
}

// One flipped byte in the default file: the page type of the UID index's
// root page. The catalogue still reads; SQLite's integrity check does not
// pass. The empty text, or what went wrong.
QString damageDefaultFile()
{
    int page = 0;
    int pageSize = 0;
    {
        // A connection of its own name leaves the master connection out of this. The enclosing
        // block ends the life of every handle before the file is patched, so SQLite neither holds
        // the file nor writes to it afterwards.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(defaultFile());
        if (db.open()) {
            QSqlQuery query(db);
            // sqlite_master holds the page number at which the index's b-tree starts. If the index
            // is missing, page stays 0 and the test below reports it.
            if (query.exec(QStringLiteral("select rootpage from sqlite_master where name='aiitems_uid'")) && query.next())
                page = query.value(0).toInt();
            if (query.exec(QStringLiteral("pragma page_size")) && query.next())
                pageSize = query.value(0).toInt();
            query.finish();
            db.close();
        }
        // removeDatabase() expects that no QSqlDatabase object still refers to the connection, so
        // the local one is emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    }
    // 0 means that a query gave nothing. Page 1 is ruled out as well: it begins with the 100-byte
    // file header, so its first byte is no page type.
    if (page <= 1 || pageSize <= 0)
        return QStringLiteral("no index page found");
    QFile file(defaultFile());
    char type = 0;
    // SQLite counts pages from 1, so page 5 of a file with 4096-byte pages starts at 4 * 4096 =
    // 16384. The first byte there is the page type. The cast to qint64 keeps the product from
    // overflowing an int.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(page - 1) * pageSize) || !file.getChar(&type))
        return QStringLiteral("the file does not read");
    // An index that has outgrown one page has an interior page as its root, with another type
    // byte. Stopping here keeps the damage the same in every test that uses it.
    if (type != 0x0a) // a leaf page of an index
        return QStringLiteral("page %1 is no index leaf").arg(page);
    // getChar() moved the position on by one, hence the second seek. 0x0a ^ 0x01 is 0x0b, which is
    // none of SQLite's b-tree page types, so the index cannot be read while the table and the
    // catalogue stay intact.
    if (!file.seek(qint64(page - 1) * pageSize) || !file.putChar(char(type ^ 0x01)))
        return QStringLiteral("the file does not write");
    return QString();
}

} // namespace

// Opening the main connection on the stored SQLite file: where it lies, what
// a new file gets, and what the user is asked when it cannot be opened.
class DBConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row where there
    // are several. The rows of a test come from the slot of the same name with _data added, so the
    // two must be renamed together.
    void init();
    void cleanup();
    void firstStartCreatesDefaultFile();
    void secondOpenChangesNothing();
    void deletedStoredFileOpensDefaultAndTellsTheUser();
    void refusedFileIsLeftUnchanged_data();
    void refusedFileIsLeftUnchanged();
    void damagedFileIsReportedWithTheNewestBackup_data();
    void damagedFileIsReportedWithTheNewestBackup();
    void checkAheadCountsOnlyForTheFileAsChecked_data();
    void checkAheadCountsOnlyForTheFileAsChecked();
    void largeFileIsCheckedAfterOpening_data();
    void largeFileIsCheckedAfterOpening();
    void unknownTypeFails();
    void selectAfterFailureOpensChosenFile();
    void cancelledSelectAsksAgain();
    void createAfterFailureMakesNewFile();
    void createRefusesFileThatCannotBeSetUp();
    void migrateToSandbox_data();
    void migrateToSandbox();
    void sandboxCheck_data();
    void sandboxCheck();
    void anyFolderOutsideASandbox_data();
    void anyFolderOutsideASandbox();
};

void DBConnectionTest::init()
{
    // Without stored settings the handler falls back to its defaults; a case that needs a certain
    // path or type sets it after this.
    QSettings().clear();
    QDir(storageFolder()).removeRecursively();
    DBPrompt::showPendingNotices(); // drops notices of an earlier case, unanswered
}

// A failed QVERIFY or QCOMPARE returns from the test function at once, so closing the connection
// at the end of each test would not be enough. This runs in either case, before the next init()
// deletes the folder.
void DBConnectionTest::cleanup()
{
    MasterConnection::close();
}

void DBConnectionTest::firstStartCreatesDefaultFile()
{
    DBHandler handler;
    QVERIFY2(handler.createAndOpenMasterDBConnection(), qPrintable(handler.lastError()));
    QVERIFY(QFile::exists(defaultFile()));
    QSettings settings;
    // Nothing was stored before, so these values were all written by the opening itself. The
    // server address holds the file path too, and the type 0 is the one used for a local file.
    QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), defaultFile());
    QCOMPARE(settings.value(QStringLiteral("migratedToSandbox")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("prefDBLoginUser")).toString(), QStringLiteral("dl5"));
    QVERIFY(settings.contains(QStringLiteral("prefDBLoginPassword")));
    QCOMPARE(settings.value(QStringLiteral("prefDBServerAddress")).toString(), defaultFile());
    // The version is kept as text in aiconfig. refusedFileIsLeftUnchanged() depends on 8 being the
    // current one when it writes 9, so both change when the table version does.
    QCOMPARE(scalar(QStringLiteral("select value from aiconfig where ckey='database.tables.version'")),
             QStringLiteral("8"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where uid in ('GLOBAL INBOX', "
                                   "'GLOBAL COMPLETED', 'GLOBAL DELETED')")),
             QStringLiteral("3"));
    // The journal mode is stored in the file, but synchronous and cache_size belong to one
    // connection, so these must be asked on the master connection. A negative cache size counts
    // KiB: -65536 is 64 MiB, whatever the page size.
    QCOMPARE(scalar(QStringLiteral("pragma journal_mode")), QStringLiteral("wal"));
    QCOMPARE(scalar(QStringLiteral("pragma synchronous")), QStringLiteral("1")); // NORMAL
    // Room for the covering indexes of a large file, so counts do not re-read them.
    QCOMPARE(scalar(QStringLiteral("pragma cache_size")), QStringLiteral("-65536"));
    QVERIFY(DBPrompt::pendingNotices().isEmpty());
}

void DBConnectionTest::secondOpenChangesNothing()
{
    DBHandler handler;
    QVERIFY(handler.createAndOpenMasterDBConnection());
    // Closed before each digest, so that the write-ahead log is merged into the file and both
    // digests cover the complete content.
    MasterConnection::close();
    const QByteArray before = digest(defaultFile());
    QVERIFY(handler.createAndOpenMasterDBConnection());
    // Still the three global projects from the creation: a second opening must not insert them
    // again.
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects")), QStringLiteral("3"));
    MasterConnection::close();
    QCOMPARE(digest(defaultFile()), before);
}

void DBConnectionTest::deletedStoredFileOpensDefaultAndTellsTheUser()
{
    const QString gone = storageFolder() + QStringLiteral("/Moved/tasks.odb");
    // The folder Moved is never created, so this path leads nowhere.
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), gone);
    // With the flag at 1, migrateToSandbox() leaves the stored path alone, so what is tested is
    // the missing file and not a move.
    QSettings().setValue(QStringLiteral("migratedToSandbox"), 1);
    DBHandler handler;
    QVERIFY(handler.createAndOpenMasterDBConnection());
    QCOMPARE(XADBHelper::masterDatabase().databaseName(), defaultFile());
    // The default file is opened in place of the missing one but is not stored: the setting keeps
    // the user's own path.
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), gone);
    // Told once the main window exists.
    const QStringList notices = DBPrompt::pendingNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().contains(gone));
    // Created only now, since the opening itself must queue the notice and not ask.
    // showPendingNotices() then turns the one queued notice into one dialog.
    ScriptedDialogs dialogs;
    DBPrompt::showPendingNotices();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("Database File Not Found"));
}

void DBConnectionTest::refusedFileIsLeftUnchanged_data()
{
    // kind chooses how the test builds the file. reason is a piece of text that must turn up both
    // in lastError() and in the dialog, so the user sees the same cause as the caller.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << "text"
                                    << "file is not a database";
    QTest::newRow("newer release") << "newer"
                                   << "newer release";
    QTest::newRow("another program's database") << "foreign"
                                                << "no Kestrune database";
}

void DBConnectionTest::refusedFileIsLeftUnchanged()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QDir().mkpath(storageFolder());
    // The "newer" file comes from a normal first opening, which always creates the default path;
    // the text file can lie elsewhere and shows that the stored path is the one tried.
    const QString path = kind == QLatin1String("text") ? storageFolder() + QStringLiteral("/tasks.odb") : defaultFile();
    if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 25 bytes repeated 100 times give 2500, more than SQLite's 100-byte header, so the file
        // is refused for its content and not for being too short.
        file.write(QByteArray("Shopping list\nMilk\nBread\n").repeated(100));
    } else if (kind == QLatin1String("foreign")) {
        // An SQLite file of some other program: its tables, none of ours.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("create table recipes (id integer primary key, title text)")));
        QVERIFY(query.exec(QStringLiteral("insert into recipes (title) values ('Bread')")));
        query.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    } else {
        DBHandler handler;
        QVERIFY(handler.createAndOpenMasterDBConnection());
        // There is no where clause, so each row of aiconfig becomes 9, the table version among
        // them. As the program's own version is 8, the file now looks like one from a later
        // release.
        QVERIFY(XADBHelper::runSQLNoLog(QStringLiteral("update aiconfig set value='9'")));
        MasterConnection::close();
    }
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), path);
    // Taken after the file is complete and closed, and before the handler under test touches it.
    const QByteArray before = digest(path);

    ScriptedDialogs dialogs;
    // In this dialog 0 stands for Quit, 1 for Select... and 2 for Create..., as the later tests
    // show. Quit ends the opening with a failure after a single question.
    dialogs.answer(0);
    DBHandler handler;
    QVERIFY(!handler.createAndOpenMasterDBConnection());
    QVERIFY2(handler.lastError().contains(reason), qPrintable(handler.lastError()));
    QCOMPARE(dialogs.questions().size(), 1);
    const auto &question = dialogs.questions().first();
    QCOMPARE(question.windowTitle, QStringLiteral("Database Not Accessible"));
    QCOMPARE(question.okButton, QStringLiteral("Select..."));
    QCOMPARE(question.helpButton, QStringLiteral("Create..."));
    QCOMPARE(question.cancelButton, QStringLiteral("Quit"));
    QVERIFY(question.informativeText.contains(reason));
    QVERIFY(question.informativeText.contains(path));
    // The false matters: by default QSqlDatabase::database() opens a closed connection, and the
    // test would then bring about what it wants to rule out.
    QVERIFY(!QSqlDatabase::database(XADBHelper::masterConnectionName(), false).isOpen());
    QCOMPARE(digest(path), before);
    // The refused file must be the only one in the folder: no -wal or -shm file left behind, and
    // no fresh default file made beside it.
    QCOMPARE(QDir(storageFolder()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void DBConnectionTest::damagedFileIsReportedWithTheNewestBackup_data()
{
    // named holds the expected sentence with %1 for the storage folder, which the test fills in.
    // In the first row the 2022 backup must be chosen over the 2021 one; in the second the dialog
    // must say where it looked.
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<QString>("named");
    QTest::newRow("two backups") << QStringList{QStringLiteral("KestruneMe Backup 2021-03-04 10-00-00.odb"),
                                                QStringLiteral("KestruneMe Backup 2022-01-02 09-30-00.odb")}
                                 << QStringLiteral("Your newest backup is %1/Backup/KestruneMe Backup 2022-01-02 "
                                                   "09-30-00.odb.");
    QTest::newRow("no backup") << QStringList() << QStringLiteral("No backup was found in %1/Backup.");
}

void DBConnectionTest::damagedFileIsReportedWithTheNewestBackup()
{
    QFETCH(QStringList, backups);
    QFETCH(QString, named);
    QVERIFY(writeSoundFile());
    QDir().mkpath(storageFolder() + QStringLiteral("/Backup"));
    for (const QString &name : backups) {
        // The backups are empty files. The dialog only has to name one, so their content plays no
        // part.
        QFile backup(storageFolder() + QStringLiteral("/Backup/") + name);
        QVERIFY(backup.open(QIODevice::WriteOnly));
    }
    // Damage comes last in the preparation, because writeSoundFile() has to open the file normally
    // first. The digest and the file list after it record the damaged state that must be
    // preserved.
    const QString damage = damageDefaultFile();
    QVERIFY2(damage.isEmpty(), qPrintable(damage));
    const QByteArray before = digest(defaultFile());
    const QStringList filesBefore = QDir(storageFolder()).entryList(QDir::Files);

    ScriptedDialogs dialogs;
    dialogs.answer(0);
    DBHandler handler;
    QVERIFY(!handler.createAndOpenMasterDBConnection());
    QCOMPARE(handler.lastOpenFailure(), DBHandler::OpenFailure::Damaged);
    QVERIFY2(handler.lastError().contains(QLatin1String("damaged")), qPrintable(handler.lastError()));
    // Only one question: a damaged file gets its own dialog in place of "Database Not Accessible",
    // not in addition to it.
    QCOMPARE(dialogs.questions().size(), 1);
    const auto &question = dialogs.questions().first();
    QCOMPARE(question.windowTitle, QStringLiteral("Database Damaged"));
    QCOMPARE(question.okButton, QStringLiteral("Select..."));
    QCOMPARE(question.helpButton, QStringLiteral("Create..."));
    QCOMPARE(question.cancelButton, QStringLiteral("Quit"));
    QVERIFY2(question.informativeText.contains(defaultFile()), qPrintable(question.informativeText));
    QVERIFY2(question.informativeText.contains(QLatin1String("has not been changed")), qPrintable(question.informativeText));
    QVERIFY2(question.informativeText.contains(named.arg(storageFolder())), qPrintable(question.informativeText));
    QVERIFY(!QSqlDatabase::database(XADBHelper::masterConnectionName(), false).isOpen());
    QCOMPARE(digest(defaultFile()), before);
    QCOMPARE(QDir(storageFolder()).entryList(QDir::Files), filesBefore);
}

void DBConnectionTest::checkAheadCountsOnlyForTheFileAsChecked_data()
{
    // Whether the file is damaged when the check ahead starts, and when it is
    // opened.
    QTest::addColumn<bool>("damagedAtCheck");
    QTest::addColumn<bool>("damagedAtOpening");
    QTest::newRow("sound file") << false << false;
    QTest::newRow("damaged file") << true << true;
    // In this row and the next the result of the check ahead is out of date. Trusting it would
    // open a damaged file here, and refuse a sound one in the last row.
    QTest::newRow("damaged after the check began") << false << true;
    QTest::newRow("replaced by a sound copy after the check began") << true << false;
}

void DBConnectionTest::checkAheadCountsOnlyForTheFileAsChecked()
{
    QFETCH(bool, damagedAtCheck);
    QFETCH(bool, damagedAtOpening);
    QVERIFY(writeSoundFile());
    // Copied before any damage is done, so the last row can put back a sound file.
    const QString soundCopy = storageFolder() + QStringLiteral("/sound-copy");
    QVERIFY(QFile::copy(defaultFile(), soundCopy));
    if (damagedAtCheck) {
        const QString damage = damageDefaultFile();
        QVERIFY2(damage.isEmpty(), qPrintable(damage));
    }

    ScriptedDialogs dialogs;
    // Only the rows that end in a refusal use this answer. For the others the list of questions
    // must stay empty.
    dialogs.answer(0);
    DBHandler handler;
    handler.startIntegrityCheckAhead();
    // The file changes once the check has read it.
    QTRY_VERIFY(handler.integrityCheckAheadFinished());
    // Changes the file only in the two rows where its state differs between check and opening. In
    // the other two it stays exactly as it was checked.
    if (damagedAtOpening && !damagedAtCheck) {
        const QString damage = damageDefaultFile();
        QVERIFY2(damage.isEmpty(), qPrintable(damage));
    } else if (damagedAtCheck && !damagedAtOpening) {
        // QFile::copy() does not overwrite, so the damaged file has to go first.
        QVERIFY(QFile::remove(defaultFile()));
        QVERIFY(QFile::copy(soundCopy, defaultFile()));
    }
    const QByteArray before = digest(defaultFile());

    const bool opened = handler.createAndOpenMasterDBConnection();
    // The result follows the state at opening alone, whatever the check ahead had found.
    QCOMPARE(opened, !damagedAtOpening);
    if (opened) {
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")), QStringLiteral("50"));
        QVERIFY(dialogs.questions().isEmpty());
        return;
    }
    QCOMPARE(handler.lastOpenFailure(), DBHandler::OpenFailure::Damaged);
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Database Damaged"));
    QCOMPARE(digest(defaultFile()), before);
}

void DBConnectionTest::largeFileIsCheckedAfterOpening_data()
{
    // minimumBytes sets the size from which a file is checked after opening: 0 includes any file,
    // another value is added to the size of the test file. checkedAfter says which of the two ways
    // the row must take.
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<qint64>("minimumBytes");
    QTest::addColumn<bool>("checkedAfter");
    QTest::newRow("sound file") << false << qint64(0) << true;
    QTest::newRow("damaged file") << true << qint64(0) << true;
    QTest::newRow("damaged file below the size") << true << qint64(1) << false;
}

void DBConnectionTest::largeFileIsCheckedAfterOpening()
{
    QFETCH(bool, damaged);
    QFETCH(qint64, minimumBytes);
    QFETCH(bool, checkedAfter);
    QVERIFY(writeSoundFile());
    if (damaged) {
        const QString damage = damageDefaultFile();
        QVERIFY2(damage.isEmpty(), qPrintable(damage));
    }
    ScriptedDialogs dialogs;
    dialogs.answer(0);
    DBHandler handler;
    // The test file is small: "below the size" asks for one byte more.
    handler.setIntegrityCheckAfterOpening(minimumBytes == 0 ? 0 : QFileInfo(defaultFile()).size() + minimumBytes);
    // Set up before the opening, so that a signal sent too early would be caught by the isEmpty()
    // test below.
    QSignalSpy settled(&handler, &DBHandler::integrityCheckSettled);
    const bool opened = handler.createAndOpenMasterDBConnection();
    if (!checkedAfter) {
        // Checked before opening, as every file was: refused unchanged.
        QVERIFY(!opened);
        QCOMPARE(handler.lastOpenFailure(), DBHandler::OpenFailure::Damaged);
        QVERIFY(!handler.integrityCheckOutstanding());
        return;
    }
    // Even the damaged file opens here, because its check is still outstanding and nothing is
    // known against it yet.
    QVERIFY(opened);
    QVERIFY(handler.integrityCheckOutstanding());
    QVERIFY(settled.isEmpty());
    // The result may arrive through the event loop, so QTRY_COMPARE keeps processing events until
    // the signal is there or its time runs out. The signal's argument is true for a sound file.
    handler.settleIntegrityCheckAfterOpening();
    QTRY_COMPARE(settled.size(), 1);
    QCOMPARE(settled.first().first().toBool(), !damaged);
    QVERIFY(!handler.integrityCheckOutstanding());

    // A damaged file takes no more changes; a sound one goes on as before.
    const bool written = XADBHelper::runSQLNoLog(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                                 {QStringLiteral("after-check"), QStringLiteral("After the check")});
    QCOMPARE(written, !damaged);
    const QStringList notices = DBPrompt::pendingNotices();
    if (!damaged) {
        // The 50 tasks of writeSoundFile() and the one inserted after the check.
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")), QStringLiteral("51"));
        QVERIFY(notices.isEmpty());
        QCOMPARE(handler.lastOpenFailure(), DBHandler::OpenFailure::None);
        return;
    }
    // The opening itself succeeded, so the failure is set afterwards by the check. The user learns
    // of it through a pending notice, whose first line is the title and whose remainder is the
    // text.
    QCOMPARE(handler.lastOpenFailure(), DBHandler::OpenFailure::Damaged);
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith(QLatin1String("Database Damaged\n")), qPrintable(notices.first()));
    QVERIFY2(notices.first().contains(defaultFile()), qPrintable(notices.first()));
    QVERIFY2(notices.first().contains(QLatin1String("No more changes are written")), qPrintable(notices.first()));
}

void DBConnectionTest::unknownTypeFails()
{
    // Type 0 is the local file; 2 is one the handler does not open. The tests below use it as a
    // simple way to reach the failure dialog without preparing a broken file.
    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 2);
    ScriptedDialogs dialogs;
    DBHandler handler;
    QVERIFY(!handler.createAndOpenMasterDBConnection());
    QCOMPARE(dialogs.questions().size(), 1);
    // Stricter than for a refused file, where the connection only has to be closed: here none may
    // even be registered.
    QVERIFY(!QSqlDatabase::contains(XADBHelper::masterConnectionName()));
}

void DBConnectionTest::selectAfterFailureOpensChosenFile()
{
    QDir().mkpath(storageFolder() + QStringLiteral("/My Files"));
    const QString chosen = storageFolder() + QStringLiteral("/My Files/work.odb");
    // Makes a valid database in advance without the master connection, so the opening below has to
    // get to it through the file chooser.
    PreferencesDBHandlerLocal setup;
    QVERIFY2(setup.createDatabaseWithPath(chosen), qPrintable(setup.lastError()));
    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 2);

    ScriptedDialogs dialogs;
    // Answer 1 is Select..., which leads to the chooser, and the chooser returns the queued path.
    dialogs.answer(1);
    FakeFileChooser chooser;
    chooser.addAnswer(chosen);
    DBHandler handler;
    QVERIFY(handler.createAndOpenMasterDBConnection());
    QCOMPARE(XADBHelper::masterDatabase().databaseName(), chosen);
    QCOMPARE(chooser.requests().size(), 1);
    QCOMPARE(chooser.requests().first().caption, QStringLiteral("Open Kestrune Database"));
    QCOMPARE(chooser.requests().first().folder, storageFolder());
    QCOMPARE(chooser.requests().first().filter, QStringLiteral("Kestrune Database Files (*.odb)"));
    QSettings settings;
    // Choosing a file switches the type from 2 back to 0, so the next start does not fail again.
    // User and server address are empty here, unlike after a first start, which fills them in.
    QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("prefDBLoginUser")).toString(), QString());
    QCOMPARE(settings.value(QStringLiteral("prefDBServerAddress")).toString(), QString());
}

void DBConnectionTest::cancelledSelectAsksAgain()
{
    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 2);
    ScriptedDialogs dialogs;
    // The first answer opens the chooser, which has no path queued and so counts as cancelled. The
    // failure dialog then comes back, and the second answer quits: two questions, one chooser
    // request.
    dialogs.answer(1).answer(0);
    FakeFileChooser chooser;
    DBHandler handler;
    QVERIFY(!handler.createAndOpenMasterDBConnection());
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(chooser.requests().size(), 1);
    // A cancelled choice must not alter the stored type.
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 2);
}

void DBConnectionTest::createAfterFailureMakesNewFile()
{
    QSettings().setValue(QStringLiteral("prefDBDatabaseSelection"), 2);
    QDir().mkpath(storageFolder());
    const QString created = storageFolder() + QStringLiteral("/new.odb");
    ScriptedDialogs dialogs;
    // Answer 2 is Create..., which asks for a path to save to; the new file is set up and opened
    // in the same call.
    dialogs.answer(2);
    FakeFileChooser chooser;
    chooser.addAnswer(created);
    DBHandler handler;
    QVERIFY(handler.createAndOpenMasterDBConnection());
    QCOMPARE(XADBHelper::masterDatabase().databaseName(), created);
    QVERIFY(chooser.requests().first().save);
    QCOMPARE(chooser.requests().first().caption, QStringLiteral("Create Kestrune Database"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects")), QStringLiteral("3"));
    // No connection of this name may remain registered once the new file is ready.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SETUP")));
}

void DBConnectionTest::createRefusesFileThatCannotBeSetUp()
{
    QDir().mkpath(storageFolder());
    const QString path = storageFolder() + QStringLiteral("/notes.odb");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a database at all\n").repeated(100));
    // Closing writes out the buffered text, so the digest below covers all 2200 bytes.
    file.close();
    const QByteArray before = digest(path);
    // Stored beforehand, so the test can see that a failed creation does not replace the current
    // path.
    QSettings().setValue(QStringLiteral("prefDBDatabaseName"), defaultFile());

    ScriptedDialogs dialogs;
    FakeFileChooser chooser;
    chooser.addAnswer(path);
    // Called directly and not through DBHandler, so the only dialog is the message box about the
    // failure. An empty string tells the caller that no file was created.
    QCOMPARE(XADBHelper::createDatabaseFile(nullptr), QString());
    QCOMPARE(QSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), defaultFile());
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().kind, XADialogScript::Kind::MessageBox);
    QVERIFY(dialogs.questions().first().informativeText.contains(QLatin1String("file is not a database")));
    QCOMPARE(digest(path), before);
}

void DBConnectionTest::migrateToSandbox_data()
{
    // The home folder comes from the password database and not from the HOME variable, which can
    // point elsewhere.
    const passwd *entry = ::getpwuid(::getuid());
    const QString oldFolder = QString::fromLocal8Bit(entry->pw_dir) + QStringLiteral("/Library/Application Support/Kestrune");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("backupReset");
    // Only the leading folder is exchanged: Work/tasks.odb below the old folder becomes
    // Work/tasks.odb below storageFolder(). A path elsewhere stays, with flag and backup path
    // untouched. With nothing stored, the default file is set and the move counts as done.
    QTest::newRow("old folder") << QVariant(oldFolder + QStringLiteral("/Work/tasks.odb"))
                                << storageFolder() + QStringLiteral("/Work/tasks.odb") << 1 << true;
    QTest::newRow("elsewhere") << QVariant(QStringLiteral("/srv/shared/tasks.odb"))
                               << QStringLiteral("/srv/shared/tasks.odb") << 0 << false;
    QTest::newRow("none") << QVariant() << defaultFile() << 1 << true;
}

void DBConnectionTest::migrateToSandbox()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    QFETCH(int, flag);
    QFETCH(bool, backupReset);
    QSettings settings;
    // An invalid QVariant stands for a setting that was never written, so the key is left out
    // altogether.
    if (stored.isValid())
        settings.setValue(QStringLiteral("prefDBDatabaseName"), stored);
    settings.setValue(QStringLiteral("prefBackupPath"), QStringLiteral("/srv/backups"));
    XADBHelper::migrateToSandbox();
    QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), expected);
    QCOMPARE(settings.value(QStringLiteral("migratedToSandbox"), 0).toInt(), flag);
    QCOMPARE(settings.value(QStringLiteral("prefBackupPath")).toString(),
             backupReset ? storageFolder() + QStringLiteral("/Backup") : QStringLiteral("/srv/backups"));
    // Once moved, nothing moves again.
    settings.setValue(QStringLiteral("prefBackupPath"), QStringLiteral("/srv/backups"));
    // The outside backup path was put back just before, so a second reset would show. It must
    // survive in all rows, also in "elsewhere", where the flag is still 0.
    XADBHelper::migrateToSandbox();
    QCOMPARE(settings.value(QStringLiteral("prefBackupPath")).toString(), QStringLiteral("/srv/backups"));
}

void DBConnectionTest::sandboxCheck_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("revealed");
    QTest::newRow("inside") << storageFolder() + QStringLiteral("/a.odb") << true << 0 << false;
    // The folder's name merely continues here, so a comparison of leading text without the
    // separator would wrongly accept it.
    QTest::newRow("same leading text") << storageFolder() + QStringLiteral("Extra/a.odb") << false << 1 << false;
    // init() has removed the whole folder, so a path must count as inside even when its folders do
    // not exist yet.
    QTest::newRow("new subfolder") << storageFolder() + QStringLiteral("/New/a.odb") << true << 0 << false;
    QTest::newRow("outside, close") << QStringLiteral("/srv/a.odb") << false << 1 << false;
    QTest::newRow("outside, reveal") << QStringLiteral("/srv/a.odb") << false << 2 << true;
    // The text starts with the storage folder, but the path leaves it: /x/y/Store/../../a.odb is
    // /x/a.odb. The row also shows that answer 0 reveals the folder, as 2 does; 1 only closes the
    // dialog.
    QTest::newRow("dot-dot") << storageFolder() + QStringLiteral("/../../a.odb") << false << 0 << true;
}

void DBConnectionTest::anyFolderOutsideASandbox_data()
{
    // The first and last kind of path are refused in sandboxCheck(). Here the same paths must pass
    // without a question, since no sandbox applies.
    QTest::addColumn<QString>("path");
    QTest::newRow("elsewhere") << QStringLiteral("/srv/a.odb");
    QTest::newRow("documents") << QDir::homePath() + QStringLiteral("/Documents/tasks.odb");
    QTest::newRow("same leading text") << storageFolder() + QStringLiteral("Extra/a.odb");
}

void DBConnectionTest::anyFolderOutsideASandbox()
{
    QFETCH(QString, path);
    ScriptedDialogs dialogs;
    XADBHelper::setRunsInSandboxForTesting(false);
    const bool allowed = XADBHelper::isPathInsideSandbox(path, true);
    // The override is lifted before the checks, because a failing QVERIFY returns at once and
    // would leave it in force for later tests.
    XADBHelper::setRunsInSandboxForTesting(std::nullopt);
    QVERIFY(allowed);
    QVERIFY(dialogs.questions().isEmpty());
}

void DBConnectionTest::sandboxCheck()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);
    QFETCH(int, answer);
    QFETCH(bool, revealed);
    ScriptedDialogs dialogs;
    // Rows that lie inside never ask, so their answer goes unused.
    dialogs.answer(answer);
    UrlRecorder recorder;
    // The rule holds inside a sandboxed package only.
    XADBHelper::setRunsInSandboxForTesting(true);
    const bool allowed = XADBHelper::isPathInsideSandbox(path, true);
    XADBHelper::setRunsInSandboxForTesting(std::nullopt);
    QCOMPARE(allowed, inside);
    // One question for a path outside and none for one inside, although isPathInsideSandbox() is
    // told to ask in both cases.
    QCOMPARE(dialogs.questions().size(), inside ? 0 : 1);
    if (!inside) {
        QCOMPARE(dialogs.questions().first().text, QStringLiteral("Path outside Sandbox"));
        QVERIFY(dialogs.questions().first().informativeText.endsWith(storageFolder()));
    }
    QCOMPARE(recorder.urls.size(), revealed ? 1 : 0);
    if (revealed) {
        QCOMPARE(recorder.urls.first(), QUrl::fromLocalFile(storageFolder()));
        QVERIFY(recorder.urls.first().toString().startsWith(QLatin1String("file:///")));
        QVERIFY(!recorder.urls.first().toString().startsWith(QLatin1String("file:////")));
    }
}

// Both Q_OBJECT classes are defined in this .cpp file, so the moc output has to be included after
// them, at the end.
KESTRUNE_TEST(DBConnectionTest)
#include "dbconnectiontest.moc"
