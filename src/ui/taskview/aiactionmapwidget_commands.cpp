#include "ui/taskview/aiactionmapwidget.h"

#include "core/urlopener.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/logging.h"

#include <QSettings>
#include <QVariantMap>

int AIActionMapWidget::aidflag() const
{
    return m_aidflag;
}

void AIActionMapWidget::setAidflag(int aidflag)
{
    m_aidflag = aidflag;
}

int AIActionMapWidget::itemSorting() const
{
    return m_itemSorting;
}

int AIActionMapWidget::ribbonAIDFilterIconId() const
{
    return m_ribbonAIDFilterIconId;
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    const QObject *sidebar = m_sceneRoot ? m_sceneRoot->findChild<QObject *>(QStringLiteral("menu_content_")) : nullptr;
    return sidebar ? sidebar->property("selectedUID").toString() : QString();
}

QString AIActionMapWidget::selectedLibraryTypeIdentifier() const
{
    const QObject *sidebar = m_sceneRoot ? m_sceneRoot->findChild<QObject *>(QStringLiteral("menu_content_")) : nullptr;
    if (!sidebar)
        return {};
    return sidebar->property("currentTab").toInt() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

bool AIActionMapWidget::projectDockIsVisible() const
{
    return QSettings().value(QStringLiteral("MainWindow/projectDock"), true).toBool();
}

int AIActionMapWidget::getProjectDockWidthFromSettings() const
{
    standIn("getProjectDockWidthFromSettings");
    return 280;
}

QString AIActionMapWidget::addSubprojectForProject(const QString &uid, const QString &title)
{
    if (!m_projectModel)
        return {};
    const QString parentUID = uid.isEmpty() ? selectedLibraryUID() : uid;
    const QModelIndex parent = parentUID.isEmpty() ? QModelIndex() : m_projectModel->indexForUID(parentUID);
    const QString newUID = m_projectModel->appendRowAsChildReturningUID(1, parent, title, QString(),
                                                                        QStringLiteral("P"), 0);
    m_projectModel->reloadProjects();
    if (!newUID.isEmpty() && m_model && !m_model->setProjectHueForProjectUID(newUID, 165))
        qCDebug(lcUiTaskview) << "no colour for the new project" << newUID;
    return newUID;
}

QString AIActionMapWidget::projectCounterForUID(const QString &uid) const
{
    for (ProjectListModel *library : {m_projectModel.data(), m_focusModel.data()}) {
        if (!library)
            continue;
        const QModelIndex index = library->indexForUID(uid);
        if (index.isValid())
            return index.sibling(index.row(), ProjectListModel::CountColumn).data().toString();
    }
    return ProjectListModel::countItemsForProject(uid, 0);
}

int AIActionMapWidget::currentFilterIndex() const
{
    return m_scopeFilterIndex;
}

int AIActionMapWidget::currentFilterSelector() const
{
    return m_scopeFilterSelector;
}

QString AIActionMapWidget::projectFilterUID(int index) const
{
    return m_projectFilterUIDs.value(index);
}

QString AIActionMapWidget::contextFilterUID(int index) const
{
    return m_contextFilterUIDs.value(index);
}

QMap<QString, int> AIActionMapWidget::searchFilterMap() const
{
    return m_searchFilters;
}

int AIActionMapWidget::searchFilterLimit() const
{
    return m_searchFilterLimit;
}

int AIActionMapWidget::pickerbarSelection() const
{
    return m_pickerbarSelection;
}

QString AIActionMapWidget::pickerbarCalendarSelection() const
{
    return _pickerbarCalendarDTS;
}

bool AIActionMapWidget::isSearchActive() const
{
    return m_searchActive;
}

bool AIActionMapWidget::isEnabled(AIActionBarButton button) const
{
    return m_buttonEnabled.value(button, true);
}

bool AIActionMapWidget::isChecked(AIActionBarButton button) const
{
    return m_buttonChecked.value(button, false);
}

AIActionDockContextMenuProxy *AIActionMapWidget::contextMenuProxy() const
{
    return m_contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionMapWidget::libraryContextMenuProxy() const
{
    return m_libraryContextMenuProxy;
}

void AIActionMapWidget::setScopeBarChoice(int selector, int index)
{
    m_scopeFilterSelector = selector;
    m_scopeFilterIndex = index;
}

void AIActionMapWidget::setScopeBarUIDLists(const QStringList &projectUIDs,
                                            const QStringList &contextUIDs)
{
    m_projectFilterUIDs = projectUIDs;
    m_contextFilterUIDs = contextUIDs;
}

void AIActionMapWidget::setSearchFilterMap(const QMap<QString, int> &filters)
{
    m_searchFilters = filters;
}

void AIActionMapWidget::setSearchFilterLimit(int limit)
{
    m_searchFilterLimit = limit;
}

void AIActionMapWidget::addProject(int category, bool createAsSubproject)
{
    Q_UNUSED(category)
    Q_UNUSED(createAsSubproject)
    standIn("addProject");
}

void AIActionMapWidget::addProject()
{
    addProject(0, false);
}

void AIActionMapWidget::exportSelectedProject()
{
    standIn("exportSelectedProject");
}

void AIActionMapWidget::addContext(bool createAsSubcontext)
{
    Q_UNUSED(createAsSubcontext)
    standIn("addContext");
}

void AIActionMapWidget::addContext()
{
    addContext(false);
}

void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    standIn("deleteSelectedItemFromLibrary");
}

void AIActionMapWidget::addProjectFromTemplate()
{
    standIn("addProjectFromTemplate");
}

void AIActionMapWidget::hideProjectFromTemplatePicker()
{
    standIn("hideProjectFromTemplatePicker");
}

void AIActionMapWidget::presetProjectLoadOptions(bool showPaused, bool showCanceled,
                                                 bool showCompleted)
{
    m_presetShowPaused = showPaused;
    m_presetShowCanceled = showCanceled;
    m_presetShowCompleted = showCompleted;
}

void AIActionMapWidget::presetProjectSortOrder(int order)
{
    m_presetProjectSortOrder = order;
}

void AIActionMapWidget::presetContextSortOrder(int order)
{
    m_presetContextSortOrder = order;
}

void AIActionMapWidget::reloadProject(const QString &uid)
{
    if (!m_projectModel)
        return;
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
    if (uid.isEmpty())
        m_contextModel->reloadContexts();
    else
        m_contextModel->reloadContextFromDatabaseForUID(uid);
}

void AIActionMapWidget::reloadLibrary()
{
    if (m_focusModel)
        m_focusModel->reloadFocuses();
    if (m_projectModel)
        m_projectModel->reloadProjects();
    if (m_contextModel)
        m_contextModel->reloadContexts();
}

void AIActionMapWidget::loadProjectDockWidth(int width)
{
    Q_UNUSED(width)
    standIn("loadProjectDockWidth");
}

void AIActionMapWidget::projectTreeExpandAll()
{
    standIn("projectTreeExpandAll");
}

void AIActionMapWidget::projectTreeExpandActive()
{
    standIn("projectTreeExpandActive");
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    standIn("projectTreeCollapseAll");
}

void AIActionMapWidget::contextTreeExpandAll()
{
    standIn("contextTreeExpandAll");
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    standIn("contextTreeCollapseAll");
}

void AIActionMapWidget::updateProjectCounterForUID(const QString &uid)
{
    for (ProjectListModel *library : {m_projectModel.data(), m_focusModel.data()}) {
        if (!library)
            continue;
        const QModelIndex index = library->indexForUID(uid);
        if (index.isValid())
            library->updateCountForIndex(index);
    }
}

void AIActionMapWidget::updateContextCounterForUID(const QString &uid)
{
    if (!m_contextModel)
        return;
    const QModelIndex index = m_contextModel->indexForUID(uid);
    if (index.isValid())
        m_contextModel->updateCountForIndex(index);
}

void AIActionMapWidget::focusSearchField()
{
    standIn("focusSearchField");
}


void AIActionMapWidget::startSearch()
{
    standIn("startSearch");
}

void AIActionMapWidget::qmlExitButtonPressed()
{
    standIn("qmlExitButtonPressed");
}

void AIActionMapWidget::deactivateSearch()
{
    m_searchActive = false;
}

void AIActionMapWidget::moveAllOverdueToToday()
{
    standIn("moveAllOverdueToToday");
}

void AIActionMapWidget::dbConnectionDidChange()
{
    standIn("dbConnectionDidChange");
}

void AIActionMapWidget::setLibraryUIStyle(int style)
{
    Q_UNUSED(style)
    standIn("setLibraryUIStyle");
}

void AIActionMapWidget::setLibraryUISize(int tabSize, int fontSize)
{
    Q_UNUSED(tabSize)
    Q_UNUSED(fontSize)
    standIn("setLibraryUISize");
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
    standIn("reloadBackstageSettingsForCalendar");
}

void AIActionMapWidget::showLibraryInspector()
{
    standIn("showLibraryInspector");
}

void AIActionMapWidget::hidePreferences()
{
    emit requestHidePreferences();
}

void AIActionMapWidget::reloadValuesForContextSettingsInspector()
{
    standIn("reloadValuesForContextSettingsInspector");
}

void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    standIn("reloadValuesForProjectSettingsInspector");
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    QSettings().setValue(QStringLiteral("MainWindow/projectDock"), visible);
}

