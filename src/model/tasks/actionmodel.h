#pragma once

#include "core/taskviewparameters.h"
#include "data/sqlstatement.h"
#include "data/tasknodequeries.h"
#include "data/taskviewqueries.h"
#include "model/tasks/actionitem.h"
#include "model/tasks/taskroles.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class DBTransaction;
class QSqlQuery;
class PushQueue;
class TaskUid;
class UndoRedoObject;
namespace ActionModelPrivate {
struct LoadState;
}

// The task model: one instance per shown list (a project, a context, a
// built-in list, a lane, a quadrant, a dashboard panel or a search), holding
// that list as a tree of ActionItem nodes. The same class is the data-access
// interface by UID for tasks, projects and contexts and the write path of
// tasks, so its methods are spread over one .cpp per family:
//   actionmodel.cpp          record, tree, item-model surface
//   actionmodel_sql.cpp      the view statements (composed by TaskViewQueries)
//   actionmodel_load.cpp     loading the tree
//   actionmodel_repeat.cpp   repeat occurrences
//   actionmodel_lookups.cpp  lookups by UID (tasks, projects, contexts, account)
//   actionmodel_write.cpp    change log, raw SQL access and writes
class ActionModel : public QAbstractItemModel, public TaskRoles
{
    Q_OBJECT
public:
    // Task record columns, shared by the whole program.
    enum Column {
        NameColumn = 0,
        TypeColumn,
        UidColumn,
        ProjectUidColumn,
        PriorityColumn,
        StartDtColumn,
        EndDtColumn,
        CompletedDtColumn,
        FlaggedColumn,
        CategoryColumn,
        TaskTypeColumn,
        TaskOwnerColumn,
        DelegatedToColumn,
        InformOnProgressColumn,
        CommentColumn,
        ReviewDtColumn,
        ConsultedColumn,
        LocationColumn,
        UrlColumn,
        DeletedFlagColumn,
        RepeatColumn,
        DurationColumn,
        SuperUidColumn,
        ProtectionLevelColumn,
        ProgressPercentColumn,
        RepeatSuperUidColumn,
        RepeatDtColumn,
        KanbanUidColumn,
        TaskColumnCount
    };
    Q_ENUM(Column)

    ActionModel(QSqlDatabase db, QString selectedProjectUID, int loadflag, QString searchstring,
                QDateTime fromDate, QDateTime tillDate, int aidflag, int completedflag,
                int showTaskStructureFlag, QString scopebarProjectUID, QString scopebarContextUID,
                int sortOrder, int authenticationLevel, int inPlaceSubfoldersFilter,
                int reviewScope, int durationMin, int durationMax, int showRepeatTemplates,
                bool showRecentlyCompleted, QString swimLaneUID, int rowLimit,
                QMap<QString, int> searchFilters, int groupingStyle);
    ActionModel(QSqlDatabase db, const TaskViewParameters &view);
    // A model that reads its rows only when first asked for them (its item
    // model surface, rootItem() or indexForUID()): for a caller that hands
    // the list on to code that may never read it.
    struct DeferredLoad
    {};
    ActionModel(QSqlDatabase db, const TaskViewParameters &view, DeferredLoad);
    ~ActionModel() override;
    // False while a deferred model has not read its rows yet.
    bool isLoaded() const { return !m_loadDeferred; }

    // ---- Record, tree and item-model surface (actionmodel.cpp) ----------

    static QString getFieldNameFromColumn(int column);
    static int getColumnFromFieldName(const QString &name);
    static QStringList headerLabels();

    QList<QVariant> buildQListFromDBRecord(const QSqlQuery &query, const QString &repeatDate) const;
    QList<QVariant> loadItemByUID(const QString &uid) const;

    void reload();
    void reloadIndex(const QModelIndex &index);
    ActionModel *duplicateCoreModel(bool showRecentlyCompleted) const;

    // The cloud's push queue that every logged change is handed to; optional.
    void setPrivateCloudSyncController(PushQueue *controller);
    PushQueue *privateCloudSyncController() const;

    // The scale of the icons the model names ("@2x" from 2.0 up), handed in
    // by its owner; 0 (the default) follows the user's interface scale.
    void setIconScale(double scale);
    double iconScale() const;

    QString currentModelUID() const;
    QString selectedProjectUID() const;
    int currentModelType() const;
    QString searchString() const;
    QString getScopeBarProjectFilterUID() const;
    QString getScopeBarContextFilterUID() const;
    bool isFlatModel() const;
    QString lastErrorMessage() const;
    // Empties the reason of the last failure once the user was told.
    void clearLastErrorMessage();
    QSqlDatabase database() const;

