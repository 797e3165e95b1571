// The action bar's option lists: the view style, grouping, column, scale and
// quick-access lists of the top bar and the library header, their handlers,
// and the operations they run by name, kept in the operation log.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"
#include "model/library/projectlistmodel.h"
#include "ui/panels/pickeractionobject.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>

#include <array>

using TaskViewPrivate::pickerRow;
using TaskViewPrivate::pickerSeparator;

namespace {

// The settings key that setQuickAccessLoader writes. With another text here, a choice stored under
// the old key would no longer be found under the new one.
constexpr char kQuickAccessKey[] = "QuickAccessLoader";
// Compared as a whole and case-sensitively with the section uid the library header passes in, so
// it must stay untranslated and match that uid exactly.
constexpr char kQuickAccessSection[] = "INTERNAL QUICK ACCESS";

// Ties one column code to the two settings it stands for, so that a single choice sets both the
// style and the zoom.
struct ColumnCode
{
    const char *action;
    // Numbers the combination of columns and scale, not the columns: the two-column rows use 2, 3
    // and 4.
    int style;
    double scale;
};

// Must hold every code that actionBarColumnStylesForSelection offers, because a code without a row
// here changes neither style nor scale. The array size is written out, so a new row needs a larger
// size as well.
constexpr std::array<ColumnCode, 7> kColumnCodes{{{"COL1_100", 1, 1.0},
                                                  {"COL2_50", 2, 0.5},
                                                  {"COL2_80", 3, 0.8},
                                                  {"COL2_100", 4, 1.0},
                                                  {"COL3_50", 5, 0.5},
                                                  {"COL3_80", 6, 0.8},
                                                  {"COL3_100", 7, 1.0}}};

// The code is matched as text and never parsed, so the number in it and the factor beside it have
// to be kept equal by hand.
struct ScaleCode
{
    const char *action;
    double scale;
};

// "SCALE_0.90" is accepted although the zoom picker does not offer it.
constexpr std::array<ScaleCode, 8> kScaleCodes{{{"SCALE_0.50", 0.5},
                                                {"SCALE_0.70", 0.7},
                                                {"SCALE_0.80", 0.8},
                                                {"SCALE_0.90", 0.9},
                                                {"SCALE_1.00", 1.0},
                                                {"SCALE_1.25", 1.25},
                                                {"SCALE_1.50", 1.5},
                                                {"SCALE_2.00", 2.0}}};

// The position is the value: the handler emits the index of the matching code, so "SORT_DUENEXT"
// gives 3. Reordering these entries changes what receivers of taskSortOrderChanged get; new codes
// belong at the end.
constexpr std::array<const char *, 6> kSortCodes{{"SORT_FLAGGED", "SORT_PRIORITIZED", "SORT_MOSTRECENT",
                                                  "SORT_DUENEXT", "SORT_ALPHABETICALLY", "SORT_MANUALLY"}};

// Only these codes are stored as a quick-access loader. The picker's separators carry "-" as their
// action and so match none of them.
constexpr std::array<const char *, 6> kQuickAccessCodes{
    {"QUICK_FLAGGED", "QUICK_RED", "QUICK_YELLOW", "QUICK_UPCOMING", "QUICK_RUNNING", "QUICK_OVERDUE"}};

} // namespace

// ---- Option lists of the top bar and the library header --------------------------

QList<QObject *> TaskViewSurfaceFace::actionBarViewStylesForSelection() const
{
    // Offers four of the six codes the handler knows; "VIEW_EISENHOWER" and "VIEW_GANTT" are
    // handled there but have no row here.
    return {pickerRow(AIActionMapWidget::tr("List"), "VIEW_LIST"), pickerRow(AIActionMapWidget::tr("Diagram"), "VIEW_DIAGRAM"), pickerRow(AIActionMapWidget::tr("WBS"), "VIEW_WBS"),
            pickerRow(AIActionMapWidget::tr("Kanban"), "VIEW_KANBAN")};
}

// Only the labels are translated. The codes travel back to the handler unchanged, so the choice
// works the same in every language.
QList<QObject *> TaskViewSurfaceFace::actionBarGroupingStylesForSelection() const
{
    return {pickerRow(AIActionMapWidget::tr("Ungrouped"), "GROUPING_UNGROUPED"), pickerRow(AIActionMapWidget::tr("By Project"), "GROUPING_BY_PROJECT")};
}

QList<QObject *> TaskViewSurfaceFace::actionBarColumnStylesForSelection() const
{
    return {pickerRow(AIActionMapWidget::tr("1 Column, 100%"), "COL1_100"), pickerRow(AIActionMapWidget::tr("2 Columns, 50%"), "COL2_50"),
            pickerRow(AIActionMapWidget::tr("2 Columns, 80%"), "COL2_80"), pickerRow(AIActionMapWidget::tr("2 Columns, 100%"), "COL2_100"),
            pickerRow(AIActionMapWidget::tr("3 Columns, 50%"), "COL3_50"), pickerRow(AIActionMapWidget::tr("3 Columns, 80%"), "COL3_80"),
            pickerRow(AIActionMapWidget::tr("3 Columns, 100%"), "COL3_100")};
}

// The codes must match kScaleCodes character for character: "SCALE_1.0" would not find
// "SCALE_1.00", and the choice would do nothing.
QList<QObject *> TaskViewSurfaceFace::actionBarViewScalesForSelection() const
{
    return {pickerRow(AIActionMapWidget::tr("50%"), "SCALE_0.50"), pickerRow(AIActionMapWidget::tr("70%"), "SCALE_0.70"), pickerRow(AIActionMapWidget::tr("80%"), "SCALE_0.80"),
            pickerRow(AIActionMapWidget::tr("100%"), "SCALE_1.00"), pickerRow(AIActionMapWidget::tr("125%"), "SCALE_1.25"), pickerRow(AIActionMapWidget::tr("150%"), "SCALE_1.50"),
            pickerRow(AIActionMapWidget::tr("200%"), "SCALE_2.00")};
}

