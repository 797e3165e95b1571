/*
 * Calls the view's flag, subtask and pill methods directly, without pointer or keys, and compares
 * what they leave behind: the aiitems and aiitemcontext rows, the change log, the signals noted by
 * TaskStateFixture and the properties of panels and inspector. Each test with a body of checks
 * builds its own fixture and stops when setUp() fails, so no test sees rows changed by another.
 * Values that a rebuilt list delivers later are polled with QTRY_COMPARE; the others are compared
 * straight after the call.
 */
#include "support/contextlinkbuilder.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/testregistry.h"
#include "taskstatefixture.h"

#include <QQuickItem>
#include <QSqlQuery>
#include <QTest>

using namespace KitchenFixture;

// Eisenhower flags, subtasks from the subtask picker and the removal of
// context pills on the kitchen list.
class TaskFlagsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with flagBits() through the _data suffix, so the two must be renamed
    // together.
    void flagBits_data();
    void flagBits();
    void wholeFlagValue();
    void flagsRefusedInReadOnlyMode();
    void matrixKeepsTheTaskCurrentInItsNewQuadrant();
    void subtaskInTheListRebuildsWithTheParentSelected();
    void subtaskTakesTheProjectDefaults();
    void removingOneRolePill();
    void pillOfAnotherTaskLeavesTheInspectorAlone();
};

// Makes 4 x 2 x 2 = 16 rows: every stored value from 0 to 3, either bit, set or cleared. Half of
// them ask for a state the bit already has, such as setting important on 1, where the value stays
// 1.
void TaskFlagsTest::flagBits_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("urgentBit"); // false: the important bit
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("after");

    for (int before = 0; before <= 3; ++before) {
        for (const bool urgentBit : {false, true}) {
            for (const bool set : {true, false}) {
                const int bit = urgentBit ? 2 : 1;
                // The other bit has to survive. Clearing urgent on 3 gives 3 & ~2 = 1, and setting
                // important on 2 gives 2 | 1 = 3.
                const int after = set ? (before | bit) : (before & ~bit);
                QTest::addRow("%d, %s %s", before, set ? "set" : "clear", urgentBit ? "urgent" : "important")
                    << before << urgentBit << set << after;
            }
        }
    }
}

void TaskFlagsTest::flagBits()
{
    QFETCH(int, before);
    QFETCH(bool, urgentBit);
    QFETCH(bool, set);
    QFETCH(int, after);
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    f.setStored(kElectrician, QStringLiteral("flagged"), before);
    // setStored() writes by SQL behind the model's back, so the model must read the row again
    // before the view works out the new value. The index is taken after this, as a reload can make
    // earlier ones invalid.
    f.model()->reloadItems();
    const QModelIndex index = f.index(kElectrician);
    QVERIFY(index.isValid());
    if (urgentBit)
        f.view()->setUrgentForItem(index, set);
    else
        f.view()->setImportantForItem(index, set);
    QCOMPARE(f.stored(kElectrician, QStringLiteral("flagged")).toInt(), after);
    // A value written again is still a write of the field.
    QCOMPARE(f.changeLogRows(kElectrician), 1);
    // Flag changes hand no record to the undo stack, unlike completing or deleting.
    QCOMPARE(f.records.size(), 0);
}

void TaskFlagsTest::wholeFlagValue()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    f.view()->setFlagForItem(f.index(kCabinets), 2);
    QCOMPARE(f.stored(kCabinets, QStringLiteral("flagged")), QStringLiteral("2"));
    // No third bit: the value stays.
    f.view()->setFlagForItem(f.index(kCabinets), 4);
    // Values outside 0 to 3 are refused at both ends. Three calls are made in this test, but only
    // the first may reach the database, hence the single change log row below.
    f.view()->setFlagForItem(f.index(kCabinets), -1);
    QCOMPARE(f.stored(kCabinets, QStringLiteral("flagged")), QStringLiteral("2"));
    QCOMPARE(f.changeLogRows(kCabinets), 1);
}

