/*
 * Checks the swim lanes of a project board: their order, names and colours, the cards placed in
 * them, and the stored order rows. Tests seed tables with builders, act through the shared m_model
 * and then read columns directly, so both the returned values and the stored form are covered.
 * Several tests also compare the number of aisynclog rows exactly; rows from the builders add
 * nothing there, so the count reflects the model's own writes. init() provides project P, an empty
 * log and a fixed time for each run.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "support/lanebuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "taskfixture.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {
// Reserved UID of the lane that heads the lane list of a board. No lane row exists for it, so it
// needs special treatment in reads and writes.
const QString kBacklog = QStringLiteral("INTERNAL SWIMLANE BACKLOG");
// Stands for an SQL NULL in results of value(), so that a missing value can be told from an empty
// text. It must match the marker that storedValue() returns.
const QString kNullActionmodellanes = QStringLiteral("<NULL>");
} // namespace

// Unlike a test with local models, the tests here share one model per run, made in init() after
// the database.
class ActionModelLanesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boardWithoutLanesListsOnlyTheBacklog();
    void laneOrderFollowsTheWrittenRows();
    void namesAndColours();
    void laneFieldWritesAcceptOnlyNameAndColor_data();
    void laneFieldWritesAcceptOnlyNameAndColor();
    void cardAddedToTheBacklogStoresNoLane();
    void newCardTakesTheProjectDefaults();
    void movingCardsBetweenLanes();
    void orderRowsOfLanesAndCards();

private:
    QString value(const QString &table, const QString &column, const QString &uid) const;
    // An empty condition counts the whole log.
    int logRows(const QString &where = QString()) const;

    std::unique_ptr<TestDatabase> m_database;
    // Declared after m_database, so that it is also destroyed first when the members go away.
    std::unique_ptr<ActionModel> m_model;
};

QString ActionModelLanesTest::value(const QString &table, const QString &column,
                                    const QString &uid) const
{
    return storedValue(m_database->db(), table, column, uid);
}

int ActionModelLanesTest::logRows(const QString &where) const
{
    return RowBuilder::countRows(m_database->db(), QStringLiteral("aisynclog"), where);
}

void ActionModelLanesTest::init()
{
    // Stored times are compared as text: this one reads "2024-03-06 12:00:05 +0000" in the tables.
    Clock::setFixed(QDateTime(QDate(2024, 3, 6), QTime(12, 0, 5), Qt::UTC));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // P is inserted without any defaults, which cardAddedToTheBacklogStoresNoLane() relies on.
    QVERIFY(ProjectBuilder(m_database->db(), QStringLiteral("P")).insert());
    m_model = makeTaskModel(m_database->db());
}

void ActionModelLanesTest::cleanup()
{
    // The model works on the database, so it has to go first.
    m_model.reset();
    m_database.reset();
    Clock::reset();
}

void ActionModelLanesTest::boardWithoutLanesListsOnlyTheBacklog()
{
    // Lanes of another board and a removed lane do not count.
    QVERIFY(LaneBuilder(m_database->db(), QStringLiteral("elsewhere"), QStringLiteral("Q")).insert());
    // Belongs to P, so only its deleted state keeps it out of the list.
    QVERIFY(LaneBuilder(m_database->db(), QStringLiteral("gone"), QStringLiteral("P")).deleted().insert());
    QCOMPARE(m_model->getSwimLaneUIDListForProjectUID(QStringLiteral("P")), QStringList{kBacklog});
    // An empty project UID is no error; the result is the same as for a board without lanes.
    QCOMPARE(m_model->getSwimLaneUIDListForProjectUID(QString()), QStringList{kBacklog});
}

void ActionModelLanesTest::laneOrderFollowsTheWrittenRows()
{
    const QString first = m_model->addNewSwimLaneForProject(QStringLiteral("To do"), QStringLiteral("P"));
    const QString second = m_model->addNewSwimLaneForProject(QStringLiteral("Doing"), QStringLiteral("P"));
    const QString third = m_model->addNewSwimLaneForProject(QStringLiteral("Done"), QStringLiteral("P"));
    // An empty UID would mean that the lane was not added, and the lists below would compare
    // meaningless values.
    QVERIFY(!first.isEmpty() && !second.isEmpty() && !third.isEmpty());
    // Without lane rows, in the order they were made.
    QCOMPARE(m_model->getSwimLaneUIDListForProjectUID(QStringLiteral("P")),
             QStringList({kBacklog, first, second, third}));

    // The board writes the order of the lanes it was given; a lane without a
    // row comes after them.
    QVERIFY(m_model->removeManualSortingForSwimLanesInProject(QStringLiteral("P")));
    // The removal just before found no order rows, so it adds nothing to the log total checked at
    // the end. Positions start at 0; "second" gets none and therefore lands behind "first".
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(third, QString(), QStringLiteral("P"), 0));
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(first, QString(), QStringLiteral("P"), 1));
    QCOMPARE(m_model->getSwimLaneUIDListForProjectUID(QStringLiteral("P")),
             QStringList({kBacklog, third, first, second}));

    // Written again: the old rows are gone, the new ones hold.
    QVERIFY(m_model->removeManualSortingForSwimLanesInProject(QStringLiteral("P")));
    // Saving adds a row and does not replace an older one, so the order must be removed before it
    // is written anew.
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(second, QString(), QStringLiteral("P"), 0));
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(third, QString(), QStringLiteral("P"), 1));
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(first, QString(), QStringLiteral("P"), 2));
    QCOMPARE(m_model->getSwimLaneUIDListForProjectUID(QStringLiteral("P")),
             QStringList({kBacklog, second, third, first}));
    // Three rows, not five: the two of the first round were deleted.
    QCOMPARE(RowBuilder::countRows(m_database->db(), QStringLiteral("aikanbanstreamsorting")), 3);

    // Takes the lane out of the list without disturbing the order of the others: second, third,
    // first becomes second, first.
    QVERIFY(m_model->removeSwimLaneForSwimLaneUID(third));
    QCOMPARE(m_model->getSwimLaneUIDListForProjectUID(QStringLiteral("P")),
             QStringList({kBacklog, second, first}));
    // The lane row itself stays in the table and is only marked with the time of removal.
    QCOMPARE(value(QStringLiteral("aikanbanstreams"), QStringLiteral("deleted_dt"), third),
             QStringLiteral("2024-03-06 12:00:05 +0000"));
    // 3 lanes, 2 + 3 order rows written, 2 removed, 1 lane removed.
    QCOMPARE(logRows(), 3 + 5 + 2 + 1);
}

void ActionModelLanesTest::namesAndColours()
{
    QVERIFY(LaneBuilder(m_database->db(), QStringLiteral("L"), QStringLiteral("P")).name(QStringLiteral("Ann's")).insert());
    // An empty UID means the Backlog as well, since cards there may carry no lane.
    QCOMPARE(m_model->getSwimLaneNameForSwimLaneUID(QString(), false), QStringLiteral("Backlog"));
    QCOMPARE(m_model->getSwimLaneNameForSwimLaneUID(kBacklog, true), QStringLiteral("Backlog"));
    // A second reserved UID with a fixed name and no row behind it.
    QCOMPARE(m_model->getSwimLaneNameForSwimLaneUID(QStringLiteral("INTERNAL ADD LIST"), false),
             QStringLiteral("Add List"));
    QCOMPARE(m_model->getSwimLaneNameForSwimLaneUID(QStringLiteral("L"), false), QStringLiteral("Ann's"));
    // An unknown lane gives an empty name, not the name of the Backlog.
    QCOMPARE(m_model->getSwimLaneNameForSwimLaneUID(QStringLiteral("none"), false), QString());

    // A lane row whose colour nobody set gives 0, while a UID without a row gives 9. The Backlog
    // takes the second path because it has no row.
    QCOMPARE(m_model->getSwimLaneColorIdForSwimLaneUID(QStringLiteral("L")), 0);
    QCOMPARE(m_model->getSwimLaneColorIdForSwimLaneUID(kBacklog), 9);
    QCOMPARE(m_model->getSwimLaneColorIdForSwimLaneUID(QStringLiteral("none")), 9);
    QVERIFY(m_model->setSwimLaneColorIdForSwimLaneUID(QStringLiteral("L"), 4));
    QCOMPARE(m_model->getSwimLaneColorIdForSwimLaneUID(QStringLiteral("L")), 4);
    // Read back from the table too, so that the getter alone cannot vouch for the write.
    QCOMPARE(value(QStringLiteral("aikanbanstreams"), QStringLiteral("color"), QStringLiteral("L")),
             QStringLiteral("4"));
}

// The field argument names a column, so just the exact names "name" and "color" may pass.
// "written" is the expected return value and also decides whether a log row is due.
void ActionModelLanesTest::laneFieldWritesAcceptOnlyNameAndColor_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("written");

    QTest::newRow("name") << "L"
                          << "name" << true;
    QTest::newRow("color") << "L"
                           << "color" << true;
    // An existing column, refused all the same: removing a lane has its own method.
    QTest::newRow("another column") << "L"
                                    << "deleted_flag" << false;
    // Placed unchecked into an update, this text would give name='x', uid='7' and so change two
    // columns. The UID check in the test below watches for that.
    QTest::newRow("column list") << "L"
                                 << "name='x', uid" << false;
    // SQL ignores the case of column names, but the comparison here does not.
    QTest::newRow("upper case") << "L"
                                << "NAME" << false;
    // The field is allowed, but there is no row to change, so the result has to be false.
    QTest::newRow("lane without a row") << "none"
                                        << "name" << false;
    QTest::newRow("reserved lane") << kBacklog << "name" << false;
}

void ActionModelLanesTest::laneFieldWritesAcceptOnlyNameAndColor()
{
    QFETCH(QString, uid);
    QFETCH(QString, field);
    QFETCH(bool, written);
    QVERIFY(LaneBuilder(m_database->db(), QStringLiteral("L"), QStringLiteral("P")).insert());

    // "7" is usable as a name and as a colour, so one value serves all rows.
    QCOMPARE(m_model->setSwimLaneFieldForSwimLaneUID(uid, field, QStringLiteral("7")), written);

    // A refused write must not be logged either, or a change that never happened would be
    // recorded.
    QCOMPARE(logRows(), written ? 1 : 0);
    // Looking up lane L by its UID and finding it shows that the row was not renamed.
    QCOMPARE(value(QStringLiteral("aikanbanstreams"), QStringLiteral("uid"), QStringLiteral("L")),
             QStringLiteral("L"));
    QCOMPARE(value(QStringLiteral("aikanbanstreams"), QStringLiteral("deleted_flag"), QStringLiteral("L")),
             kNullActionmodellanes);
}

void ActionModelLanesTest::cardAddedToTheBacklogStoresNoLane()
{
    XAPrivateCloudSyncController controller(nullptr, m_database->db());
    // Lets the test see which sync requests the insert sends out; the list is compared at the end.
    m_model->setPrivateCloudSyncController(&controller);

    // The apostrophe in the name would break a statement put together without proper quoting.
    const QString uid = m_model->addTaskInSwimLane(kBacklog, QStringLiteral("P"),
                                                   QStringLiteral("Don't drop"), QString());

    QVERIFY(!uid.isEmpty());
    // The Backlog UID passed in is not stored: a new card there gets NULL as its lane.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("kanban_uid"), uid), kNullActionmodellanes);
    // The empty parent UID becomes NULL too, not an empty text.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), uid), kNullActionmodellanes);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("name"), uid), QStringLiteral("Don't drop"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("aiprojects_uid"), uid), QStringLiteral("P"));
    // Without project defaults: type, priority and protection level 0.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("priority"), uid), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("task_type"), uid), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("protectionlevel"), uid), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("created_dt"), uid),
             QStringLiteral("2024-03-06 12:00:05 +0000"));
    // A NULL lane reads back as an empty UID, not as the Backlog UID.
    QCOMPARE(m_model->getSwimLaneUIDForTaskUID(uid), QString());
    const QList<XAPrivateCloudSyncController::SyncRequest> expected{
        {QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid, true}};
    // Compares the whole list, so a second or repeated request for the same card fails as well.
    QCOMPARE(controller.dispatchedRequests(), expected);
}

void ActionModelLanesTest::newCardTakesTheProjectDefaults()
{
    QSqlDatabase db = m_database->db();
    // Type 2, priority 3 and protection level 1 differ from each other and from the fallback 0, so
    // a swapped or ignored default shows up.
    QVERIFY(ProjectBuilder(db, QStringLiteral("D"))
                .with(QStringLiteral("defaults_behaviour"), 2)
                .with(QStringLiteral("task_type"), 2)
                .with(QStringLiteral("task_priority"), 3)
                .with(QStringLiteral("protectionlevel"), 1)
                .insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("parent")).project(QStringLiteral("D")).insert());
    QVERIFY(LaneBuilder(db, QStringLiteral("L"), QStringLiteral("D")).insert());

    const QString uid = m_model->addTaskInSwimLane(QStringLiteral("L"), QStringLiteral("D"),
                                                   QStringLiteral("card"), QStringLiteral("parent"));

    // Lane and parent are real UIDs here and are stored unchanged, in contrast to the Backlog
    // case.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("kanban_uid"), uid), QStringLiteral("L"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("super_uid"), uid), QStringLiteral("parent"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("task_type"), uid), QStringLiteral("2"));
    // The column names differ: task_priority of the project feeds priority of the card.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("priority"), uid), QStringLiteral("3"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("protectionlevel"), uid), QStringLiteral("1"));
    // Not one of the project defaults set above, so it starts at 0.
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("flagged"), uid), QStringLiteral("0"));
}

void ActionModelLanesTest::movingCardsBetweenLanes()
{
    QSqlDatabase db = m_database->db();
    QVERIFY(LaneBuilder(db, QStringLiteral("L"), QStringLiteral("P")).insert());
    // Card a starts without a lane. Card b is completed and already in L, and card c names L too
    // but belongs to project Q.
    QVERIFY(TaskBuilder(db, QStringLiteral("a")).project(QStringLiteral("P")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("b")).project(QStringLiteral("P")).completed(QStringLiteral("2024-01-01 00:00:00 +0000")).lane(QStringLiteral("L")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("c")).project(QStringLiteral("Q")).lane(QStringLiteral("L")).insert());

    QVERIFY(m_model->setSwimLaneForTaskUID(QStringLiteral("L"), QStringLiteral("a")));
    QCOMPARE(m_model->getSwimLaneUIDForTaskUID(QStringLiteral("a")), QStringLiteral("L"));
    // Completed cards still belong to their lane; other boards' cards do not.
    QStringList cards = m_model->getItemsUIDListForSwimLaneInProject(QStringLiteral("L"), QStringLiteral("P"));
    // Sorted because this test makes no claim about the order in which the cards are returned.
    cards.sort();
    QCOMPARE(cards, QStringList({"a", "b"}));
    // Card a has just moved to L and b was there from the start, so no card of P is left in the
    // Backlog.
    QVERIFY(m_model->getItemsUIDListForSwimLaneInProject(kBacklog, QStringLiteral("P")).isEmpty());

    // Both the Backlog UID and no lane put the card in the Backlog.
    QVERIFY(m_model->setSwimLaneForTaskUID(kBacklog, QStringLiteral("a")));
    // This move leaves the column filled, unlike adding a card to the Backlog, which stores NULL.
    // The getter hides the difference and returns an empty UID, so code that reads the column
    // directly must expect both forms.
    QVERIFY(value(QStringLiteral("aiitems"), QStringLiteral("kanban_uid"), QStringLiteral("a")) != kNullActionmodellanes);
    QCOMPARE(m_model->getSwimLaneUIDForTaskUID(QStringLiteral("a")), QString());
    QVERIFY(m_model->setSwimLaneForTaskUID(QString(), QStringLiteral("b")));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("kanban_uid"), QStringLiteral("b")), kNullActionmodellanes);

    // No such card: the move reports failure and leaves no log row.
    QVERIFY(!m_model->setSwimLaneForTaskUID(QStringLiteral("L"), QStringLiteral("missing")));
    // One row for each of the three moves that succeeded: a to L, a to the Backlog, b to no lane.
    QCOMPARE(logRows(), 3);
}

void ActionModelLanesTest::orderRowsOfLanesAndCards()
{
    QSqlDatabase db = m_database->db();
    // The arguments are lane, parent lane, card and position; positions count from 0 within a
    // lane, so L2 starts at 0 again.
    QVERIFY(m_model->saveManualSortOrderInSwimLane(QStringLiteral("L1"), QString(), QStringLiteral("a"), 0));
    QVERIFY(m_model->saveManualSortOrderInSwimLane(QStringLiteral("L1"), QString(), QStringLiteral("b"), 1));
    QVERIFY(m_model->saveManualSortOrderInSwimLane(QStringLiteral("L2"), QString(), QStringLiteral("c"), 0));
    // For lanes the third argument is the project, and it shares the table with the card rows.
    QVERIFY(m_model->saveSwimLaneSortOrderInProject(QStringLiteral("L1"), QString(), QStringLiteral("P"), 0));

    QSqlQuery query(db);
    // Ordering by id gives the rows in the order they were saved.
    QVERIFY(query.exec(QStringLiteral("select ASSOC_TYPE, ASSOC_TARGET, aikanbanstreams_uid,"
                                      " aikanbanstreams_super_uid, sorting from aikanbanstreamsorting"
                                      " order by id")));
    QStringList rows;
    while (query.next()) {
        // Builds one line per row, such as "K b L1  1": kind, target, lane, parent, position.
        rows << QStringList{query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString(),
                            query.value(3).isNull() ? kNullActionmodellanes : query.value(3).toString(),
                            QString::number(query.value(4).toInt())}
                    .join(QLatin1Char(' '));
    }
    // Kind K marks the place of a card, with the card as target; kind L marks the place of a lane,
    // with the project as target. The double space is an empty parent UID, which is stored as an
    // empty text; a NULL would show as "<NULL>".
    QCOMPARE(rows, QStringList({"K a L1  0", "K b L1  1", "K c L2  0", "L P L1  0"}));

    // Removes just the card rows of L1. The row that places L1 on board P names the same lane but
    // must stay, so 4 - 2 = 2 rows remain; deleting by lane UID alone would leave 1.
    QVERIFY(m_model->removeManualSortingForSwimLane(QStringLiteral("L1")));
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aikanbanstreamsorting")), 2);
    // Clears card and lane order alike, across all boards.
    QVERIFY(m_model->removeManualSortingForAll());
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aikanbanstreamsorting")), 0);
    // Deletions are logged row by row, not once per call: 2 from the single lane and 2 from the
    // full removal.
    QCOMPARE(logRows(QStringLiteral("changetype='DELETE' and tablename='aikanbanstreamsorting'")), 4);
    QCOMPARE(logRows(QStringLiteral("changetype='INSERT' and tablename='aikanbanstreamsorting'")), 4);
}

KESTRUNE_TEST(ActionModelLanesTest)
#include "actionmodellanestest.moc"
