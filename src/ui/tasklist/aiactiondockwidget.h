#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QDateTime>
#include <QDropEvent>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>

class ActionModel;
class AIActionDockContextMenuProxy;
class AIProjectDockContextMenuProxy;
class HistoryObject;
class QMenu;
class QUrl;
class UndoRedoObject;
class XAPrivateCloudSyncController;
class XAQMLHelper;

// The task list controller: a plain QObject (no widget, whatever its name
// says) that owns the task model of the shown list, drives the task view
// and turns the view's requests into list loads. Every rebuild of the shown
// list makes a new model, announced with actionModelChanged(); the one it
// replaces is freed once every holder has moved on.
//
// Its members come in families, one section and one .cpp each; helpers that
// several family files share sit in aiactiondockwidget_p.h:
//   aiactiondockwidget.cpp           construction and wiring
//   aiactiondockwidget_accessors.cpp accessors, selection and stand-ins
//   aiactiondockwidget_loading.cpp   loading a selection, the bars, midnight
//   aiactiondockwidget_history.cpp   back and forward history
//   aiactiondockwidget_viewstyles.cpp view style and grouping defaults
//   aiactiondockwidget_filters.cpp   list filters, search and view toggles
//   aiactiondockwidget_trash.cpp     deleting and the trash
//   aiactiondockwidget_bulkedits.cpp review dates, durations and progress of the selection
//   aiactiondockwidget_intake.cpp    links and drops
//   aiactiondockwidget_add.cpp       the add commands of the shown list
//   aiactiondockwidget_quickadd.cpp  quick add and quick lists
//   aiactiondockwidget_mail.cpp      mailing the current task and the shown list
//   aiactiondockwidget_reports.cpp   HTML reports from templates
//   aiactiondockwidget_export.cpp    CSV and picture export of the shown list
class AIActionDockWidget : public QObject
{
    Q_OBJECT
public:
    // The bar a layout is meant for.
    enum AIDockDisplayPicker {
        NoPicker = 0,
        DayPicker = 1,
        DurationPicker = 2
    };
    Q_ENUM(AIDockDisplayPicker)

    // ---- Construction and wiring (aiactiondockwidget.cpp) ----------------

    AIActionDockWidget(QSqlDatabase database, QObject *parent);
    ~AIActionDockWidget() override;

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);

private:
    void connectCloudToView(XAPrivateCloudSyncController *controller);

private slots:
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();

    // ---- Accessors, selection and stand-ins (aiactiondockwidget_accessors.cpp)
public:
    XAPrivateCloudSyncController *privateCloudSyncController() const;

    AIActionMapWidget *actionMapWidget() const;
    AIActionDockContextMenuProxy *contextMenuProxy() const;
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const;

    QModelIndex currentIndex() const;
    QModelIndexList selectedRows() const;
    QStringList getUIDListForSelection() const;
    QString currentSelectionUID() const;
    ActionModel *model() const;
    void setLibraryVisible(bool visible);
    void setRescheduleDisplayBarType(int type);
    int rescheduleDisplayBarType() const;
    void updateSegFilterDateCounter();

    int loadFlag() const;
    int memberType() const;
    QDateTime dateWindowStart() const;
    QDateTime dateWindowEnd() const;
    int durationLowerBound() const;
    int durationUpperBound() const;

    // Calls made on the members that have no body yet, oldest first.
    QStringList recordedCalls() const;
    void clearRecordedCalls();

public slots:
    void edit();
    void editCurrentSelection();
    void deselectAll();
    void closeAllPicker();
    void closeInputPicker();

private:
    // Notes a call of a member that has no body yet; logs its first call.
    void standIn(const QString &call);

    // ---- Loading a selection (aiactiondockwidget_loading.cpp) ------------
public:
    void reloadItemsBySelection(const QString &uid, bool recordHistory, int loadflag,
                                int aidfilterPreset, int order, const QString &filter,
                                int grouping);
    void composeAndSetLayout(AIDockDisplayPicker filterBy);
    // The wait between a bar choice and the rebuild it asks for (100 ms).
    void setBarReloadDelay(int milliseconds);
    // True while a bar choice waits for its rebuild.
    bool barReloadPending() const;

public slots:
    void reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition);
    void reloadWithFilterApplied();
    void reloadAndRebuildFilter();
    void reloadWithFilterAppliedSavePosition();
    void updateDateSegment(int newseg);
    void updateDateSegment();
    void updateDurationSegment(int newseg);
    void updateDurationSegment();
    void dayBreakUpdate(bool reloadListIfDisplayed);

