// Keyboard navigation: moving and extending the selection through the
// nodes, the typed keys, collapsing and expanding in place, and Escape.
// The bodies belong to the node interaction (nodeinteraction.h); the view's
// members at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"
#include "ui/taskview/scenebuild.h"

#include "app/qmlnames.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace {

namespace names = QmlNames::TaskView;

bool isPseudoRow(const QQuickItem *node)
{
    return node && ReservedUids::isInternal(NodeItem::uidOf(node));
}

} // namespace

// The searches walk the list at most once: with only pseudo rows after the
// root they end where they began instead of going round for ever.
int AIActionMapWidget::NodeInteraction::indexOfPrevTaskInNodemap(int index, int breakIndex)
{
    const int count = int(m_view._nodemap.size());
    const bool panels = showsPanels();
    QQuickItem *start = index >= 0 && index < count ? m_view._nodemap.at(index) : nullptr;
    const bool limited = panels && start;
    const QString panelUID = limited ? NodeItem::panelUidOf(start) : QString();
    const int loadflag = limited ? NodeItem::loadflagOf(start) : 0;
    const int lowest = panels ? 0 : 1;

    int position = index;
    for (int steps = 0; steps <= count; ++steps) {
        if (position <= lowest) {
            position = count;
            breakIndex = 0;
        }
        if (count == 0)
            return index;
        const int p = position - 1;
        QQuickItem *node = p >= 0 && p < count ? m_view._nodemap.at(p) : nullptr;
        if (!node)
            return p;
        if (limited
            && (NodeItem::panelUidOf(node) != panelUID || NodeItem::loadflagOf(node) != loadflag))
            return index;
        if (!isPseudoRow(node))
            return p;
        if (breakIndex != -1 && breakIndex == p)
            return p;
        position = p;
    }
    return index;
}

int AIActionMapWidget::NodeInteraction::indexOfNextTaskInNodemap(int index, int breakIndex)
{
    const int count = int(m_view._nodemap.size());
    const bool panels = showsPanels();
    QQuickItem *start = index >= 0 && index < count ? m_view._nodemap.at(index) : nullptr;
    const bool limited = panels && start;
    const QString panelUID = limited ? NodeItem::panelUidOf(start) : QString();
    const int loadflag = limited ? NodeItem::loadflagOf(start) : 0;
    // The wrap goes back to the first task: after the root in the lists and
    // maps, the very first node in the dashboard and the matrix, which have
    // no root.
    const int lowest = panels ? 0 : 1;

    int position = index;
    for (int steps = 0; steps <= count; ++steps) {
        int p = position + 1;
        if (position >= count - 1) {
            p = lowest;
            breakIndex = lowest;
        }
        QQuickItem *node = p >= 0 && p < count ? m_view._nodemap.at(p) : nullptr;
        if (!node)
            return p;
        if (limited
            && (NodeItem::panelUidOf(node) != panelUID || NodeItem::loadflagOf(node) != loadflag))
            return index;
        if (!isPseudoRow(node))
            return p;
        if (breakIndex != -1 && breakIndex == p)
            return p;
        position = p;
    }
    return index;
}

void AIActionMapWidget::NodeInteraction::keysUpPressed(bool shiftModifier, bool altModifier)
{
    stepSelection(-1, shiftModifier || altModifier);
}

void AIActionMapWidget::NodeInteraction::keysDownPressed(bool shiftModifier, bool altModifier)
{
    stepSelection(1, shiftModifier || altModifier);
}

