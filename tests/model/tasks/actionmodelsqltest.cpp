/*
 * Checks the SQL that ActionModel composes for task lists, partly as exact text and bound values,
 * partly by the rows it selects. A test starts on a new database filled by populateTaskFixture,
 * with the clock pinned to a Wednesday noon so that date windows have known limits. The _data
 * slots supply inputs and expectations; the test slots load a model for a view, have it compose a
 * statement and often pass that to uidsOf, which runs it outside the model. The last test compares
 * no rows: it executes a wide range of input combinations to see that the database accepts them.
 */
#include "core/clock.h"
#include "core/weekrule.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "support/contextlinkbuilder.h"
#include "support/queryplan.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"
#include "taskviewtesting.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// Qt Test finds the private slots by name. init and cleanup run around every test function and
// every data row, and a slot ending in _data feeds the slot of the same name without that ending.
// A test must therefore not count on rows that another one inserted.
class ActionModelSqlTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectListForms();
    void manualOrderColumnFollowsTheView_data();
    void manualOrderColumnFollowsTheView();
    void taskTypeFilter_data();
    void taskTypeFilter();
    void dateFilterIsAlwaysOneCondition_data();
    void dateFilterIsAlwaysOneCondition();
    void reviewWindows_data();
    void reviewWindows();
    void searchTextIsBoundAndMatchedLiterally_data();
    void searchTextIsBoundAndMatchedLiterally();
    void searchReadsTheTableInItsOrder();
    void trashKeepsLockedTasksOut();
    void builtInListsSelectTheirRows_data();
    void builtInListsSelectTheirRows();
    void everyComposedStatementRuns();

private:
    QStringList uidsOf(const SqlStatement &statement) const;

    // Created anew in init and dropped in cleanup. The models are local to the test slots, so they
    // are gone before the connection they were loaded from.
    std::unique_ptr<TestDatabase> m_database;
};

namespace {

// Wednesday 13 March 2024, noon local time.
QDateTime wednesdayNoon()
{
    return XAFormats::localDateTime(QDate(2024, 3, 13), QTime(12, 0));
}

// Writes a local wall-clock time in the text form used for stored dates, so that a test can state
// a task's date and an expected bound value in the same terms.
QString localSqlActionmodelsql(const QDate &date, int hour, int minute = 0)
{
    return XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(date, QTime(hour, minute)));
}

} // namespace

