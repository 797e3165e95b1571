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

QVariantList AIActionMapWidget::importPickerList() const
{
    const auto row = [](const QString &title, const QString &action) {
        return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("action"), action}};
    };
    const QString separator = QStringLiteral("-");
    return {row(QStringLiteral("Import macOS Reminders..."),
                QStringLiteral("IMPORT_MACOS_REMINDERS")),
            row(separator, separator),
            row(QStringLiteral("Import Google Tasks..."), QStringLiteral("IMPORT_GOOGLE_TASKS")),
            row(separator, separator),
            row(tr("Import MindMap (.mm)..."), QStringLiteral("IMPORT_MM")),
            row(tr("Import MindMap (.mmap)..."), QStringLiteral("IMPORT_MMAP")),
            row(separator, separator),
            row(tr("Import from CSV File (.csv)..."), QStringLiteral("IMPORT_CSV"))};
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

AIActionDockContextMenuProxy *AIActionMapWidget::contextMenuProxy() const
{
    return m_contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionMapWidget::libraryContextMenuProxy() const
{
    return m_libraryContextMenuProxy;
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

void AIActionMapWidget::setItemSorting(int order)
{
    m_itemSorting = order;
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    if (m_aidflag == 0 || m_aidflag == 7)
        m_ribbonAIDFilterIconId = 0;
    else if (m_aidflag & 8)
        m_ribbonAIDFilterIconId = 1;
    else if (m_aidflag & 1)
        m_ribbonAIDFilterIconId = 2;
    else if (m_aidflag & 2)
        m_ribbonAIDFilterIconId = 3;
    else if (m_aidflag & 4)
        m_ribbonAIDFilterIconId = 4;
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

void AIActionMapWidget::moveAllOverdueToToday()
{
    standIn("moveAllOverdueToToday");
}

void AIActionMapWidget::dbConnectionDidChange()
{
    standIn("dbConnectionDidChange");
}

void AIActionMapWidget::importPickerSelectionChanged(const QString &action)
{
    if (action == QLatin1String("IMPORT_MACOS_REMINDERS"))
        emit importFromOSXReminderButtonPressed();
    else if (action == QLatin1String("IMPORT_GOOGLE_TASKS"))
        emit importFromGoogleTasksButtonPressed();
    else if (action == QLatin1String("IMPORT_MM"))
        emit importMindMapButtonPressed();
    else if (action == QLatin1String("IMPORT_MMAP"))
        emit importMindManagerMapButtonPressed();
    else if (action == QLatin1String("IMPORT_CSV"))
        emit importTaskListCSVButtonPressed();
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

void AIActionMapWidget::viewAsList(double scale)
{
    Q_UNUSED(scale)
    setMapStyle(TaskListStyle, false);
    emit requestReload();
}

void AIActionMapWidget::viewAsKanban(double scale)
{
    Q_UNUSED(scale)
    setMapStyle(KanbanStyle, false);
    emit requestReload();
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    QSettings().setValue(QStringLiteral("MainWindow/projectDock"), visible);
}

void AIActionMapWidget::selectItemByUID(const QString &uid, bool edit)
{
    Q_UNUSED(edit)
    if (!m_model)
        return;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    if (index.isValid())
        selectIndex(index);
}

void AIActionMapWidget::revealFolder(const QString &path)
{
    // A file URL built from the path: "#" or "?" in a folder name stay part
    // of the name.
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCDebug(lcUiTaskview) << "the file manager did not open" << path;
}

void AIActionMapWidget::setContextMenuProxy(AIActionDockContextMenuProxy *proxy)
{
    m_contextMenuProxy = proxy;
}

void AIActionMapWidget::setLibraryContextMenuProxy(AIProjectDockContextMenuProxy *proxy)
{
    m_libraryContextMenuProxy = proxy;
}

void AIActionMapWidget::setDefaultViewStyleEnabledForProject(const QString &uid, int enabled)
{
    QSettings().setValue(QStringLiteral("DefaultViewStyleEnabledForProject-") + uid, enabled);
}

void AIActionMapWidget::setDefaultViewStyleForProject(const QString &uid, int style)
{
    QSettings().setValue(QStringLiteral("DefaultViewStyleForProject-") + uid, style);
}

QList<QObject *> AIActionMapWidget::focusActionPickerList() const
{
    standIn("focusActionPickerList");
    return {};
}

QList<QObject *> AIActionMapWidget::projectsActionPickerList() const
{
    standIn("projectsActionPickerList");
    return {};
}

QList<QObject *> AIActionMapWidget::contextsActionPickerList() const
{
    standIn("contextsActionPickerList");
    return {};
}
