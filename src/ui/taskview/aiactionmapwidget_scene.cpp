// The task view's scene set-up: the QML engine and root it draws into, the
// context properties and components the nodes compile against, the library
// models, and the start-up settings of the ribbon, the inspector and the
// node looks.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/librarydock.h"

#include "app/appcontext.h"
#include "app/qmlnames.h"

#include "app/xaglobalshandler.h"
#include "data/xadbhelper.h"
#include "model/library/projectlistmodel.h"
#include "sync/cloud/aicloudlogininspectorhandler.h"
#include "sync/cloud/xaprivatecloudsynccontroller.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>

using TaskViewPrivate::intSetting;

namespace names = QmlNames::TaskView;

namespace {

// The node look keys of a view style: the border, the text colour and the
// colour marker.
struct NodeLookKeys
{
    // The members point at string literals, so they stay valid for the whole run and the struct
    // can be copied freely.
    const char *border;
    // Read only when the border is the transparent one; see loadNodeUIStyle().
    const char *textColor;
    const char *marker;
};

// Mind map, work breakdown and Kanban each have their own keys; the other styles share the task
// view's. The keys do not follow one naming pattern, so they are spelled out instead of being
// built from a prefix.
NodeLookKeys nodeLookKeys(AIActionMapWidget::XA_MapStyles style)
{
    switch (style) {
    case AIActionMapWidget::MindMapStyle:
        return {"lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle", "lrDiagramViewNodeColorMarkerStyle"};
    case AIActionMapWidget::WorkBreakdownStyle:
        return {"wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle"};
    case AIActionMapWidget::KanbanStyle:
        return {"kanbanNodeBorderStyle", "kanbanTextColorStyle", "kanbanViewNodeColorMarkerStyle"};
    default:
        return {"taskViewNodeBorderStyle", "taskViewTextColorStyle", "taskViewNodeColorMarkerStyle"};
    }
}

} // namespace

// ---- Scene set-up ---------------------------------------------------------

void TaskViewDisplayFace::publishSceneContextProperties(QQmlContext *context)
{
    // Emptied first, so that publishing again for a new context does not list the names twice.
    _publishedContextProperties.clear();
    // Sets the property and records its name in one step. Publish through this helper, or
    // publishedContextProperties() will miss the name.
    const auto publish = [this, context](const char *name, const QVariant &value) {
        context->setContextProperty(QLatin1String(name), value);
        _publishedContextProperties.append(QLatin1String(name));
    };
    // Wraps the pointer as a plain QObject pointer, whatever its class, so that QML receives an
    // object. The context does not take ownership of it.
    const auto object = [](QObject *value) { return QVariant::fromValue<QObject *>(value); };

    publish("qtPixelScaleFactor", _uiScale);
    // Publishes nothing itself: it sets the ribbon's visibility on the layout item of the
    // application root, and does nothing if that item is not there.
    initRibbonUIFromSettings();
    const bool projectDock = QSettings().value(QStringLiteral("MainWindow/projectDock"), true).toBool();
    publish("qtEnableInlineSidebars", true);
    publish("qtProjectDockVisible", projectDock);

    // Has to run before the three models are published. It replaces the model objects, so
    // publishing first would leave the context holding models that are about to be deleted.
    createLibraryModels();
    publish("focusSelectionModel", object(m_focusModel));
    publish("projectSelectionModel", object(m_projectModel));
    publish("contextSelectionModel", object(m_contextModel));

    publish("qtBuildForAppStore", false);
    publish("sideBarFilterCalendarButtonModel", object(m_calendarBar));
    publish("sideBarFilterDurationButtonModel", object(m_durationBar));
    // Notes which bar objects this context was given, apart from the members that hold the current
    // ones.
    m_publishedCalendarBar = m_calendarBar;
    m_publishedDurationBar = m_durationBar;
    publish("QtHandler", object(this));
    publish("xaGlobalsHandler", object(_globalsHandler));
    publish("QtApplicationHandler", object(parent()));
    publish("QtCloudLoginHandler", object(_cloudLoginHandler));
}