void ActionModelSqlTest::init()
{
    // Pinned first, so that code reading Clock while the fixture is written or a model is loaded
    // sees the same noon. The expected rows of the date lists hold for this day.
    Clock::setFixed(wednesdayNoon());
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // An empty text means success. When a check in init fails, Qt Test leaves out the test
    // function, so no test runs on half a fixture.
    const QString error = populateTaskFixture(m_database->db());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ActionModelSqlTest::cleanup()
{
    m_database.reset();
    Clock::reset();
    // Clock and week rule are global to the process, and reviewWindows changes both. Putting them
    // back here works even after a failed check, since cleanup still runs then; otherwise a later
    // test could inherit a week that starts on Monday.
    WeekRule::setFirstDayOfWeek(Qt::Sunday);
}

// Runs a statement directly on the test connection and returns its first column, which has to be
// the uid. A failed prepare or exec comes back as a one-element list holding the error text, so
// the caller's QCOMPARE fails and shows the database's message. Duplicates are kept, so a join
// that returns a task twice is noticed.
QStringList ActionModelSqlTest::uidsOf(const SqlStatement &statement) const
{
    QSqlQuery query(m_database->db());
    if (!query.prepare(statement.text()))
        return {QStringLiteral("prepare failed: ") + query.lastError().text()};
    // Binding goes by position: the values must stand in the order of the question marks in the
    // text. A part added to a statement has to bring its values at the matching place.
    for (int i = 0; i < statement.values().size(); ++i)
        query.bindValue(i, statement.values().at(i));
    if (!query.exec())
        return {QStringLiteral("failed: ") + query.lastError().text()};
    QStringList uids;
    while (query.next())
        uids << query.value(0).toString();
    // Sorting takes the view's own order out of the comparison. It is case-sensitive and goes by
    // character code, giving for example T1, T1b1, T1b1x, T2.
    uids.sort();
    return uids;
}

void ActionModelSqlTest::selectListForms()
{
    auto model = loadModel(m_database->db(), testView());
    // The arguments are: count only, the table alias to put before each column, and whether to add
    // the manual-order column. An empty alias leaves the names bare.
    const SqlStatement full = model->composeSQLColumns(false, QString(), false);
    // A shown list reads the head of a long note; everything else as stored.
    QCOMPARE(full.text(), ActionModel::taskListSelectList(QString()));
    QString whole = ActionModel::taskSelectList(QString());
    // Both commas belong to the pattern so that just the column itself is replaced. One character
    // more than kNoteHeadLength is read, so a note above the limit yields a longer text than one
    // that just fits.
    whole.replace(QStringLiteral(", comment,"),
                  QStringLiteral(", substr(comment, 1, %1),").arg(ActionModel::kNoteHeadLength + 1));
    QCOMPARE(full.text(), whole);
    QVERIFY(full.text().startsWith(QLatin1String("uid, name, type, aiprojects_uid, ")));
    QVERIFY(full.text().endsWith(QLatin1String("repeat_dt, kanban_uid ")));
    // 27 commas separate 28 columns. The unshortened list is counted because substr would add two
    // commas of its own. Adding or dropping a column changes this number.
    QCOMPARE(ActionModel::taskSelectList(QString()).count(QLatin1Char(',')), 27);
    QVERIFY(full.values().isEmpty());

    // The count form is cut down to two columns, each with the alias in front.
    QCOMPARE(model->composeSQLColumns(true, QStringLiteral("ai"), false).text(),
             QStringLiteral("ai.uid, ai.repeat_super_uid "));
    // Asking for the order adds the manualOrder column behind those two, even when only counting.
    const SqlStatement countWithOrder = model->composeSQLColumns(true, QStringLiteral("ai"), true);
    QVERIFY(countWithOrder.text().startsWith(QLatin1String("ai.uid, ai.repeat_super_uid , ")));
    QVERIFY(countWithOrder.text().endsWith(QLatin1String(" as manualOrder ")));
}

// pieces are fragments that the column's text must contain, while values is the complete list of
// bound values. Durations of -1 are unset.
void ActionModelSqlTest::manualOrderColumnFollowsTheView_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("lane");
    QTest::addColumn<int>("durationMin");
    QTest::addColumn<int>("durationMax");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QVariantList>("values");

    // The position is looked up by the project of each row, so there is nothing to bind. The
    // context row below binds the view's own UID instead.
    QTest::newRow("inbox uses the row's own project")
        << "GLOBAL INBOX" << 0 << QString() << -1 << -1
        << QStringList{"aso.aitype='P' and aso.aiprojects_uid=ai.aiprojects_uid"} << QVariantList{};
    QTest::newRow("context view")
        << "Work" << 1 << QString() << -1 << -1
        << QStringList{"aso.aitype='C' and aso.aiprojects_uid=?"} << QVariantList{"Work"};
    // Lane positions come from a table of their own, linked by ASSOC_TARGET. The one value bound
    // is the lane's uid; project P does not appear.
    QTest::newRow("lane")
        << "P" << 4 << "L1" << -1 << -1
        << QStringList{"from aikanbanstreamsorting aso", "aso.ASSOC_TARGET=ai.uid",
                       "aso.aikanbanstreams_uid=?"}
        << QVariantList{"L1"};
    // Of the bounds 0 and 30 only the upper one is part of the lookup. It is bound as text behind
    // the view's UID.
    QTest::newRow("duration list, upper bound only")
        << "INTERNAL REVIEW DURATION" << 0 << QString() << 0 << 30
        << QStringList{"aso.aitype='I' and aso.aiprojects_uid=? and aso.ai_till=?"}
        << QVariantList{"INTERNAL REVIEW DURATION", "30"};
}

void ActionModelSqlTest::manualOrderColumnFollowsTheView()
{
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(QString, lane);
    QFETCH(int, durationMin);
    QFETCH(int, durationMax);
    QFETCH(QStringList, pieces);
    QFETCH(QVariantList, values);

    // Lane and durations reach the column through the view parameters of the model, not through
    // arguments of composeSQLColumns, so they have to be set before loadModel.
    TaskViewParameters params = testView(uid);
    params.loadflag = loadflag;
    params.swimLaneUID = lane;
    params.durationMin = durationMin;
    params.durationMax = durationMax;
    auto model = loadModel(m_database->db(), params);
    const SqlStatement column = model->composeSQLColumns(false, QStringLiteral("ai"), true);
    for (const QString &piece : pieces)
        QVERIFY2(column.text().contains(piece), qPrintable(column.text()));
    // The text is checked by fragments but the values as a whole, so an additional or reordered
    // value fails even where the text looks right.
    QCOMPARE(column.values(), values);
}

// aidflag is a bit mask: 1 for actions, 2 for information, 4 for decisions, 8 for due actions. So
// 3 joins the first two, and 12 is 4 plus 8. A task without a type counts as an action. The texts
// are compared exactly, doubled blanks included.
void ActionModelSqlTest::taskTypeFilter_data()
{
    QTest::addColumn<int>("aidflag");
    QTest::addColumn<QString>("text");

    QTest::newRow("actions") << 1 << " (task_type=0 or task_type is null ) ";
    QTest::newRow("actions and information")
        << 3 << " (task_type=0 or task_type is null  or task_type=1 ) ";
    QTest::newRow("due actions alone")
        << 8 << " (( task_type=0 or task_type is null ) and (start_dt <= ? or review_dt <= ?)) ";
    // In SQL, and binds tighter than or. The date limit therefore applies to the actions alone,
    // and a decision passes whatever its dates are.
    QTest::newRow("decisions and due actions")
        << 12 << " (task_type=2  or ( task_type=0 or task_type is null ) and (start_dt <= ? or review_dt <= ?)) ";
    // With no bit set the result is a true condition rather than an empty text, so it can still
    // follow an and.
    QTest::newRow("no bit filters nothing") << 0 << " (1=1) ";
}