void TaskFlagsTest::flagsRefusedInReadOnlyMode()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // setUp() leaves the view writable, so the mode is switched on here, before the first call.
    f.view()->setReadOnlyMode(true);
    f.view()->setImportantForItem(f.index(kElectrician), true);
    f.view()->setUrgentForItem(f.index(kTiles), false);
    f.view()->setFlagForItem(f.index(kCabinets), 0);
    f.view()->addSubtaskForTask(kProject, kTiles, QStringLiteral("Grout"));
    f.view()->removeContextForTypeFromItem(kAlice, QStringLiteral("R"), kTiles);
    // Counts the whole log, not one task's rows: a subtask that slipped through would be logged
    // under a uid the test can't know.
    QCOMPARE(f.changeLogRows(), 0);
}

// In the matrix each quadrant is a panel with its own model, so a changed flag moves the task to
// another panel. The test follows it from flag 0 (loadflag 8) to 1 (loadflag 5) and then 3
// (loadflag 7), and expects it to stay current all the way.
void TaskFlagsTest::matrixKeepsTheTaskCurrentInItsNewQuadrant()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(kProject, AIActionMapWidget::EisenhowerStyle), qPrintable(f.problem()));
    f.layout()->setSize(QSizeF(1000, 800));
    f.view()->reloadEisenhowerMatrix(false);
    // "Book electrician" is in no quadrant of its own yet (neither flag).
    QQuickItem *neither = nullptr;
    for (QQuickItem *panel : f.view()->panels())
        if (panel->property("loadflag").toInt() == 8)
            neither = panel;
    QVERIFY(neither);
    auto *neitherModel = qobject_cast<ActionModel *>(neither->property("model").value<QObject *>());
    QVERIFY(neitherModel);
    // The index must come from the panel's own model. f.index() searches the fixture's list model,
    // and an index from there would not belong to this panel.
    const QModelIndex shown = neitherModel->indexForUID(kElectrician, QString());
    QVERIFY(shown.isValid());
    f.view()->changeSelectionByIndex(QString(), shown, 0, neither->property("uid").toString(), neither);
    QCOMPARE(f.view()->currentUID(), kElectrician);

    f.view()->setImportantForItem(f.view()->currentIndex(), true);
    QCOMPARE(f.stored(kElectrician, QStringLiteral("flagged")), QStringLiteral("1"));
    QQuickItem *panel = f.view()->currentPanel();
    QVERIFY(panel);
    QCOMPARE(panel->property("loadflag").toInt(), 5);
    QCOMPARE(f.view()->currentUID(), kElectrician);

    // The current index is asked for again because the first change moved the task into another
    // panel's model; the index used before then no longer leads to it.
    f.view()->setUrgentForItem(f.view()->currentIndex(), true);
    QCOMPARE(f.stored(kElectrician, QStringLiteral("flagged")), QStringLiteral("3"));
    QVERIFY(f.view()->currentPanel());
    QCOMPARE(f.view()->currentPanel()->property("loadflag").toInt(), 7);
    QCOMPARE(f.view()->currentUID(), kElectrician);
}

void TaskFlagsTest::subtaskInTheListRebuildsWithTheParentSelected()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    f.view()->addSubtaskForTask(kProject, kTiles, QStringLiteral("Grout colour"));
    // addSubtaskForTask() is called without taking a uid back, so the new row is found by its
    // name, which therefore has to be unlike the names already in the kitchen list.
    QSqlQuery query(f.db());
    query.prepare(QStringLiteral("select super_uid, aiprojects_uid from aiitems where name = ?"));
    query.addBindValue(QStringLiteral("Grout colour"));
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), kTiles);
    QCOMPARE(query.value(1).toString(), kProject);
    // Exactly one count signal, with an empty first argument and the project as the second, which
    // the fixture joins as "changed|source".
    QCOMPARE(f.listCounts, QStringList{QStringLiteral("|") + kProject});
    QCOMPARE(f.projectsInvalidated, QStringList{kProject});
    // The list is rebuilt with the parent current and no edit started.
    QTRY_COMPARE(f.view()->currentUID(), kTiles);
    // Checked after the wait above, because an edit started by the delayed rebuild would not have
    // been recorded any earlier.
    QVERIFY(!f.view()->recordedCalls().contains(QStringLiteral("_startEditCurrentItem")));
}

