// Selection: which tasks are selected and current, in the view or in the
// selected panel, the nodes that show them, deselecting all, a node focused,
// and the inspector's show and hide.
// The bodies belong to the node interaction (nodeinteraction.h); the view's
// members at the end of the file hand on to them, except the selection of a
// task by UID after a rebuild, which works on the view's panels and lanes.
// The user's place (the one selected task, its edit, the scroll place) is
// noted here before a rebuild of the scene and put back after it.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/nodeitem.h"
#include "ui/taskview/qmlcall.h"

#include "core/clock.h"
#include "app/xahelper.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionitem.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"
#include "app/qmlnames.h"

#include <QPersistentModelIndex>
#include <QQuickItem>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

namespace names = QmlNames::TaskView;

// Accepts an index of any column, since the UID is read from its own column in the same row. An
// invalid index gives an empty string, which the callers take as "no task".
QString uidAt(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return {};
    if (index.column() == ActionModel::UidColumn)
        return index.data().toString();
    return index.sibling(index.row(), ActionModel::UidColumn).data().toString();
}

// A null node is skipped, so callers can pass the result of a lookup straight on.
void callNode(QQuickItem *node, const char *function)
{
    if (node)
        QMetaObject::invokeMethod(node, function);
}

// The argument travels as a QVariant because that is the type an untyped parameter of a QML
// function has towards C++.
void callNode(QQuickItem *node, const char *function, const QVariant &argument)
{
    if (node)
        QMetaObject::invokeMethod(node, function, Q_ARG(QVariant, argument));
}

// The rows a selection holds, each once (ranges may overlap), by row key;
// the walk stops once `limit` rows are found (-1: no limit).
QSet<QPair<quintptr, int>> selectedRowKeys(const QItemSelectionModel *selection, int limit = -1)
{
    // A set, so overlapping ranges do not count a row twice: rows 2 to 4 and 4 to 5 give four
    // keys, not five.
    QSet<QPair<quintptr, int>> keys;
    const QAbstractItemModel *model = selection->model();
    if (!model)
        return keys;
    for (const QItemSelectionRange &range : selection->selection()) {
        // Row numbers repeat under different parents, so each index is made below its range's own
        // parent before its key is taken.
        const QModelIndex parent = range.parent();
        for (int row = range.top(); row <= range.bottom(); ++row) {
            keys.insert(TaskViewPrivate::rowKey(model->index(row, 0, parent)));
            if (limit >= 0 && keys.size() >= limit)
                return keys;
        }
    }
    return keys;
}

} // namespace

int AIActionMapWidget::NodeInteraction::currentProjectLoadFlag() const
{
    return m_view.m_currentProjectLoadFlag;
}

ActionModel *AIActionMapWidget::NodeInteraction::activeModel() const
{
    return m_view.m_model;
}

// ---- Selection across panels ------------------------------------------------

int AIActionMapWidget::NodeInteraction::displaySyncPassCount() const
{
    return m_displaySyncPassCount;
}

// Takes over ready-made lists. The nodes go through the node index, which restorePlaceAfterBuild()
// searches by UID; panels and lanes are plain lists and are assigned directly.
void AIActionMapWidget::NodeInteraction::adoptNodeLists(const QList<QQuickItem *> &nodes,
                                                        const QList<QQuickItem *> &panels,
                                                        const QList<QQuickItem *> &lanes)
{
    m_view.m_nodeIndex.adopt(nodes);
    m_view._dashboardframemap = panels;
    m_view._kanbanswimlanemap = lanes;
}

// Read from the settings at each call, so a changed setting counts from the next display pass on.
// A missing entry means off.
bool AIActionMapWidget::NodeInteraction::autoshowTaskInspector() const
{
    return QSettings().value(QStringLiteral("itemUIAutoshowInspector"), false).toBool();
}

bool AIActionMapWidget::NodeInteraction::autohideTaskInspector() const
{
    return QSettings().value(QStringLiteral("itemUIAutohideInspector"), false).toBool();
}

