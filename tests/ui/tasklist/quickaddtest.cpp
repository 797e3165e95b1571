/*
 * Adds tasks through addNewQuickTask() and addNewQuickList() and reads the stored rows back with
 * plain SQL. init() notes the highest item id of the fixture, so that newTasks() returns just what
 * a test has made. load() gives a controller with a list shown and its day bar settled; spies and
 * the signal log are attached after it and so see only what the quick add causes. The failure
 * tests expect no rows, no signals and a dialog, and the last test traces the SQLite statements to
 * count transactions.
 */
#include "app/xahelper.h"
#include "model/tasks/actionmodel.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "support/testzone.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <memory>

using namespace TaskListFixture;

namespace {

// Keeps a database NULL apart from an empty text; toString() would return an empty string for
// both.
const QString kNullQuickadd = QStringLiteral("<NULL>");
const QString kTrashed = QStringLiteral("P TRASHED");
const QString kQuickAddTemp = QStringLiteral("QUICK ADD TEMP");

// The column name is put into the statement as text because SQL cannot bind names, so pass only
// fixed column names. The uid is bound.
QString storedQuickadd(const QSqlDatabase &db, const QString &field, const QString &uid)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select ") + field + QStringLiteral(" from aiitems where uid=?"));
    query.addBindValue(uid);
    // A failed query and a missing row give the same text, which differs from the NULL marker, so
    // a task that was not stored is not taken for one with an empty column.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.isNull(0) ? kNullQuickadd : query.value(0).toString();
}

// Live links of an owner as "context:type", sorted.
QString linksOfQuickadd(const QSqlDatabase &db, const QString &uid)
{
    QSqlQuery query(db);
    // A link whose deleted_flag is NULL counts as live, just like one with 0.
    query.prepare(QStringLiteral("select contextuid, type from aiitemcontext where itemuid=?"
                                 " and (deleted_flag=0 or deleted_flag is null)"));
    query.addBindValue(uid);
    QStringList links;
    if (query.exec())
        while (query.next())
            links << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
    // The rows come in no fixed order, so they are sorted before joining. A link without a type
    // keeps its colon: "C HOME:" is a plain link, "C OFFICE:R" one of type R.
    links.sort();
    return links.join(QLatin1Char(','));
}

// The tasks made since the fixture, as "name|project|flagged|priority|
// review|duration", in the order they were stored.
QStringList newTasks(const QSqlDatabase &db, qlonglong afterId)
{
    QSqlQuery query(db);
    QStringList rows;
    // The column order is repeated by the task helper in quickList_data(), and the loop below
    // counts six columns. A change here has to be made in all three places.
    query.prepare(QStringLiteral("select name, aiprojects_uid, flagged, priority, review_dt,"
                                 " duration from aiitems where id > ? order by id"));
    query.addBindValue(afterId);
    // Returns the error text as the only row, so the comparison in the test prints it.
    if (!query.exec())
        return {query.lastError().text()};
    while (query.next()) {
        QStringList values;
        // A plain task "A" in the inbox reads "A|GLOBAL INBOX|0|0|<NULL>|<NULL>" when it has
        // neither a review date nor a duration.
        for (int column = 0; column < 6; ++column)
            values << (query.isNull(column) ? kNullQuickadd : query.value(column).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The closing signals in order, the count signal with its two texts.
void signalLog(AIActionDockWidget *controller, QStringList *log)
{
    // Sender and receiver are the same object, so the calls are direct and the log keeps the order
    // in which the signals are emitted. The quotes around the first text make an empty uid
    // visible.
    QObject::connect(controller, &AIActionDockWidget::itemCountInListChanged, controller,
                     [log](const QString &uid, const QString &project) {
                         *log << QStringLiteral("count '%1' %2").arg(uid, project);
                     });
    QObject::connect(controller, &AIActionDockWidget::deactivateFirstRun, controller,
                     [log]() { *log << QStringLiteral("first"); });
    QObject::connect(controller, &AIActionDockWidget::itemCountForContextUIDChanged, controller,
                     [log](const QString &context) { *log << QStringLiteral("context ") + context; });
}

// The statements a quick add runs, in order, as the SQLite file sees them.
int recordQuickAddStatement(unsigned, void *context, void *, void *sql)
{
    // For a statement event SQLite passes the SQL text as the last argument, with placeholders
    // instead of bound values. simplified() strips leading blanks and line breaks, so that
    // patterns anchored at the start match.
    static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)).simplified());
    return 0;
}

} // namespace

