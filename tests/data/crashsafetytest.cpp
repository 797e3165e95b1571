/*
 * Runs a separate writer program in a home folder of its own, disturbs it from outside and then
 * inspects the database file it leaves. ChildHome sets up the folders, the settings and the
 * environment, and starts the writer; the writer reports each finished write as a line on standard
 * output. Those lines are the promise that verifyFile holds the file to. The read-only tests build
 * their file first, withdraw write permission, let the writer try to open it, and compare digests
 * from before and after.
 */
#include "data/dbhandler.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// A home folder for the writer, open to the unprivileged user as well.
class ChildHome
{
public:
    ChildHome()
        : m_dir(QDir::tempPath() + QStringLiteral("/kestrune-child-XXXXXX"))
    {
        // Parents come before children, because mkpath would otherwise create them on the way
        // without the open permissions. The empty string is the home folder itself, which
        // QTemporaryDir creates for its owner alone.
        for (const QString &sub : {QString(), QStringLiteral("/.config"), QStringLiteral("/.config/tallyforge"),
                                   QStringLiteral("/.local"), QStringLiteral("/.local/share"),
                                   QStringLiteral("/.cache"), QStringLiteral("/runtime")})
            makeOpenFolder(path() + sub);
    }

    static void makeOpenFolder(const QString &folder)
    {
        QDir().mkpath(folder);
        // Set explicitly, since the umask narrows what mkpath creates. The four hex digits are
        // owner, user, group and other; 7 is read, write and enter.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString dataFolder() const { return path() + QStringLiteral("/.local/share/tallyforge/KestruneMe"); }
    QString defaultFile() const { return dataFolder() + QStringLiteral("/kestruneme.odb"); }

    void setSetting(const QString &key, const QVariant &value) const
    {
        // The inner block ends the QSettings object, which writes the file; only then is there a
        // file whose permissions can be changed.
        const QString file = path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf");
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(key, value);
        }
        QFile::setPermissions(file, QFileDevice::Permissions(0x6666));
    }

    // The caller owns the process. Destroying a QProcess that is still running kills it, so the
    // pointer must be kept for as long as the writer is needed.
    std::unique_ptr<QProcess> start(const QStringList &arguments, bool unprivileged = false) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and the XDG folders all point into the temporary home, so the writer never touches
        // the settings or data of the user who runs the tests.
        env.insert(QStringLiteral("HOME"), path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path() + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Root is not held back by file permissions, so under root a read-only folder would stop
        // nothing unless the writer runs as another user.
        if (unprivileged)
            env.insert(QStringLiteral("KESTRUNE_CHILD_UNPRIVILEGED"), QStringLiteral("1"));
        process->setProcessEnvironment(env);
        // Keeps messages on standard error from landing in the middle of the report lines.
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(KESTRUNE_DBWRITERCHILD), arguments);
        return process;
    }

    // Runs the writer to its end; its standard output and exit code.
    QPair<QString, int> run(const QStringList &arguments, bool unprivileged = false) const
    {
        auto process = start(arguments, unprivileged);
        // A timeout and a crash both give -1, which matches none of the exit codes the tests
        // expect.
        if (!process->waitForFinished(120000))
            return {QStringLiteral("timed out"), -1};
        return {QString::fromUtf8(process->readAllStandardOutput()),
                process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1};
    }

private:
    QTemporaryDir m_dir;
};

// A report is "OK " followed by the UID, so the UID starts at position 3. Other output lines are
// passed over.
QStringList reportedWrites(const QString &output)
{
    QStringList uids;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("OK ")))
            uids.append(line.mid(3));
    }
    return uids;
}

QByteArray digestCrashsafety(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                       : QByteArray();
}

