/*
 * Checks the two helpers the tour is built from: the wait that is counted in cycles, and the
 * writer that saves a picture of the window into a folder. Each test gets its own window from
 * init() and sets the cycle length it needs before it calls the controller.
 */
#include "mainwindowharness.h"

#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

// The tour's waits and its picture writer.
class TourWaitsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void waitProcessesEventsPerCycle_data();
    void waitProcessesEventsPerCycle();
    void screenshotIntoMissingFolderWritesNothing();

private:
    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void TourWaitsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void TourWaitsTest::cleanup()
{
    m_harness.reset();
}

void TourWaitsTest::waitProcessesEventsPerCycle_data()
{
    QTest::addColumn<int>("cycles");
    QTest::addColumn<int>("cycleMs");
    // With no cycles to wait for, the call must return at once. The cycle of a minute makes even a
    // single one by mistake exceed the limit of 1000 ms.
    QTest::newRow("none") << 0 << 60000;
    QTest::newRow("negative") << -3 << 60000;
    QTest::newRow("three short") << 3 << 20;
}

void TourWaitsTest::waitProcessesEventsPerCycle()
{
    QFETCH(int, cycles);
    QFETCH(int, cycleMs);
    m_controller->setTourCycleMilliseconds(cycleMs);
    bool delivered = false;
    // A queued call runs only when events are processed. The flag therefore shows that the wait
    // does so, even with zero or negative cycles.
    QMetaObject::invokeMethod(
        m_controller, [&delivered]() { delivered = true; }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    m_controller->waitForProcessing(cycles);
    QVERIFY(delivered);
    const qint64 elapsed = clock.elapsed();
    // Three cycles of 20 ms should take 60 ms, and 55 are accepted to allow for coarse timers.
    if (cycles <= 0)
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed))); // a cycle would take a minute
    else
        QVERIFY2(elapsed >= cycles * cycleMs - 5, qPrintable(QString::number(elapsed)));
}

void TourWaitsTest::screenshotIntoMissingFolderWritesNothing()
{
    m_controller->setTourCycleMilliseconds(1);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("not/there"));
    m_controller->saveScreenshot(QStringLiteral("Screenshot1"), missing);
    QVERIFY(!QDir(missing).exists());
    // Two levels are missing, "not" and "there". The empty parent shows that not even the first
    // was created.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

KESTRUNE_TEST(TourWaitsTest)
#include "tourwaitstest.moc"
