/*
 * Runs ContextModel against a test database and checks both what the list shows and what it
 * writes. Each test opens its own TestDatabase, fills it through insertContexts and builds one or
 * more models on it. Rows are compared as short strings from rowsOf, while writes are checked by
 * counting table rows with RowBuilder::countRows, and in the toggle tests also by the requests the
 * sync controller dispatched. Because a model keeps its rows after contexts are added, several
 * tests build a second model on the same database to see what was stored.
 */
#include "model/library/contextmodel.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Qt Test calls the private slots itself: a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class ContextModelTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void listsContextsInTreeOrder_data();
    void listsContextsInTreeOrder();
    void togglesOnARealTaskSoftDeleteWithALog();
    void togglesOnTheQuickAddTaskLeaveNoTrace();
    void projectLinksAndRolesAreKeptApart();
    void newContextsAndRenames();
    void newContextOfARoleIsAPerson_data();
    void newContextOfARoleIsAPerson();
    void checkBoxFollowsBackgroundAndScale_data();
    void checkBoxFollowsBackgroundAndScale();
};

namespace {

// Contexts A (children A2, A1; A1 with a trashed child and a loop), B, a
// trashed T with a live child, and a ring R1 <-> R2 that hangs nowhere.
bool insertContexts(QSqlDatabase db, QString *error)
{
    // The insertion order differs from the expected list order, B before A and A2 before A1, so a
    // model that merely returned stored order would fail. The uid A occurs twice: once at the top
    // and once below A1, which closes the loop A, A1, A.
    QList<RowBuilder> rows{
        ContextBuilder(db, QStringLiteral("B")),
        ContextBuilder(db, QStringLiteral("A")),
        ContextBuilder(db, QStringLiteral("A2")).parent(QStringLiteral("A")),
        ContextBuilder(db, QStringLiteral("A1")).parent(QStringLiteral("A")),
        ContextBuilder(db, QStringLiteral("A1x")).parent(QStringLiteral("A1")).deleted(),
        ContextBuilder(db, QStringLiteral("A")).subject(QStringLiteral("A-loop")).parent(QStringLiteral("A1")),
        ContextBuilder(db, QStringLiteral("T")).deleted(),
        ContextBuilder(db, QStringLiteral("Tc")).parent(QStringLiteral("T")),
        ContextBuilder(db, QStringLiteral("R1")).parent(QStringLiteral("R2")),
        ContextBuilder(db, QStringLiteral("R2")).parent(QStringLiteral("R1")),
        TaskBuilder(db, QStringLiteral("task"))};
    // The first failed insert ends the run and leaves the rows before it in place. The error text
    // is written only on failure, so callers read it only when the result is false.
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}

// Turns each row into uid, colon, level and a star if selected, so a whole list can be compared at
// once. A selected A1 one level down reads "A1:1*", and the extra top row of the parent choice,
// which has no uid, reads ":0".
QStringList rowsOf(const ContextModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << index.data(ContextModel::UidRole).toString() + QLatin1Char(':')
                    + QString::number(index.data(ContextModel::LevelRole).toInt())
                    + (index.data(ContextModel::IsSelectedRole).toBool() ? QStringLiteral("*") : QString());
    }
    return rows;
}

// Counts the whole change log without a filter. The expected numbers in the tests hold only
// because the fixture inserts add no log rows of their own.
int logRowsContextmodel(QSqlDatabase db)
{
    return RowBuilder::countRows(db, QStringLiteral("aisynclog"));
}

} // namespace

void ContextModelTest::init()
{
    // Qt Test runs init before each test function and each data row. Clearing the settings keeps
    // the scale factors stored by one check box row from reaching the next row or another test.
    QSettings().clear();
}

