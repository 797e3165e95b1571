#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

// The view a task model shows, fixed for the model's life: which list
// (project, context, built-in list, lane, quadrant, search), its filters,
// its order and its sections. The fields keep the names and the integer
// values the callers have always passed; the enums name those values for
// C++ and QML. The defaults are those of most lists.
class TaskViewParameters
{
    Q_GADGET
public:
    // loadflag
    enum ViewType {
        ProjectView = 0, // also the built-in lists of the task list
        ContextView = 1,
        DashboardPanelView = 2, // a built-in list as a panel of the dashboard
        SharedProjectView = 3,
        SwimLaneView = 4,
        ImportantQuadrant = 5,
        UrgentQuadrant = 6,
        UrgentAndImportantQuadrant = 7,
        NeitherQuadrant = 8
    };
    Q_ENUM(ViewType)

    // aidflag bits
    enum TaskTypeFilter {
        Actions = 1,
        Information = 2,
        Decisions = 4,
        AllTaskTypes = 7,
        ActionsDueToday = 8
    };
    Q_ENUM(TaskTypeFilter)

    // completedflag
    enum CompletionFilter {
        OpenTasks = 1,
        CompletedTasks = 2,
        OpenAndCompletedTasks = 3
    };
    Q_ENUM(CompletionFilter)

    // showTaskStructureFlag: any value but Nested lists the rows flat.
    enum TaskStructure {
        Nested = 0,
        Flat = 1
    };
    Q_ENUM(TaskStructure)

    // sortOrder
    enum SortOrder {
        ByFlagPriorityAndReview = 0,
        ByPriorityAndReview = 1,
        ByCreationNewestFirst = 2,
        ByReviewOrDueDate = 3,
        ByName = 4,
        ManualOrder = 5,
        ByReviewOrDueDateNewestFirst = 6
    };
    Q_ENUM(SortOrder)

    // inPlaceSubfoldersFilter bits
    enum SubfolderSections {
        NoSubfolders = 0,
        SubProjects = 1,
        SubContexts = 2
    };
    Q_ENUM(SubfolderSections)

    // reviewScope bits: the dates that place a task in a review window.
    enum ReviewScope {
        ByReviewDate = 1,
        ByStartDate = 2,
        ByDueDate = 4,
        ByAnyDate = 7
    };
    Q_ENUM(ReviewScope)

    // groupingStyle
    enum GroupingStyle {
        Ungrouped = 0,
        GroupedByProject = 1
    };
    Q_ENUM(GroupingStyle)

    // A project's own list, or a shared project's.
    static constexpr bool isProjectView(int viewType)
    {
        return viewType == ProjectView || viewType == SharedProjectView;
    }
    // The four quadrants of the urgent/important matrix.
    static constexpr bool isQuadrant(int viewType)
    {
        return viewType >= ImportantQuadrant && viewType <= NeitherQuadrant;
    }
    // The flags a task needs to be listed in a quadrant: 1 important,
    // 2 urgent, 3 both, 0 neither (and for every other view type).
    static constexpr int quadrantFlags(int viewType)
    {
        switch (viewType) {
        case ImportantQuadrant:
            return 1;
        case UrgentQuadrant:
            return 2;
        case UrgentAndImportantQuadrant:
            return 3;
        default:
            return 0;
        }
    }

    TaskViewParameters() = default;
    explicit TaskViewParameters(const QString &uid, int viewType = ProjectView)
        : selectedProjectUID(uid)
        , loadflag(viewType)
    {
    }

    QString selectedProjectUID;
    int loadflag = ProjectView;
    QString searchstring;
    QDateTime fromDate;
    QDateTime tillDate;
    int aidflag = AllTaskTypes;
    int completedflag = OpenTasks;
    int showTaskStructureFlag = Nested;
    QString scopebarProjectUID;
    QString scopebarContextUID;
    int sortOrder = ByFlagPriorityAndReview;
    int authenticationLevel = 0;
    int inPlaceSubfoldersFilter = NoSubfolders;
    int reviewScope = ByAnyDate;
    int durationMin = -1;
    int durationMax = -1;
    int showRepeatTemplates = 0;
    bool showRecentlyCompleted = false;
    QString swimLaneUID;
    int rowLimit = -1;
    QMap<QString, int> searchFilters;
    int groupingStyle = Ungrouped;
};