void ActionModelSqlTest::taskTypeFilter()
{
    QFETCH(int, aidflag);
    QFETCH(QString, text);
    const SqlStatement filter = ActionModel::composeSQLAIDFilter(aidflag, QString());
    QCOMPARE(filter.text(), text);
    // Bit 8 brings two placeholders, start_dt and review_dt. Both get 23:59 of the pinned day, not
    // the current noon, so a task planned for this evening already counts as due.
    if (aidflag & 8)
        QCOMPARE(filter.values(),
                 (QVariantList{localSqlActionmodelsql(QDate(2024, 3, 13), 23, 59), localSqlActionmodelsql(QDate(2024, 3, 13), 23, 59)}));
}

// completedflag 1 asks for open tasks, 2 for completed ones and 3 for both. Where a start and a
// dated end are given, the window runs from 1 March 00:00 to 6 March 23:59.
void ActionModelSqlTest::dateFilterIsAlwaysOneCondition_data()
{
    QTest::addColumn<int>("completedflag");
    QTest::addColumn<bool>("hasStart");
    QTest::addColumn<int>("end"); // 0 none, 1 a date, 2 the open end
    QTest::addColumn<QStringList>("expected");

    // T1: review Monday 4 March, open. T1a/T1b: no review date, completed.
    const QStringList openWithoutReview{"CA", "CB", "T1b1", "T1b1x", "T2", "T3"};
    QTest::newRow("open, start and end") << 1 << true << 1 << QStringList{"T1"};
    // The open end in the year 9999 also admits tasks without a review date, which a dated end
    // shuts out: T1 alone becomes T1 plus the six of openWithoutReview.
    QTest::newRow("open, start and open end") << 1 << true << 2 << (QStringList{"T1"} + openWithoutReview);
    QTest::newRow("open, end only") << 1 << false << 1 << QStringList{"T1"};
    QTest::newRow("open, open end only: no bound") << 1 << false << 2 << (QStringList{"T1"} + openWithoutReview);
    // For completed tasks alone the review date is still what counts. T1a and T1b have none, so
    // nothing is left, while flag 3 finds the same two by their completion date.
    QTest::newRow("completed, start and end") << 2 << true << 1 << QStringList{};
    QTest::newRow("both, start and end: completion date counts")
        << 3 << true << 1 << QStringList{"T1", "T1a", "T1b"};
    QTest::newRow("both, end only") << 3 << false << 1 << QStringList{"T1", "T1a", "T1b"};
    QTest::newRow("both, start only") << 3 << true << 0 << QStringList{"T1", "T1a", "T1b"};
    QTest::newRow("both, open end only") << 3 << false << 2
                                         << (QStringList{"T1", "T1a", "T1b"} + openWithoutReview);
}

void ActionModelSqlTest::dateFilterIsAlwaysOneCondition()
{
    QFETCH(int, completedflag);
    QFETCH(bool, hasStart);
    QFETCH(int, end);
    QFETCH(QStringList, expected);

    // An invalid QDateTime stands for a missing bound.
    const QDateTime start = hasStart ? XAFormats::localDateTime(QDate(2024, 3, 1), QTime(0, 0)) : QDateTime();
    QDateTime endDate;
    if (end == 1)
        endDate = XAFormats::localDateTime(QDate(2024, 3, 6), QTime(23, 59));
    else if (end == 2)
        endDate = XAFormats::localDateTime(QDate(9999, 12, 31), QTime(0, 0));
    const SqlStatement filter =
        ActionModel::composeSQLDateFilter(QStringLiteral("review_dt"), start, endDate, completedflag);
    // The filter follows directly behind the and. An or at its top level would let deleted tasks
    // past the first condition, and an empty filter would leave a dangling and, which uidsOf
    // reports as a failure.
    const SqlStatement sql = SqlStatement(QStringLiteral("select uid from aiitems where (deleted_flag=0"
                                                         " or deleted_flag is null) and"))
                             + filter;
    // The data rows join their lists without regard to order, for instance T1 in front of CA, so
    // the expectation is sorted like the result.
    expected.sort();
    QCOMPARE(uidsOf(sql), expected);
}

