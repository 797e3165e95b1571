/*
 * Judges what a Qt Quick window shows by its pixels, and drives the window with input from the X
 * server. grabFrame() makes the picture that the measuring functions take; they map an item to
 * image pixels, tally the colours there and treat the most frequent one as the ground. The input
 * functions run xdotool as a blocking child process. Clicks, key presses and focus changes then
 * run the event loop until the window has seen the result, while typeText() leaves that wait to
 * its caller.
 */
#include "support/screen/screencheck.h"

#include <QDir>
#include <QImage>
#include <QHash>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kestrune::test {

QString screenshotPath(const QString &fileName)
{
    QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::currentPath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

QImage grabFrame(QQuickWindow *window, const QString &fileName)
{
    if (!window)
        return QImage();
    // A frame drawn after every pending change: bindings ran, the scene graph
    // synchronised, the picture is what the user would see now.
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    // The spy must exist before the update is asked for, or a swap could pass uncounted. If no
    // swap comes within five seconds, the grab goes ahead all the same.
    window->update();
    if (swapped.isEmpty())
        swapped.wait(5000);
    QImage image = window->grabWindow();
    if (!image.isNull() && !fileName.isEmpty())
        image.save(screenshotPath(fileName));
    return image;
}

// Tallies the colours and counts all but the most frequent as ink: 1000 pixels with 950 white and
// 50 black give 0.05. Smoothed edge pixels have colours of their own and count as ink too.
double inkShare(const QImage &image, const QRect &rect)
{
    // Only the part inside the image is measured, and the total below is that part's size.
    // Returning early for an empty part also avoids a division by zero.
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return 0.0;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    int ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ground = std::max(ground, it.value());
    const int total = area.width() * area.height();
    return double(total - ground) / total;
}

QString shownProblem(QQuickWindow *window, const QImage &image, QQuickItem *item)
{
    if (!item)
        return QStringLiteral("not found");
    const QString name = item->objectName().isEmpty() ? item->property("text").toString() : item->objectName();
    // opacity() is an item's own value, not multiplied by its ancestors', so the whole parent
    // chain has to be walked to find a transparent one.
    for (const QQuickItem *step = item; step; step = step->parentItem()) {
        if (!step->isVisible() || step->opacity() <= 0.0)
            return name + QStringLiteral(": hidden");
    }
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect inWindow(QPoint(0, 0), window->size());
    // toAlignedRect() rounds outwards, so an item that ends at 800.5 in a window 800 wide already
    // counts as outside.
    if (!inWindow.contains(scene.toAlignedRect()))
        return name + QStringLiteral(": outside the window");
    // The picture may be larger than the window on a high-density screen.
    const qreal ratio = window->width() > 0 ? qreal(image.width()) / window->width() : 1.0;
    // With a 1600 pixel image of an 800 wide window the ratio is 2, and an item at (10, 20) is
    // measured from pixel (20, 40).
    const QRect pixels(QPointF(scene.topLeft() * ratio).toPoint(), QPointF(scene.bottomRight() * ratio).toPoint());
    const double ink = inkShare(image, pixels);
    if (ink < kMinimumInk)
        return name + QStringLiteral(": only %1 % ink").arg(ink * 100, 0, 'f', 2);
    return QString();
}

namespace {

// The rectangle `item` covers in `image`, a frame of `window`.
QRect pixelsOf(QQuickWindow *window, const QImage &image, QQuickItem *item)
{
    const qreal ratio = window->width() > 0 ? qreal(image.width()) / window->width() : 1.0;
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(QPointF(scene.topLeft() * ratio).toPoint(), QPointF(scene.bottomRight() * ratio).toPoint());
}

// How many pixels of each colour `rect` of `image` holds, and the colour
// most of them have.
QHash<QRgb, int> colorsOf(const QImage &image, const QRect &rect, QRgb *ground)
{
    QHash<QRgb, int> counts;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    *ground = 0;
    // A rectangle wholly outside the image gives an empty tally and leaves the ground at 0.
    // Between equally frequent colours the hash order decides, because only a strictly higher
    // count replaces the leader.
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            *ground = it.key();
        }
    }
    return counts;
}

} // namespace

// Compares grey values only: text of grey 100 on white gives 255 - 100 = 155. Two different hues
// of equal grey give 0, although their colours differ.
int brightnessSpread(QQuickWindow *window, const QImage &image, QQuickItem *item)
{
    if (!window || !item)
        return 0;
    QRgb ground = 0;
    const QHash<QRgb, int> counts = colorsOf(image, pixelsOf(window, image, item), &ground);
    int spread = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        spread = std::max(spread, std::abs(qGray(it.key()) - qGray(ground)));
    return spread;
}

// Starts at 1, the ratio of a colour with itself, so an empty or single-coloured rectangle yields
// 1. One outlying pixel is enough to set the result.
double shownContrast(const QImage &image, const QRect &rect)
{
    QRgb ground = 0;
    const QHash<QRgb, int> counts = colorsOf(image, rect, &ground);
    double contrast = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, contrastRatio(QColor(it.key()), QColor(ground)));
    return contrast;
}

double shownContrast(QQuickWindow *window, const QImage &image, QQuickItem *item)
{
    return window && item ? shownContrast(image, pixelsOf(window, image, item)) : 1.0;
}

bool sameColor(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The order of the colours does not matter, since the lighter one is always the numerator. Black
// and white give (1 + 0.05) / (0 + 0.05) = 21; the added 0.05 also keeps the divisor above zero.
double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &color) {
        // Undoes the sRGB gamma, as the weights below apply to linear light; near black the curve
        // is a straight line.
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString colorText(const QColor &color)
{
    return color.name(QColor::HexRgb);
}

} // namespace kestrune::test