QStringList TaskViewDisplayFace::publishedContextProperties() const
{
    return _publishedContextProperties;
}

void TaskViewDisplayFace::createLibraryModels()
{
    const QString quickAccess =
        QSettings().value(QStringLiteral("QuickAccessLoader"), QStringLiteral("QUICK_FLAGGED")).toString();
    const QSqlDatabase db = AppContext::instance().database();
    struct Library
    {
        // Points at the view's own member, so the loop below can replace the model in place.
        QPointer<ProjectListModel> *model;
        int type;
        QString quickAccess;
    };
    // Only the focus model gets the stored quick access choice; the project and context models get
    // an empty one.
    const Library libraries[] = {{&m_focusModel, ProjectListModel::LibraryModel, quickAccess},
                                 {&m_projectModel, ProjectListModel::ProjectsModel, QString()},
                                 {&m_contextModel, ProjectListModel::ContextsModel, QString()}};
    // An old model is released with deleteLater(), so it lives on until control returns to the
    // event loop, while its member already points at the new one. The view is the parent of each
    // new model and so owns it.
    for (const Library &library : libraries) {
        // A sidebar model made before the scene (on a database switch)
        // gives way to the scene's own.
        if (*library.model)
            (*library.model)->deleteLater();
        *library.model = new ProjectListModel(db, self().m_library->loadOptions(library.type), self().m_library->authenticationLevel,
                                              library.type, library.quickAccess, this);
        (*library.model)->setPrivateCloudSyncController(m_privateCloudSyncController);
    }
}

void TaskViewDisplayFace::reapplyBackground()
{
    // The kind decides which stored values are used: 2 is the image, 1 the gradient and 0 the
    // plain colour. Another kind leaves the background alone.
    switch (_backgroundKind) {
    case 2:
        setBackgroundImage(_backgroundImage, _backgroundImageRepeats);
        break;
    case 1:
        setBackgroundGradient(_backgroundGradientStart, _backgroundGradientEnd);
        break;
    case 0:
        setBackgroundColor(_backgroundColor);
        break;
    default:
        break;
    }
}

// Can be called repeatedly: the unique connection refuses a duplicate, so scrollBarMoved() runs
// once for each signal. Because the connection is made by text, a renamed signal or slot shows up
// only at run time.
void TaskViewDisplayFace::connectScrollView()
{
    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!scrollView)
        return;
    // The QML signal is connected by signature: it has no C++ type to name.
    connect(scrollView, SIGNAL(scrollViewMoved()), this, SLOT(scrollBarMoved()), Qt::UniqueConnection);
}

void TaskViewDisplayFace::prepareSceneComponents()
{
    struct Component
    {
        // The address of the member to fill, which lets one loop serve all the components.
        QPointer<QQmlComponent> *slot;
        const char *url;
    };
    // Some styles draw with the same QML file but still get a component object each: mind map and
    // work breakdown share one file, and dashboard, matrix and list share another.
    const Component components[] = {
        {&_mindMapNodeComponent, "qrc:/QMLUI/Map/ItemViewBasic.qml"},
        {&_wbsNodeComponent, "qrc:/QMLUI/Map/ItemViewBasic.qml"},
        {&_kanbanNodeComponent, "qrc:/QMLUI/Map/ItemViewKanban.qml"},
        {&_dashboardNodeComponent, "qrc:/QMLUI/Map/ItemViewTree.qml"},
        {&_matrixNodeComponent, "qrc:/QMLUI/Map/ItemViewTree.qml"},
        {&_listNodeComponent, "qrc:/QMLUI/Map/ItemViewTree.qml"},
        {&_contextPillComponent, "qrc:/QMLUI/Map/ItemContextPill.qml"},
        {&_kanbanSwimLaneComponent, "qrc:/QMLUI/Map/KanbanSwimLaneFrame.qml"},
        {&_dashboardFrameComponent, "qrc:/QMLUI/Map/DashboardFrame.qml"},
        {&_dashboardGraphComponent, "qrc:/QMLUI/Map/DashboardGraphCompletion.qml"},
        {&_matrixFrameComponent, "qrc:/QMLUI/Map/MatrixFrame.qml"},
        {&_calendarPreviewComponent, "qrc:/QMLUI/Map/ItemCalendarPreview.qml"},
        {&_connectionComponent, "qrc:/QMLUI/Map/ConnectionViewBasic.qml"},
    };
    // On a second call the old components are released and replaced. If prepareQMLComponent()
    // returns null, the slot becomes null too and does not keep the old component.
    for (const Component &component : components) {
        if (*component.slot)
            (*component.slot)->deleteLater();
        *component.slot = prepareQMLComponent(QLatin1String(component.url));
        // The view keeps its components for its whole life.
        if (*component.slot)
            (*component.slot)->setParent(this);
    }
}