// Quick add and quick lists: the project each text is filed in, the values
// it takes over, the links of the quick-add window, one unit of work per
// call, and the shown list rebuilt once.
class QuickAddTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void quickTask_data();
    void quickTask();
    void quickTaskTakesThePlainLinksOfTheQuickAddWindow();
    void aFailedQuickTaskStoresNothingAndTellsTheUser();
    void quickList_data();
    void quickList();
    void aFailingLineLeavesNoTaskAtAll();
    void aTooLongLineStoresNoLine();
    void aQuickAddIsOneUnitOfWork_data();
    void aQuickAddIsOneUnitOfWork();

private:
    std::unique_ptr<AIActionDockWidget> load(const QString &uid, int loadflag);
    // A QSqlDatabase is a light handle: the copy works on the same connection.
    QSqlDatabase db() const { return m_library.database().db(); }
    // The leading :: picks the free function. Without it the name would find this member, which
    // takes no arguments.
    QStringList newTasks() const { return ::newTasks(db(), m_lastFixtureId); }

    Library m_library;
    // The highest aiitems id before the test; ids above it belong to tasks the test has made.
    qlonglong m_lastFixtureId = 0;
};

void QuickAddTest::init()
{
    // The spies on actionModelChanged read its argument.
    qRegisterMetaType<ActionModel *>();
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    ProjectBuilder trashed(db(), kTrashed);
    QVERIFY2(trashed.name(QStringLiteral("Gone")).deleted().insert(),
             qPrintable(trashed.lastError()));
    QSqlQuery query(db());
    // max() returns one row even for an empty table, with NULL in it, which reads as 0. Taken
    // last, so that nothing init() stores counts as new.
    QVERIFY(query.exec(QStringLiteral("select max(id) from aiitems")) && query.next());
    m_lastFixtureId = query.value(0).toLongLong();
}

void QuickAddTest::cleanup()
{
    m_library.close();
}

// The spy is in place before the reload, so the signal of a rebuild cannot slip by. The delay of
// an hour is set only after the wait, because the wait itself relies on the bar rebuilding within
// five seconds. The caller owns the controller.
std::unique_ptr<AIActionDockWidget> QuickAddTest::load(const QString &uid, int loadflag)
{
    auto controller = m_library.makeController();
    QSignalSpy models(controller.get(), &AIActionDockWidget::actionModelChanged);
    controller->reloadItemsBySelection(uid, true, loadflag, 0, 0, QString(), 0);
    // The date lists are built by the day bar's pending rebuild.
    if (controller->barReloadPending())
        models.wait(5000);
    // A bar choice made by a test must not rebuild the list behind its back.
    controller->setBarReloadDelay(3600 * 1000);
    return controller;
}

