// Geometry: hit tests over the made nodes, scrolling and centring (a node
// kept in sight included), and the root object's size. Hit tests look at
// what is made and never make a node.
// The bodies belong to the node interaction (nodeinteraction.h); the view's
// members at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/nodeinteraction.h"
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

QVariant callQml(QObject *object, const char *function)
{
    QVariant result;
    if (object)
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
    return result;
}

// A node's rectangle as the hit tests read it: whole pixels, relative to
// the node's parent item.
struct Box
{
    int x;
    int y;
    int w;
    int h;
};

// The conversion cuts off fractions instead of rounding: a node at x 10.9 with width 99.9 is
// tested as 10 and 99.
Box boxOf(const QQuickItem *node)
{
    return {int(node->x()), int(node->y()), int(node->width()), int(node->height())};
}

// The search starts at methodOffset(), so it finds what the object's own meta-object declares and
// not what it inherits from a base type.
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
    // The null test has to come first, as hasFunction() dereferences the object. Asking beforehand
    // also spares the warning Qt prints when a method does not exist.
    if (object && hasFunction(object, function))
        QMetaObject::invokeMethod(object, function);
}

} // namespace

// ---- Hit tests ----------------------------------------------------------------

int AIActionMapWidget::NodeInteraction::hitTestStart() const
{
    // The list's header node is no target.
    return m_view._mapStyle == TaskListStyle ? 1 : 0;
}

// How far the map is scrolled, to be added to a viewport position to get a position on the map.
// Without a scroll view this is (0, 0), so positions stay as they are.
QPoint AIActionMapWidget::NodeInteraction::scrollDisplacement() const
{
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    if (!scrollView)
        return {};
    QVariant x;
    QVariant y;
    QMetaObject::invokeMethod(scrollView, names::mapX, Q_RETURN_ARG(QVariant, x));
    QMetaObject::invokeMethod(scrollView, names::mapY, Q_RETURN_ARG(QVariant, y));
    return {x.toInt(), y.toInt()};
}

// The first node in map order that contains the point wins, even if a later one overlaps it. Pass
// a node as ignoreNode to look past it, or null to consider them all. Callers whose position is
// already in map coordinates must pass false for the adjustment, or the scroll offset is counted
// twice.
QQuickItem *AIActionMapWidget::NodeInteraction::nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                                          QQuickItem *ignoreNode) const
{
    if (m_view._nodemap.isEmpty())
        return nullptr;
    const QPoint p = adjustScrollViewDisplacement ? pos + scrollDisplacement() : pos;
    for (int i = hitTestStart(); i < m_view._nodemap.size(); ++i) {
        QQuickItem *node = m_view._nodemap.at(i);
        if (!node || node == ignoreNode)
            continue;
        // All four edges count as inside: a node at x 10 with width 100 is hit from 10 to 110.
        // Where two nodes share an edge, the earlier one gets the point.
        const Box b = boxOf(node);
        if (b.x <= p.x() && p.x() <= b.x + b.w && b.y <= p.y() && p.y() <= b.y + b.h)
            return node;
    }
    return nullptr;
}

// Walks the map backwards, so among the nodes above the point the one latest in map order is
// returned. There is no limit on the distance, only on the column: the point must lie within the
// node's width.
QQuickItem *AIActionMapWidget::NodeInteraction::nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                                             QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? pos + scrollDisplacement() : pos;
    for (int i = m_view._nodemap.size() - 1; i >= hitTestStart(); --i) {
        QQuickItem *node = m_view._nodemap.at(i);
        if (!node || node == ignoreNode)
            continue;
        // The point must be past the node's bottom edge by more than the padding. With y 100,
        // height 40 and padding 10, the node counts as above from 151 on.
        const Box b = boxOf(node);
        if (b.x <= p.x() && p.x() <= b.x + b.w && b.y + b.h + m_view._nodePadding < p.y())
            return node;
    }
    return nullptr;
}

