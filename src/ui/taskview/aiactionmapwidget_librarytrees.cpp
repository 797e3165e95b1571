// The library's three trees: reloads, search, expanding and collapsing,
// the sort orders and load options handed to the models, and the look.

#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/librarydock.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "model/library/projectlistmodel.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QSettings>

namespace {

// Object name of the scene item that receives the sort orders and sizes below, and on which the
// refocus after a search is invoked. It is looked up anew at each use rather than kept as a
// pointer.
const char kLibraryListLibrarytrees[] = "menu_content_";

} // namespace

// ---- Presets ---------------------------------------------------------------------

bool AIActionMapWidget::LibraryDock::presetShowPausedProjects() const
{
    return presetShowPaused;
}

bool AIActionMapWidget::LibraryDock::presetShowCanceledProjects() const
{
    return presetShowCanceled;
}

bool AIActionMapWidget::LibraryDock::presetShowCompletedProjects() const
{
    return presetShowCompleted;
}

// Only stores the three flags; neither the model nor the scene hears of them here. They take
// effect at the next reloadProject(), which hands them to the project model before it loads, so a
// caller who wants the change visible at once must reload afterwards.
void AIActionMapWidget::LibraryDock::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    presetShowPaused = showPaused;
    presetShowCanceled = showCanceled;
    presetShowCompleted = showCompleted;
}

// Keeps the order and shows it in the list at once, but does not re-sort the project model. The
// model gets the kept value in reloadProject().
void AIActionMapWidget::LibraryDock::setProjectSortOrder(int order)
{
    presetProjectSortOrder = order;
    // Without the scene item the order is still kept, and showSortOrders() can deliver it later.
    // The property name must match the one in QML: for an unknown name setProperty() just adds a
    // dynamic property and raises no error.
    if (QQuickItem *list = m_view.sceneItem(kLibraryListLibrarytrees))
        list->setProperty("projectSortOrder", order);
}

void AIActionMapWidget::LibraryDock::setContextSortOrder(int order)
{
    // The context tree works the same way: the list is told now, the context model in
    // reloadContext().
    presetContextSortOrder = order;
    if (QQuickItem *list = m_view.sceneItem(kLibraryListLibrarytrees))
        list->setProperty("contextSortOrder", order);
}

// Passes the kept orders through their own setters. The values stay as they are; the point is to
// write them again to a list item that was not there when they were set.
void AIActionMapWidget::LibraryDock::showSortOrders()
{
    setProjectSortOrder(presetProjectSortOrder);
    setContextSortOrder(presetContextSortOrder);
}

// ---- Reloads ---------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::reloadProject(const QString &uid)
{
    // Leaving here also skips the focus reload at the end, so without a project model the focus
    // tree is not refreshed either.
    if (!m_view.projectModel())
        return;
    // Sort order and load options go in before the reload, so that the reload already works with
    // them.
    m_view.projectModel()->setProjectSortOrder(presetProjectSortOrder);
    m_view.projectModel()->setProjectLoadOptions(presetShowPaused, presetShowCanceled, presetShowCompleted);
    // An empty UID asks for the whole tree, any other for that one project.
    if (uid.isEmpty())
        m_view.projectModel()->reloadProjects();
    else
        m_view.projectModel()->reloadProjectFromDatabaseForUID(uid);
    // The focus tree is reloaded after the project model, and for a single project as well as for
    // the whole tree.
    if (m_view.focusModel())
        m_view.focusModel()->reloadFocuses();
}

void AIActionMapWidget::LibraryDock::reloadContext(const QString &uid)
{
    // Unlike reloadProject(), this leaves the focus tree alone.
    if (!m_view.contextModel())
        return;
    m_view.contextModel()->setContextSortOrder(presetContextSortOrder);
    if (uid.isEmpty())
        m_view.contextModel()->reloadContexts();
    else
        m_view.contextModel()->reloadContextFromDatabaseForUID(uid);
}

