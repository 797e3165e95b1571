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

constexpr char kDashboardUIDContextmenus[] = "INTERNAL PROJECT DASHBOARD";

int qmlInt(QObject *object, const char *function, int argument)
{
    QVariant result;
    if (!QmlCall::invoke(object, function, {argument}, &result))
        return 0;
    return static_cast<int>(result.toDouble());
}

} // namespace

// ---- Task context menu ------------------------------------------------------------

void AIActionMapWidget::showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY, const QModelIndex &index)
{
    saveCachedUpdate();
    if (currentModelUID() == QLatin1String(kDashboardUIDContextmenus))
        return;
    int itemX = 0;
    int itemY = 0;
    if (QQuickItem *scrollView = sceneItem(names::scrollView)) {
        itemX = qmlInt(scrollView, "mapItemX", mouseX);
        itemY = qmlInt(scrollView, "mapItemY", mouseY);
    }
    hideContextMenu();
    const QModelIndex target = index.isValid() || !m_model ? index : m_model->index(-1, 0);
    _openMenu = createContextMenuForIndex(target);
    m_commands->menuX = nodeX + mouseX + itemX + leftMapInset();
    m_commands->menuY = nodeY + mouseY + itemY;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showContextMenu);
}

void AIActionMapWidget::showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY)
{
    showContextMenu(mouseX, mouseY, nodeX, nodeY, QModelIndex());
}

void AIActionMapWidget::showContextMenu(const QPoint &pnt, bool actionWheelClicked)
{
    // The point may lie on a row still to be made.
    m_build->completeSceneBelow(pnt.y());
    const QModelIndex target = indexAt(pnt);
    // An action-wheel click keeps the selection and opens where the mouse is.
    QPoint screenPosition = QCursor::pos();
    if (!actionWheelClicked) {
        QQuickItem *node = nodeAtPos(pnt, false, nullptr);
        if (node && node != currentItem())
            selectItem(node);
        if (_sceneRoot)
            screenPosition = _sceneRoot->mapToGlobal(QPointF(pnt)).toPoint();
    }
    hideContextMenu();
    _openMenu = createContextMenuForIndex(target);
    m_commands->runOpenContextMenu(screenPosition);
}

QMenu *AIActionMapWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    // The builder belongs to the task list, which builds on this view.
    if (!m_commands->taskMenus)
        return nullptr;
    return m_commands->taskMenus->createContextMenuForIndex(contextMenuTarget,
                                                            m_interaction->selectionModelForCurrentPanel());
}

// ---- Library context menu ---------------------------------------------------------

void AIActionMapWidget::showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid)
{
    saveCachedUpdate();
    if (currentModelUID() == QLatin1String(kDashboardUIDContextmenus))
        return;
    if (QQuickItem *library = sceneItem(names::libraryList)) {
        x += static_cast<int>(library->x());
        y += static_cast<int>(library->y());
    }
    const double scale = uiScaleFactor();
    hideContextMenu();
    _openMenu = createLibraryContextMenuForUID(uid);
    m_commands->libraryMenu = _openMenu;
    m_commands->menuX = x + nodeX;
    m_commands->menuY = static_cast<int>(std::trunc(y + 32 * scale)) + nodeY;
    QTimer::singleShot(1, this, &AIActionMapWidget::_showContextMenu);
}

QMenu *AIActionMapWidget::createLibraryContextMenuForUID(const QString &uid)
{
    if (!m_commands->libraryMenus)
        return nullptr;
    ProjectListModel *model = nullptr;
    if (QQuickItem *library = sceneItem(names::libraryList))
        model = TaskViewPrivate::libraryTabModel(library->property("selectedTab").toInt(), m_focusModel,
                                                 m_projectModel, m_contextModel);
    m_commands->libraryMenus->setModel(model);
    return m_commands->libraryMenus->createContextMenuForUID(uid);
}

// ---- Running the menu -------------------------------------------------------------

QMenu *AIActionMapWidget::openContextMenu() const
{
    return _openMenu;
}

QPoint AIActionMapWidget::contextMenuPosition() const
{
    return {m_commands->menuX, m_commands->menuY};
}

void AIActionMapWidget::_showContextMenu()
{
    if (!_openMenu)
        return;
    const QPoint point(m_commands->menuX, m_commands->menuY);
    m_commands->runOpenContextMenu(_sceneRoot ? _sceneRoot->mapToGlobal(QPointF(point)).toPoint() : point);
}

// ---- Shortcut help ----------------------------------------------------------------

QString AIActionMapWidget::shortCutHelpText() const
{
    // The page of the interface language: its translation names the file.
    const QString name = QCoreApplication::translate("AIActionMapWidget", "shortcutsmac.html");
    QFile page(QStringLiteral(":/QMLUI/Help/") + name);
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcUiTaskview) << "no shortcut help page" << name;
        return {};
    }
    QTextStream stream(&page);
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

void AIActionMapWidget::showHelpOverlay()
{
    if (_sceneRoot)
        QmlCall::invoke(_sceneRoot, "loadHelpOverlay");
}