void ActionModelSqlTest::reviewWindows_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("firstDayOfWeek");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");

    auto at = [](int y, int m, int d, int h, int min) {
        return XAFormats::localDateTime(QDate(y, m, d), QTime(h, min));
    };
    // This week is the seven days that the date picker shows in one row:
    // from Sunday in English, from Monday in German and French.
    QTest::newRow("this week on a Monday, weeks from Sunday")
        << QDate(2024, 3, 11) << int(Qt::Sunday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 3, 10, 0, 0)
        << at(2024, 3, 16, 23, 59);
    // On its first day the week begins that same day and must not fall back to the Sunday before.
    // The Saturday row tests the other edge, where 16 March still belongs to the week from the
    // 10th.
    QTest::newRow("this week on a Sunday, weeks from Sunday")
        << QDate(2024, 3, 17) << int(Qt::Sunday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 3, 17, 0, 0)
        << at(2024, 3, 23, 23, 59);
    QTest::newRow("this week on a Wednesday, weeks from Sunday")
        << QDate(2024, 3, 13) << int(Qt::Sunday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 3, 10, 0, 0)
        << at(2024, 3, 16, 23, 59);
    QTest::newRow("this week on a Saturday, weeks from Sunday")
        << QDate(2024, 3, 16) << int(Qt::Sunday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 3, 10, 0, 0)
        << at(2024, 3, 16, 23, 59);
    QTest::newRow("this week on a Monday, weeks from Monday")
        << QDate(2024, 3, 11) << int(Qt::Monday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 3, 11, 0, 0)
        << at(2024, 3, 17, 23, 59);
    // The Sunday that opens a week in the row for weeks from Sunday closes one here: 17 March is
    // the last day of 11 to 17 March.
    QTest::newRow("this week on a Sunday, weeks from Monday")
        << QDate(2024, 3, 17) << int(Qt::Monday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 3, 11, 0, 0)
        << at(2024, 3, 17, 23, 59);
    // 1 January 2025 is a Wednesday. Going back to Monday crosses into the old year, to 30
    // December, and the seventh day is 5 January.
    QTest::newRow("this week across the new year")
        << QDate(2025, 1, 1) << int(Qt::Monday) << "INTERNAL REVIEW THIS WEEK" << at(2024, 12, 30, 0, 0)
        << at(2025, 1, 5, 23, 59);
    QTest::newRow("today") << QDate(2024, 3, 13) << int(Qt::Sunday) << "INTERNAL REVIEW TODAY"
                           << at(2024, 3, 13, 0, 0) << at(2024, 3, 13, 23, 59);
    QTest::newRow("+2 days") << QDate(2024, 3, 13) << int(Qt::Sunday) << "INTERNAL REVIEW +2 DAYS"
                             << at(2024, 3, 15, 0, 0) << at(2024, 3, 15, 23, 59);
    // The window stops at 00:00 of today, so a task dated 09:00 today is not overdue at noon.
    QTest::newRow("overdue ends at midnight") << QDate(2024, 3, 13) << int(Qt::Sunday) << "INTERNAL REVIEW OVERDUE"
                                              << at(1901, 1, 1, 0, 0) << at(2024, 3, 13, 0, 0);
    // Both ends are invalid dates. The someday list is made of tasks that lack dates, as its row
    // in builtInListsSelectTheirRows_data shows.
    QTest::newRow("someday has none") << QDate(2024, 3, 13) << int(Qt::Sunday) << "INTERNAL REVIEW SOMEDAY"
                                      << QDateTime() << QDateTime();
    // The end is the current time, which the pinned clock puts at 12:00, and not the 23:59 of the
    // today list.
    QTest::newRow("other UIDs: today until now") << QDate(2024, 3, 13) << int(Qt::Sunday) << "GLOBAL INBOX"
                                                 << at(2024, 3, 13, 0, 0) << at(2024, 3, 13, 12, 0);
}

void ActionModelSqlTest::reviewWindows()
{
    QFETCH(QDate, today);
    QFETCH(int, firstDayOfWeek);
    QFETCH(QString, uid);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    // getStartDateTime and getEndDateTime are static and take the day and the start of the week
    // from global state, so both must be set before the calls. This replaces the Wednesday from
    // init.
    Clock::setFixed(XAFormats::localDateTime(today, QTime(12, 0)));
    WeekRule::setFirstDayOfWeek(Qt::DayOfWeek(firstDayOfWeek));
    QCOMPARE(ActionModel::getStartDateTime(uid), start);
    QCOMPARE(ActionModel::getEndDateTime(uid), end);
}

// S1 to S5 follow the order of the names list in the test slot. S2 and S7 are near misses: 50%
// read as a pattern would also find "500 off", and a_b would find "axb".
void ActionModelSqlTest::searchTextIsBoundAndMatchedLiterally_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("percent is no wildcard") << "50%" << QStringList{"S1"};
    QTest::newRow("underscore is no wildcard") << "a_b" << QStringList{"S3"};
    QTest::newRow("a quote ends nothing") << "O'Neil" << QStringList{"S4"};
    // If the escape character were passed on unescaped, x!y would search for xy and miss S5.
    QTest::newRow("the escape character itself") << "x!y" << QStringList{"S5"};
    QTest::newRow("letter case is ignored") << "PAINT" << QStringList{"T1"};
    QTest::newRow("the task text is searched") << "hidden words" << QStringList{"S6"};
    QTest::newRow("a word of the note, in another case") << "quarterly" << QStringList{"S8"};
    QTest::newRow("the location is searched") << "basement" << QStringList{"S9"};
    // The accented letter has the same case in search and title, so just the plain letters depend
    // on folding. SQLite's LIKE folds only ASCII letters by default.
    QTest::newRow("accented title, other case of its plain letters") << QString::fromUtf8("CAF\xc3\xa9 AU") << QStringList{"S10"};
    QTest::newRow("an accent is no wildcard") << "cafe au" << QStringList{};
}

