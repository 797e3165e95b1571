// The library dock at the left of the task view: shown, hidden, auto-hidden
// and sized, and the choice of a library entry turned into the request to
// show its list.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"
#include "ui/taskview/logging.h"

#include "app/qmlnames.h"
#include "core/uiscale.h"
#include "ui/taskview/qmlcall.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QSettings>

namespace {

// Object names handed to m_view.sceneItem; each use below checks or passes on the result, since an
// item may not be there yet.
const char kDock[] = "projectDock_";
const char kLibraryList[] = "menu_content_";
const char kRibbon[] = "mapExtRibbonBar";

// Settings keys: under a changed key the stored choice is no longer found, and the defaults given
// at the reads apply instead.
const QString kDockVisibleKey = QStringLiteral("MainWindow/projectDock");
const QString kDockWidthKey = QStringLiteral("MainWindow/projectDockWidth");
const QString kAutoHideKey = QStringLiteral("displayLibraryUIAutohideSelection");

} // namespace

// ---- Dock visibility -----------------------------------------------------------

bool AIActionMapWidget::LibraryDock::projectDockIsVisible() const
{
    // Before the scene exists the stored choice is what the dock will show.
    if (!m_view._sceneRoot)
        return QSettings().value(kDockVisibleKey, true).toBool();
    // A scene root without this property gives an invalid QVariant, which reads as false: the dock
    // then counts as hidden.
    return m_view._sceneRoot->property("projectDockVisible").toBool();
}

// Changes the dock and remembers the choice: the scene, the settings and the ribbon are all
// brought to the same state. Without a scene the choice is still stored, and projectDockIsVisible
// answers from it.
void AIActionMapWidget::LibraryDock::setProjectDockVisible(bool visible)
{
    if (m_view._sceneRoot)
        m_view._sceneRoot->setProperty("projectDockVisible", visible);
    QSettings().setValue(kDockVisibleKey, visible);
    // -1 makes the ribbon take its state from the scene, so this has to follow the property change
    // above.
    updateQMLPerspectiveButtonState(-1);
}

// Flips the dock, or shows it whatever its state when forceVisible is set. Unlike
// setProjectDockVisible it writes no setting and does not touch the ribbon itself, so the stored
// choice stays as it was.
void AIActionMapWidget::LibraryDock::toggleProjectDockVisible(bool forceVisible)
{
    if (!m_view._sceneRoot)
        return;
    const bool visible = forceVisible ? true : !m_view._sceneRoot->property("projectDockVisible").toBool();
    m_view._sceneRoot->setProperty("projectDockVisible", visible);
}

// Only a stored 1 hides the dock; a missing setting reads as 0 and leaves it alone. The hiding
// goes through setProjectDockVisible and is therefore stored as well.
void AIActionMapWidget::LibraryDock::triggerProjectDockAutoHide()
{
    if (QSettings().value(kAutoHideKey, 0).toInt() == 1)
        setProjectDockVisible(false);
}

// Passes perspective to the ribbon as it is, except -1, which stands for the dock's present state:
// 0 when it is visible, 1 when it is hidden or no scene exists.
void AIActionMapWidget::LibraryDock::updateQMLPerspectiveButtonState(int perspective)
{
    QQuickItem *ribbon = m_view.sceneItem(kRibbon);
    if (!ribbon)
        return;
    if (perspective == -1)
        perspective = (m_view._sceneRoot && m_view._sceneRoot->property("projectDockVisible").toBool()) ? 0 : 1;
    ribbon->setProperty("currentPerspective", perspective);
}

// ---- Dock width ------------------------------------------------------------------

int AIActionMapWidget::LibraryDock::getProjectDockWidthFromSettings() const
{
    // Both the default and the lower limit grow with the scale. At 1.5 the default is 420 and the
    // limit 360, so a stored 300 comes back as 360. The limit is applied on reading only;
    // saveProjectDockWidth stores what it is given.
    const double scale = uiScaleFactor();
    const int stored = QSettings().value(kDockWidthKey, int(scale * 280)).toInt();
    return qMax(stored, int(scale * 240));
}

// Sizes the dock on screen without storing anything; with no dock in the scene the width is
// dropped.
void AIActionMapWidget::LibraryDock::loadProjectDockWidth(int width)
{
    if (QQuickItem *dock = m_view.sceneItem(kDock)) {
        // The container sizes the dock through its own width property when
        // it has one; a plain dock takes the width itself.
        if (dock->property("dockWidth").isValid())
            dock->setProperty("dockWidth", width);
        else
            dock->setProperty("width", width);
    }
}

// Only announces the resize: the number is neither applied nor stored here, which is left to
// loadProjectDockWidth and saveProjectDockWidth.
void AIActionMapWidget::LibraryDock::updateLayoutForProjectDockWidth(int width)
{
    Q_UNUSED(width)
    emit m_view.projectDockResized();
}

void AIActionMapWidget::LibraryDock::saveProjectDockWidth(int width)
{
    QSettings settings;
    settings.setValue(kDockWidthKey, width);
    // Written now, not when the program ends: a width lost to a full disk or
    // a read-only settings file is said, not silently dropped. How long the
    // write took is said too: it waits for the disk.
    QElapsedTimer writing;
    writing.start();
    // setValue alone may leave the value in memory. The sync does the writing, so status() can
    // tell of a failed write only after it, and the timer covers just this call.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcUiTaskview) << "the library's width could not be stored in" << settings.fileName();
    else
        qCDebug(lcUiTaskviewDock).nospace() << "library width stored: " << width << " (in " << writing.elapsed()
                                            << " ms)";
    // Sent after a failed write too, since the dock has its new size either way.
    emit m_view.projectDockResized();
}

// ---- Library selection -------------------------------------------------------------

