#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace kestrune::test {

// Where a screen test keeps a picture for review: the lane's screenshot
// folder (KESTRUNE_SCREENSHOT_DIR, inside the build folder), else the
// current folder.
QString screenshotPath(const QString &fileName);

// What the window shows now, after its next frame; saved under `fileName`
// in the screenshot folder when a name is given.
QImage grabFrame(QQuickWindow *window, const QString &fileName = QString());

// The share (0..1) of pixels in `rect` that differ from the colour most
// pixels of `rect` have: the ink of a text or a drawing on its ground.
double inkShare(const QImage &image, const QRect &rect);

// The least ink share a shown text or drawing must have in its rectangle.
constexpr double kMinimumInk = 0.02;

// Empty when `item` is shown in `image` (a frame of `window`): visible with
// every ancestor, inside the window, and at least kMinimumInk in its
// rectangle; otherwise what is wrong, for the failure message.
QString shownProblem(QQuickWindow *window, const QImage &image, QQuickItem *item);

// How far, in brightness (0..255), the farthest pixel of `item`'s rectangle
// in `image` (a frame of `window`) lies from the colour most of its pixels
// have, its ground: a text drawn close to its ground is there but cannot be
// read.
int brightnessSpread(QQuickWindow *window, const QImage &image, QQuickItem *item);

// The least spread a text must have to be read.
constexpr int kReadableSpread = 96;

// The highest contrast ratio between the ground of `item`'s rectangle in
// `image` (the colour most of its pixels have) and any of its pixels: a mark
// or an icon stands out at 3 and more.
double shownContrast(QQuickWindow *window, const QImage &image, QQuickItem *item);
// The same for `rect` of `image`.
double shownContrast(const QImage &image, const QRect &rect);

// True when the two colours differ by at most `tolerance` in each channel.
bool sameColor(const QColor &a, const QColor &b, int tolerance = 2);

// The colour at a point, for messages: "#rrggbb".
QString colorText(const QColor &color);

// The contrast ratio of two colours as the accessibility guidelines reckon
// it, from 1 (the same) to 21 (black on white). Text reads at 4.5 and more.
double contrastRatio(const QColor &a, const QColor &b);

} // namespace kestrune::test

namespace kestrune::test {

// Runs xdotool with `arguments` on the lane's screen (real input through the
// X server); its exit code, -1 when it did not run.
int xdotool(const QStringList &arguments, QByteArray *output = nullptr);

// Gives the keyboard focus to `window` the way a user's click would, and
// waits until the server has moved it.
bool focusWindow(QQuickWindow *window);

} // namespace kestrune::test

namespace kestrune::test {

// Clicks the left button at `point` (window coordinates) with the screen's
// real pointer; returns once the window has handled the release.
bool clickWithPointer(QQuickWindow *window, const QPoint &point);

// Presses keys on the screen's real keyboard, each an xdotool key name or
// combination ("Return", "ctrl+a"), into the focused window; returns once the
// window has handled as many key releases as keys were pressed.
bool pressKeys(QQuickWindow *window, const QStringList &keys);

// Types `text` on the real keyboard into the focused window; the caller
// waits for what it should change.
bool typeText(const QString &text);

} // namespace kestrune::test
