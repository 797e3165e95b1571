/*
 * Checks ActionModel as a reader of tasks, against fixture rows written to a fresh database for
 * each test: how view parameters are stored, how rows, roles, parents and flags answer, which
 * signals the reload calls send, and how a database row becomes a list of texts. The tests get
 * their models from projectModel(), which fixes most constructor arguments and leaves the view uid
 * and a few settings open. Models are local to a test function, so they are gone before cleanup()
 * drops the database whose connection they were given.
 */
#include "model/tasks/actionmodel.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class ActionModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyModelShowsHeaderLabelsOnly();
    // Qt Test fills a table from the _data slot and then runs the slot of the same name once for
    // each row.
    void viewParametersAreStoredAsMended_data();
    void viewParametersAreStoredAsMended();
    void duplicateKeepsParametersButTakesItsOwnRecentlyCompleted();
    void fieldNamesAndColumnsTranslate_data();
    void fieldNamesAndColumnsTranslate();

    void projectModelPassesItemModelTester();
    void rolesAnswerByNameNotByColumn();
    void indexesParentsAndFlags();
    void reloadResetsAndRereads();
    void reloadIndexCoversTheWholeRow();

    void loadItemByUIDReadsNullAsEmptyAndTrashedRows();
    void recordTakesTheOccurrenceDate();

private:
    // The defaults describe a plain project view: no search text, a review scope of 7 and no
    // Recently Completed section.
    std::unique_ptr<ActionModel> projectModel(const QString &uid, int loadflag = 0,
                                              const QString &search = QString(),
                                              int reviewScope = 7,
                                              bool showRecentlyCompleted = false) const;

    std::unique_ptr<TestDatabase> m_database;
};

// The caller owns the model. The literal 5 among the arguments is the authentication level that
// the duplicate test reads back.
std::unique_ptr<ActionModel> ActionModelTest::projectModel(const QString &uid, int loadflag,
                                                           const QString &search, int reviewScope,
                                                           bool showRecentlyCompleted) const
{
    // Open and completed tasks (3) in alphabetical order (4): open rows by
    // name, completed ones newest first.
    return std::make_unique<ActionModel>(m_database->db(), uid, loadflag, search, QDateTime(),
                                         QDateTime(), 7, 3, 0, QString(), QString(), 4, 5, 0,
                                         reviewScope, -1, -1, 0, showRecentlyCompleted, QString(),
                                         -1, QMap<QString, int>(), 0);
}

void ActionModelTest::initTestCase()
{
    // These are the argument types of layoutChanged and layoutAboutToBeChanged. QSignalSpy can
    // record only arguments whose types are registered, so this has to run before a test spies on
    // those signals.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void ActionModelTest::init()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The fixture reports failure as text; an empty string means that the rows were written.
    const QString error = populateTaskFixture(m_database->db());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ActionModelTest::cleanup()
{
    m_database.reset();
}

void ActionModelTest::emptyModelShowsHeaderLabelsOnly()
{
    // An empty view uid loads no tasks, yet the 28 columns and their header labels must be there.
    auto model = projectModel(QString());
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 28);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Task"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("UID"));
    // Some columns have a label of their own, such as "Task", while others show the plain field
    // name.
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("aiprojects_uid"));
    QCOMPARE(model->headerData(27, Qt::Horizontal).toString(), QStringLiteral("kanban_uid"));
    // Labels exist only for the horizontal header and the display role; other requests get an
    // invalid value.
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
    QVERIFY(model->isFlatModel());
    QVERIFY(model->lastErrorMessage().isEmpty());
    QCOMPARE(model->privateCloudSyncController(), nullptr);
}