void QuickAddTest::quickTask_data()
{
    // The seven columns up to due go into the call or set up the view; the five from project on
    // are what the stored row must hold.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("bucket");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("review");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("storedReview");
    QTest::addColumn<QString>("storedStart");
    QTest::addColumn<QString>("storedDue");
    QTest::addColumn<QString>("duration");

    const QString none;
    const QString review = QStringLiteral("2024-03-20 08:00:00 +0000");
    const QString start = QStringLiteral("2024-03-18 07:30:00 +0000");
    const QString due = QStringLiteral("2024-03-22 16:00:00 +0000");
    QTest::newRow("project, note, three dates") << kPlan << -1 << kPlan << "<b>x</b>" << review
                                                << start << due << kPlan << review << start << due << kNullQuickadd;
    QTest::newRow("project, no note, no dates") << kPlan << -1 << kPlan << none << none << none << none << kPlan
                                                << kNullQuickadd << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    QTest::newRow("inbox, review only") << kInbox << -1 << kInbox << none << review << none << none
                                        << kInbox << review << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    QTest::newRow("today list: inbox, no review date")
        << kPlan << -1 << "INTERNAL REVIEW TODAY" << none << none << none << none << kInbox << kNullQuickadd
        << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    // Bucket 5 is stored as 240. The quick-list table calls the same choice "2-4 hours", so the
    // value is the upper end in minutes.
    QTest::newRow("duration list while shown")
        << "INTERNAL REVIEW DURATION" << 5 << "INTERNAL REVIEW DURATION" << none << none << none << none << kInbox
        << kNullQuickadd << kNullQuickadd << kNullQuickadd << "240";
    // With the duration list shown but no bucket chosen, the task gets 0 and not NULL.
    QTest::newRow("duration list while shown, no bucket")
        << "INTERNAL REVIEW DURATION" << -1 << "INTERNAL REVIEW DURATION" << none << none << none << none << kInbox
        << kNullQuickadd << kNullQuickadd << kNullQuickadd << "0";
    // The bucket is 5 here too, but the plan is shown. The bar's choice counts only while its own
    // list is on the screen, so the duration stays NULL.
    QTest::newRow("duration list while another is shown")
        << kPlan << 5 << "INTERNAL REVIEW DURATION" << none << none << none << none << kInbox << kNullQuickadd
        << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    // From here to the shared project the targets cannot take a task. The quick add is not
    // refused: the task goes to the inbox and is stored without extras.
    QTest::newRow("a context: inbox") << kPlan << -1 << kOffice << none << none << none << none
                                      << kInbox << kNullQuickadd << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    QTest::newRow("unknown project: inbox") << kPlan << -1 << "P NOWHERE" << none << none << none << none << kInbox
                                            << kNullQuickadd << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    QTest::newRow("trashed project: inbox") << kPlan << -1 << kTrashed << none << none << none << none << kInbox
                                            << kNullQuickadd << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    QTest::newRow("completed list: inbox")
        << kPlan << -1 << "GLOBAL COMPLETED" << none << none << none << none << kInbox << kNullQuickadd << kNullQuickadd
        << kNullQuickadd << kNullQuickadd;
    QTest::newRow("trash: inbox") << kPlan << -1 << "GLOBAL DELETED" << none << none << none << none
                                  << kInbox << kNullQuickadd << kNullQuickadd << kNullQuickadd << kNullQuickadd;
    QTest::newRow("read-only shared project: inbox")
        << kPlan << -1 << kShared << none << none << none << none << kInbox << kNullQuickadd << kNullQuickadd
        << kNullQuickadd << kNullQuickadd;
    // The first text lacks the time, the second the offset from UTC, and the third names 30
    // February, a day that does not exist. The columns stay NULL, yet the task itself is made.
    QTest::newRow("date texts that are no stored dates") << kPlan << -1 << kPlan << none
                                                         << "2024-03-20"
                                                         << "2024-03-18 07:30:00"
                                                         << "2024-02-30 10:00:00 +0000" << kPlan << kNullQuickadd
                                                         << kNullQuickadd << kNullQuickadd << kNullQuickadd;
}