// One step of the keyboard selection, up (-1) or down (1): on the board
// inside the lane of the last selection, wrapping at its ends; elsewhere
// to the previous or next task of the node list, extending the selection
// without scrolling, or replacing it and scrolling the task into view.
void AIActionMapWidget::NodeInteraction::stepSelection(int direction, bool extend)
{
    if (m_view._nodemap.isEmpty() || !selectionModelForCurrentPanel())
        return;
    ActionModel *model = modelForCurrentPanel();
    selectionWillChange();

    if (m_view._mapStyle == KanbanStyle) {
        if (m_view._kanbanLastSelectionSwimLaneUID.isEmpty())
            return;
        for (QQuickItem *lane : qAsConst(m_view._kanbanswimlanemap)) {
            if (!lane || lane->property("uid").toString() != m_view._kanbanLastSelectionSwimLaneUID)
                continue;
            QQuickItem *content = lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"));
            const QList<QQuickItem *> cards = content ? content->childItems() : QList<QQuickItem *>();
            int j = -1;
            for (int i = 0; i < cards.size(); ++i) {
                if (NodeItem::uidOf(cards.at(i)) == m_view._kanbanLastSelectionUID) {
                    j = i;
                    break;
                }
            }
            if (j < 0 || cards.isEmpty())
                return;
            const int next = direction < 0 ? (j == 0 ? cards.size() - 1 : j - 1)
                                           : (j == cards.size() - 1 ? 0 : j + 1);
            QQuickItem *card = cards.at(next);
            m_view._kanbanCurrentIndex = QPersistentModelIndex(TaskViewPrivate::nodeModelIndex(card));
            m_view._kanbanLastSelectionUID = NodeItem::uidOf(card);
            syncDisplayWithSelectionModel();
            emit m_view.selectionChanged(TaskViewPrivate::nodeModelIndex(card));
            return;
        }
        return;
    }

    const auto neighbour = [this, direction](int from) {
        return direction < 0 ? indexOfPrevTaskInNodemap(from, -1) : indexOfNextTaskInNodemap(from, -1);
    };
    QQuickItem *current = currentItem();
    // Up without a selection takes the last task, and a step past the last
    // made row goes to a row still to be made: the list is made first.
    if (!m_view.isSceneComplete()
        && ((!current && direction < 0)
            || (current && !m_view._nodemap.value(neighbour(int(m_view._nodemap.indexOf(current))))))) {
        m_view.completeScene();
        current = currentItem();
    }
    if (!current) {
        // Nothing selected: Up takes the last task, Down the first after the
        // root (the first node of all where panels hold the tasks).
        const int before = direction < 0 ? int(m_view._nodemap.size()) : (showsPanels() ? -1 : 0);
        QQuickItem *target = m_view._nodemap.value(neighbour(before));
        if (!target || isPseudoRow(target))
            return;
        selectionModelForCurrentPanel()->clear();
        selectItem(target);
        ensureVisible(target);
        return;
    }
    QQuickItem *target = m_view._nodemap.value(neighbour(int(m_view._nodemap.indexOf(current))));
    if (!target)
        return;
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (extend) {
        const QModelIndex index = model ? model->indexForUID(NodeItem::uidOf(target),
                                                             NodeItem::projectUidOf(target))
                                        : QModelIndex();
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current
                                              | QItemSelectionModel::Rows);
        m_view._selectionAnchor = NodeItem::uidOf(target);
        syncDisplayWithSelectionModel();
        emit m_view.selectionChanged(QModelIndex());
        return;
    }
    selection->clear();
    selectItem(target);
    ensureVisible(target);
}

bool AIActionMapWidget::NodeInteraction::jumpSelectionTo(int position, int direction)
{
    const int count = int(m_view._nodemap.size());
    // Position 0 is the list's title, never a task.
    for (int p = std::max(1, std::min(position, count - 1)); p >= 1 && p < count; p += direction) {
        QQuickItem *node = m_view._nodemap.at(p);
        if (!node || isPseudoRow(node))
            continue;
        selectionModelForCurrentPanel()->clear();
        selectItem(node);
        ensureVisible(node);
        return true;
    }
    return false;
}

void AIActionMapWidget::NodeInteraction::keysContextMenuPressed()
{
    QQuickItem *node = currentItem();
    if (!node || isPseudoRow(node))
        return;
    ensureVisible(node);
    // Where a right click on the row's title would open it.
    m_view.showContextMenu(int(std::min(40.0, node->width() / 2)), int(node->height() / 2), int(node->x()),
                           int(node->y()), TaskViewPrivate::nodeModelIndex(node));
}

// The jumps work on the styles whose node list is one column of rows; the
// dashboard, matrix and board keep their panels and lanes to Up and Down.
void AIActionMapWidget::NodeInteraction::keysHomePressed()
{
    if (m_view._nodemap.isEmpty() || !selectionModelForCurrentPanel() || m_view._mapStyle == KanbanStyle
        || showsPanels())
        return;
    selectionWillChange();
    jumpSelectionTo(1, 1);
}

void AIActionMapWidget::NodeInteraction::keysEndPressed()
{
    if (m_view._nodemap.isEmpty() || !selectionModelForCurrentPanel() || m_view._mapStyle == KanbanStyle
        || showsPanels())
        return;
    // The last task may be a row still to be made.
    if (!m_view.isSceneComplete())
        m_view.completeScene();
    selectionWillChange();
    jumpSelectionTo(int(m_view._nodemap.size()) - 1, -1);
}

void AIActionMapWidget::NodeInteraction::keysPageUpPressed()
{
    stepSelectionByPage(-1);
}

void AIActionMapWidget::NodeInteraction::keysPageDownPressed()
{
    stepSelectionByPage(1);
}

