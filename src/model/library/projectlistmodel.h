#pragma once

#include "data/countledger.h"
#include "data/pushqueue.h"
#include "model/tasks/taskroles.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class LibraryBulkWriter;
class LibraryWriter;
class ProjectItem;

// The tree model behind the library sidebar and the project and lane
// pickers. One class serves five kinds of list, fixed at construction:
// 0 the library (Inbox, review lists, quick access, joined projects), 1 the
// projects tree with the archives, 2 the contexts tree, 3 the project picker,
// 4 the kanban lanes of one project.
//
// Every row is a direct child of the root, in display order (a record is
// followed at once by its open descendants); the depth lives in the LEVEL
// column and the parent record in super_uid, so views can show the list flat.
//
// Method families live in their own files: projectlistmodel.cpp (columns,
// roles, navigation, reload), _sections, _loaders, _collapse, _sortorder,
// _editing, _moves, _counts, _reloads, _lookups and _bulk.
class ProjectListModel : public QAbstractItemModel, public LibraryRoles
{
    Q_OBJECT
public:
    enum Column {
        NameColumn = 0,
        TypeColumn,
        UidColumn,
        CountColumn,
        CategoryColumn,
        FlaggedColumn,
        StatusColumn,
        RunstatusColumn,
        TaskPriorityColumn,
        TaskTypeColumn,
        ViewSettingsColumn,
        InformOnProgressColumn,
        PublishFlagColumn,
        ISharedItColumn,
        LevelColumn,
        SuperUidColumn,
        HasChildrenColumn,
        IsOpenedColumn,
        LibraryColumnCount
    };

