/*
 * Drives a task menu and a project menu with the real pointer and checks that the choice reaches
 * the database, then checks that the report manager draws its templates. Each menu test pops the
 * menu up, waits until it is exposed, saves a picture, clicks through xdotool and polls the stored
 * value. Pointer events arrive asynchronously, so every click needs its window on screen first.
 * The menus act on the project and tasks inserted by init(), while the report test builds its own
 * folder of templates.
 */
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
#include "ui/tasklist/xaexportmanager.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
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

// Table and column are joined into the statement because placeholders can bind only values;
// callers pass fixed names. A failed query, a missing row and a NULL all give an empty string.
// Each call runs a new query, so the QTRY macros see later changes.
QString storedTaskmenuscreen(const QSqlDatabase &db, const QString &table, const QString &uid, const QString &column)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                  + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Compares the whole text and looks only at this menu's own entries, not into submenus. The null
// result for a missing entry is turned into false by clickEntry().
QAction *entryTaskmenuscreen(const QMenu *menu, const QString &text)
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
    // The entry's rectangle is relative to the menu, while xdotool takes screen positions. The
    // menu must already be shown, or the position is not the final one. The click is skipped if
    // the move fails.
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
    // Exposed does not yet mean painted, so the screen gets a moment to catch up.
    QTest::qWait(50);
    const QRect area(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    // The screen is grabbed, not the widget, so a menu hidden behind another window does not pass
    // unnoticed.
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
    void reportManagerShowsItsTemplates_data();
    void reportManagerShowsItsTemplates();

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
    // K2 is the bystander: the priority test changes K1 and checks that this one keeps its value.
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
    // The selection is made before the menu is created, because the menu is built from both the
    // index and the selection.
    selection->select(tiles, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Read beforehand so that the later comparison holds whatever priority a new task starts with.
    const QString untouched = storedTaskmenuscreen(m_library.database().db(), QStringLiteral("aiitems"),
                                                   QStringLiteral("K2"), QStringLiteral("priority"));
    std::unique_ptr<QMenu> menu(controller->contextMenuProxy()->createContextMenuForIndex(tiles, selection));
    // popup() returns at once, where exec() would block here until the menu closed and the clicks
    // below could not be sent.
    menu->popup(QPoint(200, 150));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QVERIFY(menuIsDrawn(menu.get(), QStringLiteral("task-menu.png")));

    QAction *priority = entryTaskmenuscreen(menu.get(), QStringLiteral("Item Priority"));
    QVERIFY(priority && priority->menu());
    QVERIFY(clickEntry(menu.get(), priority));
    QMenu *priorities = priority->menu();
    // The submenu opens only once the click has been delivered, and its entries have no reliable
    // position before that.
    QTRY_VERIFY(priorities->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(priorities));
    QVERIFY(clickEntry(priorities, entryTaskmenuscreen(priorities, QStringLiteral("7"))));
    // Polled, since the click is handled some time after xdotool returns.
    QTRY_COMPARE(storedTaskmenuscreen(m_library.database().db(), QStringLiteral("aiitems"), QStringLiteral("K1"),
                                      QStringLiteral("priority")),
                 QStringLiteral("7"));
    QCOMPARE(storedTaskmenuscreen(m_library.database().db(), QStringLiteral("aiitems"), QStringLiteral("K2"),
                                  QStringLiteral("priority")),
             untouched);
    // A choice in the submenu has to close the parent menu as well.
    QTRY_VERIFY(!menu->isVisible());
}

void TaskMenuScreenTest::colourMarkerChosenWithThePointer()
{
    const QSqlDatabase db = m_library.database().db();
    // The order of declaration matters: the menu is destroyed first, then the proxy, then the
    // model the proxy was given.
    ProjectListModel projects(db, QString(), QString(), 0, 0, ProjectListModel::ProjectsModel);
    AIProjectDockContextMenuProxy proxy;
    proxy.setModel(&projects);
    std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID(kKitchen));
    menu->popup(QPoint(120, 120));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QVERIFY(menuIsDrawn(menu.get(), QStringLiteral("library-menu.png")));
    QAction *colors = entryTaskmenuscreen(menu.get(), QStringLiteral("Color Marker"));
    QVERIFY(colors && colors->menu());
    QVERIFY(clickEntry(menu.get(), colors));
    QTRY_VERIFY(colors->menu()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(colors->menu()));
    QVERIFY(clickEntry(colors->menu(), entryTaskmenuscreen(colors->menu(), QStringLiteral("Red"))));
    // The marker is kept as a number in "viewsettings", with "Red" stored as 2. A missing row
    // would read as 0 and so cannot pass.
    QTRY_COMPARE(storedTaskmenuscreen(db, QStringLiteral("aiprojects"), kKitchen, QStringLiteral("viewsettings")).toInt(), 2);
}

