#include "ui/taskview/aiactionmapwidget.h"

#include "app/xaglobals.h"
#include "core/urlopener.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/calendarbarlist.h"

#include <QImage>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QUrl>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSettings>

Q_LOGGING_CATEGORY(lcTaskView, "kestrune.ui.taskview")

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ActionMapWidget"));
    initPickerBarList();
}

AIActionMapWidget::~AIActionMapWidget() = default;

void AIActionMapWidget::standIn(const char *member) const
{
    m_recordedCalls.append(QString::fromLatin1(member));
    if (!m_loggedStandIns.contains(member)) {
        m_loggedStandIns.insert(member);
        qCDebug(lcTaskView) << "the task view does not draw this yet:" << member;
    }
}

QStringList AIActionMapWidget::recordedCalls() const
{
    return m_recordedCalls;
}

void AIActionMapWidget::clearRecordedCalls()
{
    m_recordedCalls.clear();
}

ActionModel *AIActionMapWidget::model() const
{
    return m_model;
}

QItemSelectionModel *AIActionMapWidget::selectionModel() const
{
    return m_selectionModel;
}

QModelIndex AIActionMapWidget::currentIndex() const
{
    return m_selectionModel ? m_selectionModel->currentIndex() : QModelIndex();
}

QString AIActionMapWidget::currentModelUID() const
{
    return m_model ? m_model->currentModelUID() : QString();
}

void AIActionMapWidget::setModel(ActionModel *model, bool restore)
{
    Q_UNUSED(restore)
    if (m_model && m_model != model)
        disconnect(m_model, nullptr, this, nullptr);
    if (model && m_model != model) {
        connect(model, &QAbstractItemModel::layoutChanged, this, [this]() {
            if (m_autoReload)
                rebuildScene();
        });
    }
    m_model = model;
    // The old selection model points into the old model; it goes with it.
    QItemSelectionModel *previous = m_selectionModel;
    m_selectionModel = new QItemSelectionModel(model, this);
    if (previous)
        previous->deleteLater();
    // The provisional scene lists the shown model as it is, under the list
    // and bar entry it was loaded for.
    if (m_sceneContext) {
        m_sceneContext->setContextProperty(QStringLiteral("qtShownListUID"), m_currentProjectUID);
        m_sceneContext->setContextProperty(QStringLiteral("qtPickerbarSelection"), m_pickerbarSelection);
        // The bars are made anew each day.
        m_sceneContext->setContextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"),
                                           QVariant::fromValue<QObject *>(m_calendarBar));
        m_sceneContext->setContextProperty(QStringLiteral("sideBarFilterDurationButtonModel"),
                                           QVariant::fromValue<QObject *>(m_durationBar));
        m_sceneContext->setContextProperty(QStringLiteral("qtShownTaskModel"), QVariant::fromValue<QObject *>(m_model));
    }
    rebuildScene();
}

void AIActionMapWidget::rebuildScene()
{
    ++m_sceneBuildCount;
}

int AIActionMapWidget::sceneBuildCount() const
{
    return m_sceneBuildCount;
}

void AIActionMapWidget::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)
{
    if (autoLoadPreviewSettings)
        setNumberOfPreviewLines(defaultNumberOfPreviewLinesForMapStyle(style));
    if (m_mapStyle == style)
        return;
    m_mapStyle = style;
    emit mapStyleChanged();
}

AIActionMapWidget::XA_MapStyles AIActionMapWidget::mapStyle() const
{
    return m_mapStyle;
}

int AIActionMapWidget::defaultNumberOfPreviewLinesForMapStyle(XA_MapStyles style) const
{
    const char *key = nullptr;
    switch (style) {
    case MindMapStyle:
        key = "lrDiagramViewNodeStyle";
        break;
    case WorkBreakdownStyle:
        key = "wbsViewNodeStyle";
        break;
    case TaskListStyle:
        key = "taskViewNodeStyle";
        break;
    case KanbanStyle:
        key = "kanbanViewNodeStyle";
        break;
    default:
        return 0;
    }
    bool ok = false;
    const int lines = QSettings().value(QLatin1String(key), 0).toInt(&ok);
    if (!ok || lines == -2)
        return 0;
    return lines;
}

