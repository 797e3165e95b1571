/*
 * Composes the SQL of the task views directly, runs it on a small fixture and looks at three
 * things: where the caller's texts end up, which tasks a search finds, and which index SQLite
 * picks for a batch of subtasks. A fresh database with four tasks is planted before each data row,
 * and the tests share it through one member. Statements are run by a common helper that binds the
 * values by position and hands back the first column. The texts handed over contain quotes and a
 * common stem, which makes a text that slipped into the statement easy to find.
 */
#include "core/reserveduids.h"
#include "core/taskviewparameters.h"
#include "data/taskviewqueries.h"
#include "support/contextlinkbuilder.h"
#include "support/lanebuilder.h"
#include "support/taskbuilder.h"
#include "support/queryplan.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// The view statements as the data layer composes them, without a task
// model: whatever a caller hands over (the list's UID, the scope bar's
// project and context, the lane, the search text) reaches the database as a
// bound value, never as statement text, on both backends.
class TaskViewQueriesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyViewBindsWhatTheCallerHandsOver_data();
    void everyViewBindsWhatTheCallerHandsOver();
    void searchMatchesOnlyTheLiteralText_data();
    void searchMatchesOnlyTheLiteralText();
    void subtasksReadTogetherAreFoundThroughTheirParents_data();
    void subtasksReadTogetherAreFoundThroughTheirParents();

private:
    // The first column of every row, sorted; the driver's text on failure.
    QStringList firstColumnOf(const SqlStatement &statement, QString *error) const;

    // Replaced by init() and dropped by cleanup() around each data row, so no row sees what an
    // earlier one changed.
    std::unique_ptr<TestDatabase> m_database;
};

namespace {

// Texts with a quote: spliced into the statement, each would end a literal.
// They share a stem that no statement text holds, so that a text spliced in
// with its quotes doubled is found as well.
const QString kHandedStem = QStringLiteral("Zq");
const QString kQuotedProject = QStringLiteral("Zqp'1");
const QString kQuotedContext = QStringLiteral("Zqc'1");
const QString kQuotedLane = QStringLiteral("Zql'1");
// Besides the quote this holds both LIKE wildcards, so the search text also exercises the handling
// of patterns.
const QString kQuotedSearch = QStringLiteral("Zqs'%_");

} // namespace

// Tasks A, B and C lie in the quoted project, D in project Q. D is the decoy for the search test:
// "axb" would match a_b if the underscore were a wildcard, "500 off" would match 50% if the
// percent sign were one, and "ONeil" is O'Neil without its quote. B alone is on a lane, and C
// alone is linked to the quoted context.
void TaskViewQueriesTest::init()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    TaskBuilder neil(db, QStringLiteral("A"));
    QVERIFY2(neil.name(QStringLiteral("O'Neil")).project(kQuotedProject).flagged(1).insert(),
             qPrintable(neil.lastError()));
    TaskBuilder percent(db, QStringLiteral("B"));
    QVERIFY(percent.name(QStringLiteral("50% off")).project(kQuotedProject).lane(kQuotedLane).insert());
    TaskBuilder underscore(db, QStringLiteral("C"));
    QVERIFY(underscore.name(QStringLiteral("a_b")).project(kQuotedProject).insert());
    TaskBuilder lookalike(db, QStringLiteral("D"));
    QVERIFY(lookalike.name(QStringLiteral("axb 500 off ONeil")).project(QStringLiteral("Q")).insert());
    LaneBuilder lane(db, kQuotedLane, kQuotedProject);
    QVERIFY(lane.insert());
    auto link = ContextLinkBuilder::forTask(db, QStringLiteral("LINK1"), QStringLiteral("C"), kQuotedContext);
    QVERIFY(link.insert());
}

void TaskViewQueriesTest::cleanup()
{
    m_database.reset();
}