// The edit ends even if there is no scene whose side bar could be shown.
void AIActionMapWidget::NodeInteraction::showTaskInspector()
{
    m_view.endEdit(true);
    if (m_view._sceneRoot)
        QMetaObject::invokeMethod(m_view._sceneRoot, names::showSideBarRight);
}

void AIActionMapWidget::NodeInteraction::hideTaskInspector()
{
    m_view.endEdit(true);
    if (m_view._sceneRoot)
        QMetaObject::invokeMethod(m_view._sceneRoot, names::hideSideBarRight);
}

void AIActionMapWidget::NodeInteraction::lockScrollInList()
{
    if (QQuickItem *scrollView = m_view.sceneItem(names::scrollView))
        QMetaObject::invokeMethod(scrollView, names::lockFlickable);
}

// Only schedules a redraw of the window; nothing in the scene is changed or rebuilt.
void AIActionMapWidget::NodeInteraction::repaint()
{
    if (m_view._sceneRoot && m_view._sceneRoot->window())
        m_view._sceneRoot->window()->update();
}

// Must run before the selection is touched: the inspector reviews its fields for the task that is
// still selected, and after the change they would meet another one. changeSelectionByIndex(),
// selectIndex() and selectAll() call it ahead of their changes.
void AIActionMapWidget::NodeInteraction::selectionWillChange()
{
    m_view.saveCachedUpdate();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    // The question is only "one or not", so the row walk stops at two rows instead of going
    // through a large selection. The board has its own current index and does not use the
    // selection model here.
    const bool exactlyOne = m_view._mapStyle == KanbanStyle
                                ? m_view._kanbanCurrentIndex.isValid()
                                : selection && selectedRowKeys(selection, 2).size() == 1;
    if (!exactlyOne)
        return;
    if (QQuickItem *inspector = m_view.sceneItem(names::inspector))
        QMetaObject::invokeMethod(inspector, names::reviewAllDataForChanges);
}

