/*
 * Checks that positions saved for projects and contexts decide the order of the next build of a
 * list, and that clearing one kind of position leaves the others in place. Projects, contexts and
 * tasks share the table aiitemsorting, so the tests write through the model and then count rows
 * there and in the change log.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QTest>

class LibrarySortOrderTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void savedPositionsOrderTheNextBuild();
    void removingClearsOnlyItsOwnKindWithALogRowEach();
};

namespace {

int sortRows(QSqlDatabase db, const QString &prefix)
{
    // The kind of a position sits in front of the UID, as in "PSORT " or "CSORT ", so a prefix
    // match counts one kind only.
    return RowBuilder::countRows(db, QStringLiteral("aiitemsorting"), QStringLiteral("aiprojects_uid like ?"),
                                 {prefix + QLatin1Char('%')});
}

} // namespace

void LibrarySortOrderTest::init()
{
    QSettings().clear();
}

void LibrarySortOrderTest::savedPositionsOrderTheNextBuild()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // E at -5 comes before D at 1, so positions below zero count too.
    model->saveProjectSortOrder(QStringLiteral("E"), -5);
    model->saveProjectSortOrder(QStringLiteral("D"), 1);
    model->saveProjectSortOrder(QStringLiteral("C"), 0);
    // A second position of one project counts by its smaller value.
    model->saveProjectSortOrder(QStringLiteral("D"), 7);
    // Saving adds a row each time instead of replacing one: E, D, C and D again make four, each
    // with its log row.
    QCOMPARE(sortRows(database.db(), QStringLiteral("PSORT ")), 4);
    QCOMPARE(changeLogRows(database.db()), 4);
    model->fullReloadFromDB();
    // Positions first, the rest (A) after; C keeps its place below B.
    QCOMPARE(libraryRows(*model).mid(0, 5), (QStringList{"E:0", "D:0", "A:0", "B:1", "C:2"}));

    auto contexts = makeLibraryModel(database.db(), ProjectListModel::ContextsModel);
    contexts->saveContextSortOrder(QStringLiteral("X"), 2);
    QCOMPARE(libraryRows(*contexts), (QStringList{"X:0", "Y:1"}));
}

void LibrarySortOrderTest::removingClearsOnlyItsOwnKindWithALogRowEach()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // With no position saved there is nothing to delete, so nothing is logged.
    model->removeProjectSortOrder();
    QCOMPARE(changeLogRows(database.db()), 0);
    model->saveProjectSortOrder(QStringLiteral("A"), 1);
    model->saveProjectSortOrder(QStringLiteral("B"), 2);
    model->saveContextSortOrder(QStringLiteral("X"), 1);
    // This row has a plain project UID without a prefix, so neither removal may touch it.
    RowBuilder task(database.db(), QStringLiteral("aiitemsorting"));
    QVERIFY(task.set(QStringLiteral("uid"), QStringLiteral("task position"))
                .set(QStringLiteral("aiprojects_uid"), QStringLiteral("A"))
                .set(QStringLiteral("sorting"), 3)
                .insert());

    model->removeProjectSortOrder();
    QCOMPARE(sortRows(database.db(), QStringLiteral("PSORT ")), 0);
    QCOMPARE(sortRows(database.db(), QStringLiteral("CSORT ")), 1);
    // Of four rows the two project positions go; X and the task position stay.
    QCOMPARE(RowBuilder::countRows(database.db(), QStringLiteral("aiitemsorting")), 2);
    QCOMPARE(RowBuilder::countRows(database.db(), QStringLiteral("aisynclog"), QStringLiteral("changetype=?"),
                                   {QStringLiteral("DELETE")}),
             2);
    model->removeContextSortOrder();
    QCOMPARE(RowBuilder::countRows(database.db(), QStringLiteral("aiitemsorting")), 1);
}

KESTRUNE_TEST(LibrarySortOrderTest)
#include "librarysortordertest.moc"
