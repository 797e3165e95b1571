#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"
#include "model/tasks/actionmodel.h"
#include "app/xaglobalshandler.h"
#include "ui/taskview/qmlcall.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace names = QmlNames::TaskView;

// Least forms of the members the view build calls whose own families come
// later: they keep the scene consistent and build nothing of their own.

void AIActionMapWidget::reloadKanbanBoard(bool restore)
{
    Q_UNUSED(restore)
    standIn("reloadKanbanBoard");
    ++m_sceneBuildCount;
}

void AIActionMapWidget::reloadDashboard()
{
    standIn("reloadDashboard");
    ++m_sceneBuildCount;
}

void AIActionMapWidget::loadProjectDashboardMenuFromSettings()
{
    standIn("loadProjectDashboardMenuFromSettings");
}

QQuickItem *AIActionMapWidget::createOSCalendarPreview(const QDateTime &start, const QDateTime &end)
{
    Q_UNUSED(start)
    Q_UNUSED(end)
    if (!_calendarPreviewComponent || !_sceneEngine)
        return nullptr;
    // The preview owns its context: both go at the next scene reset.
    auto *context = new QQmlContext(_sceneEngine->rootContext());
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"), QVariant::fromValue<QObject *>(_globalsHandler));
    context->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this));
    // The events model over the calendar store comes with the side panels.
    context->setContextProperty(QStringLiteral("calendarSelectionModel"), QVariant::fromValue<QObject *>(nullptr));
    QObject *object = _calendarPreviewComponent->create(context);
    auto *preview = qobject_cast<QQuickItem *>(object);
    if (!preview) {
        delete object;
        delete context;
        return nullptr;
    }
    context->setParent(preview);
    QQmlEngine::setObjectOwnership(preview, QQmlEngine::CppOwnership);
    if (QQuickItem *container = sceneItem(names::container)) {
        preview->setParent(container);
        preview->setParentItem(container);
        preview->setProperty("documentPixelScaleFactor", _scaleFactor * _uiScale);
    } else {
        preview->setParent(this);
    }
    return preview;
}

void AIActionMapWidget::showEventInCalendar(const QString &itemIdentifier)
{
    Q_UNUSED(itemIdentifier)
    standIn("showEventInCalendar");
}