namespace kestrune::test {

namespace {

// The X and Y that an xdotool command prints with --shell.
QPoint shellPosition(const QStringList &arguments)
{
    // Yields (-1, -1) when the command cannot start, takes too long or exits with an error. A
    // coordinate whose line is absent from the output also stays -1.
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000) || process.exitCode() != 0)
        return QPoint(-1, -1);
    QPoint at(-1, -1);
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

// Where a window's inside begins on the screen. Under a window manager
// "xdotool getwindowgeometry" adds the frame's offset once more (20 pixels
// of title bar under openbox) and names a place the pointer never is;
// xwininfo reads the inside's own corner.
QPoint windowOrigin(const QString &window)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000) || process.exitCode() != 0)
        return QPoint(-1, -1);
    QPoint at(-1, -1);
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith("Absolute upper-left X:"))
            at.setX(text.mid(text.indexOf(':') + 1).trimmed().toInt());
        else if (text.startsWith("Absolute upper-left Y:"))
            at.setY(text.mid(text.indexOf(':') + 1).trimmed().toInt());
    }
    return at;
}

// "mousemove --sync" waits for the pointer to leave the place it is at, and
// when it is at the target already, it gives up only after 15 seconds. A
// move to where the pointer is goes without the wait.
QStringList withoutIdleWait(const QStringList &arguments)
{
    // For "mousemove --sync --window 42 10 20 click 1", sync becomes 1, window "42" and the target
    // (10, 20). The flag goes only when the pointer is already there; in every doubtful case the
    // arguments are returned unchanged.
    const int move = arguments.indexOf(QStringLiteral("mousemove"));
    if (move < 0)
        return arguments;
    int sync = -1;
    QString window;
    int at = move + 1;
    // Options that carry a value must step over it as well, or that value would be read as the X
    // coordinate.
    for (; at < arguments.size() && arguments.at(at).startsWith(QLatin1String("--")); ++at) {
        const QString option = arguments.at(at);
        if (option == QLatin1String("--sync"))
            sync = at;
        else if (option == QLatin1String("--window"))
            window = arguments.value(++at);
        else if (option == QLatin1String("--screen"))
            ++at;
    }
    bool xOk = false;
    bool yOk = false;
    const QPoint target(arguments.value(at).toInt(&xOk), arguments.value(at + 1).toInt(&yOk));
    if (sync < 0 || !xOk || !yOk)
        return arguments;
    QPoint origin(0, 0);
    // With --window the target is relative to that window, whereas getmouselocation reports screen
    // coordinates, so the window's origin is added before comparing. Without it the origin stays
    // (0, 0).
    if (!window.isEmpty()) {
        origin = windowOrigin(window);
        if (origin == QPoint(-1, -1))
            return arguments;
    }
    if (shellPosition({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}) != origin + target)
        return arguments;
    QStringList quick = arguments;
    // Only the flag is removed; commands chained after the move, such as a click, still run.
    quick.removeAt(sync);
    return quick;
}

} // namespace

// A run that times out or crashes also gives -1, and `output` is written only once the process has
// finished. The waits here do not run the event loop, so the events caused by the input reach the
// window after this returns, when the caller waits.
int xdotool(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), withoutIdleWait(arguments));
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool focusWindow(QQuickWindow *window)
{
    if (!window)
        return false;
    // The X server moves the focus first; Qt learns of it through events, hence the second wait
    // for the window to become active.
    if (xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}) != 0)
        return false;
    return QTest::qWaitForWindowActive(window);
}

} // namespace kestrune::test

namespace kestrune::test {

namespace {

// Counts events of one type that reach a window.
class EventCounter : public QObject
{
public:
    // Works as an event filter for as long as it lives, and the destructor takes it off again. The
    // watched object must outlive the counter, which holds a plain pointer to it.
    EventCounter(QObject *watched, QEvent::Type type)
        : m_watched(watched)
        , m_type(type)
    {
        m_watched->installEventFilter(this);
    }
    ~EventCounter() override { m_watched->removeEventFilter(this); }
    int count() const { return m_count; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == m_type)
            ++m_count;
        // Returning false lets the event travel on, so counting does not change what the window
        // receives.
        return false;
    }

private:
    QObject *m_watched;
    QEvent::Type m_type;
    int m_count = 0;
};

} // namespace

bool clickWithPointer(QQuickWindow *window, const QPoint &point)
{
    if (!window)
        return false;
    // Installed before the click is sent, so that its release cannot be missed.
    EventCounter releases(window, QEvent::MouseButtonRelease);
    if (xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                 QString::number(window->winId()), QString::number(point.x()), QString::number(point.y()),
                 QStringLiteral("click"), QStringLiteral("1")})
        != 0)
        return false;
    // The release is delivered when the counter sees it; the next check runs
    // after its handlers.
    return QTest::qWaitFor([&releases]() { return releases.count() > 0; }, 10000);
}

bool pressKeys(QQuickWindow *window, const QStringList &keys)
{
    if (!window)
        return false;
    EventCounter releases(window, QEvent::KeyRelease);
    if (xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys) != 0)
        return false;
    // At least as many, not exactly: a combination such as "ctrl+a" is one entry in `keys` but
    // releases two keys.
    return QTest::qWaitFor([&]() { return releases.count() >= keys.size(); }, 10000);
}

// Success means that xdotool exited with 0. The key events may still be waiting for the event
// loop.
bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), text}) == 0;
}

} // namespace kestrune::test
