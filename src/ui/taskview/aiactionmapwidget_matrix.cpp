// The Eisenhower matrix: its four panels, each a list of its own, built as
// the view's scene. The bodies belong to the scene build (scenebuild.h);
// the view's members at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/scenebuild.h"

#include "app/appcontext.h"
#include "app/qmlnames.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <cmath>

namespace names = QmlNames::TaskView;

namespace {

// The quadrants in the order they are made and laid out: urgent and
// important, important, urgent, neither.
constexpr int kQuadrants[] = {7, 5, 6, 8};

} // namespace

QString AIActionMapWidget::SceneBuild::labelForModelLoadFlag(int loadflag)
{
    switch (loadflag) {
    case 7:
        return AIActionMapWidget::tr("Urgent and Important");
    case 5:
        return AIActionMapWidget::tr("Important");
    case 6:
        return AIActionMapWidget::tr("Urgent");
    default:
        return {};
    }
}

QList<QQuickItem *> AIActionMapWidget::SceneBuild::panels() const
{
    return m_view._dashboardframemap;
}

void AIActionMapWidget::SceneBuild::reloadEisenhowerMatrix()
{
    if (m_view._selectionModel)
        m_view._selectionModel->clear();
    m_view._dropTargetNode = nullptr;
    if (m_view._mapStyle != EisenhowerStyle)
        m_view.setMapStyle(EisenhowerStyle, false);
    setupFlickableForMatrix();
    resetSceneView();
    m_view.initScopeBar(m_view.m_model ? m_view.m_model->searchString() : QString());
    m_view.initTopBar();
    // The matrix never shows the filter bar.
    if (QQuickItem *filterBar = m_view.sceneItem(names::filterBar))
        QMetaObject::invokeMethod(filterBar, names::hideFilterBar);

    m_view._mapReloadIsRunning = true;
    const QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    m_view._maxX = scrollView ? qRound(scrollView->width()) : int(std::trunc(320 * m_view._uiScale));
    m_view._maxY = 0;
    const QString modelUID = m_view.m_model ? m_view.m_model->currentModelUID() : m_view.currentModelUID();
    for (const int loadflag : kQuadrants)
        addMatrixPanel(modelUID, loadflag);
    m_view._mapReloadIsRunning = false;
    ++m_view.m_sceneBuildCount;

    if (m_view._sceneRoot) {
        m_view._sceneRoot->update();
        m_view._sceneRoot->polish();
    }
    setMapSizeByMax(m_view._maxX, m_view._maxY, false, false);
    // The quadrants' rows further down follow once the matrix shows.
    startSlices();
}

QQuickItem *AIActionMapWidget::SceneBuild::addMatrixPanel(const QString &paneluid, int loadflag)
{
    if (!m_view._matrixFrameComponent || !m_view._sceneEngine)
        return nullptr;
    // Made synchronously, like the nodes: no event loop runs inside a build.
    QObject *object = m_view._matrixFrameComponent->create(m_view._sceneEngine->rootContext());
    auto *panel = qobject_cast<PanelItem *>(object);
    if (!panel) {
        delete object;
        qCWarning(lcUiTaskview).noquote() << "ERROR CREATING MATRIX PANEL: " + m_view._matrixFrameComponent->errorString();
        return nullptr;
    }
    // The view frees its panels at the next reset, not the QML's collector.
    QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
    m_view._dashboardframemap.append(panel);
    if (QQuickItem *container = m_view.sceneItem(names::container)) {
        panel->setParent(container);
        panel->setParentItem(container);
    } else {
        panel->setParent(&m_view);
    }
    panel->setUid(paneluid);
    panel->setLoadflag(loadflag);

    // The quadrant's own list and selection belong to the panel and go with it.
    auto *model = new ActionModel(AppContext::instance().database(), paneluid, loadflag, QString(), QDateTime(),
                                  QDateTime(), 7, 1, 0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true,
                                  QString(), -1, QMap<QString, int>(), 0);
    model->setParent(panel);
    const QString projectName = model->getProjectNameForProjectUID(paneluid, true);
    panel->setProperty("label", projectName);
    panel->setProperty("shortLabel", projectName);
    panel->setModel(model);
    panel->setProperty("sublabel", labelForModelLoadFlag(loadflag));
    auto *selection = new QItemSelectionModel(model, panel);
    panel->setSelectionModel(selection);
    // A row the quadrant's list wrote (its check box, an edit in the
    // details) shows what it now holds.
    QObject::connect(model, &QAbstractItemModel::dataChanged, &m_view,
                     [view = &m_view](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                         if (topLeft.isValid() && topLeft.row() == bottomRight.row() && topLeft.parent() == bottomRight.parent())
                             view->reloadNode(topLeft);
                     });

    if (QQuickItem *content = panel->findChild<QQuickItem *>(QLatin1String(names::matrixContent))) {
        m_view._layoutCursorY = 1;
        // A quadrant shows about half the view's height: its rows further
        // down than the whole view are made hidden, and the quadrant shows
        // them as it scrolls to them.
        const QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
        const int below = scrollView ? qRound(scrollView->height()) : 0;
        // The model's root index carries the model for the walk.
        parseQuadrant(model->index(-1, 0), content, paneluid, loadflag, below);
        content->setHeight(m_view._layoutCursorY);
    }
    return panel;
}

// ---- What the view hands on ----------------------------------------------------

QString TaskViewSceneFace::labelForModelLoadFlag(int loadflag) const
{
    return AIActionMapWidget::SceneBuild::labelForModelLoadFlag(loadflag);
}

QList<QQuickItem *> TaskViewSceneFace::panels() const
{
    return self().m_build->panels();
}

void TaskViewSceneFace::reloadEisenhowerMatrix(bool restore)
{
    // Nothing is reselected here: the flag setters select the moved task
    // themselves after the rebuild.
    Q_UNUSED(restore)
    self().m_build->reloadEisenhowerMatrix();
}

QQuickItem *TaskViewSceneFace::addMatrixPanel(const QString &paneluid, int loadflag)
{
    return self().m_build->addMatrixPanel(paneluid, loadflag);
}
