// Geometry: hit tests over the made nodes, scrolling and centring, and the
// root object's size. Hit tests look at what is made and never make a node.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeitem.h"

#include "app/qmlnames.h"
#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace names = QmlNames::TaskView;

namespace {

// A node's rectangle as the hit tests read it: whole pixels, relative to
// the node's parent item.
struct Box
{
    int x;
    int y;
    int w;
    int h;
};

Box boxOf(const QQuickItem *node)
{
    return {int(node->x()), int(node->y()), int(node->width()), int(node->height())};
}

bool hasFunction(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name)
            return true;
    return false;
}

// Calls a QML function without arguments; an object without it ignores the call.
void callIfPresent(QObject *object, const char *function)
{
    if (object && hasFunction(object, function))
        QMetaObject::invokeMethod(object, function);
}

} // namespace

// ---- Hit tests ----------------------------------------------------------------

int AIActionMapWidget::hitTestStart() const
{
    // The list's header node is no target.
    return _mapStyle == TaskListStyle ? 1 : 0;
}

QPoint AIActionMapWidget::scrollDisplacement() const
{
    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!scrollView)
        return {};
    QVariant x;
    QVariant y;
    QMetaObject::invokeMethod(scrollView, names::mapX, Q_RETURN_ARG(QVariant, x));
    QMetaObject::invokeMethod(scrollView, names::mapY, Q_RETURN_ARG(QVariant, y));
    return {x.toInt(), y.toInt()};
}

QQuickItem *AIActionMapWidget::nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                         QQuickItem *ignoreNode) const
{
    if (_nodemap.isEmpty())
        return nullptr;
    const QPoint p = adjustScrollViewDisplacement ? pos + scrollDisplacement() : pos;
    for (int i = hitTestStart(); i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node || node == ignoreNode)
            continue;
        const Box b = boxOf(node);
        if (b.x <= p.x() && p.x() <= b.x + b.w && b.y <= p.y() && p.y() <= b.y + b.h)
            return node;
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                            QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? pos + scrollDisplacement() : pos;
    for (int i = _nodemap.size() - 1; i >= hitTestStart(); --i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node || node == ignoreNode)
            continue;
        const Box b = boxOf(node);
        if (b.x <= p.x() && p.x() <= b.x + b.w && b.y + b.h + _nodePadding < p.y())
            return node;
    }
    return nullptr;
}

QQuickItem *AIActionMapWidget::nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                            QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? pos + scrollDisplacement() : pos;
    for (int i = hitTestStart(); i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node || node == ignoreNode)
            continue;
        const Box b = boxOf(node);
        if (b.x <= p.x() && p.x() <= b.x + b.w && b.y - b.h - _nodePadding < p.y() && p.y() <= b.y + b.h)
            return node;
    }
    return nullptr;
}

QList<QQuickItem *> AIActionMapWidget::nodesBetween(const QPoint &topPos, const QPoint &bottomPos,
                                                    bool adjustScrollViewDisplacement) const
{
    QList<QQuickItem *> found;
    if (_nodemap.isEmpty())
        return found;
    const QPoint shift = adjustScrollViewDisplacement ? scrollDisplacement() : QPoint();
    const QPoint top = topPos + shift;
    const QPoint bottom = bottomPos + shift;
    for (int i = hitTestStart(); i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node)
            continue;
        const Box b = boxOf(node);
        // The span's right end is exclusive, its other edges inclusive.
        if (b.x < bottom.x() && b.x + b.w >= top.x() && b.y <= bottom.y() && b.y + b.h >= top.y())
            found.append(node);
    }
    return found;
}

QModelIndex AIActionMapWidget::indexAt(const QPoint &pos) const
{
    const QQuickItem *node = nodeAtPos(pos, false, nullptr);
    if (!node || !m_model)
        return {};
    // The view's own model answers, also over a panel's node.
    return m_model->indexForUID(NodeItem::uidOf(node),
                                NodeItem::projectUidOf(node));
}

// ---- Scrolling ------------------------------------------------------------------

void AIActionMapWidget::cornerOn(int x, int y)
{
    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!scrollView)
        return;
    QMetaObject::invokeMethod(scrollView, names::mapSetX, Q_ARG(QVariant, x));
    QMetaObject::invokeMethod(scrollView, names::mapSetY, Q_ARG(QVariant, y));
}