void QuickAddTest::quickTask()
{
    QFETCH(QString, shown);
    QFETCH(int, bucket);
    QFETCH(QString, target);
    QFETCH(QString, note);
    QFETCH(QString, review);
    QFETCH(QString, start);
    QFETCH(QString, due);
    QFETCH(QString, project);
    QFETCH(QString, storedReview);
    QFETCH(QString, storedStart);
    QFETCH(QString, storedDue);
    QFETCH(QString, duration);

    auto controller = load(shown, shown.startsWith(QLatin1String("INTERNAL")) ? 2 : 0);
    // Set after load(), whose long delay keeps this choice from rebuilding the list, and before
    // the spy, which must count only the rebuild made by the quick add.
    controller->actionMapWidget()->setPickerbarSelection(bucket);
    QSignalSpy reloads(controller.get(), &AIActionDockWidget::actionModelChanged);
    QStringList log;
    signalLog(controller.get(), &log);
    ScriptedDialogs dialogs;

    // A given date that is not stored is logged with its text.
    const QList<QPair<QString, QString>> dates{
        {review, storedReview}, {start, storedStart}, {due, storedDue}};
    // The expectation must be set before the call. It works both ways: the warning no longer
    // clutters the output, and the test fails if it never comes. The text is escaped because the +
    // of an offset has a meaning in a pattern.
    for (const auto &date : dates)
        if (!date.first.isEmpty() && date.second == kNullQuickadd)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(date.first)
                                                    + QStringLiteral(".*not written")));
    const QString uid = controller->addNewQuickTask(target, QStringLiteral("Quick"), note, review,
                                                    start, due);

    QVERIFY(!uid.isEmpty());
    QVERIFY(dialogs.questions().isEmpty());
    QCOMPARE(storedQuickadd(db(), QStringLiteral("name"), uid), QStringLiteral("Quick"));
    QCOMPARE(storedQuickadd(db(), QStringLiteral("aiprojects_uid"), uid), project);
    QCOMPARE(storedQuickadd(db(), QStringLiteral("review_dt"), uid), storedReview);
    QCOMPARE(storedQuickadd(db(), QStringLiteral("start_dt"), uid), storedStart);
    QCOMPARE(storedQuickadd(db(), QStringLiteral("end_dt"), uid), storedDue);
    QCOMPARE(storedQuickadd(db(), QStringLiteral("duration"), uid), duration);
    QCOMPARE(storedQuickadd(db(), QStringLiteral("comment"), uid), note.isEmpty() ? kNullQuickadd : note);
    // This column goes with the note: "1" when there is one, NULL when there is none.
    QCOMPARE(storedQuickadd(db(), QStringLiteral("delegatedto"), uid),
             note.isEmpty() ? kNullQuickadd : QStringLiteral("1"));
    QCOMPARE(reloads.size(), 1);
    // The count signal names the inbox and an empty uid whatever the target was, also in the rows
    // whose task lands in the plan.
    QCOMPARE(log, (QStringList{QStringLiteral("count '' GLOBAL INBOX"), QStringLiteral("first")}));
}

void QuickAddTest::quickTaskTakesThePlainLinksOfTheQuickAddWindow()
{
    // The window keeps its links under a placeholder owner until a task takes them. The third link
    // repeats the office with type R, so the test can tell typed links from plain ones.
    QList<RowBuilder> links{
        ContextLinkBuilder::forTask(db(), QStringLiteral("QL1"), kQuickAddTemp, kOffice),
        ContextLinkBuilder::forTask(db(), QStringLiteral("QL2"), kQuickAddTemp, kHome),
        ContextLinkBuilder::forTask(db(), QStringLiteral("QL3"), kQuickAddTemp, kOffice)
            .type(QStringLiteral("R")),
    };
    for (RowBuilder &link : links)
        QVERIFY2(link.insert(), qPrintable(link.lastError()));
    auto controller = load(kInbox, 0);
    QStringList log;
    signalLog(controller.get(), &log);

    const QString uid = controller->addNewQuickTask(kPlan, QStringLiteral("Linked"));

    // The R link is left out: of three links the task gets the two plain ones.
    QCOMPARE(linksOfQuickadd(db(), uid), QStringLiteral("C HOME:,C OFFICE:"));
    // The window's own links stay for its next task.
    QCOMPARE(linksOfQuickadd(db(), kQuickAddTemp), QStringLiteral("C HOME:,C OFFICE:,C OFFICE:R"));
    // The contexts are announced after the two closing signals, once per link taken. Home comes
    // before office although the office link was inserted first.
    QCOMPARE(log, (QStringList{QStringLiteral("count '' GLOBAL INBOX"), QStringLiteral("first"),
                               QStringLiteral("context C HOME"), QStringLiteral("context C OFFICE")}));
    // The shown inbox was rebuilt without the task of another project.
    QVERIFY(!controller->model()->indexForUID(uid, QString()).isValid());
    // The counterpart to the check above: a task filed in the shown inbox does appear in the
    // rebuilt model.
    const QString inboxTask = controller->addNewQuickTask(kInbox, QStringLiteral("Here"));
    QVERIFY(controller->model()->indexForUID(inboxTask, QString()).isValid());
}

