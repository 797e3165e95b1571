// The map's size and the nodes' widths: the extent the scroll view shows,
// following what the build placed, and the matrix's quadrants laid out over
// the view.
// The bodies belong to the scene build (scenebuild.h); the view's members
// at the end of the file hand on to them.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuild.h"
#include "ui/taskview/scenebuilder.h"

#include "app/qmlnames.h"
#include "ui/taskview/nodeitem.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace names = QmlNames::TaskView;

// Fits the container to the content extent (maxX, maxY) and the viewport, by a rule of its own for
// each map style. It does nothing while the startup preparation runs or when the container or
// scroll view is absent. forceXAdjust matters to the list alone; forceYAdjust matters to the list,
// the dashboard and the board; the matrix and the default branch ignore both.
void AIActionMapWidget::SceneBuild::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust)
{
    const BuildProfileClock clock(m_view.m_buildProfile.sizingNs, m_view.m_buildProfile.depths.sizing);
    if (m_view._startupPrepIsRunning)
        return;
    QQuickItem *container = m_view.sceneItem(names::container);
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    if (!container || !scrollView)
        return;
    const double u = m_view._uiScale;
    const int vw = scrollView->property(names::viewportWidth).toInt();
    const int vh = scrollView->property(names::viewportHeight).toInt();

    switch (m_view._mapStyle) {
    case TaskListStyle: {
        // A negative height must leave before readjustingSize is raised; a return after that point
        // would leave the flag set on the scroll view.
        if (maxY < 0)
            return;
        // The scroll view does not answer its own size changes meanwhile.
        scrollView->setProperty(names::readjustingSize, true);
        if (forceYAdjust)
            container->setHeight(maxY);
        if (forceXAdjust)
            container->setWidth(maxX);
        const int actionBar =
            m_view._sceneRoot ? m_view._sceneRoot->property(names::actionBarHeight).toInt() : 0;
        // Content shorter than the viewport gets the viewport less the action bar: with vh 600, a
        // bar of 50 and maxY 400 the target is 550. With maxY 900 it is 900, and the list scrolls.
        const int target = vh >= maxY ? vh - actionBar : maxY;
        if (target != vh)
            container->setHeight(target);
        // With vw 400 and scale 1, the list is 388 wide on a normal screen and 396 on a tiny one.
        // The container is a further 22 scaled units narrower.
        const int listWidth = int(std::trunc(vw - u * (m_view._runsOnTinyScreen ? 4 : 12)));
        container->setWidth(listWidth - 22 * u);
        // _maxX remembers the last list width, so the walk over all nodes is skipped when neither
        // the width changed nor the caller forces it.
        if (listWidth != m_view._maxX || forceXAdjust) {
            m_view._maxX = listWidth;
            adjustNodemapToWidth(listWidth);
        }
        scrollView->setProperty(names::readjustingSize, false);
        break;
    }
    case DashboardStyle:
        scrollView->setProperty(names::readjustingSize, true);
        if (forceYAdjust)
            container->setHeight(maxY);
        m_view.adjustDashboardPanelSize(m_panelMaxItemHeight);
        // The dashboard takes the content extent as it stands, without raising it to the viewport
        // as the other scrolling styles do.
        container->setWidth(maxX);
        container->setHeight(maxY);
        scrollView->setProperty(names::readjustingSize, false);
        break;
    case KanbanStyle: {
        const int margin = int(std::trunc(32 * u));
        const int bottomMargin = margin + scrollView->property(names::viewportBottomInset).toInt();
        // A board narrower than the viewport fills it less one margin: at scale 1, vw 1000 and
        // maxX 700 give 968, while maxX 1200 stays 1200.
        const int width = vw > maxX ? vw - margin : maxX;
        const int height = vh + bottomMargin > maxY ? vh - bottomMargin : maxY;
        const int scrollHeight = int(scrollView->height());
        const int laneLimit = scrollHeight - bottomMargin;
        // For the board, _maxY holds the scroll view's height and not the content's. It serves to
        // notice a height change, so lanes are resized only then or when forced.
        if (scrollHeight != m_view._maxY || forceYAdjust) {
            m_view._maxY = scrollHeight;
            for (QQuickItem *lane : qAsConst(m_view._kanbanswimlanemap)) {
                if (!lane)
                    continue;
                // A lane takes the larger of its two reported heights, cut at laneLimit. With a
                // scroll height of 700 and a bottom margin of 32 the limit is 668: a lane of 900
                // becomes 668, one of 300 stays 300.
                const int content = std::max(lane->property("laneContentHeight").toInt(),
                                             lane->property("laneMaxHeight").toInt());
                lane->setHeight(std::min(content, laneLimit));
            }
        }
        container->setWidth(width);
        container->setHeight(std::min(height, laneLimit));
        break;
    }
    case EisenhowerStyle: {
        // The matrix ignores maxX and maxY and fills the scroll view itself; its quadrants are
        // then laid out from the same two numbers.
        const int width = int(scrollView->width());
        const int height = int(scrollView->height());
        container->setWidth(width);
        container->setHeight(height);
        m_view.adjustMatrixPanelSize(width, height);
        break;
    }
    default: {
        // The maps and the Gantt style: the content, or the viewport less a
        // margin when the content is smaller.
        const int margin = int(std::trunc(32 * u));
        container->setWidth(vw > maxX ? vw - margin : maxX);
        container->setHeight(vh > maxY ? vh - margin : maxY);
        break;
    }
    }
}

