// The map's size and the nodes' widths: the extent the scroll view shows,
// following what the build placed.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/scenebuilder.h"

#include "app/qmlnames.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace names = QmlNames::TaskView;

void AIActionMapWidget::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust)
{
    const BuildProfileClock clock(m_buildProfile.sizingNs, m_buildProfile.depths.sizing);
    if (_startupPrepIsRunning)
        return;
    QQuickItem *container = sceneItem(names::container);
    QQuickItem *scrollView = sceneItem(names::scrollView);
    if (!container || !scrollView)
        return;
    const double u = _uiScale;
    const int vw = scrollView->property(names::viewportWidth).toInt();
    const int vh = scrollView->property(names::viewportHeight).toInt();

    switch (_mapStyle) {
    case TaskListStyle: {
        if (maxY < 0)
            return;
        // The scroll view does not answer its own size changes meanwhile.
        scrollView->setProperty(names::readjustingSize, true);
        if (forceYAdjust)
            container->setHeight(maxY);
        if (forceXAdjust)
            container->setWidth(maxX);
        const int target = vh >= maxY ? vh - (_sceneRoot ? _sceneRoot->property(names::actionBarHeight).toInt() : 0)
                                      : maxY;
        if (target != vh)
            container->setHeight(target);
        const int listWidth = int(std::trunc(vw - u * (_runsOnTinyScreen ? 4 : 12)));
        container->setWidth(listWidth - 22 * u);
        if (listWidth != _maxX || forceXAdjust) {
            _maxX = listWidth;
            adjustNodemapToWidth(listWidth);
        }
        scrollView->setProperty(names::readjustingSize, false);
        break;
    }
    case DashboardStyle:
        scrollView->setProperty(names::readjustingSize, true);
        if (forceYAdjust)
            container->setHeight(maxY);
        adjustDashboardPanelSize(_panelMaxItemHeight);
        container->setWidth(maxX);
        container->setHeight(maxY);
        scrollView->setProperty(names::readjustingSize, false);
        break;
    case KanbanStyle: {
        const int margin = int(std::trunc(32 * u));
        const int bottomMargin = margin + scrollView->property(names::viewportBottomInset).toInt();
        const int width = vw > maxX ? vw - margin : maxX;
        const int height = vh + bottomMargin > maxY ? vh - bottomMargin : maxY;
        const int scrollHeight = int(scrollView->height());
        const int laneLimit = scrollHeight - bottomMargin;
        if (scrollHeight != _maxY || forceYAdjust) {
            _maxY = scrollHeight;
            for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
                if (!lane)
                    continue;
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
        const int width = int(scrollView->width());
        const int height = int(scrollView->height());
        container->setWidth(width);
        container->setHeight(height);
        adjustMatrixPanelSize(width, height);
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

void AIActionMapWidget::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust)
{
    setMapSizeByMax(maxX, maxY, forceXAdjust, false);
}

void AIActionMapWidget::setMapSizeByMax(int maxX, int maxY)
{
    setMapSizeByMax(maxX, maxY, false, false);
}

namespace {

// Every list node ends at the same right edge, whatever its indentation.
void fitNodeToWidth(QQuickItem *node, int listWidth, qreal containerWidth)
{
    const qreal nodeWidth = listWidth - node->x();
    if (!qFuzzyCompare(node->width(), nodeWidth))
        node->setWidth(nodeWidth);
    node->setProperty("_itemContainerWidth", containerWidth);
}

} // namespace

void AIActionMapWidget::adjustNodemapToWidth(int width)
{
    const BuildProfileClock clock(m_buildProfile.sizingNs, m_buildProfile.depths.sizing);
    const int listWidth = width == -1 ? _maxX : width;
    QQuickItem *scrollView = sceneItem(names::scrollView);
    const qreal containerWidth = scrollView ? scrollView->width() : _maxX + 22;
    if (_calendarPreview)
        _calendarPreview->setWidth(containerWidth);
    // Rows still to be made take the same width.
    m_scene->setContainerWidth(containerWidth);
    for (QQuickItem *node : qAsConst(_nodemap))
        if (node)
            fitNodeToWidth(node, listWidth, containerWidth);
}

void AIActionMapWidget::adjustNodeToWidth(QQuickItem *nod, int width)
{
    // Map and board nodes keep their own width.
    if (!nod || _mapStyle == MindMapStyle || _mapStyle == WorkBreakdownStyle || _mapStyle == KanbanStyle)
        return;
    QQuickItem *scrollView = sceneItem(names::scrollView);
    fitNodeToWidth(nod, width == -1 ? _maxX : width, scrollView ? scrollView->width() : _maxX + 22);
}

void AIActionMapWidget::adjustNodemapByImplicitHeight()
{
    const BuildProfileClock clock(m_buildProfile.sizingNs, m_buildProfile.depths.sizing);
    if (_mapStyle != TaskListStyle)
        return;
    int y = int(std::trunc((_calendarPreview ? _calendarPreview->height() : 0) + 12 * _uiScale));
    for (int i = 1; i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node)
            continue;
        node->setY(y);
        y += int(node->height()) + _nodePadding;
    }
    if (!isSceneComplete()) {
        m_scene->restacked(y);
        setMapSizeByMax(_maxX, m_scene->pendingHeight(y), true, true);
    } else {
        setMapSizeByMax(_maxX, y, true, true);
    }
    revealLateNodes();
}

void AIActionMapWidget::hideAccessoryButtons()
{
    for (QQuickItem *node : qAsConst(_nodemap)) {
        if (node && node->property("itemType").toString().isEmpty()
            && node->property("accessoryButtonVisible").toBool())
            QMetaObject::invokeMethod(node, "hideAccessoryButtons");
    }
}
