// Switching the view style of the shown list (list, mind map, WBS, kanban,
// matrix, Gantt) and selecting a task again after the rebuild that follows;
// the style's scale, which each style remembers, and the zoom.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/commandsurfaces.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QQuickItem>
#include <QSettings>
#include <QTimer>

namespace {

constexpr double kSmallestRequestedScale = 0.25;
constexpr char kDashboardUIDViewstyles[] = "INTERNAL PROJECT DASHBOARD";

} // namespace

void TaskViewDisplayFace::viewAsList(double scale)
{
    // The dashboard is the list style of "INTERNAL PROJECT DASHBOARD", but it
    // comes back at the list's scale.
    const bool dashboard = m_currentProjectUID == QLatin1String(kDashboardUIDViewstyles);
    const double used = scale >= kSmallestRequestedScale ? scale : rememberedScaleForMapStyle(TaskListStyle);
    self().m_commands->switchViewStyle(dashboard ? DashboardStyle : TaskListStyle, 1, true, used);
}

void TaskViewDisplayFace::viewAsMindMap(double scale)
{
    self().m_commands->switchViewStyle(MindMapStyle, 2, true, scale);
}

void TaskViewDisplayFace::viewAsWBS(double scale)
{
    self().m_commands->switchViewStyle(WorkBreakdownStyle, 3, true, scale);
}

void TaskViewDisplayFace::viewAsKanban(double scale)
{
    self().m_commands->switchViewStyle(KanbanStyle, 4, false, scale);
}

void TaskViewDisplayFace::viewAsEisenhower(double scale)
{
    self().m_commands->switchViewStyle(EisenhowerStyle, 5, false, scale);
}

void TaskViewDisplayFace::viewAsGantt(double scale)
{
    self().m_commands->switchViewStyle(GanttStyle, 6, false, scale);
}

// ---- Selecting a task again after a rebuild --------------------------------------

QString TaskViewDisplayFace::kanbanLastSelectionUID() const
{
    return _kanbanLastSelectionUID;
}

QString TaskViewDisplayFace::kanbanLastSelectionSwimLaneUID() const
{
    return _kanbanLastSelectionSwimLaneUID;
}

void TaskViewDisplayFace::selectAndRevealByUID(const QString &uid)
{
    selectItemByUID(uid, true);
    // A board and a matrix show the card or row in their own lanes and
    // panels.
    if (_mapStyle != KanbanStyle && _mapStyle != EisenhowerStyle && !uid.isEmpty())
        ensureVisible(nodeForUID(uid));
}

// ---- The style and its scale ------------------------------------------------

void TaskViewDisplayFace::setMapStyle(XA_MapStyles style, bool autoLoadPreviewSettings)
{
    if (style != _mapStyle) {
        if (_selectionModel) {
            _selectionModel->clearCurrentIndex();
            _selectionModel->clearSelection();
            _selectionModel->clear();
        }
        _selectionAnchor.clear();
        _kanbanLastSelectionSwimLaneUID.clear();
        _kanbanLastSelectionUID.clear();
        if (!_startupPrepIsRunning && isTaskInspectorVisible())
            setTaskInspectorSelectionCount(0, _readOnly);
        // Nodes of the old style are not made any more.
        cancelPendingWalk();
        _mapStyle = style;
        emit mapStyleChanged();
    }

    double scale = 1.0;
    switch (style) {
    case DashboardStyle:
        switch (_columnStyle) {
        case 2:
        case 5:
            scale = 0.5;
            break;
        case 3:
        case 6:
            scale = 0.8;
            break;
        default:
            scale = 1.0;
            break;
        }
        break;
    default:
        scale = *rememberedScaleSlot(style);
        break;
    }
    setScaleFactor(scale, false);

    if (autoLoadPreviewSettings)
        loadNodeStyleOptionsForMapStyle(style);
}

void TaskViewDisplayFace::setScaleFactor(double factor, bool setNeedsReload)
{
    // Rows still to be made would take the new spacing under rows made with
    // the old one: the rebuild makes them all anew, or they are made now.
    if (setNeedsReload)
        cancelPendingWalk();
    else
        completeScene();
    applyScaleToMetrics(factor);

    // The dashboard takes its scale from its column style and keeps none.
    if (_mapStyle != DashboardStyle) {
        switch (_mapStyle) {
        case MindMapStyle:
            _mindMapScale = factor;
            break;
        case WorkBreakdownStyle:
            _wbsScale = factor;
            break;
        case KanbanStyle:
            _kanbanScale = factor;
            break;
        case EisenhowerStyle:
            _matrixScale = factor;
            break;
        case GanttStyle:
            _ganttScale = factor;
            break;
        default:
            _listScale = factor;
            break;
        }
    }

    if (setNeedsReload)
        emit sceneRebuildNeeded();
    emit scaleFactorChanged(factor);
}

void TaskViewDisplayFace::setScaleFactor(double factor)
{
    setScaleFactor(factor, false);
}

void TaskViewDisplayFace::applyColumnStyleWithScaling(int style, bool setNeedsReload)
{
    setColumnStyle(style);
    setScaleFactor(scaleFactorForColumnStyle(style), setNeedsReload);
}
