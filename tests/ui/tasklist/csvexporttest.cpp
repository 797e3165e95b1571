/*
 * Checks the CSV export of a task list against a hand-written table of rows: as composed in
 * memory, as bytes on disk, as read back by the CSV reader, and through the save dialog. Each test
 * gets a freshly filled library from init() and gives it up in cleanup(), when the test's local
 * controller is already gone. The dialog tests queue an answer in a fake chooser before they start
 * the export, then look at the recorded request and the notices.
 */
#include "exportfixture.h"
#include "io/qtcsv.h"
#include "support/fakefilechooser.h"
#include "support/fakeuserprompt.h"
#include "support/testregistry.h"
#include "support/testzone.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ExportFixture;

namespace {

// A stored UTC date as the local "yyyy-MM-dd HH:mm:ss" the file holds.
QString local(const QString &utc, const char *inBerlin)
{
    // In Berlin the expected text is a literal, so the check there doesn't lean on Qt's own
    // conversion: 08:00 UTC on 2024-03-12 is 09:00, still winter time.
    if (kestrune::test::inZone("Europe/Berlin"))
        return QString::fromLatin1(inBerlin);
    QDateTime instant = QDateTime::fromString(utc, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The parsed text names no zone and counts as local time; this relabels the same digits as
    // UTC, so that toLocalTime() below really shifts them.
    instant.setTimeSpec(Qt::UTC);
    return instant.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QStringList task(const QString &number, const QString &name, const QString &note = QString(),
                 const QString &project = QStringLiteral("Plan v1.2"))
{
    // Twelve cells in the header's order: 4 is Project, 6 Start Date, 7 Due Date, 9 Duration, 10
    // Flagged and 11 Notes. The Context cell stays empty even for Alpha and Beta, which have
    // context links.
    return {number, QStringLiteral("ACTION"), name, QString(), project, QString(), QString(), QString(), QString(),
            QString(), QStringLiteral("0"), note};
}

QList<QStringList> expectedRows()
{
    QStringList alpha = task(QStringLiteral("1.1"), QStringLiteral("Alpha"), QStringLiteral("<b> & 'x'"));
    alpha[6] = local(QStringLiteral("2024-03-12 08:00:00"), "2024-03-12 09:00:00");
    alpha[7] = local(QStringLiteral("2024-03-20 17:00:00"), "2024-03-20 18:00:00");
    alpha[9] = QStringLiteral("90");
    alpha[10] = QStringLiteral("1");
    // The completed task D has no row. The section "Phase two" gives an empty row but still uses
    // up number 1.3, so its task Quote is 1.3.1. Alpha one's HTML note comes out as bare text
    // without the script, and the line break in Beta's note becomes a space.
    return {
        {"Task ID", "Type", "Name", "Status", "Project", "Context", "Start Date", "Due Date", "Completion Date",
         "Duration", "Flagged", "Notes"},
        {"1", "PROJECT", "Plan v1.2", "", "", "", "", "", "", "", "0", ""},
        alpha,
        task(QStringLiteral("1.1.1"), QStringLiteral("Alpha one"), QStringLiteral("Bold textbad good one")),
        task(QStringLiteral("1.1.1.1"), QStringLiteral("Alpha deep")),
        task(QStringLiteral("1.1.2"), QStringLiteral("Alpha two")),
        task(QStringLiteral("1.2"), QStringLiteral("Beta"), QStringLiteral("first line says \"hi\"")),
        {},
        task(QStringLiteral("1.3.1"), QStringLiteral("Quote"), QString(), QStringLiteral("Phase two")),
    };
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The CSV export of the shown list: its rows, its file and the dialog.
class CsvExportTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsInOutlineOrderWithoutRecentlyCompleted();
    void writtenFileReadsBackAsTheSameRows();
    void emptyListGivesHeaderAndProjectRow();
    void chosenNameWithoutExtensionGetsCSV();
    void cancelledDialogWritesNothing();
    void unwritableDestinationIsTold();

private:
    Library m_library;
};

void CsvExportTest::init()
{
    QCOMPARE(m_library.open(), QString());
}

void CsvExportTest::cleanup()
{
    m_library.close();
}

void CsvExportTest::rowsInOutlineOrderWithoutRecentlyCompleted()
{
    auto controller = m_library.showing(kPlan);
    QCOMPARE(controller->composeCSVList(), expectedRows());
}

void CsvExportTest::writtenFileReadsBackAsTheSameRows()
{
    auto controller = m_library.showing(kPlan);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.csv"));
    {
        // The old file is longer than the export, so a write that didn't truncate it would leave a
        // tail of x for the check below to find. The block closes it before the export opens the
        // same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    QVERIFY(controller->grabCSVToFile(path));
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("\"Task ID\",\"Type\",\"Name\",\"Status\","));
    // Quotes inside a cell are doubled, and the section's empty row is a bare line break between
    // Beta and Quote.
    QVERIFY(bytes.contains("\n\"1.2\",\"ACTION\",\"Beta\",\"\",\"Plan v1.2\",\"\",\"\",\"\",\"\",\"\",\"0\","
                           "\"first line says \"\"hi\"\"\"\n\n\"1.3.1\","));
    QVERIFY(bytes.endsWith("\"0\",\"\"\n"));
    QVERIFY(!bytes.contains('x' + QByteArray(10, 'x')));
    QCOMPARE(QtCSV::Reader::readToList(path), expectedRows());
}

void CsvExportTest::emptyListGivesHeaderAndProjectRow()
{
    auto controller = m_library.showing(kEmpty);
    const QList<QStringList> rows = controller->composeCSVList();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).at(2), QStringLiteral("a/b \"c\""));
}

void CsvExportTest::chosenNameWithoutExtensionGetsCSV()
{
    FakeFileChooser chooser;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    chooser.addAnswer(dir.filePath(QStringLiteral("my list")));
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsCSV();
    QCOMPARE(chooser.requests().size(), 1);
    const FakeFileChooser::Request &request = chooser.requests().constFirst();
    QVERIFY(request.save);
    QCOMPARE(request.caption, QStringLiteral("CSV (Comma separated)"));
    QCOMPARE(request.filter, QStringLiteral("CSV (*.csv)"));
    QCOMPARE(request.folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                 + QStringLiteral("/TaskList Snapshot.csv"));
    // The whole folder is compared, so the added suffix must be upper-case and no second file "my
    // list" may be left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("my list.CSV")});
    QCOMPARE(QtCSV::Reader::readToList(dir.filePath(QStringLiteral("my list.CSV"))), expectedRows());
    QVERIFY(prompt.notices().isEmpty());
}

void CsvExportTest::cancelledDialogWritesNothing()
{
    FakeFileChooser chooser;
    FakeUserPrompt prompt;
    chooser.addAnswer(QString());
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsCSV(3);
    QCOMPARE(chooser.requests().size(), 1);
    QVERIFY(prompt.notices().isEmpty());
}

void CsvExportTest::unwritableDestinationIsTold()
{
    FakeFileChooser chooser;
    FakeUserPrompt prompt;
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so opening "plain-file/list.csv" fails
    // whatever rights the test runs with.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    chooser.addAnswer(blocker + QStringLiteral("/list.csv"));
    auto controller = m_library.showing(kPlan);
    controller->exportCurrentListAsCSV();
    QCOMPARE(prompt.notices().size(), 1);
    QCOMPARE(prompt.notices().constFirst().first, QStringLiteral("The CSV file could not be written."));
    QVERIFY(prompt.notices().constFirst().second.contains(QStringLiteral("list.csv")));
}

KESTRUNE_TEST(CsvExportTest)
#include "csvexporttest.moc"