void ContextModelTest::listsContextsInTreeOrder_data()
{
    // The column names and types must match the QFETCH calls in the test. The options travel as a
    // plain int and are cast back to ContextOptions there.
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("rows");
    // A loop back to A ends at the row already listed; the trashed T hides
    // its live child; the ring hangs below no listed context.
    QTest::newRow("tree") << 0 << QString() << QStringList{"A:0", "A1:1", "A2:1", "B:0"};
    // Compared with the tree row above, option 2 puts one more row in front, with an empty uid and
    // level 0.
    QTest::newRow("parent choice") << 2 << QString() << QStringList{":0", "A:0", "A1:1", "A2:1", "B:0"};
    // A search lists every live match flat, sub-contexts of trashed ones too.
    QTest::newRow("search") << 0 << QStringLiteral("c") << QStringList{"Tc:0"};
    // The extra first row stays although it does not match the search text, and A1 is listed at
    // level 0 instead of its tree level 1. The trashed A1x also contains "A1" but stays out.
    QTest::newRow("search in a parent choice") << 2 << QStringLiteral("A1") << QStringList{":0", "A1:0"};
    // Both servers match letters without regard to case.
    QTest::newRow("search ignores case") << 2 << QStringLiteral("a1") << QStringList{":0", "A1:0"};
    // The underscore stands for any one character, as in SQL LIKE, so "R_" finds R1 and R2. Taken
    // literally it would find nothing. This also shows that a search reaches the ring which the
    // tree leaves out.
    QTest::newRow("wildcard") << 0 << QStringLiteral("R_") << QStringList{"R1:0", "R2:0"};
}

void ContextModelTest::listsContextsInTreeOrder()
{
    QFETCH(int, options);
    QFETCH(QString, search);
    QFETCH(QStringList, rows);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertContexts(database.db(), &error), qPrintable(error));
    ContextModel model(database.db(), QStringLiteral("task"), QString(), nullptr,
                       static_cast<ContextModel::ContextOptions>(options), search);
    // The tester checks the model's consistency now and again whenever it signals a change, and
    // reports a violation as a test failure. It is declared after the model so that it is
    // destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rowsOf(model), rows);
    // The model is a flat list: depth is given only by LevelRole. Even A, which has sub-contexts,
    // reports no children and is not opened, and no row has a parent index.
    for (int row = 0; row < model.rowCount(); ++row) {
        QCOMPARE(model.index(row, 0).data(ContextModel::HasChildrenRole).toBool(), false);
        QCOMPARE(model.index(row, 0).data(ContextModel::IsOpenedRole).toBool(), false);
        QVERIFY(!model.parent(model.index(row, 0)).isValid());
    }
    if (options == ContextModel::ParentChoice)
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Top Level"));
    // Adding or removing a role changes this number. Section 2 must stay the UID column, since the
    // rename test addresses it by that position.
    QCOMPARE(model.roleNames().size(), 9);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("UID"));
    // No value is compared after this call, but the tester is still attached and would report an
    // inconsistent signal.
    model.setNeedsRefresh();
}

// Follows one link through select and deselect on an ordinary task, checking the row shown, the
// link table, the change log, the dispatched requests and the signals after it.
void ContextModelTest::togglesOnARealTaskSoftDeleteWithALog()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    QVERIFY2(insertContexts(db, &error), qPrintable(error));
    XAPrivateCloudSyncController controller;
    ContextModel model(db, QStringLiteral("task"), QString());
    model.setPrivateCloudSyncController(&controller);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Rows are addressed by position: the list is A, A1, A2, B, so B is row 3.
    model.switchSelectionOnItem(3); // B
    QCOMPARE(rowsOf(model).at(3), QStringLiteral("B:0*"));
    // Column 4 holds the uid of the link. It is read while B is selected because the checks after
    // the second toggle look up that same link.
    const QString link = model.index(3, 4).data(Qt::EditRole).toString();
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemcontext"),
                                   QStringLiteral("uid=? and itemuid=? and contextuid=? and type=''"),
                                   {link, QStringLiteral("task"), QStringLiteral("B")}),
             1);
    model.switchSelectionOnItem(3);
    QCOMPARE(rowsOf(model).at(3), QStringLiteral("B:0"));
    // The link stays, marked removed, so that its removal syncs.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemcontext"), QStringLiteral("uid=? and deleted_flag=1"),
                                   {link}),
             1);
    // Selecting is logged as INSERT and deselecting as UPDATE, because the link row is only
    // flagged. Two toggles therefore give two log rows, two requests and two dataChanged signals.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("uid=? and changetype=?"),
                                   {link, QStringLiteral("INSERT")}),
             1);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aisynclog"), QStringLiteral("uid=? and changetype=?"),
                                   {link, QStringLiteral("UPDATE")}),
             1);
    QCOMPARE(controller.dispatchedRequests().size(), 2);
    QCOMPARE(changed.count(), 2);

    // Out of range: nothing written, nothing signalled.
    model.switchSelectionOnItem(-1);
    // With four rows the valid positions are 0 to 3, so rowCount() is the first one past the end.
    model.switchSelectionOnItem(model.rowCount());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(logRowsContextmodel(db), 2);

    // A new model shows what is stored.
    ContextModel again(db, QStringLiteral("task"), QString());
    QCOMPARE(rowsOf(again).at(3), QStringLiteral("B:0"));
}