// The focus tree is refreshed through the project step, since reloadFocus() does nothing by
// itself.
void AIActionMapWidget::LibraryDock::reloadLibrary()
{
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

void AIActionMapWidget::LibraryDock::reloadFocus(const QString &uid)
{
    // The focus tree rebuilds with the project tree's reloads.
    Q_UNUSED(uid)
}

void AIActionMapWidget::LibraryDock::addFocus()
{
    // Focus entries are fixed; there is nothing to add.
}

void AIActionMapWidget::LibraryDock::reloadLibrarySectionForSearch(const QString &searchstring)
{
    // The selected tab decides which model is searched; the other two keep their contents.
    ProjectListModel *model = TaskViewPrivate::libraryTabModel(selectedLibraryTab(), m_view.focusModel(),
                                                               m_view.projectModel(), m_view.contextModel());
    if (!model)
        return;
    model->fullReloadFromDBWithSearch(searchstring);
    // Comes after the reload, so the list refocuses on the rows the search produced.
    QmlCall::invoke(m_view.sceneItem(kLibraryListLibrarytrees), "refocusAfterSearch");
}

// ---- Expanding and collapsing ---------------------------------------------------

void AIActionMapWidget::LibraryDock::collapseLibrarySection(const QString &uid)
{
    // Tab numbers used throughout: 0 is focus, 1 projects, 2 contexts. Any other value does
    // nothing, and so does a tab whose model is not there.
    switch (selectedLibraryTab()) {
    case 0:
        if (m_view.focusModel())
            m_view.focusModel()->collapseFocus(uid);
        break;
    case 1:
        if (m_view.projectModel())
            m_view.projectModel()->collapseProject(uid);
        break;
    case 2:
        if (m_view.contextModel())
            m_view.contextModel()->collapseContext(uid);
        break;
    default:
        break;
    }
}

void AIActionMapWidget::LibraryDock::expandLibrarySection(const QString &uid)
{
    // Must keep the same tab numbers as collapseLibrarySection().
    switch (selectedLibraryTab()) {
    case 0:
        if (m_view.focusModel())
            m_view.focusModel()->expandFocus(uid);
        break;
    case 1:
        if (m_view.projectModel())
            m_view.projectModel()->expandProject(uid);
        break;
    case 2:
        if (m_view.contextModel())
            m_view.contextModel()->expandContext(uid);
        break;
    default:
        break;
    }
}

// Acts on the project and context tabs only; on the focus tab (0) the call has no effect.
void AIActionMapWidget::LibraryDock::libraryExpandAll()
{
    const int tab = selectedLibraryTab();
    if (tab == 2)
        contextTreeExpandAll();
    else if (tab == 1)
        projectTreeExpandAll();
}

void AIActionMapWidget::LibraryDock::libraryCollapseAll()
{
    const int tab = selectedLibraryTab();
    if (tab == 2)
        contextTreeCollapseAll();
    else if (tab == 1)
        projectTreeCollapseAll();
}

// Only the project tab has this command; on other tabs nothing happens.
void AIActionMapWidget::LibraryDock::libraryExpandActive()
{
    if (selectedLibraryTab() == 1)
        projectTreeExpandActive();
}

// Works on the project tree whichever tab is selected, as do the other projectTree and contextTree
// methods; the tab check belongs to the library methods above.
void AIActionMapWidget::LibraryDock::projectTreeExpandAll()
{
    if (m_view.projectModel())
        m_view.projectModel()->expandAllProjects();
}

void AIActionMapWidget::LibraryDock::projectTreeExpandActive()
{
    if (m_view.projectModel())
        m_view.projectModel()->expandActiveProjects();
}

void AIActionMapWidget::LibraryDock::projectTreeCollapseAll()
{
    if (m_view.projectModel())
        m_view.projectModel()->collapseAllProjects();
}

void AIActionMapWidget::LibraryDock::contextTreeExpandAll()
{
    if (m_view.contextModel())
        m_view.contextModel()->expandAllContexts();
}

void AIActionMapWidget::LibraryDock::contextTreeCollapseAll()
{
    if (m_view.contextModel())
        m_view.contextModel()->collapseAllContexts();
}

// ---- Look ------------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::setLibraryUIStyle(int style)
{
    // The argument is only kept here. The look applied below comes from the stored setting, with 2
    // when none is saved.
    uiStyle = style;
    const int look = QSettings().value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 2).toInt();
    // Dark and solid are derived separately. Look 2 gives dark with solid 0, look 5 dark with
    // solid 1, look 1 light with solid 0, look 3 light with solid 2; any other value is light with
    // solid 1.
    const bool dark = look == 2 || look == 5;
    int solid = 1;
    if (look == 3)
        solid = 2;
    else if (look == 1 || look == 2)
        solid = 0;
    if (m_view._sceneRoot) {
        m_view._sceneRoot->setProperty("libraryDarkUIStyle", dark);
        m_view._sceneRoot->setProperty("librarySolidBackgroundColor_", solid);
    }
    if (m_view._applicationRoot)
        m_view._applicationRoot->setProperty("uiStyle", dark ? 1 : 0);
    // The models are styled even when there is no scene root yet; missing models are skipped.
    for (ProjectListModel *model :
         {m_view.focusModel(), m_view.projectModel(), m_view.contextModel()}) {
        if (!model)
            continue;
        model->setIconColorIsWhite(dark);
        model->setIconStyleByIndex(dark ? 1 : 0);
    }
    m_view.loadInspectorUIStyle();
}