// Walks forward and returns the first match in map order. Unlike nodeAbovePos() it limits the
// distance, and a point on the node itself matches as well.
QQuickItem *AIActionMapWidget::NodeInteraction::nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                                             QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? pos + scrollDisplacement() : pos;
    for (int i = hitTestStart(); i < m_view._nodemap.size(); ++i) {
        QQuickItem *node = m_view._nodemap.at(i);
        if (!node || node == ignoreNode)
            continue;
        // The reach upwards is the node's own height plus the padding. With y 100, height 40 and
        // padding 10, points from 51 to 140 match.
        const Box b = boxOf(node);
        if (b.x <= p.x() && p.x() <= b.x + b.w && b.y - b.h - m_view._nodePadding < p.y() && p.y() <= b.y + b.h)
            return node;
    }
    return nullptr;
}

// Collects the nodes that the span touches, in map order; they need not lie wholly inside it. The
// first point must be the top left corner and the second the bottom right one, as they are not
// sorted here.
QList<QQuickItem *> AIActionMapWidget::NodeInteraction::nodesBetween(const QPoint &topPos, const QPoint &bottomPos,
                                                                     bool adjustScrollViewDisplacement) const
{
    QList<QQuickItem *> found;
    if (m_view._nodemap.isEmpty())
        return found;
    // Read once and applied to both corners, so the span keeps its size.
    const QPoint shift = adjustScrollViewDisplacement ? scrollDisplacement() : QPoint();
    const QPoint top = topPos + shift;
    const QPoint bottom = bottomPos + shift;
    for (int i = hitTestStart(); i < m_view._nodemap.size(); ++i) {
        QQuickItem *node = m_view._nodemap.at(i);
        if (!node)
            continue;
        const Box b = boxOf(node);
        // The span's right end is exclusive, its other edges inclusive.
        if (b.x < bottom.x() && b.x + b.w >= top.x() && b.y <= bottom.y() && b.y + b.h >= top.y())
            found.append(node);
    }
    return found;
}

// Takes a position in map coordinates, since no scroll offset is added. No node or no model gives
// an invalid index.
QModelIndex AIActionMapWidget::NodeInteraction::indexAt(const QPoint &pos) const
{
    const QQuickItem *node = nodeAtPos(pos, false, nullptr);
    if (!node || !m_view.m_model)
        return {};
    // The view's own model answers, also over a panel's node.
    return m_view.m_model->indexForUID(NodeItem::uidOf(node),
                                       NodeItem::projectUidOf(node));
}

// ---- Scrolling ------------------------------------------------------------------

void AIActionMapWidget::NodeInteraction::cornerOn(int x, int y)
{
    // Hands the position on unclamped, unlike centerOn(), so a caller has to keep it within the
    // content.
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    if (!scrollView)
        return;
    QMetaObject::invokeMethod(scrollView, names::mapSetX, Q_ARG(QVariant, x));
    QMetaObject::invokeMethod(scrollView, names::mapSetY, Q_ARG(QVariant, y));
}

