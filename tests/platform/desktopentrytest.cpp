/*
 * Tests the desktop entry text, the file written from it and the call to the desktop's tool that
 * makes the program the link handler. The text tests need no entry on disk. The tests that call
 * ensureSchemeHandler() share one file at userEntryPath(), so they remove it before they start and
 * again at their end.
 */
#include "platform/desktopentry.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/wait.h>

// The user's desktop entry that makes the desktop hand kestrune: links to
// the program.
class DesktopEntryTest : public QObject
{
    Q_OBJECT
private slots:
    void programRoundTrips_data();
    void programRoundTrips();
    void entryIsValid();
    void writtenWhenMissingOrElsewhere();
    void desktopToolRunsOnItsOwn();

private:
    // A file that cannot be opened reads as empty text, so a missing entry shows up as a failed
    // comparison in the caller.
    static QString readEntry()
    {
        QFile file(DesktopEntry::userEntryPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

void DesktopEntryTest::programRoundTrips_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << "/usr/local/bin/kestruneme";
    QTest::newRow("blank") << "/home/ann/My Programs/kestruneme";
    // The path is /opt/a"b$c/kestruneme once C++ has read the escapes. Quotes, dollars and
    // backslashes have a meaning inside a quoted Exec value, so they must be escaped on writing
    // and restored on reading.
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/kestruneme";
    QTest::newRow("backslash") << "/opt/a\\b/kestruneme";
}

void DesktopEntryTest::programRoundTrips()
{
    QFETCH(QString, program);
    const QString text = DesktopEntry::entryText(program, QStringLiteral("kestrune"));
    QCOMPARE(DesktopEntry::programOf(text), program);
    // The line breaks on both sides make this match a whole line, not a part of a longer one.
    QVERIFY(text.contains(QLatin1String("\nMimeType=x-scheme-handler/kestrune;\n")));
    // The %u field code, which the desktop replaces by the link, must end its line and stay
    // outside the quoted program.
    QVERIFY(text.contains(QLatin1String(" %u\n")));
}

void DesktopEntryTest::entryIsValid()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/bootstrap installs it)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestruneme.desktop"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DesktopEntry::entryText(QStringLiteral("/home/ann/My \"Programs\"/kestruneme"), QStringLiteral("kestrune"))
                   .toUtf8());
    // Closing writes out buffered data before another process reads the file.
    file.close();
    QProcess process;
    process.start(validator, {path});
    QVERIFY(process.waitForFinished(10000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void DesktopEntryTest::writtenWhenMissingOrElsewhere()
{
    // The test runs with its own data folder (run-tests sets XDG_DATA_HOME).
    QFile::remove(DesktopEntry::userEntryPath());
    // The result tells whether an entry was written: true here, as the file was just removed.
    QVERIFY(DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/one/kestruneme"), QStringLiteral("kestrune")));
    QCOMPARE(DesktopEntry::programOf(readEntry()), QStringLiteral("/opt/one/kestruneme"));
    // Same program: left alone.
    QVERIFY(!DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/one/kestruneme"), QStringLiteral("kestrune")));
    // Another program: rewritten.
    QVERIFY(DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/two/kestruneme"), QStringLiteral("kestrune")));
    QCOMPARE(DesktopEntry::programOf(readEntry()), QStringLiteral("/opt/two/kestruneme"));
    QFile::remove(DesktopEntry::userEntryPath());
}

void DesktopEntryTest::desktopToolRunsOnItsOwn()
{
    // A stand-in for the desktop's tool that notes its arguments and then
    // takes its time, as a busy desktop can.
    QTemporaryDir bin;
    const QString noted = bin.filePath(QStringLiteral("noted"));
    QFile tool(bin.filePath(QStringLiteral("xdg-mime")));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    // The arguments go to a side file that is then renamed, so the noted file is complete as soon
    // as it exists. The sleep of 5 seconds is well above the 2 seconds allowed below, so a call
    // that waited would be caught.
    tool.write(QStringLiteral("#!/bin/sh\necho \"$@\" > \"%1.part\"\nmv \"%1.part\" \"%1\"\nsleep 5\n").arg(noted).toUtf8());
    tool.close();
    QVERIFY(tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    QFile::remove(DesktopEntry::userEntryPath());

    QElapsedTimer timer;
    timer.start();
    const bool written = DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/one/kestruneme"), QStringLiteral("kestrune"));
    const qint64 took = timer.elapsed();
    // PATH is put back before the first check that can leave the function, so a failure does not
    // carry the changed value into later tests.
    qputenv("PATH", path);
    QVERIFY(written);
    // Start-up does not wait for the tool, and the tool is not left as a
    // child of the program.
    QVERIFY2(took < 2000, qPrintable(QStringLiteral("the call waited %1 ms").arg(took)));
    // The tool runs alongside the test, so its file may appear a little later; this polls for it.
    QTRY_VERIFY(QFile::exists(noted));
    QFile arguments(noted);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll(), QByteArray("default kestruneme.desktop x-scheme-handler/kestrune\n"));
    errno = 0;
    QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
    QCOMPARE(errno, ECHILD);
    QFile::remove(DesktopEntry::userEntryPath());
}

KESTRUNE_TEST(DesktopEntryTest)
#include "desktopentrytest.moc"
