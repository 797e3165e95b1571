#pragma once

#include "ui/taskview/aiactionmapwidget.h"

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class ActionModel;
class QItemSelectionModel;
class QQuickItem;
class QTimer;

// What the user does to the nodes of the task view: selecting them by
// click, key and panel, moving through them with the keyboard, hit tests
// and scrolling, finding a node by UID, writing the edits made in a node or
// the inspector back to the task models, and the Edit menu's text commands
// with the edit starts and side overlays. The bodies live in
// aiactionmapwidget_selection.cpp, _keys.cpp, _geometry.cpp, _lookup.cpp,
// _edits.cpp and _textedit.cpp, the steps they share in nodeinteraction.cpp;
// the view's members of the same names hand on to them where the QML,
// another controller, another family or a test calls them. The node list,
// the selection models and the shown model stay with the view, which the
// scene build fills; this keeps the state of the display synchronisation
// and of the text editors' test answers.
struct AIActionMapWidget::NodeInteraction
{
    // The view the collaborator works for: its nodes, models and signals.
    explicit NodeInteraction(AIActionMapWidget &view);
    NodeInteraction(const NodeInteraction &) = delete;
    NodeInteraction &operator=(const NodeInteraction &) = delete;

    // The task and selection models of the current panel where the view
    // shows panels, else the view's own, and how many tasks are selected
    // there (nodeinteraction.cpp).
    ActionModel *modelForCurrentPanel() const;
    QItemSelectionModel *selectionModelForCurrentPanel() const;
    int selectionCount() const;
    // The container's menu grid told that the edit ended.
    void endMenuGridEdit(bool success);

