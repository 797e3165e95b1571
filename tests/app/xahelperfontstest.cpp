/*
 * Tests for how XAHelper picks font family, size and weight from the stored settings, the
 * interface scale and the requested size. Each test starts from an empty store with Helvetica as
 * the application family, writes its settings through applySettings and then asks for a font.
 * XAHelper caches the settings, so direct writes must be followed by fontSettingsChanged before
 * they show. The families are compared by requested name, which QFont::family returns whether or
 * not the font is installed.
 */
#include "app/appcontext.h"
#include "app/xaglobals.h"
#include "app/xahelper.h"
#include "app/preferenceshandler.h"
#include "support/testregistry.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTest>

// Settings are given as "key=value" pairs; the scale keys are among them.
class XAHelperFontsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sectionHeaderFont_data();
    void sectionHeaderFont();
    void singleTaskFont_data();
    void singleTaskFont();
    void notesFont_data();
    void notesFont();
    void familyFonts_data();
    void familyFonts();
    void libraryPanelFont_data();
    void libraryPanelFont();
    void settingsAreCachedUntilChanged();

private:
    static void applySettings(const QStringList &pairs);
};

// Runs before every data row. The family is set first and the cache is dropped after it, so no
// font is built from a family left by an earlier test.
void XAHelperFontsTest::init()
{
    AppContext::instance().setApplicationFontFamily(QStringLiteral("Helvetica"));
    XAHelper::fontSettingsChanged();
}

// QSettings() opens the store of the running application, and clear() empties all of it. The cache
// is told afterwards, so later reads start from the empty store.
void XAHelperFontsTest::cleanup()
{
    QSettings().clear();
    XAHelper::fontSettingsChanged();
    AppContext::instance().setApplicationFontFamily(QString());
}

// Splits at the first '=', so a value may contain further ones, and every pair needs at least one.
// Values are stored as strings, and the code reading them has to convert. The final call makes the
// new values visible to the fonts.
void XAHelperFontsTest::applySettings(const QStringList &pairs)
{
    QSettings settings;
    for (const QString &pair : pairs) {
        const int split = pair.indexOf(QLatin1Char('='));
        settings.setValue(pair.left(split), pair.mid(split + 1));
    }
    XAHelper::fontSettingsChanged();
}

// Styles 1 to 3 ignore the requested size, as 3, 20 and -1 give 14, 15 and 14. Style 4 uses the
// request, or the stored or default size when it is -1. A weight of -1 in the table means that the
// weight is not compared.
void XAHelperFontsTest::sectionHeaderFont_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    const int any = -1;
    QTest::newRow("empty store ignores the size") << QStringList() << 30 << "Helvetica" << 14 << any << false;
    QTest::newRow("regular") << QStringList{"displayTaskStyleSet5=1"} << 3 << "Helvetica" << 14 << any << false;
    QTest::newRow("script") << QStringList{"displayTaskStyleSet5=2"} << 20 << "Apple Chancery" << 15 << any << false;
    QTest::newRow("writer") << QStringList{"displayTaskStyleSet5=3"} << -1 << "American Typewriter" << 14 << any << false;
    // The stored factor is an index, not the scale itself: 1 stands for 1.5 and 2 for 2.0. A
    // request of 20 becomes 20 * 1.5 = 30.
    QTest::newRow("custom at 1.5")
        << QStringList{"displayTaskStyleSet5=4", "appUIScaleFactorSource=1", "appUIScaleFactor=1"}
        << 20 << "Open Sans" << 30 << int(QFont::Bold) << false;
    QTest::newRow("custom stored size")
        << QStringList{"displayTaskStyleSet5=4", "displayTaskSectionHeaderFontSize2=17",
                       "displayTaskSectionHeaderFontName2=Serif", "displayTaskSectionHeaderFlag2=2"}
        << -1 << "Serif" << 17 << int(QFont::Normal) << true;
    // With no request and no stored size the default of 13 is scaled: 13 * 2.0 = 26.
    QTest::newRow("custom default size at 2.0")
        << QStringList{"displayTaskStyleSet5=4", "appUIScaleFactorSource=1", "appUIScaleFactor=2"}
        << -1 << "Open Sans" << 26 << int(QFont::Bold) << false;
    // A stored size of 2 is raised to the smallest size allowed here, 6.
    QTest::newRow("custom stored size below floor")
        << QStringList{"displayTaskStyleSet5=4", "displayTaskSectionHeaderFontSize2=2"}
        << -1 << "Open Sans" << 6 << any << false;
    // The request of 4 is too small and is replaced by 14 before scaling: 14 * 1.5 = 21. The next
    // row keeps its 9 and gives 9 * 2.0 = 18.
    QTest::newRow("unknown set falls back, small request")
        << QStringList{"displayTaskStyleSet5=7", "appUIScaleFactorSource=1", "appUIScaleFactor=1"}
        << 4 << "Helvetica" << 21 << any << false;
    QTest::newRow("unknown set falls back, large request")
        << QStringList{"displayTaskStyleSet5=7", "appUIScaleFactorSource=1", "appUIScaleFactor=2"}
        << 9 << "Helvetica" << 18 << any << false;
}