// Scrolls so that the point lies in the middle of the viewport, whose size is taken from the
// scene's root object. Without a root the size counts as 0, and the point ends up at the top left
// corner as far as the content allows.
void AIActionMapWidget::NodeInteraction::centerOn(int x, int y)
{
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    if (!scrollView)
        return;
    QVariant contentWidth;
    QVariant contentHeight;
    QMetaObject::invokeMethod(scrollView, names::mapWidth, Q_RETURN_ARG(QVariant, contentWidth));
    QMetaObject::invokeMethod(scrollView, names::mapHeight, Q_RETURN_ARG(QVariant, contentHeight));
    const int vw = m_view._sceneRoot ? int(m_view._sceneRoot->width()) : 0;
    const int vh = m_view._sceneRoot ? int(m_view._sceneRoot->height()) : 0;
    // Centred where the content allows, never past its right or bottom end,
    // and the top-left clamp wins on content smaller than the viewport.
    const auto place = [](int point, int viewport, int content) {
        // For point 500, viewport 400 and content 600 the offset starts as 300, but 300 + 400
        // passes 600, so it becomes 200. With content 300 it would become -100, which the last
        // step raises to 0.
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

// Scrolls no further than needed to bring the node into view, each axis on its own, and leaves an
// axis alone when the node already fits in it. Here the viewport size comes from the scroll view's
// own properties, not from the root object as in centerOn().
void AIActionMapWidget::NodeInteraction::ensureVisible(QQuickItem *node)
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
    if (m_view._mapStyle == KanbanStyle) {
        QQuickItem *container = m_view.sceneItem(names::container);
        // A node placed directly in the container already has board coordinates and needs no
        // mapping.
        if (container && node->parentItem() && node->parentItem() != container) {
            const QPointF onBoard = node->mapToItem(container, QPointF(0, 0));
            x = onBoard.x();
            y = onBoard.y();
        }
    }

    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    if (!scrollView)
        return;
    const double mx = callQml(scrollView, names::mapX).toDouble();
    const double my = callQml(scrollView, names::mapY).toDouble();
    const double mw = callQml(scrollView, names::mapWidth).toDouble();
    const double mh = callQml(scrollView, names::mapHeight).toDouble();
    const double vw = scrollView->property(names::viewportWidth).toDouble();
    const double vh = scrollView->property(names::viewportHeight).toDouble();

    // The comparisons are strict: a node that touches the viewport's edge counts as not visible
    // and goes through the placement below.
    const bool horizontallyVisible = mx < x && x + w < mx + vw;
    const bool verticallyVisible = my < y && y + h < my + vh;
    // The task list is never scrolled sideways here, however wide its rows are.
    if (!horizontallyVisible && m_view._mapStyle != TaskListStyle) {
        // A node off to the left gets 10 pixels of room before it; otherwise its right edge is
        // brought to 20 pixels from the viewport's right end. The position may pass the content's
        // end by up to 10 pixels before it is pulled back, and it never drops below 0.
        double nx = x < mx ? x - 10 : x + w + 20 - vw;
        if (nx + vw > mw + 10)
            nx = mw - vw;
        nx = std::max(nx, 0.0);
        QMetaObject::invokeMethod(scrollView, names::mapSetX, Q_ARG(QVariant, nx));
    }
    if (!verticallyVisible) {
        // Same rule as for the width. With the map at 0, viewport height 600, content height 2000
        // and a node at y 700 of height 40, the result is 700 + 40 + 20 - 600 = 160, which shows
        // the node from 540 to 580.
        double ny = y < my ? y - 10 : y + h + 20 - vh;
        if (ny + vh > mh + 10)
            ny = mh - vh;
        ny = std::max(ny, 0.0);
        QMetaObject::invokeMethod(scrollView, names::mapSetY, Q_ARG(QVariant, ny));
    }
}

// Records a new extent of the map and has the size adjusted shortly afterwards. A negative
// override keeps the extent known so far, while 0 is taken as a value. During startup preparation
// the call is dropped entirely, overrides included.
void AIActionMapWidget::NodeInteraction::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    if (m_view._startupPrepIsRunning)
        return;
    m_view.closeAllPickers(nullptr, false);
    if (maxXOverride >= 0)
        m_view._maxX = maxXOverride;
    if (maxYOverride >= 0)
        m_view._maxY = maxYOverride;
    // The resize runs from the event loop, after the caller has returned. It reads the extents
    // when it runs, so after several calls in a row the latest values count. With the view as
    // context object, the timer does nothing once the view is destroyed.
    QTimer::singleShot(1, &m_view, [this] { _adjustMapSizeToMax(); });
}

