#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/commandsurfaces.h"
#include "ui/taskview/inspectors.h"
#include "ui/taskview/librarydock.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/noteattachments.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "core/urlopener.h"
#include "data/projecttemplateimporter.h"
#include "model/library/projectlistmodel.h"
#include "model/tasks/actionmodel.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/taskview/logging.h"

#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

using TaskViewPrivate::intSetting;

namespace names = QmlNames::TaskView;

Q_LOGGING_CATEGORY(lcTaskView, "kestrune.ui.taskview")

namespace {

bool runsOnTinyScreen()
{
    const XATheme *theme = xaTheme();
    return theme && theme->runsOnTinyScreen();
}

} // namespace

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
    , m_library(std::make_unique<LibraryDock>(*this))
    , m_notes(std::make_unique<NoteAttachments>(*this))
    , m_commands(std::make_unique<CommandSurfaces>(*this))
    , m_inspectors(std::make_unique<Inspectors>(*this))
    , m_interaction(std::make_unique<NodeInteraction>(*this))
    , m_build(std::make_unique<SceneBuild>(*this))
{
    setObjectName(QStringLiteral("ActionMapWidget"));

    // Each style starts at the scale it was last shown at; these are the
    // first ones.
    _listScale = 1.0;
    _kanbanScale = 1.0;
    _ganttScale = 1.0;
    if (runsOnTinyScreen()) {
        _mindMapScale = 0.5;
        _wbsScale = 0.5;
        _matrixScale = 0.8;
    } else {
        _mindMapScale = 0.8;
        _wbsScale = 0.8;
        _matrixScale = 1.0;
    }
    _minimumScale = 0.25;

    setMapStyle(WorkBreakdownStyle, false);

    _readOnly = true;
    _openMenu = nullptr;
    // The program's one handler where start-up made it; a view on its own
    // (tests, tools) keeps one of its own.
    _globalsHandler = xaGlobalsHandler() ? xaGlobalsHandler() : new XAGlobalsHandler(this);

    _pickerbarDateIndex = intSetting(QStringLiteral("reviewPreSelection"), 5);
    _pickerbarDurationIndex = intSetting(QStringLiteral("reviewByDurationPreSelection"), 2);
    initPickerBarList();

    QPalette tooltips = QToolTip::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tooltips.setColor(group, QPalette::ToolTipBase, QColor(200, 200, 200, 5));
        tooltips.setColor(group, QPalette::ToolTipText, QColor(84, 92, 101, 255));
    }
    QToolTip::setPalette(tooltips);

    _sceneRoot = nullptr;
    _scaleFactor = 1.0;
    _calendarPreview = nullptr;
    _style = 0;
    _filterBarStyle = 0;
    m_groupingStyle = Ungrouped;
    _columnStyle = 0;
    _cloudStatus = -2;

    _cloudLoginHandler = new AICloudLoginInspectorHandler(this);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::resetAllTablesRequested, this,
            &AIActionMapWidget::defaultResetAllTablesRequested);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested,
            this, &AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested, this,
            &AIActionMapWidget::defaultShowPrivateSyncSettingsRequested);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::pickerShowPage, this,
            &AIActionMapWidget::cloudLoginPickerShowPage);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::pickerResetLogin, this,
            &AIActionMapWidget::cloudPickerResetLogin);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail, this,
            &AIActionMapWidget::cloudPickerResetLoginWithEmail);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::sharePickerShowPage, this,
            &AIActionMapWidget::cloudSharePickerShowPage);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::shareStatusChanged, this,
            &AIActionMapWidget::cloudShareStatusChanged);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::uptimeModelChanged, this,
            &AIActionMapWidget::cloudLoginReloadUptimeHeader);

    // A new UI scale applies to the metrics at once.
    if (XATheme *theme = xaTheme())
        connect(theme, &XATheme::scaleChanged, this, [this]() { setMapStyle(_mapStyle, false); });
}

