#include "mainwindowharness.h"

#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QQuickWindow>
#include <QTest>

#include <atomic>

namespace {

// Notes whether the window had drawn a frame when the first preload came.
class PreloadWatch : public QObject
{
    Q_OBJECT
public:
    explicit PreloadWatch(QQuickWindow *window)
        : m_window(window)
    {
        // Frames are swapped on the render thread.
        connect(
            window, &QQuickWindow::frameSwapped, this, [this] { m_drawn = true; }, Qt::DirectConnection);
        connect(window, SIGNAL(callsChanged()), this, SLOT(noted()));
    }

    bool preloaded = false;
    bool drawnBeforePreload = false;

public slots:
    void noted()
    {
        if (preloaded || !m_window->property("calls").toStringList().contains(QStringLiteral("preloadInspector")))
            return;
        preloaded = true;
        drawnBeforePreload = m_drawn;
    }

private:
    QQuickWindow *m_window;
    std::atomic<bool> m_drawn{false};
};

} // namespace

// On a drawn screen: what start-up leaves for later waits for the inbox's
// first frame. The preloads make panels the inbox does not show; made
// before that frame, they held it back by the time they took.
class StartupFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void preloadsWaitForTheFirstFrame();
};

void StartupFrameTest::preloadsWaitForTheFirstFrame()
{
    MainWindowHarness harness;
    QVERIFY(harness.open().isEmpty());
    // Without waits of their own, so that only the frame holds them back.
    harness.controller()->setPreloadDelays(0, 0);
    QVERIFY(harness.loadRoot());
    auto *window = qobject_cast<QQuickWindow *>(harness.root());
    QVERIFY(window);
    PreloadWatch watch(window);
    QVERIFY(harness.waitForFinalize());
    QTRY_VERIFY_WITH_TIMEOUT(watch.preloaded, 10000);
    QVERIFY2(watch.drawnBeforePreload, "the inspector was preloaded before the inbox's first frame");
}

KESTRUNE_TEST(StartupFrameTest)
#include "startupframetest.moc"