    // The stored view parameters, for the loader and the view statements.
    const TaskViewParameters &viewParameters() const { return m_view; }
    QDateTime fromDate() const { return m_view.fromDate; }
    QDateTime tillDate() const { return m_view.tillDate; }
    int aidFlag() const { return m_view.aidflag; }
    int completedFlag() const { return m_view.completedflag; }
    int showTaskStructureFlag() const { return m_view.showTaskStructureFlag; }
    int sortOrder() const { return m_view.sortOrder; }
    int authenticationLevel() const { return m_view.authenticationLevel; }
    int inPlaceSubfoldersFilter() const { return m_view.inPlaceSubfoldersFilter; }
    int reviewScope() const { return m_view.reviewScope; }
    int durationMin() const { return m_view.durationMin; }
    int durationMax() const { return m_view.durationMax; }
    int showRepeatTemplates() const { return m_view.showRepeatTemplates; }
    bool showRecentlyCompleted() const { return m_view.showRecentlyCompleted; }
    QString swimLaneUID() const { return m_view.swimLaneUID; }
    int rowLimit() const { return m_view.rowLimit; }
    QMap<QString, int> searchFilters() const { return m_view.searchFilters; }
    int groupingStyle() const { return m_view.groupingStyle; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    ActionItem *rootItem() const
    {
        ensureLoaded();
        return m_rootItem;
    }
    ActionItem *itemForIndex(const QModelIndex &index) const;

    // ---- View statements (actionmodel_sql.cpp) --------------------------

    // The fragments of the view statements, as TaskViewQueries composes
    // them for this model's view. Every value travels as a bound parameter;
    // a fragment's text keeps the blanks at its ends, so fragments join
    // without separators.
    //
    // The column list: the full task columns or, for counts, uid and
    // repeat_super_uid; optionally the task's manual position in this view
    // as "manualOrder" (999999999 where it has none).
    SqlStatement composeSQLColumns(bool justCount, const QString &prefix,
                                   bool includeManualOrderColumn) const;
    // The task-type filter of the bits 1 actions, 2 information, 4 decisions,
    // 8 actions due by today; a condition in parentheses.
    static SqlStatement composeSQLAIDFilter(int aidflag, const QString &prefix);
    // The date window on a date column ("review_dt", "start_dt", "end_dt")
    // for open (1), completed (2) or both kinds of tasks (3). A missing start
    // is no lower bound; an end on 9999-12-31 00:00 local is an open end.
    static SqlStatement composeSQLDateFilter(const QString &column, const QDateTime &start,
                                             const QDateTime &end, int completedflag);
    // The fixed windows of the built-in review lists, in local time.
    static QDateTime getStartDateTime(const QString &uid);
    static QDateTime getEndDateTime(const QString &uid);
    // The search text as one substring of name, location, task text or
    // note, whatever the letter case; "%" and "_" match themselves.
    SqlStatement composeSearchSQLClause(const QString &searchstring, const QString &prefix) const;
    // The one statement of one level of a view.
    SqlStatement composeModelSQL(bool justCount, const QString &super_uid,
                                 const QString &selectedProjectUID, int loadflag, int options,
                                 const QString &searchstring, const QDateTime &fromDate,
                                 const QDateTime &tillDate, int aidflag, int completedflag,
                                 int showTaskStructureFlag, const QString &scopebarProjectUID,
                                 const QString &scopebarContextUID, int authenticationLevel,
                                 int durationMin, int durationMax) const;

    // The 28 task columns in query order (uid, name, type, then record
    // columns 3 to 27), each qualified with the prefix when one is given.
    static QString taskSelectList(const QString &prefix);
    // The same columns as a shown list reads them: a long note comes as its
    // head of kNoteHeadLength characters; data() reads the whole note on
    // first use, noteHead() never does.
    static QString taskListSelectList(const QString &prefix);
    static constexpr int kNoteHeadLength = TaskViewQueries::kNoteHeadLength;
    // The note of the index's row as loaded: the whole note, or the head
    // of a long one (enough for a preview, never read again).
    QString noteHead(const QModelIndex &index) const;
    // The whole note of a row, read from the file when the row holds a head.
    QString wholeNote(const ActionItem *item) const;

    // ---- Loading (actionmodel_load.cpp) ---------------------------------

    // ---- Tree search, partial reload, lists of the tree (actionmodel_tree.cpp)
    // Searches walk the tree in pre-order and take the first match.
    QModelIndex indexForUID(const QString &uid, const QString &projectuid) const;
    void reloadItemAtIndex(const QModelIndex &index);
    void reloadItemWithUID(const QString &uid, bool fullReloadIfNotFound);
    int nextSectionStartsAtRow(const QModelIndex &index, bool inChildren) const;
    QModelIndex sectionHeaderForIndex(const QModelIndex &index) const;
    QModelIndexList listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const;
    void _isFlatModelCheck();
    QStringList getProjectsUIDListForModel() const;
    QStringList getContextsUIDListForModel(bool includeRoleLinks) const;
    QModelIndexList flatListOfAllIndexes(const QModelIndex &index) const;
    QStringList getItemsUIDListForModel() const;
    QModelIndex parseIndexForSectionUID(const QString &uid, ActionItem *node) const;
    void reloadProjectNameForIndexFromDatabase(const QModelIndex &index);


    void reloadItems();
    void setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, QString super_uid,
                                    QString selectedProjectUID, int loadflag, int options,
                                    QString searchstring, QDateTime fromDate, QDateTime tillDate,
                                    int aidflag, int completedflag, int showTaskStructureFlag,
                                    QString scopebarProjectUID, QString scopebarContextUID,
                                    int authenticationLevel, int durationMin, int durationMax);

    // ---- Task lookups by UID (actionmodel_lookups.cpp) ------------------

