/*
 * Draws a connector as one line strip in the Qt Quick scene graph, its shape derived from the
 * item's own width, height and line style. A changed property schedules a repaint, and
 * updatePaintNode() then turns the box into segments, joins these into corner points and uploads
 * them as vertices. The two static helpers use only their arguments, so the geometry can be worked
 * out without a scene.
 */
#include "ui/taskview/xagraphicslineitem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>

#include <algorithm>
#include <cmath>
#include <cstdlib>

XAGraphicsLineItem::XAGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode() and nothing is drawn.
    setFlag(ItemHasContents, true);
}

XAGraphicsLineItem::~XAGraphicsLineItem() = default;

void XAGraphicsLineItem::setColor(const QColor &color)
{
    // An unchanged value neither repaints nor emits, which also keeps two-way bindings from
    // looping.
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void XAGraphicsLineItem::setLineStyle(int style)
{
    if (m_lineStyle == style)
        return;
    m_lineStyle = style;
    update();
    emit lineStyleChanged();
}

void XAGraphicsLineItem::setLineWidth(qreal width)
{
    if (qFuzzyCompare(m_lineWidth, width))
        return;
    m_lineWidth = width;
    update();
    emit lineWidthChanged();
}

QVector<QLineF> XAGraphicsLineItem::segmentsForBox(qreal width, qreal height, int lineStyle)
{
    // The box's edges, cut toward zero; its origin is the item's own.
    const int left = 0;
    const int top = 0;
    const int right = int(std::trunc(width));
    const int bottom = int(std::trunc(height));
    const auto segment = [](int x1, int y1, int x2, int y2) {
        return QLineF(QPointF(x1, y1), QPointF(x2, y2));
    };
    // Tested after truncation and before the style, so a height of 0.9 gives one straight line
    // whatever the style.
    if (bottom == top)
        return {segment(left, top, right, bottom)};
    switch (lineStyle) {
    case HorizontalVerticalHorizontal: {
        // For a box of 101.7 by 40.9, right is 101, bottom 40 and midX 50: the corners are (0,0),
        // (50,0), (50,40) and (101,40).
        const int midX = std::min(left, right) + std::abs(right - left) / 2;
        return {segment(left, top, midX, top), segment(midX, top, midX, bottom),
                segment(midX, bottom, right, bottom)};
    }
    case VerticalHorizontalVertical: {
        const int midY = std::min(top, bottom) + std::abs(bottom - top) / 2;
        return {segment(left, top, left, midY), segment(left, midY, right, midY),
                segment(right, midY, right, bottom)};
    }
    case DownThenRight:
        return {segment(left, top, left, bottom), segment(left, bottom, right, bottom)};
    // An unknown style yields no segments, hence an empty strip and no visible line.
    default:
        return {};
    }
}

QVector<QPointF> XAGraphicsLineItem::stripForSegments(const QVector<QLineF> &segments)
{
    QVector<QPointF> points;
    if (segments.isEmpty())
        return points;
    // The segments join end to start, so their ends are the strip's corners.
    points.append(segments.first().p1());
    // Three segments give four points; a gap between segments would be drawn as a line too.
    for (const QLineF &segment : segments)
        points.append(segment.p2());
    return points;
}

QVector<QLineF> XAGraphicsLineItem::segments() const
{
    return segmentsForBox(width(), height(), m_lineStyle);
}

QSGNode *XAGraphicsLineItem::updatePaintNode(QSGNode *previous, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    // One geometry node per connector, kept across updates: every update
    // draws the current box only.
    auto *node = static_cast<QSGGeometryNode *>(previous);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
        node->setGeometry(geometry);
        // The node deletes its geometry, and below its material, when it is destroyed; without
        // these flags both would leak.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGFlatColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const QVector<QPointF> strip = stripForSegments(segments());
    QSGGeometry *geometry = node->geometry();
    // Resized on each update because the corner count varies with style and height; the vertex
    // pointer must be fetched afterwards.
    geometry->allocate(strip.size());
    geometry->setLineWidth(float(m_lineWidth));
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < strip.size(); ++i)
        vertices[i].set(float(strip.at(i).x()), float(strip.at(i).y()));
    node->markDirty(QSGNode::DirtyGeometry);

    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != m_color) {
        material->setColor(m_color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    return node;
}
