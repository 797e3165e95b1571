#pragma once

#include "ui/taskview/taskviewsceneface.h"

// The node interaction's face of the task view: selection, keyboard
// navigation, writing edits back, text editing and edit starts, geometry
// and hit tests, node lookup and the inspector's values. Its members hand
// on to the node interaction (nodeinteraction.h).
class TaskViewInteractionFace : public TaskViewSceneFace
{
    Q_OBJECT
public:
    explicit TaskViewInteractionFace(QObject *parent = nullptr)
        : TaskViewSceneFace(parent)
    {}

    // ---- Selection (aiactionmapwidget_selection.cpp) -------------------------
    // This section and the keys, edits, text edit, geometry and lookup
    // sections hand on to the node interaction (nodeinteraction.h), which
    // holds their bodies.
public:
    int currentProjectLoadFlag() const;
    ActionModel *activeModel() const;
    // The node that shows `index` (in a dashboard or matrix panel, the
    // node of that panel), or null.
    QQuickItem *nodeForIndex(const QModelIndex &index, const QString &panelUID, int loadflag) const;
    // The display synchronisations that ran since construction.
    int displaySyncPassCount() const;
    // The node, panel and lane lists the selection walks, as a build leaves
    // them (the nodes in tree-walk order, the root first).
    void adoptNodeLists(const QList<QQuickItem *> &nodes, const QList<QQuickItem *> &panels,
                        const QList<QQuickItem *> &lanes);
    Q_INVOKABLE bool autoshowTaskInspector() const;
    // Marks the panels whose UID and view type both match as selected and
    // every other panel as not.
    Q_INVOKABLE void selectPanel(const QString &paneluid, int loadflag = 0);

public slots:
    void repaint();
    void showTaskInspector();
    void hideTaskInspector();
    void selectIndex(const QModelIndex &index);
    // Selects the task again after a rebuild; in the matrix with
    // allowPanelChange the quadrant that holds it becomes current.
    void selectItemByUID(const QString &uid, bool allowPanelChange);
    // A click on a node: selects, toggles (Ctrl or Alt) or extends (Shift)
    // by the view style's rules; modifiers -1 reads the keys held now.
    void changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers,
                                const QString &panelUID = QString(), QQuickItem *panelItem = nullptr);
    void selectItem(QQuickItem *node);
    void selectAll();
    void keysSelectAll();
    void syncDisplayWithSelectionModel();
    // The synchronisation itself, which the request runs 1 ms later.
    void _syncDisplayWithSelectionModel();
    // Selects and centres the node, and gives the keys to the list.
    void focusItem(QQuickItem *node);
    void deselectAll(const QString &except = QString());
    void clearFocus();

    // ---- Keyboard navigation (aiactionmapwidget_keys.cpp) ----------------------
public slots:
    void keysUpPressed(bool shiftModifier = false, bool altModifier = false);
    void keysDownPressed(bool shiftModifier = false, bool altModifier = false);
    void keysEditPressed();
    void keysDeletePressed();
    void keysEscapePressed();
    // The Menu key and Shift+F10: the current task's context menu at its row.
    void keysContextMenuPressed();
    // Home, End, PageUp and PageDown in the task list, mind map and WBS.
    void keysHomePressed();
    void keysEndPressed();
    void keysPageUpPressed();
    void keysPageDownPressed();
    void delSelectedItem();
    void toggleCompletedForIndex(const QModelIndex &itemindex);
    void regularKeyPressed(const QString &text);
    void collapseItem(const QString &uid, const QString &projectuid);
    void expandItem(const QString &uid, const QString &projectuid);
    void removeMapDropTargetMarker();
    int indexOfPrevTaskInNodemap(int index, int breakIndex);
    int indexOfNextTaskInNodemap(int index, int breakIndex);

    // ---- Writing edits back (aiactionmapwidget_edits.cpp) --------------------
public:
    // Whether the row may be written: false in a read-only shared project
    // and when a virtual repeat occurrence could not be stored as a task
    // first.
    Q_INVOKABLE bool makeEditable(const QModelIndex &index);
    // Clears the top bar's duration and progress totals.
    void updateTopViewTotals();

public slots:
    // Writes a field edited in a node or the inspector through the row's own
    // model when it differs.
    void dataChangedByIndex(const QModelIndex &index, const QString &itemType, const QString &field,
                            const QString &newValue);
    // The inspector's edits name their task by UID: its index goes stale
    // once an earlier edit made the list reload its rows.
    void dataChangedByUID(const QString &uid, const QString &field, const QString &newValue);
    void repeatStringChanged(const QString &repeatString);
    void selectionSetFieldToValue(const QString &field, const QVariant &value);
    void selectedItemDurationChanged(int minutes);
    void selectedItemProtectionLevelChanged(int level);
    void selectedItemProgressChanged(int percent);
    void selectedItemAIDChanged(int type);
    void selectedItemPriorityChanged(int priority);
    // Refreshes the node or nodes that show the index's task.
    void reloadNode(const QModelIndex &index);
    void update(const QModelIndex &index);
    void reloadTask(const QString &uid);

    // ---- Text editing, edit starts and side overlays (aiactionmapwidget_textedit.cpp)
