/*
 * Asks ThemeImageProvider for icons with a real desktop theme, with no theme at all and through a
 * QML Image. The search paths and the theme name of QIcon belong to the whole process, so
 * initTestCase saves them and cleanup puts them back after each test function and data row. The
 * tests can therefore change both freely and in any order.
 */
#include "support/testregistry.h"
#include "ui/theme/themeimageprovider.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// image://theme/<name>: the desktop's icon where its theme has one, the
// program's own glyph where it does not, nothing for names that are no icon.
class ThemeImageProviderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void desktopThemeIconIsUsed();
    void ownGlyphStandsInForEveryMissingIcon();
    void requestedSizeIsHonoured_data();
    void requestedSizeIsHonoured();
    void namesThatAreNoIconGiveNothing_data();
    void namesThatAreNoIconGiveNothing();
    void qmlImageLoadsThroughTheProvider();

private:
    QStringList m_searchPaths;
    QString m_themeName;
    // Holds no theme, so using it as the only search path leaves QIcon without desktop icons. The
    // folder is deleted together with the test object.
    QTemporaryDir m_emptyThemes;
};

namespace {

// Pixels that are not fully transparent.
int visiblePixels(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

void ThemeImageProviderTest::initTestCase()
{
    m_searchPaths = QIcon::themeSearchPaths();
    m_themeName = QIcon::themeName();
    QVERIFY(m_emptyThemes.isValid());
}

// Runs after a failed test too, so a broken check does not leave its theme to the next one.
void ThemeImageProviderTest::cleanup()
{
    QIcon::setThemeSearchPaths(m_searchPaths);
    QIcon::setThemeName(m_themeName);
}

void ThemeImageProviderTest::desktopThemeIconIsUsed()
{
    // The theme that scripts/bootstrap installs.
    ThemeImageProvider::addDesktopIconFolders();
    // Adwaita has to be installed on the machine, otherwise fromTheme stays false and the test
    // fails.
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    bool fromTheme = false;
    const QImage image = ThemeImageProvider::iconPixmap(QStringLiteral("edit-find"), QSize(32, 32), &fromTheme).toImage();
    QVERIFY(fromTheme);
    QCOMPARE(image.size(), QSize(32, 32));
    // 32 * 32 / 50 is 20 in whole numbers, so more than 20 pixels must show. A blank picture of
    // the right size would pass the size check alone.
    QVERIFY(visiblePixels(image) > 32 * 32 / 50);
}

void ThemeImageProviderTest::ownGlyphStandsInForEveryMissingIcon()
{
    // No theme at all: every name the program draws a glyph for still shows.
    QIcon::setThemeSearchPaths({m_emptyThemes.path()});
    QIcon::setThemeName(QStringLiteral("none"));
    const QStringList glyphs = QDir(QStringLiteral(":/artwork/theme")).entryList({QStringLiteral("*.svg")});
    // Guards the loop below: with an empty list it would pass without checking anything.
    QVERIFY(glyphs.contains(QStringLiteral("edit-find.svg")));
    for (const QString &glyph : glyphs) {
        // Drops ".svg", so "edit-find.svg" is asked for as "edit-find".
        const QString name = glyph.chopped(4);
        // Starts as true, so the check passes only if iconPixmap itself writes false.
        bool fromTheme = true;
        const QImage image = ThemeImageProvider::iconPixmap(name, QSize(), &fromTheme).toImage();
        QVERIFY2(!fromTheme, qPrintable(name));
        QCOMPARE(image.size(), QSize(ThemeImageProvider::kDefaultSize, ThemeImageProvider::kDefaultSize));
        // The limit is 576 / 50 = 11 pixels and is written for the default size of 24.
        QVERIFY2(visiblePixels(image) > 24 * 24 / 50, qPrintable(name));
    }
}

// A side that is zero or negative counts as not given and takes the length of the other: 40 by 0
// becomes 40 by 40, and -1 by 18 becomes 18 by 18. With neither side given the default of 24
// applies.
void ThemeImageProviderTest::requestedSizeIsHonoured_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("none") << QSize() << QSize(24, 24);
    QTest::newRow("width only") << QSize(40, 0) << QSize(40, 40);
    QTest::newRow("height only") << QSize(-1, 18) << QSize(18, 18);
    QTest::newRow("both") << QSize(16, 16) << QSize(16, 16);
}

void ThemeImageProviderTest::requestedSizeIsHonoured()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    ThemeImageProvider::addDesktopIconFolders();
    // Goes through both sources, theme icon and own glyph, as the size rule must hold for either.
    for (const QString &theme : {QStringLiteral("Adwaita"), QStringLiteral("none")}) {
        QIcon::setThemeName(theme);
        ThemeImageProvider provider;
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(QStringLiteral("folder"), &size, requested);
        QCOMPARE(pixmap.size(), expected);
        // The size reported through the pointer must agree with the pixmap that is returned.
        QCOMPARE(size, expected);
    }
}

void ThemeImageProviderTest::namesThatAreNoIconGiveNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << QStringLiteral("no-such-icon-in-any-theme");
    // A name with path parts must end like an unknown one, with a null pixmap.
    QTest::newRow("path") << QStringLiteral("../../DialogAndEditorIcons/png/DialogIcon72px");
    QTest::newRow("empty") << QString();
}

void ThemeImageProviderTest::namesThatAreNoIconGiveNothing()
{
    QFETCH(QString, name);
    QIcon::setThemeSearchPaths({m_emptyThemes.path()});
    QIcon::setThemeName(QStringLiteral("none"));
    // Keeps one warning of any text out of the log. Qt Test also fails the row if no warning
    // comes, so every name here has to cause one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(ThemeImageProvider::iconPixmap(name, QSize(16, 16)).isNull());
}

void ThemeImageProviderTest::qmlImageLoadsThroughTheProvider()
{
    QQmlEngine engine;
    // Has to happen before the component is created, because the engine looks up the provider when
    // the Image loads its source.
    ThemeImageProvider::install(&engine);
    QVERIFY(engine.imageProvider(ThemeImageProvider::providerId()));
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Image { source: \"image://theme/mail-attachment\"; sourceSize.width: 20 }\n",
                      QUrl(QStringLiteral("qrc:/themeimageprovidertest.qml")));
    // Declared after the engine and the component, so the image is destroyed before both.
    std::unique_ptr<QObject> image(component.create());
    QVERIFY2(image, qPrintable(component.errorString()));
    // Waits in the event loop, as the status may turn ready only after create() has returned.
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(image->property("implicitWidth").toReal(), 20.0);
    // Only the width was requested, so the height of 20 comes from the provider's rule for a
    // missing side.
    QCOMPARE(image->property("implicitHeight").toReal(), 20.0);
}

KESTRUNE_TEST(ThemeImageProviderTest)
#include "themeimageprovidertest.moc"
