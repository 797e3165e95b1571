/*
 * Composes a picture with its mirror image through XAUIHelper and probes the result pixel by
 * pixel. A two-colour PNG is written to a temporary folder and read back by path, so loading,
 * layout and fading are all exercised. The expected layout is the untouched picture, two
 * transparent rows, then a fading mirror that fills the rest. A path that yields no image must
 * give a null pixmap.
 */
#include "app/xauihelper.h"
#include "support/testregistry.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class XAUIHelperTest : public QObject
{
    Q_OBJECT
private slots:
    void reflectionBelowTheImage();
    void unreadableImageGivesEmptyPixmap();
};

void XAUIHelperTest::reflectionBelowTheImage()
{
    // Red above, blue in the bottom ten rows: the mirror starts with blue.
    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 70; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, y, Qt::blue);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preview.png"));
    QVERIFY(image.save(path));

    const QImage result = XAUIHelper::composeImageWithReflection(path).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(result.size(), QSize(100, 100));

    for (int x : {0, 50, 99}) {
        QCOMPARE(result.pixelColor(x, 0), QColor(Qt::red));
        QCOMPARE(result.pixelColor(x, 79), QColor(Qt::blue));
        QCOMPARE(result.pixelColor(x, 80).alpha(), 0);
        QCOMPARE(result.pixelColor(x, 81).alpha(), 0);
    }

    // The mirror: faint (about 0.8 × 0.24 of full opacity) at its top edge,
    // fading downwards, showing the image's bottom rows.
    const QColor top = result.pixelColor(50, 82);
    // Full opacity is 255, so 255 × 0.8 × 0.24 is about 49; the bounds leave room for rounding and
    // smoothing.
    QVERIFY2(top.alpha() > 35 && top.alpha() < 60, qPrintable(QString::number(top.alpha())));
    QCOMPARE(top.red(), 0);
    QVERIFY(top.blue() > 200);
    int previousAlpha = top.alpha();
    for (int y = 83; y < 100; ++y) {
        const int alpha = result.pixelColor(50, y).alpha();
        // Neighbouring rows may share an alpha value, but no row may be stronger than the one
        // above it.
        QVERIFY2(alpha <= previousAlpha, qPrintable(QString::number(y)));
        previousAlpha = alpha;
    }
    QVERIFY(previousAlpha < top.alpha() / 4);
    // Mirror rows 10 and on (y 92 and on) show the red above the blue.
    QCOMPARE(result.pixelColor(50, 91).red(), 0);
    // Row 82 + k mirrors image row 79 - k, so y 91 shows row 70, the last blue one, and y 93 shows
    // row 68, which is red.
    const QColor red = result.pixelColor(50, 93);
    QVERIFY(red.alpha() > 0);
    QVERIFY(red.red() > 200);
    QCOMPARE(red.blue(), 0);
}

void XAUIHelperTest::unreadableImageGivesEmptyPixmap()
{
    QVERIFY(XAUIHelper::composeImageWithReflection(QStringLiteral("/nonexistent/preview.png")).isNull());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Unlike the missing path above, this file exists and can be read, so the failure has to come
    // from decoding it.
    file.write("not a picture");
    file.close();
    QVERIFY(XAUIHelper::composeImageWithReflection(path).isNull());
}

KESTRUNE_TEST(XAUIHelperTest)
#include "xauihelpertest.moc"
