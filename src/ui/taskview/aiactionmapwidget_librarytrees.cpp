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

bool AIActionMapWidget::presetShowPausedProjects() const
{
    return m_library->presetShowPaused;
}

bool AIActionMapWidget::presetShowCanceledProjects() const
{
    return m_library->presetShowCanceled;
}

bool AIActionMapWidget::presetShowCompletedProjects() const
{
    return m_library->presetShowCompleted;
}

void AIActionMapWidget::presetProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    m_library->presetShowPaused = showPaused;
    m_library->presetShowCanceled = showCanceled;
    m_library->presetShowCompleted = showCompleted;
}

void AIActionMapWidget::presetProjectSortOrder(int order)
{
    m_library->presetProjectSortOrder = order;
    if (QQuickItem *list = sceneItem(kLibraryListLibrarytrees))
        list->setProperty("projectSortOrder", order);
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    m_library->presetContextSortOrder = order;
    if (QQuickItem *list = sceneItem(kLibraryListLibrarytrees))
        list->setProperty("contextSortOrder", order);
}

// ---- Reloads ---------------------------------------------------------------------

void AIActionMapWidget::reloadProject(const QString &uid)
{
    if (!m_projectModel)
        return;
    m_projectModel->setProjectSortOrder(m_library->presetProjectSortOrder);
    m_projectModel->setProjectLoadOptions(m_library->presetShowPaused, m_library->presetShowCanceled, m_library->presetShowCompleted);
    if (uid.isEmpty())
        m_projectModel->reloadProjects();
    else
        m_projectModel->reloadProjectFromDatabaseForUID(uid);
    if (m_focusModel)
        m_focusModel->reloadFocuses();
}

void AIActionMapWidget::reloadContext(const QString &uid)
{
    if (!m_contextModel)
        return;
    m_contextModel->setContextSortOrder(m_library->presetContextSortOrder);
    if (uid.isEmpty())
        m_contextModel->reloadContexts();
    else
        m_contextModel->reloadContextFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadLibrary()
{
    reloadFocus(QString());
    reloadProject(QString());
    reloadContext(QString());
}

void AIActionMapWidget::reloadFocus(const QString &uid)
{
    // The focus tree rebuilds with the project tree's reloads.
    Q_UNUSED(uid)
}

void AIActionMapWidget::addFocus()
{
    // Focus entries are fixed; there is nothing to add.
}

void AIActionMapWidget::reloadLibrarySectionForSearch(const QString &searchstring)
{
    ProjectListModel *model =
        TaskViewPrivate::libraryTabModel(selectedLibraryTab(), m_focusModel, m_projectModel, m_contextModel);
    if (!model)
        return;
    model->fullReloadFromDBWithSearch(searchstring);
    QmlCall::invoke(sceneItem(kLibraryListLibrarytrees), "refocusAfterSearch");
}

// ---- Expanding and collapsing ---------------------------------------------------

void AIActionMapWidget::collapseLibrarySection(const QString &uid)
{
    switch (selectedLibraryTab()) {
    case 0:
        if (m_focusModel)
            m_focusModel->collapseFocus(uid);
        break;
    case 1:
        if (m_projectModel)
            m_projectModel->collapseProject(uid);
        break;
    case 2:
        if (m_contextModel)
            m_contextModel->collapseContext(uid);
        break;
    default:
        break;
    }
}

void AIActionMapWidget::expandLibrarySection(const QString &uid)
{
    switch (selectedLibraryTab()) {
    case 0:
        if (m_focusModel)
            m_focusModel->expandFocus(uid);
        break;
    case 1:
        if (m_projectModel)
            m_projectModel->expandProject(uid);
        break;
    case 2:
        if (m_contextModel)
            m_contextModel->expandContext(uid);
        break;
    default:
        break;
    }
}

void AIActionMapWidget::libraryExpandAll()
{
    const int tab = selectedLibraryTab();
    if (tab == 2)
        contextTreeExpandAll();
    else if (tab == 1)
        projectTreeExpandAll();
}

void AIActionMapWidget::libraryCollapseAll()
{
    const int tab = selectedLibraryTab();
    if (tab == 2)
        contextTreeCollapseAll();
    else if (tab == 1)
        projectTreeCollapseAll();
}

void AIActionMapWidget::libraryExpandActive()
{
    if (selectedLibraryTab() == 1)
        projectTreeExpandActive();
}

void AIActionMapWidget::projectTreeExpandAll()
{
    if (m_projectModel)
        m_projectModel->expandAllProjects();
}

void AIActionMapWidget::projectTreeExpandActive()
{
    if (m_projectModel)
        m_projectModel->expandActiveProjects();
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    if (m_projectModel)
        m_projectModel->collapseAllProjects();
}

void AIActionMapWidget::contextTreeExpandAll()
{
    if (m_contextModel)
        m_contextModel->expandAllContexts();
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    if (m_contextModel)
        m_contextModel->collapseAllContexts();
}

// ---- Look ------------------------------------------------------------------------

void AIActionMapWidget::setLibraryUIStyle(int style)
{
    m_library->uiStyle = style;
    const int look = QSettings().value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 2).toInt();
    const bool dark = look == 2 || look == 5;
    int solid = 1;
    if (look == 3)
        solid = 2;
    else if (look == 1 || look == 2)
        solid = 0;
    if (_sceneRoot) {
        _sceneRoot->setProperty("libraryDarkUIStyle", dark);
        _sceneRoot->setProperty("librarySolidBackgroundColor_", solid);
    }
    if (_applicationRoot)
        _applicationRoot->setProperty("uiStyle", dark ? 1 : 0);
    for (ProjectListModel *model : {m_focusModel.data(), m_projectModel.data(), m_contextModel.data()}) {
        if (!model)
            continue;
        model->setIconColorIsWhite(dark);
        model->setIconStyleByIndex(dark ? 1 : 0);
    }
    loadInspectorUIStyle();
}

void AIActionMapWidget::setLibraryUISize(int tabSize, int fontSize)
{
    m_library->tabSize = tabSize;
    m_library->fontSize = fontSize;
    if (QQuickItem *list = sceneItem(kLibraryListLibrarytrees)) {
        list->setProperty("uiTabSize", tabSize);
        list->setProperty("uiFontSize", fontSize);
    }
}