// Handles a click on a row: it settles pending changes, marks the panel, then replaces, toggles or
// extends the selection. The view's signal carries the index when one task was chosen, and an
// invalid index when the selection was cleared, toggled or extended.
void AIActionMapWidget::NodeInteraction::changeSelectionByIndex(const QString &type, const QModelIndex &index,
                                                                int modifiers, const QString &panelUID,
                                                                QQuickItem *panelItem)
{
    Q_UNUSED(type)
    selectionWillChange();
    const QString uid = uidAt(index);

    if (m_view._mapStyle == KanbanStyle) {
        // One card at a time on the board, whatever keys are held.
        if (!uid.isEmpty()) {
            // The lane is kept with the UID because the display pass marks a card only if both
            // match. A task without a lane is looked for in the backlog.
            QString lane = m_view.m_model ? m_view.m_model->getSwimLaneUIDForTaskUID(uid) : QString();
            if (lane.isEmpty())
                lane = ReservedUids::kSwimlaneBacklog;
            m_view._kanbanLastSelectionSwimLaneUID = lane;
            m_view._kanbanLastSelectionUID = uid;
            // A persistent index follows its row when rows are inserted or moved, which a plain
            // QModelIndex would not do.
            m_view._kanbanCurrentIndex = QPersistentModelIndex(index);
            emit m_view.selectionChanged(index);
        } else {
            // No task under the click: UID, lane and index are cleared together, so the next pass
            // finds no card to mark.
            m_view._kanbanLastSelectionSwimLaneUID.clear();
            m_view._kanbanLastSelectionUID.clear();
            m_view._kanbanCurrentIndex = QPersistentModelIndex();
            emit m_view.selectionChanged(QModelIndex());
        }
        syncDisplayWithSelectionModel();
        return;
    }

    m_view.hideContextMenu();
    m_view.closeAllPickers(nullptr, false);
    if (showsPanels()) {
        // A row names the item it stands in: its quadrant's or tile's list,
        // below the panel itself.
        const QQuickItem *panel = panelItem;
        while (panel && !PanelItem::from(panel))
            panel = panel->parentItem();
        // The panel is marked before the selection model is fetched below, because that model is
        // the one of the current panel.
        selectPanel(panelUID, PanelItem::loadflagOf(panel));
    }

    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    // Without a selection model nothing can be selected; the anchor goes as well, so the next
    // click starts afresh.
    if (!selection) {
        m_view._selectionAnchor.clear();
        emit m_view.selectionChanged(QModelIndex());
        return;
    }
    // -1 means that the caller does not know the held keys, so the window system is asked for
    // their present state.
    if (modifiers == -1)
        modifiers = int(QGuiApplication::queryKeyboardModifiers());

    // clear() drops the old rows and the current index, after which the clicked row becomes both
    // selected and current.
    const auto replace = [&]() {
        selection->clear();
        selection->select(index,
                          QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
        selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current
                                              | QItemSelectionModel::Rows);
        emit m_view.selectionChanged(index);
    };

    // A click that names no task clears the selection whatever keys are held.
    if (uid.isEmpty()) {
        m_view._selectionAnchor.clear();
        selection->clear();
        emit m_view.selectionChanged(QModelIndex());
        syncDisplayWithSelectionModel();
        return;
    }
    // Without an anchor there is nothing to extend, so the first click selects just its own row,
    // even with Shift or Ctrl held.
    if (m_view._selectionAnchor.isEmpty()) {
        replace();
    } else if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        // A click on a selected row takes it out again. The current index does not move, as
        // select() alone never changes it.
        selection->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        emit m_view.selectionChanged(QModelIndex());
    } else if (modifiers & Qt::ShiftModifier) {
        // The range runs between the nodes of the clicked and the current row. If either has no
        // node, the selection and the anchor stay as they were.
        QQuickItem *clicked = nodeForIndex(index, QString(), 0);
        QQuickItem *current = currentItem();
        if (!clicked || !current)
            return;
        int from = int(m_view._nodemap.indexOf(clicked));
        int to = int(m_view._nodemap.indexOf(current));
        // The loop counts upwards, so a click above the current node needs the swap: current 7 and
        // clicked 3 become 3 to 7.
        if (from > to)
            std::swap(from, to);
        QItemSelection range;
        for (int i = from; i <= to; ++i) {
            // The range follows the order of the node list, not the row numbers, so it can cross
            // parents. Each node adds its own one-row range, and one without a valid index is
            // passed over.
            const QModelIndex each = TaskViewPrivate::nodeModelIndex(m_view._nodemap.at(i));
            if (each.isValid())
                range.select(each, each);
        }
        // Select without Clear: rows chosen earlier stay selected beside the new range.
        selection->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        emit m_view.selectionChanged(QModelIndex());
    } else {
        replace();
    }
    // Toggled and extended clicks set the anchor too. Above, it only tells whether a click came
    // before; the range itself starts from the current item.
    m_view._selectionAnchor = uid;
    syncDisplayWithSelectionModel();
}

// Selects one row from code, with no keys involved. An invalid index selects no row and leaves the
// anchor empty, and it is still announced, so listeners learn that nothing is selected.
void AIActionMapWidget::NodeInteraction::selectIndex(const QModelIndex &index)
{
    selectionWillChange();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection) {
        m_view._selectionAnchor.clear();
        emit m_view.selectionChanged(QModelIndex());
        return;
    }
    selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current
                                          | QItemSelectionModel::Rows);
    m_view._selectionAnchor = uidAt(index);
    // Only starts a timer, so receivers connected directly to the signal below run before the
    // nodes are redrawn as selected.
    syncDisplayWithSelectionModel();
    emit m_view.selectionChanged(index);
}

// UID and load flag must both match, so the same UID with another flag stays unselected. All other
// panels are unmarked in the same loop; a pair that no panel carries leaves none selected.
void AIActionMapWidget::NodeInteraction::selectPanel(const QString &paneluid, int loadflag)
{
    for (QQuickItem *panel : qAsConst(m_view._dashboardframemap)) {
        if (PanelItem *each = PanelItem::from(panel))
            each->setIsSelected(each->uid() == paneluid && each->loadflag() == loadflag);
    }
}

