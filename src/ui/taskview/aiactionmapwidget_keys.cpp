// Keyboard navigation through the nodes, collapsing and expanding in place,
// and which nodes are drawn.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"
#include "app/xaqmlhelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/undoredoobject.h"

#include <QQuickItem>
#include <QTimer>

#include <algorithm>

// Keyboard navigation: moving and extending the selection through the
// nodes, the typed keys, collapsing and expanding, Escape, and keeping the
// chosen node in sight.

namespace {

namespace names = QmlNames::TaskView;

bool isPseudoRow(const QQuickItem *node)
{
    return node && ReservedUids::isInternal(NodeItem::uidOf(node));
}

QVariant callQml(QObject *object, const char *function)
{
    QVariant result;
    if (object)
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

} // namespace

// The searches walk the list at most once: with only pseudo rows after the
// root they end where they began instead of going round for ever.
int AIActionMapWidget::indexOfPrevTaskInNodemap(int index, int breakIndex)
{
    const int count = int(_nodemap.size());
    const bool panels = _mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle;
    QQuickItem *start = index >= 0 && index < count ? _nodemap.at(index) : nullptr;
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
        QQuickItem *node = p >= 0 && p < count ? _nodemap.at(p) : nullptr;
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

int AIActionMapWidget::indexOfNextTaskInNodemap(int index, int breakIndex)
{
    const int count = int(_nodemap.size());
    const bool panels = _mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle;
    QQuickItem *start = index >= 0 && index < count ? _nodemap.at(index) : nullptr;
    const bool limited = panels && start;
    const QString panelUID = limited ? NodeItem::panelUidOf(start) : QString();
    const int loadflag = limited ? NodeItem::loadflagOf(start) : 0;

    int position = index;
    for (int steps = 0; steps <= count; ++steps) {
        int p = position + 1;
        if (position >= count - 1) {
            p = 1;
            breakIndex = 1;
        }
        QQuickItem *node = p >= 0 && p < count ? _nodemap.at(p) : nullptr;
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

void AIActionMapWidget::keysUpPressed(bool shiftModifier, bool altModifier)
{
    stepSelection(-1, shiftModifier || altModifier);
}

void AIActionMapWidget::keysDownPressed(bool shiftModifier, bool altModifier)
{
    stepSelection(1, shiftModifier || altModifier);
}

// One step of the keyboard selection, up (-1) or down (1): on the board
// inside the lane of the last selection, wrapping at its ends; elsewhere
// to the previous or next task of the node list, extending the selection
// without scrolling, or replacing it and scrolling the task into view.
void AIActionMapWidget::stepSelection(int direction, bool extend)
{
    if (_nodemap.isEmpty() || !selectionModelForCurrentPanel())
        return;
    ActionModel *model = modelForCurrentPanel();
    selectionWillChange();

    if (_mapStyle == KanbanStyle) {
        if (_kanbanLastSelectionSwimLaneUID.isEmpty())
            return;
        for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
            if (!lane || lane->property("uid").toString() != _kanbanLastSelectionSwimLaneUID)
                continue;
            QQuickItem *content = lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"));
            const QList<QQuickItem *> cards = content ? content->childItems() : QList<QQuickItem *>();
            int j = -1;
            for (int i = 0; i < cards.size(); ++i) {
                if (NodeItem::uidOf(cards.at(i)) == _kanbanLastSelectionUID) {
                    j = i;
                    break;
                }
            }
            if (j < 0 || cards.isEmpty())
                return;
            const int next = direction < 0 ? (j == 0 ? cards.size() - 1 : j - 1)
                                           : (j == cards.size() - 1 ? 0 : j + 1);
            QQuickItem *card = cards.at(next);
            _kanbanCurrentIndex = QPersistentModelIndex(TaskViewPrivate::nodeModelIndex(card));
            _kanbanLastSelectionUID = NodeItem::uidOf(card);
            syncDisplayWithSelectionModel();
            emit selectionChanged(TaskViewPrivate::nodeModelIndex(card));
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
    if (!isSceneComplete()
        && ((!current && direction < 0)
            || (current && !_nodemap.value(neighbour(int(_nodemap.indexOf(current))))))) {
        completeScene();
        current = currentItem();
    }
    if (!current) {
        // Nothing selected: Up takes the last task, Down the first after the root.
        QQuickItem *target = _nodemap.value(neighbour(direction < 0 ? int(_nodemap.size()) : 0));
        if (!target || isPseudoRow(target))
            return;
        selectionModelForCurrentPanel()->clear();
        selectItem(target);
        ensureVisible(target);
        return;
    }
    QQuickItem *target = _nodemap.value(neighbour(int(_nodemap.indexOf(current))));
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
        _selectionAnchor = NodeItem::uidOf(target);
        syncDisplayWithSelectionModel();
        emit selectionChanged(QModelIndex());
        return;
    }
    selection->clear();
    selectItem(target);
    ensureVisible(target);
}

bool AIActionMapWidget::jumpSelectionTo(int position, int direction)
{
    const int count = int(_nodemap.size());
    // Position 0 is the list's title, never a task.
    for (int p = std::max(1, std::min(position, count - 1)); p >= 1 && p < count; p += direction) {
        QQuickItem *node = _nodemap.at(p);
        if (!node || isPseudoRow(node))
            continue;
        selectionModelForCurrentPanel()->clear();
        selectItem(node);
        ensureVisible(node);
        return true;
    }
    return false;
}

void AIActionMapWidget::keysContextMenuPressed()
{
    QQuickItem *node = currentItem();
    if (!node || isPseudoRow(node))
        return;
    ensureVisible(node);
    // Where a right click on the row's title would open it.
    showContextMenu(int(std::min(40.0, node->width() / 2)), int(node->height() / 2), int(node->x()), int(node->y()),
                    TaskViewPrivate::nodeModelIndex(node));
}

// The jumps work on the styles whose node list is one column of rows; the
// dashboard, matrix and board keep their panels and lanes to Up and Down.
void AIActionMapWidget::keysHomePressed()
{
    if (_nodemap.isEmpty() || !selectionModelForCurrentPanel() || _mapStyle == KanbanStyle
        || _mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle)
        return;
    selectionWillChange();
    jumpSelectionTo(1, 1);
}

void AIActionMapWidget::keysEndPressed()
{
    if (_nodemap.isEmpty() || !selectionModelForCurrentPanel() || _mapStyle == KanbanStyle
        || _mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle)
        return;
    // The last task may be a row still to be made.
    if (!isSceneComplete())
        completeScene();
    selectionWillChange();
    jumpSelectionTo(int(_nodemap.size()) - 1, -1);
}

void AIActionMapWidget::keysPageUpPressed()
{
    stepSelectionByPage(-1);
}

void AIActionMapWidget::keysPageDownPressed()
{
    stepSelectionByPage(1);
}

// A page is the height of the visible part of the view: the selection moves
// to the task a page above or below the current one, or to the first or
// last task when the list ends sooner.
void AIActionMapWidget::stepSelectionByPage(int direction)
{
    if (_nodemap.isEmpty() || !selectionModelForCurrentPanel() || _mapStyle == KanbanStyle
        || _mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle)
        return;
    QQuickItem *current = currentItem();
    const int from = current ? int(_nodemap.indexOf(current)) : -1;
    if (from < 0) {
        if (direction > 0) {
            selectionWillChange();
            jumpSelectionTo(1, 1);
        } else {
            keysEndPressed();
        }
        return;
    }
    QQuickItem *scrollView = sceneItem(names::scrollView);
    const double page = scrollView ? scrollView->property(names::viewportHeight).toDouble() : 0.0;
    const double goal = current->y() + direction * std::max(page - current->height(), current->height());
    if (direction > 0 && !isSceneComplete())
        completeSceneBelow(int(goal + page));
    const int count = int(_nodemap.size());
    int target = from;
    for (int p = from + direction; p >= 1 && p < count; p += direction) {
        QQuickItem *node = _nodemap.at(p);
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

void AIActionMapWidget::ensureVisible(QQuickItem *node)
{
    if (!node)
        return;
    double x = node->x();
    double y = node->y();
    const double w = node->width();
    const double h = node->height();

    // A card's place is inside its lane's column; the board scrolls to
    // where the card lies on the board. The lanes have no scrolling of their
    // own.
    if (_mapStyle == KanbanStyle) {
        QQuickItem *container = sceneItem(names::container);
        if (container && node->parentItem() && node->parentItem() != container) {
            const QPointF onBoard = node->mapToItem(container, QPointF(0, 0));
            x = onBoard.x();
            y = onBoard.y();
        }
    }

    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!scrollView)
        return;
    const double mx = callQml(scrollView, names::mapX).toDouble();
    const double my = callQml(scrollView, names::mapY).toDouble();
    const double mw = callQml(scrollView, names::mapWidth).toDouble();
    const double mh = callQml(scrollView, names::mapHeight).toDouble();
    const double vw = scrollView->property(names::viewportWidth).toDouble();
    const double vh = scrollView->property(names::viewportHeight).toDouble();

    const bool horizontallyVisible = mx < x && x + w < mx + vw;
    const bool verticallyVisible = my < y && y + h < my + vh;
    if (!horizontallyVisible && _mapStyle != TaskListStyle) {
        double nx = x < mx ? x - 10 : x + w + 20 - vw;
        if (nx + vw > mw + 10)
            nx = mw - vw;
        nx = std::max(nx, 0.0);
        QMetaObject::invokeMethod(scrollView, names::mapSetX, Q_ARG(QVariant, nx));
    }
    if (!verticallyVisible) {
        double ny = y < my ? y - 10 : y + h + 20 - vh;
        if (ny + vh > mh + 10)
            ny = mh - vh;
        ny = std::max(ny, 0.0);
        QMetaObject::invokeMethod(scrollView, names::mapSetY, Q_ARG(QVariant, ny));
    }
}

void AIActionMapWidget::keysEditPressed()
{
    edit();
}

void AIActionMapWidget::keysDeletePressed()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::delSelectedItem()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_delSelectedItem);
}

void AIActionMapWidget::toggleCompletedForIndex(const QModelIndex &itemindex)
{
    _pendingToggleIndex = QPersistentModelIndex(itemindex);
    QTimer::singleShot(1, this, &AIActionMapWidget::_toggleCompletedForIndex);
}

void AIActionMapWidget::keysToggleCompletedPressed()
{
    toggleCompletedForIndex(currentIndex());
}

void AIActionMapWidget::regularKeyPressed(const QString &text)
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
        const QString uid = currentUID();
        if (!uid.isEmpty() && !ReservedUids::isReservedUid(uid))
            keysToggleCompletedPressed();
    } else if (text == QLatin1String(" ")) {
        emit toggleQuicklook();
    }
}

void AIActionMapWidget::collapseItem(const QString &uid, const QString &projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    if (_collapsedKeys.contains(key))
        return;
    _collapsedKeys.append(key);
    if (_mapStyle != TaskListStyle || uid == ReservedUids::kSectionHeader
        || uid == ReservedUids::kRecentlyCompleted) {
        QTimer::singleShot(50, this, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }

    // In place: the nodes of every descendant go, and the rows below close
    // the gap, as the next rebuild would draw them. Rows still to be made
    // are made first, so that every row below moves up.
    completeScene();
    QQuickItem *own = m_nodeIndex.find(uid);
    QSet<QString> descendants;
    if (m_model) {
        QStringList pending{uid};
        // A visited set: synced trees can hold cycles.
        QSet<QString> visited{uid};
        while (!pending.isEmpty()) {
            const QString parent = pending.takeFirst();
            for (const QString &child : m_model->getSubtasksUIDListForTaskUID(parent, projectuid)) {
                if (child.isEmpty() || visited.contains(child))
                    continue;
                visited.insert(child);
                descendants.insert(child);
                pending.append(child);
            }
        }
    }
    if (!own) {
        QTimer::singleShot(100, this, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }
    int removed = 0;
    QList<QQuickItem *> kept;
    QSet<const QQuickItem *> gone;
    kept.reserve(_nodemap.size());
    for (QQuickItem *node : qAsConst(_nodemap)) {
        if (node && descendants.contains(m_nodeIndex.uidOf(node))) {
            gone.insert(node);
            removed += int(node->height()) + _nodePadding;
            node->setVisible(false);
            node->setParentItem(nullptr);
            // Not while its QML may be on the stack: the collapse can come
            // from the node's own indicator.
            node->deleteLater();
            continue;
        }
        kept.append(node);
    }
    _nodemap = kept;
    m_nodeIndex.forget(gone);
    own->setProperty("itemIsCollapsed", true);
    const int at = int(_nodemap.indexOf(own));
    for (int i = at + 1; i < _nodemap.size(); ++i) {
        if (QQuickItem *node = _nodemap.at(i))
            node->setY(node->y() - removed);
    }
    revealLateNodes();
}

void AIActionMapWidget::expandItem(const QString &uid, const QString &projectuid)
{
    const QString key = uid + QLatin1Char(';') + projectuid;
    const int at = int(_collapsedKeys.indexOf(key));
    if (at < 0)
        return;
    _collapsedKeys.removeAt(at);
    QTimer::singleShot(50, this, &AIActionMapWidget::reloadAndFocusDocument);
}

void AIActionMapWidget::keysEscapePressed()
{
    closeAllPickers(nullptr, false);
    XAQMLHelper().hideAllPicker();
    QQuickItem *library = sceneItem(names::libraryList);
    if (library && library->property(names::isInSourceDragOperation).toBool()) {
        QMetaObject::invokeMethod(library, names::cancelSourceDrag);
        return;
    }
    const NodeItem *dragged = NodeItem::from(_dragSourceNode.data());
    if (dragged && dragged->inDragOperation()) {
        QMetaObject::invokeMethod(_dragSourceNode, "cancelDrag");
        removeMapDropTargetMarker();
        return;
    }
    emit escapePressed();
}

void AIActionMapWidget::removeMapDropTargetMarker()
{
    if (_dropTargetNode)
        _dropTargetNode->setProperty("showDragOverMarker", false);
    _dropTargetNode = nullptr;
    _dropMarkerX = 0;
    _dropMarkerY = 0;
}