void ActionModelSqlTest::searchTextIsBoundAndMatchedLiterally()
{
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    const QSqlDatabase db = m_database->db();
    const QStringList names{"50% off", "500 off", "a_b", "O'Neil", "x!y"};
    for (int i = 0; i < names.size(); ++i) {
        TaskBuilder task(db, QStringLiteral("S%1").arg(i + 1));
        QVERIFY2(task.name(names.at(i)).project(QStringLiteral("P")).insert(), qPrintable(task.lastError()));
    }
    TaskBuilder withText(db, QStringLiteral("S6"));
    QVERIFY(withText.with(QStringLiteral("task"), QStringLiteral("some hidden words")).insert());
    TaskBuilder axb(db, QStringLiteral("S7"));
    QVERIFY(axb.name(QStringLiteral("axb")).insert());
    TaskBuilder withNote(db, QStringLiteral("S8"));
    QVERIFY(withNote.with(QStringLiteral("comment"), QStringLiteral("Notes on the QUARTERLY review")).insert());
    TaskBuilder withPlace(db, QStringLiteral("S9"));
    QVERIFY(withPlace.with(QStringLiteral("location"), QStringLiteral("Basement shelf")).insert());
    TaskBuilder accented(db, QStringLiteral("S10"));
    QVERIFY(accented.name(QString::fromUtf8("Caf\xc3\xa9 au lait")).insert());

    TaskViewParameters params = testView(QStringLiteral("P"));
    params.searchstring = search;
    auto model = loadModel(db, params);
    // The statement is composed here with the inputs of the loaded view and compared by uid. The
    // row count below then checks that the model's own load of these parameters arrives at the
    // same number.
    QCOMPARE(uidsOf(model->composeModelSQL(false, QString(), QStringLiteral("P"), 0, 0, search, {}, {},
                                           7, 1, 0, {}, {}, 5, -1, -1)),
             expected);
    QCOMPARE(model->rowCount(), expected.size());
}

void ActionModelSqlTest::searchReadsTheTableInItsOrder()
{
    // Nearly every row is live: reaching them one by one through the index
    // of the deleted flag reads a large file out of order and takes longer
    // than the one pass the text match needs anyway.
    const QSqlDatabase db = m_database->db();
    // The expected steps use the wording of SQLite's query plan; PostgreSQL describes its plans
    // differently.
    if (m_database->isPostgres())
        QSKIP("the plan is SQLite's");
    TaskViewParameters params = testView(QStringLiteral("INTERNAL REVIEW EVERYTHING"), 2);
    params.searchstring = QStringLiteral("Task 12");
    auto model = loadModel(db, params);
    const SqlStatement statement = model->composeModelSQL(false, QString(), QStringLiteral("INTERNAL REVIEW EVERYTHING"),
                                                          2, 0, params.searchstring, {}, {}, 7, 1, 0, {}, {}, 5, -1, -1);
    // The plan is taken for the complete statement with its values, so a change to its conditions,
    // joins or order shows up here.
    const QueryPlan plan = QueryPlan::of(db, statement.text(), statement.values());
    QVERIFY2(plan.isValid(), qPrintable(plan.error));
    const QString text = plan.text();
    QVERIFY2(plan.steps.contains(QStringLiteral("SCAN ai")), qPrintable(text));
    // An index used at any step fails the test, not just one on the task table.
    QVERIFY2(!text.contains(QLatin1String("INDEX")), qPrintable(text));
}

void ActionModelSqlTest::trashKeepsLockedTasksOut()
{
    const QSqlDatabase db = m_database->db();
    // LOCKED has protection 4. The first query passes 3 as the limit, ahead of the two durations,
    // and so must leave it out.
    TaskBuilder locked(db, QStringLiteral("LOCKED"));
    QVERIFY(locked.parent(QStringLiteral("GLOBAL DELETED")).protection(4).insert());
    TaskBuilder open(db, QStringLiteral("OPEN"));
    // OPEN lies in the trash through its parent alone, with no deleted flag set here. A scope tied
    // to marked rows would miss it.
    QVERIFY(open.parent(QStringLiteral("GLOBAL DELETED")).project(QStringLiteral("Q")).insert());

    auto trash = loadModel(db, testView(QStringLiteral("GLOBAL DELETED")));
    QCOMPARE(uidsOf(trash->composeModelSQL(false, {}, QStringLiteral("GLOBAL DELETED"), 0, 0, {}, {}, {}, 7, 1,
                                           0, {}, {}, 3, -1, -1)),
             (QStringList{"OPEN", "T3a"}));
    // The scope bar applies to the whole trash, not only to marked rows.
    QCOMPARE(uidsOf(trash->composeModelSQL(false, {}, QStringLiteral("GLOBAL DELETED"), 0, 0, {}, {}, {}, 7, 1,
                                           0, QStringLiteral("Q"), {}, 5, -1, -1)),
             (QStringList{"OPEN"}));
}