// Selects by the node's model index, so the rules of selectIndex() apply.
void AIActionMapWidget::NodeInteraction::selectItem(QQuickItem *node)
{
    selectIndex(TaskViewPrivate::nodeModelIndex(node));
}

void AIActionMapWidget::NodeInteraction::selectAll()
{
    // The rows are gathered from the node list, not from the model, so a row without a node would
    // be left out; the scene is completed first.
    m_view.completeScene();
    selectionWillChange();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection)
        return;
    selection->clear();
    m_view._selectionAnchor.clear();

    // One selection change: the nodes' rows, grouped by parent and merged
    // into runs of neighbouring rows.
    QHash<QModelIndex, QVector<int>> rowsByParent;
    // The hash has no fixed order; this list keeps the parents in the order in which they were
    // first met.
    QVector<QModelIndex> parents;
    QString lastUID;
    QModelIndex lastIndex;
    for (QQuickItem *node : qAsConst(m_view._nodemap)) {
        const QModelIndex index = TaskViewPrivate::nodeModelIndex(node);
        // The node list can hold nodes of other panels, whose indexes belong to another model and
        // must not enter this selection.
        if (!index.isValid() || index.model() != selection->model())
            continue;
        const QModelIndex parent = index.parent();
        auto found = rowsByParent.find(parent);
        if (found == rowsByParent.end()) {
            parents.append(parent);
            found = rowsByParent.insert(parent, {});
        }
        found->append(index.row());
        // The last node in list order, which need not be the highest row. It becomes the anchor
        // below.
        lastIndex = index;
    }
    const QAbstractItemModel *model = selection->model();
    QItemSelection all;
    for (const QModelIndex &parent : qAsConst(parents)) {
        QVector<int> rows = rowsByParent.value(parent);
        // Runs can only be found in sorted rows. Rows 5, 1, 2, 2, 3 become 1, 2, 2, 3, 5 and give
        // two ranges, 1 to 3 and 5 to 5.
        std::sort(rows.begin(), rows.end());
        // Never below 0, so the range still names a column if the parent reports none.
        const int lastColumn = std::max(0, model->columnCount(parent) - 1);
        // The list cannot be empty: a parent is entered just before its first row is appended.
        int start = rows.first();
        int previous = start;
        const auto close = [&](int top, int bottom) {
            // Each range spans all columns, because the final select() is made without the Rows
            // flag and would not widen it.
            all.append(QItemSelectionRange(model->index(top, 0, parent), model->index(bottom, lastColumn, parent)));
        };
        for (int i = 1; i < rows.size(); ++i) {
            // An equal row is a duplicate, when two nodes show the same row, and belongs to the
            // run just like the next one.
            if (rows.at(i) == previous || rows.at(i) == previous + 1) {
                previous = rows.at(i);
                continue;
            }
            close(start, previous);
            start = previous = rows.at(i);
        }
        // The last run has no following gap to end it, so it is closed after the loop.
        close(start, previous);
    }
    selection->select(all, QItemSelectionModel::Select);
    // With an anchor set, a following Ctrl or Shift click changes this selection instead of
    // replacing it.
    if (lastIndex.isValid())
        m_view._selectionAnchor = uidAt(lastIndex);

    syncDisplayWithSelectionModel();
    m_view.hideContextMenu();
    if (QQuickItem *container = m_view.sceneItem(names::container))
        container->setFocus(true, Qt::MouseFocusReason);
}

void AIActionMapWidget::NodeInteraction::keysSelectAll()
{
    selectAll();
}

