// The ribbon: its index lists (task style, filter, sort, automation and the
// tab bar menu), the import list, keeping the ribbon and the top bar in step,
// its visible and expanded state, and the forwarding slots of its buttons
// (export, share, mail, help, updates).
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/commandsurfaces.h"

#include "app/qmlnames.h"
#include "core/urlopener.h"
#include "ui/taskview/logging.h"
#include "ui/panels/pickeractionobject.h"

#include <QQuickItem>
#include <QSettings>

#include <array>

namespace names = QmlNames::TaskView;

namespace {

// The settings keys are the names of the properties they keep.
constexpr const char *kRibbonVisibleKey = names::ribbonBarVisible;
constexpr const char *kRibbonExpandedKey = names::ribbonBarShowExpanded;

// The task-type filter rows: the filter each emits, in the picker's order.
constexpr std::array<int, 5> kFilterForRow{{7, 8, 1, 2, 4}};

} // namespace

// ---- Index lists -----------------------------------------------------------------------

QStringList TaskViewSurfaceFace::tabBarMenuPickerList() const
{
    // The lists in this file are built anew on each call, so their labels follow the translation
    // installed at that moment.
    return {AIActionMapWidget::tr("TASKS"), AIActionMapWidget::tr("LIBRARY"), AIActionMapWidget::tr("SHARE"), AIActionMapWidget::tr("VIEW"), AIActionMapWidget::tr("HELP")};
}

// The row numbers are the contract with the two methods below: 0 is single line, 1 compact and 2
// expanded. Reordering the labels means changing both methods, and it also changes the meaning of
// indexes already stored in the settings.
QStringList TaskViewSurfaceFace::taskStylePickerList() const
{
    return {AIActionMapWidget::tr("Single Line"), AIActionMapWidget::tr("Compact"), AIActionMapWidget::tr("Expanded")};
}

// Turns the preview line count into a picker row: a negative count (-1, say) gives row 0, zero
// gives row 1, and a positive count such as 3 gives row 2.
int TaskViewSurfaceFace::taskStylePickerSelection() const
{
    if (m_numberOfPreviewLines < 0)
        return 0;
    return m_numberOfPreviewLines == 0 ? 1 : 2;
}

// Remembers the chosen row under a key of the current map style, then announces the look by
// signal. The line count that taskStylePickerSelection() reads is not touched here.
void TaskViewSurfaceFace::taskStylePickerSelectionChanged(int index)
{
    // Stays null for a style with no key of its own. The choice is then not remembered, but its
    // signal still goes out.
    const char *key = nullptr;
    switch (_mapStyle) {
    case TaskListStyle:
        key = "displayTaskShowPreviewLastSelection";
        break;
    case MindMapStyle:
        key = "displayLRDiagramShowPreviewLastSelection";
        break;
    case WorkBreakdownStyle:
        key = "displayWBSShowPreviewLastSelection";
        break;
    case KanbanStyle:
        key = "displayKanbanShowPreviewLastSelection";
        break;
    default:
        break;
    }
    if (key)
        QSettings().setValue(QLatin1String(key), index);
    if (index == 2)
        emit showActionsExpanded();
    else if (index == 1)
        emit showActionsCompact();
    else if (index == 0)
        emit showActionsSingleLine();
}

QStringList TaskViewSurfaceFace::sortTasksPickerList() const
{
    // The row number is itself the sort order: it is emitted and read back without a mapping. A
    // label inserted in the middle would therefore shift the meaning of the orders after it.
    return {AIActionMapWidget::tr("Important"), AIActionMapWidget::tr("Priority"), AIActionMapWidget::tr("Most recent"), AIActionMapWidget::tr("Due Next"), AIActionMapWidget::tr("Alphabet"), AIActionMapWidget::tr("Manual")};
}

int TaskViewSurfaceFace::sortTasksPickerSelection() const
{
    return self().m_commands->itemSorting;
}

// Only announces the choice. The stored order and the top bar change when setItemSorting() is
// called.
void TaskViewSurfaceFace::sortTasksPickerSelectionChanged(int index)
{
    emit taskSortOrderChanged(index);
}

QStringList TaskViewSurfaceFace::taskFilterPickerList() const
{
    // The labels pair up by position with kFilterForRow: "No Filter" emits 7, "Intelligent Action"
    // 8, "Action" 1, "Information" 2 and "Decision" 4. Change both together.
    return {AIActionMapWidget::tr("No Filter"), AIActionMapWidget::tr("Intelligent Action"), AIActionMapWidget::tr("Action"), AIActionMapWidget::tr("Information"), AIActionMapWidget::tr("Decision")};
}