// Links of the uid "QUICK ADD TEMP" are stored like others while selected, but they are deleted
// outright instead of flagged, and they reach neither the change log nor the sync controller.
void ContextModelTest::togglesOnTheQuickAddTaskLeaveNoTrace()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    QVERIFY2(insertContexts(db, &error), qPrintable(error));
    XAPrivateCloudSyncController controller;
    ContextModel model(db, QStringLiteral("QUICK ADD TEMP"), QString());
    model.setPrivateCloudSyncController(&controller);
    model.switchSelectionOnItem(0);
    QCOMPARE(rowsOf(model).at(0), QStringLiteral("A:0*"));
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemcontext"), QStringLiteral("itemuid=?"),
                                   {QStringLiteral("QUICK ADD TEMP")}),
             1);
    model.switchSelectionOnItem(0);
    QCOMPARE(rowsOf(model).at(0), QStringLiteral("A:0"));
    // No filter here on purpose: a link that was merely marked deleted would still be counted and
    // fail the test.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemcontext")), 0);
    QCOMPARE(logRowsContextmodel(db), 0);
    QVERIFY(controller.dispatchedRequests().isEmpty());

    // Two links are added by context uid instead of by row, so that removeQuickAddTemps has more
    // than one to delete in a single call.
    QVERIFY(model.assignContextToSelectedTask(QStringLiteral("B")));
    QVERIFY(model.assignContextToSelectedTask(QStringLiteral("A1")));
    QCOMPARE(logRowsContextmodel(db), 0);
    QVERIFY(model.removeQuickAddTemps());
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiitemcontext")), 0);

    // The pseudo task has no project links.
    ContextModel projectPicker(db, QStringLiteral("QUICK ADD TEMP"), QString(), nullptr,
                               ContextModel::ProjectContexts);
    // Toggling a row has no return value, so the project link table is counted below to show that
    // nothing was written; the assignment by uid reports its refusal with false.
    projectPicker.switchSelectionOnItem(0);
    QVERIFY(!projectPicker.assignContextToSelectedTask(QStringLiteral("B")));
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiprojectcontext")), 0);
}