// A page is the height of the visible part of the view: the selection moves
// to the task a page above or below the current one, or to the first or
// last task when the list ends sooner.
void AIActionMapWidget::NodeInteraction::stepSelectionByPage(int direction)
{
    if (m_view._nodemap.isEmpty() || !selectionModelForCurrentPanel() || m_view._mapStyle == KanbanStyle
        || showsPanels())
        return;
    QQuickItem *current = currentItem();
    const int from = current ? int(m_view._nodemap.indexOf(current)) : -1;
    if (from < 0) {
        if (direction > 0) {
            selectionWillChange();
            jumpSelectionTo(1, 1);
        } else {
            keysEndPressed();
        }
        return;
    }
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    const double page = scrollView ? scrollView->property(names::viewportHeight).toDouble() : 0.0;
    const double goal = current->y() + direction * std::max(page - current->height(), current->height());
    if (direction > 0 && !m_view.isSceneComplete())
        m_view.m_build->completeSceneBelow(int(goal + page));
    const int count = int(m_view._nodemap.size());
    int target = from;
    for (int p = from + direction; p >= 1 && p < count; p += direction) {
        QQuickItem *node = m_view._nodemap.at(p);
        if (!node || isPseudoRow(node))
            continue;
        target = p;
        if ((direction > 0 && node->y() >= goal) || (direction < 0 && node->y() <= goal))
            break;
    }
    if (target == from)
        return;
    selectionWillChange();
    jumpSelectionTo(target, direction);
}

void AIActionMapWidget::NodeInteraction::keysEditPressed()
{
    edit();
}