void QuickAddTest::aFailedQuickTaskStoresNothingAndTellsTheUser()
{
    // With a link waiting, a failed task could also leave copied links behind; the second row
    // count would show that.
    ContextLinkBuilder link =
        ContextLinkBuilder::forTask(db(), QStringLiteral("QL1"), kQuickAddTemp, kOffice);
    QVERIFY2(link.insert(), qPrintable(link.lastError()));
    auto controller = load(kInbox, 0);
    QSqlQuery query(db());
    // Makes the database itself refuse a name that is already there. The fixture must hold a task
    // "Buy milk" for the first call to fail, and its names must be unique or the index cannot be
    // created.
    QVERIFY(query.exec(QStringLiteral("create unique index test_unique_name on aiitems (name)")));
    // Ends the query, so that no open statement is left on the connection when the quick add
    // writes.
    query.finish();
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    const int itemLinks = RowBuilder::countRows(db(), QStringLiteral("aiitemcontext"));
    QSignalSpy reloads(controller.get(), &AIActionDockWidget::actionModelChanged);
    QStringList log;
    signalLog(controller.get(), &log);
    ScriptedDialogs dialogs;

    QCOMPARE(controller->addNewQuickTask(kInbox, QStringLiteral("Buy milk"), QStringLiteral("n")),
             QString());
    // The second way to fail: the title has 256 characters, one more than the 255 the message
    // names.
    QCOMPARE(controller->addNewQuickTask(kInbox, QString(256, QLatin1Char('x'))), QString());

    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks);
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitemcontext")), itemLinks);
    // The change log must stay empty as well, or a sync would pass on a task that does not exist.
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aisynclog")), 0);
    QVERIFY(log.isEmpty());
    QCOMPARE(reloads.size(), 0);
    // One dialog per failed call; the second has to name the limit so that the user can shorten
    // the title.
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(0).windowTitle, QStringLiteral("Task not added"));
    QVERIFY(!dialogs.questions().at(0).informativeText.isEmpty());
    QVERIFY2(dialogs.questions().at(1).informativeText.contains(QLatin1String("255")),
             qPrintable(dialogs.questions().at(1).informativeText));
}