void AIActionMapWidget::NodeInteraction::_adjustMapSizeToMax()
{
    m_view.setMapSizeByMax(m_view._maxX, m_view._maxY, false, false);
}

// ---- Services for the QML -------------------------------------------------------

void AIActionMapWidget::NodeInteraction::endSwipeForAllNodes(QQuickItem *except)
{
    // Starts where the hit tests do, so the task list's header is passed over here too. Nodes that
    // lack one of the two functions simply skip it.
    for (int i = hitTestStart(); i < m_view._nodemap.size(); ++i) {
        QQuickItem *node = m_view._nodemap.at(i);
        if (!node || node == except)
            continue;
        callIfPresent(node, "endSwipeAction");
        callIfPresent(node, "hideAccessoryButtons");
    }
}

// Does no copying itself: it closes the pickers and then emits one of two signals, and the flag
// decides which one the listeners get.
void AIActionMapWidget::NodeInteraction::duplicateCurrentItem(bool autoEdit)
{
    m_view.closeAllPickers(nullptr, false);
    if (autoEdit)
        emit m_view.requestDuplicate();
    else
        emit m_view.requestDuplicatePlain();
}

// Rounded to whole pixels, and 0 as long as there is no scene root. The QML therefore gets a
// number at any time.
int AIActionMapWidget::NodeInteraction::rootObjectWidth() const
{
    return m_view._sceneRoot ? qRound(m_view._sceneRoot->width()) : 0;
}

int AIActionMapWidget::NodeInteraction::rootObjectHeight() const
{
    return m_view._sceneRoot ? qRound(m_view._sceneRoot->height()) : 0;
}

int AIActionMapWidget::NodeInteraction::rootObjectStatusBarHeight() const
{
    // A root that does not declare the property yields an invalid variant and so 0, the same as
    // having no root.
    return m_view._sceneRoot ? m_view._sceneRoot->property(names::statusBarTopInset).toInt() : 0;
}

int AIActionMapWidget::NodeInteraction::rootObjectNavigationBarHeaderHeight() const
{
    return m_view._sceneRoot ? m_view._sceneRoot->property(names::navigationBarHeaderHeight).toInt() : 0;
}

int AIActionMapWidget::NodeInteraction::rootObjectFooterInsetHeight() const
{
    return m_view._sceneRoot ? m_view._sceneRoot->property(names::navigationBarBottomInset).toInt() : 0;
}

// Reads the setting anew on each call, so a change takes effect without a restart. Both a missing
// entry and one that is no number fall back to 1.
int AIActionMapWidget::NodeInteraction::itemDoubleClickDefaultBehaviour() const
{
    bool ok = false;
    const int value = QSettings().value(QStringLiteral("itemDefaultEditor"), 1).toInt(&ok);
    return ok ? value : 1;
}

void AIActionMapWidget::NodeInteraction::showInputMethod()
{
    // The desktop window declares no on-screen keyboard; a root that does
    // is asked.
    callIfPresent(m_view._applicationRoot, names::showInputMethod);
}

// Like its counterpart, this does nothing when there is no application root or the root lacks the
// function.
void AIActionMapWidget::NodeInteraction::hideInputMethod()
{
    callIfPresent(m_view._applicationRoot, names::hideInputMethod);
}

QString AIActionMapWidget::NodeInteraction::projectIconPath(const QString &uid, const QString &type,
                                                            const QString &category, const QString &flagged,
                                                            int iconStyle, bool multiColorIcons) const
{
    // The first four arguments are all strings, so a swapped pair would still compile; keep their
    // order the same here and in the view's member below.
    return XAHelper::projectIconPath(uid, type, category, flagged, iconStyle, multiColorIcons);
}

QColor AIActionMapWidget::NodeInteraction::addAlphaToColor(const QColor &color, int alpha) const
{
    // Built from the three colour parts alone, so any transparency the given colour had is
    // replaced, not multiplied.
    QColor result(color.red(), color.green(), color.blue());
    // Keeps the value in the range QColor accepts: 300 becomes 255 and -5 becomes 0.
    result.setAlpha(std::clamp(alpha, 0, 255));
    return result;
}