QList<QQmlComponent *> TaskViewDisplayFace::sceneComponents() const
{
    // In the same order as the table in prepareSceneComponents(). An entry is null if its
    // component has not been prepared, so check before use.
    return {_mindMapNodeComponent, _wbsNodeComponent, _kanbanNodeComponent,
            _dashboardNodeComponent, _matrixNodeComponent, _listNodeComponent,
            _contextPillComponent, _kanbanSwimLaneComponent, _dashboardFrameComponent,
            _dashboardGraphComponent, _matrixFrameComponent, _calendarPreviewComponent,
            _connectionComponent};
}

QQuickItem *TaskViewDisplayFace::sceneRoot() const
{
    return _sceneRoot;
}

// ---- Start-up UI settings -------------------------------------------------------

void TaskViewDisplayFace::initRibbonUIFromSettings()
{
    // Searched from the application root, not the scene root, and by object name.
    QQuickItem *layout =
        _applicationRoot ? _applicationRoot->findChild<QQuickItem *>(QLatin1String(names::layoutItem)) : nullptr;
    if (!layout)
        return;
    // 0 starts with the ribbon hidden, 1 (the default) with it shown, and 2 restores the last
    // stored visibility, or shows it if none was stored. Other values leave the property
    // untouched.
    switch (intSetting(QStringLiteral("displayRibbonUIShowOnStartup"), 1)) {
    case 0:
        layout->setProperty(names::ribbonBarVisible, false);
        break;
    case 1:
        layout->setProperty(names::ribbonBarVisible, true);
        break;
    case 2:
        layout->setProperty(names::ribbonBarVisible,
                            QSettings().value(QStringLiteral("ribbonBarVisible"), true).toBool());
        break;
    default:
        break;
    }
}

int TaskViewDisplayFace::onStartupShowTaskInspectorStyle() const
{
    return intSetting(QStringLiteral("itemUIShowInspectorOnStartup"), 1);
}

// Settles whether the inspector starts open by way of the stored setting: start-up styles 0 and 1
// overwrite it, and other styles keep what the last session left. The value is then read back and
// handed to the scene.
void TaskViewDisplayFace::initInspector()
{
    switch (onStartupShowTaskInspectorStyle()) {
    case 0:
        QSettings().setValue(QStringLiteral("SideBarInspectorVisible"), 0);
        break;
    case 1:
        QSettings().setValue(QStringLiteral("SideBarInspectorVisible"), 1);
        break;
    default:
        break;
    }
    // The background is set on the scene root before loadInspectorUIStyle(), which may make the
    // inspector run its initialisation from the current values.
    loadInspectorUIBackgroundStyle();
    loadInspectorUIStyle();
    if (_sceneRoot) {
        // Read after the switch above, so a forced 0 or 1 takes effect in this same start.
        const bool visible = QSettings().value(QStringLiteral("SideBarInspectorVisible"), false).toBool();
        QmlCall::invoke(_sceneRoot, names::initSideBarRight, {visible});
    }
}