namespace {

// Every list node ends at the same right edge, whatever its indentation.
void fitNodeToWidth(QQuickItem *node, int listWidth, qreal containerWidth)
{
    // The indentation is taken off the width: at a list width of 388, a node at x 36 becomes 352
    // wide and still ends at 388. The node's x must therefore be set before this runs.
    const qreal nodeWidth = listWidth - node->x();
    if (!qFuzzyCompare(node->width(), nodeWidth))
        node->setWidth(nodeWidth);
    node->setProperty("_itemContainerWidth", containerWidth);
}

} // namespace

// Refits all nodes to the list width; -1 stands for the width kept in _maxX. There is no check of
// the map style here, unlike in adjustNodeToWidth, so the caller has to know that the nodes are
// list rows.
void AIActionMapWidget::SceneBuild::adjustNodemapToWidth(int width)
{
    const BuildProfileClock clock(m_view.m_buildProfile.sizingNs, m_view.m_buildProfile.depths.sizing);
    const int listWidth = width == -1 ? m_view._maxX : width;
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    const qreal containerWidth = scrollView ? scrollView->width() : m_view._maxX + 22;
    if (m_view._calendarPreview)
        m_view._calendarPreview->setWidth(containerWidth);
    // Rows still to be made take the same width.
    m_scene->setContainerWidth(containerWidth);
    for (QQuickItem *node : qAsConst(m_view._nodemap))
        if (node)
            fitNodeToWidth(node, listWidth, containerWidth);
}

void AIActionMapWidget::SceneBuild::adjustNodeToWidth(QQuickItem *nod, int width)
{
    // Map and board nodes keep their own width.
    const XA_MapStyles style = m_view._mapStyle;
    if (!nod || style == MindMapStyle || style == WorkBreakdownStyle || style == KanbanStyle)
        return;
    QQuickItem *scrollView = m_view.sceneItem(names::scrollView);
    fitNodeToWidth(nod, width == -1 ? m_view._maxX : width, scrollView ? scrollView->width() : m_view._maxX + 22);
}

// Stacks the list's rows again from their present heights, then resizes the map to the new end.
// Other styles are left alone.
void AIActionMapWidget::SceneBuild::adjustNodemapByImplicitHeight()
{
    const BuildProfileClock clock(m_view.m_buildProfile.sizingNs, m_view.m_buildProfile.depths.sizing);
    if (m_view._mapStyle != TaskListStyle)
        return;
    int y = int(std::trunc((m_view._calendarPreview ? m_view._calendarPreview->height() : 0) + 12 * m_view._uiScale));
    // The walk starts at 1, so entry 0 keeps its place. With no calendar preview, scale 1 and
    // padding 4, rows 40 and 60 high land at y 12 and 56, and y ends at 120, the last padding
    // included.
    for (int i = 1; i < m_view._nodemap.size(); ++i) {
        QQuickItem *node = m_view._nodemap.at(i);
        if (!node)
            continue;
        node->setY(y);
        y += int(node->height()) + m_view._nodePadding;
    }
    // While rows are still to be made, the scene first learns where the placed rows now end, and
    // the map is sized by the pending height instead of that end.
    if (!isSceneComplete()) {
        m_scene->restacked(y);
        setMapSizeByMax(m_view._maxX, m_scene->pendingHeight(y), true, true);
    } else {
        setMapSizeByMax(m_view._maxX, y, true, true);
    }
    revealLateNodes();
}