// Opens the file the way a later start would and checks it: the integrity
// check passes and every write the writer reported is there with its
// change-log row.
void verifyFile(const QString &file, const QStringList &reported)
{
    const QString connection = QStringLiteral("verify");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        // Opening and reading the file also makes SQLite recover what a killed writer left in the
        // write-ahead log.
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("pragma integrity_check")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
        QSet<QString> tasks;
        QVERIFY(query.exec(QStringLiteral("select uid from aiitems")));
        while (query.next())
            tasks.insert(query.value(0).toString());
        QSet<QString> logged;
        QVERIFY(query.exec(QStringLiteral("select uid from aisynclog where changetype='INSERT'")));
        while (query.next())
            logged.insert(query.value(0).toString());
        // Checked in one direction only. The file may hold more tasks than were reported, because
        // a write can be committed just before the writer is stopped and its line never gets out.
        for (const QString &uid : reported) {
            QVERIFY2(tasks.contains(uid), qPrintable(uid));
            QVERIFY2(logged.contains(uid), qPrintable(uid));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

// Faults from outside the program: a kill in the middle of writing, a full
// disk, a read-only folder. The file stays sound and keeps every write that
// was reported as done; a refused opening says why.
class CrashSafetyTest : public QObject
{
    Q_OBJECT
private slots:
    void killedMidBurstKeepsEveryReportedWrite();
    void fullDiskFailsWritesAndKeepsTheFileSound();
    void fullDiskAtCreationIsReported();
    void readOnlyFolderIsReportedAndNothingWritten();
    void readOnlyFileIsReportedAndNothingWritten();
};

void CrashSafetyTest::killedMidBurstKeepsEveryReportedWrite()
{
    ChildHome home;
    QVERIFY(home.isValid());
    auto writer = home.start({QStringLiteral("burst")});
    QVERIFY(writer->waitForStarted(30000));
    QString output;
    QElapsedTimer timer;
    timer.start();
    // Ends at 400 reports, when the writer stops by itself, or after a minute. The whole output is
    // parsed again on each pass, so a line split between two reads is put together correctly.
    while (reportedWrites(output).size() < 400 && writer->state() == QProcess::Running && timer.elapsed() < 60000) {
        writer->waitForReadyRead(1000);
        output += QString::fromUtf8(writer->readAllStandardOutput());
    }
    // The writer must still be busy, or the kill would interrupt nothing. SIGKILL cannot be
    // caught, so it gets no chance to close the database.
    QVERIFY2(writer->state() == QProcess::Running, qPrintable(output.right(500)));
    ::kill(pid_t(writer->processId()), SIGKILL);
    QVERIFY(writer->waitForFinished(30000));
    QCOMPARE(writer->exitStatus(), QProcess::CrashExit);
    // Lines written before the kill but not yet read are reports too.
    output += QString::fromUtf8(writer->readAllStandardOutput());
    const QStringList reported = reportedWrites(output);
    QVERIFY(reported.size() >= 400);
    verifyFile(home.defaultFile(), reported);
}

void CrashSafetyTest::fullDiskFailsWritesAndKeepsTheFileSound()
{
    ChildHome home;
    QVERIFY(home.isValid());
    // A first run creates the file, so that the limit below can be set from its real size.
    const auto created = home.run({QStringLiteral("open")});
    QVERIFY2(created.second == 0, qPrintable(created.first));
    // Room for a few dozen writes in the write-ahead log, then the disk is full.
    const qint64 limit = QFileInfo(home.defaultFile()).size() + 48 * 1024;
    // The second argument is the size limit in bytes. Exit code 3 is what a burst stopped by that
    // limit has to give, as opposed to 1 for a refused opening.
    const auto burst = home.run({QStringLiteral("burst"), QString::number(limit)});
    QVERIFY2(burst.second == 3, qPrintable(burst.first.right(500)));
    const QStringList reported = reportedWrites(burst.first);
    // Without at least one reported write the check of the file would prove nothing.
    QVERIFY(!reported.isEmpty());
    verifyFile(home.defaultFile(), reported);
}

void CrashSafetyTest::fullDiskAtCreationIsReported()
{
    ChildHome home;
    QVERIFY(home.isValid());
    // 32768 bytes are too few for a new database with its tables, so the failure falls into
    // creation and not into later writes.
    const auto result = home.run({QStringLiteral("open"), QString::number(32 * 1024)});
    QCOMPARE(result.second, 1);
    QVERIFY2(result.first.contains(QLatin1String("QUESTION Database Not Accessible")), qPrintable(result.first));
    QVERIFY2(result.first.contains(QLatin1String("The disk may be full.")), qPrintable(result.first));
    QVERIFY(result.first.contains(home.defaultFile()));
}

void CrashSafetyTest::readOnlyFolderIsReportedAndNothingWritten()
{
    ChildHome home;
    QVERIFY(home.isValid());
    const QString folder = home.path() + QStringLiteral("/Shared");
    const QString file = folder + QStringLiteral("/tasks.odb");
    ChildHome::makeOpenFolder(folder);
    home.setSetting(QStringLiteral("prefDBDatabaseName"), file);
    home.setSetting(QStringLiteral("migratedToSandbox"), 1);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(file);
        DBHandler handler;
        QVERIFY(db.open() && handler.prepareSchemaOnConnection(db) && handler.preloadTablesOnConnection(db));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    // The file stays writable for everyone; only its folder becomes read-only.
    QFile::setPermissions(file, QFileDevice::Permissions(0x6666));
    // Read and enter, but no write. SQLite has to create its journal files beside the database, so
    // this blocks writing even though the file itself is writable.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x5555));
    const QByteArray before = digestCrashsafety(file);
    const auto result = home.run({QStringLiteral("open")}, true);
    // Given back before the first check, because a failing check leaves the test at once and the
    // temporary folder could then not be deleted.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    QCOMPARE(result.second, 1);
    QVERIFY2(result.first.contains(QLatin1String("QUESTION Database Not Accessible")), qPrintable(result.first));
    QVERIFY2(result.first.contains(file), qPrintable(result.first));
    QCOMPARE(digestCrashsafety(file), before);
    // A journal or any other side file left by the attempt would show up in this list.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("tasks.odb")});
    // The setting still names the file: nothing chose another one.
    QSettings settings(home.path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf"), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), file);
}

void CrashSafetyTest::readOnlyFileIsReportedAndNothingWritten()
{
    ChildHome home;
    QVERIFY(home.isValid());
    ChildHome::makeOpenFolder(home.dataFolder());
    const QString file = home.defaultFile();
    {
        // A file as the program leaves it: current schema, write-ahead log.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(file);
        DBHandler handler;
        // All of this runs in the test's own process while the file is still writable, so the
        // writer meets a finished database and has no reason to create one.
        QVERIFY(db.open() && handler.prepareSchemaOnConnection(db) && handler.applyFileModesOnConnection(db)
                && handler.preloadTablesOnConnection(db));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    // The folder stays open to everyone; only the file becomes read-only.
    QFile::setPermissions(file, QFileDevice::Permissions(0x4444));
    const QByteArray before = digestCrashsafety(file);
    const auto result = home.run({QStringLiteral("open")}, true);
    // Restored before the checks, for the same reason as in the folder test.
    QFile::setPermissions(file, QFileDevice::Permissions(0x6666));
    QCOMPARE(result.second, 1);
    QVERIFY2(result.first.contains(QLatin1String("QUESTION Database Not Accessible")), qPrintable(result.first));
    QVERIFY2(result.first.contains(QLatin1String("The file %1 may be read-only.").arg(file)), qPrintable(result.first));
    // An error message alone is not enough; the writer must not go on and report the file as
    // opened.
    QVERIFY2(!result.first.contains(QLatin1String("OPENED")), qPrintable(result.first));
    QCOMPARE(digestCrashsafety(file), before);
}

KESTRUNE_TEST(CrashSafetyTest)
#include "crashsafetytest.moc"
