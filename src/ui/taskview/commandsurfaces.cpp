// The steps the command-surface families share and nothing outside them
// calls: running an operation of the controller by its name (the option
// lists, title options and action menus name operations of families still
// to come), scrolling the list to its corner, switching the view style,
// reading a search option of the top bar, running a context menu until it
// closes, and the address of the rating page.
#include "ui/taskview/commandsurfaces.h"

#include "app/qmlnames.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QMenu>
#include <QMetaObject>
#include <QPoint>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>

namespace {

constexpr double kSmallestRequestedScaleSurfaces = 0.25;
constexpr char kInboxUIDSurfaces[] = "GLOBAL INBOX";
constexpr char kInboxRememberKeySurfaces[] = "taskViewDefaultStyleForInboxRemember";
constexpr char kProjectsRememberKeySurfaces[] = "taskViewDefaultStyleForProjectsRemember";

// Whether a recently completed section of the list holds a task that is
// open again: a task reopened in the list keeps its row there until the
// list is read again.
bool recentlyCompletedHoldsOpenTasksSurfaces(const ActionModel *model)
{
    for (const QModelIndex &section : model->listOfAllRecentlyCompletedIndexes(QModelIndex())) {
        for (int row = 0; row < model->rowCount(section); ++row) {
            const QModelIndex completed = model->index(row, ActionModel::CompletedDtColumn, section);
            // A completion stamp is a date and a time; anything shorter is
            // no completion, as the completion toggle reads it.
            if (completed.data().toString().size() < 11)
                return true;
        }
    }
    return false;
}

} // namespace

void AIActionMapWidget::CommandSurfaces::callOperation(const char *signature, QGenericArgument a0,
                                                       QGenericArgument a1)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const QByteArray name = normalized.left(normalized.indexOf('('));
    view.m_operationLog.append(QString::fromLatin1(name));
    if (view.metaObject()->indexOfMethod(normalized.constData()) < 0) {
        view.standIn(name.constData());
        return;
    }
    if (!QMetaObject::invokeMethod(&view, name.constData(), Qt::DirectConnection, a0, a1))
        qCDebug(lcUiTaskview) << "the command did not run:" << normalized;
}

void AIActionMapWidget::CommandSurfaces::callOperationLater(int msec, const char *signature)
{
    const QByteArray kept(signature);
    QTimer::singleShot(msec, &view, [this, kept] { callOperation(kept.constData()); });
}

void AIActionMapWidget::CommandSurfaces::mapGoToTopCorner()
{
    QmlCall::invoke(view.sceneItem(QmlNames::TaskView::scrollView), QmlNames::TaskView::mapGoToTopCorner);
}

void AIActionMapWidget::CommandSurfaces::switchViewStyle(XA_MapStyles style, int rememberedNumber,
                                                         bool reloadItemsFromBoards, double scale)
{
    // The style comes back for the next list of the same kind: the inbox and
    // the projects each keep their own; contexts and built-in lists none.
    if (view.m_currentProjectUID == QLatin1String(kInboxUIDSurfaces))
        QSettings().setValue(QLatin1String(kInboxRememberKeySurfaces), rememberedNumber);
    else if (TaskViewParameters::isProjectView(view.m_currentProjectLoadFlag))
        QSettings().setValue(QLatin1String(kProjectsRememberKeySurfaces), rememberedNumber);

    // The board styles hold items the tree styles do not show as they are.
    // The mind map and the WBS leave the recently completed sections out: a
    // task reopened there is read into its place among the open tasks.
    const XA_MapStyles shown = view._mapStyle;
    if (reloadItemsFromBoards && view.m_model
        && (shown == KanbanStyle || shown == EisenhowerStyle || shown == GanttStyle
            || ((style == MindMapStyle || style == WorkBreakdownStyle)
                && recentlyCompletedHoldsOpenTasksSurfaces(view.m_model))))
        view.m_model->reloadItems();

    const double used =
        scale >= kSmallestRequestedScaleSurfaces ? scale : view.rememberedScaleForMapStyle(style);
    view.setMapStyle(style, true);
    view.setScaleFactor(used, false);
    // The ribbon and the top bar mark the new style at once, not only after
    // the rebuild.
    if (QQuickItem *ribbon = view.sceneItem(QmlNames::TaskView::ribbonBar))
        ribbon->setProperty("currentMapStyle", int(view._mapStyle));
    if (QQuickItem *topBar = view.sceneItem(QmlNames::TaskView::topBar)) {
        topBar->setProperty("currentMapStyle", int(view._mapStyle));
        topBar->setProperty("currentScaleFactor", view._scaleFactor);
    }

    AIActionMapWidget *target = &view;
    QTimer::singleShot(50, target, [target] { target->reload(); });
    emit view.actionListDisplayTypeChanged();
}

int AIActionMapWidget::CommandSurfaces::topBarSearchOption(const char *activeProperty,
                                                           const char *optionProperty) const
{
    QQuickItem *topBar = view.sceneItem(QmlNames::TaskView::topBar);
    if (!topBar || !topBar->property(activeProperty).toBool())
        return -1;
    bool ok = false;
    const int option = topBar->property(optionProperty).toInt(&ok);
    return ok ? option : -1;
}

void AIActionMapWidget::CommandSurfaces::runOpenContextMenu(const QPoint &screenPosition)
{
    QPointer<QMenu> menu = view._openMenu;
    if (!menu)
        return;
    QMenu *running = menu.data();
    const bool library = running == libraryMenu;
    view.m_runningMenus.insert(running);
    const QAction *chosen = menu->exec(screenPosition);
    view.m_runningMenus.remove(running);
    // The right click on a library entry highlighted it for its menu; a menu
    // closed without a choice gives the highlight back to the shown list,
    // unless another menu has taken its place meanwhile.
    if (library && !chosen && menu && menu == view._openMenu) {
        if (QQuickItem *list = view.sceneItem(QmlNames::TaskView::libraryList))
            list->setProperty(QmlNames::TaskView::selectedUID, view.m_currentProjectUID);
    }
    // Released while it ran: it goes now that its loop has ended.
    if (menu && menu != view._openMenu)
        menu->deleteLater();
}

QUrl AIActionMapWidget::CommandSurfaces::ratingPageUrl()
{
    const QString host =
        QSettings().value(QStringLiteral("makerWebHost"), QStringLiteral("www.tallyforge.com")).toString();
    QUrl url(QStringLiteral("https://") + host);
    url.setPath(QStringLiteral("/kestrune/rate/"));
    return url;
}
