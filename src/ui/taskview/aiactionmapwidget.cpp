// The view's construction and end, and its start on a scene: the
// collaborators made, the first metrics and style, the cloud login's
// signals wired to the view, and, once the main window's QML exists, the
// scene's context properties, background, scroll view and node components.
// Construction reaches every family; no family reaches back into it.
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
#include "app/xatheme.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"

#include <QMenu>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>
#include <QToolTip>

using TaskViewPrivate::intSetting;

namespace names = QmlNames::TaskView;

namespace {

bool runsOnTinyScreen()
{
    const XATheme *theme = xaTheme();
    return theme && theme->runsOnTinyScreen();
}

} // namespace

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : TaskViewSurfaceFace(parent)
    , m_library(std::make_unique<LibraryDock>(*this))
    , m_notes(std::make_unique<NoteAttachments>(*this))
    , m_commands(std::make_unique<CommandSurfaces>(*this))
    , m_inspectors(std::make_unique<Inspectors>(*this))
    , m_interaction(std::make_unique<NodeInteraction>(*this))
    , m_build(std::make_unique<SceneBuild>(*this))
{
    setObjectName(QStringLiteral("ActionMapWidget"));

    // A rebuild asked for (scheduleReload) runs the pending build.
    m_reloadTimer = new QTimer(this);
    m_reloadTimer->setSingleShot(true);
    connect(m_reloadTimer, &QTimer::timeout, this, &AIActionMapWidget::runPendingBuild);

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

    connect(this, &AIActionMapWidget::sceneBuildFinished, this, &AIActionMapWidget::scheduleMergedBuild);
    connect(this, &AIActionMapWidget::selectionChanged, this, &AIActionMapWidget::noteChoiceAfterDeletion);
    connect(this, &AIActionMapWidget::sceneRebuildNeeded, this, [this] { reload(true); });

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