    // Selection (aiactionmapwidget_selection.cpp).
    int currentProjectLoadFlag() const;
    ActionModel *activeModel() const;
    int displaySyncPassCount() const;
    void adoptNodeLists(const QList<QQuickItem *> &nodes, const QList<QQuickItem *> &panels,
                        const QList<QQuickItem *> &lanes);
    bool autoshowTaskInspector() const;
    void showTaskInspector();
    void hideTaskInspector();
    void repaint();
    void changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers,
                                const QString &panelUID, QQuickItem *panelItem);
    void selectIndex(const QModelIndex &index);
    void selectPanel(const QString &paneluid, int loadflag);
    void selectItem(QQuickItem *node);
    void selectAll();
    void keysSelectAll();
    void syncDisplayWithSelectionModel();
    void _syncDisplayWithSelectionModel();
    // Where the user is in the shown list, noted before a rebuild of the
    // scene and put back after it: the one selected task, whether its title
    // was being edited, and the scroll place. A rebuild that does not keep
    // the place starts with nothing selected.
    struct PlaceInList
    {
        QString uid;
        bool wasEditing = false;
        QVariant scrollX;
        QVariant scrollY;
    };
    PlaceInList notePlaceBeforeBuild(bool restore, bool hadPendingWalk);
    // selectUID, when given, is selected instead of the task noted; with
    // autoEdit its title is edited.
    void restorePlaceAfterBuild(bool restore, const PlaceInList &place, const QString &selectUID, bool autoEdit);
    // The matrix rebuilt: the task asked for selected in its quadrant.
    void selectAfterMatrixBuild(const QString &uid, bool autoEdit);

    // Keyboard navigation (aiactionmapwidget_keys.cpp).
    int indexOfPrevTaskInNodemap(int index, int breakIndex);
    int indexOfNextTaskInNodemap(int index, int breakIndex);
    void keysUpPressed(bool shiftModifier, bool altModifier);
    void keysDownPressed(bool shiftModifier, bool altModifier);
    void keysContextMenuPressed();
    void keysHomePressed();
    void keysEndPressed();
    void keysPageUpPressed();
    void keysPageDownPressed();
    void keysEditPressed();
    void keysDeletePressed();
    void delSelectedItem();
    void toggleCompletedForIndex(const QModelIndex &itemindex);
    void regularKeyPressed(const QString &text);
    void collapseItem(const QString &uid, const QString &projectuid);
    void expandItem(const QString &uid, const QString &projectuid);
    void keysEscapePressed();
    void removeMapDropTargetMarker();
    // Nothing selected any more, the running edit ended; a node selected
    // and centred with the keys given to the list.
    void deselectAll(const QString &except);
    void clearFocus();
    void focusItem(QQuickItem *node);

    // Geometry, hit tests and scrolling (aiactionmapwidget_geometry.cpp).
    QQuickItem *nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const;
    QQuickItem *nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const;
    QQuickItem *nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const;
    QList<QQuickItem *> nodesBetween(const QPoint &topPos, const QPoint &bottomPos,
                                     bool adjustScrollViewDisplacement) const;
    QModelIndex indexAt(const QPoint &pos) const;
    void cornerOn(int x, int y);
    void centerOn(int x, int y);
    void ensureVisible(QQuickItem *node);
    void mapSizeChanged(int maxXOverride, int maxYOverride);
    void endSwipeForAllNodes(QQuickItem *except);
    void duplicateCurrentItem(bool autoEdit);
    int rootObjectWidth() const;
    int rootObjectHeight() const;
    int rootObjectStatusBarHeight() const;
    int rootObjectNavigationBarHeaderHeight() const;
    int rootObjectFooterInsetHeight() const;
    int itemDoubleClickDefaultBehaviour() const;
    QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                            const QString &flagged, int iconStyle, bool multiColorIcons) const;
    QColor addAlphaToColor(const QColor &color, int alpha) const;

    // Node lookup, inspector values and panel toggles (aiactionmapwidget_lookup.cpp).
    // The UID -> node map behind nodeForUID, kept as nodes are made and
    // retired; a reset clears it. The first node made for a UID wins.
    void clearNodeLookup();
    void addNodeToScene(QQuickItem *node);
    void addLaneToScene(QQuickItem *lane);
    void addPanelToScene(QQuickItem *panel);
    // The cards of the lanes on a board are found in the lanes.
    QQuickItem *kanbanCardForUID(const QString &uid) const;
    QQuickItem *nodeInSwimLaneForUID(const QString &swimLaneUID, const QString &nodeUID) const;
    // The node of a row, within the given panel where the view shows
    // panels; the current task's node, UID and list.
    QQuickItem *nodeForIndex(const QModelIndex &index, const QString &panelUID, int loadflag) const;
    QQuickItem *currentItem() const;
    QString currentUID() const;
    QString currentProjectUID() const;
    bool isEditing() const;
    bool featureCheckInPlacePickerEnabled() const;
    void loadInspectorValues();
    void editInspectorTitle();
    void inspectorStatusChanged(bool display);
    void goToPrevInHistory();
    void goToNextInHistory();
    void toggleMyDayPanel();
    void hideMyDayPanel();
    int dayPickerMaxDelta() const;
    bool grabWindowToFile(const QString &path, QString *errorString);
    void _grabToFileCompleted(const QString &filePath);

    // Scene completion (aiactionmapwidget_scenecompletion.cpp): the node
    // of a UID, made first when its row is still to be made.
    QQuickItem *nodeForUID(const QString &uid);

    // Writing edits back (aiactionmapwidget_edits.cpp).
    bool makeEditable(const QModelIndex &index);
    void dataChangedByIndex(const QModelIndex &index, const QString &itemType, const QString &field,
                            const QString &newValue);
    void dataChangedByUID(const QString &uid, const QString &field, const QString &newValue);
    void dateChanged(const QString &field, const QString &sqldts);
    void repeatStringChanged(const QString &repeatString);
    void selectionSetFieldToValue(const QString &field, const QVariant &value);
    void selectedItemDurationChanged(int minutes);
    void selectedItemProtectionLevelChanged(int level);
    void selectedItemProgressChanged(int percent);
    void selectedItemAIDChanged(int type);
    void selectedItemPriorityChanged(int priority);
    void updateTopViewTotals();
    void update(const QModelIndex &index);
    void reloadNode(const QModelIndex &index);
    void reloadTask(const QString &uid);

    // Text editing, edit starts and side overlays (aiactionmapwidget_textedit.cpp).
    bool hasSelectedText() const;
    QString selectedText() const;
    void copySelectedText();
    void cutSelectedText();
    void pasteText();
    bool isUndoTextAvailable() const;
    bool isRedoTextAvailable() const;
    void setTextEditStandIn(bool editing, bool undoText, bool redoText, bool selectedText);
    void undoText();
    void redoText();
    void selectAllText();
    void edit();
    void _startEditCurrentItem();
    void editCurrentProject();
    void showLibraryInspector();
    void toggleLibraryInspector();
    void toggleTaskInspector();
    void setCurrentProjectUID(const QString &uid, int loadflag);
    bool projectUIDIsOnScreen(const QString &uid) const;
    void prepareModelChange();

    // Nothing calls these yet; the view hands them on again once the QML
    // or another controller does.
    void lockScrollInList();
    void showInputMethod();
    void hideInputMethod();
    void viewMyDayPanel();
    void copyTextToClipboard(const QString &text);