void TaskMenuScreenTest::reportManagerShowsItsTemplates_data()
{
    // The style also names the screenshot and decides below which part of an entry is searched for
    // its title.
    QTest::addColumn<int>("style");
    QTest::newRow("icons") << 0;
    QTest::newRow("list") << 1;
}

void TaskMenuScreenTest::reportManagerShowsItsTemplates()
{
    QFETCH(int, style);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QFile index(dir.filePath(QStringLiteral("Templates.plist")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("<plist version=\"1.0\"><array>");
    const QStringList names{QStringLiteral("Action List"), QStringLiteral("Action List w RACI"),
                            QStringLiteral("Action Table w RACI"), QStringLiteral("Action Table (full)")};
    for (int n = 0; n < names.size(); ++n) {
        const QString base = QStringLiteral("t%1").arg(n);
        // Both values go in with one arg() call, and "%2" is filled twice: template 0 refers to
        // "t0.png" and "t0.html". Only the image is created; the HTML file is merely named.
        index.write(QStringLiteral("<dict><key>title</key><string>%1</string><key>image</key>"
                                   "<string>%2.png</string><key>template</key><string>%2.html</string>"
                                   "</dict>")
                        .arg(names.at(n), base)
                        .toUtf8());
        QImage preview(120, 140, QImage::Format_ARGB32);
        // The hues are 0, 60, 120 and 180, so the previews can be told apart in the screenshot.
        preview.fill(QColor::fromHsv(60 * n, 160, 220));
        QVERIFY(preview.save(dir.filePath(base + QStringLiteral(".png"))));
    }
    index.write("</array></plist>");
    // Closing writes out the buffered index before the dialog reads it.
    index.close();

    XAExportManager dialog;
    // The dialog lives on the stack, so it must not delete itself when closed.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setTemplateFolder(folder.path());
    dialog.move(40, 40);
    dialog.show();
    dialog.setStyle(style);
    dialog.loadTemplatesWithStyle(-1);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(100);
    // Renders the dialog itself, so windows in front of it do not matter and positions in the
    // picture are relative to the dialog.
    const QImage shot = dialog.grab().toImage();
    shot.save(kestrune::test::screenshotPath(QStringLiteral("report-manager-%1.png").arg(style)));
    QListWidget *list = dialog.templateList();
    QCOMPARE(list->count(), 4);
    for (int row = 0; row < list->count(); ++row) {
        // Item rectangles are relative to the list's viewport and have to be moved into the
        // dialog's coordinates to match the picture.
        const QRect rect = list->visualItemRect(list->item(row))
                               .translated(list->viewport()->mapTo(&dialog, QPoint(0, 0)));
        // An entry that could be reached only by scrolling fails here.
        QVERIFY2(dialog.rect().contains(rect), qPrintable(names.at(row)));
        QVERIFY2(kestrune::test::inkShare(shot, rect) >= kestrune::test::kMinimumInk,
                 qPrintable(names.at(row)));
        // The title: in the icon grid the line below the preview.
        const QRect title = style == 0 ? QRect(rect.left(), rect.bottom() - 26, rect.width(), 26) : rect;
        // The preview alone could satisfy the check above, so the title strip is measured
        // separately. For an entry from 0 to 169 it covers rows 143 to 168.
        QVERIFY2(kestrune::test::inkShare(shot, title) >= kestrune::test::kMinimumInk,
                 qPrintable(names.at(row)));
    }
    // The selected first template carries the orange frame.
    const QRect first = list->visualItemRect(list->item(0))
                            .translated(list->viewport()->mapTo(&dialog, QPoint(0, 0)));
    // One matching pixel is enough. Nothing here selects an entry, so loading must have selected
    // the first. Its preview is a red of about (220, 82, 82), too far from the orange to be
    // mistaken for the frame.
    bool orange = false;
    for (int x = first.left(); x <= first.right() && !orange; ++x)
        for (int y = first.top(); y <= first.bottom() && !orange; ++y)
            orange = kestrune::test::sameColor(shot.pixelColor(x, y), QColor(0xf8, 0x93, 0x20), 12);
    QVERIFY(orange);
}

KESTRUNE_TEST(TaskMenuScreenTest)
#include "taskmenuscreentest.moc"