    QString getItemNameForItemUID(const QString &uid) const;
    QString getProjectUIDForActionUID(const QString &uid) const;
    QString getSuperUIDForActionUID(const QString &uid) const;
    QString getCreationDateForItemUID(const QString &uid) const;
    QString getReviewDateForItemUID(const QString &uid) const;
    QString getDueDateForItemUID(const QString &uid) const;
    QString getDurationForItemUID(const QString &uid) const;
    QString getItemHTMLCommentForItemUID(const QString &uid) const;
    static bool modelSupportsSubtasks(const QString &uid, int loadflag);
    bool hasSubtasks(const QString &uid) const;
    bool hasOpenSubtasks(const QString &uid) const;
    QStringList getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid) const;
    QStringList supertaskListForUID(const QString &uid) const;
    bool hasClosedSupertasks(const QString &uid) const;
    bool isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID) const;
    bool projectExists(const QString &uid) const;
    // A stored project that is not in the trash; reserved UIDs are no such
    // project.
    bool isLiveProject(const QString &uid) const;
    QStringList superUIDList() const;

    // ---- Project lookups by UID (actionmodel_lookups.cpp) ---------------

    QString getProjectNameForProjectUID(const QString &uid, bool shorttext) const;
    QString getProjectParentUIDForProjectUID(const QString &uid) const;
    QString getProjectCreatedDTSForProjectUID(const QString &uid) const;
    QString getProjectModifiedDTSForProjectUID(const QString &uid) const;
    QString getProjectReviewDTSForProjectUID(const QString &uid) const;
    QString getProjectStartDTSForProjectUID(const QString &uid) const;
    QString getProjectEndDTSForProjectUID(const QString &uid) const;
    QString getProjectCommentForProjectUID(const QString &uid) const;
    QString getProjectCategoryForProjectUID(const QString &uid) const;
    QString getProjectFlaggedForProjectUID(const QString &uid) const;
    int getProjectStatusForProjectUID(const QString &uid) const;
    int getProjectRunstatusForProjectUID(const QString &uid) const;
    int getProjectViewSettingsForProjectUID(const QString &uid) const;
    int getProjectHueForProjectUID(const QString &uid) const;
    int getProjectDefaultsBehaviourForProjectUID(const QString &uid) const;
    QString getDefaultTaskTypeForProjectUID(const QString &uid) const;
    QString getDefaultTaskPriorityForProjectUID(const QString &uid) const;
    QString getDefaultTaskSecurityLevelForProjectUID(const QString &uid) const;
    QString getProjectTypeForProjectUID(const QString &uid) const;
    int getProjectMemberTypeForSharedProjectUID(const QString &uid) const;
    QString getProjectShareFlagForProjectUID(const QString &uid) const;
    QStringList getProjectCrumbListForProjectUID(const QString &uid) const;
    QStringList getSubprojectUIDListForProjectUID(const QString &uid, bool directChildrenOnly) const;

    // ---- Context lookups by UID (actionmodel_lookups.cpp) ---------------

    QString getContextNameForContextUID(const QString &uid) const;
    QString getContextParentUIDForContextUID(const QString &uid) const;
    QString getContextCreatedDTSForContextUID(const QString &uid) const;
    QString getContextModifiedDTSForContextUID(const QString &uid) const;
    QString getContextFlaggedForContextUID(const QString &uid) const;
    int getContextTypeForContextUID(const QString &uid) const;
    int getContextStatusForContextUID(const QString &uid) const;
    int getContextViewSettingsForContextUID(const QString &uid) const;
    QString getContextCommentForContextUID(const QString &uid) const;
    // Only the address and location columns are readable by name; any
    // other field gives the empty text.
    QString getContextTextFieldForContextUID(const QString &uid, const QString &field) const;
    static QStringList contextTextFieldNames();
    QStringList getSubcontextUIDListForContextUID(const QString &uid, bool directChildrenOnly) const;
    QStringList getContextUIDListForActionUID(const QString &uid, const QString &contextType) const;
    QStringList getContextNameListForActionUID(const QString &uid, const QString &contextType) const;
    QList<QStringList> getContextRACIUIDListForActionUID(const QString &uid,
                                                         const QString &contextType) const;
    QList<QStringList> getContextRACIUIDListForProjectUID(const QString &uid,
                                                          const QString &contextType) const;
    QString getContextsForUID(const QString &uid, const QString &contextType) const;

    // ---- Signed-in account (actionmodel_lookups.cpp) --------------------

    QString getLoginDetailsTag() const;
    bool loginDetailsHasImage() const;
    QString loginDetailsBase64Image() const;

    // ---- Change log (actionmodel_write.cpp) ------------------------------

    // The change-log row and, with a cloud controller attached, the push
    // request; true when both stand (an empty or reserved UID logs nothing).
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID);
    static QString escapeString(const QString &text);

    // ---- Project writes (actionmodel_write.cpp) --------------------------

    [[nodiscard]] bool setProjectNameForProjectUID(const QString &uid, const QString &name);
    [[nodiscard]] bool setProjectReviewDTSForProjectUID(const QString &uid, const QString &sqldts);
    [[nodiscard]] bool setProjectStartDTSForProjectUID(const QString &uid, const QString &sqldts);
    [[nodiscard]] bool setProjectEndDTSForProjectUID(const QString &uid, const QString &sqldts);
    [[nodiscard]] bool setProjectReviewDTSForProjectUID(const QString &uid, const QDateTime &date);
    [[nodiscard]] bool setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date);
    [[nodiscard]] bool setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date);
    [[nodiscard]] bool setProjectCategoryForProjectUID(const QString &uid, int category);
    [[nodiscard]] bool setProjectDefaultsBehaviourForProjectUID(const QString &uid, int behaviour);
    [[nodiscard]] bool setDefaultTaskTypeForProjectUID(const QString &uid, int taskType);
    [[nodiscard]] bool setDefaultTaskPriorityForProjectUID(const QString &uid, int priority);
    [[nodiscard]] bool setDefaultTaskSecurityLevelForProjectUID(const QString &uid, int level);
    [[nodiscard]] bool setFlagForProjectUID(const QString &uid, bool flagged);
    [[nodiscard]] bool setProjectStatusForProjectUID(const QString &uid, int status);
    [[nodiscard]] bool setProjectRunStatusForProjectUID(const QString &uid, int runstatus);
    [[nodiscard]] bool setProjectViewSettingsForProjectUID(const QString &uid, int viewsettings);
    [[nodiscard]] bool setProjectHueForProjectUID(const QString &uid, int hue);
    [[nodiscard]] bool setProjectCommentForProjectUID(const QString &uid, const QString &comment);
    QString createNewProject(const QString &name);

    // ---- Context writes and links (actionmodel_write.cpp) ---------------

    [[nodiscard]] bool setContextNameForContextUID(const QString &uid, const QString &name);
    [[nodiscard]] bool setFlagForContextUID(const QString &uid, bool flagged);
    [[nodiscard]] bool setContextTypeForContextUID(const QString &uid, int type);
    [[nodiscard]] bool setContextStatusForContextUID(const QString &uid, int status);
    [[nodiscard]] bool setContextViewSettingsForContextUID(const QString &uid, int viewsettings);
    [[nodiscard]] bool setContextCommentForContextUID(const QString &uid, const QString &comment);
    [[nodiscard]] bool setContextTextFieldForContextUID(const QString &uid, const QString &field,
                                                        const QString &value);
    [[nodiscard]] bool removeContextFromUID(const QString &contextUID, const QString &itemUID, const QString &type);
    [[nodiscard]] bool removeContextFromProjectUID(const QString &contextUID, const QString &projectUID,
                                                   const QString &type);

    bool addContextToUID(const QString &contextUID, const QString &itemUID, const QString &type);
    [[nodiscard]] bool transferDefaultContextsToItemUID(const QString &projectUID, const QString &itemUID);
    [[nodiscard]] bool transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid);
    [[nodiscard]] bool transferTemplateContextsToItemUID(const QString &templateUID, const QString &newUID,
                                                         const QString &type);

    // ---- View queries and tree loading: see the two sections above ------

    // ---- Repeat occurrences in the loaded tree (actionmodel_repeat.cpp) --
    // Copies an edited value into the shown occurrence rows of the task, in
    // memory only; the task's own row and stored instances stay as they are.
    void updateVisibleRepeatInstances(ActionItem *item, const QString &uid, int column,
                                      const QVariant &value);


    // ---- Counts, aggregates, reminder candidates (actionmodel_counts.cpp)
    // A reminder candidate: the texts a reminder shows and the dates its
    // moment is chosen from.
    struct NotificationEvent
    {
        QString uid;
        QString name;
        QString projectUID;
        QString projectName;
        QString comment;
        QDateTime reviewDT;
        QDateTime startDT;
        QDateTime dueDT;
        QDateTime repeatDT;
    };

    // The number of tasks of a view (the count form of its statement), with
    // the unmaterialised occurrences of the Next Actions window.
    int getCountForModel(const QString &super_uid, const QString &selectedProjectUID, int loadflag,
                         int options, const QString &searchstring, const QDateTime &fromDate,
                         const QDateTime &tillDate, int aidflag, int completedflag,
                         int showTaskStructureFlag, const QString &scopebarProjectUID,
                         const QString &scopebarContextUID, int durationMin, int durationMax,
                         QSet<QString> *storedRows = nullptr) const;
    // Whether the count form of a view's statement holds the stored task
    // uid now: what one task's write moved in getCountForModel's count,
    // without counting the others again. *repeating tells of a repeat
    // template or occurrence, whose dates the count also reads elsewhere.
    bool countsTaskForModel(const QString &uid, const QString &super_uid, const QString &selectedProjectUID,
                            int loadflag, int options, const QString &searchstring, const QDateTime &fromDate,
                            const QDateTime &tillDate, int aidflag, int completedflag, int showTaskStructureFlag,
                            const QString &scopebarProjectUID, const QString &scopebarContextUID,
                            int durationMin, int durationMax, bool *repeating = nullptr) const;
    // Open live tasks with minimum < duration <= maximum.
    int getItemCountForDuration(int minimum, int maximum) const;
    // Open live tasks with startSpan <= refField < endSpan; refField is one
    // of the task's date columns, anything else counts 0.
    int getItemCountForTimespan(const QString &refField, const QDateTime &startSpan,
                                const QDateTime &endSpan) const;
    // Over the index's row and everything below it (the whole tree for an
    // invalid index).
    int totalDuration(const QModelIndex &index) const;
    int totalProgressPercent(const QModelIndex &index) const;
    QList<NotificationEvent> getNotificationListForModel() const;
    QList<NotificationEvent> notificationListForModel(ActionItem *node) const;


    // ---- Editing, re-parenting, creating, copying, moving (actionmodel_edit.cpp)

    // Field edits (actionmodel_edit.cpp). Rows of reserved UIDs (built-in
    // lists, header rows) are never written.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // setData() for a row whose task is already known: the row's UID is not
    // read or checked again.
    bool setTaskData(const QModelIndex &index, const TaskUid &task, const QVariant &value);
    bool setInformOnProgressForUID(const QString &informOnProgress, const QString &uid);
    [[nodiscard]] bool setProjectTitleForProjectUID(const QString &title, const QString &projectuid,
                                                    bool invalidatesModel);
    bool setReviewDateForUID(const QString &sqldts, const QString &uid);
    bool setReviewDateForUID(const QDateTime &nextreview, const QString &uid);
    bool setReviewDateForUIDList(const QString &sqldts, const QStringList &uids);
    bool setReviewDateForUIDList(const QDateTime &nextreview, const QStringList &uids);
    bool setStartDateForUID(const QString &sqldts, const QString &uid);
    bool setStartDateForUID(const QDateTime &date, const QString &uid);
    bool setEndDateForUID(const QString &sqldts, const QString &uid);
    bool setEndDateForUID(const QDateTime &date, const QString &uid);
    bool setDurationForUID(const QString &duration, const QString &uid);
    bool setDurationForUIDList(const QString &duration, const QStringList &uids);
    bool setCommentForUID(const QString &uid, const QString &comment);
    // The note as HTML, with the mark that says so. A task the model holds
    // is written in its row, any other by its UID; neither reloads the
    // rows, so the list keeps its selection.
    bool setHTMLNoteForUID(const QString &uid, const QString &html);
    bool setFlagForUID(const QString &uid, int flag);
    bool setPriorityForUID(const QString &uid, int priority);
    // Only the task columns can be written; any other field is refused.
    bool setValueForUID(const QString &uid, const QString &field, const QVariant &value);

    // Re-parenting (actionmodel_edit.cpp). A parent inside the task's own
    // subtree is refused.
    bool setSuperUIDForUID(const QString &super_uid, const QString &uid, const QString &projectuid,
                           bool disableReload);
    bool setSuperUIDForUID(const QModelIndex &super_index, const QString &uid,
                           const QString &projectuid);

    // Creation (actionmodel_create.cpp). The new UID, or the empty text when
    // nothing was stored.
    QString appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType,
                               QString tag, QString url, QString nextReview, QString addToProject,
                               bool addToCurrentView);
    QString appendRowAsChild(int row, const QModelIndex &parent, int aidType, QString tag,
                             QString url, QString nextReview, QString addToProject,
                             bool addToCurrentView);
    QString appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, QString templateUID);
    void transferTemplateAttachmentsToItemUID(const QString &templateUID, const QString &newuid);
    QString appendRowToCollection(QString collectionUID, QString tag, QString url,
                                  QString nextReview, QString startdts, QString enddts,
                                  QString comment, QString superuid);

    // Copy and move between projects, repeat instances (actionmodel_copymove.cpp).
    bool setProjectUIDForUID(const QString &uid, const QString &projectuid, bool emitLayoutChanged,
                             bool unused);
    bool moveAIItemToAIProject(const QString &uid, const QString &projectuid);
    // The task with all its subtasks into another project in one unit of
    // work (actionmodel_movetree.cpp): the task becomes top level there, its
    // subtasks keep their parents. False, and nothing written, for a target
    // that is no live project. No reload: the caller re-reads what it shows.
    bool moveTaskTreeToProject(const QString &uid, const QString &projectuid,
                               QStringList *descendants = nullptr);
    QString copyAIItemToAIProject(const QString &uid, const QString &projectuid, bool toTopLevel,
                                  bool reopen, bool adoptShareTag);
    bool createRepeatPatternInstance(const QModelIndex &index);

    // Rows of the shown tree (actionmodel_edit.cpp).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool moveRowNoDB(const QModelIndex &sourceParent, int src, const QModelIndex &destinationParent,
                     int dst);

    // Adding a file or link to a task (actionmodel_addattachment.cpp). A
    // file that is not there yet (or still empty) is looked for again
    // without blocking: the call answers false with an empty
    // lastErrorMessage() and attachmentRetryFinished() tells the outcome.
    bool addAttachmentToUID(QString attachmentUrl, QString uid, int retryDepth);
    bool isAttachmentRetryPending(const QString &uid) const;
    // Milliseconds between the looks for a missing file (1,000 unless set).
    void setAttachmentRetryInterval(int milliseconds);