public:
    // The editors of the Edit menu's text commands.
    bool isUndoTextAvailable() const;
    bool isRedoTextAvailable() const;
    bool hasSelectedText() const;
    QString selectedText() const;
    // Until the node and inspector editors report their text edit, a test
    // states what the view answers: editing, undo text, redo text, selected
    // text.
    void setTextEditStandIn(bool editing, bool undoText, bool redoText, bool selectedText);
    // Whether a task of that project is shown.
    bool projectUIDIsOnScreen(const QString &uid) const;

public slots:
    void setCurrentProjectUID(const QString &uid, int loadflag);
    void undoText();
    void redoText();
    void cutSelectedText();
    void copySelectedText();
    void pasteText();
    void selectAllText();
    void edit();
    void _startEditCurrentItem();
    void editCurrentProject();
    void endMenuGridEdit(bool success);
    void prepareModelChange();
    // The side overlays: the task inspector and the settings inspector of
    // the shown list.
    void toggleTaskInspector();
    void showLibraryInspector();
    void toggleLibraryInspector();

    // ---- Geometry, hit tests and scrolling (aiactionmapwidget_geometry.cpp) ---
public:
    QQuickItem *nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                          QQuickItem *ignoreNode = nullptr) const;
    QQuickItem *nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement,
                             QQuickItem *ignoreNode = nullptr) const;
    QQuickItem *nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                             QQuickItem *ignoreNode = nullptr) const;
    QList<QQuickItem *> nodesBetween(const QPoint &topPos, const QPoint &bottomPos,
                                     bool adjustScrollViewDisplacement) const;
    // The row of the view's own task model under the point; invalid when
    // no node is there or that model does not list the node's task.
    QModelIndex indexAt(const QPoint &pos) const;
    Q_INVOKABLE int rootObjectWidth() const;
    Q_INVOKABLE int rootObjectHeight() const;
    Q_INVOKABLE int rootObjectStatusBarHeight() const;
    Q_INVOKABLE int rootObjectNavigationBarHeaderHeight() const;
    Q_INVOKABLE int rootObjectFooterInsetHeight() const;
    Q_INVOKABLE int itemDoubleClickDefaultBehaviour() const;
    Q_INVOKABLE QString projectIconPath(const QString &uid, const QString &type,
                                        const QString &category, const QString &flagged,
                                        int iconStyle, bool multiColorIcons) const;
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;

public slots:
    void cornerOn(int x, int y);
    void centerOn(int x, int y);
    // Scrolls the map the least that shows the whole node.
    void ensureVisible(QQuickItem *node);
    void mapSizeChanged(int maxXOverride = -1, int maxYOverride = -1);
    void endSwipeForAllNodes(QQuickItem *except);
    void duplicateCurrentItem(bool autoEdit = true);

    // ---- Node lookup, inspector values and panel toggles (aiactionmapwidget_lookup.cpp) ---
public:
    // Hands an item to the scene, which owns it from then on and frees it at
    // the next reset: a node, a kanban lane or a panel.
    void addNodeToScene(QQuickItem *node);
    void addLaneToScene(QQuickItem *lane);
    void addPanelToScene(QQuickItem *panel);
    // Lookups look: the node of a UID among the nodes made so far (the
    // cards of the lanes on a board), or null. Hit tests and nodeForIndex
    // look the same way.
    QQuickItem *madeNodeForUID(const QString &uid) const;
    // The card of a task in one lane of the board, or null.
    QQuickItem *nodeInSwimLaneForUID(const QString &swimLaneUID, const QString &nodeUID) const;
    // Writes a PNG picture of the window that holds the task view and opens
    // it; false (with the reason) when there is no window or no file.
    bool grabWindowToFile(const QString &path, QString *errorString = nullptr);
    Q_INVOKABLE bool featureCheckInPlacePickerEnabled() const;
    Q_INVOKABLE void _grabToFileCompleted(const QString &filePath);

public slots:
    void loadInspectorValues();
    void editInspectorTitle();
    void inspectorStatusChanged(bool display);
    void goToPrevInHistory();
    void goToNextInHistory();
    void toggleMyDayPanel();
    void hideMyDayPanel();
    int dayPickerMaxDelta() const;
};
