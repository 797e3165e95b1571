#pragma once

#include "ui/taskview/taskviewdisplayface.h"

// What the task view does to tasks: completing and reopening, deleting and
// restoring, flags and subtasks, the manual order, going to a list from a
// pill, and dragging (with the kanban and dashboard stand-ins). These
// families keep their bodies in their own files.
class TaskViewTaskFace : public TaskViewDisplayFace
{
    Q_OBJECT
public:
    explicit TaskViewTaskFace(QObject *parent = nullptr)
        : TaskViewDisplayFace(parent)
    {}

    // ---- Task state: completing and reopening (aiactionmapwidget_completion.cpp)
public:
    Q_INVOKABLE void completeItemAtIndex(const QModelIndex &itemindex, bool autoCompleteSubs);
    Q_INVOKABLE void completeItemAtIndex(const QModelIndex &itemindex);
    // The context UIDs of every row it completed, in order, duplicates kept.
    QStringList _completeItemAtIndex(const QModelIndex &itemindex, const TaskUid &task, bool autoCompleteSubs);
    // completeItemAtIndex() for a row whose task is already read and checked.
    void completeTaskAtIndex(const QModelIndex &itemindex, const TaskUid &task, bool autoCompleteSubs);
    Q_INVOKABLE void uncompleteItemAtIndex(const QModelIndex &itemindex);
    Q_INVOKABLE void completeItem(const QString &itemUID, bool autoCompleteSubs);
    Q_INVOKABLE void uncompleteItem(const QString &itemUID, bool autoUncompleteSupers);
    void completeStateChangedForTasks(const QStringList &taskUIDs);

public slots:
    void reloadContextCountForContextUIDList(const QStringList &recountContextsList);
    void _toggleCompletedForIndex();

protected:
    // The undo record of a reopening: the completion text it replaced.
    void emitReopenRecord(const QString &uid, const QString &completedBefore);

    // ---- Deleting and restoring tasks (aiactionmapwidget_deletion.cpp) -----
public:
    Q_INVOKABLE void deleteItem(const QString &uid);
    Q_INVOKABLE void deleteItemAtIndex(const QModelIndex &itemindex);
    Q_INVOKABLE void undeleteItem(const QString &uid);
    // After the list a deletion asked for is built again: when nothing is
    // selected, the row that was shown after the deleted ones is, once.
    void selectRowAfterDeletion();

public slots:
    void _deleteItem();
    QStringList _deleteItemAtIndex(const QModelIndex &itemindex);
    void _undeleteItem();
    void _delSelectedItem();

protected:
    // Notes the row the rebuild after a deletion selects.
    void noteRowAfterDeletion(const QStringList &deleted);
    // A task the user chose (selectionChanged) while that row waits: the
    // rebuild selects it instead.
    void noteChoiceAfterDeletion(const QModelIndex &index);

    // ---- Subtasks, flags and pills (aiactionmapwidget_flags.cpp) ------------
public:
    Q_INVOKABLE void addSubtaskForTask(const QString &projectUID, const QString &super_uid,
                                       const QString &title);

public slots:
    void setImportantForItem(const QModelIndex &updateIndex, bool important);
    void setUrgentForItem(const QModelIndex &updateIndex, bool urgent);
    // Writes the whole Eisenhower value (0 to 3) with the bit setters' guards
    // and matrix refresh.
    void setFlagForItem(const QModelIndex &updateIndex, int flagged);
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                      const QString &itemUID);

    // ---- Drag and drop, kanban and dashboard (aiactionmapwidget_dragdrop.cpp) -------------
public:
    QStringList getUIDListForSelection() const;
    void adjustDashboardPanelSize(int lineHeight);

public slots:
    // The node a drag inside the view starts from.
    void initMapDragSource(QQuickItem *node);
    void toggleProjectDashboard(int order);
    void loadProjectDashboardMenuFromSettings();
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname,
                      const QString &projectUID, int modelType, const QString &comment);

    // ---- Manual order reset and view switches (aiactionmapwidget_ordering.cpp) -------------
public:
    Q_INVOKABLE void clearSortingForAll();
    Q_INVOKABLE void clearSortingForCurrentProject();
    Q_INVOKABLE void reloadAfterDrag();
    // Debugging aids stay hidden from users.
    Q_INVOKABLE bool featureCheckDebugMode();

public slots:
    void _reloadAfterDrag();

    // ---- Going to a list from a node's pill (aiactionmapwidget_goto.cpp) ---
    // A short moment after the click the library shows the list's tab and
    // the main window shows the list; the click finishes first.
public slots:
    void goToProject(const QString &uid);
    void goToContext(const QString &uid);
    void goToReviewNextStepsForDate(const QString &sqlDate);

    // ---- Least stand-ins of dragging nodes (aiactionmapwidget_dragstandins.cpp) -----------
    // The nodes call these while a task is dragged; moving tasks by drag
    // and drop comes with its own family, until then a drag moves nothing.
public slots:
    QStringList multiSelectionDragKeys();
    QVariantMap multiSelectionDragData();
    void initDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void removeDropTargetMarker();
    void dropNodeAt(QQuickItem *node, int x, int y);
    void dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode, int adjustX = 0,
                           int adjustY = 0, bool useRelativePositionInMap = false);
    void layoutKanbanSwimLaneForNode(QQuickItem *itemView, bool inDragOperation = false, int dragX = 0,
                                     int dragY = 0);
    void dragStartForKanbanNode(const QString &uid);
    void dragStopForKanbanNode();
};