int AIActionMapWidget::numberOfPreviewLines() const
{
    return m_numberOfPreviewLines;
}

void AIActionMapWidget::setNumberOfPreviewLines(int number)
{
    if (m_numberOfPreviewLines == number)
        return;
    m_numberOfPreviewLines = number;
    emit numberOfPreviewLinesChanged();
}

void AIActionMapWidget::setGroupingStyle(XA_GroupingStyles style)
{
    m_groupingStyle = style;
}

AIActionMapWidget::XA_GroupingStyles AIActionMapWidget::groupingStyle() const
{
    return m_groupingStyle;
}

void AIActionMapWidget::applyGroupingStyle(int grouping)
{
    const XA_GroupingStyles style = grouping == 1 ? GroupedByProject : Ungrouped;
    setGroupingStyle(style);
    const QString uid = currentModelUID();
    if (uid.startsWith(QLatin1String("INTERNAL REVIEW")))
        QSettings().setValue(QStringLiteral("defaultGroupingStyleFor") + uid, int(style));
    emit requestReload();
}

void AIActionMapWidget::setMemberType(int memberType)
{
    m_memberType = memberType;
}

int AIActionMapWidget::memberType() const
{
    return m_memberType;
}

void AIActionMapWidget::setPrevHistoryCount(int count)
{
    m_prevHistoryCount = count;
}

void AIActionMapWidget::setNextHistoryCount(int count)
{
    m_nextHistoryCount = count;
}

int AIActionMapWidget::prevHistoryCount() const
{
    return m_prevHistoryCount;
}

int AIActionMapWidget::nextHistoryCount() const
{
    return m_nextHistoryCount;
}

QString AIActionMapWidget::searchText() const
{
    return m_searchText;
}

void AIActionMapWidget::initPickerBarList()
{
    replaceBars();
}

void AIActionMapWidget::replaceBars()
{
    // A bar never recomputes its dates, so a new day means new lists. The
    // old ones may still be what the QML shows until it is told otherwise.
    if (m_calendarBar)
        m_calendarBar->deleteLater();
    if (m_durationBar)
        m_durationBar->deleteLater();
    m_calendarBar = new CalendarBarList(CalendarBarList::DateBar);
    m_calendarBar->setParent(this);
    m_durationBar = new CalendarBarList(CalendarBarList::DurationBar);
    m_durationBar->setParent(this);
}

CalendarBarList *AIActionMapWidget::calendarBarList() const
{
    return m_calendarBar;
}

CalendarBarList *AIActionMapWidget::durationBarList() const
{
    return m_durationBar;
}

ProjectListModel *AIActionMapWidget::projectModel() const
{
    return m_projectModel;
}

int AIActionMapWidget::leftMapInset() const
{
    standIn("leftMapInset");
    return 0;
}

bool AIActionMapWidget::isEditing() const
{
    standIn("isEditing");
    return false;
}

int AIActionMapWidget::selectionCount() const
{
    return m_selectionModel ? m_selectionModel->selectedRows().size() : 0;
}

QString AIActionMapWidget::rootNodeUID() const
{
    standIn("rootNodeUID");
    return {};
}

QQuickItem *AIActionMapWidget::nodeForUID(const QString &uid) const
{
    Q_UNUSED(uid)
    standIn("nodeForUID");
    return nullptr;
}

QString AIActionMapWidget::currentTitle() const
{
    // Until the top bar is drawn: the name the list's UID stands for.
    standIn("currentTitle");
    if (!m_model)
        return {};
    const QString uid = currentModelUID();
    if (currentProjectLoadFlag() == 1) {
        const QString context = m_model->getContextNameForContextUID(uid);
        if (!context.isEmpty())
            return context;
    }
    return m_model->getProjectNameForProjectUID(uid, false);
}

QString AIActionMapWidget::hrtextForDayPickerSelection() const
{
    const QDateTime start = getStartDateTimeForDayPickerSelection();
    const QDateTime end = getEndDateTimeForDayPickerSelection();
    if (!start.isValid())
        return {};
    const QString from = start.toLocalTime().date().toString(Qt::TextDate);
    const QString till = end.isValid() ? end.toLocalTime().date().toString(Qt::TextDate) : from;
    return till == from ? from : from + QStringLiteral(" - ") + till;
}

