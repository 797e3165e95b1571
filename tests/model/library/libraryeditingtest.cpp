/*
 * Edits a library model and checks the outcome in three places: the stored record, what the model
 * and its signals show, and the number of change-log rows. A test builds a fresh database, makes
 * one model on it, calls the editing methods and then compares. A stored change is expected to add
 * one log row per record, while a refused one adds none. Stored values are read back with plain
 * SQL rather than through the model, so a model that only updated its own rows would fail.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Qt Test runs the private slots as tests, apart from init, which it calls before each of them,
// and the slot ending in _data, which fills the table for the slot of the same name. As the class
// has Q_OBJECT and is declared in a .cpp file, its moc output must be included at the end of that
// file.
class LibraryEditingTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void setDataWritesOnlyTheEditedColumnsOfRecords_data();
    void setDataWritesOnlyTheEditedColumnsOfRecords();
    void setDataRefusesAValueItsColumnCannotHold();
    void aChildGoesBelowItsParentsSubtree();
    void aSiblingTakesTheSelectedRowsParent();
    void creationUnderAFixedRowStoresNothing();
    void creationsWithoutANodeAreLoggedAndPushed();
    void removalSoftDeletesAndFreesTheRow();
};

namespace {

// Where each kind of row comes from: the model kind and the row's UID.
struct RowSource
{
    int modelType;
    // The project the model is opened for. Only the lane picker gets one here; the other kinds
    // take an empty string.
    QString selected;
    QString uid;
    // Empty for the fixed rows: their edits are expected to be refused, and the test returns
    // before it would read a record.
    QString table;
};

// Maps a type letter to a row that exists in the fixture. Unmatched letters fall through to the
// lane at the end, so a new type needs its own branch before the last return.
RowSource sourceOf(const QString &type)
{
    if (type == QLatin1String("P"))
        return {ProjectListModel::ProjectsModel, QString(), QStringLiteral("B"), QStringLiteral("aiprojects")};
    if (type == QLatin1String("C"))
        return {ProjectListModel::ContextsModel, QString(), QStringLiteral("X"), QStringLiteral("aicontexts")};
    if (type == QLatin1String("I"))
        return {ProjectListModel::LibraryModel, QString(), QStringLiteral("GLOBAL INBOX"), QString()};
    if (type == QLatin1String("F"))
        return {ProjectListModel::ProjectsModel, QString(), QStringLiteral("GLOBAL COMPLETED"), QString()};
    // A joined project is stored in aiprojects like an ordinary one, but the row is looked up in
    // the library model, where its type is expected to read S and not P.
    if (type == QLatin1String("S"))
        return {ProjectListModel::LibraryModel, QString(), QStringLiteral("S"), QStringLiteral("aiprojects")};
    // The fixture ties lane L to project A through ASSOC_TARGET, hence the picker is opened with A
    // selected.
    return {ProjectListModel::LanePickerModel, QStringLiteral("A"), QStringLiteral("L"),
            QStringLiteral("aikanbanstreams")};
}

// Reads one field of one record directly from the database. Table and column names are joined into
// the text because SQL placeholders can stand only for values; the UID is bound. Pass only fixed
// names from the tests for the first two.
QVariant storedValue(QSqlDatabase db, const QString &table, const QString &column, const QString &uid)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                  + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    // A failed query and a missing record both give an invalid QVariant, for which isNull() is
    // true just as for a stored NULL. A test that expects NULL should therefore use a UID it knows
    // to be stored.
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

} // namespace

void LibraryEditingTest::init()
{
    // Runs before each test and each data row, so settings written by an earlier one cannot change
    // how the next model behaves.
    QSettings().clear();
}

// Builds one data row for each pair of type and column, so a column added to the model is covered
// at once and is expected to be refused until it gets an entry in one of the maps.
void LibraryEditingTest::setDataWritesOnlyTheEditedColumnsOfRecords_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field"); // the column written, or "" when refused
    // What the sidebar edits: projects' name, folder kind, flag, traffic
    // light, run status and colour marker; contexts' name, flag, traffic
    // light and colour marker. Fixed rows, joined projects and lanes are
    // never written here, nor type, UID, parent, count or expander state.
    const QHash<int, QString> project{
        {0, "name"}, {4, "category"}, {5, "flagged"}, {6, "status"}, {7, "runstatus"}, {10, "viewsettings"}};
    const QHash<int, QString> context{{0, "subject"}, {5, "flagged"}, {6, "status"}, {10, "viewsettings"}};
    for (const QString type : {"P", "C", "I", "F", "S", "K"}) {
        for (int column = 0; column < ProjectListModel::LibraryColumnCount; ++column) {
            QString field;
            // A column absent from the map yields a default-constructed, empty string, which the
            // test reads as refused. For P, column 4 gives "category" and column 1 gives "". The
            // types I, F, S and K match neither branch and keep the empty string for all their
            // columns.
            if (type == QLatin1String("P"))
                field = project.value(column);
            else if (type == QLatin1String("C"))
                field = context.value(column);
            QTest::addRow("%s column %d", qPrintable(type), column) << type << column << field;
        }
    }
}

// Edits one cell and expects either a complete write or no trace at all. Whether the edit should
// succeed is derived from the field name: a non-empty one means the write is accepted.
void LibraryEditingTest::setDataWritesOnlyTheEditedColumnsOfRecords()
{
    QFETCH(QString, type);
    QFETCH(int, column);
    QFETCH(QString, field);
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    const RowSource source = sourceOf(type);
    auto model = makeLibraryModel(database.db(), source.modelType, source.selected);
    const QModelIndex row = model->indexForUID(source.uid);
    QVERIFY(row.isValid());
    // Makes sure the lookup found a row of the intended kind; otherwise a refusal could pass for
    // the wrong reason.
    QCOMPARE(row.data(ProjectListModel::ItemTypeRole).toString(), type);
    const QModelIndex cell = row.sibling(row.row(), column);
    const QVariant before = cell.data();
    // Taken as a baseline so that the check below measures just the rows this edit adds.
    const int logBefore = changeLogRows(database.db());
    // The apostrophe in the text would break an SQL statement that pasted the value between single
    // quotes. The other columns get "2", which can be held as a number and still compares equal as
    // text.
    const QString value = field == QLatin1String("name") || field == QLatin1String("subject")
                              ? QStringLiteral("Bob's list")
                              : QStringLiteral("2");

    // Created after the model is loaded, so it counts only the signals of this one edit.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    const bool written = model->setData(cell, value, Qt::EditRole);

    QCOMPARE(written, !field.isEmpty());
    // A refusal must be silent: no dataChanged, the same cell value and no log row. Without the
    // last check, a change that never happened could still be logged.
    if (field.isEmpty()) {
        QCOMPARE(changes.count(), 0);
        QCOMPARE(cell.data(), before);
        QCOMPARE(changeLogRows(database.db()), logBefore);
        return;
    }
    // Both sides are compared as text, since the database may return the number 2 where the string
    // "2" was passed in.
    QCOMPARE(storedValue(database.db(), source.table, field, source.uid).toString(), value);
    QCOMPARE(cell.data().toString(), value);
    // An edit of column 0 is expected to emit dataChanged once, an edit of another writable column
    // twice. Changing how the model groups its signals means changing these counts.
    QCOMPARE(changes.count(), column == 0 ? 1 : 2);
    QCOMPARE(changeLogRows(database.db()), logBefore + 1);
}

void LibraryEditingTest::setDataRefusesAValueItsColumnCannotHold()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    const QModelIndex b = model->indexForUID(QStringLiteral("B"));
    // Covers three refusals: text in the numeric run status, an invalid value for the name, and an
    // invalid index.
    QVERIFY(!model->setData(b.sibling(b.row(), ProjectListModel::RunstatusColumn), QStringLiteral("paused")));
    QVERIFY(!model->setData(b, QVariant()));
    QVERIFY(!model->setData(QModelIndex(), QStringLiteral("x")));
    // A row whose record has gone stores nothing and says so.
    QVERIFY(RowBuilder::countRows(database.db(), QStringLiteral("aiprojects")) > 0);
    // Deletes the record without telling the model, so B still has a row and its index stays
    // usable. The next setData can only find out from the database that there is nothing to
    // update.
    QSqlQuery(database.db()).exec(QStringLiteral("delete from aiprojects where uid='B'"));
    QVERIFY(!model->setData(b, QStringLiteral("gone")));
    QCOMPARE(changeLogRows(database.db()), 0);
}

// A new child is placed after all descendants of its parent, not directly below the parent. With
// A, B, C at levels 0, 1, 2, a child of A lands in row 3 at level 1, behind C.
void LibraryEditingTest::aChildGoesBelowItsParentsSubtree()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // Checks the model's consistency while rows are inserted and reports a violation as a test
    // failure, so wrong begin and end calls show up here even if the final rows look right.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    const QString uid = model->appendRowAsChildReturningUID(1, model->indexForUID(QStringLiteral("A")),
                                                            QStringLiteral("untitled"), QString(),
                                                            QStringLiteral("P"), 1);
    QVERIFY(!uid.isEmpty());
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(libraryRows(*model).mid(0, 5),
             (QStringList{"A:0", "B:1", "C:2", uid + QStringLiteral(":1"), "D:0"}));
    QCOMPARE(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("super_uid"), uid).toString(),
             QStringLiteral("A"));
    // The last argument of the creation call, 1, ends up in the category column.
    QCOMPARE(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("category"), uid).toInt(), 1);
    // Rebuilds the rows from the database. The order must match the one the insertion produced, or
    // the new project would jump to another place on the next reload.
    model->fullReloadFromDB();
    QCOMPARE(libraryRows(*model).mid(0, 5),
             (QStringList{"A:0", "B:1", "C:2", uid + QStringLiteral(":1"), "D:0"}));
}

// The sibling of B takes B's parent A, so it is stored with super_uid A and shown at level 1. It
// appears in row 3, after B's child C, as a row between B and C would separate C from its parent.
void LibraryEditingTest::aSiblingTakesTheSelectedRowsParent()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QVERIFY(model->appendRowAsSibling(-1, model->indexForUID(QStringLiteral("B")), QStringLiteral("beside B"),
                                      QString(), QStringLiteral("P"), 0));
    const QModelIndex created = model->index(3, 0);
    QCOMPARE(created.data(ProjectListModel::NameRole).toString(), QStringLiteral("beside B"));
    QCOMPARE(created.data(ProjectListModel::LevelRole).toInt(), 1);
    const QString uid = created.data(ProjectListModel::UidRole).toString();
    QCOMPARE(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("super_uid"), uid).toString(),
             QStringLiteral("A"));
    // Without a selection: a new top-level project.
    QVERIFY(model->appendRowAsSibling(-1, QModelIndex(), QStringLiteral("top"), QString(), QStringLiteral("P"), 0));
    const QString top = model->index(model->rowCount() - 1, 0).data(ProjectListModel::UidRole).toString();
    QVERIFY(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("super_uid"), top).isNull());
}

// Fixed rows cannot be parents of new projects. The two creation calls report this differently,
// one with an empty UID and the other with false, and neither may insert a row, store a record or
// write to the log.
void LibraryEditingTest::creationUnderAFixedRowStoresNothing()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    const int projects = RowBuilder::countRows(database.db(), QStringLiteral("aiprojects"));
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QCOMPARE(model->appendRowAsChildReturningUID(1, model->indexForUID(QStringLiteral("INTERNAL ARCHIVES")),
                                                 QStringLiteral("untitled"), QString(), QStringLiteral("P"), 0),
             QString());
    QVERIFY(!model->appendRowAsChild(1, model->indexForUID(QStringLiteral("GLOBAL DELETED")),
                                     QStringLiteral("untitled"), QString(), QStringLiteral("P"), 0));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(RowBuilder::countRows(database.db(), QStringLiteral("aiprojects")), projects);
    QCOMPARE(changeLogRows(database.db()), 0);
}

// Creates records by value instead of relative to a model index. It uses a bare test database
// without the library fixture, so the project, the context and the lane are created from scratch,
// and the lane hangs on the project made just before.
void LibraryEditingTest::creationsWithoutANodeAreLoggedAndPushed()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    XAPrivateCloudSyncController controller;
    // Has to be set before the first creation, as the test expects this controller to receive all
    // three requests.
    model->setPrivateCloudSyncController(&controller);
    const QString project = model->appendProject(QStringLiteral("Bob's"));
    const QString context = model->appendContext(QStringLiteral("Home"), QStringLiteral("INTERNAL CONTEXTS"));
    const QString lane = model->appendSwimlane(QStringLiteral("Doing"), QString(), project);
    QVERIFY(!project.isEmpty() && !context.isEmpty() && !lane.isEmpty());
    QCOMPARE(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("name"), project).toString(),
             QStringLiteral("Bob's"));
    // The fixed contexts root was passed as the parent, yet it is stored as NULL: a top-level
    // context does not carry the root's UID.
    QVERIFY(storedValue(database.db(), QStringLiteral("aicontexts"), QStringLiteral("super_uid"), context).isNull());
    QCOMPARE(storedValue(database.db(), QStringLiteral("aikanbanstreams"), QStringLiteral("ASSOC_TARGET"), lane)
                 .toString(),
             project);
    QCOMPARE(changeLogRows(database.db()), 3);
    const QList<XAPrivateCloudSyncController::SyncRequest> pushed = controller.dispatchedRequests();
    QCOMPARE(pushed.size(), 3);
    // Requests are kept in the order of the calls: project at 0, context at 1, lane at 2.
    QCOMPARE(pushed.at(0).changetype, QStringLiteral("INSERT"));
    QCOMPARE(pushed.at(2).table, QStringLiteral("aikanbanstreams"));
    QCOMPARE(pushed.at(2).uid, lane);
}

// Contrasts two kinds of removal. removeProject marks the record as deleted, logs that and reloads
// the tree; removeRowFromView drops the row from the model and leaves the record unmarked.
void LibraryEditingTest::removalSoftDeletesAndFreesTheRow()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reloads(model.get(), &ProjectListModel::projectListDidReload);
    QVERIFY(model->removeProject(QStringLiteral("D")));
    // The record is still in the table; only its flag has changed, which is why it can be read
    // back by UID.
    QCOMPARE(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("deleted_flag"),
                         QStringLiteral("D"))
                 .toInt(),
             1);
    QVERIFY(!model->indexForUID(QStringLiteral("D")).isValid());
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(changeLogRows(database.db()), 1);
    // A record that is not there is not removed.
    QVERIFY(!model->removeContext(QStringLiteral("nobody")));
    QCOMPARE(changeLogRows(database.db()), 1);
    // Top-level rows go only through removeRowFromView, which leaves the database alone.
    QVERIFY(!model->removeRows(0, 3, QModelIndex()));
    // A persistent index follows its row through model changes and turns invalid only when that
    // row is removed, so it shows that A itself went and not a neighbour.
    QPersistentModelIndex a(model->indexForUID(QStringLiteral("A")));
    QVERIFY(model->removeRowFromView(a.row(), QModelIndex()));
    QVERIFY(!a.isValid());
    QCOMPARE(storedValue(database.db(), QStringLiteral("aiprojects"), QStringLiteral("deleted_flag"),
                         QStringLiteral("A"))
                 .toInt(),
             0);
}

KESTRUNE_TEST(LibraryEditingTest)
#include "libraryeditingtest.moc"