// Requests a display pass instead of running one, so callers may change the selection several
// times and still get nodes that match the final state.
void AIActionMapWidget::NodeInteraction::syncDisplayWithSelectionModel()
{
    // The timer is made on first use and belongs to the view, which destroys it as its parent.
    if (!m_displaySyncTimer) {
        m_displaySyncTimer = new QTimer(&m_view);
        m_displaySyncTimer->setSingleShot(true);
        m_displaySyncTimer->setInterval(1);
        QObject::connect(m_displaySyncTimer, &QTimer::timeout, &m_view, [this] { _syncDisplayWithSelectionModel(); });
    }
    // Several requests in one event make one pass.
    if (!m_displaySyncTimer->isActive())
        m_displaySyncTimer->start();
}

// Brings the nodes, the inspector's count and the side bar in line with the selection. It reads
// the selection and calls select or deselect on the nodes; it does not change the selection
// models.
void AIActionMapWidget::NodeInteraction::_syncDisplayWithSelectionModel()
{
    // The QML functions called during a pass can lead back here. Such a nested call only leaves a
    // note, and the running pass asks for another one at its end.
    if (m_inDisplaySyncAction) {
        m_syncRequestedAgain = true;
        return;
    }
    m_inDisplaySyncAction = true;
    m_syncRequestedAgain = false;
    ++m_displaySyncPassCount;

    // The number of selected tasks reported to the inspector; it also decides below whether the
    // side bar is shown or hidden.
    int count = 0;
    if (m_view._mapStyle == KanbanStyle) {
        for (QQuickItem *lane : qAsConst(m_view._kanbanswimlanemap)) {
            QQuickItem *content = lane ? lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_")) : nullptr;
            if (!content)
                continue;
            const QString laneUID = lane->property("uid").toString();
            for (QQuickItem *card : content->childItems()) {
                // Both UID and lane must match, so a card with the same UID in another lane is not
                // marked.
                if (NodeItem::uidOf(card) == m_view._kanbanLastSelectionUID
                    && laneUID == m_view._kanbanLastSelectionSwimLaneUID) {
                    // selectItemByUID() notes only UID and lane; the index that belongs to them is
                    // filled in here, once the card exists.
                    m_view._kanbanCurrentIndex = QPersistentModelIndex(TaskViewPrivate::nodeModelIndex(card));
                    callNode(card, "select", false);
                    ++count;
                } else {
                    callNode(card, "deselect");
                }
            }
        }
    } else if (showsPanels()) {
        QItemSelectionModel *selection = selectionModelForCurrentPanel();
        if (!selection) {
            // Both flags are put back before leaving. With the first still set, every later pass
            // would take itself for a nested one and do nothing.
            m_inDisplaySyncAction = false;
            m_syncRequestedAgain = false;
            return;
        }
        count = selectedRowKeys(selection).size();
        const QModelIndex current = selection->currentIndex();
        for (QQuickItem *node : qAsConst(m_view._nodemap)) {
            // Nodes with a non-empty type take no part in the selection display.
            if (!node || !NodeItem::typeOf(node).isEmpty())
                continue;
            // In panels only nodes of the current index are shown as selected. With three rows
            // selected, the first such node is told that there are several, and from then on the
            // count is 1, which is also what the inspector gets.
            if (TaskViewPrivate::nodeModelIndex(node) == current && current.isValid()) {
                callNode(node, "select", count > 1);
                count = 1;
            } else if (NodeItem::isSelectedNode(node)) {
                callNode(node, "deselect");
            }
        }
    } else if (m_view._selectionModel) {
        // The selected rows are collected once into a set, so each node costs one lookup instead
        // of a search through the selection's ranges.
        const QSet<QPair<quintptr, int>> selected = selectedRowKeys(m_view._selectionModel);
        count = selected.size();
        for (QQuickItem *node : qAsConst(m_view._nodemap)) {
            if (!node || !NodeItem::typeOf(node).isEmpty())
                continue;
            const QModelIndex index = TaskViewPrivate::nodeModelIndex(node);
            if (index.isValid() && selected.contains(TaskViewPrivate::rowKey(index)))
                callNode(node, "select", count > 1);
            else if (NodeItem::isSelectedNode(node))
                callNode(node, "deselect");
        }
    }

    m_view.setTaskInspectorSelectionCount(count, m_view._readOnly);
    // Drag data gathered before this pass belongs to the earlier selection and is dropped.
    if (!m_dragData.isEmpty() || !m_dragKeys.isEmpty()) {
        m_dragData.clear();
        m_dragKeys.clear();
    }
    // The force flag takes this branch even with nothing selected, which also keeps the inspector
    // from being hidden below. It shows the inspector only if the autoshow setting is on.
    if (count > 0 || m_view._forceInspectorAutoshow) {
        if (autoshowTaskInspector())
            showTaskInspector();
    } else if (autohideTaskInspector()) {
        hideTaskInspector();
    }

    m_inDisplaySyncAction = false;
    // The flag is already down here, and the repeat goes through the timer, so passes follow one
    // another and do not nest.
    if (m_syncRequestedAgain)
        syncDisplayWithSelectionModel();
    // The flag holds for one pass; whoever needs it again has to set it again.
    m_view._forceInspectorAutoshow = false;
}