// A link counts for a list only if its role type, its owner and its live state all fit. The
// fixture holds one link for each way of not fitting, plus two live links of the same role on B.
void ContextModelTest::projectLinksAndRolesAreKeptApart()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    QVERIFY2(insertContexts(db, &error), qPrintable(error));
    QList<RowBuilder> links{
        ContextLinkBuilder::forTask(db, QStringLiteral("plain"), QStringLiteral("task"), QStringLiteral("A")),
        ContextLinkBuilder::forTask(db, QStringLiteral("r1"), QStringLiteral("task"), QStringLiteral("B"))
            .type(QStringLiteral("R")),
        ContextLinkBuilder::forTask(db, QStringLiteral("r2"), QStringLiteral("task"), QStringLiteral("B"))
            .type(QStringLiteral("R")),
        ContextLinkBuilder::forTask(db, QStringLiteral("gone"), QStringLiteral("task"), QStringLiteral("A2"))
            .type(QStringLiteral("R"))
            .deleted(),
        ContextLinkBuilder::forProject(db, QStringLiteral("p"), QStringLiteral("P"), QStringLiteral("A1"))
            .nullType()};
    for (RowBuilder &row : links)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));

    ContextModel plain(db, QStringLiteral("task"), QString());
    // Only the link without a type shows here. B is linked too, but under the role R, and the
    // project link on A1 belongs to another table.
    QCOMPARE(rowsOf(plain), (QStringList{"A:0*", "A1:1", "A2:1", "B:0"}));
    ContextModel responsible(db, QStringLiteral("task"), QStringLiteral("R"));
    // A2 stays unselected although it has a link of role R, because that link is marked deleted.
    QCOMPARE(rowsOf(responsible), (QStringList{"A:0", "A1:1", "A2:1", "B:0*"}));
    // Two live links of one role: the first carries the row; clearing it
    // leaves the second, so a new list shows the context selected again.
    QCOMPARE(responsible.index(3, 4).data(Qt::EditRole).toString(), QStringLiteral("r1"));
    responsible.switchSelectionOnItem(3);
    ContextModel again(db, QStringLiteral("task"), QStringLiteral("R"));
    QCOMPARE(rowsOf(again).at(3), QStringLiteral("B:0*"));

    ContextModel project(db, QStringLiteral("P"), QString(), nullptr, ContextModel::ProjectContexts);
    // The link on A1 has a null type, and the list asks for an empty role: both must be treated as
    // the same, or A1 would lose its star.
    QCOMPARE(rowsOf(project), (QStringList{"A:0", "A1:1*", "A2:1", "B:0"}));
    project.switchSelectionOnItem(0);
    // A live link may carry 0 or null in deleted_flag, so the condition accepts both.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiprojectcontext"),
                                   QStringLiteral("projectuid=? and contextuid=? and (deleted_flag=0 or "
                                                  "deleted_flag is null)"),
                                   {QStringLiteral("P"), QStringLiteral("A")}),
             1);

    // The parent choice shows and writes no links.
    ContextModel choice(db, QString(), QString(), nullptr, ContextModel::ParentChoice);
    // The count is taken just before the toggle because the table already holds the links of
    // project P. Row 1 is A, since row 0 is the top level entry.
    const int stored = RowBuilder::countRows(db, QStringLiteral("aiprojectcontext"));
    choice.switchSelectionOnItem(1);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aiprojectcontext")), stored);
    QVERIFY(!choice.index(1, 0).data(ContextModel::IsSelectedRole).toBool());
}

// Covers creating contexts, linking a new one and renaming through setData, and then checks the
// total number of log rows all of it left.
void ContextModelTest::newContextsAndRenames()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    QVERIFY2(insertContexts(db, &error), qPrintable(error));
    ContextModel model(db, QStringLiteral("task"), QString());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Without arguments the new context is called "untitled" and gets a null parent, not an empty
    // string, which is what the query tests for.
    const QString untitled = model.appendContext();
    QVERIFY(!untitled.isEmpty());
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aicontexts"),
                                   QStringLiteral("uid=? and subject=? and super_uid is null"),
                                   {untitled, QStringLiteral("untitled")}),
             1);
    // The apostrophe in the name would break a statement that pasted the text in unescaped. The
    // rename below uses one for the same reason.
    const QString child = model.appendContext(QStringLiteral("Bob's desk"), QStringLiteral("A"));
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aicontexts"), QStringLiteral("uid=? and super_uid=?"),
                                   {child, QStringLiteral("A")}),
             1);
    // The rows stay until the picker builds a new model.
    QCOMPARE(model.rowCount(), 4);
    // The assignment takes a uid, so it works for a context that is not among the model's rows
    // yet. The rebuilt list then shows the child selected at level 1 below A.
    QVERIFY(model.assignContextToSelectedTask(child));
    ContextModel rebuilt(db, QStringLiteral("task"), QString());
    QVERIFY(rowsOf(rebuilt).contains(child + QStringLiteral(":1*")));

    // The spy starts after the creations and the assignment, so it counts only the signal of the
    // rename.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(3, 0), QStringLiteral("Bee's")));
    QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral("Bee's"));
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aicontexts"), QStringLiteral("uid=? and subject=?"),
                                   {QStringLiteral("B"), QStringLiteral("Bee's")}),
             1);
    QCOMPARE(changed.count(), 1);
    // Type, UID, level and link are not renamed through the list.
    QVERIFY(!model.setData(model.index(3, 2), QStringLiteral("other")));
    QCOMPARE(model.index(3, 2).data(Qt::EditRole).toString(), QStringLiteral("B"));
    // Creation, link and rename: one change-log row each.
    QCOMPARE(logRowsContextmodel(db), 4);
}