private:
    void queueBarReload();

signals:
    // A list is about to be shown with these settings: the history keeps
    // it, so that Back can return to it.
    void listShowing(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                     const QDateTime &start, const QDateTime &end, int durationstart, int durationend);

    // ---- Navigation history (aiactiondockwidget_history.cpp) -------------
public:
    // The selection UIDs of the back history (oldest first, the list on
    // screen last) and of the forward history (the next target last).
    QStringList backHistoryUIDs() const;
    QStringList forwardHistoryUIDs() const;
    // Every entry the history holds, back entries first.
    QList<HistoryObject *> historyEntries() const;
    // A navigation that shows lists on its way to the one it goes to is one
    // place of the history: between these two calls, each list recorded
    // replaces the one recorded before it in the same navigation.
    void beginHistoryStep();
    void endHistoryStep();

public slots:
    void addToHistory(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                      const QDateTime &start, const QDateTime &end, int durationstart,
                      int durationend);
    void updateHistoryStatus();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void loadFromHistoryObject(HistoryObject *entry);

private slots:
    // Keeps a list that is about to be shown (listShowing), unless it is
    // one that cannot be gone back to (the empty list, the contexts
    // overview: addToHistory knows them).
    void recordShownList(const QString &selectionUID, int loadflag, int aidfilterPreset, int order,
                         const QDateTime &start, const QDateTime &end, int durationstart, int durationend);

private:
    void showLibraryTabListing(const QString &uid);

    // ---- View style and grouping defaults (aiactiondockwidget_viewstyles.cpp)
public:
    void loadDefaultViewStyle(const QString &selectionUID);
    void loadDefaultGroupingStyle(const QString &selectionUID);
    static AIActionMapWidget::XA_MapStyles taskViewDefaultStyleSettingsToMapStyle(int settingsValue);
    bool displaysAsList() const;
    bool displaysAsListWithPreview() const;
    bool displaysAsMap() const;
    bool displaysAsMapWithPreview() const;
    bool displaysAsWBS() const;
    bool displaysAsWBSWithPreview() const;

public slots:
    AIActionMapWidget::XA_MapStyles defaultViewStyleForProject(const QString &projectUID) const;
    AIActionMapWidget::XA_GroupingStyles defaultGroupingStyleForProject(const QString &projectUID) const;
    int defaultPreviewLinesForProject(const QString &projectUID,
                                      AIActionMapWidget::XA_MapStyles style) const;
    void viewAsViewStyle(AIActionMapWidget::XA_MapStyles viewStyle, int previewLines);
    void viewAsMap(AIActionMapWidget::XA_MapStyles style);
    void viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style);
    void viewAsList();
    void viewAsListWithPreview();

private:
    void applyStyleAndRebuild(AIActionMapWidget::XA_MapStyles style, int previewLines);

    // ---- List filters, search and view toggles (aiactiondockwidget_filters.cpp)
public:
    bool showCompleted() const;
    bool showTaskStructure() const;
    bool showInPlaceSubprojects() const;
    bool showInPlaceSubcontexts() const;
    bool showCompletedMenuEnabled() const;
    bool showTaskStructureMenuEnabled() const;
    bool showInPlaceSubfoldersMenuEnabled() const;
    bool showInPlaceSubprojectsMenuEnabled() const;
    bool showInPlaceSubcontextsMenuEnabled() const;
    bool shareMenuEnabled() const;
    bool shareOnCloudMenuEnabled() const;
    int dashboardScope() const;
    int authenticationLevel() const;
    int inPlaceSubfolders() const;

public slots:
    void startSearch();
    void resetSearch(bool reload);
    void resetSearch();
    void updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision,
                                  bool showIntelligentAction);
    void updateCompletedByMenuSelection(bool showCompleted);
    void updateTaskStructureByMenuSelection(bool showStructure);
    void updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts);
    void updateDashboardScopeByMenuSelection(int scope);
    void scopebarSelectionChanged();
    void scopebarFilterChanged();
    void updateTopView();
    void toggleViewCompleted();
    void toggleViewTaskStructure();
    void eventForwarderQuickAddTriggered();
    void setAuthenticationLevel(int level, bool reload);
    void setAuthenticationLevel(int level);

private slots:
    void eventForwarderSelectionChanged(const QItemSelection &selected,
                                        const QItemSelection &deselected);
    void eventForwarderShareTriggered();

