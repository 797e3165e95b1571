#pragma once

#include "ui/taskview/taskviewtaskface.h"

// The command surfaces' face of the task view: what other controllers
// set, the ribbon, the action bar's option lists and title options, the
// library's action menus, the filter bar, search and scope, the top bar
// and its counters, the context menus and the rating prompt. Their state
// lives in the command surfaces (commandsurfaces.h).
class TaskViewSurfaceFace : public TaskViewTaskFace
{
    Q_OBJECT
public:
    explicit TaskViewSurfaceFace(QObject *parent = nullptr)
        : TaskViewTaskFace(parent)
    {}

    // ---- What other controllers set (aiactionmapwidget_commands.cpp) -------
public:
    int aidflag() const;
    void setAidflag(int aidflag);
    int itemSorting() const;
    int ribbonAIDFilterIconId() const;
    TaskMenuBuilder *contextMenuProxy() const;
    LibraryMenuBuilder *libraryContextMenuProxy() const;

public slots:
    void setContextMenuProxy(TaskMenuBuilder *proxy);
    void setLibraryContextMenuProxy(LibraryMenuBuilder *proxy);

    // ---- Ribbon (aiactionmapwidget_ribbon.cpp) -----------------------------
public:
    // The ribbon's pickers: index lists with the entry to mark, and the
    // import rows.
    Q_INVOKABLE QStringList tabBarMenuPickerList() const;
    Q_INVOKABLE QStringList taskStylePickerList() const;
    Q_INVOKABLE int taskStylePickerSelection() const;
    Q_INVOKABLE QStringList sortTasksPickerList() const;
    Q_INVOKABLE int sortTasksPickerSelection() const;
    Q_INVOKABLE QStringList taskFilterPickerList() const;
    Q_INVOKABLE int taskFilterPickerSelection() const;
    Q_INVOKABLE QStringList automatePickerList() const;
    Q_INVOKABLE QList<QObject *> importPickerList() const;
    Q_INVOKABLE bool qmlRibbonUIVisible() const;
    Q_INVOKABLE bool qmlRibbonUIExpanded() const;
    Q_INVOKABLE int qmlPerspectiveButtonState() const;
    // Opens a page of the maker's web site (host from "makerWebHost") in
    // the system browser.
    Q_INVOKABLE void openMakerWebPage(const QString &path) const;

public slots:
    void taskStylePickerSelectionChanged(int index);
    void sortTasksPickerSelectionChanged(int index);
    void taskFilterPickerSelectionChanged(int index);
    void automatePickerSelectionChanged(int index);
    void importPickerSelectionChanged(const QString &action);
    void updateRibbonAIDFilterIcon();
    void setItemSorting(int sortorder);
    void setQMLRibbonUIVisible(bool visible = true);
    void setQMLRibbonUIShowExpanded(bool expanded = true);
    void qmlPerspectiveButtonPressed(int perspective);
    void qmlShareButtonPressed();
    void qmlExportAsReportButtonPressed();
    void qmlExportAsImageButtonPressed();
    void qmlExportAsCSVButtonPressed();
    void qmlExportAsXMLButtonPressed();
    void qmlExportAsJSONButtonPressed();
    void qmlSendListByMailButtonPressed();
    void qmlShareCurrentTaskButtonPressed();
    void qmlShowOnlineManualButtonPressed();
    void qmlShowOnlineSupportButtonPressed();
    void qmlCheckForUpdatesButtonPressed();

    // ---- Action-bar option lists (aiactionmapwidget_optionlists.cpp) -------
public:
    // The top bar's and the library header's option lists: rows of label,
    // action code and option, made anew on every call for the picker to own.
    Q_INVOKABLE QList<QObject *> actionBarViewStylesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarGroupingStylesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarColumnStylesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarViewScalesForSelection() const;
    Q_INVOKABLE QList<QObject *> actionBarViewFilterForSelection() const;
    Q_INVOKABLE QList<QObject *> librarySectionHeaderSelection(const QString &uid) const;

public slots:
    void actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid);
    void actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid);
    void actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid);
    void actionBarViewScalesForSelectionChanged(const QString &action);
    void actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid);
    void librarySectionHeaderSelectionChanged(const QString &action);
    void setQuickAccessLoader(const QString &loader, bool reload);

    // ---- Title options (aiactionmapwidget_titleoptions.cpp) ----------------
