// The connector lines between a parent node and its children in the maps.
#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"

#include "ui/taskview/logging.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

QQuickItem *AIActionMapWidget::createMapConnection(const QLine &connection,
                                                   XAGraphicsLineItem::XA_LineStyles lineStyle)
{
    // Created synchronously: a build never waits in an event loop, where
    // input and timers could change the scene under it.
    QObject *object = _connectionComponent ? _connectionComponent->create() : nullptr;
    auto *connector = qobject_cast<QQuickItem *>(object);
    if (!connector) {
        delete object;
        const QString error = _connectionComponent ? _connectionComponent->errorString()
                                                   : QStringLiteral("no connector component");
        qCWarning(lcUiTaskview).noquote() << "ERROR CREATING MAP CONNECTION: " + error;
        return nullptr;
    }

    // The QML may free it (its remove()); its parent keeps the collector off.
    QQmlEngine::setObjectOwnership(connector, QQmlEngine::JavaScriptOwnership);
    if (QQuickItem *container = sceneItem(names::container)) {
        connector->setParent(container);
        connector->setParentItem(container);
    } else {
        // Not shown without a container, but still the view's to free.
        connector->setParent(this);
    }
    connector->setX(connection.x1());
    connector->setY(connection.y1());
    connector->setZ(-100);
    connector->setWidth(connection.x2() - connection.x1());
    connector->setHeight(connection.y2() - connection.y1());
    connector->setProperty("lineStyle", int(lineStyle));
    connector->setProperty("lineWidth", _connectorLineWidth);

    _connectionmap.append(connector);
    connect(connector, &QObject::destroyed, this,
            [this, connector]() { _connectionmap.removeAll(connector); });
    return connector;
}

QList<QQuickItem *> AIActionMapWidget::connections() const
{
    return _connectionmap;
}