void AIActionMapWidget::setPickerbarExpanded(bool expanded)
{
    Q_UNUSED(expanded)
    standIn("setPickerbarExpanded");
}

void AIActionMapWidget::revealFolder(const QString &path)
{
    // A file URL built from the path: "#" or "?" in a folder name stay part
    // of the name.
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCDebug(lcUiTaskview) << "the file manager did not open" << path;
}

void AIActionMapWidget::showHelpOverlay()
{
    standIn("showHelpOverlay");
}

void AIActionMapWidget::setContextMenuProxy(AIActionDockContextMenuProxy *proxy)
{
    m_contextMenuProxy = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy)
{
    m_libraryContextMenuProxy = proxy;
}

void AIActionMapWidget::reloadCalendarBar()
{
    standIn("reloadCalendarBar");
}

void AIActionMapWidget::reloadDurationBar()
{
    standIn("reloadDurationBar");
}

void AIActionMapWidget::setPickerbarSelection(int index)
{
    m_pickerbarSelection = index;
    _pickerbarDateIndex = index;
    _pickerbarDurationIndex = index;
    _pickerbarCalendarDTS.clear();
}

void AIActionMapWidget::setPickerBarSelectionByDate(const QDateTime &start, const QDateTime &end)
{
    int found = -1;
    if (m_calendarBar) {
        for (int i = 0; i < m_calendarBar->count(); ++i) {
            const CalendarBarObject *bucket = m_calendarBar->at(i);
            if (bucket->start() == start && bucket->end() == end) {
                found = i;
                break;
            }
        }
    }
    m_pickerbarSelection = found;
}

