// The library dock at the left of the task view: shown, hidden, auto-hidden
// and sized, and the choice of a library entry turned into the request to
// show its list.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"

#include "app/qmlnames.h"
#include "core/uiscale.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QSettings>

namespace {

const char kDock[] = "projectDock_";
const char kLibraryList[] = "menu_content_";
const char kRibbon[] = "mapExtRibbonBar";

const QString kDockVisibleKey = QStringLiteral("MainWindow/projectDock");
const QString kDockWidthKey = QStringLiteral("MainWindow/projectDockWidth");
const QString kAutoHideKey = QStringLiteral("displayLibraryUIAutohideSelection");

} // namespace

// ---- Dock visibility -----------------------------------------------------------

bool AIActionMapWidget::projectDockIsVisible() const
{
    // Before the scene exists the stored choice is what the dock will show.
    if (!_sceneRoot)
        return QSettings().value(kDockVisibleKey, true).toBool();
    return _sceneRoot->property("projectDockVisible").toBool();
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    if (_sceneRoot)
        _sceneRoot->setProperty("projectDockVisible", visible);
    QSettings().setValue(kDockVisibleKey, visible);
    updateQMLPerspectiveButtonState(-1);
}

void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)
{
    if (!_sceneRoot)
        return;
    const bool visible = forceVisible ? true : !_sceneRoot->property("projectDockVisible").toBool();
    _sceneRoot->setProperty("projectDockVisible", visible);
}

void AIActionMapWidget::triggerProjectDockAutoHide()
{
    if (QSettings().value(kAutoHideKey, 0).toInt() == 1)
        setProjectDockVisible(false);
}

void AIActionMapWidget::updateQMLPerspectiveButtonState(int perspective)
{
    QQuickItem *ribbon = sceneItem(kRibbon);
    if (!ribbon)
        return;
    if (perspective == -1)
        perspective = (_sceneRoot && _sceneRoot->property("projectDockVisible").toBool()) ? 0 : 1;
    ribbon->setProperty("currentPerspective", perspective);
}

// ---- Dock width ------------------------------------------------------------------

int AIActionMapWidget::getProjectDockWidthFromSettings() const
{
    const double scale = uiScaleFactor();
    const int stored = QSettings().value(kDockWidthKey, int(scale * 280)).toInt();
    return qMax(stored, int(scale * 240));
}

void AIActionMapWidget::loadProjectDockWidth(int width)
{
    if (QQuickItem *dock = sceneItem(kDock)) {
        // The container sizes the dock through its own width property when
        // it has one; a plain dock takes the width itself.
        if (dock->property("dockWidth").isValid())
            dock->setProperty("dockWidth", width);
        else
            dock->setProperty("width", width);
    }
}

void AIActionMapWidget::updateLayoutForProjectDockWidth(int width)
{
    Q_UNUSED(width)
    emit projectDockResized();
}

void AIActionMapWidget::saveProjectDockWidth(int width)
{
    QSettings().setValue(kDockWidthKey, width);
    emit projectDockResized();
}

// ---- Library selection -------------------------------------------------------------

void AIActionMapWidget::focusSelectionChanged(const QString &selectedType, const QString &uid, bool ignoreAutoHide)
{
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers(nullptr, false);
    emit projectSelectionChanged(selectedType, uid);
}

void AIActionMapWidget::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    focusSelectionChanged(QStringLiteral("P"), uid, ignoreAutoHide);
}

void AIActionMapWidget::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    focusSelectionChanged(QStringLiteral("C"), uid, ignoreAutoHide);
}

int AIActionMapWidget::selectedLibraryTab() const
{
    const QQuickItem *list = sceneItem(kLibraryList);
    return list ? list->property("selectedTab").toInt() : 0;
}

QString AIActionMapWidget::selectedLibraryTypeIdentifier() const
{
    if (!sceneItem(kLibraryList))
        return {};
    return selectedLibraryTab() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    const QQuickItem *list = sceneItem(kLibraryList);
    return list ? list->property("selectedUID").toString() : QString();
}

void AIActionMapWidget::selectLibraryTab(int tab)
{
    // Remembered for a scene set up later, which shows the same tab.
    m_library->tab = tab;
    QQuickItem *list = sceneItem(kLibraryList);
    if (!list)
        return;
    const QString name = tab == 2 ? QStringLiteral("CONTEXT") : tab == 1 ? QStringLiteral("PROJECT") : QStringLiteral("FOCUS");
    QMetaObject::invokeMethod(list, QmlNames::TaskView::changeTabBarSelection, Q_ARG(QVariant, name));
}

int AIActionMapWidget::libraryTab() const
{
    return m_library->tab;
}

void AIActionMapWidget::selectedLibraryStartEdit()
{
    QmlCall::invoke(sceneItem(kLibraryList), "startEdit");
}

void AIActionMapWidget::showCalendarPreferences()
{
    emit requestShowCalendarPreferences();
}