QString AIActionMapWidget::hrtextForDurationPickerSelection() const
{
    return QString::number(qMax(0, getEndDurationForDurationPickerSelection())) + QStringLiteral(" Mins");
}

void AIActionMapWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    m_privateCloudSyncController = controller;
    for (ProjectListModel *library : {m_focusModel.data(), m_projectModel.data(), m_contextModel.data()})
        if (library)
            library->setPrivateCloudSyncController(controller);
}

XAPrivateCloudSyncController *AIActionMapWidget::privateCloudSyncController() const
{
    return m_privateCloudSyncController;
}

void AIActionMapWidget::initSceneView(QQmlApplicationEngine *engine, QObject *root)
{
    standIn("initSceneView");
    if (!engine || !root)
        return;
    if (!m_focusModel || !m_projectModel || !m_contextModel)
        changeDB(QSqlDatabase::database(QStringLiteral("MASTER"), true));
    m_sceneRoot = root;
    m_sceneContext = engine->rootContext();
    const QVariant applicationHandler = root->property("applicationHandler");
    const QList<QPair<QString, QVariant>> properties{
        {QStringLiteral("focusSelectionModel"), QVariant::fromValue<QObject *>(m_focusModel)},
        {QStringLiteral("projectSelectionModel"), QVariant::fromValue<QObject *>(m_projectModel)},
        {QStringLiteral("contextSelectionModel"), QVariant::fromValue<QObject *>(m_contextModel)},
        {QStringLiteral("sideBarFilterCalendarButtonModel"), QVariant::fromValue<QObject *>(m_calendarBar)},
        {QStringLiteral("sideBarFilterDurationButtonModel"), QVariant::fromValue<QObject *>(m_durationBar)},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("QtApplicationHandler"), applicationHandler},
        {QStringLiteral("qtShownListUID"), m_currentProjectUID},
        {QStringLiteral("qtPickerbarSelection"), m_pickerbarSelection},
        {QStringLiteral("qtShownTaskModel"), QVariant::fromValue<QObject *>(m_model)},
    };
    for (const auto &property : properties)
        m_sceneContext->setContextProperty(property.first, property.second);
    selectLibraryTab(m_libraryTab);
}

void AIActionMapWidget::changeDB(QSqlDatabase db)
{
    // The three library models of the sidebar, made on first use.
    struct Library
    {
        QPointer<ProjectListModel> *model;
        int type;
    };
    const Library libraries[] = {{&m_focusModel, ProjectListModel::LibraryModel},
                                 {&m_projectModel, ProjectListModel::ProjectsModel},
                                 {&m_contextModel, ProjectListModel::ContextsModel}};
    for (const Library &library : libraries) {
        if (*library.model) {
            (*library.model)->changeDB(db, true);
            continue;
        }
        *library.model = new ProjectListModel(db, QString(), QString(), 1, 0, library.type,
                                              QString(), true, false, this);
        (*library.model)->setPrivateCloudSyncController(m_privateCloudSyncController);
    }
}

bool AIActionMapWidget::grabWindowToFile(const QString &path, QString *errorString)
{
    auto fail = [&](const QString &reason) {
        qCWarning(lcTaskView) << "Window picture not written:" << path << reason;
        if (errorString)
            *errorString = reason;
        return false;
    };
    // The main QML root is the window itself; an item would name its window.
    QObject *root = qmlRootItem();
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window)
        if (auto *item = qobject_cast<QQuickItem *>(root))
            window = item->window();
    if (!window)
        return fail(tr("There is no window to take a picture of."));
    const QImage picture = window->grabWindow();
    if (picture.isNull())
        return fail(tr("The window could not be captured."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!picture.save(&file, "PNG") || !file.commit())
        return fail(file.errorString().isEmpty() ? tr("The picture could not be written.") : file.errorString());
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCWarning(lcTaskView) << "No application opened" << path;
    return true;
}

void AIActionMapWidget::startupFinised()
{
    m_startupRunning = false;
}