void QuickAddTest::quickList_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<bool>("announced");

    const QString none = kNullQuickadd;
    // Builds a row in the column order of newTasks(), so the two can be compared as text.
    const auto task = [](const QString &name, const QString &project, const QString &flag,
                         const QString &priority, const QString &review,
                         const QString &duration) {
        return QStringList{name, project, flag, priority, review, duration}.join(QLatin1Char('|'));
    };
    // Empty lines make no task: "A\n\nB\n" has four parts when split at the breaks, and two of
    // them are empty.
    QTest::newRow("blank line and final break")
        << kPlan << kPlan << "A\n\nB\n"
        << QStringList{task("A", kPlan, "0", "0", none, none), task("B", kPlan, "0", "0", none, none)} << true;
    // The pair counts as one break and no carriage return may stay at the end of the title "A".
    QTest::newRow("carriage return and line feed")
        << kPlan << kPlan << "A\r\nB"
        << QStringList{task("A", kPlan, "0", "0", none, none), task("B", kPlan, "0", "0", none, none)} << true;
    // Only a line with nothing in it is skipped. Two blanks are a title and are stored untrimmed.
    QTest::newRow("blanks are a title") << kPlan << kPlan << "  \nB"
                                        << QStringList{task("  ", kPlan, "0", "0", none, none),
                                                       task("B", kPlan, "0", "0", none, none)}
                                        << true;
    // A text of nothing but breaks stores no task but still rebuilds the list and sends the
    // closing signals. Only the empty text of the next row ends without either.
    QTest::newRow("only line breaks") << kPlan << kPlan << "\n\r\n\n"
                                      << QStringList() << true;
    QTest::newRow("empty text") << kPlan << kPlan << "" << QStringList() << false;
    // The review lists hand their own mark to the tasks: flagged 1 for the flagged list, 2 for
    // urgent and 3 for urgent and important. The priority list leaves the flag at 0 and sets the
    // priority to 3.
    QTest::newRow("urgent list") << kPlan << "INTERNAL REVIEW URGENT"
                                 << "U1\nU2"
                                 << QStringList{task("U1", kInbox, "2", "0", none, none),
                                                task("U2", kInbox, "2", "0", none, none)}
                                 << true;
    QTest::newRow("urgent and important list") << kPlan << "INTERNAL REVIEW URGENT AND IMPORTANT"
                                               << "U" << QStringList{task("U", kInbox, "3", "0", none, none)} << true;
    QTest::newRow("flagged list") << kPlan << "INTERNAL REVIEW FLAGGED"
                                  << "F" << QStringList{task("F", kInbox, "1", "0", none, none)} << true;
    QTest::newRow("priority list") << kPlan << "INTERNAL REVIEW PRIORITY"
                                   << "P" << QStringList{task("P", kInbox, "0", "3", none, none)} << true;
    QTest::newRow("everything list") << kPlan << "INTERNAL REVIEW EVERYTHING"
                                     << "E" << QStringList{task("E", kInbox, "0", "0", none, none)} << true;
    QTest::newRow("other built-in list: inbox, no extra")
        << kPlan << "INTERNAL REVIEW TODAY"
        << "T" << QStringList{task("T", kInbox, "0", "0", none, none)} << true;
    QTest::newRow("duration list while shown, 2-4 hours")
        << "INTERNAL REVIEW DURATION"
        << "INTERNAL REVIEW DURATION"
        << "D" << QStringList{task("D", kInbox, "0", "0", none, "240")} << true;
    QTest::newRow("duration list while another is shown")
        << kPlan << "INTERNAL REVIEW DURATION"
        << "D" << QStringList{task("D", kInbox, "0", "0", none, none)} << true;
    // Nine in the morning local time, written in UTC as dates are stored, so the text depends on
    // the zone the test runs in: 03:30 is nine o'clock at an offset of +05:30, and 07:00 is nine
    // o'clock at +02:00.
    const QString nineOnPinnedDay = kestrune::test::byZone(
        QStringLiteral("2024-03-13 09:00:00 +0000"), QStringLiteral("2024-03-31 07:00:00 +0000"),
        QStringLiteral("2024-03-13 03:30:00 +0000"));
    // Both lines get the picked day at nine as their review date, not the midnight that
    // quickList() passes to the bar.
    QTest::newRow("next steps with a picked day") << "INTERNAL REVIEW NEXT STEPS"
                                                  << "INTERNAL REVIEW NEXT STEPS"
                                                  << "N1\nN2"
                                                  << QStringList{task("N1", kInbox, "0", "0", nineOnPinnedDay, none),
                                                                 task("N2", kInbox, "0", "0", nineOnPinnedDay, none)}
                                                  << true;
    // The same day is picked here, but the plan is shown, so the review date stays NULL.
    QTest::newRow("next steps while another is shown")
        << kPlan << "INTERNAL REVIEW NEXT STEPS"
        << "N" << QStringList{task("N", kInbox, "0", "0", none, none)} << true;
    QTest::newRow("trashed project: inbox") << kPlan << kTrashed << "X"
                                            << QStringList{task("X", kInbox, "0", "0", none, none)} << true;
    QTest::newRow("read-only shared project: inbox") << kPlan << kShared << "X"
                                                     << QStringList{task("X", kInbox, "0", "0", none, none)} << true;
}

