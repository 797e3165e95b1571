#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QQuickItem>
#include <QVector>

class QSGNode;

// A connector between two task nodes: one to three axis-parallel segments
// inside the item's box, from its top-left to its bottom-right corner. The
// box may have a negative width or height (it then reaches left of or above
// the item's position). Drawn with the Qt Quick scene graph as one line
// strip through the segments' corner points.
class XAGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)
    // Set by the task view from the UI scale; the scene graph reads only
    // this value, never the settings.
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
public:
    enum XA_LineStyles {
        // along the top edge to the middle, across, along the bottom edge
        HorizontalVerticalHorizontal = 0,
        // down to the middle, across, down to the bottom-right corner
        VerticalHorizontalVertical = 1,
        // down the left edge, then along the bottom edge
        DownThenRight = 2
    };
    Q_ENUM(XA_LineStyles)

    explicit XAGraphicsLineItem(QQuickItem *parent = nullptr);
    ~XAGraphicsLineItem() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    int lineStyle() const { return m_lineStyle; }
    void setLineStyle(int style);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

    // The segments of a box of that size in item coordinates: its edges cut
    // toward zero to whole pixels; one segment for a flat box, none for an
    // unknown style.
    static QVector<QLineF> segmentsForBox(qreal width, qreal height, int lineStyle);
    // The corner points a line strip runs through to draw those segments.
    static QVector<QPointF> stripForSegments(const QVector<QLineF> &segments);

    QVector<QLineF> segments() const;

    // Frees the connector, as the view does when it takes it out of the
    // scene. A method of the type rather than a script function: a large map
    // has thousands of connectors, and each script function is an object of
    // its own on every one of them.
    Q_INVOKABLE void remove() { deleteLater(); }

signals:
    void colorChanged();
    void lineStyleChanged();
    void lineWidthChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *previous, UpdatePaintNodeData *data) override;

private:
    QColor m_color = Qt::black;
    int m_lineStyle = HorizontalVerticalHorizontal;
    qreal m_lineWidth = 1.0;
};
