// Selection: which tasks are selected and current, in the view or in the
// selected panel, the nodes that show them, and the inspector's show and hide.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/aiactionmapwidget_p.h"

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

QString uidAt(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return {};
    if (index.column() == ActionModel::UidColumn)
        return index.data().toString();
    return index.sibling(index.row(), ActionModel::UidColumn).data().toString();
}

bool sameParentAndRow(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() == b.row() && a.parent() == b.parent();
}

bool isDashboardOrMatrix(AIActionMapWidget::XA_MapStyles style)
{
    return style == AIActionMapWidget::DashboardStyle || style == AIActionMapWidget::EisenhowerStyle;
}

void callNode(QQuickItem *node, const char *function)
{
    if (node)
        QMetaObject::invokeMethod(node, function);
}

void callNode(QQuickItem *node, const char *function, const QVariant &argument)
{
    if (node)
        QMetaObject::invokeMethod(node, function, Q_ARG(QVariant, argument));
}

// The rows a selection holds, each once (ranges may overlap), by row key;
// the walk stops once `limit` rows are found (-1: no limit).
QSet<QPair<quintptr, int>> selectedRowKeys(const QItemSelectionModel *selection, int limit = -1)
{
    QSet<QPair<quintptr, int>> keys;
    const QAbstractItemModel *model = selection->model();
    if (!model)
        return keys;
    for (const QItemSelectionRange &range : selection->selection()) {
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

int AIActionMapWidget::currentProjectLoadFlag() const
{
    return m_currentProjectLoadFlag;
}

ActionModel *AIActionMapWidget::activeModel() const
{
    return m_model;
}

ActionModel *AIActionMapWidget::modelForCurrentPanel() const
{
    if (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle) {
        if (QQuickItem *panel = currentPanel()) {
            if (auto *model = qobject_cast<ActionModel *>(panel->property("model").value<QObject *>()))
                return model;
        }
    }
    return m_model;
}

QItemSelectionModel *AIActionMapWidget::selectionModelForCurrentPanel() const
{
    if (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle) {
        if (QQuickItem *panel = currentPanel()) {
            if (auto *selection = qobject_cast<QItemSelectionModel *>(
                    panel->property("selectionModel").value<QObject *>()))
                return selection;
        }
    }
    return _selectionModel;
}

// ---- Selection across panels ------------------------------------------------

QString AIActionMapWidget::lastSelectedUID() const
{
    return _selectionAnchor;
}

int AIActionMapWidget::displaySyncPassCount() const
{
    return _displaySyncPassCount;
}

void AIActionMapWidget::adoptNodeLists(const QList<QQuickItem *> &nodes, const QList<QQuickItem *> &panels,
                                       const QList<QQuickItem *> &lanes)
{
    m_nodeIndex.adopt(nodes);
    _dashboardframemap = panels;
    _kanbanswimlanemap = lanes;
}

bool AIActionMapWidget::autoshowTaskInspector() const
{
    return QSettings().value(QStringLiteral("itemUIAutoshowInspector"), false).toBool();
}

bool AIActionMapWidget::autohideTaskInspector() const
{
    return QSettings().value(QStringLiteral("itemUIAutohideInspector"), false).toBool();
}

void AIActionMapWidget::showTaskInspector()
{
    endEdit(true);
    if (_sceneRoot)
        QMetaObject::invokeMethod(_sceneRoot, names::showSideBarRight);
}

void AIActionMapWidget::hideTaskInspector()
{
    endEdit(true);
    if (_sceneRoot)
        QMetaObject::invokeMethod(_sceneRoot, names::hideSideBarRight);
}

void AIActionMapWidget::lockScrollInList()
{
    if (QQuickItem *scrollView = sceneItem(names::scrollView))
        QMetaObject::invokeMethod(scrollView, names::lockFlickable);
}

void AIActionMapWidget::repaint()
{
    if (_sceneRoot && _sceneRoot->window())
        _sceneRoot->window()->update();
}

QQuickItem *AIActionMapWidget::nodeForIndex(const QModelIndex &index, const QString &panelUID,
                                            int loadflag) const
{
    if (!index.isValid())
        return nullptr;
    if (_mapStyle == KanbanStyle) {
        for (QQuickItem *lane : _kanbanswimlanemap) {
            QQuickItem *content = lane ? lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_")) : nullptr;
            if (!content)
                continue;
            for (QQuickItem *card : content->childItems()) {
                const QModelIndex cardIndex = TaskViewPrivate::nodeModelIndex(card);
                if (cardIndex.isValid() && cardIndex.model() == index.model() && sameParentAndRow(cardIndex, index))
                    return card;
            }
        }
        return nullptr;
    }
    const bool panels = isDashboardOrMatrix(_mapStyle);
    const QList<QQuickItem *> candidates = m_nodeIndex.nodesAtRow(index);
    for (QQuickItem *node : candidates) {
        if (!node)
            continue;
        if (panels
            && (NodeItem::panelUidOf(node) != panelUID || NodeItem::loadflagOf(node) != loadflag))
            continue;
        const QModelIndex nodeIndex = TaskViewPrivate::nodeModelIndex(node);
        if (nodeIndex.isValid() && nodeIndex.row() == index.row() && nodeIndex.internalId() == index.internalId())
            return node;
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::currentItem() const
{
    if (_mapStyle == KanbanStyle) {
        if (_kanbanLastSelectionUID.isEmpty() || _kanbanLastSelectionSwimLaneUID.isEmpty())
            return nullptr;
        return nodeInSwimLaneForUID(_kanbanLastSelectionSwimLaneUID, _kanbanLastSelectionUID);
    }
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return nullptr;
    QString panelUID;
    int loadflag = 0;
    if (isDashboardOrMatrix(_mapStyle)) {
        panelUID = currentPanelUID();
        if (QQuickItem *panel = currentPanel())
            loadflag = panel->property("loadflag").toInt();
    }
    return nodeForIndex(index, panelUID, loadflag);
}

void AIActionMapWidget::selectionWillChange()
{
    saveCachedUpdate();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    const bool exactlyOne = _mapStyle == KanbanStyle
                                ? _kanbanCurrentIndex.isValid()
                                : selection && selectedRowKeys(selection, 2).size() == 1;
    if (!exactlyOne)
        return;
    if (QQuickItem *inspector = sceneItem(names::inspector))
        QMetaObject::invokeMethod(inspector, names::reviewAllDataForChanges);
}

void AIActionMapWidget::changeSelectionByIndex(const QString &type, const QModelIndex &index, int modifiers,
                                               const QString &panelUID, QQuickItem *panelItem)
{
    Q_UNUSED(type)
    selectionWillChange();
    const QString uid = uidAt(index);

    if (_mapStyle == KanbanStyle) {
        // One card at a time on the board, whatever keys are held.
        if (!uid.isEmpty()) {
            QString lane = m_model ? m_model->getSwimLaneUIDForTaskUID(uid) : QString();
            if (lane.isEmpty())
                lane = ReservedUids::kSwimlaneBacklog;
            _kanbanLastSelectionSwimLaneUID = lane;
            _kanbanLastSelectionUID = uid;
            _kanbanCurrentIndex = QPersistentModelIndex(index);
            emit selectionChanged(index);
        } else {
            _kanbanLastSelectionSwimLaneUID.clear();
            _kanbanLastSelectionUID.clear();
            _kanbanCurrentIndex = QPersistentModelIndex();
            emit selectionChanged(QModelIndex());
        }
        syncDisplayWithSelectionModel();
        return;
    }

    hideContextMenu();
    closeAllPickers(nullptr, false);
    if (isDashboardOrMatrix(_mapStyle))
        selectPanel(panelUID, panelItem ? panelItem->property("loadflag").toInt() : 0);

    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection) {
        _selectionAnchor.clear();
        emit selectionChanged(QModelIndex());
        return;
    }
    if (modifiers == -1)
        modifiers = int(QGuiApplication::queryKeyboardModifiers());

    const auto replace = [&]() {
        selection->clear();
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
        selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current
                                              | QItemSelectionModel::Rows);
        emit selectionChanged(index);
    };

    if (uid.isEmpty()) {
        _selectionAnchor.clear();
        selection->clear();
        emit selectionChanged(QModelIndex());
        syncDisplayWithSelectionModel();
        return;
    }
    if (_selectionAnchor.isEmpty()) {
        replace();
    } else if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        selection->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        emit selectionChanged(QModelIndex());
    } else if (modifiers & Qt::ShiftModifier) {
        QQuickItem *clicked = nodeForIndex(index, QString(), 0);
        QQuickItem *current = currentItem();
        if (!clicked || !current)
            return;
        int from = int(_nodemap.indexOf(clicked));
        int to = int(_nodemap.indexOf(current));
        if (from > to)
            std::swap(from, to);
        QItemSelection range;
        for (int i = from; i <= to; ++i) {
            const QModelIndex each = TaskViewPrivate::nodeModelIndex(_nodemap.at(i));
            if (each.isValid())
                range.select(each, each);
        }
        selection->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        emit selectionChanged(QModelIndex());
    } else {
        replace();
    }
    _selectionAnchor = uid;
    syncDisplayWithSelectionModel();
}

void AIActionMapWidget::selectIndex(const QModelIndex &index)
{
    selectionWillChange();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection) {
        _selectionAnchor.clear();
        emit selectionChanged(QModelIndex());
        return;
    }
    selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current
                                          | QItemSelectionModel::Rows);
    _selectionAnchor = uidAt(index);
    syncDisplayWithSelectionModel();
    emit selectionChanged(index);
}