void QuickAddTest::quickList()
{
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QStringList, tasks);
    QFETCH(bool, announced);

    auto controller = load(shown, shown.startsWith(QLatin1String("INTERNAL")) ? 2 : 0);
    AIActionMapWidget *view = controller->actionMapWidget();
    // Bucket and day are set for every row, also where another list is shown. Those rows prove
    // that a choice in a bar that is not on the screen changes nothing.
    view->setPickerbarSelection(5);
    view->pickerbarCalendarSelectionChanged(pinnedDay().toString(Qt::ISODate)
                                            + QStringLiteral(" 00:00:00 +0000"));
    QSignalSpy reloads(controller.get(), &AIActionDockWidget::actionModelChanged);
    QStringList log;
    signalLog(controller.get(), &log);
    ScriptedDialogs dialogs;
    const int logRows = RowBuilder::countRows(db(), QStringLiteral("aisynclog"));

    controller->addNewQuickList(target, text);

    QCOMPARE(newTasks(), tasks);
    QVERIFY(dialogs.questions().isEmpty());
    // However many lines were added, the shown list is rebuilt once.
    QCOMPARE(reloads.size(), announced ? 1 : 0);
    const QStringList closing{QStringLiteral("count '' GLOBAL INBOX"), QStringLiteral("first")};
    QCOMPARE(log, announced ? closing : QStringList());
    // Each line is logged as made; no extra needs a second log row.
    QVERIFY(RowBuilder::countRows(db(), QStringLiteral("aisynclog"),
                                  QStringLiteral("changetype='INSERT'"))
            == logRows + tasks.size());
}

void QuickAddTest::aFailingLineLeavesNoTaskAtAll()
{
    auto controller = load(kPlan, 0);
    QSqlQuery query(db());
    // Lets the third line fail inside the database, after two inserts have gone through, so those
    // two have to be undone.
    QVERIFY(query.exec(QStringLiteral("create unique index test_unique_name on aiitems (name)")));
    query.finish();
    QSignalSpy reloads(controller.get(), &AIActionDockWidget::actionModelChanged);
    QStringList log;
    signalLog(controller.get(), &log);
    ScriptedDialogs dialogs;

    // The third line repeats the first: the whole list stands or none of it.
    controller->addNewQuickList(QStringLiteral("INTERNAL REVIEW URGENT"),
                                QStringLiteral("First\nSecond\nFirst\nFourth"));

    QCOMPARE(newTasks(), QStringList());
    // The log rows of the first two lines must go together with their tasks.
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aisynclog")), 0);
    QVERIFY(log.isEmpty());
    QCOMPARE(reloads.size(), 0);
    // The user is told once for the whole text, not once per line.
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Task not added"));
    QVERIFY(dialogs.questions().first().informativeText.contains(QLatin1String("no task")));

    // Afterwards the list works again.
    controller->addNewQuickList(kPlan, QStringLiteral("Third"));
    // The unique index is still there, so this call needs a title that has not been stored yet.
    QCOMPARE(newTasks().size(), 1);
}

void QuickAddTest::aTooLongLineStoresNoLine()
{
    auto controller = load(kPlan, 0);
    ScriptedDialogs dialogs;
    QStringList log;
    signalLog(controller.get(), &log);
    // The valid line comes first, and 256 characters are one too many for the second. "Short" must
    // not be stored on its own.
    controller->addNewQuickList(kPlan, QStringLiteral("Short\n") + QString(256, QLatin1Char('x')));
    QCOMPARE(newTasks(), QStringList());
    QVERIFY(log.isEmpty());
    QCOMPARE(dialogs.questions().size(), 1);
    QVERIFY(dialogs.questions().first().informativeText.contains(QLatin1String("255")));
}