void TaskFlagsTest::subtaskTakesTheProjectDefaults()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    QSqlQuery defaults(f.db());
    defaults.prepare(QStringLiteral("update aiprojects set defaults_behaviour = 2, task_priority = 4 where uid = ?"));
    defaults.addBindValue(kProject);
    // The update fails when a column is absent from the schema; the test is then skipped, as there
    // would be no default to take over.
    if (!defaults.exec())
        QSKIP("this schema keeps no project defaults behaviour");
    f.view()->addSubtaskForTask(kProject, kTiles, QStringLiteral("Grout colour"));
    QSqlQuery query(f.db());
    query.prepare(QStringLiteral("select priority, flagged from aiitems where name = ?"));
    query.addBindValue(QStringLiteral("Grout colour"));
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toInt(), 4);
    QCOMPARE(query.value(1).toInt(), 0);
}

void TaskFlagsTest::removingOneRolePill()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    // A second link between the same person and task, differing only in type. Removal must go by
    // type as well as by person, or this link would vanish too.
    QVERIFY(ContextLinkBuilder::forTask(f.db(), QStringLiteral("L ALICE C"), kTiles, kAlice)
                .type(QStringLiteral("C"))
                .insert());
    QQuickItem *inspector = f.layout()->findChild<QQuickItem *>(QStringLiteral("mapExtInspector"));
    // The inspector shows "Choose tiles" in its five pill rows.
    QVERIFY(inspector);
    // The inspector's counts are refreshed only when it shows the task whose pill is removed, so
    // its uid must be set before the call.
    inspector->setProperty("itemUID", kTiles);
    for (const char *row : {"extInspectorContextPillRect", "extInspectorRACI_R_PillRect", "extInspectorRACI_A_PillRect",
                            "extInspectorRACI_C_PillRect", "extInspectorRACI_I_PillRect"}) {
        if (!inspector->findChild<QQuickItem *>(QLatin1String(row))) {
            auto *pills = new QQuickItem(inspector);
            pills->setObjectName(QLatin1String(row));
        }
    }

    f.view()->removeContextForTypeFromItem(kAlice, QStringLiteral("R"), kTiles);
    QSqlQuery links(f.db());
    QVERIFY(links.exec(QStringLiteral("select uid, deleted_flag from aiitemcontext order by uid")));
    QMap<QString, QString> deleted;
    while (links.next())
        deleted.insert(links.value(0).toString(), links.value(1).toString());
    QCOMPARE(deleted.value(QStringLiteral("L ALICE")), QStringLiteral("1"));
    // A removed link keeps its row and gets deleted_flag 1. The remaining ones are compared with
    // != so that both NULL and 0 count as not deleted.
    QVERIFY(deleted.value(QStringLiteral("L ALICE C")) != QStringLiteral("1"));
    QVERIFY(deleted.value(QStringLiteral("L STORE")) != QStringLiteral("1"));
    QCOMPARE(f.contextCounts, QStringList{kAlice});
    // The node's pill row holds the two links left.
    if (QQuickItem *node = f.node(kTiles)) {
        if (QQuickItem *row = node->findChild<QQuickItem *>(QStringLiteral("contextPillRect")))
            QCOMPARE(row->childItems().size(), 2);
    }
    // Of three links, Alice as R, Alice as C and the store, the first is gone. That leaves 0, 0,
    // 1, 0 for the four roles and 1 for the plain context.
    QCOMPARE(inspector->property("raci_R_PillCount").toInt(), 0);
    QCOMPARE(inspector->property("raci_A_PillCount").toInt(), 0);
    QCOMPARE(inspector->property("raci_C_PillCount").toInt(), 1);
    QCOMPARE(inspector->property("raci_I_PillCount").toInt(), 0);
    QCOMPARE(inspector->property("contextPillCount").toInt(), 1);
}

void TaskFlagsTest::pillOfAnotherTaskLeavesTheInspectorAlone()
{
    TaskStateFixture f;
    QVERIFY2(f.setUp(), qPrintable(f.problem()));
    QQuickItem *inspector = f.layout()->findChild<QQuickItem *>(QStringLiteral("mapExtInspector"));
    if (!inspector)
        QSKIP("the container has no task inspector yet");
    inspector->setProperty("itemUID", kElectrician);
    // 7 is a marker: a recount for either task would replace it, so finding it unchanged shows
    // that the inspector was not touched.
    inspector->setProperty("raci_R_PillCount", 7);
    f.view()->removeContextForTypeFromItem(kAlice, QStringLiteral("R"), kTiles);
    QCOMPARE(inspector->property("raci_R_PillCount").toInt(), 7);
}

KESTRUNE_TEST(TaskFlagsTest)
#include "taskflagstest.moc"