int TaskViewSurfaceFace::taskFilterPickerSelection() const
{
    // The filter is a set of bits, and 7 is 1, 2 and 4 together, which counts as unfiltered just
    // as 0 does. Without this early return, 7 would match the "Action" row.
    const int filter = self().m_commands->aidflag;
    if (filter == 0 || filter == 7)
        return 0;
    // Starts at row 1 because row 0 holds 7, which shares a bit with each of 1, 2 and 4. The first
    // row with a common bit wins: 6 (2 and 4) gives row 3, and 9 (8 and 1) gives row 1.
    for (int row = 1; row < int(kFilterForRow.size()); ++row) {
        if (filter & kFilterForRow.at(row))
            return row;
    }
    return 0;
}

void TaskViewSurfaceFace::taskFilterPickerSelectionChanged(int index)
{
    // An index outside the table, such as -1, falls back to 7, the unfiltered value. Row 3 emits
    // 2.
    emit aidFilterChanged(index >= 0 && index < int(kFilterForRow.size()) ? kFilterForRow.at(index) : 7);
}

QStringList TaskViewSurfaceFace::automatePickerList() const
{
    // The order must match the cases of automatePickerSelectionChanged(), which knows the rows
    // only by number.
    return {AIActionMapWidget::tr("Convert to Project..."), AIActionMapWidget::tr("Move all Overdue to Today..."), AIActionMapWidget::tr("Move all Completed to Trash..."),
            AIActionMapWidget::tr("Empty Trash...")};
}

void TaskViewSurfaceFace::automatePickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        emit convertItemToProjectRequested(QString());
        break;
    case 1:
        emit automateMoveAllOverdueToToday();
        break;
    case 2:
        emit automateMoveAllCompletedToTrash();
        break;
    case 3:
        emit automateEmptyTrash();
        break;
    default:
        break;
    }
}

// ---- The import list -------------------------------------------------------------------

QList<QObject *> TaskViewSurfaceFace::importPickerList() const
{
    // The action string, not the label or the position, identifies a row.
    // importPickerSelectionChanged() compares the same strings, so a renamed action has to change
    // in both places, while labels and order are free to change.
    const auto row = [](const QString &label, const char *action) -> QObject * {
        return new PickerActionObject(label, QString::fromLatin1(action), QString());
    };
    // A separator is a row with no label and the action "-". That action matches no branch of
    // importPickerSelectionChanged(), so choosing it would emit nothing.
    const auto separator = []() -> QObject * {
        return new PickerActionObject(QString(), QStringLiteral("-"), QString());
    };
    // The system reminders are the user's calendar files here.
    return {row(AIActionMapWidget::tr("Import Reminders from Calendar Files..."), "IMPORT_MACOS_REMINDERS"),
            separator(),
            row(QStringLiteral("Import Google Tasks..."), "IMPORT_GOOGLE_TASKS"),
            separator(),
            row(AIActionMapWidget::tr("Import MindMap (.mm)..."), "IMPORT_MM"),
            row(AIActionMapWidget::tr("Import MindMap (.mmap)..."), "IMPORT_MMAP"),
            separator(),
            row(AIActionMapWidget::tr("Import from CSV File (.csv)..."), "IMPORT_CSV")};
}

void TaskViewSurfaceFace::importPickerSelectionChanged(const QString &action)
{
    // Accepts more actions than importPickerList() offers: the iOS, Outlook, JSON and XML ones are
    // handled here too. An unknown action is ignored.
    if (action == QLatin1String("IMPORT_MACOS_REMINDERS"))
        emit importFromOSXReminderButtonPressed();
    else if (action == QLatin1String("IMPORT_GOOGLE_TASKS"))
        emit importFromGoogleTasksButtonPressed();
    else if (action == QLatin1String("IMPORT_MM"))
        emit importMindMapButtonPressed();
    else if (action == QLatin1String("IMPORT_MMAP"))
        emit importMindManagerMapButtonPressed();
    else if (action == QLatin1String("IMPORT_CSV"))
        emit importTaskListCSVButtonPressed();
    else if (action == QLatin1String("IMPORT_IOS_REMINDERS"))
        emit importFromIOSReminderButtonPressed();
    else if (action == QLatin1String("IMPORT_OUTLOOK_TASKS"))
        emit importFromOutlookButtonPressed();
    else if (action == QLatin1String("IMPORT_JSON"))
        emit importTaskListJSONButtonPressed();
    else if (action == QLatin1String("IMPORT_XML"))
        emit importTaskListXMLButtonPressed();
}

// ---- Keeping the ribbon and the top bar in step ----------------------------------------

void TaskViewSurfaceFace::updateRibbonAIDFilterIcon()
{
    // The icon id is the picker row (0 to 4), not the filter bits. It is worked out from the
    // current filter, so the filter has to be set before this is called. The value is kept even
    // when the ribbon item does not exist.
    self().m_commands->ribbonAIDFilterIconId = taskFilterPickerSelection();
    // On the ribbon's layout item, which the filter button follows: the
    // button itself is made only when the ribbon's panel is.
    if (QQuickItem *ribbon = sceneItem(names::ribbonLayoutItem))
        ribbon->setProperty(names::taskFilterSelectionIconId, self().m_commands->ribbonAIDFilterIconId);
}

