/*
 * Works out a popover's fill and outline as plain geometry and draws them in one of two ways. The
 * setters only store a value and request a repaint; the scene graph then calls updatePaintNode(),
 * which takes the shape from shapeFor() and turns it into geometry nodes or, under the software
 * renderer, into one textured node made from pictureFor(). Both ways start from shapeFor(), so a
 * change to the popover's form belongs there. shapeFor() and pictureFor() read no member state;
 * their results depend on the arguments alone.
 */
#include "app/xapopoveritem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>

#include <cmath>

namespace {

// In item coordinates: the handle is 16 wide where it meets the body, and its tip stands 8 out
// from it.
constexpr qreal kHandleHalfBase = 8;
constexpr qreal kHandleDepth = 8;

qreal whole(qreal value)
{
    return std::trunc(value);
}

// The caller gets a node without a parent and has to append it to the tree. Geometry and material
// are deleted with the node, through the two Owns flags.
QSGGeometryNode *filledNode(const QPolygonF &points, const QColor &color, bool blend)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), points.size());
    // Every body polygon is convex: a fan from its first corner fills it.
    geometry->setDrawingMode(QSGGeometry::DrawTriangleFan);
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        vertices[i].set(float(points.at(i).x()), float(points.at(i).y()));
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    // Has to follow setColor(), which sets this flag itself from the colour's alpha.
    material->setFlag(QSGMaterial::Blending, blend);
    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

// Goes round the rectangle in order, as a triangle fan needs it; a crossing order would leave part
// of the area unfilled.
QPolygonF corners(const QRectF &rect)
{
    return QPolygonF({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()});
}

// A line strip does not close itself, so the points must end with the first one again, as each
// frame built in shapeFor() does.
QSGGeometryNode *lineStripNode(const QPolygonF &points, const QColor &color)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), points.size());
    geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
    geometry->setLineWidth(1);
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        vertices[i].set(float(points.at(i).x()), float(points.at(i).y()));
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    material->setFlag(QSGMaterial::Blending, true);
    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

XAPopOverItem::XAPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode() for the item.
    setFlag(ItemHasContents, true);
}

void XAPopOverItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

// Takes any number unchecked: a value outside the enum gives an empty shape while the handle is
// shown and makes no difference while it is hidden.
void XAPopOverItem::setDirection(int direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    update();
    emit directionChanged();
}

void XAPopOverItem::setShowHandle(bool showHandle)
{
    if (showHandle == m_showHandle)
        return;
    m_showHandle = showHandle;
    update();
    emit showHandleChanged();
}

QColor XAPopOverItem::frameColor()
{
    return QColor(0x6c, 0x77, 0x84);
}

XAPopOverItem::Shape XAPopOverItem::shapeFor(const QRectF &rect, int direction, bool showHandle)
{
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    const qreal cx = x + w / 2;
    const qreal cy = y + h / 2;
    const qreal b = kHandleHalfBase;
    const qreal d = kHandleDepth;
    Shape shape;
    if (!showHandle) {
        // The two rectangles overlap on purpose of the rim: a translucent colour covers the inside
        // twice and the outermost unit once. With alpha 240 the rim is about 94% opaque and the
        // inside about 99.7%; with an opaque colour no rim shows.
        shape.bodyRects = {QRectF(x + 1, y + 1, w - 2, h - 2), QRectF(x, y, w, h)};
        return shape;
    }
    switch (direction) {
    // The handle's depth is taken out of the given rectangle. For 200 x 100 at the origin the tip
    // is (100, 0), its base runs from (92, 8) to (108, 8), and the body fills y 8 to 100.
    case Up:
        shape.bodyPolygons = {QPolygonF({{whole(cx + b), y + d}, {cx, y}, {whole(cx - b), y + d}})};
        shape.bodyRects = {QRectF(x, y + d, w - 1, h - d)};
        shape.frame = QPolygonF({{x, y + h},
                                 {x + w - 1, y + h},
                                 {x + w - 1, y + d},
                                 {whole(cx + b), y + d},
                                 {cx, y},
                                 {whole(cx - b), y + d},
                                 {x, y + d},
                                 {x, y + h}});
        break;
    // Body and handle are a single polygon here, so bodyRects stays empty. For 200 x 100 the
    // body's lower edge is at y 92 and the tip at (100, 100).
    case Down:
        shape.bodyPolygons = {QPolygonF({{x, y + 1},
                                         {x + w - 1, y + 1},
                                         {x + w - 1, y + h - d},
                                         {whole(cx + b), y + h - d},
                                         {cx, y + h},
                                         {whole(cx - b), y + h - d},
                                         {x, y + h - d}})};
        shape.frame = QPolygonF({{x, y + 1},
                                 {x + w - 1, y + 1},
                                 {x + w - 1, y + h - d},
                                 {whole(cx + b), y + h - d},
                                 {cx, y + h},
                                 {whole(cx - b), y + h - d},
                                 {x, y + h - d},
                                 {x, y + 1}});
        break;
    // As for Up, turned to the side: for 200 x 100 the tip is (0, 50) and the base lies at x 8,
    // from y 42 to 58.
    case Left:
        shape.bodyPolygons = {QPolygonF({{x + d, whole(cy + b)}, {x, cy}, {x + d, whole(cy - b)}})};
        shape.bodyRects = {QRectF(x + d, y + 1, w - d, h)};
        shape.frame = QPolygonF({{x + d, y + 1},
                                 {x + w, y + 1},
                                 {x + w, y + h},
                                 {x + d, y + h},
                                 {x + d, whole(cy + b)},
                                 {x, cy},
                                 {x + d, whole(cy - b)},
                                 {x + d, y + 1}});
        break;
    case Right:
        shape.bodyPolygons = {QPolygonF({{x, y + 1},
                                         {x + w - d, y + 1},
                                         {x + w - d, whole(cy - b)},
                                         {x + w, cy},
                                         {x + w - d, whole(cy + b)},
                                         {x + w - d, y + h},
                                         {x, y + h}})};
        shape.frame = QPolygonF({{x, y + 1},
                                 {x + w - d, y + 1},
                                 {x + w - d, whole(cy - b)},
                                 {x + w, cy},
                                 {x + w - d, whole(cy + b)},
                                 {x + w - d, y + h},
                                 {x, y + h},
                                 {x, y + 1}});
        break;
    // The shape stays empty, which updatePaintNode() takes as nothing to draw.
    default:
        break;
    }
    return shape;
}