void AIActionMapWidget::NodeInteraction::keysDeletePressed()
{
    QTimer::singleShot(1, &m_view, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::NodeInteraction::delSelectedItem()
{
    QTimer::singleShot(1, &m_view, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::NodeInteraction::toggleCompletedForIndex(const QModelIndex &itemindex)
{
    m_view._pendingToggleIndex = QPersistentModelIndex(itemindex);
    QTimer::singleShot(1, &m_view, &AIActionMapWidget::_toggleCompletedForIndex);
}

void AIActionMapWidget::NodeInteraction::keysToggleCompletedPressed()
{
    toggleCompletedForIndex(m_view.currentIndex());
}

void AIActionMapWidget::NodeInteraction::regularKeyPressed(const QString &text)
{
    if (text == QLatin1String("-") || text == QLatin1String("+")) {
        QQuickItem *node = currentItem();
        if (!node)
            return;
        const QString uid = NodeItem::uidOf(node);
        if (ReservedUids::isReservedUid(uid))
            return;
        const QString projectUID = NodeItem::projectUidOf(node);
        if (text == QLatin1String("-"))
            collapseItem(uid, projectUID);
        else
            expandItem(uid, projectUID);
    } else if (text.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0) {
        // The toggle reads and checks the current task itself.
        keysToggleCompletedPressed();
    } else if (text == QLatin1String(" ")) {
        emit m_view.toggleQuicklook();
    }
}

void AIActionMapWidget::NodeInteraction::collapseItem(const QString &uid, const QString &projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    if (m_view._collapsedKeys.contains(key))
        return;
    m_view._collapsedKeys.append(key);
    if (m_view._mapStyle != TaskListStyle || uid == ReservedUids::kSectionHeader
        || uid == ReservedUids::kRecentlyCompleted) {
        QTimer::singleShot(50, &m_view, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }

    // In place: the nodes of every descendant go, and the rows below close
    // the gap, as the next rebuild would draw them. Rows still to be made
    // are made first, so that every row below moves up.
    m_view.completeScene();
    QQuickItem *own = m_view.m_nodeIndex.find(uid);
    QSet<QString> descendants;
    if (m_view.m_model) {
        QStringList pending{uid};
        // A visited set: synced trees can hold cycles.
        QSet<QString> visited{uid};
        while (!pending.isEmpty()) {
            const QString parent = pending.takeFirst();
            for (const QString &child : m_view.m_model->getSubtasksUIDListForTaskUID(parent, projectuid)) {
                if (child.isEmpty() || visited.contains(child))
                    continue;
                visited.insert(child);
                descendants.insert(child);
                pending.append(child);
            }
        }
    }
    if (!own) {
        QTimer::singleShot(100, &m_view, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }
    int removed = 0;
    QList<QQuickItem *> kept;
    QSet<const QQuickItem *> gone;
    kept.reserve(m_view._nodemap.size());
    // A row keeps the keys after its title was typed: when that row goes,
    // the task area takes them, or the next key would reach nothing.
    QQuickItem *keys = own->window() ? own->window()->activeFocusItem() : nullptr;
    bool keysGone = false;
    for (QQuickItem *node : qAsConst(m_view._nodemap)) {
        if (node && descendants.contains(m_view.m_nodeIndex.uidOf(node))) {
            gone.insert(node);
            keysGone = keysGone || (keys && (keys == node || node->isAncestorOf(keys)));
            removed += int(node->height()) + m_view._nodePadding;
            node->setVisible(false);
            node->setParentItem(nullptr);
            // Not while its QML may be on the stack: the collapse can come
            // from the node's own indicator.
            node->deleteLater();
            continue;
        }
        kept.append(node);
    }
    m_view._nodemap = kept;
    m_view.m_nodeIndex.forget(gone);
    if (keysGone) {
        if (QQuickItem *container = m_view.sceneItem(names::container))
            container->forceActiveFocus(Qt::OtherFocusReason);
    }
    own->setProperty("itemIsCollapsed", true);
    const int at = int(m_view._nodemap.indexOf(own));
    for (int i = at + 1; i < m_view._nodemap.size(); ++i) {
        if (QQuickItem *node = m_view._nodemap.at(i))
            node->setY(node->y() - removed);
    }
    m_view.revealLateNodes();
}

void AIActionMapWidget::NodeInteraction::expandItem(const QString &uid, const QString &projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    const int at = int(m_view._collapsedKeys.indexOf(key));
    if (at < 0)
        return;
    m_view._collapsedKeys.removeAt(at);
    QTimer::singleShot(50, &m_view, &AIActionMapWidget::reloadAndFocusDocument);
}

void AIActionMapWidget::NodeInteraction::keysEscapePressed()
{
    m_view.closeAllPickers(nullptr, false);
    XAQMLHelper().hideAllPicker();
    QQuickItem *library = m_view.sceneItem(names::libraryList);
    if (library && library->property(names::isInSourceDragOperation).toBool()) {
        QMetaObject::invokeMethod(library, names::cancelSourceDrag);
        return;
    }
    const NodeItem *dragged = NodeItem::from(m_view._dragSourceNode.data());
    if (dragged && dragged->inDragOperation()) {
        QMetaObject::invokeMethod(m_view._dragSourceNode, "cancelDrag");
        removeMapDropTargetMarker();
        return;
    }
    emit m_view.escapePressed();
}

void AIActionMapWidget::NodeInteraction::removeMapDropTargetMarker()
{
    if (m_view._dropTargetNode)
        m_view._dropTargetNode->setProperty("showDragOverMarker", false);
    m_view._dropTargetNode = nullptr;
    m_dropMarkerX = 0;
    m_dropMarkerY = 0;
}

// ---- What the view hands on ----------------------------------------------------

int TaskViewInteractionFace::indexOfPrevTaskInNodemap(int index, int breakIndex)
{
    return self().m_interaction->indexOfPrevTaskInNodemap(index, breakIndex);
}

int TaskViewInteractionFace::indexOfNextTaskInNodemap(int index, int breakIndex)
{
    return self().m_interaction->indexOfNextTaskInNodemap(index, breakIndex);
}

void TaskViewInteractionFace::keysUpPressed(bool shiftModifier, bool altModifier)
{
    self().m_interaction->keysUpPressed(shiftModifier, altModifier);
}

void TaskViewInteractionFace::keysDownPressed(bool shiftModifier, bool altModifier)
{
    self().m_interaction->keysDownPressed(shiftModifier, altModifier);
}

void TaskViewInteractionFace::keysContextMenuPressed()
{
    self().m_interaction->keysContextMenuPressed();
}

void TaskViewInteractionFace::keysHomePressed()
{
    self().m_interaction->keysHomePressed();
}

void TaskViewInteractionFace::keysEndPressed()
{
    self().m_interaction->keysEndPressed();
}

void TaskViewInteractionFace::keysPageUpPressed()
{
    self().m_interaction->keysPageUpPressed();
}

void TaskViewInteractionFace::keysPageDownPressed()
{
    self().m_interaction->keysPageDownPressed();
}

void TaskViewInteractionFace::keysEditPressed()
{
    self().m_interaction->keysEditPressed();
}

void TaskViewInteractionFace::keysDeletePressed()
{
    self().m_interaction->keysDeletePressed();
}

void TaskViewInteractionFace::delSelectedItem()
{
    self().m_interaction->delSelectedItem();
}

void TaskViewInteractionFace::toggleCompletedForIndex(const QModelIndex &itemindex)
{
    self().m_interaction->toggleCompletedForIndex(itemindex);
}

void TaskViewInteractionFace::regularKeyPressed(const QString &text)
{
    self().m_interaction->regularKeyPressed(text);
}

void TaskViewInteractionFace::collapseItem(const QString &uid, const QString &projectuid)
{
    self().m_interaction->collapseItem(uid, projectuid);
}

void TaskViewInteractionFace::expandItem(const QString &uid, const QString &projectuid)
{
    self().m_interaction->expandItem(uid, projectuid);
}

void TaskViewInteractionFace::keysEscapePressed()
{
    self().m_interaction->keysEscapePressed();
}

void TaskViewInteractionFace::removeMapDropTargetMarker()
{
    self().m_interaction->removeMapDropTargetMarker();
}
