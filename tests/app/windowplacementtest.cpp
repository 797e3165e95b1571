/*
 * Gives WindowPlacement::placedFrame a wanted size, the main window's rectangle and the screen
 * area, and compares the rectangle it returns. The expected values follow from cutting the size to
 * the screen, centring it on the main window and then shifting it back inside.
 */
#include "app/windowplacement.h"
#include "support/testregistry.h"

#include <QTest>

// Side windows open over the main window and wholly inside its screen.
class WindowPlacementTest : public QObject
{
    Q_OBJECT
private slots:
    void frameLiesInsideTheScreen_data();
    void frameLiesInsideTheScreen();
};

void WindowPlacementTest::frameLiesInsideTheScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1600, 1000);
    QTest::newRow("centred on the main window") << QSize(648, 514) << QRect(100, 50, 1200, 800) << screen
                                                << QRect(376, 193, 648, 514);
    // Centring gives x = 1300 + (600 - 508) / 2 = 1346, whose right edge 1854 is past 1600, so x
    // becomes 1600 - 508 = 1092.
    QTest::newRow("main window at the right edge: moved left") << QSize(508, 654) << QRect(1300, 100, 600, 800)
                                                               << screen << QRect(1092, 173, 508, 654);
    QTest::newRow("main window above the screen: moved down") << QSize(508, 654) << QRect(200, -600, 800, 700)
                                                              << screen << QRect(346, 0, 508, 654);
    QTest::newRow("taller than the screen: shrunk to it") << QSize(508, 1300) << QRect(0, 0, 1600, 1000) << screen
                                                          << QRect(546, 0, 508, 1000);
    // A default QRect is null, so the screen takes its place: (1600 - 400) / 2 = 600.
    QTest::newRow("no main window: centred on the screen") << QSize(400, 300) << QRect() << screen
                                                           << QRect(600, 350, 400, 300);
    // The screen area starts at (1600, 28), so limits must be taken from its origin and not from
    // 0.
    QTest::newRow("second screen with a panel at its top")
        << QSize(648, 514) << QRect(1700, 0, 800, 600) << QRect(1600, 28, 1280, 996) << QRect(1776, 43, 648, 514);
}

void WindowPlacementTest::frameLiesInsideTheScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, anchor);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect placed = WindowPlacement::placedFrame(frame, anchor, screen);
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
}

KESTRUNE_TEST(WindowPlacementTest)
#include "windowplacementtest.moc"
