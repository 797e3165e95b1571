/*
 * Checks that collapse and expand choices made on one ProjectListModel reach the next. QSettings
 * is the shared state: init() empties it, a model saves its collapsed UIDs there, and a second
 * model on the same database has to start from them. The rows returned by libraryRows() show the
 * effect, and the saved count key shows that a save took place. Further cases cover the default
 * state, calls that change nothing, and the bulk collapse and expand calls.
 */
#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

class LibraryCollapseTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aCollapsedEntryStaysCollapsedInANewModel_data();
    void aCollapsedEntryStaysCollapsedInANewModel();
    void freshSettingsCloseOnlyReviewMore();
    void anOpenedDefaultStaysOpen();
    void unchangedListsNeitherRebuildNorSave();
    void collapseAllAndExpandActive();
};

// Qt Test runs init() before each test function and again before each data row, so a collapse
// saved by one row cannot reach the next.
void LibraryCollapseTest::init()
{
    QSettings().clear();
}

void LibraryCollapseTest::aCollapsedEntryStaysCollapsedInANewModel_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("countKey");
    // Collapsing A takes away both B:1 and C:2, which the archives row still lists, so the whole
    // subtree goes and not just the direct child.
    QTest::newRow("project") << int(ProjectListModel::ProjectsModel) << "A"
                             << QStringList{"A:0", "D:0", "E:0", "INTERNAL ARCHIVES:-2", "GLOBAL COMPLETED:-1",
                                            "GLOBAL DELETED:-1"}
                             << "projectsCollapsedCount";
    QTest::newRow("archives") << int(ProjectListModel::ProjectsModel) << "INTERNAL ARCHIVES"
                              << QStringList{"A:0", "B:1", "C:2", "D:0", "E:0", "INTERNAL ARCHIVES:-2"}
                              << "projectsCollapsedCount";
    QTest::newRow("context") << int(ProjectListModel::ContextsModel) << "X" << QStringList{"X:0"}
                             << "contextsCollapsedCount";
    QTest::newRow("library section") << int(ProjectListModel::LibraryModel) << "GLOBAL REVIEW"
                                     << QStringList{"GLOBAL INBOX:-1", "GLOBAL REVIEW:-2", "INTERNAL REVIEW MORE:-2",
                                                    "INTERNAL QUICK ACCESS:-2", "D:-1",
                                                    "INTERNAL JOINED PROJECTS:-2", "S:-1"}
                                     << "focusesCollapsedCount";
}

void LibraryCollapseTest::aCollapsedEntryStaysCollapsedInANewModel()
{
    QFETCH(int, modelType);
    QFETCH(QString, uid);
    QFETCH(QStringList, rows);
    QFETCH(QString, countKey);
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    {
        // The inner scope destroys this model before the second one is built, so the second can
        // learn of the collapse only from what was saved.
        auto model = makeLibraryModel(database.db(), modelType);
        if (modelType == ProjectListModel::LibraryModel)
            model->collapseFocus(uid);
        else if (modelType == ProjectListModel::ContextsModel)
            model->collapseContext(uid);
        else
            model->collapseProject(uid);
        QCOMPARE(libraryRows(*model), rows);
    }
    QVERIFY(QSettings().contains(countKey));

    auto model = makeLibraryModel(database.db(), modelType);
    QCOMPARE(libraryRows(*model), rows);
    // data() on an invalid index would read as false too, so the row comparison comes first to
    // prove that the entry is present.
    QCOMPARE(model->indexForUID(uid).data(ProjectListModel::IsOpenedRole).toBool(), false);
}

void LibraryCollapseTest::freshSettingsCloseOnlyReviewMore()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    auto library = makeLibraryModel(database.db(), ProjectListModel::LibraryModel);
    auto projects = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QCOMPARE(library->collapsedFocuses(), QStringList{"INTERNAL REVIEW MORE"});
    QVERIFY(projects->collapsedProjects().isEmpty());
    // URGENT lies under the closed REVIEW MORE and has no row; DURATION lies outside it and keeps
    // its row.
    QVERIFY(!library->indexForUID(QStringLiteral("INTERNAL REVIEW URGENT")).isValid());
    QVERIFY(library->indexForUID(QStringLiteral("INTERNAL REVIEW DURATION")).isValid());
}

void LibraryCollapseTest::anOpenedDefaultStaysOpen()
{
    TestDatabase database;
    QVERIFY2(database.isValid(), qPrintable(database.errorText()));
    makeLibraryModel(database.db(), ProjectListModel::LibraryModel)
        ->expandFocus(QStringLiteral("INTERNAL REVIEW MORE"));
    // toInt() gives 0 for an absent key as well. The second model settles the matter: with nothing
    // saved, it would close INTERNAL REVIEW MORE again, as fresh settings do.
    QCOMPARE(QSettings().value(QStringLiteral("focusesCollapsedCount")).toInt(), 0);
    auto library = makeLibraryModel(database.db(), ProjectListModel::LibraryModel);
    QVERIFY(library->collapsedFocuses().isEmpty());
    QVERIFY(library->indexForUID(QStringLiteral("INTERNAL REVIEW URGENT")).isValid());
}

void LibraryCollapseTest::unchangedListsNeitherRebuildNorSave()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    model->collapseProject(QStringLiteral("B"));
    model->collapseProject(QStringLiteral("B"));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->collapsedProjects(), QStringList{"B"});
    // With the settings emptied, a save made by the next call would bring the count key back.
    // Expanding a UID that is not collapsed must leave the key absent and the reset count at 1.
    QSettings().clear();
    model->expandProject(QStringLiteral("nobody"));
    QCOMPARE(resets.count(), 1);
    QVERIFY(!QSettings().contains(QStringLiteral("projectsCollapsedCount")));
}

void LibraryCollapseTest::collapseAllAndExpandActive()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto model = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    // The archives section starts closed, so its two child rows in the expected list show that
    // collapseAllProjects() does not keep it closed.
    model->collapseProject(QStringLiteral("INTERNAL ARCHIVES"));
    model->collapseAllProjects();
    QCOMPARE(libraryRows(*model), (QStringList{"A:0", "D:0", "E:0", "INTERNAL ARCHIVES:-2", "GLOBAL COMPLETED:-1",
                                               "GLOBAL DELETED:-1"}));
    model->expandActiveProjects();
    // E alone stays collapsed, while the first three rows show A's branch open down to its deepest
    // level.
    QCOMPARE(model->collapsedProjects(), QStringList{"E"});
    QCOMPARE(libraryRows(*model).mid(0, 3), (QStringList{"A:0", "B:1", "C:2"}));
    QVERIFY(!model->checkProjectHasChildren(QStringLiteral("D")));
    QVERIFY(model->checkProjectHasChildren(QStringLiteral("A")));
}

KESTRUNE_TEST(LibraryCollapseTest)
#include "librarycollapsetest.moc"