    enum ModelType {
        LibraryModel = 0,
        ProjectsModel = 1,
        ContextsModel = 2,
        ProjectPickerModel = 3,
        LanePickerModel = 4
    };

    ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring, int sortOrder,
                     int authenticationLevel, int modelType, const QString &quickAccessFilter = QString(),
                     bool includeInbox = true, bool includeTopLevel = false, QObject *parent = nullptr);

    // What a sidebar list is loaded with: the orders of its projects and
    // contexts and which projects it leaves out.
    struct LoadOptions
    {
        int projectSortOrder = 0;
        int contextSortOrder = 0;
        bool showPaused = true;
        bool showCanceled = true;
        bool showCompleted = true;
    };
    // A sidebar list whose first load already follows the user's options,
    // so it does not show another order or other projects until a reload.
    ProjectListModel(QSqlDatabase db, const LoadOptions &options, int authenticationLevel, int modelType,
                     const QString &quickAccessFilter, QObject *parent);
    ~ProjectListModel() override;

    // ---- Columns, roles, navigation (projectlistmodel.cpp) ---------------
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    static QString getFieldNameFromColumn(int column);
    static int getColumnFromFieldName(const QString &name);

    // The first row in pre-order whose UID matches, in column 0.
    Q_INVOKABLE QModelIndex indexForUID(const QString &uid) const;
    // The UID of the first loaded row named `name` (blanks around it and
    // case aside), or the empty text: the project picker assigns the project a
    // user typed out in full instead of making a second one of that name.
    Q_INVOKABLE QString uidForName(const QString &name) const;
    QModelIndex parseIndexForUID(ProjectItem *node, const QString &uid) const;
    QString parseUIDForName(ProjectItem *node, const QString &name) const;

    void changeDB(QSqlDatabase db, bool reload);
    QSqlDatabase database() const { return m_db; }
    void setQuickAccessLoader(const QString &code);
    void setFontSizeByIndex(int index);
    void setIconStyleByIndex(int index);
    void setIconColorIsWhite(bool white);
    void setPrivateCloudSyncController(PushQueue *controller);
    PushQueue *privateCloudSyncController() const;

    int modelType() const { return m_modelType; }
    int authenticationLevel() const { return m_authenticationLevel; }

    // Live subprojects below uid, depth first (uid itself not listed); an
    // empty uid lists every live top-level project with its subtree. These
    // run on the connection given, or on the model's own one.
    QStringList getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;
    // Every task of the project, trashed ones too, each followed by the
    // tasks filed under it.
    QStringList getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;
    // "INTERNAL SWIMLANE BACKLOG", then the project's live lanes in manual order.
    QStringList getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;

    // ---- Sections and loaders (_sections, _loaders) -----------------------
    void setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                    const QString &selectedProjectUID, int options, const QString &searchstring,
                                    int authenticationLevel, int modelType);
    void setupModelDataForProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                               const QString &selectedProjectUID, int options,
                                               const QString &searchstring, int authenticationLevel, int level,
                                               const QString &quickAccessFilter);
    void setupModelDataForContextsFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                               const QString &selectedProjectUID, int options,
                                               const QString &searchstring, int authenticationLevel, int level);
    void setupModelDataForSharedProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                                     const QString &selectedProjectUID, int options,
                                                     const QString &searchstring, int authenticationLevel,
                                                     int level);
    void setupModelDataForKanbanSwimLanesFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                      const QString &super_uid, const QString &selectedProjectUID,
                                                      int options, const QString &searchstring,
                                                      int authenticationLevel, int level);
    int countSharedProjects() const;
    ProjectItem *createNode(ProjectItem *parent, const QString &name, const QString &type, const QString &uid,
                            const QString &count, int level, bool hasChildren, bool isOpened) const;
    void setProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted);
    void setProjectSortOrder(int sortOrder);
    void setContextSortOrder(int sortOrder);

    // ---- Collapse state (_collapse) ---------------------------------------
    void loadFocusTreeCollapsedState(bool reload);
    void loadProjectTreeCollapsedState(bool reload);
    void loadContextTreeCollapsedState(bool reload);
    void saveFocusTreeCollapsedState() const;
    void saveProjectTreeCollapsedState() const;
    void saveContextTreeCollapsedState() const;
    QStringList collapsedFocuses() const { return m_collapsedFocuses; }
    QStringList collapsedProjects() const { return m_collapsedProjects; }
    QStringList collapsedContexts() const { return m_collapsedContexts; }
    void setCollapsedFocuses(const QStringList &list, bool reload);
    void setCollapsedProjects(const QStringList &list, bool reload);
    void setCollapsedContexts(const QStringList &list, bool reload);
    Q_INVOKABLE void collapseFocus(const QString &uid);
    Q_INVOKABLE void collapseProject(const QString &uid);
    Q_INVOKABLE void collapseContext(const QString &uid);
    Q_INVOKABLE void expandFocus(const QString &uid);
    Q_INVOKABLE void expandProject(const QString &uid);
    Q_INVOKABLE void expandContext(const QString &uid);
    Q_INVOKABLE void expandAllFocuses();
    Q_INVOKABLE void expandAllProjects();
    Q_INVOKABLE void expandAllContexts();
    Q_INVOKABLE void collapseAllFocuses();
    Q_INVOKABLE void collapseAllProjects();
    Q_INVOKABLE void collapseAllContexts();
    Q_INVOKABLE void expandActiveProjects();
    bool checkProjectHasChildren(const QString &uid) const;
    bool checkContextHasChildren(const QString &uid) const;
    QStringList getUIDListForInactiveProjects() const;

    // ---- Editing (_editing) ------------------------------------------------
    // Writes the edited column of a project or context row: name, category,
    // flag, traffic light, run status and colour marker of projects; name,
    // flag, traffic light and colour marker of contexts. False when nothing
    // was stored.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    static QString escapeString(const QString &text);
    // The change-log row (and the cloud push) of one change, inside the
    // caller's unit of work when one is open. False when the log row failed.
    bool addChangeOnTableForUID(const QString &changetype, const QString &tablename, const QString &uid);
    // The new UID, or an empty text when nothing was stored.
    QString appendRowAsChildReturningUID(int position, const QModelIndex &parent, const QString &name,
                                         const QString &unused, const QString &type, int category);
    bool appendRowAsChild(int position, const QModelIndex &parent, const QString &name, const QString &unused,
                          const QString &type, int category);
    // A new row beside the one at index, under the same parent record; a
    // top-level row of the given type without a project or context row.
    bool appendRowAsSibling(int position, const QModelIndex &index, const QString &name, const QString &unused,
                            const QString &type, int category);
    Q_INVOKABLE QString appendProject(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendSwimlane(const QString &tag, const QString &super_uid, const QString &project_uid);
    bool removeProject(const QString &uid);
    bool removeContext(const QString &uid);
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRowFromView(int row, const QModelIndex &parent);

    // ---- Moves (_moves) ------------------------------------------------------
    QStringList getSubcontextUIDListForContextUID(const QString &uid) const;
    // Every move refuses a new parent that is the moved row or lies below it.
    Q_INVOKABLE bool moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid);
    Q_INVOKABLE bool moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid);
    Q_INVOKABLE bool transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID);
    Q_INVOKABLE bool transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID);
    bool moveAIProjectToAIProject(const QModelIndex &index, const QString &unused, const QString &projectUID,
                                  const QString &targetUID);
    bool moveAIContextToAIContext(const QModelIndex &index, const QString &unused, const QString &contextUID,
                                  const QString &targetUID);
    bool isProjectUIDSuperOfProjectUID(const QString &superUID, const QString &uid) const;
    bool isContextUIDSuperOfContextUID(const QString &superUID, const QString &uid) const;
    bool moveAIItemToAIProject(const QString &itemUID, const QString &projectUID, bool detach, bool revive,
                               bool takeShareTag);

    // ---- Task counts (_counts) ----------------------------------------------
    // Count texts; "" when the statement failed. The model counts on its own
    // connection; the two-argument forms count on the main one.
    static QString countItemsForProject(const QString &uid, int authenticationLevel);
    static QString countItemsForContext(const QString &uid, int authenticationLevel);
    static QString countItemsForProject(const QString &uid, int authenticationLevel, QSqlDatabase db);
    static QString countItemsForContext(const QString &uid, int authenticationLevel, QSqlDatabase db);
    QString getProjectShareFlagForProjectUID(const QString &uid) const;
    void updateCountForIndex(const QModelIndex &index);
    void parseIndexAndRecountItems(ProjectItem *node);
    void setAuthenticationLevel(int level, bool reload);
    // Models made while this is on build their rows without task counts
    // (the count texts stay empty) until fillDeferredCounts(): start-up
    // shows the sidebar's rows with the first frame and its counts a moment
    // later. Off by default.
    static void setCountsOfNewModelsDeferred(bool deferred);
    static bool countsOfNewModelsDeferred();
    bool countsDeferred() const { return m_countsDeferred; }
    // Reads the counts the builds left out, in one grouped statement per
    // kind, and announces the changed rows. Nothing when none were left out.
    void fillDeferredCounts();
    // Starts reading those counts in another thread (see
    // LibraryCounts::readAhead), so that fillDeferredCounts() finds them
    // read while the first frame is drawn.
    void readDeferredCountsAhead() const;
    // Moves the counts of the rows a write touched by what it changed (see
    // CountLedger) and announces them; for the rest of this turn of the
    // event loop, updateCountForIndex of such a row announces it without
    // counting again.
    void applyCountChanges(const QString &connectionName, const QVector<CountChange> &changes);
    int countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                      bool onlyCountActions) const;
    int countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const;
    int countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts, bool onlyCountActions) const;
    int countDeletedTasks() const;
    // The counters of the dashboard's statistics panel from one statement:
    // the totals (open, completed of every kind, trashed) and, for the
    // period, the open actions due and the actions completed. Each equals
    // its single counter above (countOpenTasks and countCompletedTasks
    // without a window, countDeletedTasks, countDueTasks without completed
    // tasks and countCompletedTasks of actions, over the period); all 0 when
    // the statement fails.
    struct DashboardCounters
    {
        int openTasks = 0;
        int completedTasks = 0;
        int deletedTasks = 0;
        int dueActions = 0;
        int completedActions = 0;
    };
    DashboardCounters dashboardCounters(const QDateTime &periodStart, const QDateTime &periodEnd) const;

    // ---- Reloads and index lookups (_reloads) ------------------------------
    // indexForUID of every non-empty UID, an invalid index where it is missing.
    QModelIndexList indexListForUIDs(const QStringList &uids) const;
    // The rows below node whose run status is runstatus, in pre-order.
    QModelIndexList indexListForRunstatus(ProjectItem *node, int runstatus) const;
    // Paused rows, then cancelled, then completed ones.
    QModelIndexList indexListForNonActiveRunstatus() const;
    // Views re-read columns 0 to 15 of the row.
    Q_INVOKABLE void reloadIndex(const QModelIndex &index);
    void reloadItemForUID(const QString &uid);
    // Re-read one record into its row (the tree and its shape stay).
    void reloadProjectFromDatabaseForUID(const QString &uid);
    void reloadContextFromDatabaseForUID(const QString &uid);
    // Reading a name writes nothing back: the row takes the stored name.
    void reloadProjectNameForIndexFromDatabase(const QModelIndex &index);
    Q_INVOKABLE void reloadProjects();
    Q_INVOKABLE void reloadContexts();
    Q_INVOKABLE void reloadFocuses();
    Q_INVOKABLE void reloadSharedProjects();
    void reloadItems(QSqlDatabase db);
    void printModel(ProjectItem *node, int depth) const;

    // ---- Lookups by UID (_lookups) -----------------------------------------
    // A joined project's member rights (0 read-only); -1 for any other UID.
    int getProjectMemberTypeForSharedProjectUID(const QString &uid) const;
    // The stored name, or the library's title of a reserved list.
    QString getProjectNameForProjectUID(const QString &uid) const;
    // Subjects of the project's live context links of that type, ", "-joined.
    QString getContextsForUID(const QString &uid, const QString &type) const;
    QString getProjectUIDForActionUID(const QString &uid) const;
    QStringList getUndeletedTasksForProjectUID(const QString &uid) const;
    // Every link row of the context (removed ones and repeats too).
    QStringList getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;

    // ---- Bulk trash, completed and overdue actions (_bulk) ----------------
    // Each write below is one unit of work with its change-log rows: false
    // (and nothing changed) when any statement of it failed.
    QStringList itemsInTrash() const;
    // Marks the trash purged and drops attachments without a task; then
    // compacts the file when the freed space makes that worth it.
    [[nodiscard]] bool emptyTrash();
    QStringList itemsCompleted() const;
    [[nodiscard]] bool moveAllCompletedToTrash();
    // Open live tasks whose review date lies before local midnight today.
    QStringList itemsOverdue() const;
    [[nodiscard]] bool moveAllOverdueToToday();
    // True when the live task went to the trash now; a task already there
    // keeps its deletion time and gives false.
    [[nodiscard]] bool checkAndMarkItemAsDeleted(const QString &uid);
    [[nodiscard]] bool removeContextAssignmentsForContextUID(const QString &uid);

    // ---- Deleting whole entries (_deletetree) ------------------------------
    // A project with its live descendant projects: their live tasks go to
    // the trash and the projects are marked deleted, descendants first, in
    // one unit of work with every change-log row. False, and nothing
    // changed, when any part failed. No reload: the caller rebuilds.
    [[nodiscard]] bool deleteProjectTree(const QString &uid);
    // A context with its live descendant contexts: their task and project
    // links are removed and the contexts marked deleted, in one unit of
    // work. The tasks stay in their projects.
    [[nodiscard]] bool deleteContextTree(const QString &uid);