AIActionMapWidget::~AIActionMapWidget()
{
    cancelPendingWalk();
    hideContextMenu();
    // Their context names this view: none may outlive it.
    m_retiredItems.destroy();
}

QString AIActionMapWidget::platform() const
{
    return QStringLiteral("osx");
}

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
    m_operationLog.clear();
}

ActionModel *AIActionMapWidget::model() const
{
    return m_model;
}

QItemSelectionModel *AIActionMapWidget::selectionModel() const
{
    return _selectionModel;
}

QItemSelectionModel *AIActionMapWidget::shownSelectionModel() const
{
    return m_interaction->selectionModelForCurrentPanel();
}


int AIActionMapWidget::sceneBuildCount() const
{
    return m_sceneBuildCount;
}


AIActionMapWidget::XA_MapStyles AIActionMapWidget::mapStyle() const
{
    return _mapStyle;
}


int AIActionMapWidget::prevHistoryCount() const
{
    return m_prevHistoryCount;
}

int AIActionMapWidget::nextHistoryCount() const
{
    return m_nextHistoryCount;
}

void AIActionMapWidget::setPrevHistoryCount(int count)
{
    m_prevHistoryCount = count;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::historyCount, count);
}

void AIActionMapWidget::setNextHistoryCount(int count)
{
    m_nextHistoryCount = count;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::forwardHistoryCount, count);
}


void AIActionMapWidget::initPickerBarList()
{
    replaceBars();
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
        *library.model = new ProjectListModel(db, m_library->loadOptions(library.type), m_library->authenticationLevel,
                                              library.type, QString(), this);
        (*library.model)->setPrivateCloudSyncController(m_privateCloudSyncController);
    }
}

void AIActionMapWidget::closeAllPickers()
{
    closeAllPickers(nullptr, false);
}

void AIActionMapWidget::disableAutoReload()
{
    m_autoReload = false;
}

void AIActionMapWidget::enableAutoReload()
{
    m_autoReload = true;
}


// ---- View styles --------------------------------------------------------

void AIActionMapWidget::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)
{
    if (style != _mapStyle) {
        if (_selectionModel) {
            _selectionModel->clearCurrentIndex();
            _selectionModel->clearSelection();
            _selectionModel->clear();
        }
        _selectionAnchor.clear();
        _kanbanLastSelectionSwimLaneUID.clear();
        _kanbanLastSelectionUID.clear();
        if (!_startupPrepIsRunning && isTaskInspectorVisible())
            setTaskInspectorSelectionCount(0, _readOnly);
        // Nodes of the old style are not made any more.
        cancelPendingWalk();
        _mapStyle = style;
        emit mapStyleChanged();
    }

    double scale = 1.0;
    switch (style) {
    case DashboardStyle:
        switch (_columnStyle) {
        case 2:
        case 5:
            scale = 0.5;
            break;
        case 3:
        case 6:
            scale = 0.8;
            break;
        default:
            scale = 1.0;
            break;
        }
        break;
    default:
        scale = *rememberedScaleSlot(style);
        break;
    }
    setScaleFactor(scale, false);

    if (autoLoadPreviewSettings)
        loadNodeStyleOptionsForMapStyle(style);
}

double *AIActionMapWidget::rememberedScaleSlot(XA_MapStyles style)
{
    switch (style) {
    case MindMapStyle:
        return &_mindMapScale;
    case WorkBreakdownStyle:
        return &_wbsScale;
    case KanbanStyle:
        return &_kanbanScale;
    case EisenhowerStyle:
        return &_matrixScale;
    case GanttStyle:
        // The Gantt style keeps its own slot, but starts from the list's
        // scale, as the list's layout is what it draws.
        return &_listScale;
    case TaskListStyle:
    case DashboardStyle:
    default:
        return &_listScale;
    }
}

double AIActionMapWidget::rememberedScaleForMapStyle(XA_MapStyles style) const
{
    return *const_cast<AIActionMapWidget *>(this)->rememberedScaleSlot(style);
}

