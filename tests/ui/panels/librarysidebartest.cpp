#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testregistry.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

// A small sidebar in QML bound to the three library models, as the task
// view binds them: every row shows, indented by its level.
//
// It runs in the rendering lane and keeps its picture in the screenshot
// folder. For a look at it on a real display: KESTRUNE_SIDEBAR_HOLD_MS keeps
// the window up that long, KESTRUNE_SIDEBAR_SHOT names a PNG file to write.
class LibrarySidebarTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sidebarShowsEveryRowIndentedByLevel();
};

namespace {

// Delegates of a list view, by UID.
QHash<QString, QQuickItem *> rowsOfLibrarysidebar(QQuickItem *list)
{
    QHash<QString, QQuickItem *> rows;
    const QVariant content = list->property("contentItem");
    auto *contentItem = content.value<QQuickItem *>();
    if (!contentItem)
        return rows;
    for (QQuickItem *child : contentItem->childItems()) {
        if (child->objectName().startsWith(QLatin1String("row:")))
            rows.insert(child->objectName().mid(4), child);
    }
    return rows;
}

} // namespace

void LibrarySidebarTest::init()
{
    QSettings().clear();
}

void LibrarySidebarTest::sidebarShowsEveryRowIndentedByLevel()
{
    LibraryDatabase database;
    QVERIFY2(database.isReady(), qPrintable(database.errorText()));
    auto library = makeLibraryModel(database.db(), ProjectListModel::LibraryModel);
    auto projects = makeLibraryModel(database.db(), ProjectListModel::ProjectsModel);
    auto contexts = makeLibraryModel(database.db(), ProjectListModel::ContextsModel);

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("libraryModel"), library.get());
    engine.rootContext()->setContextProperty(QStringLiteral("projectsModel"), projects.get());
    engine.rootContext()->setContextProperty(QStringLiteral("contextsModel"), contexts.get());
    engine.load(QUrl(QStringLiteral("qrc:/tests/library/qml/SidebarHarness.qml")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QList<std::pair<QString, ProjectListModel *>> lists{
        {QStringLiteral("sidebarLibrary"), library.get()},
        {QStringLiteral("sidebarProjects"), projects.get()},
        {QStringLiteral("sidebarContexts"), contexts.get()}};
    for (const auto &list : lists) {
        auto *view = kestrune::test::findItem(window->contentItem(), list.first);
        QVERIFY2(view, qPrintable(list.first));
        QTRY_COMPARE(view->property("count").toInt(), list.second->rowCount());
        const QHash<QString, QQuickItem *> rows = rowsOfLibrarysidebar(view);
        for (int row = 0; row < list.second->rowCount(); ++row) {
            const QModelIndex index = list.second->index(row, 0);
            const QString uid = index.data(ProjectListModel::UidRole).toString();
            QQuickItem *delegate = rows.value(uid);
            QVERIFY2(delegate, qPrintable(uid));
            const int level = index.data(ProjectListModel::LevelRole).toInt();
            QCOMPARE(delegate->property("indent").toInt(), 8 + (level + 2) * 16);
        }
    }
    // The tree keeps its depth: a grandchild sits two steps right of its root.
    const QHash<QString, QQuickItem *> projectRows =
        rowsOfLibrarysidebar(kestrune::test::findItem(window->contentItem(), QStringLiteral("sidebarProjects")));
    QCOMPARE(projectRows.value(QStringLiteral("C"))->property("indent").toInt()
                 - projectRows.value(QStringLiteral("A"))->property("indent").toInt(),
             32);

    // What the screen shows: each list's heading and its first row, drawn
    // inside the window. The picture stays in the screenshot folder.
    const QImage frame = kestrune::test::grabFrame(window, QStringLiteral("library-sidebar.png"));
    QVERIFY(!frame.isNull());
    for (const auto &list : lists) {
        const QString heading = list.first.mid(QStringLiteral("sidebar").size());
        const QString headingProblem = kestrune::test::shownProblem(
            window, frame, kestrune::test::findItemWithText(window->contentItem(), heading));
        QVERIFY2(headingProblem.isEmpty(), qPrintable(heading + QStringLiteral(": ") + headingProblem));
        auto *view = kestrune::test::findItem(window->contentItem(), list.first);
        const QString firstName = list.second->index(0, 0).data(ProjectListModel::NameRole).toString();
        QQuickItem *firstRow = rowsOfLibrarysidebar(view).value(list.second->index(0, 0).data(ProjectListModel::UidRole).toString());
        const QString rowProblem = kestrune::test::shownProblem(
            window, frame, kestrune::test::findItemWithText(firstRow, firstName));
        QVERIFY2(rowProblem.isEmpty(), qPrintable(firstName + QStringLiteral(": ") + rowProblem));
    }

    const QString shot = qEnvironmentVariable("KESTRUNE_SIDEBAR_SHOT");
    if (!shot.isEmpty())
        QVERIFY(window->grabWindow().save(shot));
    const int hold = qEnvironmentVariableIntValue("KESTRUNE_SIDEBAR_HOLD_MS");
    if (hold > 0)
        QTest::qWait(hold);
}

KESTRUNE_TEST(LibrarySidebarTest)
#include "librarysidebartest.moc"