// To be read with W1 to W4 in the test slot. Their dates, 12, 13 and 15 March, lie in the current
// week whether it starts on Sunday the 10th or Monday the 11th.
void ActionModelSqlTest::builtInListsSelectTheirRows_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("completedflag");
    QTest::addColumn<int>("durationMin");
    QTest::addColumn<int>("durationMax");
    QTest::addColumn<QString>("scopeContext");
    QTest::addColumn<QStringList>("expected");

    // The open, undeleted tasks of the fixture plus W1 to W4. This test does not sort its
    // expectations, so they must be written in the order uidsOf returns.
    const QStringList openLive{"CA", "CB", "T1", "T1b1", "T1b1x", "T2", "T3", "W1", "W2", "W3", "W4"};
    // W1 is set for 18:00, after the pinned noon, and still belongs to today because the window
    // runs to 23:59.
    QTest::newRow("today") << "INTERNAL REVIEW TODAY" << 1 << -1 << -1 << QString() << QStringList{"W1"};
    // W2 is found by its due date, as it is given no review date. The list has to look at both.
    QTest::newRow("this week") << "INTERNAL REVIEW THIS WEEK" << 1 << -1 << -1 << QString()
                               << QStringList{"W1", "W2", "W3"};
    QTest::newRow("overdue") << "INTERNAL REVIEW OVERDUE" << 1 << -1 << -1 << QString()
                             << QStringList{"T1", "W3"};
    QTest::newRow("someday") << "INTERNAL REVIEW SOMEDAY" << 1 << -1 << -1 << QString()
                             << QStringList{"CA", "CB", "T1b1", "T1b1x", "T2", "T3", "W4"};
    // completedflag 3 lets completed tasks in, which is how T1a joins W2 with its 20 minutes.
    QTest::newRow("duration 15 to 30") << "INTERNAL REVIEW DURATION" << 3 << 15 << 30 << QString()
                                       << QStringList{"T1a", "W2"};
    QTest::newRow("duration 0 to 15") << "INTERNAL REVIEW DURATION" << 3 << 0 << 15 << QString()
                                      << QStringList{"W1"};
    // With both bounds at -1 the list holds the tasks without a duration. Of the open ones, just
    // W1 with 10 minutes and W2 with 20 are missing.
    QTest::newRow("without duration") << "INTERNAL REVIEW DURATION" << 1 << -1 << -1 << QString()
                                      << QStringList{"CA", "CB", "T1", "T1b1", "T1b1x", "T2", "T3", "W3", "W4"};
    // A flagged value of 1 means important and 3 important and urgent. The flagged list takes
    // both, while the important list wants exactly 1 and leaves W2 out.
    QTest::newRow("flagged holds the important, urgent or not")
        << "INTERNAL REVIEW FLAGGED" << 1 << -1 << -1 << QString() << QStringList{"W1", "W2"};
    QTest::newRow("important is not both") << "INTERNAL REVIEW IMPORTANT" << 1 << -1 << -1 << QString()
                                           << QStringList{"W1"};
    QTest::newRow("urgent and important") << "INTERNAL REVIEW URGENT AND IMPORTANT" << 1 << -1 << -1
                                          << QString() << QStringList{"W2"};
    // The list decides over the flag: completedflag 1 asks for open tasks, yet the completed ones
    // are returned.
    QTest::newRow("completed") << "GLOBAL COMPLETED" << 1 << -1 << -1 << QString()
                               << QStringList{"T1a", "T1b"};
    QTest::newRow("everything") << "INTERNAL REVIEW EVERYTHING" << 1 << -1 << -1 << QString() << openLive;
    // T1 and T2 drop out of openLive because they have a live context. The row for Work then finds
    // T2 alone.
    QTest::newRow("everything without a live context")
        << "INTERNAL REVIEW EVERYTHING" << 1 << -1 << -1 << "INTERNAL DISPLAY NONE"
        << QStringList{"CA", "CB", "T1b1", "T1b1x", "T3", "W1", "W2", "W3", "W4"};
    QTest::newRow("everything linked to Work") << "INTERNAL REVIEW EVERYTHING" << 1 << -1 << -1
                                               << "Work" << QStringList{"T2"};
}