// ---- Deselecting, and a node focused -------------------------------------------

void AIActionMapWidget::NodeInteraction::focusItem(QQuickItem *node)
{
    // A null node skips selecting and scrolling, and only the focus moves to the container.
    if (node) {
        const NodeItem *shown = NodeItem::from(node);
        const QModelIndex index = shown ? shown->modelIndex() : QModelIndex();
        selectIndex(index);
        centerOn(int(node->x()), int(node->y()));
    }
    if (QQuickItem *container = m_view.sceneItem(names::container))
        container->forceActiveFocus(Qt::MouseFocusReason);
}

// An open edit ends before the selection goes, while its task is still the selected one. The
// argument has no effect: every task is deselected.
void AIActionMapWidget::NodeInteraction::deselectAll(const QString &except)
{
    Q_UNUSED(except)
    m_view.endEdit(true);
    m_view.clearSelection();
    // On the dashboard the panels are unmarked instead, and this method emits no signal there.
    if (m_view.currentModelUID() != ReservedUids::kProjectDashboard)
        emit m_view.selectionChanged(QModelIndex());
    else
        selectPanel(QString(), 0);
    syncDisplayWithSelectionModel();
}

// Goes through deselectAll(), so it also ends an open edit and drops the selection.
void AIActionMapWidget::NodeInteraction::clearFocus()
{
    deselectAll(QString());
}

// ---- The user's place across a rebuild ----------------------------------------

AIActionMapWidget::NodeInteraction::PlaceInList
AIActionMapWidget::NodeInteraction::notePlaceBeforeBuild(bool restore, bool hadPendingWalk)
{
    // Has to run while the old scene still stands, since the edit state, the current node and the
    // scroll position are read from it. restorePlaceAfterBuild() takes the result.
    PlaceInList place;
    // When nothing is to be restored, the selection is cleared here, before the rebuild, and the
    // place stays at its defaults.
    if (!restore) {
        if (m_view._selectionModel)
            m_view._selectionModel->clear();
        return place;
    }
    // Only a single selected task is noted. With several, the UID stays empty and just the scroll
    // position comes back.
    if (m_view.selectionCount() == 1) {
        if (QQuickItem *node = m_view.currentItem()) {
            place.uid = NodeItem::uidOf(node);
            place.wasEditing = m_view.isEditing();
        } else if (hadPendingWalk && m_view._selectionModel) {
            // Selected while its row was still to be made.
            place.uid = uidAt(m_view._selectionModel->currentIndex());
        }
    }
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    QmlCall::invoke(scrollView, "mapX", {}, &place.scrollX);
    QmlCall::invoke(scrollView, "mapY", {}, &place.scrollY);
    return place;
}