void TaskViewDisplayFace::loadInspectorUIStyle()
{
    // Does nothing while start-up preparation runs, so the style must be loaded again afterwards.
    // The background method has no such guard.
    if (_startupPrepIsRunning)
        return;
    const int style = intSetting(QStringLiteral("itemInspectorUIStyle"), 0);
    // Style 5 is dark on any screen; style 2 is dark except on a tiny screen.
    const bool dark = style == 5 || (style == 2 && !_runsOnTinyScreen);
    if (_sceneRoot)
        _sceneRoot->setProperty(names::inspectorDarkUIStyle, dark);
    // The flag is set on the inspector before its initialisation function is invoked, so that
    // function sees the new value.
    if (QQuickItem *inspector = sceneItem(names::inspector)) {
        inspector->setProperty(names::inspectorDarkUIStyle, dark);
        QMetaObject::invokeMethod(inspector, names::initUIFromValues);
    }
}

void TaskViewDisplayFace::loadInspectorUIBackgroundStyle()
{
    const int style = intSetting(QStringLiteral("itemInspectorUIStyle"), 0);
    int background = 0;
    // Style 3 gives background 2, styles 4 and 5 give 1, and the rest give 0.
    switch (style) {
    case 3:
        background = 2;
        break;
    case 4:
    case 5:
        background = 1;
        break;
    default:
        background = 0;
        break;
    }
    // Comes after the switch because a tiny screen overrides the style: style 3, which would give
    // 2, gives 1 there.
    if (_runsOnTinyScreen)
        background = 1;
    if (_sceneRoot)
        _sceneRoot->setProperty(names::inspectorSolidBackgroundColor, background);
}

// Loads the look of one view style into the members that hold the current look. Nodes that already
// exist are not updated from here.
void TaskViewDisplayFace::loadNodeUIStyle(AIActionMapWidget::XA_MapStyles style)
{
    const NodeLookKeys keys = nodeLookKeys(style);
    // Values from outside the known looks read as the defaults.
    int border = intSetting(QLatin1String(keys.border), 0);
    // The range test relies on the enum running from the rounded to the square style; a new border
    // style has to lie between them or the bounds must move.
    if (border < RoundedNodeStyle || border > SquareNodeStyle)
        border = RoundedNodeStyle;
    // The stored text colour counts only for transparent nodes. With any other border it is 1,
    // whatever the setting says.
    int textColor = border == TransparentNodeStyle ? intSetting(QLatin1String(keys.textColor), 1) : 1;
    if (textColor < 0)
        textColor = DefaultTextColorStyle;
    int marker = intSetting(QLatin1String(keys.marker), 1);
    if (marker != ColorMarkerAsBackground && marker != ColorMarkerAsLine)
        marker = ColorMarkerAsLine;
    _nodeStyle = XA_NodeStyle(border);
    // Transparent nodes get no padding. Otherwise it grows with the scale and is cut to whole
    // pixels: a scale of 1.3 gives 5.2, stored as 5.
    _nodePadding = border == TransparentNodeStyle ? 0 : int(_scaleFactor * 4.0);
    _textColorStyle = XA_TextColorStyle(textColor);
    _colorMarkerStyle = XA_ColorMarkerStyle(marker);
}

void TaskViewDisplayFace::reloadCloudSyncStatus()
{
    // Noted like the stand-ins' calls: it is the cloud status signal's receiver.
    m_recordedCalls.append(QStringLiteral("reloadCloudSyncStatus"));
    const QString token = QSettings().value(QStringLiteral("prefPrivateCloudToken")).toString();
    // The status comes from the stored token alone, without asking the server: -1 if there is no
    // token or it reads "deactivated", otherwise 0.
    _cloudStatus = token.isEmpty() || token == QLatin1String("deactivated") ? -1 : 0;
}

int TaskViewDisplayFace::cloudStatus() const
{
    return _cloudStatus;
}

void TaskViewDisplayFace::unlockScrollInList()
{
    // The QML function is called by name, and nothing happens while there is no scroll view.
    if (QQuickItem *scrollView = sceneItem(names::scrollView))
        QMetaObject::invokeMethod(scrollView, names::unlockFlickable);
}

int TaskViewDisplayFace::pickerButtonRadius() const
{
    return 1;
}

int TaskViewDisplayFace::uiFeatureRenderStyle() const
{
    return 1;
}