void ActionModelSqlTest::builtInListsSelectTheirRows()
{
    QFETCH(QString, uid);
    QFETCH(int, completedflag);
    QFETCH(int, durationMin);
    QFETCH(int, durationMax);
    QFETCH(QString, scopeContext);
    QFETCH(QStringList, expected);

    const QSqlDatabase db = m_database->db();
    const QDate wednesday(2024, 3, 13);
    // W1 today (important, 10 minutes), W2 due on Friday (both flags, 20
    // minutes), W3 reviewed yesterday, W4 without dates.
    TaskBuilder w1(db, QStringLiteral("W1"));
    QVERIFY(w1.review(localSqlActionmodelsql(wednesday, 18)).flagged(1).duration(10).insert());
    TaskBuilder w2(db, QStringLiteral("W2"));
    QVERIFY(w2.due(localSqlActionmodelsql(wednesday.addDays(2), 9)).flagged(3).duration(20).insert());
    TaskBuilder w3(db, QStringLiteral("W3"));
    QVERIFY(w3.review(localSqlActionmodelsql(wednesday.addDays(-1), 9)).insert());
    TaskBuilder w4(db, QStringLiteral("W4"));
    QVERIFY(w4.insert());

    TaskViewParameters params = testView(uid);
    // The durations are given twice, to the loaded view and to the composed statement, and have to
    // agree.
    params.durationMin = durationMin;
    params.durationMax = durationMax;
    auto model = loadModel(db, params);
    QCOMPARE(uidsOf(model->composeModelSQL(false, {}, uid, 0, 0, {}, {}, {}, 7, completedflag, 0, {},
                                           scopeContext, 5, durationMin, durationMax)),
             expected);
}

