/*
 * Compares two ways of reading rows from a SQLite file: SqliteRowReader and Qt's own SQL driver,
 * whose answers serve as the measure. Single values are compared first, then whole task trees,
 * loaded once with the reader switched on and once with it off. That switch is shared by the whole
 * program, so init and cleanup set it back around each run, and each run also gets a new database.
 * Rows are written through add(), which remembers the first error for the test to check once after
 * filling. Tests that call the reader directly skip on PostgreSQL.
 */
#include "model/tasks/actionitem.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/sqliterowreader.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskviewtesting.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// Rows read straight from a SQLite file come out as the driver gives them,
// and every list loads the same tree whichever way its rows were read; the
// Recently Completed section, read through the index of a project's rows by
// completion, keeps its order.
class SqliteRowReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for tests with a table
    // once per row, so no row sees data left by another.
    void init();
    void cleanup();

    void valuesAsTheDriverGivesThem_data();
    void valuesAsTheDriverGivesThem();
    void repeatedTextsStayApart();
    void failingTextsLeaveNoRows();
    void listsLoadTheSameTreeEitherWay_data();
    void listsLoadTheSameTreeEitherWay();
    void recentlyCompletedNewestFirst();

private:
    void populateAwkwardRows();
    bool add(RowBuilder row);

    std::unique_ptr<TestDatabase> m_database;
    // The error of the first insert that failed, empty as long as none did. While it is set, add()
    // writes nothing more.
    QString m_error;
};

namespace {

// Every value of the tree, row by row and column by column, with its depth,
// its type and whether it is null, so that two trees compare exactly.
void dumpValues(const ActionItem *item, int depth, QStringList *lines)
{
    // Only the children are written, so the invisible root leaves no line. A child's own children
    // follow directly below it, two spaces further in, which makes differences in nesting show up
    // as differences in text.
    for (int row = 0; row < item->childCount(); ++row) {
        const ActionItem *child = item->child(row);
        QStringList values;
        for (int column = 0; column < child->columnCount(); ++column) {
            const QVariant value = child->data(column);
            // The type name in front keeps a number 5 and a text 5 apart, and the mark does the
            // same for a null and an empty text. All three parts go in with one arg call, so a
            // percent sign in the data is not taken for a place marker.
            values << QStringLiteral("%1:%2%3")
                          .arg(QString::fromLatin1(value.typeName()),
                               value.isNull() ? QStringLiteral("<null>") : QString(),
                               value.toString());
        }
        lines->append(QString(depth * 2, QLatin1Char(' ')) + values.join(QLatin1Char('|')));
        dumpValues(child, depth + 1, lines);
    }
}

// Builds a new model on every call, so the rows are read again with whatever way of reading is
// switched on at that moment. The list holds plain texts and outlives the model.
QStringList treeValues(QSqlDatabase db, const TaskViewParameters &view)
{
    std::unique_ptr<ActionModel> model = loadModel(db, view);
    QStringList lines;
    dumpValues(model->rootItem(), 0, &lines);
    return lines;
}

} // namespace