void QuickAddTest::aQuickAddIsOneUnitOfWork_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("target");
    // One task that takes the window's links; many lines that each take a
    // flag after their insert.
    QTest::newRow("one task with links") << 1 << kPlan;
    // With a transaction per line the trace would show 300 begins instead of one.
    QTest::newRow("a list of 300 lines") << 300 << QStringLiteral("INTERNAL REVIEW URGENT");
}

// However many lines, a quick add begins and commits once.
void QuickAddTest::aQuickAddIsOneUnitOfWork()
{
    QFETCH(int, lines);
    QFETCH(QString, target);
    if (m_library.database().isPostgres())
        QSKIP("the statements are traced on the SQLite file");
    // Both rows get these links, but only the single task takes them; the list must leave them
    // alone.
    QList<RowBuilder> links{
        ContextLinkBuilder::forTask(db(), QStringLiteral("QL1"), kQuickAddTemp, kOffice),
        ContextLinkBuilder::forTask(db(), QStringLiteral("QL2"), kQuickAddTemp, kHome),
    };
    for (RowBuilder &link : links)
        QVERIFY2(link.insert(), qPrintable(link.lastError()));
    auto controller = load(kPlan, 0);
    QStringList log;
    signalLog(controller.get(), &log);
    ScriptedDialogs dialogs;
    QStringList titles;
    for (int n = 0; n < lines; ++n)
        titles << QStringLiteral("Line %1").arg(n);

    QStringList statements;
    // Qt returns the native handle in a QVariant, and data() points at the sqlite3 pointer inside
    // it. The variant is a temporary, so the pointer is copied out within the same expression.
    auto *handle = *static_cast<sqlite3 *const *>(db().driver()->handle().data());
    // Switched on after load() and the link inserts, so the trace holds only what the quick add
    // runs.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordQuickAddStatement, &statements);
    if (lines == 1)
        QVERIFY(!controller->addNewQuickTask(target, titles.first()).isEmpty());
    else
        controller->addNewQuickList(target, titles.join(QLatin1Char('\n')));
    // Switched off before the checks, because newTasks() runs a query on the same connection and
    // would add to the trace.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);

    QVERIFY(dialogs.questions().isEmpty());
    const auto count = [&statements](const QString &pattern) {
        return statements.filter(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)).size();
    };
    // Savepoints count too, so a nested unit inside the transaction would also be noticed.
    QCOMPARE(count(QStringLiteral("^(begin|savepoint)")), 1);
    QCOMPARE(count(QStringLiteral("^(commit|end|release)")), 1);
    QCOMPARE(count(QStringLiteral("^rollback")), 0);
    // One insert per line. The flag of the urgent list is set after the insert, so it adds no
    // second row.
    QCOMPARE(count(QStringLiteral("^insert into aiitems ")), lines);
    QCOMPARE(newTasks().size(), lines);
    // The unit ends before the list is read again.
    const int commit = statements.indexOf(QRegularExpression(QStringLiteral("^(commit|end)"),
                                                             QRegularExpression::CaseInsensitiveOption));
    // This pattern is wider than the one counted above: links and log rows must also be written
    // before the commit.
    const int lastInsert = statements.lastIndexOf(QRegularExpression(QStringLiteral("^insert "),
                                                                     QRegularExpression::CaseInsensitiveOption));
    // On failure this prints up to three statements before the commit, the commit itself and the
    // two after it.
    QVERIFY2(lastInsert < commit, qPrintable(statements.mid(qMax(0, commit - 3), 6).join(QLatin1Char('\n'))));
    // The single task reports the two contexts it took. The list of 300 lines reports none.
    const QStringList linked = lines == 1 ? QStringList{QStringLiteral("context C HOME"), QStringLiteral("context C OFFICE")}
                                          : QStringList{};
    const QStringList closing{QStringLiteral("count '' GLOBAL INBOX"), QStringLiteral("first")};
    QCOMPARE(log, closing + linked);
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included here as well.
KESTRUNE_TEST(QuickAddTest)
#include "quickaddtest.moc"
