#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sched.h>

// Runs the real program, headless, on a home folder of its own.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void startsShowsMainWindowAndQuitsCleanly();
    void secondStartCountsAndKeepsUuid();
    void olderVersionResetsVersionCounter();
    void firstStartCreatesDatabaseSecondKeepsIt();
    void unopenableDatabaseEndsWithMinusOne();
    void quitBacksUpWhenAsked_data();
    void quitBacksUpWhenAsked();
    void startLeavesTheWebEngineUnloaded();
    void quitAskedAsTheWindowIsAnnounced();

private:
    // Starts the program, waits for its main window, asks it to quit the way
    // a session logout does and returns its exit code; -2 when it never came
    // up, -3 when it ended by a signal. With `behindTheTest` the program runs
    // on the test's own processor, where the test, woken by the line, comes
    // first: its request arrives the moment the window is announced, before
    // the program takes another step.
    int runOnce(QByteArray *errorOutput = nullptr, bool behindTheTest = false);
    QSettings::SettingsMap readSettings() const;
    void writeSetting(const QString &key, const QVariant &value) const;
    QString settingsFile() const;
    QString dataFolder() const;

    std::unique_ptr<QTemporaryDir> m_home;
};

void StartupTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

QString StartupTest::settingsFile() const
{
    return m_home->path() + QStringLiteral("/.config/tallyforge/KestruneMe.conf");
}

QString StartupTest::dataFolder() const
{
    return m_home->path() + QStringLiteral("/.local/share/tallyforge/KestruneMe");
}

QSettings::SettingsMap StartupTest::readSettings() const
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QSettings::SettingsMap map;
    for (const QString &key : settings.allKeys())
        map.insert(key, settings.value(key));
    return map;
}

void StartupTest::writeSetting(const QString &key, const QVariant &value) const
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(key, value);
}

int StartupTest::runOnce(QByteArray *errorOutput, bool behindTheTest)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The start-up lines come on the error channel: waiting on it wakes the
    // test at each line instead of at the end of each second.
    process.setReadChannel(QProcess::StandardError);
    cpu_set_t ownCpus;
    CPU_ZERO(&ownCpus);
    if (behindTheTest) {
        // The program inherits the processor.
        sched_getaffinity(0, sizeof(ownCpus), &ownCpus);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    process.start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    // The test stays on that processor until the program has ended.
    const auto restoreCpus = qScopeGuard([&] {
        if (behindTheTest)
            sched_setaffinity(0, sizeof(ownCpus), &ownCpus);
    });
    if (!process.waitForStarted(30000))
        return -2;

    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains("MAIN WINDOW LOADED.") && process.state() == QProcess::Running
           && timer.elapsed() < 60000) {
        process.waitForReadyRead(1000);
        output += process.readAllStandardError();
    }
    const bool loaded = output.contains("MAIN WINDOW LOADED.");
    const bool running = process.state() == QProcess::Running;
    if (running)
        ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(30000);
    output += process.readAllStandardError();
    if (errorOutput)
        *errorOutput = output;
    // A program that ended by itself before its window came up gives its code.
    if (!loaded && running)
        return -2;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
}

void StartupTest::startsShowsMainWindowAndQuitsCleanly()
{
    QByteArray output;
    const int code = runOnce(&output);
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit %1 after:\n%2").arg(code).arg(QString::fromLocal8Bit(output.right(3000)))));
    // The start-up lines come in their order.
    const QList<QByteArray> lines = {"starting tallyforge main...", "APP: ", "APP COREPATH MAC: ", "CREATED APP.",
                                     "INSTANTIATE DATABASE AND OPEN CONNECTION\n",
                                     "INSTANTIATE DATABASE AND OPEN CONNECTION.\n"};
    int position = 0;
    for (const QByteArray &line : lines) {
        const int found = output.indexOf(line, position);
        QVERIFY2(found >= 0, line.constData());
        position = found + line.size();
    }
    const QSettings::SettingsMap settings = readSettings();
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("lastOpenedVersion")).toString(), QStringLiteral("KestruneMe 4.9"));
    QVERIFY(settings.value(QStringLiteral("UUID")).toString().startsWith(QLatin1Char('{')));
}

void StartupTest::secondStartCountsAndKeepsUuid()
{
    QCOMPARE(runOnce(), 0);
    const QString uuid = readSettings().value(QStringLiteral("UUID")).toString();
    QCOMPARE(runOnce(), 0);
    const QSettings::SettingsMap settings = readSettings();
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("UUID")).toString(), uuid);
}