// Returns an empty list both for a failure and for a statement without rows; only the error text
// tells them apart. It is written on failure and left untouched otherwise, so callers pass in an
// empty string and check it afterwards.
QStringList TaskViewQueriesTest::firstColumnOf(const SqlStatement &statement, QString *error) const
{
    QSqlQuery query(m_database->db());
    if (!query.prepare(statement.text())) {
        *error = QStringLiteral("prepare: ") + query.lastError().text();
        return {};
    }
    // Positions count from 0 in the order of the question marks, so the statement's values have to
    // be in the same order as its placeholders.
    for (int i = 0; i < statement.values().size(); ++i)
        query.bindValue(i, statement.values().at(i));
    if (!query.exec()) {
        *error = QStringLiteral("exec: ") + query.lastError().text();
        return {};
    }
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    // The views sort by their own rules; sorting here lets callers compare which tasks were found
    // without depending on that order.
    values.sort();
    return values;
}

// Crosses 11 views with 4 scopes, with and without a search, in 2 sort orders: 11 * 4 * 2 * 2 =
// 176 rows. The full product matters because each part can add its own condition and its own
// value, and a mismatch between placeholders and values may appear only in one combination.
void TaskViewQueriesTest::everyViewBindsWhatTheCallerHandsOver_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("lane");
    QTest::addColumn<QString>("scopeProject");
    QTest::addColumn<QString>("scopeContext");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("sortOrder");

    struct View
    {
        const char *name;
        int type;
        QString uid;
        QString lane;
    };
    // Views that take a list get a quoted UID where they can; the built-in list and the backlog
    // are chosen by a reserved UID instead. Only the lane and backlog rows fill the lane field.
    const QList<View> views{
        {"project", TaskViewParameters::ProjectView, kQuotedProject, QString()},
        {"built-in list", TaskViewParameters::ProjectView, QStringLiteral("INTERNAL REVIEW EVERYTHING"), QString()},
        {"context", TaskViewParameters::ContextView, kQuotedContext, QString()},
        {"dashboard panel", TaskViewParameters::DashboardPanelView, kQuotedProject, QString()},
        {"shared project", TaskViewParameters::SharedProjectView, kQuotedProject, QString()},
        {"lane", TaskViewParameters::SwimLaneView, kQuotedProject, kQuotedLane},
        {"backlog", TaskViewParameters::SwimLaneView, kQuotedProject, ReservedUids::kSwimlaneBacklog},
        {"important", TaskViewParameters::ImportantQuadrant, kQuotedProject, QString()},
        {"urgent", TaskViewParameters::UrgentQuadrant, kQuotedProject, QString()},
        {"urgent and important", TaskViewParameters::UrgentAndImportantQuadrant, kQuotedProject, QString()},
        {"neither", TaskViewParameters::NeitherQuadrant, kQuotedProject, QString()},
    };
    struct Scope
    {
        const char *name;
        QString project;
        QString context;
    };
    // The last scope combines a caller's project with a reserved context UID, so one scope text
    // must be bound while the other has a fixed meaning.
    const QList<Scope> scopes{
        {"no scope", QString(), QString()},
        {"scope project", kQuotedProject, QString()},
        {"scope context", QString(), kQuotedContext},
        {"scope project, no context", kQuotedProject, ReservedUids::kDisplayNone},
    };
    for (const View &view : views) {
        for (const Scope &scope : scopes) {
            for (const QString &search : {QString(), kQuotedSearch}) {
                for (int sortOrder : {int(TaskViewParameters::ByFlagPriorityAndReview),
                                      int(TaskViewParameters::ManualOrder)}) {
                    // The name is put together from the parts that are set, for example "lane,
                    // scope context, search, manual order", which keeps the names distinct across
                    // the product.
                    QTest::addRow("%s, %s%s%s", view.name, scope.name, search.isEmpty() ? "" : ", search",
                                  sortOrder == TaskViewParameters::ManualOrder ? ", manual order" : "")
                        << view.type << view.uid << view.lane << scope.project << scope.context << search
                        << sortOrder;
                }
            }
        }
    }
}