public slots:
    void fullReloadFromDB();
    void fullReloadFromDBWithSearch(const QString &searchstring);
    void recountItemsForAllProjects();
    void recountItemsForAllContexts();
    void recountItemsForAllArchives();
    void removeProjectSortOrder();
    void saveProjectSortOrder(const QString &aiprojects_uid, int sorting);
    void removeContextSortOrder();
    void saveContextSortOrder(const QString &aicontexts_uid, int sorting);

signals:
    void projectListDidReload();

private:
    // The rows show another look; none moved.
    void announceLookChanged();
    // What one build reads once instead of once per row: task counts per
    // project and per context, the share rows and which records have live
    // children. Filled on first use inside a build and dropped at its end.
    struct BuildCache
    {
        bool active = false;
        bool projectCountsRead = false;
        bool projectCountsOk = false;
        QHash<QString, QString> projectCounts;
        bool contextCountsRead = false;
        bool contextCountsOk = false;
        QHash<QString, QString> contextCounts;
        bool accessTypesRead = false;
        QHash<QString, QString> accessTypes;
        bool projectParentsRead = false;
        QSet<QString> projectParents;
        bool contextParentsRead = false;
        QSet<QString> contextParents;
    };

    ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring,
                     const LoadOptions &options, int authenticationLevel, int modelType,
                     const QString &quickAccessFilter, bool includeInbox, bool includeTopLevel, QObject *parent);
    ProjectItem *itemForIndex(const QModelIndex &index) const;
    void reloadAndAnnounce();
    QString projectCountForBuild(const QString &uid);
    QString contextCountForBuild(const QString &uid);
    QString shareFlagForBuild(const QString &uid, const QString &shareTag);
    bool projectHasChildrenForBuild(const QString &uid);
    bool contextHasChildrenForBuild(const QString &uid);
    // The writers of this model's records, on its connection and queue.
    LibraryWriter writer() const;
    LibraryBulkWriter bulkWriter() const;
    bool isInsideSubtree(const QString &table, const QString &rootUID, const QString &candidateUID) const;
    bool moveRecordToParent(const QString &table, const QString &uid, const QString &parentUID);
    QString createRowAndNode(const QModelIndex &at, bool asSibling, const QString &name, const QString &type,
                             int category);
    void collectRunstatus(ProjectItem *node, int runstatus, QModelIndexList *list) const;

    QSqlDatabase m_db;
    QString m_searchstring;
    QStringList m_collapsedFocuses;
    QStringList m_collapsedProjects;
    QStringList m_collapsedContexts;
    int m_authenticationLevel = 0;
    int m_fontSizeIndex = 0;
    int m_iconStyleIndex = 0;
    bool m_includeInbox = true;
    bool m_includeTopLevel = false;
    bool m_showPausedProjects = true;
    bool m_showCanceledProjects = true;
    bool m_showCompletedProjects = true;
    int m_projectSortOrder = 0;
    int m_contextSortOrder = 0;
    int m_modelType = 0;
    QString m_quickAccessFilter;
    bool m_iconsWhite = true;
    ProjectItem *m_rootItem = nullptr;
    QString m_selectedProjectUID;
    // Not owned; the guard notices when the queue's object is destroyed.
    PushQueue *m_privateCloudSyncController = nullptr;
    QPointer<QObject> m_privateCloudSyncObject;
    BuildCache m_buildCache;
    bool m_countsDeferred = countsOfNewModelsDeferred();
    // The rows whose count a build left out: UID, and whether it counts by
    // the context rule.
    QHash<QString, bool> m_deferredCounts;
    void fillDeferredCountsBelow(ProjectItem *node);
    // Rows whose count a write moved in this turn of the event loop, by
    // kind ("C:" contexts, "P:" the rest) and UID.
    QSet<QString> m_movedCounts;
};
