#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QQuickItem>
#include <QRectF>
#include <QVector>

// The background of a popover: a filled body and, when asked, a handle on
// one edge that points at what the popover belongs to, with a thin outline
// around both. Drawn from scene-graph geometry under OpenGL; the software
// scene graph draws no custom geometry, so there the same shape is painted
// into an image at the window's pixel ratio.
class XAPopOverItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(bool showHandle READ showHandle WRITE setShowHandle NOTIFY showHandleChanged)
public:
    // Where the handle sits and points: top, bottom, left or right.
    enum Direction {
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4
    };

    // What the item draws, in item coordinates: body-coloured rectangles and
    // polygons, then the outline (empty when there is none).
    struct Shape
    {
        QVector<QRectF> bodyRects;
        QVector<QPolygonF> bodyPolygons;
        QPolygonF frame;
    };

    explicit XAPopOverItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int direction() const { return m_direction; }
    void setDirection(int direction);
    bool showHandle() const { return m_showHandle; }
    void setShowHandle(bool showHandle);

    // The outline's colour, the same for every popover.
    static QColor frameColor();
    static Shape shapeFor(const QRectF &rect, int direction, bool showHandle);
    // The picture the software scene graph shows for an item of `size` at
    // `ratio` device pixels per pixel.
    static QImage pictureFor(const QSizeF &size, qreal ratio, const QColor &color, int direction, bool showHandle);

signals:
    void colorChanged();
    void directionChanged();
    void showHandleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = QColor(255, 255, 255, 240);
    int m_direction = Left;
    bool m_showHandle = false;
};