void XAHelperFontsTest::sectionHeaderFont()
{
    QFETCH(QStringList, settings);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    applySettings(settings);
    const QFont font = XAHelper::sectionHeaderFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.italic(), italic);
    // QCOMPARE needs both sides to have the same type, which is why the table stores the QFont
    // weights as int.
    if (weight >= 0)
        QCOMPARE(font.weight(), weight);
}

// Unlike the section header, a single task follows the requested size in every style listed. The
// same style number can also mean another family: 4 is Times New Roman here and the custom font
// there.
void XAHelperFontsTest::singleTaskFont_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("empty store") << QStringList() << 18 << "Helvetica" << 18;
    QTest::newRow("empty store, floor") << QStringList() << 2 << "Helvetica" << 6;
    QTest::newRow("script") << QStringList{"displayTaskStyleSet5=2"} << 16 << "Apple Chancery" << 16;
    QTest::newRow("serif") << QStringList{"displayTaskStyleSet5=4"} << 12 << "Times New Roman" << 12;
    // An unknown style skips the floor of 6 that the row with size 2 shows, so 4 stays 4.
    QTest::newRow("unknown set, exact size") << QStringList{"displayTaskStyleSet5=7"} << 4 << "Open Sans Light" << 4;
}

void XAHelperFontsTest::singleTaskFont()
{
    QFETCH(QStringList, settings);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    applySettings(settings);
    const QFont font = XAHelper::singleTaskFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    // Only the font for an unknown style has its weight pinned.
    if (family == QLatin1String("Open Sans Light"))
        QCOMPARE(font.weight(), int(QFont::ExtraLight));
}

// A usable request wins; otherwise the stored size applies, and 11 if there is none. The floor of
// 6 comes last, so a request of 3 with a stored 4 ends at 6.
void XAHelperFontsTest::notesFont_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("requested") << QStringList() << 14 << "American Typewriter" << 14;
    QTest::newRow("small request uses default") << QStringList() << 5 << "American Typewriter" << 11;
    QTest::newRow("stored size below floor") << QStringList{"displayTaskNotesFontSize2=4"} << 3 << "American Typewriter" << 6;
    // The factor of 2.0 is set on purpose: the result must stay at 12, because notes are not
    // scaled.
    QTest::newRow("stored family, scale ignored")
        << QStringList{"displayTaskNotesFontName2=Courier", "displayTaskNotesFontSize2=12",
                       "appUIScaleFactorSource=1", "appUIScaleFactor=2"}
        << -1 << "Courier" << 12;
}

void XAHelperFontsTest::notesFont()
{
    QFETCH(QStringList, settings);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    applySettings(settings);
    const QFont font = XAHelper::notesFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), int(QFont::Normal));
    // Size and family are also available on their own and must agree with the font built from
    // them.
    QCOMPARE(XAHelper::notesFontSize(size), pixelSize);
    QCOMPARE(XAHelper::notesFontFamily(), family);
}

// Calls the font builders directly, without a style choosing between them. For -1 each has its own
// default, and script uses 18 at scale 2.0 and 16 at 1.0, so its default is chosen by scale and
// not multiplied.
void XAHelperFontsTest::familyFonts_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    const QStringList scale2{"appUIScaleFactorSource=1", "appUIScaleFactor=2"};
    QTest::newRow("base -1") << QStringList() << "base" << -1 << "Helvetica" << 14;
    QTest::newRow("base 3") << QStringList() << "base" << 3 << "Helvetica" << 6;
    QTest::newRow("script -1 at 2.0") << scale2 << "script" << -1 << "Apple Chancery" << 18;
    QTest::newRow("script -1 at 1.0") << QStringList() << "script" << -1 << "Apple Chancery" << 16;
    QTest::newRow("writer 12") << QStringList() << "writer" << 12 << "American Typewriter" << 12;
    QTest::newRow("serif -1") << QStringList() << "serif" << -1 << "Times New Roman" << 14;
    QTest::newRow("fallback 10 at 2.0") << scale2 << "fallback" << 10 << "Helvetica" << 20;
    // A request of 2 is replaced by 14 and then doubled to 28, while the 10 above is kept and
    // doubled to 20.
    QTest::newRow("fallback 2 at 2.0") << scale2 << "fallback" << 2 << "Helvetica" << 28;
}

