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

QStringList AIActionMapWidget::tabBarMenuPickerList() const
{
    return {tr("TASKS"), tr("LIBRARY"), tr("SHARE"), tr("VIEW"), tr("HELP")};
}

QStringList AIActionMapWidget::taskStylePickerList() const
{
    return {tr("Single Line"), tr("Compact"), tr("Expanded")};
}

int AIActionMapWidget::taskStylePickerSelection() const
{
    if (m_numberOfPreviewLines < 0)
        return 0;
    return m_numberOfPreviewLines == 0 ? 1 : 2;
}

void AIActionMapWidget::taskStylePickerSelectionChanged(int index)
{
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

QStringList AIActionMapWidget::sortTasksPickerList() const
{
    return {tr("Important"), tr("Priority"), tr("Most recent"), tr("Due Next"), tr("Alphabet"), tr("Manual")};
}

int AIActionMapWidget::sortTasksPickerSelection() const
{
    return m_commands->itemSorting;
}

void AIActionMapWidget::sortTasksPickerSelectionChanged(int index)
{
    emit taskSortOrderChanged(index);
}

QStringList AIActionMapWidget::taskFilterPickerList() const
{
    return {tr("No Filter"), tr("Intelligent Action"), tr("Action"), tr("Information"), tr("Decision")};
}

int AIActionMapWidget::taskFilterPickerSelection() const
{
    const int filter = m_commands->aidflag;
    if (filter == 0 || filter == 7)
        return 0;
    for (int row = 1; row < int(kFilterForRow.size()); ++row) {
        if (filter & kFilterForRow.at(row))
            return row;
    }
    return 0;
}

void AIActionMapWidget::taskFilterPickerSelectionChanged(int index)
{
    emit aidFilterChanged(index >= 0 && index < int(kFilterForRow.size()) ? kFilterForRow.at(index) : 7);
}

QStringList AIActionMapWidget::automatePickerList() const
{
    return {tr("Convert to Project..."), tr("Move all Overdue to Today..."), tr("Move all Completed to Trash..."),
            tr("Empty Trash...")};
}

void AIActionMapWidget::automatePickerSelectionChanged(int index)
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

QList<QObject *> AIActionMapWidget::importPickerList() const
{
    const auto row = [](const QString &label, const char *action) -> QObject * {
        return new PickerActionObject(label, QString::fromLatin1(action), QString());
    };
    const auto separator = []() -> QObject * {
        return new PickerActionObject(QString(), QStringLiteral("-"), QString());
    };
    // The system reminders are the user's calendar files here.
    return {row(tr("Import Reminders from Calendar Files..."), "IMPORT_MACOS_REMINDERS"),
            separator(),
            row(QStringLiteral("Import Google Tasks..."), "IMPORT_GOOGLE_TASKS"),
            separator(),
            row(tr("Import MindMap (.mm)..."), "IMPORT_MM"),
            row(tr("Import MindMap (.mmap)..."), "IMPORT_MMAP"),
            separator(),
            row(tr("Import from CSV File (.csv)..."), "IMPORT_CSV")};
}

void AIActionMapWidget::importPickerSelectionChanged(const QString &action)
{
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

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
    m_commands->ribbonAIDFilterIconId = taskFilterPickerSelection();
    if (QQuickItem *button = sceneItem(names::ribbonFilterButton))
        button->setProperty(names::currentSelectionIconId, m_commands->ribbonAIDFilterIconId);
}

void AIActionMapWidget::setItemSorting(int sortorder)
{
    m_commands->itemSorting = sortorder;
    if (QQuickItem *topBar = sceneItem(names::topBar))
        topBar->setProperty(names::itemSortOrder, sortorder);
}

// ---- Ribbon state ----------------------------------------------------------------------

bool AIActionMapWidget::qmlRibbonUIVisible() const
{
    return _sceneRoot && _sceneRoot->property(kRibbonVisibleKey).toBool();
}

void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    if (!_sceneRoot)
        return;
    _sceneRoot->setProperty(kRibbonVisibleKey, visible);
    QSettings().setValue(QLatin1String(kRibbonVisibleKey), visible);
}

bool AIActionMapWidget::qmlRibbonUIExpanded() const
{
    return _sceneRoot && _sceneRoot->property(kRibbonExpandedKey).toBool();
}

void AIActionMapWidget::setQMLRibbonUIShowExpanded(bool expanded)
{
    if (!_sceneRoot)
        return;
    _sceneRoot->setProperty(kRibbonExpandedKey, expanded);
    QSettings().setValue(QLatin1String(kRibbonExpandedKey), expanded);
}

int AIActionMapWidget::qmlPerspectiveButtonState() const
{
    const QQuickItem *ribbon = sceneItem(names::ribbonBar);
    return ribbon ? ribbon->property(names::currentPerspective).toInt() : 0;
}

void AIActionMapWidget::qmlPerspectiveButtonPressed(int perspective)
{
    if (perspective == 0)
        setProjectDockVisible(true);
    else if (perspective == 1)
        setProjectDockVisible(false);
}

void AIActionMapWidget::openMakerWebPage(const QString &path) const
{
    // The host is configuration; the pages always go over HTTPS.
    QUrl url(QStringLiteral("https://")
             + QSettings().value(QStringLiteral("makerWebHost"), QStringLiteral("www.tallyforge.com")).toString());
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    if (!UrlOpener::instance()->openUrl(url))
        qCDebug(lcUiTaskview) << "the browser did not open" << url;
}

// ---- Forwarding slots ------------------------------------------------------------------

void AIActionMapWidget::qmlShareButtonPressed()
{
    emit shareButtonPressed();
}

void AIActionMapWidget::qmlExportAsReportButtonPressed()
{
    emit exportAsReportButtonPressed();
}

void AIActionMapWidget::qmlExportAsImageButtonPressed()
{
    emit exportAsImageButtonPressed();
}

void AIActionMapWidget::qmlExportAsCSVButtonPressed()
{
    emit exportAsCSVButtonPressed();
}

void AIActionMapWidget::qmlExportAsXMLButtonPressed()
{
    emit exportAsXMLButtonPressed();
}

void AIActionMapWidget::qmlExportAsJSONButtonPressed()
{
    emit exportAsJSONButtonPressed();
}

void AIActionMapWidget::qmlSendListByMailButtonPressed()
{
    emit sendListByMailButtonPressed();
}

void AIActionMapWidget::qmlShareCurrentTaskButtonPressed()
{
    emit sendCurrentTaskByMailButtonPressed();
}

void AIActionMapWidget::qmlShowOnlineManualButtonPressed()
{
    emit showOnlineManualButtonPressed();
}

void AIActionMapWidget::qmlShowOnlineSupportButtonPressed()
{
    emit showOnlineSupportButtonPressed();
}

void AIActionMapWidget::qmlCheckForUpdatesButtonPressed()
{
    emit checkForUpdatesButtonPressed();
}