void SqliteRowReaderTest::init()
{
    SqliteRowReader::setEnabled(true);
    // One test object serves all runs, so an error from an earlier run would otherwise make add()
    // refuse to write in this one.
    m_error.clear();
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void SqliteRowReaderTest::cleanup()
{
    // Runs after a failed check too, which matters because the tree comparison switches the reader
    // off and may leave early.
    SqliteRowReader::setEnabled(true);
    m_database.reset();
}

// Takes project and task builders alike as a RowBuilder. After the first failure nothing more is
// written, so the message kept is the cause and not one of its consequences.
bool SqliteRowReaderTest::add(RowBuilder row)
{
    if (!m_error.isEmpty())
        return false;
    if (!row.insert())
        m_error = row.lastError();
    return m_error.isEmpty();
}

void SqliteRowReaderTest::valuesAsTheDriverGivesThem_data()
{
    QTest::addColumn<QString>("expression");

    QTest::newRow("null") << QStringLiteral("null");
    QTest::newRow("empty text") << QStringLiteral("''");
    QTest::newRow("zero") << QStringLiteral("0");
    // The two sides of a boundary: judging by the row names, 127 is the last number handed out
    // from a shared store and 128 the first with a value of its own.
    QTest::newRow("last shared number") << QStringLiteral("127");
    QTest::newRow("first own number") << QStringLiteral("128");
    QTest::newRow("negative") << QStringLiteral("-1");
    // This is 2 to the power of 53 plus 1, which a double cannot hold; a detour through floating
    // point would give 9007199254740992.
    QTest::newRow("beyond 32 bits") << QStringLiteral("9007199254740993");
    QTest::newRow("real") << QStringLiteral("1.5");
    // Has to stay a real; the type check in the test would catch it coming back as the integer 2.
    QTest::newRow("whole real") << QStringLiteral("2.0");
    QTest::newRow("large real") << QStringLiteral("1e20");
    // Has to stay a text: as a number it would lose its leading zero.
    QTest::newRow("number as text") << QStringLiteral("'042'");
    QTest::newRow("quote") << QStringLiteral("'it''s'");
    QTest::newRow("accents and symbols") << QStringLiteral("'Ünïcødé € 漢字 🙂'");
    // This value and the next have a zero in the middle, so a read that stops at the first zero
    // would cut them short.
    QTest::newRow("blob") << QStringLiteral("x'41004243'");
    QTest::newRow("text with a zero") << QStringLiteral("'a' || char(0) || 'b'");
}

void SqliteRowReaderTest::valuesAsTheDriverGivesThem()
{
    QFETCH(QString, expression);
    if (m_database->isPostgres())
        QSKIP("read through the driver on a server");
    const QSqlDatabase db = m_database->db();
    const QString text = QStringLiteral("select ") + expression;

    QSqlQuery query(db);
    QVERIFY(query.exec(text));
    QVERIFY(query.next());
    // The driver's answer is copied out before finish() releases the statement, so no open query
    // is left on the connection when the reader starts on it.
    const QVariant expected = query.value(0);
    query.finish();

    SqliteRowReader reader(db);
    QVERIFY(reader.available());
    int rows = 0;
    QVariant value;
    QVariant asText;
    QVariant sharedText;
    // Carries the previous text from one row to the next, so it has to live outside the row
    // callback.
    SqliteRowReader::Row::LastText last;
    QString error;
    QCOMPARE(reader.run(
                 text, {},
                 [&](const SqliteRowReader::Row &row) {
                     ++rows;
                     // A failing check here leaves only the lambda, not the test. The value would
                     // then stay invalid, while the failure is already recorded.
                     QCOMPARE(row.columnCount(), 1);
                     value = row.value(0);
                     asText = row.text(0);
                     sharedText = row.text(0, &last);
                 },
                 &error),
             SqliteRowReader::Done);
    QCOMPARE(rows, 1);
    // The type is compared by itself because QVariant may convert numbers before comparing, so
    // that 2 and 2.0 count as equal.
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value.isNull(), expected.isNull());
    QCOMPARE(value, expected);
    // The text form the task rows keep: the driver's text as it is, any
    // other value as QVariant makes it a text, NULL a null text.
    const QVariant expectedText =
        expected.userType() == QMetaType::QString ? expected : QVariant(expected.toString());
    // Even numbers and NULL must arrive as QString here: 128 becomes the text "128", and NULL a
    // text variant that is null.
    QCOMPARE(asText.userType(), int(QMetaType::QString));
    QCOMPARE(asText.toString(), expectedText.toString());
    QCOMPARE(asText.isNull(), expected.isNull());
    // The variant that shares repeated texts must give the same result on its very first row, when
    // there is no previous text to share.
    QCOMPARE(sharedText.toString(), expectedText.toString());
    QCOMPARE(sharedText.isNull(), expected.isNull());
}