void AIActionMapWidget::SceneBuild::hideAccessoryButtons()
{
    for (QQuickItem *node : qAsConst(m_view._nodemap)) {
        // A node that lacks the property yields an invalid QVariant, which reads as false, so the
        // hide function is invoked only on untyped nodes that report visible buttons.
        if (node && NodeItem::typeOf(node).isEmpty()
            && node->property("accessoryButtonVisible").toBool())
            QMetaObject::invokeMethod(node, "hideAccessoryButtons");
    }
}

// ---- What the view hands on ----------------------------------------------------

void TaskViewSceneFace::adjustNodemapToWidth(int width)
{
    self().m_build->adjustNodemapToWidth(width);
}

void TaskViewSceneFace::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust)
{
    self().m_build->setMapSizeByMax(maxX, maxY, forceXAdjust, forceYAdjust);
}

void TaskViewSceneFace::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust)
{
    self().m_build->setMapSizeByMax(maxX, maxY, forceXAdjust, false);
}

// Without the force flags, list nodes are refitted only if the list width changed, and board lanes
// only if the scroll view's height did.
void TaskViewSceneFace::setMapSizeByMax(int maxX, int maxY)
{
    self().m_build->setMapSizeByMax(maxX, maxY, false, false);
}

void TaskViewSceneFace::adjustNodeToWidth(QQuickItem *nod, int width)
{
    self().m_build->adjustNodeToWidth(nod, width);
}

void TaskViewSceneFace::adjustNodemapByImplicitHeight()
{
    self().m_build->adjustNodemapByImplicitHeight();
}

void TaskViewSceneFace::hideAccessoryButtons()
{
    self().m_build->hideAccessoryButtons();
}

// ---- The matrix's quadrants -----------------------------------------------------

void TaskViewSceneFace::adjustMatrixPanelSize(int width, int height)
{
    // Zero for either side means the scroll view's own size on that side. If there is no scroll
    // view to ask, the panels stay as they are.
    if (width == 0 || height == 0) {
        const QQuickItem *scrollView = sceneItem(names::scrollView);
        if (!scrollView)
            return;
        if (width == 0)
            width = qRound(scrollView->width());
        if (height == 0)
            height = qRound(scrollView->height());
    }
    const int margin = int(std::trunc(_uiScale * (_runsOnTinyScreen ? 4 : 12)));
    // Three margins are shared out: left, middle and right. A width of 1000 with margin 12 gives
    // panels of 482, at x 12 and 506, the second ending at 988.
    const int panelWidth = (width - 3 * margin) / 2;
    const int panelHeight = (height - 3 * margin) / 2;

    int bottom = 0;
    for (int i = 0; i < _dashboardframemap.size(); ++i) {
        QQuickItem *panel = _dashboardframemap.at(i);
        const int x = i % 2 == 0 ? margin : 2 * margin + panelWidth;
        // Integer division gives the row, so panels 0 and 1 share the top and 2 and 3 the next.
        // The position is worked out before the null check, so a missing panel keeps its gap.
        const int y = margin + (i / 2) * (panelHeight + margin);
        bottom = y + panelHeight;
        if (!panel)
            continue;
        panel->setX(x);
        panel->setY(y);
        panel->setWidth(panelWidth);
        panel->setHeight(panelHeight);
    }
    _maxY = _dashboardframemap.isEmpty() ? 3 * margin : bottom + 2 * margin;

    // Every task node fits the width of its quadrant.
    const qreal nodeWidth = panelWidth - 4 * _uiScale;
    for (QQuickItem *node : qAsConst(_nodemap))
        if (node)
            node->setWidth(nodeWidth);
}