void TaskViewQueriesTest::everyViewBindsWhatTheCallerHandsOver()
{
    QFETCH(int, viewType);
    QFETCH(QString, uid);
    QFETCH(QString, lane);
    QFETCH(QString, scopeProject);
    QFETCH(QString, scopeContext);
    QFETCH(QString, search);
    QFETCH(int, sortOrder);

    // The scope, the search and the list are given twice, in these parameters and again as
    // arguments of composeModelSQL(). Both have to agree, or the statement would be composed from
    // two different views.
    TaskViewParameters view(uid, viewType);
    view.swimLaneUID = lane;
    view.searchstring = search;
    view.scopebarProjectUID = scopeProject;
    view.scopebarContextUID = scopeContext;
    view.sortOrder = sortOrder;
    view.inPlaceSubfoldersFilter = TaskViewParameters::SubProjects;
    const TaskViewQueries queries(m_database->db(), view);

    // The counting form and the listing form are separate statements, so each gets the full set of
    // checks.
    for (bool justCount : {false, true}) {
        const SqlStatement statement = queries.composeModelSQL(
            justCount, QString(), uid, viewType, 0, search, {}, {}, TaskViewParameters::AllTaskTypes,
            TaskViewParameters::OpenTasks, TaskViewParameters::Flat, scopeProject, scopeContext, 0, -1, -1);
        const QString &text = statement.text();
        QVERIFY2(!text.isEmpty(), "no statement");
        // One value for each placeholder, and none of the caller's texts in
        // the statement itself.
        QCOMPARE(text.count(QLatin1Char('?')), statement.values().size());
        QVERIFY2(!text.contains(kHandedStem), qPrintable(text));
        // Absence from the text alone would also be met by a statement that ignored the scope or
        // the lane. These texts must therefore turn up among the bound values; empty ones and
        // others without the stem are passed over.
        for (const QString &uid : {scopeProject, scopeContext, lane}) {
            if (uid.startsWith(kHandedStem))
                QVERIFY2(statement.values().contains(uid), qPrintable(uid + QStringLiteral(" is not bound")));
        }
        // Running the statement shows that the backend accepts it with these values. The rows
        // found don't matter here, so the result is dropped and only the error is looked at.
        QString error;
        firstColumnOf(statement, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + text));
    }
}

// Each text is searched in two forms: the project view, which is expected to search the whole
// file, and the lane view. The expected lists name task UIDs from init().
void TaskViewQueriesTest::searchMatchesOnlyTheLiteralText_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("lane");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // Spliced into a quoted literal, this text would close it and delete the tasks. Bound, it is
    // merely a name that no task has, so the expected list is empty.
    const QString injection = QStringLiteral("'); delete from aiitems; --");
    for (int viewType : {int(TaskViewParameters::ProjectView), int(TaskViewParameters::SwimLaneView)}) {
        const bool lane = viewType == TaskViewParameters::SwimLaneView;
        // The lane form looks at the backlog, which holds the cards without a lane. A and C are
        // there and are found by "O'Neil" and "a_b"; B sits on the quoted lane, so "50%" finds
        // nothing in the backlog but finds B in the project view.
        const QString laneUid = lane ? ReservedUids::kSwimlaneBacklog : QString();
        const char *form = lane ? "lane form" : "whole file";
        QTest::addRow("%s: a quote", form) << viewType << laneUid << "O'Neil" << QStringList{"A"};
        QTest::addRow("%s: a percent sign", form)
            << viewType << laneUid << "50%" << (lane ? QStringList{} : QStringList{"B"});
        QTest::addRow("%s: an underscore", form) << viewType << laneUid << "a_b" << QStringList{"C"};
        QTest::addRow("%s: a statement of its own", form) << viewType << laneUid << injection << QStringList{};
    }
    // In the lane's own form a card of another lane is no match.
    QTest::newRow("lane form, the card's lane")
        << int(TaskViewParameters::SwimLaneView) << kQuotedLane << "50%" << QStringList{"B"};
}