void ContextModelTest::newContextOfARoleIsAPerson_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("person");
    // The last column says whether the new context must be stored with type 1. It is true for each
    // row with a role and false for both rows with an empty one, whether the list belongs to a
    // task or a project.
    QTest::newRow("plain context of a task") << QString() << int(ContextModel::TaskContexts) << false;
    QTest::newRow("responsible of a task") << QStringLiteral("R") << int(ContextModel::TaskContexts) << true;
    QTest::newRow("informed of a task") << QStringLiteral("I") << int(ContextModel::TaskContexts) << true;
    QTest::newRow("owner of a project") << QStringLiteral("O") << int(ContextModel::ProjectContexts) << true;
    QTest::newRow("team of a project") << QStringLiteral("T") << int(ContextModel::ProjectContexts) << true;
    QTest::newRow("default context of a project") << QString() << int(ContextModel::ProjectContexts) << false;
}

void ContextModelTest::newContextOfARoleIsAPerson()
{
    QFETCH(QString, role);
    QFETCH(int, options);
    QFETCH(bool, person);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    const QSqlDatabase db = database.db();
    QString error;
    QVERIFY2(insertContexts(db, &error), qPrintable(error));
    // The uid "task" is passed in the project rows too, where the model takes it as the uid of a
    // project.
    ContextModel model(db, QStringLiteral("task"), role, nullptr, ContextModel::ContextOptions(options));

    // A name typed into the list of a role is someone, not a place or a tag.
    const QString uid = model.appendContext(QStringLiteral("Anna"));
    QVERIFY(!uid.isEmpty());
    // The uid is part of the condition, so the count can only be 1 or 0. A plain context is thus
    // checked for not having type 1, without fixing which type it has instead.
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aicontexts"), QStringLiteral("uid=? and type=?"),
                                   {uid, QStringLiteral("1")}),
             person ? 1 : 0);
    QCOMPARE(RowBuilder::countRows(db, QStringLiteral("aicontexts"), QStringLiteral("uid=? and subject=?"),
                                   {uid, QStringLiteral("Anna")}),
             1);
    QVERIFY(model.assignContextToSelectedTask(uid));
    // One change-log row for the creation, one for the link.
    QCOMPARE(logRowsContextmodel(db), 2);
}

void ContextModelTest::checkBoxFollowsBackgroundAndScale_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("selectedPath");
    // Source 1 makes the stored factor count: 2 and 4 both pick the @2x file, 0 the plain one.
    // Source 0 ignores the factor, so the second row expects the plain file despite its 2. A light
    // background takes the Dark image, a dark one the White image.
    QTest::newRow("light at scale 2") << true << 1 << 2 << "qrc:/Elements/png/CheckBox2DarkChecked16px@2x.png";
    QTest::newRow("light, scale by the system") << true << 0 << 2 << "qrc:/Elements/png/CheckBox2DarkChecked16px.png";
    QTest::newRow("dark at scale 1") << false << 1 << 0 << "qrc:/Elements/png/CheckBox2WhiteChecked16px.png";
    QTest::newRow("dark at scale 4") << false << 1 << 4 << "qrc:/Elements/png/CheckBox2WhiteChecked16px@2x.png";
}

void ContextModelTest::checkBoxFollowsBackgroundAndScale()
{
    QFETCH(bool, light);
    QFETCH(int, source);
    QFETCH(int, factor);
    QFETCH(QString, selectedPath);
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    QString error;
    QVERIFY2(insertContexts(database.db(), &error), qPrintable(error));
    // This link makes A, row 0, the selected row, while A1 in row 1 stays unselected, so one model
    // shows both images.
    QVERIFY(ContextLinkBuilder::forTask(database.db(), QStringLiteral("l"), QStringLiteral("task"), QStringLiteral("A"))
                .insert());
    // The settings are written before the model is built, so the test does not depend on the model
    // noticing a later change.
    QSettings().setValue(QStringLiteral("appUIScaleFactorSource"), source);
    QSettings().setValue(QStringLiteral("appUIScaleFactor"), factor);
    ContextModel model(database.db(), QStringLiteral("task"), QString());
    model.setLightBackgroundTheme(light);
    QCOMPARE(model.index(0, 0).data(ContextModel::IsSelectedImagePathRole).toString(), selectedPath);
    QString open = selectedPath;
    open.replace(QStringLiteral("Checked"), QStringLiteral("Unchecked"));
    QCOMPARE(model.index(1, 0).data(ContextModel::IsSelectedImagePathRole).toString(), open);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// at the end, where the class is already known.
KESTRUNE_TEST(ContextModelTest)
#include "contextmodeltest.moc"
