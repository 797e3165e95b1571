/*
 * Checks the arithmetic that places the main window and the reading of the UI scale factor,
 * without opening a window. The placement functions are static and receive screen, scale, settings
 * and keys as arguments, so each table row describes a complete situation. Saved sizes go through
 * a temporary ini file, while uiScaleFactor() takes no argument and is tested through the
 * application's own settings, which are cleared around each row.
 */
#include "core/uiscale.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Where the main window comes up, for a given screen, scale factor,
// keyboard state and saved size.
class WindowGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    void firstRun_data();
    void firstRun();
    void savedSize_data();
    void savedSize();
    void scaleFactor_data();
    void scaleFactor();
};

void WindowGeometryTest::firstRun_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("expected");
    // The window starts 120 right of and 100 below the screen's corner and is 1480x880 where that
    // fits. The same margins stay free on the far sides: 1080 - 200 is exactly 880 in the next
    // row, and 1280x800 leaves only 1040x600.
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440) << 1.0 << QRect(120, 100, 1480, 880);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 1.0 << QRect(120, 100, 1480, 880);
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << 1.0 << QRect(120, 100, 1040, 600);
    // The offset counts from the screen's own corner: 1920 + 120 = 2040.
    QTest::newRow("second screen") << QRect(1920, 0, 2560, 1440) << 1.0 << QRect(2040, 100, 1480, 880);
    // The size scales but the margins do not. The width is 1480 * 1.5 = 2220; the height would be
    // 1320 and is cut to 1440 - 200 = 1240.
    QTest::newRow("factor 1.5 on 2560x1440") << QRect(0, 0, 2560, 1440) << 1.5 << QRect(120, 100, 2220, 1240);
}

void WindowGeometryTest::firstRun()
{
    QFETCH(QRect, screen);
    QFETCH(double, scale);
    QFETCH(QRect, expected);
    QCOMPARE(MainWindowQMLIntegrated::firstRunRectFor(screen, scale), expected);
}

void WindowGeometryTest::savedSize_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");
    // An invalid QVariant means that the key is not written at all.
    const QVariant none;
    const int noKeys = int(Qt::NoModifier);
    // Centred across, and 60 above the centre: x is (1920 - 1100) / 2 = 410 and y is (1080 - 650)
    // / 2 - 60 = 155.
    QTest::newRow("no saved size") << none << none << QSize(1920, 1080) << 1.0 << noKeys << QRect(410, 155, 1100, 650);
    // A saved size below 1100x650 is raised to it.
    QTest::newRow("saved 800x500") << QVariant(800) << QVariant(500) << QSize(1920, 1080) << 1.0 << noKeys
                                   << QRect(410, 155, 1100, 650);
    // Here y would be (1080 - 1000) / 2 - 60 = -20, so the lower bound of 30 applies.
    QTest::newRow("y never below 30") << QVariant(1200) << QVariant(1000) << QSize(1920, 1080) << 1.0 << noKeys
                                      << QRect(360, 30, 1200, 1000);
    QTest::newRow("saved 1400x900 on 2560x1440") << QVariant(1400) << QVariant(900) << QSize(2560, 1440) << 1.0 << noKeys
                                                 << QRect(580, 210, 1400, 900);
    // Alt gives a fixed 1366x768 but keeps the position worked out for 1100x650, so this window is
    // not centred.
    QTest::newRow("Alt alone") << none << none << QSize(1920, 1080) << 1.0 << int(Qt::AltModifier)
                               << QRect(410, 155, 1366, 768);
    QTest::newRow("Alt with Shift") << none << none << QSize(1920, 1080) << 1.0
                                    << int(Qt::AltModifier | Qt::ShiftModifier) << QRect(410, 155, 1100, 650);
    // The minimum size and the top bound scale too: 1100x650 becomes 3300x1950 and 30 becomes 90.
    QTest::newRow("factor 3 on 3840x2160") << none << none << QSize(3840, 2160) << 3.0 << noKeys
                                           << QRect(270, 90, 3300, 1950);
    // A size saved on a larger monitor is cut to this screen.
    QTest::newRow("saved 3000x2000 on 1920x1080") << QVariant(3000) << QVariant(2000) << QSize(1920, 1080) << 1.0
                                                  << noKeys << QRect(0, 30, 1920, 1050);
    // Damaged settings fall back to the defaults.
    QTest::newRow("text") << QVariant(QStringLiteral("wide")) << QVariant(QStringLiteral("tall")) << QSize(1920, 1080)
                          << 1.0 << noKeys << QRect(410, 155, 1100, 650);
    // The default depends on the screen: 1280x720 is half of 2560x1440, while half of 1920x1080
    // would fall below 1100x650.
    QTest::newRow("negative") << QVariant(-800) << QVariant(-500) << QSize(2560, 1440) << 1.0 << noKeys
                              << QRect(640, 300, 1280, 720);
    // Values far out of range must survive the conversion to int and end up cut to the screen. The
    // height is 1080 - 30 = 1050, which leaves room for the top bound.
    QTest::newRow("huge") << QVariant(QStringLiteral("1e300")) << QVariant(2147483647) << QSize(1920, 1080) << 1.0
                          << noKeys << QRect(0, 30, 1920, 1050);
    // Width and height count only as a pair; with one missing, the saved 1500 is ignored.
    QTest::newRow("only a width") << QVariant(1500) << none << QSize(2560, 1440) << 1.0 << noKeys
                                  << QRect(640, 300, 1280, 720);
}