public:
    // The options of the shown list's title.
    Q_INVOKABLE QList<QObject *> actionBarShowOptionsForSelection(const QString &type, const QString &uid) const;

public slots:
    void actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid);
    void cloudShareOrLogin();

    // ---- Library action menus (aiactionmapwidget_actionmenus.cpp) ----------
public:
    // The scope, library and task action menus.
    Q_INVOKABLE QStringList scopePickerList() const;
    Q_INVOKABLE QStringList sortProjectsPickerList() const;
    Q_INVOKABLE int sortProjectsPickerSelection() const;
    Q_INVOKABLE QStringList sortContextsPickerList() const;
    Q_INVOKABLE int sortContextsPickerSelection() const;
    Q_INVOKABLE QStringList focusActionPickerList() const;
    Q_INVOKABLE QStringList projectsActionPickerList() const;
    Q_INVOKABLE QStringList contextsActionPickerList() const;
    Q_INVOKABLE QList<QObject *> taskAutomateActionList() const;
    Q_INVOKABLE QList<QObject *> projectAutomateActionList() const;
    Q_INVOKABLE QList<QObject *> contextAutomateActionList() const;
    // How many rows the focus, project and context action menus hold.
    Q_INVOKABLE int focusActionPickerListSize() const;
    Q_INVOKABLE int projectsActionPickerListSize() const;
    Q_INVOKABLE int contextsActionPickerListSize() const;

public slots:
    void scopePickerSelectionChanged(int index);
    void sortProjectsPickerSelectionChanged(int index);
    void sortContextsPickerSelectionChanged(int index);
    int focusActionPickerSelectionChanged(int index);
    int projectsActionPickerSelectionChanged(int index);
    int contextsActionPickerSelectionChanged(int index);
    void taskAutomateActionListSelectionChanged(const QString &action);
    void projectAutomateActionListSelectionChanged(const QString &action);
    void contextAutomateActionListSelectionChanged(const QString &action);

    // ---- Filter bar (aiactionmapwidget_filterbar.cpp) ----------------------
public:
    int pickerbarSelection() const;
    QString pickerbarCalendarSelection() const;
    // The stored day-bar and duration-bar choices a list is shown with.
    int dayBarSelection() const;
    int durationBarSelection() const;
    // The review date and duration that new tasks in the bar's lists take.
    QDateTime getDateTimeForDayPickerSelection() const;
    QString getDurationForDurationPickerSelection() const;
    // The window of days or durations the bar has chosen, which the lists
    // of the bar are loaded with.
    QDateTime getStartDateTimeForDayPickerSelection() const;
    QDateTime getEndDateTimeForDayPickerSelection() const;
    int getStartDurationForDurationPickerSelection() const;
    int getEndDurationForDurationPickerSelection() const;

public slots:
    void setPickerbarExpanded(bool expanded);
    void reloadCalendarBar();
    void reloadDurationBar();
    // A bucket button of the filter bar was chosen (its action and index).
    void pickerbarSelectionChanged(const QString &action, int index);
    void setPickerbarSelection(int index);
    void setPickerBarSelectionByDate(const QDateTime &start, const QDateTime &end);
    void setPickerBarSelectionByDuration(int lower, int upper);
    void pickerbarCalendarSelectionChanged(const QString &dts);

protected:
    void replaceBars();
    // Hands the current bucket lists to the QML and frees those it held.
    void publishBarLists();

    // ---- Action-bar buttons, search and scope (aiactionmapwidget_search.cpp) ---
public:
    int currentFilterIndex() const;
    int currentFilterSelector() const;
    QString projectFilterUID(int index) const;
    QString contextFilterUID(int index) const;
    QMap<QString, int> searchFilterMap() const;
    int searchFilterLimit() const;
    // The top bar's search options, each -1 while switched off.
    int searchFilterForCompleted() const;
    int searchFilterForEisenhower() const;
    int searchFilterForReviewDate() const;
    bool isSearchActive() const;
    bool isEnabled(AIActionBarButton button) const;
    bool isChecked(AIActionBarButton button) const;
    // What the ribbon's scope bar and search filters hold; the QML writes
    // them once the ribbon exists.
    void setScopeBarChoice(int selector, int index);
    void setScopeBarUIDLists(const QStringList &projectUIDs, const QStringList &contextUIDs);
    void setSearchFilterMap(const QMap<QString, int> &filters);
    void setSearchFilterLimit(int limit);