// These rows may be reordered freely, since the handler looks the code up in kSortCodes and
// ignores the row's place in the list.
QList<QObject *> TaskViewSurfaceFace::actionBarViewFilterForSelection() const
{
    return {pickerRow(AIActionMapWidget::tr("Important"), "SORT_FLAGGED"), pickerRow(AIActionMapWidget::tr("Priority"), "SORT_PRIORITIZED"),
            pickerRow(AIActionMapWidget::tr("Most Recent"), "SORT_MOSTRECENT"), pickerRow(AIActionMapWidget::tr("Due Next"), "SORT_DUENEXT"),
            pickerRow(AIActionMapWidget::tr("Alphabet"), "SORT_ALPHABETICALLY"), pickerRow(AIActionMapWidget::tr("Manual"), "SORT_MANUALLY")};
}

QList<QObject *> TaskViewSurfaceFace::librarySectionHeaderSelection(const QString &uid) const
{
    // Any other section gets an empty list, which means its header has no options to offer.
    if (uid != QLatin1String(kQuickAccessSection))
        return {};
    return {pickerRow(AIActionMapWidget::tr("Flagged"), "QUICK_FLAGGED"),
            pickerSeparator(),
            pickerRow(AIActionMapWidget::tr("Red Traffic Light"), "QUICK_RED"),
            pickerRow(AIActionMapWidget::tr("Yellow Traffic Light"), "QUICK_YELLOW"),
            pickerSeparator(),
            pickerRow(AIActionMapWidget::tr("Upcoming"), "QUICK_UPCOMING"),
            pickerRow(AIActionMapWidget::tr("Running"), "QUICK_RUNNING"),
            pickerRow(AIActionMapWidget::tr("Overdue"), "QUICK_OVERDUE")};
}

// ---- Their handlers ------------------------------------------------------------------

void TaskViewSurfaceFace::actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    if (action == QLatin1String("VIEW_LIST"))
        viewAsList(-1);
    else if (action == QLatin1String("VIEW_DIAGRAM"))
        viewAsMindMap(-1);
    else if (action == QLatin1String("VIEW_WBS"))
        viewAsWBS(-1);
    else if (action == QLatin1String("VIEW_KANBAN"))
        viewAsKanban(-1);
    else if (action == QLatin1String("VIEW_EISENHOWER"))
        viewAsEisenhower(-1);
    else if (action == QLatin1String("VIEW_GANTT"))
        viewAsGantt(-1);
    // Runs after the view switch, and also when the code matched none of the branches.
    self().m_commands->mapGoToTopCorner();
}

void TaskViewSurfaceFace::actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    if (action == QLatin1String("GROUPING_UNGROUPED"))
        applyGroupingStyle(0);
    else if (action == QLatin1String("GROUPING_BY_PROJECT"))
        applyGroupingStyle(1);
    self().m_commands->mapGoToTopCorner();
}

// Looks the code up and applies its style, then its scale. "COL3_50", for example, calls
// setColumnStyle(5) and then setScaleFactor(0.5, true).
void TaskViewSurfaceFace::actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    for (const ColumnCode &code : kColumnCodes) {
        if (action == QLatin1String(code.action)) {
            setColumnStyle(code.style);
            setScaleFactor(code.scale, true);
            // Leaves only the loop, so that the move to the top corner below still happens; a
            // return here would skip it.
            break;
        }
    }
    self().m_commands->mapGoToTopCorner();
}

// Unlike the column handler, this one changes the scale alone and does not move the map to its top
// corner. An unknown code leaves the scale as it is.
void TaskViewSurfaceFace::actionBarViewScalesForSelectionChanged(const QString &action)
{
    for (const ScaleCode &code : kScaleCodes) {
        if (action == QLatin1String(code.action)) {
            setScaleFactor(code.scale, true);
            return;
        }
    }
}

// Sorts nothing itself: it turns the code into its index in kSortCodes and announces that number.
// A code not in the table is announced as 0, the same as "SORT_FLAGGED".
void TaskViewSurfaceFace::actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    int order = 0;
    for (int i = 0; i < int(kSortCodes.size()); ++i) {
        if (action == QLatin1String(kSortCodes.at(i))) {
            order = i;
            break;
        }
    }
    emit taskSortOrderChanged(order);
}

void TaskViewSurfaceFace::librarySectionHeaderSelectionChanged(const QString &action)
{
    for (const char *code : kQuickAccessCodes) {
        if (action == QLatin1String(code)) {
            // The whole code, such as "QUICK_RED", is the loader value, both in the settings and
            // in the focus model.
            setQuickAccessLoader(action, true);
            return;
        }
    }
}

void TaskViewSurfaceFace::setQuickAccessLoader(const QString &loader, bool reload)
{
    // Written before the model is checked, so the choice is kept even while there is no focus list
    // to apply it to.
    QSettings().setValue(QLatin1String(kQuickAccessKey), loader);
    if (!m_focusModel)
        return;
    // Has to come before the reload, so that the focuses are reloaded with the new loader already
    // set.
    m_focusModel->setQuickAccessLoader(loader);
    // With reload false the model is given the loader but its rows are not reloaded here, which
    // leaves that step to the caller.
    if (reload)
        m_focusModel->reloadFocuses();
}

// ---- Operations of the command surfaces that other families provide ------------------