// Composes statements for many combinations of view, order, grouping, scope, window and duration
// and executes each distinct one. Rows are not compared. What it catches is text the database
// refuses, such as an unbalanced parenthesis or a number of values that does not fit the
// placeholders.
void ActionModelSqlTest::everyComposedStatementRuns()
{
    const QSqlDatabase db = m_database->db();
    // Lanes, positions and a repeat instance, so that every joined table
    // has rows.
    RowBuilder lane(db, QStringLiteral("aikanbanstreams"));
    QVERIFY(lane.set(QStringLiteral("uid"), QStringLiteral("L1")).insert());
    RowBuilder position(db, QStringLiteral("aiitemsorting"));
    QVERIFY(position.set(QStringLiteral("AITYPE"), QStringLiteral("P"))
                .set(QStringLiteral("aiprojects_uid"), QStringLiteral("P"))
                .set(QStringLiteral("itemuid"), QStringLiteral("T1"))
                .set(QStringLiteral("sorting"), 3)
                .insert());

    const QStringList projectFormUIDs{
        "P", "GLOBAL INBOX", "GLOBAL DELETED", "GLOBAL COMPLETED", "INTERNAL REVIEW NEXT STEPS",
        "INTERNAL REVIEW TODAY", "INTERNAL REVIEW TOMORROW", "INTERNAL REVIEW +2 DAYS",
        "INTERNAL REVIEW THIS WEEK", "INTERNAL REVIEW SOMEDAY", "INTERNAL REVIEW OVERDUE",
        "INTERNAL REVIEW DURATION", "INTERNAL REVIEW FLAGGED", "INTERNAL REVIEW IMPORTANT",
        "INTERNAL REVIEW URGENT", "INTERNAL REVIEW URGENT AND IMPORTANT",
        "INTERNAL REVIEW PRIORITY", "INTERNAL REVIEW REPEATING", "INTERNAL REVIEW EVERYTHING"};
    struct Form
    {
        QString uid;
        int loadflag;
        QString lane;
    };
    QList<Form> forms;
    // 19 lists with three load flags give 57 forms. The context, the two lanes and the four
    // quadrants below bring the total to 64.
    for (const QString &uid : projectFormUIDs) {
        for (int loadflag : {0, 2, 3})
            forms.append({uid, loadflag, QString()});
    }
    forms.append({QStringLiteral("Work"), 1, QString()});
    forms.append({QStringLiteral("P"), 4, QStringLiteral("INTERNAL SWIMLANE BACKLOG")});
    forms.append({QStringLiteral("P"), 4, QStringLiteral("L1")});
    for (int quadrant = 5; quadrant <= 8; ++quadrant)
        forms.append({QStringLiteral("P"), quadrant, QString()});

    // Pairs of project and context scope; an empty text means no scope on that side.
    const QList<QPair<QString, QString>> scopes{
        {QString(), QString()},
        {QStringLiteral("P"), QString()},
        {QString(), QStringLiteral("Work")},
        {QStringLiteral("P"), QStringLiteral("INTERNAL DISPLAY NONE")}};
    const QDateTime from = XAFormats::localDateTime(QDate(2024, 3, 13), QTime(0, 0));
    const QDateTime till = XAFormats::localDateTime(QDate(2024, 3, 13), QTime(23, 59));
    const QDateTime openEnd = XAFormats::localDateTime(QDate(9999, 12, 31), QTime(0, 0));
    const QList<QPair<QDateTime, QDateTime>> windows{
        {from, till}, {QDateTime(), till}, {from, openEnd}, {QDateTime(), QDateTime()}};
    const QList<QPair<int, int>> durations{{-1, -1}, {0, 15}, {15, 30}};
    QMap<QString, int> allFilters{{QStringLiteral("searchFilterForCompleted"), 0},
                                  {QStringLiteral("searchFilterForEisenhower"), 3},
                                  {QStringLiteral("searchFilterForReviewDate"), 0}};

    // Many combinations lead to the same SQL. The key is the text plus its values, divided by a
    // control character so that "ab", "c" and "a", "bc" stay different.
    QSet<QString> seen;
    int executed = 0;
    QStringList failures;
    auto run = [&](const SqlStatement &statement) {
        QString key = statement.text();
        for (const QVariant &value : statement.values())
            key += QLatin1Char('\x1f') + value.toString();
        if (seen.contains(key))
            return;
        seen.insert(key);
        QSqlQuery query(db);
        // A failed prepare skips binding and exec, but the statement still counts as executed. At
        // most five failures are kept, which keeps the final message readable.
        bool ok = query.prepare(statement.text());
        for (int i = 0; ok && i < statement.values().size(); ++i)
            query.bindValue(i, statement.values().at(i));
        ok = ok && query.exec();
        ++executed;
        if (!ok && failures.size() < 5)
            failures << statement.text() + QStringLiteral(" -> ") + query.lastError().text();
    };

    for (const Form &form : forms) {
        const bool nextSteps = form.uid == QLatin1String("INTERNAL REVIEW NEXT STEPS");
        const bool duration = form.uid == QLatin1String("INTERNAL REVIEW DURATION");
        // 64 forms, seven orders and two groupings load 896 models. The other inputs are varied on
        // a model already loaded.
        for (int sortOrder = 0; sortOrder <= 6; ++sortOrder) {
            for (int grouping = 0; grouping <= 1; ++grouping) {
                TaskViewParameters params = testView(form.uid, form.loadflag);
                params.swimLaneUID = form.lane;
                params.sortOrder = sortOrder;
                params.groupingStyle = grouping;
                params.inPlaceSubfoldersFilter = 1;
                // Row limit and search filters change together with the grouping instead of having
                // loops of their own: grouping 1 gets 50 rows and all filters, grouping 0 neither.
                params.rowLimit = grouping == 1 ? 50 : -1;
                params.searchFilters = grouping == 1 ? allFilters : QMap<QString, int>();
                params.fromDate = nextSteps ? from : QDateTime();
                params.tillDate = nextSteps ? till : QDateTime();
                // Only the manual-order column reads the view's own UID; the
                // other orders are composed on a model that loads nothing.
                if (sortOrder != 5)
                    params.selectedProjectUID.clear();
                auto model = loadModel(db, params);
                // Holds the long argument list in one place. The search text stays empty here, and
                // the value before the scopes is 1 when no parent is given and 0 when the children
                // of one task are asked for.
                auto compose = [&](bool justCount, const QString &super, const QDateTime &start,
                                   const QDateTime &end, int aidflag, int completedflag,
                                   const QPair<QString, QString> &scope, int durationMin,
                                   int durationMax) {
                    run(model->composeModelSQL(justCount, super, form.uid, form.loadflag, 0, QString(),
                                               start, end, aidflag, completedflag,
                                               super.isEmpty() ? 1 : 0, scope.first, scope.second,
                                               5, durationMin, durationMax));
                };
                for (int completedflag = 1; completedflag <= 3; ++completedflag) {
                    for (const auto &scope : scopes) {
                        compose(false, QString(), from, till, 7, completedflag, scope, -1, -1);
                        // The quote and the percent sign would upset a statement that took the
                        // search text in unbound. Order 5 is included because its manual-order
                        // column can bind values ahead of those of the search.
                        if (sortOrder == 0 || sortOrder == 5)
                            run(model->composeModelSQL(false, QString(), form.uid, form.loadflag, 0,
                                                       QStringLiteral("pa'int%"), {}, {}, 7,
                                                       completedflag, 0, scope.first,
                                                       scope.second, 5, -1, -1));
                    }
                }
                // Grouping 1 ends here, so the inputs below run once per form and order.
                if (grouping == 1)
                    continue;
                // The remaining inputs, each against every form and order.
                compose(true, QString(), from, till, 7, 1, scopes.at(0), -1, -1);
                compose(false, QStringLiteral("T1"), from, till, 7, 1, scopes.at(0), -1, -1);
                // Each bit alone, then 12 and 15 for mixed masks; the other calls use 7.
                for (int aidflag : {1, 2, 4, 8, 12, 15})
                    compose(false, QString(), from, till, aidflag, 1, scopes.at(0), -1, -1);
                // The four windows are a closed range, an end without a start, a start with the
                // open end, and no dates. With three completed flags that makes 12 calls per
                // order.
                if (nextSteps) {
                    for (const auto &span : windows) {
                        for (int completedflag = 1; completedflag <= 3; ++completedflag)
                            compose(false, QString(), span.first, span.second, 7, completedflag,
                                    scopes.at(0), -1, -1);
                    }
                }
                if (duration) {
                    for (const auto &range : durations)
                        compose(false, QString(), from, till, 7, 1, scopes.at(0), range.first,
                                range.second);
                }
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // Guards the test itself: if the loops or the duplicate check went wrong, few statements would
    // run and an empty failure list would prove nothing.
    QVERIFY(executed > 1000);
}

// A Q_OBJECT class declared in a .cpp file needs its generated .moc file included after the class,
// or its meta-object is missing at link time.
KESTRUNE_TEST(ActionModelSqlTest)
#include "actionmodelsqltest.moc"