void WindowGeometryTest::savedSize()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    QTemporaryDir dir;
    // A new file for each row keeps values from carrying over. The directory is declared first, so
    // it outlives the settings object, which may still write when it is destroyed.
    QSettings settings(dir.filePath(QStringLiteral("geometry.ini")), QSettings::IniFormat);
    if (width.isValid())
        settings.setValue(QStringLiteral("MainWindow/width"), width);
    if (height.isValid())
        settings.setValue(QStringLiteral("MainWindow/height"), height);
    const QRect rect =
        MainWindowQMLIntegrated::windowRectFor(settings, screen, scale, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(rect, expected);
    // Compares for equality, so Alt together with Shift is still checked. Only the fixed size of
    // Alt alone is exempt from the bounds.
    if (Qt::KeyboardModifiers(modifiers) != Qt::AltModifier) {
        QVERIFY(QRect(QPoint(0, 0), screen).contains(rect));
        QVERIFY(rect.top() >= int(30 * scale));
    }
}

void WindowGeometryTest::scaleFactor_data()
{
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QVariant>("factor");
    QTest::addColumn<double>("expected");
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 1.0;
    // With source 0 the stored factor is ignored.
    QTest::newRow("system source") << QVariant(0) << QVariant(3) << 1.0;
    // The stored factor is a code and not the multiplier itself: 1 stands for 1.5.
    QTest::newRow("factor 1") << QVariant(1) << QVariant(1) << 1.5;
    QTest::newRow("factor 3") << QVariant(1) << QVariant(3) << 3.0;
    // Codes outside the known range, here 0 and 5, and text give 1.0.
    QTest::newRow("factor 0") << QVariant(1) << QVariant(0) << 1.0;
    QTest::newRow("factor 5") << QVariant(1) << QVariant(5) << 1.0;
    QTest::newRow("text") << QVariant(1) << QVariant(QStringLiteral("big")) << 1.0;
}

void WindowGeometryTest::scaleFactor()
{
    QFETCH(QVariant, source);
    QFETCH(QVariant, factor);
    QFETCH(double, expected);
    QSettings settings;
    // Removes what earlier rows or other tests stored, so "nothing stored" really starts empty.
    settings.clear();
    if (source.isValid())
        settings.setValue(QStringLiteral("appUIScaleFactorSource"), source);
    if (factor.isValid())
        settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
    QCOMPARE(uiScaleFactor(), expected);
    settings.clear();
}

KESTRUNE_TEST(WindowGeometryTest)
#include "windowgeometrytest.moc"