void AIActionMapWidget::LibraryDock::setLibraryUISize(int tabSize, int fontSize)
{
    // The parameters hide the members of the same name, so this-> is needed to store them.
    this->tabSize = tabSize;
    this->fontSize = fontSize;
    if (QQuickItem *list = m_view.sceneItem(kLibraryListLibrarytrees)) {
        list->setProperty("uiTabSize", tabSize);
        list->setProperty("uiFontSize", fontSize);
    }
}

// What QML, the other controllers and the tests call on the view, handed on.

void TaskViewLibraryFace::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    // This and the methods below keep no state of their own; m_library must exist before any of
    // them is called.
    self().m_library->presetProjectLoadOptions(showPaused, showCanceled, showCompleted);
}

void TaskViewLibraryFace::presetProjectSortOrder(int order)
{
    // Despite the shared prefix, this does more than presetProjectLoadOptions(): the setter also
    // updates the list at once.
    self().m_library->setProjectSortOrder(order);
}

void TaskViewLibraryFace::presetContextSortOrder(int order)
{
    self().m_library->setContextSortOrder(order);
}

void TaskViewLibraryFace::reloadProject(const QString &uid)
{
    self().m_library->reloadProject(uid);
}

void TaskViewLibraryFace::reloadContext(const QString &uid)
{
    self().m_library->reloadContext(uid);
}

void TaskViewLibraryFace::reloadLibrary()
{
    self().m_library->reloadLibrary();
}

void TaskViewLibraryFace::addFocus()
{
    self().m_library->addFocus();
}

void TaskViewLibraryFace::reloadLibrarySectionForSearch(const QString &searchstring)
{
    self().m_library->reloadLibrarySectionForSearch(searchstring);
}

void TaskViewLibraryFace::collapseLibrarySection(const QString &uid)
{
    self().m_library->collapseLibrarySection(uid);
}

void TaskViewLibraryFace::expandLibrarySection(const QString &uid)
{
    self().m_library->expandLibrarySection(uid);
}

void TaskViewLibraryFace::libraryExpandAll()
{
    self().m_library->libraryExpandAll();
}

void TaskViewLibraryFace::libraryCollapseAll()
{
    self().m_library->libraryCollapseAll();
}

void TaskViewLibraryFace::libraryExpandActive()
{
    self().m_library->libraryExpandActive();
}

void TaskViewLibraryFace::projectTreeExpandAll()
{
    self().m_library->projectTreeExpandAll();
}

void TaskViewLibraryFace::projectTreeExpandActive()
{
    self().m_library->projectTreeExpandActive();
}

void TaskViewLibraryFace::projectTreeCollapseAll()
{
    self().m_library->projectTreeCollapseAll();
}

void TaskViewLibraryFace::contextTreeExpandAll()
{
    self().m_library->contextTreeExpandAll();
}

void TaskViewLibraryFace::contextTreeCollapseAll()
{
    self().m_library->contextTreeCollapseAll();
}

void TaskViewLibraryFace::setLibraryUIStyle(int style)
{
    self().m_library->setLibraryUIStyle(style);
}

void TaskViewLibraryFace::setLibraryUISize(int tabSize, int fontSize)
{
    self().m_library->setLibraryUISize(tabSize, fontSize);
}