void ActionModelTest::viewParametersAreStoredAsMended_data()
{
    // The names given here must match those in the QFETCH lines of the test, or the lookup fails
    // at run time.
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("reviewScope");
    QTest::addColumn<int>("storedReviewScope");
    QTest::addColumn<bool>("storedRecentlyCompleted");

    // A review scope of 0 is stored as 7, while the other rows show that 1, 4, 5 and 7 are kept.
    // Each row asks for recently completed tasks, so a stored false means that the model turned
    // the request down.
    QTest::newRow("project view") << 0 << QString() << 0 << 7 << true;
    QTest::newRow("shared project") << 3 << QString() << 5 << 5 << true;
    QTest::newRow("dashboard panel") << 2 << QString() << 7 << 7 << false;
    // Load flags 5 to 8 give four rows, named "quadrant 5" to "quadrant 8".
    for (int quadrant = 5; quadrant <= 8; ++quadrant)
        QTest::addRow("quadrant %d", quadrant) << quadrant << QString() << 1 << 1 << false;
    // The load flag is 0 as in the project view, so here the search text alone turns recently
    // completed tasks off.
    QTest::newRow("search") << 0 << QStringLiteral("paint") << 4 << 4 << false;
}

void ActionModelTest::viewParametersAreStoredAsMended()
{
    QFETCH(int, loadflag);
    QFETCH(QString, search);
    QFETCH(int, reviewScope);
    QFETCH(int, storedReviewScope);
    QFETCH(bool, storedRecentlyCompleted);

    // The uid need not belong to a project: the parameters are stored and handed back whether or
    // not the view has tasks.
    auto model = projectModel(QStringLiteral("NO SUCH VIEW"), loadflag, search, reviewScope, true);
    QCOMPARE(model->reviewScope(), storedReviewScope);
    QCOMPARE(model->showRecentlyCompleted(), storedRecentlyCompleted);
    QCOMPARE(model->currentModelType(), loadflag);
    QCOMPARE(model->searchString(), search);
    QCOMPARE(model->currentModelUID(), QStringLiteral("NO SUCH VIEW"));
    QCOMPARE(model->selectedProjectUID(), QStringLiteral("NO SUCH VIEW"));
}