private:
    AIActionMapWidget &m_view;

    // Whether the view shows panels (dashboard, Eisenhower matrix), each
    // with a selection and task model of its own.
    bool showsPanels() const;

    // Selection (aiactionmapwidget_selection.cpp).
    bool autohideTaskInspector() const;
    // Before any change of the selection: the inspector's pending edits.
    void selectionWillChange();
    // The display synchronisation: its timer, whether a pass runs, whether
    // another was asked for meanwhile, and how many passes ran.
    QTimer *m_displaySyncTimer = nullptr;
    bool m_inDisplaySyncAction = false;
    bool m_syncRequestedAgain = false;
    int m_displaySyncPassCount = 0;
    // A prepared multi-selection drag; a synchronisation discards it.
    QVariantMap m_dragData;
    QStringList m_dragKeys;

    // Keyboard navigation (aiactionmapwidget_keys.cpp).
    void keysToggleCompletedPressed();
    // One keyboard step of the selection, up (-1) or down (1).
    void stepSelection(int direction, bool extend);
    // Selects the task at or nearest after (direction 1) or before (-1) a
    // position of the node list, without wrapping; false when there is none.
    bool jumpSelectionTo(int position, int direction);
    // PageUp (-1) and PageDown (1).
    void stepSelectionByPage(int direction);
    // Where the map's drop marker was last shown.
    int m_dropMarkerX = 0;
    int m_dropMarkerY = 0;

    // Geometry (aiactionmapwidget_geometry.cpp).
    // Where the hit tests start in the node list and how far the map is
    // scrolled.
    int hitTestStart() const;
    QPoint scrollDisplacement() const;
    void _adjustMapSizeToMax();

    // Lookup and panel toggles (aiactionmapwidget_lookup.cpp).
    void _editInspectorTitle();
    void _toggleMyDayPanel();
    void _viewMyDayPanel();
    void _hideMyDayPanel();
    void updateNativeStatusBarColor();

    // Edits (aiactionmapwidget_edits.cpp): a node refreshed in place.
    void loadNodeValues(QQuickItem *node, const QModelIndex &index);

    // Text editing (aiactionmapwidget_textedit.cpp).
    // The editor the Edit menu's text commands act on besides the node's.
    QQuickItem *inspectorItem() const;
    void _startEditCurrentProject();
    bool isLibraryInspectorVisible() const;
    void hideLibraryInspector();
    // What the text-edit stand-ins answer (setTextEditStandIn).
    struct TextEditStandIn
    {
        bool stated = false; // a test stated the answers
        bool editing = false;
        bool undoText = false;
        bool redoText = false;
        bool selectedText = false;
    } m_textEditStandIn;
};