void AIActionMapWidget::NodeInteraction::restorePlaceAfterBuild(bool restore, const PlaceInList &place,
                                                                const QString &selectUID, bool autoEdit)
{
    // A list opened afresh keeps no place: its nodes are brought in line, and an edit starts if
    // asked for, after the visible inspector has loaded its values.
    if (!restore) {
        syncDisplayWithSelectionModel();
        if (autoEdit) {
            if (m_view.isTaskInspectorVisible())
                m_view.loadInspectorValues();
            edit();
        }
        return;
    }
    // A task asked for by the caller wins over the one noted before the rebuild.
    const QString uid = selectUID.isEmpty() ? place.uid : selectUID;
    // The first pass made it, if the list holds it.
    QQuickItem *node = uid.isEmpty() ? nullptr : m_view.m_nodeIndex.find(uid);
    // A view without a scene (no container loaded) has no nodes; its
    // selection still follows the task asked for, for the commands that
    // read it.
    const bool headless = !m_view._sceneRoot && !uid.isEmpty();
    if ((node || headless) && m_view.m_model && m_view._selectionModel) {
        if (node)
            QmlCall::invoke(node, "select", {false});
        const QModelIndex index = m_view.m_model->indexForUID(uid, QString());
        const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;
        // The old selection is emptied first, so the task put back is the only one selected.
        m_view._selectionModel->clear();
        m_view._selectionModel->select(index, flags);
        m_view._selectionModel->setCurrentIndex(index, flags);
        emit m_view.selectionChanged(index);
    }
    if (QQuickItem *scrollView = m_view.sceneItem(names::scrollView)) {
        // An axis is scrolled back only if the content is larger than the view along it. With a
        // view 800 wide, content of 1200 gets its old position and content of 600 is left alone.
        if (m_view._maxX > scrollView->width())
            QmlCall::invoke(scrollView, "mapSetX", {place.scrollX});
        if (m_view._maxY > scrollView->height())
            QmlCall::invoke(scrollView, "mapSetY", {place.scrollY});
    }
    // An edit that the rebuild interrupted is opened again. The visible inspector gets its count
    // and values first, without waiting for the display pass.
    if (place.wasEditing || autoEdit) {
        m_view._forceInspectorAutoshow = true;
        if (m_view.isTaskInspectorVisible()) {
            m_view.setTaskInspectorSelectionCount(1, m_view._readOnly);
            m_view.loadInspectorValues();
        }
        edit();
    } else {
        // Comes after the scroll position was put back, so the view moves on from the user's old
        // place only as far as the node needs.
        if (node)
            ensureVisible(node);
        else
            m_view.setFocus(Qt::MouseFocusReason);
        // The user's place came back: an inspector shown before the
        // rebuild stays shown even where no node is selected now.
        m_view._forceInspectorAutoshow = true;
        syncDisplayWithSelectionModel();
    }
}

// The selection may move to whichever quadrant holds the task. The edit opens last, as it needs
// the task to be selected; an empty UID leaves everything as it is.
void AIActionMapWidget::NodeInteraction::selectAfterMatrixBuild(const QString &uid, bool autoEdit)
{
    if (uid.isEmpty())
        return;
    m_view.selectItemByUID(uid, true);
    if (autoEdit)
        edit();
}

// ---- What the view hands on ----------------------------------------------------

int TaskViewInteractionFace::currentProjectLoadFlag() const
{
    return self().m_interaction->currentProjectLoadFlag();
}

ActionModel *TaskViewInteractionFace::activeModel() const
{
    return self().m_interaction->activeModel();
}

int TaskViewInteractionFace::displaySyncPassCount() const
{
    return self().m_interaction->displaySyncPassCount();
}

void TaskViewInteractionFace::adoptNodeLists(const QList<QQuickItem *> &nodes, const QList<QQuickItem *> &panels,
                                             const QList<QQuickItem *> &lanes)
{
    self().m_interaction->adoptNodeLists(nodes, panels, lanes);
}

bool TaskViewInteractionFace::autoshowTaskInspector() const
{
    return self().m_interaction->autoshowTaskInspector();
}

void TaskViewInteractionFace::showTaskInspector()
{
    self().m_interaction->showTaskInspector();
}

void TaskViewInteractionFace::hideTaskInspector()
{
    self().m_interaction->hideTaskInspector();
}