void AIActionMapWidget::selectItem(QQuickItem *node)
{
    selectIndex(TaskViewPrivate::nodeModelIndex(node));
}

void AIActionMapWidget::selectAll()
{
    completeScene();
    selectionWillChange();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection)
        return;
    selection->clear();
    _selectionAnchor.clear();

    // One selection change: the nodes' rows, grouped by parent and merged
    // into runs of neighbouring rows.
    QHash<QModelIndex, QVector<int>> rowsByParent;
    QVector<QModelIndex> parents;
    QString lastUID;
    QModelIndex lastIndex;
    for (QQuickItem *node : qAsConst(_nodemap)) {
        const QModelIndex index = TaskViewPrivate::nodeModelIndex(node);
        if (!index.isValid() || index.model() != selection->model())
            continue;
        const QModelIndex parent = index.parent();
        auto found = rowsByParent.find(parent);
        if (found == rowsByParent.end()) {
            parents.append(parent);
            found = rowsByParent.insert(parent, {});
        }
        found->append(index.row());
        lastIndex = index;
    }
    const QAbstractItemModel *model = selection->model();
    QItemSelection all;
    for (const QModelIndex &parent : qAsConst(parents)) {
        QVector<int> rows = rowsByParent.value(parent);
        std::sort(rows.begin(), rows.end());
        const int lastColumn = std::max(0, model->columnCount(parent) - 1);
        int start = rows.first();
        int previous = start;
        const auto close = [&](int top, int bottom) {
            all.append(QItemSelectionRange(model->index(top, 0, parent), model->index(bottom, lastColumn, parent)));
        };
        for (int i = 1; i < rows.size(); ++i) {
            if (rows.at(i) == previous || rows.at(i) == previous + 1) {
                previous = rows.at(i);
                continue;
            }
            close(start, previous);
            start = previous = rows.at(i);
        }
        close(start, previous);
    }
    selection->select(all, QItemSelectionModel::Select);
    if (lastIndex.isValid())
        _selectionAnchor = uidAt(lastIndex);

    syncDisplayWithSelectionModel();
    hideContextMenu();
    if (QQuickItem *container = sceneItem(names::container))
        container->setFocus(true, Qt::MouseFocusReason);
}

