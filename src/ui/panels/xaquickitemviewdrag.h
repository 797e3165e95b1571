#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

class QMimeData;

// A drag source over a row: a press and a move past the drag distance ask
// the row for its data (needsMimeDataForDrag) and start a drag that offers
// the map's entries under the listed types. Clicks and double clicks pass
// through as signals with the keyboard modifiers.
class XAQuickItemViewDrag : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER m_label NOTIFY labelChanged)
    Q_PROPERTY(bool multiSelection MEMBER m_multiSelection NOTIFY multiSelectionChanged)
    Q_PROPERTY(bool inSwipeAction MEMBER m_inSwipeAction NOTIFY inSwipeActionChanged)
    Q_PROPERTY(QStringList keys MEMBER m_keys NOTIFY keysChanged)
    Q_PROPERTY(QVariantMap mimeData MEMBER m_mimeData NOTIFY mimeDataChanged)
    Q_PROPERTY(bool dragEnabled MEMBER m_dragEnabled NOTIFY dragEnabledChanged)
public:
    explicit XAQuickItemViewDrag(QQuickItem *parent = nullptr);

    // What a drag would offer now: asks the row for its data first. The
    // caller owns the result; only the listed types that have data are in it.
    [[nodiscard]] QMimeData *createMimeData();

signals:
    void labelChanged();
    void multiSelectionChanged();
    void inSwipeActionChanged();
    void keysChanged();
    void mimeDataChanged();
    void dragEnabledChanged();
    void clicked(int modifiers);
    void doubleClicked(int modifiers);
    void needsMimeDataForDrag();
    void dragStarted();
    void dragFinished(int dropAction);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_label;
    bool m_multiSelection = false;
    bool m_inSwipeAction = false;
    QStringList m_keys;
    QVariantMap m_mimeData;
    bool m_dragEnabled = true;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
};