signals:
    void attachmentRetryFinished(const QString &attachmentUrl, const QString &uid, bool added);

public:


    // ---- Completion, deletion, progress, order, lanes, conversion (actionmodel_state.cpp)
    void checkAndMarkAsDeleted(QString uid);
    // Completion and deletion of one task row by UID. None cascades to the
    // subtasks and none touches the shown tree: the callers decide about
    // subtasks and refresh. A change is logged only when a row changed.
    void checkAndMarkAsCompleted(const QString &uid);
    // Stores completionDate as it stands; an empty one means now.
    void completeItem(const QString &uid, const QString &completionDate);
    // True when a completed task (an empty completion text counts as one)
    // was reopened.
    bool uncompleteItem(const QString &uid);
    // Writes NULL (not 0) into deleted_flag, also for a live task.
    void undeleteItem(const QString &uid);
    // Live direct children only; completed ones count.
    bool hasUndeletedSubtasks(const QString &uid) const;
    // Every task below uid at every depth, trashed ones too, each before its
    // own subtasks, read in one statement; a stored loop ends the walk.
    QStringList subtreeUIDsForTaskUID(const QString &uid) const;
    // Completes the still open tasks (deletes the live ones) of the list in
    // one unit of work with their change-log rows; the UIDs that changed, in
    // list order. Nothing stands when any write failed.
    QStringList markTasksAsCompleted(const QStringList &uids);
    QStringList markTasksAsDeleted(const QStringList &uids);
    // Takes one row and its subtree out of the shown tree; no statement.
    void removeRowFromView(int row, const QModelIndex &parent);

    // ---- Replaying undo records (actionmodel_replay.cpp)
    // What one replay of an undo record did.
    struct ReplayOutcome
    {
        // Written and committed with its change-log and push-queue rows.
        bool applied = false;
        // Why nothing was written: a task no longer holds the value the
        // record left (changed since, emptied from the trash, gone), or the
        // write failed; the caller drops the record.
        QString reason;
        // The tasks written, and every project they were in before or are in
        // after the replay.
        QStringList tasks;
        QStringList projects;
        // Parents or projects changed: the lists involved need their rows again.
        bool moved = false;
    };
    // Replays the undo (or redo) effect of a record in one unit of work, but
    // only while every task it names still holds the value that the record
    // (or its last replay) left: all tasks of a record or none. No reload:
    // the caller refreshes what it shows.
    ReplayOutcome replayUndoRecord(const UndoRedoObject &record, bool undoing);
    // Those of the tasks that were emptied from the trash, read in batches.
    QSet<QString> purgedTaskUIDs(const QStringList &uids) const;

    // Progress entries (actionmodel_state.cpp). The task's stored percentage
    // follows every entry, whether or not this model shows the task.
    bool addProgressForUID(const QString &uid, const QString &processedby, const QString &results,
                           const QString &nextsteps, int progress);
    // The newest entry by entry time, every column by name; empty when none.
    QVariantMap getLastProgress(const QString &uid) const;

    // Conversion of a task into a project (actionmodel_state.cpp): the new
    // project's UID, empty when the project could not be stored.
    QString convertUIDToProject(const QString &uid);

    // Manual order of tasks (actionmodel_order.cpp). Each call is one unit of
    // work with its change-log rows; a caller that wraps removal and
    // renumbering in its own DBTransaction gets both or neither. True when
    // the unit stood.
    bool removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid,
                                       const QString &ai_from, const QString &ai_till,
                                       const QString &super_uid, const QString &itemUID);
    bool removeManualSortingForTasksInProject(const QString &aiprojects_uid,
                                              const QString &super_uid, const QString &itemUID);
    // Renumbers the shown sibling list, the injected tasks at inject_position
    // (0 before, 1 after the relative task, 2 its first, 3 its last
    // children), numbered one after the other in list order.
    bool saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid,
                                       const QString &ai_from, const QString &ai_till,
                                       const QStringList &inject_uid_list,
                                       const QString &inject_relative_to_uid, int inject_position);
    bool saveManualSortOrderForTasksInModel(const QString &aiprojects_uid,
                                            const QStringList &inject_uid_list,
                                            const QString &inject_relative_to_uid,
                                            int inject_position);
    bool saveManualSortOrderForTasksInModel(const QString &aiprojects_uid,
                                            const QString &inject_uid,
                                            const QString &inject_relative_to_uid,
                                            int inject_position);
    bool saveManualSortOrderInProject(const QString &aitype, const QString &aitype_uid,
                                      const QString &ai_from, const QString &ai_till,
                                      const QString &super_uid, const QString &uid, int sorting);
    // Every position kept under that scope UID, of any scope letter.
    bool removeManualSortingForProject(const QString &aiprojects_uid);
    // Every task position, the library's project and context order included.
    bool removeManualSortingForAllItems();
    bool removeManualSortingForAll();

    // Kanban lanes of a project board (actionmodel_lanes.cpp). The Backlog
    // ("INTERNAL SWIMLANE BACKLOG") holds the tasks without a lane; it and
    // "INTERNAL ADD LIST" have no row.
    QStringList getSwimLaneUIDListForProjectUID(const QString &projectUID) const;
    QStringList getItemsUIDListForSwimLaneInProject(const QString &swimLaneUID,
                                                    const QString &projectUID) const;
    QString getSwimLaneUIDForTaskUID(const QString &uid) const;
    // 9 for a lane without a row, 0 for one without a colour.
    int getSwimLaneColorIdForSwimLaneUID(const QString &uid) const;
    QString getSwimLaneNameForSwimLaneUID(const QString &uid, bool shorttext) const;
    // The new lane's UID; empty when nothing was stored.
    QString addNewSwimLaneForProject(const QString &swimLaneTitle, const QString &projectUID);
    // Only the lane's "name" and "color" can be written; false for any other
    // field and for a lane without a row.
    bool setSwimLaneFieldForSwimLaneUID(const QString &uid, const QString &field,
                                        const QString &name);
    bool setSwimLaneColorIdForSwimLaneUID(const QString &uid, int colorId);
    bool removeSwimLaneForSwimLaneUID(const QString &swimLaneUID);
    // The new task's UID; empty when nothing was stored.
    QString addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID,
                              const QString &title, const QString &super_uid);
    // An empty lane stores NULL, the Backlog UID the empty text: both mean
    // the Backlog.
    bool setSwimLaneForTaskUID(const QString &swimLaneUID, const QString &taskUID);
    // One card position in a lane, one lane position on a board (uid is the
    // project's UID); positions of a scope are removed before they are
    // written again.
    bool saveManualSortOrderInSwimLane(const QString &aikanbanstreams_uid,
                                       const QString &aikanbanstreams_super_uid,
                                       const QString &uid, int sorting);
    bool saveSwimLaneSortOrderInProject(const QString &aikanbanstreams_uid,
                                        const QString &aikanbanstreams_super_uid,
                                        const QString &uid, int sorting);
    bool removeManualSortingForSwimLane(const QString &swimLaneUID);
    bool removeManualSortingForSwimLanesInProject(const QString &projectUID);
    bool removeManualSortingForAllSwimLanes();


    // ---- Attachments (actionmodel_attachments.cpp) ----------------------
    // Rows of aiattachments: files, links, pictures, voice memos and one
    // thumbnail per task, contents as Base64 text. Images are held to the
    // same size limit as files; a thumbnail's longer side is at most 2,048 px.
    [[nodiscard]] bool addURLAttachmentToUID(const QString &url, const QString &uid);
    [[nodiscard]] bool addImageToUID(const QByteArray &image, const QString &uid,
                                     const QString &att_type, const QString &link);
    // True when a thumbnail row was stored; an existing one is kept.
    bool setThumbnailFromImageForUID(QByteArray image, QString uid);
    // Thumbnails of web pages are rendered by the task view; always false.
    bool setThumbnailFromURLForUID(const QString &url, const QString &uid);
    // The rows and their change-log entries, in one unit of work; false,
    // and nothing removed, when any statement failed.
    [[nodiscard]] bool removeThumbnailForTaskUID(const QString &uid);
    [[nodiscard]] bool removeAttachment(const QString &uid);

    QString getAttachmentLinkForUID(const QString &uid) const;
    QString getAttachmentLinkForAttachmentUID(const QString &uid) const;
    QString getAttachmentTypeForAttachmentUID(const QString &uid) const;
    // The stored Base64 text; invalid when there is no row.
    QVariant getAttachmentForUID(const QString &uid) const;
    QImage getAttachmentAsImageForAttachmentUID(const QString &uid) const;
    bool isThumbnailSetForTaskUID(QString uid);
    // Whether a task row with this UID is stored (in the trash too).
    bool taskExists(const QString &uid) const;
    QImage getThumbnailForTaskUID(const QString &uid) const;
    int getAttachmentCountForUID(const QString &uid, bool includeThumbnails) const;
    QString getAttachmentNamesForUID(const QString &uid) const;
    QStringList getAttachmentListForUID(const QString &uid, bool filesOnly) const;
    // The first of these tasks (in the given order) that has an attachment of
    // any kind, the empty text when none has: one statement per 500 tasks.
    QString firstUIDWithAttachments(const QStringList &uids) const;
    // One DataObject per attachment, in link order, owned by parent (or by
    // the caller when none is given).
    QList<QObject *> getAttachmentNameListForUID(const QString &uid, bool includeThumbnails,
                                                 QObject *parent = nullptr) const;

    // Export of attachments (actionmodel_attachments.cpp). A folder export
    // never replaces a file and never writes outside the folder; it returns
    // the path of the written file, empty when nothing was written.
    QString saveAttachmentToFolderForUID(const QString &uid, const QString &folder,
                                         bool createTempFile) const;
    QString saveAttachmentToTempForUID(const QString &uid) const;
    // Replaces the file at path; false when the row is missing or the file
    // cannot be written.
    [[nodiscard]] bool saveAttachmentToPathForUID(const QString &uid, const QString &path) const;


    // ---- Lookups of a view build (actionmodel_nodelookups.cpp) -------------
    // What the task view shows of each task beside its row, read for many
    // tasks at once: a build runs the same few statements whatever the
    // number of its tasks.
    using NodeLookups = TaskNodeQueries::Facts;
    NodeLookups nodeLookupsForUIDs(const QStringList &uids) const;

    // ---- End of public families ------------------------------------------