signals:
    void itemSelectionChanged(const QModelIndex &index, bool singleSelection, bool startEdit);
    void shareTriggered();
    // A filter, the search or a view toggle changed: the list is rebuilt
    // with it.
    void filtersChanged();

    // ---- Deleting and trash flows (aiactiondockwidget_trash.cpp) ---------
public slots:
    void deleteItemWithUID(const QString &uid);
    void undoDeleteItemWithUID(const QString &uid);
    void delSelectedItem();
    void emptyTrash();
    void moveAllCompletedToTrash();

private slots:
    void _emptyTrash();
    void _moveAllCompletedToTrash();

private:
    // Empties the trash or moves the completed tasks into it, with the
    // recounts and the rebuild of a shown trash or archive.
    void applyLibraryTrashCommand(bool moveCompleted);
    // The rows and counters a trash or restore by UID touched.
    void refreshAfterTrashChange(const QString &uid, const QString &projectUID,
                                 const QStringList &contextUIDs);

signals:
    void itemCountInListChanged(const QString &changedActionItemUID,
                                const QString &sourceProjectUID);
    // The trash was emptied: its tasks are gone for good.
    void trashEmptied();

    // ---- Bulk edits of the selection (aiactiondockwidget_bulkedits.cpp) --
public slots:
    void setReviewDateForSelection(const QDateTime &reviewDate);
    void updateReviewDate(const QModelIndex &index, const QDateTime &newReviewDT,
                          bool createUndoObject);
    void updateDurationForSelection(const QString &duration);
    void updateProgressForSelection(int progress);

private:
    // The rows a bulk edit acts on: the selection the task menu was built on
    // (a panel's in the matrix and on the dashboard), else the view's.
    QModelIndexList bulkEditRows() const;
    // Writes the review date of the rows as one command and, with
    // createUndoObjects, announces an undo record per task written; false
    // when nothing was stored.
    bool rescheduleRows(const QModelIndexList &rows, const QDateTime &reviewDate, bool createUndoObjects);

    // One dialog bridge per confirmation flow: a second request while its
    // question is open is answered "cancel" by the busy bridge.
    XAQMLHelper *m_emptyTrashDialogs = nullptr;
    XAQMLHelper *m_moveCompletedDialogs = nullptr;
    XAQMLHelper *m_deleteSeriesDialogs = nullptr;

    // ---- Adding tasks (aiactiondockwidget_intake.cpp) --------------------
public slots:
    QString addNewItem(const QUrl &url, const QString &title);
    void addNewDropItem(QDropEvent *event, bool asSubtask, const QString &targetUID,
                        const QDateTime &reviewDate, const QString &duration);

    // ---- Add commands of the shown list (aiactiondockwidget_add.cpp) -----
public:
    // The longest task title the name column holds, in characters.
    static constexpr int kMaximumTitleLength = 255;
    // The wait between selecting a new task and editing its title (100 ms).
    void setEditDelay(int milliseconds);
    QDateTime dropDateForCurrentView() const;
    QString dropDurationForCurrentView() const;

public slots:
    QString addNewItem(int aidType = -1, int addAtLevel = -1, bool autoEdit = true,
                       const QString &title = QString(), bool autoUpdate = true);
    void addAndEdit();
    void addPlain();
    void addPlain(bool autoEditInInspector);
    void addTopLevelAndEdit();
    void addNewSubitem();
    void update(const QModelIndex &index);
    void updateAndSelect(const QString &selectionUID, bool enableEdit);
    void updateAndSelect(const QModelIndex &index, bool enableEdit);
    // updateAndSelect for a task the shown list has just read with its
    // rebuild: it is selected (and edited) without reading its row again.
    void selectFreshTask(const QString &selectionUID, bool enableEdit);
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);

signals:
    void itemCountForContextUIDChanged(const QString &contextUID);
    void deactivateFirstRun();

private:
    // False, after telling the user, when the title does not fit the name
    // column.
    bool acceptTitle(const QString &title);
    // Tells the user why a task was not added.
    void tellTaskNotAdded(const QString &reason);
    // Selects the task and, with enableEdit, starts its edit after the delay.
    void selectAndEditLater(const QString &selectionUID, bool enableEdit);

    int m_editDelay = 100;

    // ---- Quick add and quick lists (aiactiondockwidget_quickadd.cpp) -----
public slots:
    QString addNewQuickTask(const QString &projectuid, const QString &title,
                            const QString &comment = QString(),
                            const QString &review_dts = QString(),
                            const QString &start_dts = QString(),
                            const QString &end_dts = QString());
    void addNewQuickList(const QString &projectuid, const QString &text);