void AIActionMapWidget::keysSelectAll()
{
    selectAll();
}

void AIActionMapWidget::syncDisplayWithSelectionModel()
{
    if (!_displaySyncTimer) {
        _displaySyncTimer = new QTimer(this);
        _displaySyncTimer->setSingleShot(true);
        _displaySyncTimer->setInterval(1);
        connect(_displaySyncTimer, &QTimer::timeout, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
    }
    // Several requests in one event make one pass.
    if (!_displaySyncTimer->isActive())
        _displaySyncTimer->start();
}

void AIActionMapWidget::_syncDisplayWithSelectionModel()
{
    if (_inDisplaySyncAction) {
        _syncRequestedAgain = true;
        return;
    }
    _inDisplaySyncAction = true;
    _syncRequestedAgain = false;
    ++_displaySyncPassCount;

    int count = 0;
    if (_mapStyle == KanbanStyle) {
        for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
            QQuickItem *content = lane ? lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_")) : nullptr;
            if (!content)
                continue;
            const QString laneUID = lane->property("uid").toString();
            for (QQuickItem *card : content->childItems()) {
                if (NodeItem::uidOf(card) == _kanbanLastSelectionUID
                    && laneUID == _kanbanLastSelectionSwimLaneUID) {
                    _kanbanCurrentIndex = QPersistentModelIndex(TaskViewPrivate::nodeModelIndex(card));
                    callNode(card, "select", false);
                    ++count;
                } else {
                    callNode(card, "deselect");
                }
            }
        }
    } else if (isDashboardOrMatrix(_mapStyle)) {
        QItemSelectionModel *selection = selectionModelForCurrentPanel();
        if (!selection) {
            _inDisplaySyncAction = false;
            _syncRequestedAgain = false;
            return;
        }
        count = selectedRowKeys(selection).size();
        const QModelIndex current = selection->currentIndex();
        for (QQuickItem *node : qAsConst(_nodemap)) {
            if (!node || !NodeItem::typeOf(node).isEmpty())
                continue;
            if (TaskViewPrivate::nodeModelIndex(node) == current && current.isValid()) {
                callNode(node, "select", count > 1);
                count = 1;
            } else if (NodeItem::isSelectedNode(node)) {
                callNode(node, "deselect");
            }
        }
    } else if (_selectionModel) {
        const QSet<QPair<quintptr, int>> selected = selectedRowKeys(_selectionModel);
        count = selected.size();
        for (QQuickItem *node : qAsConst(_nodemap)) {
            if (!node || !NodeItem::typeOf(node).isEmpty())
                continue;
            const QModelIndex index = TaskViewPrivate::nodeModelIndex(node);
            if (index.isValid() && selected.contains(TaskViewPrivate::rowKey(index)))
                callNode(node, "select", count > 1);
            else if (NodeItem::isSelectedNode(node))
                callNode(node, "deselect");
        }
    }

    setTaskInspectorSelectionCount(count, _readOnly);
    if (!_dragData.isEmpty() || !_dragKeys.isEmpty()) {
        _dragData.clear();
        _dragKeys.clear();
    }
    if (count > 0 || _forceInspectorAutoshow) {
        if (autoshowTaskInspector())
            showTaskInspector();
    } else if (autohideTaskInspector()) {
        hideTaskInspector();
    }

    _inDisplaySyncAction = false;
    if (_syncRequestedAgain)
        syncDisplayWithSelectionModel();
    _forceInspectorAutoshow = false;
}