void SqliteRowReaderTest::repeatedTextsStayApart()
{
    if (m_database->isPostgres())
        QSKIP("read through the driver on a server");
    // Runs of equal texts share one copy; texts of the same length but other
    // bytes, and texts that begin alike, are kept apart.
    const QString text = QStringLiteral(
        "select 'P1' union all select 'P1' union all select 'P2' union all select 'P' union all select 'P22'"
        " union all select null union all select 'P22' union all select ''");
    SqliteRowReader reader(m_database->db());
    // One object for the whole read, so each of the eight rows is compared with what the rows
    // before it left behind.
    SqliteRowReader::Row::LastText last;
    QStringList texts;
    QString error;
    QCOMPARE(reader.run(
                 text, {},
                 [&](const SqliteRowReader::Row &row) {
                     const QVariant value = row.text(0, &last);
                     // Null gets a visible mark because a null and an empty QString compare equal,
                     // and the list could not tell them apart.
                     texts << (value.isNull() ? QStringLiteral("<null>") : value.toString());
                 },
                 &error),
             SqliteRowReader::Done);
    // The NULL between the two P22 must neither be replaced by the remembered text nor spoil the
    // second P22, and the closing empty text must not turn into a null.
    QCOMPARE(texts, QStringList({QStringLiteral("P1"), QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P"),
                                 QStringLiteral("P22"), QStringLiteral("<null>"), QStringLiteral("P22"), QString()}));
}

void SqliteRowReaderTest::failingTextsLeaveNoRows()
{
    if (m_database->isPostgres())
        QSKIP("read through the driver on a server");
    SqliteRowReader reader(m_database->db());
    int rows = 0;
    QString error;
    // A missing table is noticed while the statement is prepared, before any row is asked for, and
    // has a result of its own, apart from a failure while stepping.
    QCOMPARE(reader.run(
                 QStringLiteral("select uid from no_such_table"), {},
                 [&rows](const SqliteRowReader::Row &) { ++rows; }, &error),
             SqliteRowReader::NotPrepared);
    QVERIFY(error.contains(QLatin1String("no_such_table")));
    // A step that fails (a text too large for the limit of a blob) ends the read.
    error.clear();
    // The statement itself is valid, so it fails only when run: 2 to the power of 40 bytes is far
    // above SQLite's size limit. The cast comes before the shift because a 32-bit int cannot be
    // shifted by 40.
    QCOMPARE(reader.run(
                 QStringLiteral("select zeroblob(?)"), {qlonglong(1) << 40},
                 [&rows](const SqliteRowReader::Row &) { ++rows; }, &error),
             SqliteRowReader::Failed);
    // The error was emptied just before, so this text can only come from the second read.
    QVERIFY(!error.isEmpty());
    QCOMPARE(rows, 0);
    // The reader stays usable after both.
    QCOMPARE(reader.run(
                 QStringLiteral("select ?"), {QStringLiteral("it's")},
                 [&rows](const SqliteRowReader::Row &row) {
                     ++rows;
                     // The quote travels as a bound value and needs no doubling, unlike in SQL
                     // text.
                     QCOMPARE(row.text(0).toString(), QStringLiteral("it's"));
                 },
                 &error),
             SqliteRowReader::Done);
    QCOMPARE(rows, 1);
}

