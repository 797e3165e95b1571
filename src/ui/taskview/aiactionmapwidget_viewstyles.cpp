// Switching the view style of the shown list (list, mind map, WBS, kanban,
// matrix, Gantt) and selecting a task again after the rebuild that follows.
#include "ui/taskview/aiactionmapwidget.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QQuickItem>
#include <QSettings>
#include <QTimer>

namespace {

constexpr double kSmallestRequestedScale = 0.25;
constexpr char kInboxUID[] = "GLOBAL INBOX";
constexpr char kDashboardUIDViewstyles[] = "INTERNAL PROJECT DASHBOARD";
constexpr char kInboxRememberKey[] = "taskViewDefaultStyleForInboxRemember";
constexpr char kProjectsRememberKey[] = "taskViewDefaultStyleForProjectsRemember";

// Whether a recently completed section of the list holds a task that is
// open again: a task reopened in the list keeps its row there until the
// list is read again.
bool recentlyCompletedHoldsOpenTasks(const ActionModel *model)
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

void AIActionMapWidget::viewAsList(double scale)
{
    // The dashboard is the list style of "INTERNAL PROJECT DASHBOARD", but it
    // comes back at the list's scale.
    const bool dashboard = m_currentProjectUID == QLatin1String(kDashboardUIDViewstyles);
    const double used = scale >= kSmallestRequestedScale ? scale : rememberedScaleForMapStyle(TaskListStyle);
    switchViewStyle(dashboard ? DashboardStyle : TaskListStyle, 1, true, used);
}

void AIActionMapWidget::viewAsMindMap(double scale)
{
    switchViewStyle(MindMapStyle, 2, true, scale);
}

void AIActionMapWidget::viewAsWBS(double scale)
{
    switchViewStyle(WorkBreakdownStyle, 3, true, scale);
}

void AIActionMapWidget::viewAsKanban(double scale)
{
    switchViewStyle(KanbanStyle, 4, false, scale);
}

void AIActionMapWidget::viewAsEisenhower(double scale)
{
    switchViewStyle(EisenhowerStyle, 5, false, scale);
}

void AIActionMapWidget::viewAsGantt(double scale)
{
    switchViewStyle(GanttStyle, 6, false, scale);
}

void AIActionMapWidget::switchViewStyle(XA_MapStyles style, int rememberedNumber, bool reloadItemsFromBoards,
                                        double scale)
{
    // The style comes back for the next list of the same kind: the inbox and
    // the projects each keep their own; contexts and built-in lists none.
    if (m_currentProjectUID == QLatin1String(kInboxUID))
        QSettings().setValue(QLatin1String(kInboxRememberKey), rememberedNumber);
    else if (TaskViewParameters::isProjectView(m_currentProjectLoadFlag))
        QSettings().setValue(QLatin1String(kProjectsRememberKey), rememberedNumber);

    // The board styles hold items the tree styles do not show as they are.
    // The mind map and the WBS leave the recently completed sections out: a
    // task reopened there is read into its place among the open tasks.
    if (reloadItemsFromBoards && m_model
        && (_mapStyle == KanbanStyle || _mapStyle == EisenhowerStyle || _mapStyle == GanttStyle
            || ((style == MindMapStyle || style == WorkBreakdownStyle) && recentlyCompletedHoldsOpenTasks(m_model))))
        m_model->reloadItems();

    const double used = scale >= kSmallestRequestedScale ? scale : rememberedScaleForMapStyle(style);
    setMapStyle(style, true);
    setScaleFactor(used, false);
    // The ribbon and the top bar mark the new style at once, not only after
    // the rebuild.
    if (QQuickItem *ribbon = sceneItem(QmlNames::TaskView::ribbonBar))
        ribbon->setProperty("currentMapStyle", int(_mapStyle));
    if (QQuickItem *topBar = sceneItem(QmlNames::TaskView::topBar)) {
        topBar->setProperty("currentMapStyle", int(_mapStyle));
        topBar->setProperty("currentScaleFactor", _scaleFactor);
    }

    QTimer::singleShot(50, this, [this] { reload(); });
    emit actionListDisplayTypeChanged();
}

// ---- Selecting a task again after a rebuild --------------------------------------

QString AIActionMapWidget::kanbanLastSelectionUID() const
{
    return _kanbanLastSelectionUID;
}

QString AIActionMapWidget::kanbanLastSelectionSwimLaneUID() const
{
    return _kanbanLastSelectionSwimLaneUID;
}

void AIActionMapWidget::selectItemByUID(const QString &uid, bool allowPanelChange)
{
    if (_mapStyle == KanbanStyle) {
        // The board marks the card itself once it is drawn; a task without a
        // lane sits in the backlog.
        _kanbanLastSelectionUID = uid;
        const QString lane = m_model ? m_model->getSwimLaneUIDForTaskUID(uid) : QString();
        _kanbanLastSelectionSwimLaneUID = lane.isEmpty() ? ReservedUids::kSwimlaneBacklog : lane;
        _forceInspectorAutoshow = true;
        if (isTaskInspectorVisible())
            syncDisplayWithSelectionModel();
        return;
    }
    if (allowPanelChange && _mapStyle == EisenhowerStyle) {
        for (QQuickItem *panel : qAsConst(_dashboardframemap)) {
            auto *model = panel ? qobject_cast<ActionModel *>(panel->property("model").value<QObject *>()) : nullptr;
            const QModelIndex index = model ? model->indexForUID(uid, QString()) : QModelIndex();
            if (index.isValid()) {
                selectPanel(panel->property("uid").toString(), panel->property("loadflag").toInt());
                selectIndex(index);
                return;
            }
        }
        selectIndex(QModelIndex());
        return;
    }
    // A UID the model does not hold gives an invalid index: nothing is
    // selected.
    ActionModel *model = modelForCurrentPanel();
    selectIndex(model ? model->indexForUID(uid, QString()) : QModelIndex());
}