private:
    // The project a quick task or list line is filed in.
    QString quickAddTarget(const QString &projectuid) const;

    // ---- Mail (aiactiondockwidget_mail.cpp) ------------------------------
public:
    // The HTML body of the mail of one task: dates, note and progress in
    // coloured blocks, then the closing lines.
    QString composeTaskMailBody(const QString &uid) const;
    // The subject of the mail of the shown list.
    QString listMailSubject() const;

public slots:
    void sendCurrentTaskByEmail();
    void sendCurrentListByEmail();

    // ---- HTML reports from templates (aiactiondockwidget_reports.cpp) ----
public:
    QString composeHTMLWithTemplate(const QString &sectiontemplate, const QString &itemtemplate,
                                    const QModelIndex &index, int level, bool removeCommentFormatting);
    // The link that adds a task to Kestrune: "kestrune:///add?name=…".
    QString composeHREF(const QString &name, const QString &note, bool noteIsHTML) const;
    // The empty text for a usable report template, else what is wrong with
    // it (an empty template, or the first missing or misplaced marker).
    static QString templateProblem(const QString &html);
    // Where a report of the shown list goes in the folder: the local time,
    // "_export_" and the title made safe as a file name, ending ".html".
    QString reportFilePath(const QString &exportdest) const;

public slots:
    QString composeHTMLFromTemplate(const QString &html, bool removeCommentFormatting);
    QString composeHTMLFromTemplate(const QString &html);
    void exportWithManager();
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);

private:
    // Tells the user that an export wrote nothing, and why.
    void reportExportFailure(const QString &text, const QString &reason);

    // ---- CSV and picture export (aiactiondockwidget_export.cpp) ----------
public slots:
    void exportCurrentListAsImage(int style);
    void exportCurrentListAsImage();
    void exportCurrentListAsCSV(int style);
    void exportCurrentListAsCSV();
    void exportCurrentListAs(const QString &fileType, int style);
    bool grabCSVToFile(const QString &fileName, QString *errorString = nullptr);
    QList<QStringList> composeCSVList();
    QList<QStringList> _composeCSVParseTree(const QModelIndex &index, const QString &prefix);
    QStringList _composeCSVForItem(const QModelIndex &index, const QString &prefix);

    // ---- Signals and the state the families share (no bodies here) ------
signals:
    void actionModelChanged(ActionModel *model);
    void actionListDisplayTypeChanged();
    void filterCompletedMenuStatusChanged();
    void filterTaskStructureMenuStatusChanged();
    void filterInPlaceSubfoldersMenuStatusChanged();
    void filterShareMenuStatusChanged();
    void rescheduleDisplayBarTypeChanged();
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void closeInputPickerRequested();
    void undoableActionTriggered(UndoRedoObject *record);
    void toggleCompletedTriggered();
    void toggleTaskStructureTriggered();
    void itemDateChanged();
    void previewQuickAdd();
    void actionModelInvalidated();

private:
    // Fields in the order the task list keeps them.
    QList<HistoryObject *> m_backHistory;
    QList<HistoryObject *> m_forwardHistory;
    // The size of the back history when the navigation under way began, or
    // -1 outside one.
    int m_historyStepStart = -1;
    QPointer<XAPrivateCloudSyncController> m_privateCloudSyncController;
    QList<QMetaObject::Connection> m_cloudConnections;
    int m_completedFilter = 1;
    int m_hideStructure = 0;
    int m_inPlaceSubfolders = 3;
    int m_loadFlag = 0;
    int m_authenticationLevel = 0;
    int m_dashboardScope = 0;
    int m_memberType = -1;
    QDateTime m_windowStart;
    QDateTime m_windowEnd;
    int m_durationLower = -1;
    int m_durationUpper = -1;
    AIActionMapWidget *m_view = nullptr;
    QPointer<ActionModel> m_model;
    QString m_selectionUID;
    AIActionDockContextMenuProxy *m_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy = nullptr;
    bool m_showCompletedMenuEnabled = false;
    bool m_showTaskStructureMenuEnabled = false;
    bool m_inPlaceSubfoldersMenuEnabled = false;
    bool m_shareMenuEnabled = false;
    bool m_shareOnCloudMenuEnabled = false;
    int m_rescheduleDisplayBarType = 0;

    // One pending rebuild for the bar choices: a second choice restarts it.
    QTimer m_barReloadTimer;
    QStringList m_recordedCalls;
    QSet<QString> m_loggedStandIns;
};