void StartupTest::olderVersionResetsVersionCounter()
{
    writeSetting(QStringLiteral("lastOpenedVersion"), QStringLiteral("KestruneMe 4.8"));
    writeSetting(QStringLiteral("currentVersionOpenCounter"), 12);
    writeSetting(QStringLiteral("appOpenCounter"), 40);
    QCOMPARE(runOnce(), 0);
    const QSettings::SettingsMap settings = readSettings();
    QCOMPARE(settings.value(QStringLiteral("currentVersionOpenCounter")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("appOpenCounter")).toInt(), 41);
}

void StartupTest::firstStartCreatesDatabaseSecondKeepsIt()
{
    const QString file = dataFolder() + QStringLiteral("/kestruneme.odb");
    QCOMPARE(runOnce(), 0);
    auto contents = [&file]() {
        QStringList rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(file);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("select value from aiconfig where ckey='database.tables.version'"));
                while (query.next())
                    rows.append(query.value(0).toString());
                query.exec(QStringLiteral("select uid from aiprojects order by id"));
                while (query.next())
                    rows.append(query.value(0).toString());
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return rows;
    };
    const QStringList expected = {QStringLiteral("8"), QStringLiteral("GLOBAL INBOX"),
                                  QStringLiteral("GLOBAL COMPLETED"), QStringLiteral("GLOBAL DELETED")};
    QCOMPARE(contents(), expected);
    QCOMPARE(readSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), file);
    QCOMPARE(runOnce(), 0);
    // A clean quit folds the write-ahead log back into the file.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), QStringList{QStringLiteral("kestruneme.odb")});
    QCOMPARE(contents(), expected);
}

void StartupTest::unopenableDatabaseEndsWithMinusOne()
{
    writeSetting(QStringLiteral("prefDBDatabaseSelection"), 2);
    QByteArray output;
    QCOMPARE(runOnce(&output), 255);
    QVERIFY(output.contains("The database could not be opened:"));
    QVERIFY(!output.contains("INSTANTIATE DATABASE AND OPEN CONNECTION."));
}

void StartupTest::quitBacksUpWhenAsked_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("backups");
    QTest::newRow("on quit") << 1 << 1;
    QTest::newRow("never") << 0 << 0;
    QTest::newRow("other value") << 2 << 0;
}

void StartupTest::quitBacksUpWhenAsked()
{
    QFETCH(int, frequency);
    QFETCH(int, backups);
    writeSetting(QStringLiteral("prefBackupFrequencySelection"), frequency);
    QCOMPARE(runOnce(), 0);
    QCOMPARE(QDir(dataFolder() + QStringLiteral("/Backup")).entryList(QDir::Files).size(), backups);
}

void StartupTest::startLeavesTheWebEngineUnloaded()
{
    // The web engine's libraries (above 100 MB) are mapped by the first web
    // view of an attachment, not by the start: once the inbox is usable and
    // the library counts are in, the process has none of them.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("KESTRUNE_STARTUP_TIMES"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KESTRUNE_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted(30000));
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains("STARTUP library-counts-done") && process.state() == QProcess::Running
           && timer.elapsed() < 60000) {
        process.waitForReadyRead(1000);
        output += process.readAllStandardError();
    }
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    const bool read = maps.open(QIODevice::ReadOnly);
    const QByteArray mapped = read ? maps.readAll() : QByteArray();
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(output.contains("STARTUP library-counts-done"), output.right(2000).constData());
    QVERIFY(read);
    QVERIFY2(mapped.contains("libQt5Quick.so"), "the map of the process reads as expected");
    QVERIFY2(!mapped.contains("libQt5WebEngine"), "the web engine was loaded at start");
    QCOMPARE(process.exitCode(), 0);
}

void StartupTest::quitAskedAsTheWindowIsAnnounced()
{
    // A session manager or script that waits for the window and asks the
    // program to end at once must get the ordered shutdown, never the
    // default end of the signal.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray output;
        const int code = runOnce(&output, true);
        QVERIFY2(code == 0, qPrintable(QStringLiteral("attempt %1 ended with %2 after:\n%3")
                                           .arg(attempt)
                                           .arg(code)
                                           .arg(QString::fromLocal8Bit(output.right(2000)))));
    }
}

KESTRUNE_TEST(StartupTest)
#include "startuptest.moc"
