// Context menus: the task's and the library entry's menus, built by the task
// list's menu builders and run at the place the click asked for, and the
// shortcut help overlay.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/commandsurfaces.h"

#include "app/qmlnames.h"
#include "core/uiscale.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/librarymenubuilder.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/taskmenubuilder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <cmath>

namespace names = QmlNames::TaskView;

namespace {

// While this is the current model's UID, the two menus opened through the timer are not built.
constexpr char kDashboardUIDContextmenus[] = "INTERNAL PROJECT DASHBOARD";

// Calls a QML function that takes one integer, and gives 0 if the call fails. QML numbers arrive
// as doubles and the cast cuts towards zero: 12.9 becomes 12 and -3.7 becomes -3.
int qmlInt(QObject *object, const char *function, int argument)
{
    QVariant result;
    if (!QmlCall::invoke(object, function, {argument}, &result))
        return 0;
    return static_cast<int>(result.toDouble());
}

} // namespace

// ---- Task context menu ------------------------------------------------------------

void TaskViewSurfaceFace::showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY, const QModelIndex &index)
{
    // Comes before the dashboard test, so it happens even when no menu follows.
    saveCachedUpdate();
    if (currentModelUID() == QLatin1String(kDashboardUIDContextmenus))
        return;
    int itemX = 0;
    int itemY = 0;
    if (QQuickItem *scrollView = sceneItem(names::scrollView)) {
        itemX = qmlInt(scrollView, "mapItemX", mouseX);
        itemY = qmlInt(scrollView, "mapItemY", mouseY);
    }
    // Must come before _openMenu is assigned, or the pointer to the menu still open would be
    // overwritten.
    hideContextMenu();
    // Without a valid row the model is asked for row -1. If there is no model either, the invalid
    // index itself goes to the builder.
    const QModelIndex target = index.isValid() || !m_model ? index : m_model->index(-1, 0);
    _openMenu = createContextMenuForIndex(target);
    // Adds up a position in the scene: nodeX 100, mouseX 20, itemX 5 and an inset of 30 give 155.
    // The inset applies to the horizontal direction only.
    self().m_commands->menuX = nodeX + mouseX + itemX + leftMapInset();
    self().m_commands->menuY = nodeY + mouseY + itemY;
    // The menu runs after the calling handler has returned. The slot takes no arguments, so the
    // menu and its position wait in members until then.
    QTimer::singleShot(1, this, &AIActionMapWidget::_showContextMenu);
}

void TaskViewSurfaceFace::showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY)
{
    showContextMenu(mouseX, mouseY, nodeX, nodeY, QModelIndex());
}

// Unlike the variants with node coordinates, this one runs the menu at once and passes a screen
// position directly, without setting menuX or menuY.
void TaskViewSurfaceFace::showContextMenu(const QPoint &pnt, bool actionWheelClicked)
{
    // The point may lie on a row still to be made.
    self().m_build->completeSceneBelow(pnt.y());
    const QModelIndex target = indexAt(pnt);
    // An action-wheel click keeps the selection and opens where the mouse is.
    QPoint screenPosition = QCursor::pos();
    if (!actionWheelClicked) {
        // The selection has to move before the menu is built, because the builder is given the
        // selection model together with the target row.
        QQuickItem *node = nodeAtPos(pnt, false, nullptr);
        if (node && node != currentItem())
            selectItem(node);
        // Without a scene root the point cannot be mapped, and the mouse position read above is
        // kept.
        if (_sceneRoot)
            screenPosition = _sceneRoot->mapToGlobal(QPointF(pnt)).toPoint();
    }
    hideContextMenu();
    _openMenu = createContextMenuForIndex(target);
    self().m_commands->runOpenContextMenu(screenPosition);
}

QMenu *TaskViewSurfaceFace::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    // The builder belongs to the task list, which builds on this view.
    if (!self().m_commands->taskMenus)
        return nullptr;
    return self().m_commands->taskMenus->createContextMenuForIndex(contextMenuTarget,
                                                                   self().m_interaction->selectionModelForCurrentPanel());
}

// ---- Library context menu ---------------------------------------------------------

void TaskViewSurfaceFace::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid)
{
    saveCachedUpdate();
    if (currentModelUID() == QLatin1String(kDashboardUIDContextmenus))
        return;
    // The coordinates arrive relative to the library list, so the list's own position is added to
    // them.
    if (QQuickItem *library = sceneItem(names::libraryList)) {
        x += static_cast<int>(library->x());
        y += static_cast<int>(library->y());
    }
    const double scale = uiScaleFactor();
    hideContextMenu();
    _openMenu = createLibraryContextMenuForUID(uid);
    self().m_commands->libraryMenu = _openMenu;
    self().m_commands->menuX = x + nodeX;
    // The offset of 32 grows with the interface scale, and the sum is cut to an integer before
    // nodeY is added: y 100, scale 1.5 and nodeY 10 give 148 + 10 = 158.
    self().m_commands->menuY = static_cast<int>(std::trunc(y + 32 * scale)) + nodeY;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showContextMenu);
}

QMenu *TaskViewSurfaceFace::createLibraryContextMenuForUID(const QString &uid)
{
    if (!self().m_commands->libraryMenus)
        return nullptr;
    ProjectListModel *model = nullptr;
    if (QQuickItem *library = sceneItem(names::libraryList))
        model = TaskViewPrivate::libraryTabModel(library->property("selectedTab").toInt(), m_focusModel,
                                                 m_projectModel, m_contextModel);
    // Set anew for each menu, since another library tab may have been selected since the last one.
    // Without a library list the builder receives a null model.
    self().m_commands->libraryMenus->setModel(model);
    return self().m_commands->libraryMenus->createContextMenuForUID(uid);
}

// ---- Running the menu -------------------------------------------------------------

QMenu *TaskViewSurfaceFace::openContextMenu() const
{
    return _openMenu;
}

QPoint TaskViewSurfaceFace::contextMenuPosition() const
{
    return {self().m_commands->menuX, self().m_commands->menuY};
}

// The timer's slot for both the task menu and the library menu. There may be nothing to show: no
// builder was set, or the menu was hidden before the timer fired.
void TaskViewSurfaceFace::_showContextMenu()
{
    if (!_openMenu)
        return;
    const QPoint point(self().m_commands->menuX, self().m_commands->menuY);
    self().m_commands->runOpenContextMenu(_sceneRoot ? _sceneRoot->mapToGlobal(QPointF(point)).toPoint() : point);
}

// ---- Shortcut help ----------------------------------------------------------------

QString TaskViewSurfaceFace::shortCutHelpText() const
{
    // The page of the interface language: its translation names the file.
    const QString name = QCoreApplication::translate("AIActionMapWidget", "shortcutsmac.html");
    // Without a translation, translate() returns its source text, so the name falls back to
    // shortcutsmac.html.
    QFile page(QStringLiteral(":/QMLUI/Help/") + name);
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcUiTaskview) << "no shortcut help page" << name;
        return {};
    }
    QTextStream stream(&page);
    // UTF-8 is the default; a byte order mark at the start of the page can still switch the stream
    // to UTF-16 or UTF-32.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

void TaskViewSurfaceFace::showHelpOverlay()
{
    if (_sceneRoot)
        QmlCall::invoke(_sceneRoot, "loadHelpOverlay");
}