void ActionModelTest::duplicateKeepsParametersButTakesItsOwnRecentlyCompleted()
{
    // The scope of 0 becomes 7 in the original, and the copy must report 7 as well.
    auto model = projectModel(QStringLiteral("P"), 0, QString(), 0, false);
    // The argument, not the original's own setting of false, decides whether the copy shows
    // recently completed tasks. The copy has no QObject parent, as checked below, so the caller
    // must delete it; the unique_ptr does that.
    std::unique_ptr<ActionModel> copy(model->duplicateCoreModel(true));
    QCOMPARE(copy->reviewScope(), 7);
    QVERIFY(copy->showRecentlyCompleted());
    QCOMPARE(copy->currentModelUID(), QStringLiteral("P"));
    QCOMPARE(copy->authenticationLevel(), 5);
    // The copy adds the Recently Completed section of T1's two done subtasks.
    QCOMPARE(copy->rowCount(), model->rowCount() + 1);
    // The section comes after the tasks. With three top-level tasks in P it is row 3, and the copy
    // has four rows.
    QCOMPARE(copy->index(model->rowCount(), ActionModel::UidColumn).data().toString(),
             QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    QCOMPARE(copy->rowCount(copy->index(model->rowCount(), 0)), 2);
    QCOMPARE(copy->QObject::parent(), nullptr);
    QCOMPARE(copy->privateCloudSyncController(), nullptr);
}

void ActionModelTest::fieldNamesAndColumnsTranslate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");

    QTest::newRow("name") << QStringLiteral("name") << 0;
    QTest::newRow("uid") << QStringLiteral("uid") << 2;
    QTest::newRow("review_dt") << QStringLiteral("review_dt") << 15;
    QTest::newRow("kanban_uid") << QStringLiteral("kanban_uid") << 27;
    // The lookup is case-sensitive and knows field names only, so neither "Name" nor a header
    // label such as "Task" finds a column.
    QTest::newRow("other case") << QStringLiteral("Name") << -1;
    QTest::newRow("header label") << QStringLiteral("Task") << -1;
    QTest::newRow("header label UID") << QStringLiteral("UID") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void ActionModelTest::fieldNamesAndColumnsTranslate()
{
    QFETCH(QString, name);
    QFETCH(int, column);
    QCOMPARE(ActionModel::getColumnFromFieldName(name), column);
    // The way back is checked only for names that have a column.
    if (column >= 0)
        QCOMPARE(ActionModel::getFieldNameFromColumn(column), name);
    // Valid columns run from 0 to 27, so 28 and -1 are the nearest values outside and give an
    // empty name.
    QVERIFY(ActionModel::getFieldNameFromColumn(28).isEmpty());
    QVERIFY(ActionModel::getFieldNameFromColumn(-1).isEmpty());
}

void ActionModelTest::projectModelPassesItemModelTester()
{
    auto model = projectModel(QStringLiteral("P"));
    // The tester checks the model's structure at once and again whenever the model signals a
    // change, and reports problems as test failures. It is declared after the model so that it is
    // destroyed first.
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Live top-level tasks by name, each with its live subtasks below it.
    QCOMPARE(model->rowCount(), 3);
    QStringList top;
    for (int row = 0; row < model->rowCount(); ++row)
        top << model->index(row, ActionModel::UidColumn).data().toString();
    // T2 stands before T1 because names decide the order; a sort by uid would fail here.
    QCOMPARE(top, (QStringList{QStringLiteral("T2"), QStringLiteral("T1"), QStringLiteral("T3")}));
    const QModelIndex t1 = model->index(1, 0);
    QCOMPARE(model->rowCount(t1), 2);
    const QModelIndex t1b = model->index(0, 0, t1);
    QCOMPARE(t1b.data(ActionModel::UidRole).toString(), QStringLiteral("T1b"));
    // T1b's subtask belongs to another project: not part of this view.
    QCOMPARE(model->rowCount(t1b), 0);
    QCOMPARE(model->rowCount(model->index(2, 0)), 0); // T3's only subtask is trashed

    // Reloading with the tester still attached puts the reset through its checks too. Nothing was
    // written in between, so the row count stays at 3.
    model->reloadItems();
    QCOMPARE(model->rowCount(), 3);
}

void ActionModelTest::rolesAnswerByNameNotByColumn()
{
    auto model = projectModel(QStringLiteral("P"));
    // Column 5 is chosen on purpose: the named roles must describe the whole row, whichever column
    // the index points at.
    const QModelIndex paint = model->index(1, 5);
    QCOMPARE(paint.data(ActionModel::NameRole).toString(), QStringLiteral("Paint"));
    QCOMPARE(paint.data(ActionModel::UidRole).toString(), QStringLiteral("T1"));
    QCOMPARE(paint.data(ActionModel::ReviewDtsRole).toString(),
             QStringLiteral("2024-03-04 09:00:00 +0000"));
    // The same moment as the stored text above, but as a date and time value.
    QCOMPARE(paint.data(ActionModel::ReviewDtRole).toDateTime().toUTC(),
             QDateTime(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC));
    // The role has a name in roleNames(), but data() gives no value for it, even though T1 has two
    // subtasks.
    QVERIFY(!paint.data(ActionModel::HasChildrenRole).isValid());
    QCOMPARE(paint.data(Qt::DisplayRole).toString(), QString()); // start_dt is NULL
    // The display and edit roles do follow the column, unlike the named roles above.
    QCOMPARE(model->index(1, 6).data(Qt::EditRole).toString(),
             QStringLiteral("2024-03-05 09:00:00 +0000"));

    // This task has no review date. The text role then gives a valid but empty string, while the
    // date role gives an invalid value, so callers have to test the two differently.
    const QModelIndex mow = model->index(0, 0);
    QVERIFY(!mow.data(ActionModel::ReviewDtRole).isValid());
    QVERIFY(mow.data(ActionModel::ReviewDtsRole).isValid());
    QVERIFY(mow.data(ActionModel::ReviewDtsRole).toString().isEmpty());
    QVERIFY(!mow.data(Qt::ToolTipRole).isValid());
    QVERIFY(!QModelIndex().data(ActionModel::NameRole).isValid());

    const QHash<int, QByteArray> names = model->roleNames();
    QCOMPARE(names.size(), 5);
    // The numbers are written out to pin the role values, which start one above Qt::UserRole
    // (256). Reordering the roles would fail here even if their names stayed the same.
    QCOMPARE(names.value(257), QByteArray("name"));
    QCOMPARE(names.value(258), QByteArray("uid"));
    QCOMPARE(names.value(259), QByteArray("reviewDts"));
    QCOMPARE(names.value(260), QByteArray("reviewDt"));
    QCOMPARE(names.value(261), QByteArray("hasChildren"));
}

void ActionModelTest::indexesParentsAndFlags()
{
    auto model = projectModel(QStringLiteral("P"));
    // Row -1 is the root: not valid, but it carries the model and names
    // the top level as a parent.
    const QModelIndex root = model->index(-1, 0);
    QVERIFY(!root.isValid());
    QCOMPARE(root.model(), model.get());
    QCOMPARE(root.row(), -1);
    QCOMPARE(root.internalPointer(), nullptr);
    QVERIFY(!root.data().isValid());
    QCOMPARE(model->rowCount(root), model->rowCount());
    // Passing the root as parent must give the very same index as passing no parent.
    QCOMPARE(model->index(1, 0, root), model->index(1, 0));
    QVERIFY(!model->parent(root).isValid());
    // Only row -1 has the special meaning. Row -2, the row after the last one and column 28 all
    // give an ordinary invalid index.
    QVERIFY(!model->index(-2, 0).isValid());
    QVERIFY(!model->index(model->rowCount(), 0).isValid());
    QVERIFY(!model->index(0, 28).isValid());
    const QModelIndex t1 = model->index(1, 0);
    QVERIFY(!model->parent(t1).isValid());
    // Subtasks hang below the first column only.
    QCOMPARE(model->rowCount(model->index(1, 3)), 0);
    QVERIFY(!model->index(0, 0, model->index(1, 3)).isValid());
    // The subtask is addressed in column 7, but its parent must be T1 in column 0, since only that
    // column has children.
    const QModelIndex t1a = model->index(1, 7, t1);
    QCOMPARE(model->parent(t1a), model->index(1, 0));
    // The flags are compared as a whole, so adding drag or drop support to the model would fail
    // here.
    QCOMPARE(model->flags(t1a),
             Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
}

void ActionModelTest::reloadResetsAndRereads()
{
    auto model = projectModel(QStringLiteral("P"));
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    // The row is written straight to the database, so the model can show it only after reading
    // again.
    TaskBuilder added(m_database->db(), QStringLiteral("T4"));
    QVERIFY2(added.name(QStringLiteral("Sweep")).project(QStringLiteral("P")).insert(),
             qPrintable(added.lastError()));
    model->reloadItems();
    // A reload must be one single reset, not a series of them.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->rowCount(), 4);

    // This view has no tasks, and a reload must still send its reset.
    auto empty = projectModel(QStringLiteral("B"));
    QSignalSpy emptyReset(empty.get(), &QAbstractItemModel::modelReset);
    empty->reloadItems();
    QCOMPARE(emptyReset.count(), 1);
    QCOMPARE(empty->rowCount(), 0);

    // Unlike reloadItems(), reload() is expected to announce itself through layoutChanged, sent
    // once and without layoutAboutToBeChanged before it.
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy aboutToChange(model.get(), &QAbstractItemModel::layoutAboutToBeChanged);
    model->reload();
    QCOMPARE(layout.count(), 1);
    QCOMPARE(aboutToChange.count(), 0);
}

void ActionModelTest::reloadIndexCoversTheWholeRow()
{
    auto model = projectModel(QStringLiteral("P"));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex t1 = model->index(1, 0);
    // The index names only column 0 of T1's second subtask, but the signal has to span columns 0
    // to 27 of that row, below the same parent.
    model->reloadIndex(model->index(1, 0, t1));
    QCOMPARE(changed.count(), 1);
    // The first two arguments of dataChanged are the corners of the changed area; the spy keeps
    // them as QVariants.
    const auto topLeft = changed.at(0).at(0).value<QModelIndex>();
    const auto bottomRight = changed.at(0).at(1).value<QModelIndex>();
    QCOMPARE(topLeft.column(), 0);
    QCOMPARE(bottomRight.column(), 27);
    QCOMPARE(topLeft.row(), 1);
    QCOMPARE(topLeft.parent(), t1);
    // An invalid index is ignored, so the count stays at 1.
    model->reloadIndex(QModelIndex());
    QCOMPARE(changed.count(), 1);
}

void ActionModelTest::loadItemByUIDReadsNullAsEmptyAndTrashedRows()
{
    // The model holds no rows, so what comes back must have been read from the database and not
    // from loaded items.
    auto model = projectModel(QString());
    const QList<QVariant> t1 = model->loadItemByUID(QStringLiteral("T1"));
    QCOMPARE(t1.size(), 28);
    QCOMPARE(t1.at(ActionModel::NameColumn).toString(), QStringLiteral("Paint"));
    QCOMPARE(t1.at(ActionModel::UidColumn).toString(), QStringLiteral("T1"));
    QCOMPARE(t1.at(ActionModel::ProjectUidColumn).toString(), QStringLiteral("P"));
    QCOMPARE(t1.at(ActionModel::ReviewDtColumn).toString(),
             QStringLiteral("2024-03-04 09:00:00 +0000"));
    // A NULL duration is the empty text, not "0".
    QCOMPARE(t1.at(ActionModel::DurationColumn).userType(), int(QMetaType::QString));
    QCOMPARE(t1.at(ActionModel::DurationColumn).toString(), QString());
    QCOMPARE(t1.at(ActionModel::KanbanUidColumn).toString(), QString());
    // Flags, numbers and dates are all handed over as text, so callers must convert them before
    // calculating with them.
    for (const QVariant &value : t1)
        QCOMPARE(value.userType(), int(QMetaType::QString));

    // A trashed task is found like a live one; a caller that wants live tasks only has to look at
    // the deleted flag.
    const QList<QVariant> trashed = model->loadItemByUID(QStringLiteral("T3a"));
    QCOMPARE(trashed.size(), 28);
    QCOMPARE(trashed.at(ActionModel::DeletedFlagColumn).toString(), QStringLiteral("1"));

    // An unknown uid gives an empty list rather than 28 empty values, so check for that before
    // reading a column.
    QVERIFY(model->loadItemByUID(QStringLiteral("NO SUCH TASK")).isEmpty());
    // Quotes in a uid must be matched as plain characters. Pasted into the statement as they are,
    // these would make the condition true for each row, and some task would come back.
    QVERIFY(model->loadItemByUID(QStringLiteral("x' or '1'='1")).isEmpty());
}

void ActionModelTest::recordTakesTheOccurrenceDate()
{
    auto model = projectModel(QString());
    QSqlQuery query(m_database->db());
    // The select list is joined directly to "from", so it has to end with white space.
    QVERIFY(query.exec(QStringLiteral("select ") + ActionModel::taskSelectList(QString())
                       + QStringLiteral("from aiitems where uid='T1'")));
    // The query must stand on a row before a list is built from it. The calls below all read this
    // same row.
    QVERIFY(query.next());
    const QString occurrence = QStringLiteral("2024-05-01 09:00:00 +0000");
    // The second argument, not the stored row, supplies the repeat date: a given occurrence is
    // taken over unchanged, and an empty one leaves the column empty.
    QCOMPARE(model->buildQListFromDBRecord(query, occurrence).at(ActionModel::RepeatDtColumn).toString(),
             occurrence);
    QCOMPARE(model->buildQListFromDBRecord(query, QString()).at(ActionModel::RepeatDtColumn).toString(),
             QString());
    // Without an occurrence date, building from a query and loading by uid must agree in all
    // columns, so a change to one path has to be made in the other too.
    QCOMPARE(model->buildQListFromDBRecord(query, QString()),
             model->loadItemByUID(QStringLiteral("T1")));
}

// The Q_OBJECT class is declared in a .cpp file, so its .moc file has to be included here, after
// the class.
KESTRUNE_TEST(ActionModelTest)
#include "actionmodeltest.moc"