void TaskViewSurfaceFace::setItemSorting(int sortorder)
{
    // Stored before the top bar is looked up, so the sort picker shows the right row even without
    // a top bar. No signal is emitted from here, so a handler of taskSortOrderChanged can call
    // this without starting a loop.
    self().m_commands->itemSorting = sortorder;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::itemSortOrder, sortorder);
}

// ---- Ribbon state ----------------------------------------------------------------------

bool TaskViewSurfaceFace::qmlRibbonUIVisible() const
{
    // Reads the live property rather than the setting, and answers false while there is no scene
    // root.
    return _sceneRoot && _sceneRoot->property(kRibbonVisibleKey).toBool();
}

void TaskViewSurfaceFace::setQMLRibbonUIVisible(bool visible)
{
    // Without a scene root the setting is left alone as well, so the stored value changes only
    // together with the property.
    if (!_sceneRoot)
        return;
    _sceneRoot->setProperty(kRibbonVisibleKey, visible);
    QSettings().setValue(QLatin1String(kRibbonVisibleKey), visible);
}

bool TaskViewSurfaceFace::qmlRibbonUIExpanded() const
{
    return _sceneRoot && _sceneRoot->property(kRibbonExpandedKey).toBool();
}

void TaskViewSurfaceFace::setQMLRibbonUIShowExpanded(bool expanded)
{
    if (!_sceneRoot)
        return;
    // Property and setting are written as a pair, as for the visible state above.
    _sceneRoot->setProperty(kRibbonExpandedKey, expanded);
    QSettings().setValue(QLatin1String(kRibbonExpandedKey), expanded);
}

int TaskViewSurfaceFace::qmlPerspectiveButtonState() const
{
    const QQuickItem *ribbon = sceneItem(names::ribbonBar);
    // A missing ribbon bar reads as perspective 0, the same number that shows the project dock in
    // qmlPerspectiveButtonPressed().
    return ribbon ? ribbon->property(names::currentPerspective).toInt() : 0;
}

// Perspective 0 shows the project dock and 1 hides it; other numbers leave it as it is.
void TaskViewSurfaceFace::qmlPerspectiveButtonPressed(int perspective)
{
    if (perspective == 0)
        setProjectDockVisible(true);
    else if (perspective == 1)
        setProjectDockVisible(false);
}

void TaskViewSurfaceFace::openMakerWebPage(const QString &path) const
{
    // The host is configuration; the pages always go over HTTPS.
    QUrl url(QStringLiteral("https://")
             + QSettings().value(QStringLiteral("makerWebHost"), QStringLiteral("www.tallyforge.com")).toString());
    // A URL with a host needs a path that starts with a slash, or QUrl treats it as invalid;
    // "help/start" becomes "/help/start". setPath() takes the whole text as a path, so a "?" in it
    // is encoded and does not begin a query.
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    // A failure is only logged; the caller gets no result to act on.
    if (!UrlOpener::instance()->openUrl(url))
        qCDebug(lcUiTaskview) << "the browser did not open" << url;
}

// ---- Forwarding slots ------------------------------------------------------------------

void TaskViewSurfaceFace::qmlShareButtonPressed()
{
    // This slot and those below it only turn a button press from QML into a signal of the view.
    // The work is done by whatever is connected to that signal.
    emit shareButtonPressed();
}

void TaskViewSurfaceFace::qmlExportAsReportButtonPressed()
{
    emit exportAsReportButtonPressed();
}

void TaskViewSurfaceFace::qmlExportAsImageButtonPressed()
{
    emit exportAsImageButtonPressed();
}

void TaskViewSurfaceFace::qmlExportAsCSVButtonPressed()
{
    emit exportAsCSVButtonPressed();
}

void TaskViewSurfaceFace::qmlExportAsXMLButtonPressed()
{
    emit exportAsXMLButtonPressed();
}

void TaskViewSurfaceFace::qmlExportAsJSONButtonPressed()
{
    emit exportAsJSONButtonPressed();
}

void TaskViewSurfaceFace::qmlSendListByMailButtonPressed()
{
    emit sendListByMailButtonPressed();
}

void TaskViewSurfaceFace::qmlShareCurrentTaskButtonPressed()
{
    // Sharing the current task goes out as the mail signal, unlike the general share button, which
    // has a signal of its own.
    emit sendCurrentTaskByMailButtonPressed();
}

void TaskViewSurfaceFace::qmlShowOnlineManualButtonPressed()
{
    emit showOnlineManualButtonPressed();
}

void TaskViewSurfaceFace::qmlShowOnlineSupportButtonPressed()
{
    emit showOnlineSupportButtonPressed();
}

void TaskViewSurfaceFace::qmlCheckForUpdatesButtonPressed()
{
    emit checkForUpdatesButtonPressed();
}
