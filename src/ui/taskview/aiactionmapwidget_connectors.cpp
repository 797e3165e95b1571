// The connector lines between a parent node and its children in the maps.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"

#include "ui/taskview/logging.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

QQuickItem *AIActionMapWidget::SceneBuild::createMapConnection(const QLine &connection,
                                                               XAGraphicsLineItem::XA_LineStyles lineStyle)
{
    // Created synchronously: a build never waits in an event loop, where
    // input and timers could change the scene under it.
    QObject *object = m_view._connectionComponent ? m_view._connectionComponent->create() : nullptr;
    auto *connector = qobject_cast<QQuickItem *>(object);
    if (!connector) {
        delete object;
        const QString error = m_view._connectionComponent ? m_view._connectionComponent->errorString()
                                                          : QStringLiteral("no connector component");
        qCWarning(lcUiTaskview).noquote() << "ERROR CREATING MAP CONNECTION: " + error;
        return nullptr;
    }

    // The QML may free it (its remove()); its parent keeps the collector off.
    QQmlEngine::setObjectOwnership(connector, QQmlEngine::JavaScriptOwnership);
    // Under the nodes: in the container's connector layer, or, in a
    // container without one, by a stacking value of its own.
    QQuickItem *layer = m_view.sceneItem(names::connectorLayer);
    if (QQuickItem *container = layer ? layer : m_view.sceneItem(names::container)) {
        connector->setParent(container);
        connector->setParentItem(container);
    } else {
        // Not shown without a container, but still the view's to free.
        connector->setParent(&m_view);
    }
    connector->setX(connection.x1());
    connector->setY(connection.y1());
    if (!layer)
        connector->setZ(-100);
    connector->setWidth(connection.x2() - connection.x1());
    connector->setHeight(connection.y2() - connection.y1());
    connector->setProperty("lineStyle", int(lineStyle));
    connector->setProperty("lineWidth", m_view._connectorLineWidth);
    // The theme's connector colour, now and when the look changes.
    if (const XATheme *theme = xaTheme()) {
        const auto colour = [theme, connector] { connector->setProperty("color", theme->colors().connectorLine); };
        colour();
        QObject::connect(theme, &XATheme::colorsChanged, connector, colour);
    }

    m_view._connectionmap.append(connector);
    // The view is the context: the list is the view's, and outlives this.
    AIActionMapWidget *view = &m_view;
    QObject::connect(connector, &QObject::destroyed, view,
                     [view, connector]() { view->_connectionmap.removeAll(connector); });
    return connector;
}

QList<QQuickItem *> AIActionMapWidget::SceneBuild::connections() const
{
    return m_view._connectionmap;
}

// ---- What the view hands on ----------------------------------------------------

QQuickItem *TaskViewSceneFace::createMapConnection(const QLine &connection,
                                                   XAGraphicsLineItem::XA_LineStyles lineStyle)
{
    return self().m_build->createMapConnection(connection, lineStyle);
}

QList<QQuickItem *> TaskViewSceneFace::connections() const
{
    return self().m_build->connections();
}