// Under the threaded render loop this runs on the render thread while the GUI thread waits, which
// is why the members can be read here without a lock.
QSGNode *XAPopOverItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QSGNode *root = oldNode ? oldNode : new QSGNode;
    // The nodes of the last picture go; each owns its geometry and material.
    while (QSGNode *child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    const QRectF rect = boundingRect();
    const Shape shape = shapeFor(rect, m_direction, m_showHandle);
    // The root is returned even without children, so the next call gets it back as oldNode.
    if (shape.bodyRects.isEmpty() && shape.bodyPolygons.isEmpty())
        return root;

    QQuickWindow *view = window();
    // A true result implies that there is a window, so the image branch below uses view without
    // asking again.
    const bool software = view && view->rendererInterface()
                          && view->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!software) {
        // Background first (polygons, then rectangles), then the frame step.
        for (const QPolygonF &polygon : shape.bodyPolygons)
            root->appendChildNode(filledNode(polygon, m_color, true));
        // The triangle of Up and Left meets the rectangle only along an edge, so a translucent
        // colour is not laid on twice there. The frame goes last to lie over the fill.
        if (m_showHandle) {
            for (const QRectF &body : shape.bodyRects)
                root->appendChildNode(filledNode(corners(body), m_color, m_color.alpha() < 255));
            root->appendChildNode(lineStripNode(shape.frame, frameColor()));
        } else {
            // Relies on shapeFor() giving exactly two rectangles when there is no handle.
            root->appendChildNode(filledNode(corners(shape.bodyRects.at(0)), m_color, m_color.alpha() < 255));
            root->appendChildNode(filledNode(corners(shape.bodyRects.at(1)), m_color, m_color.alpha() < 255));
        }
        return root;
    }

    // The software scene graph: the same picture as an image.
    const QImage image = pictureFor(rect.size(), view->effectiveDevicePixelRatio(), m_color, m_direction, m_showHandle);
    auto *node = new QSGSimpleTextureNode;
    node->setTexture(view->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    node->setOwnsTexture(true);
    // The rectangle is in item units, so an image with more pixels than that is shown at the
    // item's size, not enlarged.
    node->setRect(rect);
    node->setFlag(QSGNode::OwnedByParent, true);
    root->appendChildNode(node);
    return root;
}

QImage XAPopOverItem::pictureFor(const QSizeF &size, qreal ratio, const QColor &color, int direction, bool showHandle)
{
    // Rounds up so that no partial pixel is cut off: 101 units at ratio 1.25 are 126.25, hence 127
    // pixels. The minimum of 1 keeps an empty item from giving a null image, on which QPainter
    // cannot paint.
    const QSize pixels(std::max(1, int(std::ceil(size.width() * ratio))), std::max(1, int(std::ceil(size.height() * ratio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Shape shape = shapeFor(QRectF(QPointF(0, 0), size), direction, showHandle);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const QPolygonF &polygon : shape.bodyPolygons)
        painter.drawPolygon(polygon);
    for (const QRectF &body : shape.bodyRects)
        painter.fillRect(body, color);
    if (!shape.frame.isEmpty()) {
        QPen pen(frameColor());
        // The width counts in item units and is scaled with the painter: at ratio 2 the line is
        // two image pixels thick.
        pen.setWidthF(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Pixel centres, as the line strip of the other scene graph hits them.
        painter.drawPolyline(shape.frame.translated(0.5, 0.5));
    }
    return image;
}

void XAPopOverItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A mere move needs no repaint, because the shape is held in item coordinates.
    if (newGeometry.size() != oldGeometry.size())
        update();
}
