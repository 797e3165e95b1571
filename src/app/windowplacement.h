#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWindow;

// Where a side window (preferences, a note, About) opens: over the main
// window and wholly inside the screen that shows it, frame and title bar
// included, whatever the window manager's own placement would do.
class WindowPlacement
{
public:
    // The frame rectangle for a window whose frame is `frameSize`, centred
    // on `anchorFrame` (an empty rectangle: on `available`) and moved and,
    // when it is larger, shrunk into `available`.
    [[nodiscard]] static QRect placedFrame(const QSize &frameSize, const QRect &anchorFrame, const QRect &available);

    // Places `window` (not shown yet, or shown) by placedFrame on the screen
    // of `anchor` (the primary screen without one). Before the first showing
    // the frame is not known; a usual title bar and border are assumed.
    static void placeInside(QWindow *window, const QWindow *anchor);

    // The frame assumed around a window whose frame is not known yet.
    static QMargins assumedFrame();
};
