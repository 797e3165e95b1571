#include "platform/desktopentry.h"
#include "support/testregistry.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

private:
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
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/kestruneme";
    QTest::newRow("backslash") << "/opt/a\\b/kestruneme";
}

void DesktopEntryTest::programRoundTrips()
{
    QFETCH(QString, program);
    const QString text = DesktopEntry::entryText(program, QStringLiteral("kestrune"));
    QCOMPARE(DesktopEntry::programOf(text), program);
    QVERIFY(text.contains(QLatin1String("\nMimeType=x-scheme-handler/kestrune;\n")));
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
    QVERIFY(DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/one/kestruneme"), QStringLiteral("kestrune")));
    QCOMPARE(DesktopEntry::programOf(readEntry()), QStringLiteral("/opt/one/kestruneme"));
    // Same program: left alone.
    QVERIFY(!DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/one/kestruneme"), QStringLiteral("kestrune")));
    // Another program: rewritten.
    QVERIFY(DesktopEntry::ensureSchemeHandler(QStringLiteral("/opt/two/kestruneme"), QStringLiteral("kestrune")));
    QCOMPARE(DesktopEntry::programOf(readEntry()), QStringLiteral("/opt/two/kestruneme"));
    QFile::remove(DesktopEntry::userEntryPath());
}

KESTRUNE_TEST(DesktopEntryTest)
#include "desktopentrytest.moc"