void AIActionMapWidget::setPickerBarSelectionByDuration(int lower, int upper)
{
    int found = -1;
    if (m_durationBar) {
        for (int i = 0; i < m_durationBar->count(); ++i) {
            const CalendarBarObject *bucket = m_durationBar->at(i);
            if (bucket->duration() == lower && bucket->durationEnd() == upper) {
                found = i;
                break;
            }
        }
    }
    m_pickerbarSelection = found;
}

void AIActionMapWidget::pickerbarCalendarSelectionChanged(const QString &dts)
{
    _pickerbarCalendarDTS = dts;
    emit reloadByDateBarSelection();
}

void AIActionMapWidget::setEnabled(AIActionBarButton button, bool enabled)
{
    m_buttonEnabled.insert(button, enabled);
}

void AIActionMapWidget::setChecked(AIActionBarButton button, bool checked)
{
    m_buttonChecked.insert(button, checked);
}

void AIActionMapWidget::setDefaultViewStyleEnabledForProject(const QString &uid, int enabled)
{
    QSettings().setValue(QStringLiteral("DefaultViewStyleEnabledForProject-") + uid, enabled);
}

void AIActionMapWidget::setDefaultViewStyleForProject(const QString &uid, int style)
{
    QSettings().setValue(QStringLiteral("DefaultViewStyleForProject-") + uid, style);
}
