/*
 * Works out where a window's frame belongs and moves the window there. placeInside() adds the
 * frame margins to the client size, lets placedFrame() do the arithmetic, and takes the same
 * margins off again, so both conversions must use one set of margins.
 */
#include "app/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

QMargins WindowPlacement::assumedFrame()
{
    return QMargins(4, 30, 4, 4);
}

QRect WindowPlacement::placedFrame(const QSize &frameSize, const QRect &anchorFrame, const QRect &available)
{
    if (!available.isValid())
        return QRect(QPoint(0, 0), frameSize);
    const QSize size = frameSize.boundedTo(available.size());
    const QRect around = anchorFrame.isValid() ? anchorFrame : available;
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(around.center());
    // Into the screen: the right and bottom edges first, so that the title
    // bar at the top left stays reachable when nothing fits.
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() - size.width() + 1)));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() - size.height() + 1)));
    return frame;
}

void WindowPlacement::placeInside(QWindow *window, const QWindow *anchor)
{
    if (!window)
        return;
    QScreen *screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QMargins margins = window->frameMargins();
    if (margins.isNull())
        margins = assumedFrame();
    const QSize frameSize = window->size().grownBy(margins);
    const QRect anchorFrame = anchor && anchor->isVisible() ? anchor->frameGeometry() : QRect();
    const QRect frame = placedFrame(frameSize, anchorFrame, screen->availableGeometry());
    window->setScreen(screen);
    const QSize client = frame.size().shrunkBy(margins);
    // The sizes differ only when placedFrame() had to shrink the frame. The window's minimum size
    // wins over the shrinking.
    if (client != window->size())
        window->resize(client.expandedTo(window->minimumSize()));
    window->setFramePosition(frame.topLeft());
}
