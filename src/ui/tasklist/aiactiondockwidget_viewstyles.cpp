// How a list is drawn when it is shown: the view style (list, mind map,
// work breakdown, with or without a preview) and the grouping each project
// remembers, and the commands that switch between them.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QSettings>

namespace {

const QString kInboxViewstyles = ReservedUids::kInbox;
const QString kDashboard = ReservedUids::kProjectDashboard;

// A style code whose 0 means "the one the view remembered".
int styleCode(const QString &key, const QString &rememberedKey)
{
    // A missing or unreadable setting counts as 1, the plain list. If the key holds 0 and the
    // remembered key 3, the result is 3, a work breakdown. A remembered 0 is returned as it is and
    // ends up as the list too.
    const int code = TaskListPrivate::intSetting(key, 1);
    return code == 0 ? TaskListPrivate::intSetting(rememberedKey, 1) : code;
}

} // namespace

// Turns a stored number into a style. 0, 1 and every number without a case of its own become the
// task list, so a damaged setting still gives a usable view.
AIActionMapWidget::XA_MapStyles
AIActionDockWidget::taskViewDefaultStyleSettingsToMapStyle(int settingsValue)
{
    switch (settingsValue) {
    case 2:
        return AIActionMapWidget::MindMapStyle;
    case 3:
        return AIActionMapWidget::WorkBreakdownStyle;
    case 4:
        return AIActionMapWidget::KanbanStyle;
    case 5:
        return AIActionMapWidget::EisenhowerStyle;
    case 6:
        return AIActionMapWidget::GanttStyle;
    default:
        return AIActionMapWidget::TaskListStyle;
    }
}

// The inbox and the dashboard are tested before the general test for reserved lists, so their own
// answers win whatever that test says of them. Other reserved lists are drawn as task lists
// without reading a setting.
AIActionMapWidget::XA_MapStyles
AIActionDockWidget::defaultViewStyleForProject(const QString &projectUID) const
{
    if (projectUID == kInboxViewstyles)
        return taskViewDefaultStyleSettingsToMapStyle(
            styleCode(QStringLiteral("taskViewDefaultStyleForInbox"),
                      QStringLiteral("taskViewDefaultStyleForInboxRemember")));
    if (projectUID == kDashboard)
        return AIActionMapWidget::DashboardStyle;
    if (ReservedUids::isReservedUid(projectUID))
        return AIActionMapWidget::TaskListStyle;
    // A project's own style counts only while its switch is exactly 1; otherwise the common style
    // for projects applies. Here a stored 0 means the task list and not the remembered style,
    // since styleCode isn't used.
    if (TaskListPrivate::intSetting(QStringLiteral("DefaultViewStyleEnabledForProject-") + projectUID, 0) == 1)
        return taskViewDefaultStyleSettingsToMapStyle(
            TaskListPrivate::intSetting(QStringLiteral("DefaultViewStyleForProject-") + projectUID, 0));
    return taskViewDefaultStyleSettingsToMapStyle(
        styleCode(QStringLiteral("taskViewDefaultStyleForProjects"),
                  QStringLiteral("taskViewDefaultStyleForProjectsRemember")));
}

AIActionMapWidget::XA_GroupingStyles
AIActionDockWidget::defaultGroupingStyleForProject(const QString &projectUID) const
{
    // Only review lists can be grouped; for other lists the stored setting isn't even read.
    if (!ReservedUids::isReview(projectUID))
        return AIActionMapWidget::Ungrouped;
    return TaskListPrivate::intSetting(QStringLiteral("defaultGroupingStyleFor") + projectUID, 0) == 1
               ? AIActionMapWidget::GroupedByProject
               : AIActionMapWidget::Ungrouped;
}

int AIActionDockWidget::defaultPreviewLinesForProject(const QString &projectUID,
                                                      AIActionMapWidget::XA_MapStyles style) const
{
    // The dashboard has no preview, whichever style is passed in.
    if (projectUID == kDashboard)
        return 0;
    return m_view->defaultNumberOfPreviewLinesForMapStyle(style);
}

