#include "libraryfixture.h"
#include "model/library/projectlistmodel.h"
#include "support/qmlscene.h"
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
// For a look at it: run this test under a real display with
// KESTRUNE_SIDEBAR_HOLD_MS set (the window then stays up that long), or with
// KESTRUNE_SIDEBAR_SHOT naming a PNG file to write.
class LibrarySidebarTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sidebarShowsEveryRowIndentedByLevel();
};

namespace {

// Delegates of a list view, by UID.
QHash<QString, QQuickItem *> rowsOf(QQuickItem *list)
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
        const QHash<QString, QQuickItem *> rows = rowsOf(view);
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
        rowsOf(kestrune::test::findItem(window->contentItem(), QStringLiteral("sidebarProjects")));
    QCOMPARE(projectRows.value(QStringLiteral("C"))->property("indent").toInt()
                 - projectRows.value(QStringLiteral("A"))->property("indent").toInt(),
             32);

    const QString shot = qEnvironmentVariable("KESTRUNE_SIDEBAR_SHOT");
    if (!shot.isEmpty())
        QVERIFY(window->grabWindow().save(shot));
    const int hold = qEnvironmentVariableIntValue("KESTRUNE_SIDEBAR_HOLD_MS");
    if (hold > 0)
        QTest::qWait(hold);
}

KESTRUNE_TEST(LibrarySidebarTest)
#include "librarysidebartest.moc"
