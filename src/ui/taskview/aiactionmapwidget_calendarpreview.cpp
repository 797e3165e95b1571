// The calendar preview beside the task view: the calendar of the days a
// view shows, placed in the map container with the tasks of that window,
// and the desktop calendar opened on one of its events. Its body lives in
// Inspectors (inspectors.h); the view hands its calls on.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectors.h"

#include "app/qmlnames.h"
#include "app/xaglobalshandler.h"
#include "core/urlopener.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xacalendarmodel.h"
#include "ui/taskview/logging.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace names = QmlNames::TaskView;

namespace {

const char *const kPreviewModel = "calendarSelectionModel";

} // namespace

QQuickItem *AIActionMapWidget::Inspectors::createOSCalendarPreview(const QDateTime &start, const QDateTime &end)
{
    if (!m_view._calendarPreviewComponent || !m_view._sceneEngine)
        return nullptr;
    auto *context = new QQmlContext(m_view._sceneEngine->rootContext());
    context->setContextProperty(QStringLiteral("xaGlobalsHandler"),
                                QVariant::fromValue<QObject *>(m_view.globalsHandler()));
    context->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&m_view));
    auto *model = new XACalendarModel(start, end);
    model->setEventStore(globalEventStore());
    context->setContextProperty(QString::fromLatin1(kPreviewModel), QVariant::fromValue<QObject *>(model));

    // Made at once: a build creates its items without running other events
    // in between, so no timer or input can start a second build inside it.
    QObject *object = m_view._calendarPreviewComponent->create(context);
    auto *preview = qobject_cast<QQuickItem *>(object);
    if (!preview) {
        if (m_view._calendarPreviewComponent->isError())
            qCWarning(lcUiTaskview) << "calendar preview:" << m_view._calendarPreviewComponent->errorString();
        delete object;
        delete context;
        delete model;
        return nullptr;
    }
    // The preview owns its context and its events: all go with it at the
    // next scene reset.
    context->setParent(preview);
    model->setParent(preview);
    QQmlEngine::setObjectOwnership(preview, QQmlEngine::CppOwnership);
    if (QQuickItem *container = m_view.sceneItem(names::container)) {
        preview->setParent(container);
        preview->setParentItem(container);
        preview->setProperty("documentPixelScaleFactor", m_view._scaleFactor * m_view._uiScale);
    } else {
        preview->setParent(&m_view);
    }
    return preview;
}

void AIActionMapWidget::Inspectors::showEventInCalendar(const QString &itemIdentifier)
{
    // The event's own calendar file, handed to the desktop, opens the user's
    // calendar program on it.
    QString file;
    if (m_view._calendarPreview) {
        if (auto *model = m_view._calendarPreview->findChild<XACalendarModel *>(QString(), Qt::FindDirectChildrenOnly))
            file = model->fileForIdentifier(itemIdentifier);
    }
    if (file.isEmpty()) {
        qCDebug(lcUiTaskview) << "no calendar file for the event" << itemIdentifier;
        return;
    }
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(file)))
        qCWarning(lcUiTaskview) << "the desktop did not open the calendar file" << file;
}

// What QML, the other controllers and the tests call on the view, handed on.

QQuickItem *TaskViewInspectorFace::createOSCalendarPreview(const QDateTime &start, const QDateTime &end)
{
    return self().m_inspectors->createOSCalendarPreview(start, end);
}

void TaskViewInspectorFace::showEventInCalendar(const QString &itemIdentifier)
{
    self().m_inspectors->showEventInCalendar(itemIdentifier);
}