void TaskViewQueriesTest::searchMatchesOnlyTheLiteralText()
{
    QFETCH(int, viewType);
    QFETCH(QString, lane);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    TaskViewParameters view(kQuotedProject, viewType);
    view.swimLaneUID = lane;
    view.searchstring = search;
    const TaskViewQueries queries(m_database->db(), view);
    const SqlStatement statement =
        queries.composeModelSQL(false, QString(), kQuotedProject, viewType, 0, search, {}, {},
                                TaskViewParameters::AllTaskTypes, TaskViewParameters::OpenTasks,
                                TaskViewParameters::Nested, QString(), QString(), 0, -1, -1);
    // The whole search text must be missing from the statement, including the plain "a_b", where
    // splicing would cause no syntax error to give it away.
    QVERIFY2(!statement.text().contains(search), qPrintable(statement.text()));
    QString error;
    // A failed statement yields an empty list, which would equal the expectation of the rows that
    // find nothing. The check of the error text after the comparison rules that out.
    QCOMPARE(firstColumnOf(statement, &error), expected);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // All four tasks from init() must still be there, which shows that the delete inside the
    // search text didn't run.
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitems")), 4);
}

// The completed filter changes the conditions next to the parents' one, and with them the choices
// open to the planner, so the index is checked for each filter.
void TaskViewQueriesTest::subtasksReadTogetherAreFoundThroughTheirParents_data()
{
    QTest::addColumn<int>("completedflag");
    QTest::newRow("open") << int(TaskViewParameters::OpenTasks);
    QTest::newRow("completed") << int(TaskViewParameters::CompletedTasks);
    QTest::newRow("open and completed") << int(TaskViewParameters::OpenAndCompletedTasks);
}

// Next Actions reads the subtasks of its tasks 200 parents at a time.
// Reached through any index but the parent's (the deleted flag's, which
// nearly every row passes), each batch reads the whole table, and the list
// of a large file takes seconds instead of a fraction of one.
void TaskViewQueriesTest::subtasksReadTogetherAreFoundThroughTheirParents()
{
    QFETCH(int, completedflag);
    if (m_database->isPostgres())
        QSKIP("the plan is SQLite's");
    TaskViewParameters view(QString(ReservedUids::kNextSteps), 0);
    view.completedflag = completedflag;
    const TaskViewQueries queries(m_database->db(), view);
    // A whole batch of parents: with few, the planner takes the parent's
    // index whatever else the statement says.
    QStringList parents{QStringLiteral("A"), QStringLiteral("B")};
    // A and B plus P0 to P197 make 200 parents. The P tasks don't exist in the fixture, which is
    // no matter because the plan is examined and not the rows.
    for (int i = 0; i < 198; ++i)
        parents << QStringLiteral("P%1").arg(i);
    const SqlStatement statement = queries.subtasksOfTasksSQL(parents, {kQuotedProject}, 0, TaskViewParameters::AllTaskTypes,
                                                              completedflag, QString(), QString(), 5);
    QVERIFY(!statement.isEmpty());
    const QueryPlan plan = QueryPlan::of(m_database->db(), statement.text(), statement.values());
    QVERIFY2(plan.isValid(), qPrintable(plan.error));
    const QString text = plan.text();
    // Exactly one search step may reach the tasks. A second one would mean that the table is also
    // entered by another way.
    const QStringList searches = plan.steps.filter(QStringLiteral("SEARCH ai"));
    QVERIFY2(searches.size() == 1, qPrintable(text));
    // SQLite prints the columns used for the lookup in parentheses after the index. With the
    // closing parenthesis in the text, the lookup has to be by the parent's UID alone.
    QVERIFY2(searches.first().contains(QLatin1String("(super_uid=?)")), qPrintable(text));
    // A SCAN step walks a whole table or index, so one on the tasks would undo the gain even next
    // to a correct search.
    QVERIFY2(!text.contains(QLatin1String("SCAN ai")), qPrintable(text));
}

KESTRUNE_TEST(TaskViewQueriesTest)
#include "taskviewqueriestest.moc"