void AIActionMapWidget::centerOn(int x, int y)
{
    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!scrollView)
        return;
    QVariant contentWidth;
    QVariant contentHeight;
    QMetaObject::invokeMethod(scrollView, names::mapWidth, Q_RETURN_ARG(QVariant, contentWidth));
    QMetaObject::invokeMethod(scrollView, names::mapHeight, Q_RETURN_ARG(QVariant, contentHeight));
    const int vw = _sceneRoot ? int(_sceneRoot->width()) : 0;
    const int vh = _sceneRoot ? int(_sceneRoot->height()) : 0;
    // Centred where the content allows, never past its right or bottom end,
    // and the top-left clamp wins on content smaller than the viewport.
    const auto place = [](int point, int viewport, int content) {
        int offset = point - viewport / 2;
        if (offset + viewport > content)
            offset = content - viewport;
        return std::max(offset, 0);
    };
    QMetaObject::invokeMethod(scrollView, names::mapSetX,
                              Q_ARG(QVariant, place(x, vw, contentWidth.toInt())));
    QMetaObject::invokeMethod(scrollView, names::mapSetY,
                              Q_ARG(QVariant, place(y, vh, contentHeight.toInt())));
}

void AIActionMapWidget::focusItem(QQuickItem *node)
{
    if (node) {
        const NodeItem *shown = NodeItem::from(node);
        const QModelIndex index = shown ? shown->modelIndex() : QModelIndex();
        selectIndex(index);
        centerOn(int(node->x()), int(node->y()));
    }
    if (QQuickItem *container = sceneItem(names::container))
        container->forceActiveFocus(Qt::MouseFocusReason);
}

void AIActionMapWidget::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    if (_startupPrepIsRunning)
        return;
    closeAllPickers(nullptr, false);
    if (maxXOverride >= 0)
        _maxX = maxXOverride;
    if (maxYOverride >= 0)
        _maxY = maxYOverride;
    QTimer::singleShot(1, this, &AIActionMapWidget::_adjustMapSizeToMax);
}

void AIActionMapWidget::_adjustMapSizeToMax()
{
    setMapSizeByMax(_maxX, _maxY, false, false);
}

// ---- Services for the QML -------------------------------------------------------

void AIActionMapWidget::endSwipeForAllNodes(QQuickItem *except)
{
    for (int i = hitTestStart(); i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node || node == except)
            continue;
        callIfPresent(node, "endSwipeAction");
        callIfPresent(node, "hideAccessoryButtons");
    }
}

void AIActionMapWidget::deselectAll(const QString &except)
{
    Q_UNUSED(except)
    endEdit(true);
    clearSelection();
    if (currentModelUID() != ReservedUids::kProjectDashboard)
        emit selectionChanged(QModelIndex());
    else
        selectPanel(QString(), 0);
    syncDisplayWithSelectionModel();
}

void AIActionMapWidget::clearFocus()
{
    deselectAll(QString());
}

void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)
{
    closeAllPickers(nullptr, false);
    if (autoEdit)
        emit requestDuplicate();
    else
        emit requestDuplicatePlain();
}

int AIActionMapWidget::rootObjectWidth() const
{
    return _sceneRoot ? qRound(_sceneRoot->width()) : 0;
}

int AIActionMapWidget::rootObjectHeight() const
{
    return _sceneRoot ? qRound(_sceneRoot->height()) : 0;
}

int AIActionMapWidget::rootObjectStatusBarHeight() const
{
    return _sceneRoot ? _sceneRoot->property(names::statusBarTopInset).toInt() : 0;
}

int AIActionMapWidget::rootObjectNavigationBarHeaderHeight() const
{
    return _sceneRoot ? _sceneRoot->property(names::navigationBarHeaderHeight).toInt() : 0;
}

int AIActionMapWidget::rootObjectFooterInsetHeight() const
{
    return _sceneRoot ? _sceneRoot->property(names::navigationBarBottomInset).toInt() : 0;
}

int AIActionMapWidget::itemDoubleClickDefaultBehaviour() const
{
    bool ok = false;
    const int value = QSettings().value(QStringLiteral("itemDefaultEditor"), 1).toInt(&ok);
    return ok ? value : 1;
}

void AIActionMapWidget::showInputMethod()
{
    // The desktop window declares no on-screen keyboard; a root that does
    // is asked.
    callIfPresent(_applicationRoot, names::showInputMethod);
}

void AIActionMapWidget::hideInputMethod()
{
    callIfPresent(_applicationRoot, names::hideInputMethod);
}

QString AIActionMapWidget::projectIconPath(const QString &uid, const QString &type,
                                           const QString &category, const QString &flagged,
                                           int iconStyle, bool multiColorIcons) const
{
    return XAHelper::projectIconPath(uid, type, category, flagged, iconStyle, multiColorIcons);
}

QColor AIActionMapWidget::addAlphaToColor(const QColor &color, int alpha) const
{
    QColor result(color.red(), color.green(), color.blue());
    result.setAlpha(std::clamp(alpha, 0, 255));
    return result;
}