// Project P "Plan" with sub-project Q, a project O "Other" and a shared
// project named with a quote; in P a nested tree, completed, deleted, trashed
// and protected tasks, a task whose UID holds a quote, tasks with a note,
// numbers stored as text and reals, and rows in the inbox.
void SqliteRowReaderTest::populateAwkwardRows()
{
    const QSqlDatabase db = m_database->db();
    // A quote inside a UID would end an SQL text literal early, so this project shows whether the
    // list's statements quote or bind their values properly.
    const QString quoted = QStringLiteral("P'O");
    add(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Plan")));
    add(ProjectBuilder(db, QStringLiteral("Q")).name(QStringLiteral("Quarter")).parent(QStringLiteral("P")));
    add(ProjectBuilder(db, QStringLiteral("O")).name(QStringLiteral("Other")));
    add(ProjectBuilder(db, quoted).name(QStringLiteral("O'Brien's")));
    add(TaskBuilder(db, QStringLiteral("T1"))
            .name(QStringLiteral("Alpha"))
            .project(QStringLiteral("P"))
            .comment(QStringLiteral("a note\nover two lines"))
            .priority(2)
            .flagged(1));
    add(TaskBuilder(db, QStringLiteral("T1a"))
            .name(QStringLiteral("Ünïcødé 漢字"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1"))
            .duration(QStringLiteral("30")));
    add(TaskBuilder(db, QStringLiteral("T1a1"))
            .name(QStringLiteral("deep"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("T1a"))
            .with(QStringLiteral("progresspercent"), 12.5));
    add(TaskBuilder(db, QStringLiteral("T'2"))
            .name(QStringLiteral("it's"))
            .project(QStringLiteral("P"))
            .due(QStringLiteral("2024-03-14 09:00:00 +0000"))
            .with(QStringLiteral("category"), QString()));
    add(TaskBuilder(db, QStringLiteral("T3"))
            .name(QStringLiteral("done"))
            .project(QStringLiteral("P"))
            .completed(QStringLiteral("2024-03-01 10:00:00 +0000")));
    add(TaskBuilder(db, QStringLiteral("T4")).name(QStringLiteral("deleted")).project(QStringLiteral("P")).deleted());
    // The task keeps its project P and is in the trash only through its parent, so project and
    // trash lists both have to look at that column.
    add(TaskBuilder(db, QStringLiteral("T5"))
            .name(QStringLiteral("in the trash"))
            .project(QStringLiteral("P"))
            .parent(QStringLiteral("GLOBAL DELETED")));
    add(TaskBuilder(db, QStringLiteral("T6"))
            .name(QStringLiteral("locked"))
            .project(QStringLiteral("P"))
            .protection(5));
    // Only a file holds an empty text in a number column (older files do).
    TaskBuilder bigNumber(db, QStringLiteral("T7"));
    bigNumber.name(QStringLiteral("big number")).project(QStringLiteral("P")).priority(300);
    // SQLite keeps a text that is no number even in a number column, where PostgreSQL rejects the
    // insert, hence the check.
    if (!m_database->isPostgres())
        bigNumber.with(QStringLiteral("task_type"), QStringLiteral(""));
    add(bigNumber);
    add(TaskBuilder(db, QStringLiteral("Q1")).name(QStringLiteral("in the section")).project(QStringLiteral("Q")));
    // Its parent T1 lies in project P while the task itself is in O, so the tree has to cope with
    // a parent from another list.
    add(TaskBuilder(db, QStringLiteral("O1"))
            .name(QStringLiteral("elsewhere"))
            .project(QStringLiteral("O"))
            .parent(QStringLiteral("T1")));
    add(TaskBuilder(db, QStringLiteral("S1")).name(QStringLiteral("quoted list")).project(quoted));
    add(TaskBuilder(db, QStringLiteral("I1")).name(QStringLiteral("inbox")).project(QStringLiteral("GLOBAL INBOX")));
    add(TaskBuilder(db, QStringLiteral("I2"))
            .name(QStringLiteral("inbox done"))
            .project(QStringLiteral("GLOBAL INBOX"))
            .completed(QStringLiteral("2024-03-02 10:00:00 +0000")));
    // Leaving here ends only this helper. The calling test runs on, but already counts as failed.
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));
}

void SqliteRowReaderTest::listsLoadTheSameTreeEitherWay_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("subfolders");
    QTest::addColumn<int>("authenticationLevel");

    QTest::newRow("project by name, sections") << QStringLiteral("P") << 4 << 1 << 9;
    QTest::newRow("project in manual order") << QStringLiteral("P") << 5 << 0 << 9;
    // Level 0 lies below the protection of 5 given to T6, while the other rows use 9, above it.
    // The test compares only the two ways of reading and does not itself say which tasks appear.
    QTest::newRow("project without protected tasks") << QStringLiteral("P") << 0 << 1 << 0;
    QTest::newRow("project named with a quote") << QStringLiteral("P'O") << 5 << 0 << 9;
    QTest::newRow("inbox") << QStringLiteral("GLOBAL INBOX") << 5 << 0 << 9;
    QTest::newRow("completed") << QStringLiteral("GLOBAL COMPLETED") << 0 << 0 << 9;
    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED") << 0 << 0 << 9;
}

void SqliteRowReaderTest::listsLoadTheSameTreeEitherWay()
{
    QFETCH(QString, uid);
    QFETCH(int, sortOrder);
    QFETCH(int, subfolders);
    QFETCH(int, authenticationLevel);
    populateAwkwardRows();
    TaskViewParameters view = testView(uid);
    view.sortOrder = sortOrder;
    view.inPlaceSubfoldersFilter = subfolders;
    view.authenticationLevel = authenticationLevel;
    view.showRecentlyCompleted = true;

    // init() switched the reader on, so this first load uses it where it can; the second load,
    // after the switch, goes through the driver.
    const QStringList direct = treeValues(m_database->db(), view);
    SqliteRowReader::setEnabled(false);
    const QStringList throughTheDriver = treeValues(m_database->db(), view);
    // Two empty lists would be equal as well, so the comparison counts only once there is
    // something in it.
    QVERIFY(!throughTheDriver.isEmpty());
    QCOMPARE(direct, throughTheDriver);
}

void SqliteRowReaderTest::recentlyCompletedNewestFirst()
{
    // Sixteen completions in pairs of equal dates, written out of date
    // order, and completions of another project and of a deleted task.
    const QSqlDatabase db = m_database->db();
    add(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Plan")));
    add(ProjectBuilder(db, QStringLiteral("O")).name(QStringLiteral("Other")));
    // Two neighbouring numbers share a date: 15 and 16 give (n + 1) / 2 = 8 and so 2024-02-08, 1
    // and 2 give 2024-02-01. In each pair the lower number is written first, which makes the order
    // among equal dates testable.
    for (int n : {9, 10, 1, 2, 15, 16, 3, 4, 11, 12, 5, 6, 13, 14, 7, 8}) {
        add(TaskBuilder(db, QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')))
                .project(QStringLiteral("P"))
                .completed(QStringLiteral("2024-02-%1 10:00:00 +0000").arg((n + 1) / 2, 2, 10, QLatin1Char('0'))));
    }
    // X1 and X2 are dated later than the sixteen, so if the filter on project or deletion failed
    // they would head the section.
    add(TaskBuilder(db, QStringLiteral("X1")).project(QStringLiteral("O")).completed(QStringLiteral("2024-02-28 10:00:00 +0000")));
    add(TaskBuilder(db, QStringLiteral("X2"))
            .project(QStringLiteral("P"))
            .deleted()
            .completed(QStringLiteral("2024-02-28 10:00:00 +0000")));
    add(TaskBuilder(db, QStringLiteral("OPEN")).project(QStringLiteral("P")).name(QStringLiteral("open")));
    QVERIFY2(m_error.isEmpty(), qPrintable(m_error));

    TaskViewParameters view = testView(QStringLiteral("P"));
    view.showRecentlyCompleted = true;
    // The model is a temporary that lives to the end of this statement, long enough for dumpTree
    // to turn it into lines.
    const QStringList tree = dumpTree(*loadModel(db, view));
    // The pattern has to match a whole line, hence the .* at its end; the header may have more
    // text after the fixed part.
    const int header = tree.indexOf(QRegularExpression(QStringLiteral("^\\[INTERNAL RECENTLY COMPLETED.*")));
    QVERIFY2(header >= 0, qPrintable(tree.join(QLatin1Char('\n'))));
    // Newest first, of two equal dates the later written row first, the
    // oldest two left out.
    const QStringList expected{"  C16", "  C15", "  C14", "  C13", "  C12", "  C11", "  C10",
                               "  C09", "  C08", "  C07", "  C06", "  C05", "  C04", "  C03"};
    // Takes everything after the header to the end of the tree, so the section has to come last
    // and hold exactly these fourteen of the sixteen. C02 and C01 fall out, and the open task must
    // stand above the header.
    QCOMPARE(tree.mid(header + 1), expected);
}

KESTRUNE_TEST(SqliteRowReaderTest)
#include "sqliterowreadertest.moc"
