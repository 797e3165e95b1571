#include "platform/singleinstance.h"
#include "support/testregistry.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The small starter the desktop runs: it hands links to a running program
// without the full one, starts the full one (beside it or where it is
// installed) with the same arguments when none runs, and names what is
// missing when it cannot.
class StarterTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void handsOverToTheRunningProgram_data();
    void handsOverToTheRunningProgram();
    void becomesTheFullProgram_data();
    void becomesTheFullProgram();
    void missingFullProgramIsNamed();

private:
    // A folder of this test case's own.
    QString caseFolder() const;
    // A copy of the starter at a path in the case's folder, alone unless the
    // test adds more.
    QString placeStarter(const QString &relativePath);
    int runStarter(const QString &starter, const QStringList &arguments, QByteArray *errorOutput);

    QTemporaryDir m_runtime;
    QTemporaryDir m_folder;
};

void StarterTest::init()
{
    QVERIFY(m_runtime.isValid());
    QVERIFY(m_folder.isValid());
}

QString StarterTest::caseFolder() const
{
    return m_folder.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
                             + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
}

QString StarterTest::placeStarter(const QString &relativePath)
{
    const QString path = caseFolder() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(KESTRUNE_PROGRAM), path))
        return {};
    return path;
}

int StarterTest::runStarter(const QString &starter, const QStringList &arguments, QByteArray *errorOutput)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("KESTRUNE_LAUNCHER"));
    process.setProcessEnvironment(environment);
    process.start(starter, arguments);
    // The running side answers from this event loop while the starter
    // waits on its socket.
    while (process.state() != QProcess::NotRunning)
        QTest::qWait(5);
    if (errorOutput)
        *errorOutput = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void StarterTest::handsOverToTheRunningProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("raise") << QStringList() << QStringList();
    QTest::newRow("a link among options")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("kestrune:///openproject?uid=P%20PLAN")}
        << QStringList{QStringLiteral("kestrune:///openproject?uid=P%20PLAN")};
    QTest::newRow("two links") << QStringList{QStringLiteral("kestrune:///open"), QStringLiteral("kestrune:///addtask")}
                               << QStringList{QStringLiteral("kestrune:///open"), QStringLiteral("kestrune:///addtask")};
}

void StarterTest::handsOverToTheRunningProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, urls);
    SingleInstance running(m_runtime.filePath(QStringLiteral("kestruneme-instance")));
    QVERIFY(running.listen());
    QSignalSpy received(&running, &SingleInstance::urlReceived);
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);

    // Alone in its folder: had it not handed over, it would fail to start
    // the full program.
    const QString starter = placeStarter(QStringLiteral("bin/kestruneme"));
    QVERIFY(!starter.isEmpty());
    QByteArray errors;
    QCOMPARE(runStarter(starter, arguments, &errors), 0);
    QVERIFY2(errors.contains("Handed over to the running program."), errors.constData());

    if (urls.isEmpty()) {
        QTRY_COMPARE(raised.size(), 1);
        QCOMPARE(received.size(), 0);
        return;
    }
    QTRY_COMPARE(received.size(), urls.size());
    for (int i = 0; i < urls.size(); ++i)
        QCOMPARE(received.at(i).at(0).toUrl(), QUrl(urls.at(i)));
    QCOMPARE(raised.size(), 0);
}

void StarterTest::becomesTheFullProgram_data()
{
    QTest::addColumn<QString>("fullProgram");
    QTest::newRow("beside it, as built") << QStringLiteral("bin/kestruneme-full");
    QTest::newRow("installed") << QStringLiteral("bin/" KESTRUNE_FULL_PROGRAM_FROM_STARTER);
}

void StarterTest::becomesTheFullProgram()
{
    QFETCH(QString, fullProgram);
    const QString starter = placeStarter(QStringLiteral("bin/kestruneme"));
    QVERIFY(!starter.isEmpty());
    // A stand-in for the full program notes how it was started.
    const QString standIn = QDir::cleanPath(caseFolder() + QLatin1Char('/') + fullProgram);
    QDir().mkpath(QFileInfo(standIn).absolutePath());
    QFile script(standIn);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$KESTRUNE_LAUNCHER\" \"$@\" > \"$0.started\"\nexit 3\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    // Nobody listens: the full program takes over this process, so its
    // exit code is the starter's.
    const QStringList arguments{QStringLiteral("kestrune:///open"), QStringLiteral("--flag"), QStringLiteral("two words")};
    QCOMPARE(runStarter(starter, arguments, nullptr), 3);
    QFile started(standIn + QStringLiteral(".started"));
    QVERIFY(started.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(started.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The desktop entry is to name the starter, which the full program
    // learns from it.
    QCOMPARE(lines, QStringList{QFileInfo(starter).canonicalFilePath()} + arguments);
}

void StarterTest::missingFullProgramIsNamed()
{
    const QString starter = placeStarter(QStringLiteral("bin/kestruneme"));
    QVERIFY(!starter.isEmpty());
    QByteArray errors;
    QCOMPARE(runStarter(starter, {QStringLiteral("kestrune:///open")}, &errors), 127);
    QVERIFY2(errors.contains("kestruneme-full") && errors.contains("missing"), errors.constData());
    // Nothing was left listening or written in the runtime folder.
    QVERIFY(QDir(m_runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

KESTRUNE_TEST(StarterTest)
#include "startertest.moc"