signals:
    void repeatPatternChanged();
    void reviewDateChanged();

private:
    // The tests reach the raw statements below to break or inspect the file
    // under the model; nothing of the program may.
    friend class ActionModelSqlAccess;
    // Any statement on the model's connection, bound; for the model's own
    // family files only: whatever runs from above goes through src/data.
    bool runCommand(const QString &sql, const QVariantList &values = {});
    QVariant getValueFromSQL(const QString &sql, const QVariantList &values = {}) const;

    // Bound statements on the model's own connection. The query is returned
    // executed; a failed one is inactive and its error is already logged.
    QSqlQuery execBound(const QString &sql, const QVariantList &values) const;
    // Last row wins, NULL and no row read as the empty text.
    QString lastStringFromSQL(const QString &sql, const QVariantList &values) const;
    QStringList stringListFromSQL(const QString &sql, const QVariantList &values) const;
    // A write of one row by UID and its change-log entry, in one unit of
    // work; true only when the statement ran, found the row and was logged.
    // Stamps each task with now through `sql` (now, uid) and its change-log
    // row, all in one transaction; the UIDs it changed, none when it failed.
    bool writeWithLog(const QString &changetype, const QString &table, const QString &sql,
                      const QVariantList &values, const QString &uid);
    // One column of the row with that UID; table and column are the
    // program's own names, never a caller's text.
    bool setColumnForUID(const QString &table, const QString &column, const QVariant &value,
                         const QString &uid);
    bool setProjectDateColumn(const QString &uid, const QString &column, const QString &sqldts);
    QStringList crumbsForProjectUID(const QString &uid, QSet<QString> &visited) const;
    [[nodiscard]] bool removeContextLink(const QString &linkTable, const QString &ownerColumn,
                                         const QString &contextUID, const QString &ownerUID, const QString &type,
                                         bool logChange);
    [[nodiscard]] bool copyLiveLinks(const QString &linkTable, const QString &ownerColumn,
                                     const QString &sourceUID, const QString &itemUID);
    void freeDetachedItems();

    // ---- Private helpers of the loading families -------------------------
    // The rows of a statement as task records, read to the end before the
    // caller goes on; one prepared query per distinct text during a load.
    QVector<QVector<QVariant>> readTaskRecords(const SqlStatement &statement);
    // The current result row as a task record (buildQListFromDBRecord's
    // values, read by position once).
    static QVector<QVariant> readTaskRow(const QSqlQuery &query);
    void beginLoad();
    void endLoad();
    // Stored children of the rows just read (completed and trashed ones
    // included), for childCountForUID.
    void readChildCounts(const QVector<QVector<QVariant>> &records);
    int childCountForUID(const QString &uid);
    QString groupName(const QString &projectUid);
    static QVector<QVariant> headerRow(const QString &name, const QString &uid,
                                       const QString &projectUid);
    ActionItem *appendRow(ActionItem *parent, QVector<QVariant> values);
    // Takes a row out of the tree during a load; freed after the reset.
    void detachItem(ActionItem *item);
    QModelIndex indexForItem(ActionItem *item) const;
    void appendSubfolderSections(ActionItem *parent, const QString &selectedProjectUID,
                                 int loadflag, int options, const QString &searchstring,
                                 const QDateTime &fromDate, const QDateTime &tillDate, int aidflag,
                                 int completedflag, int effectiveFlat,
                                 const QString &scopebarProjectUID,
                                 const QString &scopebarContextUID, int authenticationLevel);
    void appendRecentlyCompleted(ActionItem *parent, const QString &selectedProjectUID,
                                 const QDateTime &fromDate, const QDateTime &tillDate);
    void runRepeatStep(ActionItem *parent, const QString &selectedProjectUID,
                       const QDateTime &windowStart, const QDateTime &windowEnd,
                       int completedflag, int authenticationLevel,
                       const QString &scopebarProjectUID, const QString &scopebarContextUID);
    // "template UID" + separator + "repeat_dt" of the stored instances of
    // these templates.
    QSet<QString> materialisedOccurrences(const QStringList &templateUids) const;
    static QString occurrenceKey(const QString &templateUid, const QString &repeatDate);
    static QList<QDateTime> occurrencesInWindow(const QVector<QVariant> &record,
                                                const QDateTime &from, const QDateTime &till);
    // The composer of this model's view statements.
    TaskViewQueries viewQueries() const;
    // Next Actions: the subtasks of the rows just read, level by level for
    // all rows at once, keyed by parent UID and project (subtaskKey). False
    // when the view's statements cannot be shared; then each task reads its
    // own.
    bool readNextStepsSubtasks(const QVector<QVector<QVariant>> &records, int loadflag, int aidflag,
                               int completedflag, const QString &scopebarProjectUID,
                               const QString &scopebarContextUID, int authenticationLevel,
                               QHash<QString, QVector<QVector<QVariant>>> *below);
    static QString subtaskKey(const QString &parentUid, const QString &projectUid);
    // Whether the subtasks of a Next Actions row in this project are read
    // together (not without a project, nor in the archive projects, whose
    // lists have their own form).
    static bool readsSubtasksTogether(const QString &projectUid);

    // The state of the load that is running; none between loads.
    std::unique_ptr<ActionModelPrivate::LoadState> m_load;


    // ---- Private helpers of the editing family ---------------------------
    // Every layout change comes as a pair; the task view listens to the
    // second signal.
    void announceLayoutChange();
    static bool isWritableTaskUID(const QString &uid);
    static QVariant textOrNull(const QString &text);
    QString shareTagForProject(const QString &projectuid) const;
    QString viewDefaultProject() const;
    // Where a new task may be stored: reserved pseudo projects and, in a
    // context view, contexts become "GLOBAL INBOX".
    QString landingProject(const QString &project) const;
    // Writes one aiitems row and its change-log entry in one unit of work.
    bool insertTaskRow(const QStringList &columns, const QVariantList &values, const QString &uid);
    // Adds the attachment at url (when one is given) and commits the unit
    // of a task creation; when it failed, takes the row shown at once out of
    // the view again.
    bool finishCreation(DBTransaction &transaction, const QString &uid, const QString &url);
    QString createTask(ActionItem *parentNode, int position, const QString &parentUID,
                       const QString &project, const QString &taskType, const QString &priority,
                       const QString &protection, const QString &flagged, const QString &tag,
                       const QString &url, const QString &nextReview, bool addToCurrentView,
                       const QString &shareTag);
    void insertNode(ActionItem *parentNode, int position, ActionItem *node);
    // The 24 copied task columns of a stored task, in copyColumns() order;
    // empty when there is no such row.
    static QStringList copyColumns();
    QVariantList readCopyValues(const QString &uid) const;
    // The template's plain links, then its R, A, C and I links.
    [[nodiscard]] bool transferAllTemplateContexts(const QString &templateUID, const QString &newUID);
    bool setTaskDateColumn(const QString &column, const QString &sqldts, const QString &uid);
    bool setTaskColumnForUIDList(const QString &column, const QVariant &value,
                                 const QStringList &uids);
    bool storeAttachment(const QString &uid, const QString &link, const QString &attType,
                         const QVariant &content);
    void scheduleAttachmentRetry(const QString &attachmentUrl, const QString &uid, int retryDepth);

    int m_attachmentRetryInterval = 1000;
    // "uid|url" of the files still looked for.
    QSet<QString> m_pendingAttachmentRetries;


    // ---- Private helpers of the attachment family ------------------------
    // Inserts one attachment row with its change-log entry; false when
    // either failed, and then neither stands.
    bool insertAttachment(const QString &itemUID, const QString &link, const QString &attType,
                          const QVariant &contents);


    // ---- End of private helpers ------------------------------------------

    QSqlDatabase m_db;
    ActionItem *m_rootItem = nullptr;
    // Set while a deferred model waits for its first reader.
    mutable bool m_loadDeferred = false;
    void ensureLoaded() const;
    PushQueue *m_privateCloudSyncController = nullptr; // not owned
    double m_iconScale = 0.0;

    // The view of this model; none of it changes after construction.
    TaskViewParameters m_view;

    bool m_isFlatModel = true;
    QString m_lastErrorMessage;

    // Rows taken out of the tree; they stay the model's until the next reset
    // frees them, since views may still hold them until then.
    QList<ActionItem *> m_detachedItems;
};
