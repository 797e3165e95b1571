// The node factory: one QML node per row, made synchronously and placed in
// the map container, and the view's list of the nodes made so far.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

#include "app/xaglobalshandler.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

// Writes a value the node declares. The scale goes to nodes that draw with
// it; on the others a write would only add a property nobody reads.
void setDeclared(QQuickItem *node, const char *name, const QVariant &value)
{
    if (node->metaObject()->indexOfProperty(name) >= 0)
        node->setProperty(name, value);
}

} // namespace

QQuickItem *AIActionMapWidget::SceneBuild::createMapNode(const QModelIndex &index, const QString &itemuid,
                                                         const QString &projectuid, const QString &nodetype,
                                                         const QString &title, int x, int y)
{
    const BuildProfileClock clock(m_view.m_buildProfile.nodesNs, m_view.m_buildProfile.depths.nodes);
    QQmlComponent *component = nullptr;
    switch (m_view._mapStyle) {
    case MindMapStyle:
        component = m_view._mindMapNodeComponent;
        break;
    case WorkBreakdownStyle:
        component = m_view._wbsNodeComponent;
        break;
    case KanbanStyle:
        component = m_view._kanbanNodeComponent;
        break;
    case DashboardStyle:
        component = m_view._dashboardNodeComponent;
        break;
    case EisenhowerStyle:
        component = m_view._matrixNodeComponent;
        break;
    default:
        component = m_view._listNodeComponent;
        break;
    }
    if (!component || !m_view._sceneEngine)
        return nullptr;

    // Each node has a context of its own, in which the view is "QtHandler";
    // the node owns it. Created synchronously: a build never waits in an
    // event loop, where input and timers could change the scene under it.
    auto *context = new QQmlContext(m_view._sceneEngine->rootContext());
    context->setContextProperty(QStringLiteral("QtHandler"), &m_view);
    // The node is parented before its bindings first run: anchors to the
    // parent then resolve at once instead of failing (and warning) on every
    // node, and a value written to the node cannot start the collector
    // while the node has no owner.
    QObject *object = component->beginCreate(context);
    auto *node = qobject_cast<QQuickItem *>(object);
    if (!node) {
        if (object)
            component->completeCreate();
        delete object;
        delete context;
        qCWarning(lcUiTaskview).noquote() << "ERROR CREATING MAP NODE: " + component->errorString();
        return nullptr;
    }
    context->setParent(node);
    if (QQuickItem *container = m_view.sceneItem("mapContainer")) {
        node->setParent(container);
        node->setParentItem(container);
    } else {
        node->setParent(&m_view);
    }
    // A node far from the shown place is made hidden: it then makes what it
    // shows only when it first shows.
    if (m_scene && m_scene->makesHidden(QRectF(x, y, m_view._itemWidth, m_view._itemHeight)))
        node->setVisible(false);
    component->completeCreate();
    QQmlEngine::setObjectOwnership(node, QQmlEngine::JavaScriptOwnership);

    const auto *model = qobject_cast<const ActionModel *>(index.model());
    node->setObjectName(itemuid);
    node->setProperty("itemUID", itemuid);
    // A persistent index: the node outlives reloads of its model's rows.
    node->setProperty("itemModelIndex", TaskViewPrivate::nodeIndex(index));
    node->setProperty("isFlatModel", model ? model->isFlatModel() : true);
    setDeclared(node, "nodeScale", m_view._uiScale * m_view._scaleFactor);
    node->setProperty("numberOfPreviewLines", m_view.m_numberOfPreviewLines);

    loadValuesInNode(node, nodetype, index, false);

    node->setProperty("currentProjectType", model ? model->currentModelType() : 0);
    node->setProperty("mapStyle", int(m_view._mapStyle));
    node->setProperty("nodeStyle", int(m_view._nodeStyle));
    node->setProperty("colorMarkerStyle", int(m_view._colorMarkerStyle));
    node->setProperty("textColorStyle", int(m_view._textColorStyle));
    m_view.applyGroundToNode(node);
    TaskViewPrivate::callNodeFunction(node, "updateNodeLayout");
    if (m_view._mapStyle == MindMapStyle || m_view._mapStyle == WorkBreakdownStyle)
        TaskViewPrivate::callNodeFunction(node, "setCollapsedIndicatorStyle", {1});
    TaskViewPrivate::callNodeFunction(node, "setTitle", {title});

    // Editing locks of the view, of reserved lists and of the finished lists.
    const auto call = [node](const char *function) { TaskViewPrivate::callNodeFunction(node, function); };
    if (m_view._readOnly) {
        call("disableEditMode");
        call("disableDragMode");
        call("disableDropMode");
    } else if (!nodetype.isEmpty()
               && ReservedUids::isReservedUid(projectuid)) {
        call("disableEditMode");
    } else if (nodetype.isEmpty() && ReservedUids::isGlobal(m_view.m_currentProjectUID)
               && m_view.m_currentProjectUID != ReservedUids::kInbox) {
        call("disableDropMode");
    }

    node->setProperty("itemIsReadOnly", projectReadOnlyFor(m_view.m_model, projectuid));
    node->setX(x);
    node->setY(y);
    m_view._itemHeight = int(node->height());
    m_view._itemWidth = int(node->width());
    return node;
}

QList<QQuickItem *> AIActionMapWidget::SceneBuild::nodes()
{
    completeScene();
    return m_view._nodemap;
}

const QList<QQuickItem *> &AIActionMapWidget::SceneBuild::madeNodes() const
{
    return m_view._nodemap;
}

// ---- What the view hands on ----------------------------------------------------

QQuickItem *TaskViewSceneFace::createMapNode(const QModelIndex &index, const QString &itemuid,
                                             const QString &projectuid, const QString &nodetype,
                                             const QString &title, int x, int y)
{
    return self().m_build->createMapNode(index, itemuid, projectuid, nodetype, title, x, y);
}

QList<QQuickItem *> TaskViewSceneFace::nodes()
{
    return self().m_build->nodes();
}

const QList<QQuickItem *> &TaskViewSceneFace::madeNodes() const
{
    return self().m_build->madeNodes();
}
