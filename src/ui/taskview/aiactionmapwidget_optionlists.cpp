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

constexpr char kQuickAccessKey[] = "QuickAccessLoader";
constexpr char kQuickAccessSection[] = "INTERNAL QUICK ACCESS";

struct ColumnCode
{
    const char *action;
    int style;
    double scale;
};

constexpr std::array<ColumnCode, 7> kColumnCodes{{{"COL1_100", 1, 1.0},
                                                  {"COL2_50", 2, 0.5},
                                                  {"COL2_80", 3, 0.8},
                                                  {"COL2_100", 4, 1.0},
                                                  {"COL3_50", 5, 0.5},
                                                  {"COL3_80", 6, 0.8},
                                                  {"COL3_100", 7, 1.0}}};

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

constexpr std::array<const char *, 6> kSortCodes{{"SORT_FLAGGED", "SORT_PRIORITIZED", "SORT_MOSTRECENT",
                                                  "SORT_DUENEXT", "SORT_ALPHABETICALLY", "SORT_MANUALLY"}};

constexpr std::array<const char *, 6> kQuickAccessCodes{
    {"QUICK_FLAGGED", "QUICK_RED", "QUICK_YELLOW", "QUICK_UPCOMING", "QUICK_RUNNING", "QUICK_OVERDUE"}};

} // namespace

// ---- Option lists of the top bar and the library header --------------------------

QList<QObject *> AIActionMapWidget::actionBarViewStylesForSelection() const
{
    return {pickerRow(tr("List"), "VIEW_LIST"), pickerRow(tr("Diagram"), "VIEW_DIAGRAM"), pickerRow(tr("WBS"), "VIEW_WBS"),
            pickerRow(tr("Kanban"), "VIEW_KANBAN")};
}

QList<QObject *> AIActionMapWidget::actionBarGroupingStylesForSelection() const
{
    return {pickerRow(tr("Ungrouped"), "GROUPING_UNGROUPED"), pickerRow(tr("By Project"), "GROUPING_BY_PROJECT")};
}

QList<QObject *> AIActionMapWidget::actionBarColumnStylesForSelection() const
{
    return {pickerRow(tr("1 Column, 100%"), "COL1_100"), pickerRow(tr("2 Columns, 50%"), "COL2_50"),
            pickerRow(tr("2 Columns, 80%"), "COL2_80"), pickerRow(tr("2 Columns, 100%"), "COL2_100"),
            pickerRow(tr("3 Columns, 50%"), "COL3_50"), pickerRow(tr("3 Columns, 80%"), "COL3_80"),
            pickerRow(tr("3 Columns, 100%"), "COL3_100")};
}

QList<QObject *> AIActionMapWidget::actionBarViewScalesForSelection() const
{
    return {pickerRow(tr("50%"), "SCALE_0.50"), pickerRow(tr("70%"), "SCALE_0.70"), pickerRow(tr("80%"), "SCALE_0.80"),
            pickerRow(tr("100%"), "SCALE_1.00"), pickerRow(tr("125%"), "SCALE_1.25"), pickerRow(tr("150%"), "SCALE_1.50"),
            pickerRow(tr("200%"), "SCALE_2.00")};
}

QList<QObject *> AIActionMapWidget::actionBarViewFilterForSelection() const
{
    return {pickerRow(tr("Important"), "SORT_FLAGGED"), pickerRow(tr("Priority"), "SORT_PRIORITIZED"),
            pickerRow(tr("Most Recent"), "SORT_MOSTRECENT"), pickerRow(tr("Due Next"), "SORT_DUENEXT"),
            pickerRow(tr("Alphabet"), "SORT_ALPHABETICALLY"), pickerRow(tr("Manual"), "SORT_MANUALLY")};
}

QList<QObject *> AIActionMapWidget::librarySectionHeaderSelection(const QString &uid) const
{
    if (uid != QLatin1String(kQuickAccessSection))
        return {};
    return {pickerRow(tr("Flagged"), "QUICK_FLAGGED"),
            pickerSeparator(),
            pickerRow(tr("Red Traffic Light"), "QUICK_RED"),
            pickerRow(tr("Yellow Traffic Light"), "QUICK_YELLOW"),
            pickerSeparator(),
            pickerRow(tr("Upcoming"), "QUICK_UPCOMING"),
            pickerRow(tr("Running"), "QUICK_RUNNING"),
            pickerRow(tr("Overdue"), "QUICK_OVERDUE")};
}

// ---- Their handlers ------------------------------------------------------------------

void AIActionMapWidget::actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid)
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
    m_commands->mapGoToTopCorner();
}

void AIActionMapWidget::actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    if (action == QLatin1String("GROUPING_UNGROUPED"))
        applyGroupingStyle(0);
    else if (action == QLatin1String("GROUPING_BY_PROJECT"))
        applyGroupingStyle(1);
    m_commands->mapGoToTopCorner();
}

void AIActionMapWidget::actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    for (const ColumnCode &code : kColumnCodes) {
        if (action == QLatin1String(code.action)) {
            setColumnStyle(code.style);
            setScaleFactor(code.scale, true);
            break;
        }
    }
    m_commands->mapGoToTopCorner();
}

void AIActionMapWidget::actionBarViewScalesForSelectionChanged(const QString &action)
{
    for (const ScaleCode &code : kScaleCodes) {
        if (action == QLatin1String(code.action)) {
            setScaleFactor(code.scale, true);
            return;
        }
    }
}

void AIActionMapWidget::actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid)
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

void AIActionMapWidget::librarySectionHeaderSelectionChanged(const QString &action)
{
    for (const char *code : kQuickAccessCodes) {
        if (action == QLatin1String(code)) {
            setQuickAccessLoader(action, true);
            return;
        }
    }
}

void AIActionMapWidget::setQuickAccessLoader(const QString &loader, bool reload)
{
    QSettings().setValue(QLatin1String(kQuickAccessKey), loader);
    if (!m_focusModel)
        return;
    m_focusModel->setQuickAccessLoader(loader);
    if (reload)
        m_focusModel->reloadFocuses();
}

// ---- Operations of the command surfaces that other families provide ------------------