// ---- What the view hands on ----------------------------------------------------

QQuickItem *TaskViewInteractionFace::nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                               QQuickItem *ignoreNode) const
{
    // This and the members below pass their arguments on unchanged and add no checks. They need
    // m_interaction to be set, as it is dereferenced directly.
    return self().m_interaction->nodeAtPos(pos, adjustScrollViewDisplacement, ignoreNode);
}

QQuickItem *TaskViewInteractionFace::nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                                  QQuickItem *ignoreNode) const
{
    return self().m_interaction->nodeAbovePos(pos, adjustScrollViewDisplacement, ignoreNode);
}

QQuickItem *TaskViewInteractionFace::nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                                  QQuickItem *ignoreNode) const
{
    return self().m_interaction->nodeBelowPos(pos, adjustScrollViewDisplacement, ignoreNode);
}

QList<QQuickItem *> TaskViewInteractionFace::nodesBetween(const QPoint &topPos, const QPoint &bottomPos,
                                                          bool adjustScrollViewDisplacement) const
{
    return self().m_interaction->nodesBetween(topPos, bottomPos, adjustScrollViewDisplacement);
}

// The position is taken in map coordinates, so a caller holding a viewport position has to add the
// scroll offset first.
QModelIndex TaskViewInteractionFace::indexAt(const QPoint &pos) const
{
    return self().m_interaction->indexAt(pos);
}

void TaskViewInteractionFace::cornerOn(int x, int y)
{
    self().m_interaction->cornerOn(x, y);
}

void TaskViewInteractionFace::centerOn(int x, int y)
{
    self().m_interaction->centerOn(x, y);
}

// A null node is allowed; the interaction ignores it.
void TaskViewInteractionFace::ensureVisible(QQuickItem *node)
{
    self().m_interaction->ensureVisible(node);
}

// The map still has its old size when this returns, because the adjustment is deferred by a timer.
void TaskViewInteractionFace::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    self().m_interaction->mapSizeChanged(maxXOverride, maxYOverride);
}

// Pass null to reset every node instead of sparing one.
void TaskViewInteractionFace::endSwipeForAllNodes(QQuickItem *except)
{
    self().m_interaction->endSwipeForAllNodes(except);
}

void TaskViewInteractionFace::duplicateCurrentItem(bool autoEdit)
{
    self().m_interaction->duplicateCurrentItem(autoEdit);
}

int TaskViewInteractionFace::rootObjectWidth() const
{
    return self().m_interaction->rootObjectWidth();
}

int TaskViewInteractionFace::rootObjectHeight() const
{
    return self().m_interaction->rootObjectHeight();
}

int TaskViewInteractionFace::rootObjectStatusBarHeight() const
{
    return self().m_interaction->rootObjectStatusBarHeight();
}

int TaskViewInteractionFace::rootObjectNavigationBarHeaderHeight() const
{
    return self().m_interaction->rootObjectNavigationBarHeaderHeight();
}

int TaskViewInteractionFace::rootObjectFooterInsetHeight() const
{
    return self().m_interaction->rootObjectFooterInsetHeight();
}

int TaskViewInteractionFace::itemDoubleClickDefaultBehaviour() const
{
    return self().m_interaction->itemDoubleClickDefaultBehaviour();
}

QString TaskViewInteractionFace::projectIconPath(const QString &uid, const QString &type, const QString &category,
                                                 const QString &flagged, int iconStyle, bool multiColorIcons) const
{
    return self().m_interaction->projectIconPath(uid, type, category, flagged, iconStyle, multiColorIcons);
}

QColor TaskViewInteractionFace::addAlphaToColor(const QColor &color, int alpha) const
{
    return self().m_interaction->addAlphaToColor(color, alpha);
}