// Brings the view to the style and preview lines of the list being selected; an empty uid gets the
// task list style. Unlike the viewAs commands below, this path neither hands the model to the view
// again nor emits actionListDisplayTypeChanged.
void AIActionDockWidget::loadDefaultViewStyle(const QString &selectionUID)
{
    const AIActionMapWidget::XA_MapStyles style = selectionUID.isEmpty()
                                                      ? AIActionMapWidget::TaskListStyle
                                                      : defaultViewStyleForProject(selectionUID);
    const int lines = defaultPreviewLinesForProject(selectionUID, style);
    if (m_view->mapStyle() == style && m_view->numberOfPreviewLines() == lines)
        return;
    viewAsViewStyle(style, lines);
}

void AIActionDockWidget::loadDefaultGroupingStyle(const QString &selectionUID)
{
    const AIActionMapWidget::XA_GroupingStyles grouping =
        selectionUID.isEmpty() ? AIActionMapWidget::Ungrouped
                               : defaultGroupingStyleForProject(selectionUID);
    // Set only on a real change, which spares the view a needless call when lists with the same
    // grouping follow each other.
    if (m_view->groupingStyle() != grouping)
        m_view->setGroupingStyle(grouping);
}

// Each value is compared on its own, so a change of preview lines alone leaves the map style
// untouched.
void AIActionDockWidget::viewAsViewStyle(AIActionMapWidget::XA_MapStyles viewStyle,
                                         int previewLines)
{
    if (m_view->mapStyle() != viewStyle)
        m_view->setMapStyle(viewStyle, false);
    if (m_view->numberOfPreviewLines() != previewLines)
        m_view->setNumberOfPreviewLines(previewLines);
}

// Shared by the four viewAs commands that switch the shown list. Preview lines and style are both
// set before the model is handed over, so the view never takes it with only one of them changed.
// The signal comes last, so a listener that asks the displaysAs methods gets the new state. No
// setting is written here.
void AIActionDockWidget::applyStyleAndRebuild(AIActionMapWidget::XA_MapStyles style,
                                              int previewLines)
{
    m_view->setNumberOfPreviewLines(previewLines);
    m_view->setMapStyle(style, false);
    m_view->setModel(m_model, false);
    emit actionListDisplayTypeChanged();
}

// Despite the name it takes any style: called with WorkBreakdownStyle, it makes displaysAsWBS true
// and displaysAsMap false.
void AIActionDockWidget::viewAsMap(AIActionMapWidget::XA_MapStyles style)
{
    applyStyleAndRebuild(style, 0);
}

// Asks for the default of the style being switched to, not of the one still shown.
void AIActionDockWidget::viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style)
{
    applyStyleAndRebuild(style, m_view->defaultNumberOfPreviewLinesForMapStyle(style));
}

void AIActionDockWidget::viewAsList()
{
    applyStyleAndRebuild(AIActionMapWidget::TaskListStyle, 0);
}

void AIActionDockWidget::viewAsListWithPreview()
{
    applyStyleAndRebuild(AIActionMapWidget::TaskListStyle,
                         m_view->defaultNumberOfPreviewLinesForMapStyle(
                             AIActionMapWidget::TaskListStyle));
}

// This and the five methods after it read the state back from the view, so nothing has to be kept
// in step. At most one of the six is true; for the Kanban, Eisenhower, Gantt and dashboard styles
// all are false.
bool AIActionDockWidget::displaysAsList() const
{
    return m_view->mapStyle() == AIActionMapWidget::TaskListStyle
           && m_view->numberOfPreviewLines() == 0;
}

bool AIActionDockWidget::displaysAsListWithPreview() const
{
    // Any number of lines other than 0 counts as a preview, so each style's two methods exclude
    // each other.
    return m_view->mapStyle() == AIActionMapWidget::TaskListStyle
           && m_view->numberOfPreviewLines() != 0;
}

bool AIActionDockWidget::displaysAsMap() const
{
    return m_view->mapStyle() == AIActionMapWidget::MindMapStyle
           && m_view->numberOfPreviewLines() == 0;
}

bool AIActionDockWidget::displaysAsMapWithPreview() const
{
    return m_view->mapStyle() == AIActionMapWidget::MindMapStyle
           && m_view->numberOfPreviewLines() != 0;
}

bool AIActionDockWidget::displaysAsWBS() const
{
    return m_view->mapStyle() == AIActionMapWidget::WorkBreakdownStyle
           && m_view->numberOfPreviewLines() == 0;
}

bool AIActionDockWidget::displaysAsWBSWithPreview() const
{
    return m_view->mapStyle() == AIActionMapWidget::WorkBreakdownStyle
           && m_view->numberOfPreviewLines() != 0;
}
