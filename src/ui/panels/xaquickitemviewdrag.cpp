/*
 * Tells clicks from drags on one item. A press sets m_pressed; passing the drag distance or a
 * double click clears it, so the release that follows emits no further click.
 */
#include "ui/panels/xaquickitemviewdrag.h"

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

XAQuickItemViewDrag::XAQuickItemViewDrag(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QMimeData *XAQuickItemViewDrag::createMimeData()
{
    // Directly connected handlers run before emit returns, so the map they fill is the one read
    // below.
    emit needsMimeDataForDrag();
    auto *data = new QMimeData;
    // A listed key without an entry in the map is skipped, and an entry whose key is not listed is
    // not offered.
    for (const QString &key : qAsConst(m_keys)) {
        const auto value = m_mimeData.constFind(key);
        if (value != m_mimeData.constEnd())
            data->setData(key, value->toString().toUtf8());
    }
    return data;
}

void XAQuickItemViewDrag::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->localPos();
    m_pressed = true;
    event->accept();
}

void XAQuickItemViewDrag::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || m_dragging || !m_dragEnabled)
        return;
    if ((event->localPos() - m_pressAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    m_pressed = false;
    m_dragging = true;
    // exec() runs its own event loop, in which this item can be deleted.
    QPointer<XAQuickItemViewDrag> self(this);
    auto *drag = new QDrag(this);
    drag->setMimeData(createMimeData());
    emit dragStarted();
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // The row may have gone with a rebuild the drop caused.
    if (!self)
        return;
    m_dragging = false;
    emit dragFinished(int(action));
}

void XAQuickItemViewDrag::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed)
        emit clicked(int(event->modifiers()));
    m_pressed = false;
}

void XAQuickItemViewDrag::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    emit doubleClicked(int(event->modifiers()));
}