// ---- Pickers, edits and the context menu --------------------------------

void AIActionMapWidget::closeAllPickers(void *except, bool includeContextMenu)
{
    if (except)
        endEdit(true);
    if (m_notes->taskCommentPending || m_notes->listCommentPending)
        saveCachedUpdate();
    XAQMLHelper().hideAllPicker();
    if (includeContextMenu)
        hideContextMenu();
}

bool AIActionMapWidget::isAnyPickerVisible(void *except) const
{
    Q_UNUSED(except)
    return false;
}

void AIActionMapWidget::endEdit(bool success)
{
    endMenuGridEdit(success);
    QQuickItem *node = currentItem();
    if (!node)
        return;
    QMetaObject::invokeMethod(node, "endEdit", Q_ARG(QVariant, success));
    if (QQuickItem *inspector = sceneItem(names::inspector))
        QMetaObject::invokeMethod(inspector, names::deactivateEdit);
}

void AIActionMapWidget::saveCachedUpdate()
{
    // A read-only list writes nothing; the edit stays pending until the list
    // may be written again.
    if ((!m_notes->taskCommentPending && !m_notes->listCommentPending) || _mapReloadIsRunning || _readOnly)
        return;
    m_notes->savePendingNotes(m_model, m_currentProjectLoadFlag == TaskViewParameters::ContextView);
}

void AIActionMapWidget::hideContextMenu()
{
    if (!_openMenu)
        return;
    // A menu that is still running is closed here and released by its run
    // once exec has returned: deleting it under its own event loop would
    // pull the stack out from under it.
    QMenu *menu = _openMenu;
    _openMenu = nullptr;
    menu->hide();
    if (!m_runningMenus.contains(menu))
        menu->deleteLater();
}

void AIActionMapWidget::scrollBarMoved(int value)
{
    Q_UNUSED(value)
    closeAllPickers(nullptr, false);
    hideContextMenu();
    revealLateNodes();
}

// ---- The current task ---------------------------------------------------

QModelIndex AIActionMapWidget::currentIndex() const
{
    // Until a card has been chosen on the board, the board's current task is
    // the one the selection names (a new card, a card selected by UID).
    if (_mapStyle == KanbanStyle && _kanbanCurrentIndex.isValid())
        return _kanbanCurrentIndex;
    QItemSelectionModel *selection = m_interaction->selectionModelForCurrentPanel();
    if (selection && selection->hasSelection()) {
        const QModelIndex current = selection->currentIndex();
        if (current.isValid())
            return current;
        if (selectionCount() > 0) {
            const QModelIndexList rows = selection->selectedRows(0);
            if (!rows.isEmpty())
                return rows.first();
        }
    }
    return {};
}

void AIActionMapWidget::currentListNeedsRecount()
{
    const QModelIndex index = currentIndex();
    const QString uid =
        index.sibling(index.row(), ActionModel::UidColumn).data(Qt::DisplayRole).toString();
    emit itemCountInListChanged(uid, QString());
}

// ---- Insets and geometry ------------------------------------------------

QQuickItem *AIActionMapWidget::sceneItem(const char *objectName) const
{
    if (!_sceneRoot)
        return nullptr;
    const QLatin1String name(objectName);
    const QPointer<QQuickItem> known = m_sceneItems.value(QByteArray::fromRawData(objectName, name.size()));
    if (known && known->objectName() == name) {
        // Still below this root: items of an old scene may outlive it.
        for (const QObject *up = known->parent(); up; up = up->parent()) {
            if (up == _sceneRoot)
                return known;
        }
    }
    QQuickItem *found = _sceneRoot->findChild<QQuickItem *>(name);
    if (found)
        m_sceneItems.insert(QByteArray(objectName), found);
    return found;
}

int AIActionMapWidget::topMapInset() const
{
    QQuickItem *ribbon = sceneItem(names::ribbonBar);
    if (ribbon && ribbon->isVisible())
        return qRound(ribbon->height());
    return 0;
}

