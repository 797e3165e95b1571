/*
 * Decides whether a settings key belongs to this application by comparing names only; no settings
 * value is read or written here. Four tables hold the names: two lists of fixed keys, a list of
 * prefixes for keys with a variable ending, and a list of arrays with the key stored in their
 * entries. isKnown tries them in that order and stops at the first match. A key absent from the
 * tables is reported as unknown, so a new setting needs an entry here as well as the code that
 * writes it.
 */
#include "app/settingskeys.h"

namespace SettingsKeys {

// Returns a reference to the one shared list, so a caller pays for no copy and must not expect a
// list of its own.
const QStringList &panelKeys()
{
    // Built on the first call, and C++ makes concurrent first callers wait until it is complete.
    // isKnown only asks whether a name is contained, so the order of the entries does not affect
    // its answer.
    static const QStringList keys{
        "displayRibbonUIShowOnStartup",
        "displayRibbonUIHideOnSmallScreen",
        "appIconBadge",
        "appUIScaleFactorSource",
        "appUIScaleFactor",
        "appLanguage",
        "itemDefaultEditor",
        "itemInspectorUIStyle",
        "dateTimeSelectorUIStyle",
        "topBarUIStyle",
        "itemUIShowInspectorOnStartup",
        "itemUIAutoshowInspector",
        "itemUIAutohideInspector",
        "itemValueSelectionUIStyle",
        "displayLibraryUITabSize5Selection",
        "displayLibraryUIFontSize5Selection",
        "displayLibraryUIShowOnStartup",
        "displayLibraryUIAutohideSelection",
        "calsidebarScopeSelection",
        "calsidebarPeriodeSelection",
        "displayCalSidebarUIShowOnStartup",
        "calsidebarFilterEnabledSelection",
        "reviewPreSelection",
        "reviewScopeOnStartDate",
        "reviewScopeOnDueDate",
        "reviewByDurationPreSelection",
        "networkUseSystemProxy",
        "networkManualProxyConnectionType",
        "networkManualProxyConnectionAddress",
        "networkManualProxyConnectionPort",
        "networkManualProxyConnectionNeedsAuthentication",
        "networkManualProxyConnectionUser",
        "networkManualProxyConnectionPassword",
        "lastBackup",
        "PWLevel99",
    };
    return keys;
}

// The keys written by PreferencesHandler::applyTheme are spread over this list and panelKeys:
// "topBarUIStyle" is there, "taskViewNodeStyle" here. Nothing links the preset tables to these
// lists, so a key added to a preset has to be entered by hand.
const QStringList &otherKeys()
{
    // Names with a slash are full QSettings paths, group first, and are compared whole:
    // "MainWindow/width" matches, while "MainWindow" or "width" alone does not.
    static const QStringList keys{
        "access_token",
        "actionBarUIStyle",
        "appOpenCounter",
        "contextsCollapsedCount",
        "currentVersionOpenCounter",
        "dashboardPreviewItems",
        "dashboardTile",
        "dashboardScopeSelection",
        "defaultThemeAppliedForVersion",
        "displayCommentEditorInplace",
        "displayKanbanShowPreviewLastSelection",
        "displayKanbanShowPreviewOnLoad",
        "displayLibraryUIWindowsStyleV5Selection",
        "displayLRDiagramShowPreviewLastSelection",
        "displayLRDiagramShowPreviewOnLoad",
        "displayMapTitleFontFlag2",
        "displayMapTitleFontName2",
        "displayMapTitleFontSize2",
        "displayMapTitleFontWeight2",
        "displayTaskListAddTaskBehaviour",
        "displayTaskListToolTips",
        "displayTaskNotesFlag2",
        "displayTaskNotesFontName2",
        "displayTaskNotesFontSize2",
        "displayTaskNumberOfPreviewLinesSelection",
        "displayTaskSectionHeaderFlag2",
        "displayTaskSectionHeaderFontName2",
        "displayTaskSectionHeaderFontSize2",
        "displayTaskSectionHeaderFontWeight2",
        "displayTaskShowPreviewLastSelection",
        "displayTaskShowPreviewOnLoad",
        "displayTaskSingleTaskFlag2",
        "displayTaskSingleTaskFontName2",
        "displayTaskSingleTaskFontSize2",
        "displayTaskStyleSet",
        "displayTaskStyleSet5",
        "displayTaskTaskGroupFlag2",
        "displayTaskTaskGroupFontName2",
        "displayTaskTaskGroupFontSize2",
        "displayTaskTopLevelFlag2",
        "displayTaskTopLevelFontName2",
        "displayTaskTopLevelFontSize2",
        "displayUIBackgroundColorCode5Selection",
        "displayUIBackgroundImageIntegrated5Selection",
        "displayUIThemeIntegratedSelection",
        "displayWBSShowPreviewLastSelection",
        "displayWBSShowPreviewOnLoad",
        "dropFrameTimeOffsetOverdue",
        "dropFrameTimeOffsetToday",
        "dropFrameTimeOffsetTomorrow",
        "enableWiFiServer",
        "firstRunDialog5Disabled",
        "focusesCollapsedCount",
        "globalHotkeyQuickAdd",
        "globalHotkeyQuickAddAlt",
        "globalHotkeyQuickAddCtrl",
        "globalHotkeyQuickAddLetter",
        "globalHotkeyQuickAddMeta",
        "globalHotkeyQuickAddShift",
        "itemListDisplayDate",
        "itemListInPlaceCompleted",
        "itemListInPlaceSubfolders",
        "itemSortOrder2",
        "kanbanNodeBorderStyle",
        "kanbanTextColorStyle",
        "kanbanViewNodeColorMarkerStyle",
        "kanbanViewNodeStyle",
        "lastOpenedVersion",
        "lastQOTDIndex",
        "lastRatedVersion",
        "makerCloudHost",
        "makerContactAddress",
        "makerWebHost",
        "lastUpdateCheck",
        "lastUpdateCheckDate",
        "libraryContextsSortOrder",
        "libraryProjectsSortOrder",
        "libraryShowCanceledProjects",
        "libraryShowCompletedProjects",
        "libraryShowPausedProjects",
        "lrDiagramNodeBorderStyle",
        "lrDiagramTextColorStyle",
        "lrDiagramViewNodeColorMarkerStyle",
        "lrDiagramViewNodeStyle",
        "MainWindow/calendarDock",
        "MainWindow/height",
        "MainWindow/projectDock",
        "MainWindow/projectDockWidth",
        "MainWindow/width",
        "migratedToSandbox",
        "notificationOnScreenTime",
        "notifyOnDueDate",
        "notifyOnNextReviewDate",
        "notifyOnStartDate",
        "prefBackupFrequencySelection",
        "prefBackupPath",
        "prefDBDatabaseName",
        "prefDBDatabaseSelection",
        "prefDBLoginPassword",
        "prefDBLoginUser",
        "prefDBServerAddress",
        "prefPrivateCloudAccessUID",
        "prefPrivateCloudEmail",
        "prefPrivateCloudIgnoreProxy",
        "prefPrivateCloudLastAttachmentSyncID5",
        "prefPrivateCloudLastSync",
        "prefPrivateCloudLastSyncID",
        "prefPrivateCloudLastSyncID5",
        "prefPrivateCloudServer",
        "prefPrivateCloudTaskByMailAddress",
        "prefPrivateCloudToken",
        "prefPrivateCloudUseSSL",
        "projectDashboardTileCount",
        "projectsCollapsedCount",
        "QuickAccessLoader",
        "QuickAddInspector/x",
        "QuickAddInspector/y",
        "rateMeDisabled",
        "refresh_token",
        "rescheduleReview",
        "restoreStateMyDayViewOnStartup",
        "reviewScopeOnNextReviewDate",
        "reviewShowRepeatTemplates",
        "ribbonBarShowExpanded",
        "ribbonBarVisible",
        "SideBarInspectorVisible",
        "taskViewDefaultStyleForInbox",
        "taskViewDefaultStyleForInboxRemember",
        "taskViewDefaultStyleForProjects",
        "taskViewDefaultStyleForProjectsRemember",
        "taskViewNodeBorderStyle",
        "taskViewNodeColorMarkerStyle",
        "taskViewNodeStyle",
        "taskViewTextColorStyle",
        "updateCheckFrequency",
        "UUID",
        "wbsNodeBorderStyle",
        "wbsTextColorStyle",
        "wbsViewNodeColorMarkerStyle",
        "wbsViewNodeStyle",
        "XAGlobalsHandlerWindowHeight",
        "XAGlobalsHandlerWindowWidth",
        "XAMyDayHandlerWindowHeight",
        "XAMyDayHandlerWindowWidth",
    };
    return keys;
}

// These are beginnings of keys, not keys themselves. Upper and lower case count:
// "defaultGroupingStyleFor" starts small, the two project prefixes with a capital.
const QStringList &composedKeyPrefixes()
{
    static const QStringList prefixes{
        "PWLevel",
        "defaultGroupingStyleFor",
        "DefaultViewStyleForProject-",
        "DefaultViewStyleEnabledForProject-",
    };
    return prefixes;
}

// Describes settings laid out as QSettings arrays, which store a count under "name/size" and each
// value under "name/index/entryKey", with indexes starting at 1.
const QList<ArrayKey> &arrayKeys()
{
    // The array name comes first, the key inside each entry second; isKnown compares them with
    // different parts of the path, so swapping them breaks the match. An array whose entries hold
    // two values would take two rows with the same name.
    static const QList<ArrayKey> arrays{
        {QStringLiteral("calsidebarFilterEnabledCalendarIdentifiers"), QStringLiteral("calsidebarFilterEnabledCalendar")},
        {QStringLiteral("contextsCollapsed"), QStringLiteral("collapsedContext")},
        {QStringLiteral("focusesCollapsed"), QStringLiteral("collapsedFocus")},
        {QStringLiteral("projectsCollapsed"), QStringLiteral("collapsedProject")},
        {QStringLiteral("projectDashboardTiles"), QStringLiteral("dashboardTile")},
    };
    return arrays;
}

// Comparison is case-sensitive throughout. An empty key matches no table and gives false.
bool isKnown(const QString &key)
{
    if (panelKeys().contains(key) || otherKeys().contains(key))
        return true;
    for (const QString &prefix : composedKeyPrefixes()) {
        // The length test demands something after the prefix: "PWLevel3" has 8 characters against
        // 7 and passes, "PWLevel" alone does not. What follows the prefix is not examined.
        if (key.startsWith(prefix) && key.size() > prefix.size())
            return true;
    }
    for (const ArrayKey &array : arrayKeys()) {
        // Accepts the bare array name and its stored count, for example "contextsCollapsed" and
        // "contextsCollapsed/size".
        if (key == array.name || key == array.name + QLatin1String("/size"))
            return true;
        // "projectsCollapsed/2/collapsedProject" splits into the array name, the index and the
        // entry key.
        const QStringList parts = key.split(QLatin1Char('/'));
        // The size test has to come first, since at() requires a valid index. The middle part is
        // not compared, so the array may have any number of entries.
        if (parts.size() == 3 && parts.at(0) == array.name && parts.at(2) == array.entryKey)
            return true;
    }
    // Partial paths such as "contextsCollapsed/1" end here too, having two parts instead of three.
    return false;
}

} // namespace SettingsKeys
