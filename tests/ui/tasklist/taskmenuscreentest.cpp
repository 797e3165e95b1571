#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "support/projectbuilder.h"
#include "support/screen/screencheck.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockcontextmenuproxy.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include <QAction>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

namespace {

const QString kKitchen = QStringLiteral("P KITCHEN");

QString stored(const QSqlDatabase &db, const QString &table, const QString &uid, const QString &column)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                  + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Moves the screen's real pointer onto the entry and clicks it.
bool clickEntry(QMenu *menu, QAction *action)
{
    if (!menu || !action)
        return false;
    const QPoint point = menu->mapToGlobal(menu->actionGeometry(action).center());
    return kestrune::test::xdotool({QStringLiteral("mousemove"), QString::number(point.x()),
                                    QString::number(point.y())})
               == 0
        && kestrune::test::xdotool({QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

// The open menu as the screen shows it, kept for review; true when it holds
// drawn text.
bool menuIsDrawn(QMenu *menu, const QString &fileName)
{
    QTest::qWait(50);
    const QRect area(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    shot.save(kestrune::test::screenshotPath(fileName));
    return !shot.isNull() && kestrune::test::inkShare(shot, shot.rect()) >= kestrune::test::kMinimumInk;
}

} // namespace

// The two menus on a real screen, chosen with the real pointer.
class TaskMenuScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void priorityChosenWithThePointer();
    void colourMarkerChosenWithThePointer();

private:
    Library m_library;
};

void TaskMenuScreenTest::init()
{
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QSqlDatabase db = m_library.database().db();
    QVERIFY(ProjectBuilder(db, kKitchen).name(QStringLiteral("Kitchen renovation")).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("K1")).name(QStringLiteral("Choose tiles")).project(kKitchen).insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("K2")).name(QStringLiteral("Order cabinets")).project(kKitchen).insert());
}

void TaskMenuScreenTest::cleanup()
{
    m_library.close();
}

void TaskMenuScreenTest::priorityChosenWithThePointer()
{
    auto controller = m_library.makeController();
    controller->reloadItemsBySelection(kKitchen, true, 0, 0, 0, QString(), 0);
    const QModelIndex tiles = controller->model()->indexForUID(QStringLiteral("K1"), QString());
    QVERIFY(tiles.isValid());
    QItemSelectionModel *selection = controller->actionMapWidget()->selectionModel();
    selection->select(tiles, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString untouched = stored(m_library.database().db(), QStringLiteral("aiitems"),
                                     QStringLiteral("K2"), QStringLiteral("priority"));
    std::unique_ptr<QMenu> menu(controller->contextMenuProxy()->createContextMenuForIndex(tiles, selection));
    menu->popup(QPoint(200, 150));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QVERIFY(menuIsDrawn(menu.get(), QStringLiteral("task-menu.png")));

    QAction *priority = entry(menu.get(), QStringLiteral("Item Priority"));
    QVERIFY(priority && priority->menu());
    QVERIFY(clickEntry(menu.get(), priority));
    QMenu *priorities = priority->menu();
    QTRY_VERIFY(priorities->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(priorities));
    QVERIFY(clickEntry(priorities, entry(priorities, QStringLiteral("7"))));
    QTRY_COMPARE(stored(m_library.database().db(), QStringLiteral("aiitems"), QStringLiteral("K1"),
                        QStringLiteral("priority")),
                 QStringLiteral("7"));
    QCOMPARE(stored(m_library.database().db(), QStringLiteral("aiitems"), QStringLiteral("K2"),
                    QStringLiteral("priority")),
             untouched);
    QTRY_VERIFY(!menu->isVisible());
}

void TaskMenuScreenTest::colourMarkerChosenWithThePointer()
{
    const QSqlDatabase db = m_library.database().db();
    ProjectListModel projects(db, QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    AIProjectDockContextMenuProxy proxy;
    proxy.setModel(&projects);
    std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID(kKitchen));
    menu->popup(QPoint(120, 120));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QVERIFY(menuIsDrawn(menu.get(), QStringLiteral("library-menu.png")));
    QAction *colors = entry(menu.get(), QStringLiteral("Color Marker"));
    QVERIFY(colors && colors->menu());
    QVERIFY(clickEntry(menu.get(), colors));
    QTRY_VERIFY(colors->menu()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(colors->menu()));
    QVERIFY(clickEntry(colors->menu(), entry(colors->menu(), QStringLiteral("Red"))));
    QTRY_COMPARE(stored(db, QStringLiteral("aiprojects"), kKitchen, QStringLiteral("viewsettings")).toInt(), 2);
}

KESTRUNE_TEST(TaskMenuScreenTest)
#include "taskmenuscreentest.moc"
