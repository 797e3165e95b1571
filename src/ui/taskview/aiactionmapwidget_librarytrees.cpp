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

void AIActionMapWidget::LibraryDock::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    presetShowPaused = showPaused;
    presetShowCanceled = showCanceled;
    presetShowCompleted = showCompleted;
}

void AIActionMapWidget::LibraryDock::setProjectSortOrder(int order)
{
    presetProjectSortOrder = order;
    if (QQuickItem *list = m_view.sceneItem(kLibraryListLibrarytrees))
        list->setProperty("projectSortOrder", order);
}

void AIActionMapWidget::LibraryDock::setContextSortOrder(int order)
{
    presetContextSortOrder = order;
    if (QQuickItem *list = m_view.sceneItem(kLibraryListLibrarytrees))
        list->setProperty("contextSortOrder", order);
}

ProjectListModel::LoadOptions AIActionMapWidget::LibraryDock::loadOptions(int modelType) const
{
    if (modelType != ProjectListModel::ProjectsModel && modelType != ProjectListModel::ContextsModel)
        return {};
    return {presetProjectSortOrder, presetContextSortOrder, presetShowPaused, presetShowCanceled,
            presetShowCompleted};
}

void AIActionMapWidget::LibraryDock::showSortOrders()
{
    setProjectSortOrder(presetProjectSortOrder);
    setContextSortOrder(presetContextSortOrder);
}

// ---- Reloads ---------------------------------------------------------------------

void AIActionMapWidget::LibraryDock::reloadProject(const QString &uid)
{
    if (!m_view.projectModel())
        return;
    m_view.projectModel()->setProjectSortOrder(presetProjectSortOrder);
    m_view.projectModel()->setProjectLoadOptions(presetShowPaused, presetShowCanceled, presetShowCompleted);
    if (uid.isEmpty())
        m_view.projectModel()->reloadProjects();
    else
        m_view.projectModel()->reloadProjectFromDatabaseForUID(uid);
    if (m_view.focusModel())
        m_view.focusModel()->reloadFocuses();
}

void AIActionMapWidget::LibraryDock::reloadContext(const QString &uid)
{
    if (!m_view.contextModel())
        return;
    m_view.contextModel()->setContextSortOrder(presetContextSortOrder);
    if (uid.isEmpty())
        m_view.contextModel()->reloadContexts();
    else
        m_view.contextModel()->reloadContextFromDatabaseForUID(uid);
}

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
    ProjectListModel *model = TaskViewPrivate::libraryTabModel(selectedLibraryTab(), m_view.focusModel(),
                                                               m_view.projectModel(), m_view.contextModel());
    if (!model)
        return;
    model->fullReloadFromDBWithSearch(searchstring);
    QmlCall::invoke(m_view.sceneItem(kLibraryListLibrarytrees), "refocusAfterSearch");
}

// ---- Expanding and collapsing ---------------------------------------------------

void AIActionMapWidget::LibraryDock::collapseLibrarySection(const QString &uid)
{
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

void AIActionMapWidget::LibraryDock::libraryExpandActive()
{
    if (selectedLibraryTab() == 1)
        projectTreeExpandActive();
}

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
    uiStyle = style;
    const int look = QSettings().value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 2).toInt();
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
    this->tabSize = tabSize;
    this->fontSize = fontSize;
    if (QQuickItem *list = m_view.sceneItem(kLibraryListLibrarytrees)) {
        list->setProperty("uiTabSize", tabSize);
        list->setProperty("uiFontSize", fontSize);
    }
}

// What QML, the other controllers and the tests call on the view, handed on.

void AIActionMapWidget::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    m_library->presetProjectLoadOptions(showPaused, showCanceled, showCompleted);
}

void AIActionMapWidget::presetProjectSortOrder(int order)
{
    m_library->setProjectSortOrder(order);
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    m_library->setContextSortOrder(order);
}

void AIActionMapWidget::reloadProject(const QString &uid)
{
    m_library->reloadProject(uid);
}

void AIActionMapWidget::reloadContext(const QString &uid)
{
    m_library->reloadContext(uid);
}

void AIActionMapWidget::reloadLibrary()
{
    m_library->reloadLibrary();
}

void AIActionMapWidget::addFocus()
{
    m_library->addFocus();
}

void AIActionMapWidget::reloadLibrarySectionForSearch(const QString &searchstring)
{
    m_library->reloadLibrarySectionForSearch(searchstring);
}

void AIActionMapWidget::collapseLibrarySection(const QString &uid)
{
    m_library->collapseLibrarySection(uid);
}

void AIActionMapWidget::expandLibrarySection(const QString &uid)
{
    m_library->expandLibrarySection(uid);
}

void AIActionMapWidget::libraryExpandAll()
{
    m_library->libraryExpandAll();
}

void AIActionMapWidget::libraryCollapseAll()
{
    m_library->libraryCollapseAll();
}

void AIActionMapWidget::libraryExpandActive()
{
    m_library->libraryExpandActive();
}

void AIActionMapWidget::projectTreeExpandAll()
{
    m_library->projectTreeExpandAll();
}

void AIActionMapWidget::projectTreeExpandActive()
{
    m_library->projectTreeExpandActive();
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    m_library->projectTreeCollapseAll();
}

void AIActionMapWidget::contextTreeExpandAll()
{
    m_library->contextTreeExpandAll();
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    m_library->contextTreeCollapseAll();
}

void AIActionMapWidget::setLibraryUIStyle(int style)
{
    m_library->setLibraryUIStyle(style);
}

void AIActionMapWidget::setLibraryUISize(int tabSize, int fontSize)
{
    m_library->setLibraryUISize(tabSize, fontSize);
}