public slots:
    void focusSearchField();
    void deactivateSearch();
    // The top bar's search options and the backstage's Exit entry.
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void qmlExitButtonPressed();
    // Search, scope and the action-bar buttons (_search.cpp).
    void resetSearch();
    void qmlAddButtonPressed(bool autoEdit = true);
    void qmlAddTopLevelButtonPressed();
    void qmlQuickAddButtonPressed();
    void qmlDeleteButtonPressed();
    void qmlPrintButtonPressed();
    void qmlShowCompletedToggleButtonPressed();
    QStringList currentViewProjectNameList();
    QStringList currentViewContextNameList();
    void setCurrentFilterSelector(int selector);
    void filterProjectByNameList(int index);
    void filterContextByNameList(int index);
    void toggleSideBarLeftTriggered();
    bool isWideDevice() const;
    void _requestReload();
    void _requestFullReload();
    void setEnabled(AIActionBarButton button, bool enabled = true);
    void setChecked(AIActionBarButton button, bool checked = true);
    void closingWindow();

protected:
    // The steps the button forwards run from their timers.
    void _qmlAddAndEditButtonPressed();
    void _qmlAddPlainButtonPressed();
    void _qmlAddTopLevelButtonPressed();
    void _qmlDeleteButtonPressed();
    void _qmlShowCompletedToggleButtonPressed();

    // ---- Top bar and counters (aiactionmapwidget_topbar.cpp) ---------------
public:
    QString searchText() const;
    QString hrtextForDayPickerSelection() const;
    QString hrtextForDurationPickerSelection() const;

public slots:
    void setSearchText(const QString &text);
    void initScopeBar(const QString &searchString);
    void initScopeBar();
    void setCurrentScopeFilter(int selector, int index);
    void initTopBar();
    void updateInboxCounter();
    void reloadDurationBarCounters();
    void reloadScopeBarAfterChanges(bool projectsChanged, bool contextsChanged);
    void reloadCalendarBarCounters();
    // The shown project's duration and progress in the top bar.
    void setDuration(const QString &duration);
    void setProgress(int progresspercent);

    // ---- Context menus and shortcut help (aiactionmapwidget_contextmenus.cpp) ---
public:
    // The context menu shown or about to be shown, and where, in the
    // coordinates of the task view's root item.
    QMenu *openContextMenu() const;
    QPoint contextMenuPosition() const;

public slots:
    void showHelpOverlay();
    void showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY, const QModelIndex &index);
    void showContextMenu(int mouseX, int mouseY, int nodeX, int nodeY);
    void showContextMenu(const QPoint &pnt, bool actionWheelClicked = false);
    void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid);
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);
    QMenu *createLibraryContextMenuForUID(const QString &uid);
    void _showContextMenu();
    QString shortCutHelpText() const;

    // ---- Rating prompt (aiactionmapwidget_rating.cpp) ----------------------
public:
    // Whether the library shows the rating panel: from the third start of a
    // version on, until this version was rated or the panel closed.
    Q_INVOKABLE bool featureCheckForRateMe();
    Q_INVOKABLE void disableRateMeForCurrentVersion();
    Q_INVOKABLE QString getShortVersionString();
    Q_INVOKABLE void rateCurrentVersion(int rating);
    // There is no vendor store to fork a rating to.
    Q_INVOKABLE bool processRatingForkOnAppStore(int rating);
    Q_INVOKABLE bool processRatingLinkAppStore();
    Q_INVOKABLE void clearRatingData();
    // The address a rating is sent to, with its query.
    QUrl ratingRequestUrl(int rating, const QString &review, const QString &reply) const;
    // The largest rating reply read, and how long a rating request may take.
    static constexpr qint64 kRatingReplyCap = 64 * 1024;
    static constexpr int kRatingRequestTimeoutMs = 30000;

public slots:
    void _updateRatingData();

signals:
    // A rating request ended (for its log): the decoded reply's fields, or
    // the network error text, and how many reply bytes were read.
    void ratingRequestFinished(const QVariantMap &reply, const QString &errorText, qint64 bytesRead);

protected slots:
    void _rateCurrentVersion();
    void _rateMeOnAppStore();
    void _replyRatingRequestFinished(QNetworkReply *reply);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
};
