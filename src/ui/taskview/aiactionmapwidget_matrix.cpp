// The Eisenhower matrix: its four panels, each a list of its own.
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

QString TaskViewTaskFace::labelForModelLoadFlag(int loadflag) const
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

QList<QQuickItem *> TaskViewTaskFace::panels() const
{
    return _dashboardframemap;
}

void TaskViewTaskFace::reloadEisenhowerMatrix(bool restore)
{
    // Nothing is reselected here: the flag setters select the moved task
    // themselves after the rebuild.
    Q_UNUSED(restore)
    if (_selectionModel)
        _selectionModel->clear();
    _dropTargetNode = nullptr;
    if (_mapStyle != EisenhowerStyle)
        setMapStyle(EisenhowerStyle, false);
    setupFlickableForMatrix();
    resetSceneView();
    self().initScopeBar(m_model ? m_model->searchString() : QString());
    self().initTopBar();
    // The matrix never shows the filter bar.
    if (QQuickItem *filterBar = sceneItem(names::filterBar))
        QMetaObject::invokeMethod(filterBar, names::hideFilterBar);

    _mapReloadIsRunning = true;
    const QQuickItem *scrollView = sceneItem(names::scrollView);
    _maxX = scrollView ? qRound(scrollView->width()) : int(std::trunc(320 * _uiScale));
    _maxY = 0;
    const QString modelUID = m_model ? m_model->currentModelUID() : currentModelUID();
    for (const int loadflag : kQuadrants)
        addMatrixPanel(modelUID, loadflag);
    _mapReloadIsRunning = false;
    ++m_sceneBuildCount;

    if (_sceneRoot) {
        _sceneRoot->update();
        _sceneRoot->polish();
    }
    setMapSizeByMax(_maxX, _maxY, false, false);
    // The quadrants' rows further down follow once the matrix shows.
    self().m_build->startSlices();
}

QQuickItem *TaskViewTaskFace::addMatrixPanel(const QString &paneluid, int loadflag)
{
    if (!_matrixFrameComponent || !_sceneEngine)
        return nullptr;
    // Made synchronously, like the nodes: no event loop runs inside a build.
    QObject *object = _matrixFrameComponent->create(_sceneEngine->rootContext());
    auto *panel = qobject_cast<PanelItem *>(object);
    if (!panel) {
        delete object;
        qCWarning(lcUiTaskview).noquote() << "ERROR CREATING MATRIX PANEL: " + _matrixFrameComponent->errorString();
        return nullptr;
    }
    // The view frees its panels at the next reset, not the QML's collector.
    QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
    _dashboardframemap.append(panel);
    if (QQuickItem *container = sceneItem(names::container)) {
        panel->setParent(container);
        panel->setParentItem(container);
    } else {
        panel->setParent(this);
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
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                if (topLeft.isValid() && topLeft.row() == bottomRight.row() && topLeft.parent() == bottomRight.parent())
                    reloadNode(topLeft);
            });

    if (QQuickItem *content = panel->findChild<QQuickItem *>(QLatin1String(names::matrixContent))) {
        _layoutCursorY = 1;
        // A quadrant shows about half the view's height: its rows further
        // down than the whole view are made hidden, and the quadrant shows
        // them as it scrolls to them.
        const QQuickItem *scrollView = sceneItem(names::scrollView);
        const int below = scrollView ? qRound(scrollView->height()) : 0;
        // The model's root index carries the model for the walk.
        self().m_build->parseQuadrant(model->index(-1, 0), content, paneluid, loadflag, below);
        content->setHeight(_layoutCursorY);
    }
    return panel;
}