void AIActionMapWidget::initInspector()
{
    standIn("initInspector");
}

void AIActionMapWidget::closingWindow()
{
    emit appWindowClosing();
}

void AIActionMapWidget::closeAllPickers(void *except, bool animated)
{
    Q_UNUSED(except)
    Q_UNUSED(animated)
    standIn("closeAllPickers");
}

void AIActionMapWidget::closeAllPickers()
{
    closeAllPickers(nullptr, false);
}

void AIActionMapWidget::importProjectFromTemplateFileRequested(const QString &fileName)
{
    Q_UNUSED(fileName)
    standIn("importProjectFromTemplateFileRequested");
}

void AIActionMapWidget::importProjectFromIncludedTemplateRequested(const QString &templateName)
{
    Q_UNUSED(templateName)
    standIn("importProjectFromIncludedTemplateRequested");
}

void AIActionMapWidget::saveCachedUpdate()
{
    standIn("saveCachedUpdate");
}

void AIActionMapWidget::hideContextMenu()
{
    standIn("hideContextMenu");
}

void AIActionMapWidget::deselectAll(const QString &except)
{
    Q_UNUSED(except)
    if (m_selectionModel)
        m_selectionModel->clear();
    emit selectionChanged(QModelIndex());
}

void AIActionMapWidget::viewStyleChanged()
{
    setModel(m_model, false);
}

void AIActionMapWidget::reloadRootNode()
{
    standIn("reloadRootNode");
}

void AIActionMapWidget::loadInspectorValues()
{
    standIn("loadInspectorValues");
}

void AIActionMapWidget::reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged)
{
    Q_UNUSED(projectsChanged)
    Q_UNUSED(contextsChanged)
    standIn("reloadScopeBarAfterChanges");
}

void AIActionMapWidget::disableAutoReload()
{
    m_autoReload = false;
}

void AIActionMapWidget::enableAutoReload()
{
    m_autoReload = true;
}

void AIActionMapWidget::clearSelection()
{
    if (m_selectionModel)
        m_selectionModel->clear();
}

void AIActionMapWidget::reloadAndFocusDocument()
{
    reload(false);
}

void AIActionMapWidget::focusItem(QQuickItem *node)
{
    Q_UNUSED(node)
    standIn("focusItem");
}

void AIActionMapWidget::editInspectorTitle()
{
    standIn("editInspectorTitle");
}

void AIActionMapWidget::hideMyDayPanel()
{
    standIn("hideMyDayPanel");
}

void AIActionMapWidget::reload(bool restore)
{
    Q_UNUSED(restore)
    rebuildScene();
}

void AIActionMapWidget::reloadCalendarBarCounters()
{
    standIn("reloadCalendarBarCounters");
}

void AIActionMapWidget::setBackgroundColor(const QColor &color)
{
    Q_UNUSED(color)
    standIn("setBackgroundColor");
}

void AIActionMapWidget::setBackgroundFromIntegratedImage(const QString &title)
{
    Q_UNUSED(title)
    standIn("setBackgroundFromIntegratedImage");
}

void AIActionMapWidget::loadInspectorUIBackgroundStyle()
{
    standIn("loadInspectorUIBackgroundStyle");
}

void AIActionMapWidget::loadInspectorUIStyle()
{
    standIn("loadInspectorUIStyle");
}

void AIActionMapWidget::loadFilterBarUIBackgroundStyle()
{
    standIn("loadFilterBarUIBackgroundStyle");
}

void AIActionMapWidget::loadFilterBarUIStyle()
{
    standIn("loadFilterBarUIStyle");
}

void AIActionMapWidget::loadTopBarUIBackgroundStyle()
{
    standIn("loadTopBarUIBackgroundStyle");
}

void AIActionMapWidget::loadTopBarUIStyle()
{
    standIn("loadTopBarUIStyle");
}

void AIActionMapWidget::loadActionBarUIBackgroundStyle()
{
    standIn("loadActionBarUIBackgroundStyle");
}

void AIActionMapWidget::loadActionBarUIStyle()
{
    standIn("loadActionBarUIStyle");
}

void AIActionMapWidget::currentListNeedsRecount()
{
    standIn("currentListNeedsRecount");
}