void AIActionMapWidget::LibraryDock::focusSelectionChanged(const QString &selectedType, const QString &uid,
                                                           bool ignoreAutoHide)
{
    // First the dock, then the menu and the pickers, and the signal last: whoever shows the new
    // list finds them already dealt with.
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    m_view.hideContextMenu();
    m_view.closeAllPickers(nullptr, false);
    // The two strings pick the view's signal, not the method of the same name that takes a uid and
    // a flag.
    emit m_view.projectSelectionChanged(selectedType, uid);
}

void AIActionMapWidget::LibraryDock::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    focusSelectionChanged(QStringLiteral("P"), uid, ignoreAutoHide);
}

void AIActionMapWidget::LibraryDock::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    focusSelectionChanged(QStringLiteral("C"), uid, ignoreAutoHide);
}

// Asks the list itself. 0 is also the answer when there is no list, so it cannot be told from the
// tab that selectLibraryTab calls FOCUS.
int AIActionMapWidget::LibraryDock::selectedLibraryTab() const
{
    const QQuickItem *list = m_view.sceneItem(kLibraryList);
    return list ? list->property("selectedTab").toInt() : 0;
}

// Only tab 2 gives "C"; tabs 0 and 1 both give "P". An empty string means there is no list, which
// selectedLibraryTab alone would not show.
QString AIActionMapWidget::LibraryDock::selectedLibraryTypeIdentifier() const
{
    if (!m_view.sceneItem(kLibraryList))
        return {};
    return selectedLibraryTab() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

QString AIActionMapWidget::LibraryDock::selectedLibraryUID() const
{
    const QQuickItem *list = m_view.sceneItem(kLibraryList);
    return list ? list->property("selectedUID").toString() : QString();
}

// Takes 1 for projects and 2 for contexts, the numbers goToProject and goToContext use; any other
// number selects FOCUS, though it is remembered unchanged.
void AIActionMapWidget::LibraryDock::selectLibraryTab(int tab)
{
    // Remembered for a scene set up later, which shows the same tab.
    this->tab = tab;
    QQuickItem *list = m_view.sceneItem(kLibraryList);
    if (!list)
        return;
    const QString name = tab == 2   ? QStringLiteral("CONTEXT")
                         : tab == 1 ? QStringLiteral("PROJECT")
                                    : QStringLiteral("FOCUS");
    // A function written in QML takes its untyped parameters as QVariant, so the name has to be
    // wrapped in one for the call to find it.
    QMetaObject::invokeMethod(list, QmlNames::TaskView::changeTabBarSelection, Q_ARG(QVariant, name));
}

// The tab last asked for through selectLibraryTab, known even without a scene; selectedLibraryTab
// gives what the list reports.
int AIActionMapWidget::LibraryDock::libraryTab() const
{
    return tab;
}

void AIActionMapWidget::LibraryDock::selectedLibraryStartEdit()
{
    QmlCall::invoke(m_view.sceneItem(kLibraryList), "startEdit");
}

void AIActionMapWidget::LibraryDock::showCalendarPreferences()
{
    emit m_view.requestShowCalendarPreferences();
}

// What QML, the other controllers and the tests call on the view, handed on.

bool TaskViewLibraryFace::projectDockIsVisible() const
{
    // Like the other members down to the end, this adds no check of its own: m_library has to
    // exist before the first call, while a missing scene is handled by the dock's methods.
    return self().m_library->projectDockIsVisible();
}

void TaskViewLibraryFace::setProjectDockVisible(bool visible)
{
    self().m_library->setProjectDockVisible(visible);
}

void TaskViewLibraryFace::toggleProjectDockVisible(bool forceVisible)
{
    self().m_library->toggleProjectDockVisible(forceVisible);
}

void TaskViewLibraryFace::updateQMLPerspectiveButtonState(int perspective)
{
    self().m_library->updateQMLPerspectiveButtonState(perspective);
}

int TaskViewLibraryFace::getProjectDockWidthFromSettings() const
{
    return self().m_library->getProjectDockWidthFromSettings();
}

void TaskViewLibraryFace::loadProjectDockWidth(int width)
{
    self().m_library->loadProjectDockWidth(width);
}

void TaskViewLibraryFace::updateLayoutForProjectDockWidth(int width)
{
    self().m_library->updateLayoutForProjectDockWidth(width);
}

void TaskViewLibraryFace::saveProjectDockWidth(int width)
{
    self().m_library->saveProjectDockWidth(width);
}

void TaskViewLibraryFace::focusSelectionChanged(const QString &selectedType, const QString &uid, bool ignoreAutoHide)
{
    self().m_library->focusSelectionChanged(selectedType, uid, ignoreAutoHide);
}

void TaskViewLibraryFace::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    self().m_library->projectSelectionChanged(uid, ignoreAutoHide);
}

void TaskViewLibraryFace::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    self().m_library->contextSelectionChanged(uid, ignoreAutoHide);
}

int TaskViewLibraryFace::selectedLibraryTab() const
{
    return self().m_library->selectedLibraryTab();
}

QString TaskViewLibraryFace::selectedLibraryTypeIdentifier() const
{
    return self().m_library->selectedLibraryTypeIdentifier();
}

QString TaskViewLibraryFace::selectedLibraryUID() const
{
    return self().m_library->selectedLibraryUID();
}

void TaskViewLibraryFace::selectLibraryTab(int tab)
{
    self().m_library->selectLibraryTab(tab);
}

int TaskViewLibraryFace::libraryTab() const
{
    return self().m_library->libraryTab();
}

void TaskViewLibraryFace::selectedLibraryStartEdit()
{
    self().m_library->selectedLibraryStartEdit();
}

void TaskViewLibraryFace::showCalendarPreferences()
{
    self().m_library->showCalendarPreferences();
}