// The function column selects the builder. Any name not listed runs the fallback, so a new builder
// needs its own branch here.
void XAHelperFontsTest::familyFonts()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, function);
    QFETCH(int, size);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    applySettings(settings);
    QFont font;
    if (function == QLatin1String("base"))
        font = XAHelper::baseFontWithSize(size);
    else if (function == QLatin1String("script"))
        font = XAHelper::scriptFontWithSize(size);
    else if (function == QLatin1String("writer"))
        font = XAHelper::writerFontWithSize(size);
    else if (function == QLatin1String("serif"))
        font = XAHelper::serifFontWithSize(size);
    else
        font = XAHelper::fallbackFontWithSize(size);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
}

// Sizes here are in points, not pixels. Both the icon style and the size index affect the result:
// a child entry at index 1 without icons already has the 15 points that index 2 has with icons.
void XAHelperFontsTest::libraryPanelFont_data()
{
    QTest::addColumn<int>("iconStyle");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::newRow("child, icons, small") << 1 << 0 << 1 << 11 << int(QFont::Normal);
    QTest::newRow("child, icons, large") << 2 << 2 << 1 << 15 << int(QFont::Light);
    QTest::newRow("child, no icons, medium") << 0 << 1 << 1 << 15 << int(QFont::Light);
    QTest::newRow("day, icons, medium") << 1 << 1 << 0 << 12 << int(QFont::Bold);
    QTest::newRow("day, no icons, large") << 0 << 2 << 0 << 13 << int(QFont::Normal);
}

void XAHelperFontsTest::libraryPanelFont()
{
    QFETCH(int, iconStyle);
    QFETCH(int, sizeIndex);
    QFETCH(int, child);
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    const QFont font = XAHelper::fontForLibraryPanel(iconStyle, sizeIndex, child);
    QCOMPARE(font.family(), QStringLiteral("Open Sans"));
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.weight(), weight);
    QVERIFY(!font.italic());
    // The table uses size indexes 0 to 2. Index 3 is outside them and must give the application's
    // default font.
    QCOMPARE(XAHelper::fontForLibraryPanel(1, 3, 1), QGuiApplication::font());
    QCOMPARE(XAHelper::platformFontSizeAdjust(), 0);
}

// Follows one setting through the cache: a direct write stays unseen until fontSettingsChanged,
// while a write through PreferencesHandler needs no extra call.
void XAHelperFontsTest::settingsAreCachedUntilChanged()
{
    // This first request matters, because it makes sure the old style has been read before the
    // store changes.
    QCOMPARE(XAHelper::sectionHeaderFontWithSize(-1).family(), QStringLiteral("Helvetica"));
    // Written behind the cache's back: the views keep the font they had.
    QSettings().setValue(QStringLiteral("displayTaskStyleSet5"), 3);
    QCOMPARE(XAHelper::sectionHeaderFontWithSize(-1).family(), QStringLiteral("Helvetica"));
    // Drops the cached style, so the next request finds the 3 written above and changes to the
    // typewriter family.
    XAHelper::fontSettingsChanged();
    QCOMPARE(XAHelper::sectionHeaderFontWithSize(-1).family(), QStringLiteral("American Typewriter"));
    // A write through the preferences reaches the fonts at once.
    PreferencesHandler().setIntForSettings(QStringLiteral("displayTaskStyleSet5"), 0);
    // Style 0 gives the application family, the same as an empty store. No fontSettingsChanged
    // call stands in between, so the write itself must have refreshed the cache.
    QCOMPARE(XAHelper::sectionHeaderFontWithSize(-1).family(), QStringLiteral("Helvetica"));
}

KESTRUNE_TEST(XAHelperFontsTest)
#include "xahelperfontstest.moc"