int AIActionMapWidget::leftMapInset() const
{
    QQuickItem *background = sceneItem(names::background);
    return background ? qRound(background->x()) : 0;
}

int AIActionMapWidget::mapWidth() const
{
    QQuickItem *background = sceneItem(names::background);
    return background ? qRound(background->width()) : 0;
}

QPoint AIActionMapWidget::mapToGlobal(const QPoint &point) const
{
    const QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    return window ? window->mapToGlobal(point) : point;
}

QPoint AIActionMapWidget::mapFromGlobal(const QPoint &point) const
{
    const QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    return window ? window->mapFromGlobal(point) : point;
}

// ---- Constants for the QML ----------------------------------------------

QString AIActionMapWidget::getFullVersionString() const
{
    return QCoreApplication::applicationName() + QLatin1Char(' ')
           + QCoreApplication::applicationVersion();
}

QString AIActionMapWidget::getFullAppName() const
{
    return QStringLiteral("Kestrune:Me") + QLatin1Char(' ') + QStringLiteral("4");
}

QString AIActionMapWidget::getAppSignatureColorCode() const
{
    return QStringLiteral("#3e84d4");
}

bool AIActionMapWidget::mapReloadIsRunning() const
{
    return _mapReloadIsRunning;
}

void AIActionMapWidget::setMapReloadIsRunning(bool running)
{
    _mapReloadIsRunning = running;
}

bool AIActionMapWidget::hasPendingTaskComment() const
{
    return m_notes->taskCommentPending;
}

bool AIActionMapWidget::hasPendingListComment() const
{
    return m_notes->listCommentPending;
}

ProjectListModel *AIActionMapWidget::focusModel() const
{
    return m_focusModel;
}

ProjectListModel *AIActionMapWidget::contextModel() const
{
    return m_contextModel;
}

XAGlobalsHandler *AIActionMapWidget::globalsHandler() const
{
    return _globalsHandler;
}

AICloudLoginInspectorHandler *AIActionMapWidget::cloudLoginHandler() const
{
    return _cloudLoginHandler;
}

// ---- Scene start ----------------------------------------------------------

void AIActionMapWidget::initSceneView(QQmlApplicationEngine *engine, QObject *root)
{
    // The order matters: the QML finds every context property before the
    // node components compile against it.
    _nodemap.clear();
    m_interaction->clearNodeLookup();
    _connectionmap.clear();
    _sceneEngine = engine;
    _applicationRoot = root;
    _runsOnTinyScreen = runsOnTinyScreen();
    _sceneRoot = root ? root->findChild<QQuickItem *>(QLatin1String(names::layoutItem)) : nullptr;
    // The metrics so far were computed for a tiny screen; now the real
    // screen is known, and the current style's scale applies to it.
    setMapStyle(_mapStyle, false);

    if (engine) {
        publishSceneContextProperties(engine->rootContext());
        // The main window's controller hands itself to the scene through the
        // root; the view publishes it for the QML that calls it.
        const QVariant applicationHandler = root ? root->property("applicationHandler") : QVariant();
        if (applicationHandler.value<QObject *>())
            engine->rootContext()->setContextProperty(QStringLiteral("QtApplicationHandler"), applicationHandler);
        // The list the sidebar's container shows, and the bar entry it was
        // loaded for; setModel republishes them with each list.
        m_sceneRoot = root;
        m_sceneContext = engine->rootContext();
        m_sceneContext->setContextProperty(QStringLiteral("qtShownListUID"), m_currentProjectUID);
        m_sceneContext->setContextProperty(QStringLiteral("qtPickerbarSelection"), m_pickerbarSelection);
        m_sceneContext->setContextProperty(QStringLiteral("qtShownTaskModel"), QVariant::fromValue<QObject *>(m_model));
    }
    if (root) {
        selectLibraryTab(m_library->tab);
        m_library->showSortOrders();
    }
    reapplyBackground();
    connectScrollView();
    reloadCloudSyncStatus();
    prepareSceneComponents();
}