void TaskViewInteractionFace::repaint()
{
    self().m_interaction->repaint();
}

QQuickItem *TaskViewInteractionFace::nodeForIndex(const QModelIndex &index, const QString &panelUID, int loadflag) const
{
    return self().m_interaction->nodeForIndex(index, panelUID, loadflag);
}

void TaskViewInteractionFace::changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers,
                                                     const QString &panelUID, QQuickItem *panelItem)
{
    self().m_interaction->changeSelectionByIndex(type, index, modifiers, panelUID, panelItem);
}

void TaskViewInteractionFace::selectIndex(const QModelIndex &index)
{
    self().m_interaction->selectIndex(index);
}

// Selects a task by UID in three ways: the board notes it for its cards, the matrix searches its
// panels if allowed, and everything else asks the model of the current panel.
void TaskViewInteractionFace::selectItemByUID(const QString &uid, bool allowPanelChange)
{
    if (_mapStyle == KanbanStyle) {
        // The board marks the card itself once it is drawn; a task without a
        // lane sits in the backlog.
        _kanbanLastSelectionUID = uid;
        // Without a model the lane is unknown, and the task is treated as one of the backlog.
        const QString lane = m_model ? m_model->getSwimLaneUIDForTaskUID(uid) : QString();
        _kanbanLastSelectionSwimLaneUID = lane.isEmpty() ? ReservedUids::kSwimlaneBacklog : lane;
        _forceInspectorAutoshow = true;
        // A display pass is requested here only while the inspector is visible; otherwise the
        // noted UID waits for the next pass.
        if (isTaskInspectorVisible())
            syncDisplayWithSelectionModel();
        return;
    }
    // If the panel may not change, the matrix falls through to the end and finds the task only in
    // the current panel's model.
    if (allowPanelChange && _mapStyle == EisenhowerStyle) {
        for (QQuickItem *panel : qAsConst(_dashboardframemap)) {
            auto *model = qobject_cast<ActionModel *>(PanelItem::modelOf(panel));
            const QModelIndex index = model ? model->indexForUID(uid, QString()) : QModelIndex();
            if (index.isValid()) {
                // The panel is marked first, since selectIndex() works on the selection model of
                // the current panel. The search ends at the first panel whose model holds the UID.
                self().selectPanel(PanelItem::uidOf(panel), PanelItem::loadflagOf(panel));
                selectIndex(index);
                return;
            }
        }
        // No quadrant holds the task: the invalid index selects no row and still tells listeners.
        selectIndex(QModelIndex());
        return;
    }
    // A UID the model does not hold gives an invalid index: nothing is
    // selected.
    ActionModel *model = self().m_interaction->modelForCurrentPanel();
    selectIndex(model ? model->indexForUID(uid, QString()) : QModelIndex());
}

void TaskViewInteractionFace::selectPanel(const QString &paneluid, int loadflag)
{
    self().m_interaction->selectPanel(paneluid, loadflag);
}

void TaskViewInteractionFace::selectItem(QQuickItem *node)
{
    self().m_interaction->selectItem(node);
}

void TaskViewInteractionFace::selectAll()
{
    self().m_interaction->selectAll();
}

void TaskViewInteractionFace::keysSelectAll()
{
    self().m_interaction->keysSelectAll();
}

void TaskViewInteractionFace::syncDisplayWithSelectionModel()
{
    self().m_interaction->syncDisplayWithSelectionModel();
}

// Runs the pass at once, without the timer that syncDisplayWithSelectionModel() uses.
void TaskViewInteractionFace::_syncDisplayWithSelectionModel()
{
    self().m_interaction->_syncDisplayWithSelectionModel();
}

void TaskViewInteractionFace::focusItem(QQuickItem *node)
{
    self().m_interaction->focusItem(node);
}

void TaskViewInteractionFace::deselectAll(const QString &except)
{
    self().m_interaction->deselectAll(except);
}

void TaskViewInteractionFace::clearFocus()
{
    self().m_interaction->clearFocus();
}
