/*
 * Runs the handler's database and backup actions with the URL opener, file chooser and dialogs
 * replaced by fakes, and checks what the user would notice: a folder opened, a new active file or
 * a message. The fakes are local objects that exist before the handler acts and are questioned
 * afterwards. The reveal and pick actions are called by name, so data rows can choose them as
 * text. The files are real ones, placed below XADBHelper's default storage folder.
 */
#include "app/preferenceshandler.h"
#include "data/xadbhelper.h"
#include "support/fakefilechooser.h"
#include "support/fakeurlopener.h"
#include "support/scripteddialogs.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// The Storage panel's database-file actions.
class PreferencesStorageTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void revealFolders_data();
    void revealFolders();
    void pickingAFileAnnouncesItOnlyWhenChosen_data();
    void pickingAFileAnnouncesItOnlyWhenChosen();
    void failedBackupIsReported();
};

// Clears only the settings; files and folders stay on disk, so each test first brings those it
// depends on into the state it needs.
void PreferencesStorageTest::cleanup()
{
    QSettings().clear();
}

void PreferencesStorageTest::revealFolders_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("missingTitle");
    QTest::newRow("database folder") << "revealDatabaseFile" << true << "";
    QTest::newRow("database folder missing") << "revealDatabaseFile" << false << "Database Folder does not exist";
    QTest::newRow("backup folder") << "revealBackupPath" << true << "";
    QTest::newRow("backup folder missing") << "revealBackupPath" << false << "Backup Folder does not exist";
}

void PreferencesStorageTest::revealFolders()
{
    QFETCH(QString, action);
    QFETCH(bool, exists);
    QFETCH(QString, missingTitle);

    const QString folder = XADBHelper::defaultPathForStorageFolder() + QStringLiteral("/some folder");
    // A missing file falls back to the default one, so "missing" means the
    // whole data folder is gone.
    QDir(XADBHelper::defaultPathForStorageFolder()).removeRecursively();
    if (exists) {
        // The folder lies inside the data folder removed just above, so it has to be built again,
        // parents included. Rows with exists set to false leave everything gone.
        QVERIFY(QDir().mkpath(folder));
        // Only a writable file counts as the file in use.
        QFile file(folder + QStringLiteral("/tasks.odb"));
        // Opening for writing creates the empty file; it is closed at the end of this block,
        // before the handler looks for it.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSettings settings;
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), folder + QStringLiteral("/tasks.odb"));
    // Both actions get the same folder, one through the database file's path and the other through
    // this key, so one set of expectations serves both.
    settings.setValue(QStringLiteral("prefBackupPath"), folder);
    settings.sync();

    FakeUrlOpener opener;
    ScriptedDialogs dialogs;
    PreferencesHandler handler;
    // Returns false when the handler has no invokable method of that name, so a misspelt row fails
    // here.
    QVERIFY(QMetaObject::invokeMethod(&handler, action.toLatin1().constData()));

    if (exists) {
        QCOMPARE(opener.openedUrls().size(), 1);
        // The folder is opened, not the file in it: for ".../some folder/tasks.odb" the URL ends
        // in "some folder".
        QCOMPARE(opener.openedUrls().first(), QUrl::fromLocalFile(folder));
        QVERIFY(dialogs.questions().isEmpty());
    } else {
        QVERIFY(opener.openedUrls().isEmpty());
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(dialogs.questions().first().text, missingTitle);
        QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Close"));
    }
}

void PreferencesStorageTest::pickingAFileAnnouncesItOnlyWhenChosen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("create") << "createDatabaseFile" << true;
    QTest::newRow("create cancelled") << "createDatabaseFile" << false;
    QTest::newRow("select") << "selectDatabaseFile" << true;
    QTest::newRow("select cancelled") << "selectDatabaseFile" << false;
}

void PreferencesStorageTest::pickingAFileAnnouncesItOnlyWhenChosen()
{
    QFETCH(QString, action);
    QFETCH(bool, chosen);

    // Database files live in the application's own data folder.
    QVERIFY(QDir().mkpath(XADBHelper::defaultPathForStorageFolder()));
    const QString path = XADBHelper::defaultPathForStorageFolder() + QStringLiteral("/chosen.odb");
    // Removes what an earlier row left, so that the file found at the end was made in this row.
    QFile::remove(path);
    FakeFileChooser chooser;
    ScriptedDialogs dialogs;
    if (action == QLatin1String("selectDatabaseFile") && chosen) {
        // An existing database to pick.
        chooser.addAnswer(path);
        // Uses up the answer just added and returns an empty text on failure. The answer added
        // after this block is then left for the handler's own question.
        QVERIFY(!XADBHelper::createDatabaseFile(nullptr).isEmpty());
        // Drops any settings the creation left, so the active path checked below must come from
        // the selection.
        QSettings().clear();
    }
    // An empty path stands for a cancelled chooser; it must announce nothing and leave the active
    // file alone.
    chooser.addAnswer(chosen ? path : QString());

    PreferencesHandler handler;
    QSignalSpy changed(&handler, &PreferencesHandler::databasePreferencesChanged);
    QVERIFY(QMetaObject::invokeMethod(&handler, action.toLatin1().constData()));
    QCOMPARE(changed.count(), chosen ? 1 : 0);
    if (chosen) {
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(handler.pathForActiveDatabaseFile(), path);
    } else {
        QVERIFY(handler.pathForActiveDatabaseFile() != path);
    }
}

void PreferencesStorageTest::failedBackupIsReported()
{
    // The stored database file does not exist, so nothing can be copied.
    QSettings settings;
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), QDir::homePath() + QStringLiteral("/gone/tasks.odb"));
    settings.sync();
    ScriptedDialogs dialogs;
    // The handler is a temporary that is gone after this statement, and the dialog is checked
    // right away, so the failure has to be reported within the call.
    PreferencesHandler().backupDatabase();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().text, QStringLiteral("Backup failed"));
    QVERIFY(!dialogs.questions().first().informativeText.isEmpty());
}

KESTRUNE_TEST(PreferencesStorageTest)
#include "preferencesstoragetest.moc"
