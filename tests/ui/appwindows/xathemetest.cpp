/*
 * Checks the theme object that QML and C++ read for fonts, colours, scale and calendar locale.
 * Tests of scaled values write the settings first and then build a fresh XATheme, while the reload
 * tests change the settings under a living theme and count the signals that reload() sends.
 * Settings, the AppContext font family and locale, and the WeekRule first day are shared by the
 * whole process, so whatever a test changes there has to be put back. Two tests go through a
 * QQmlEngine to the registered singleton, and the palette tests read XAThemeColors by role name
 * without a theme.
 */
#include "app/appcontext.h"
#include "app/xaglobals.h"
#include "app/xatheme.h"
#include "core/weekrule.h"
#include "support/screen/qmlscene.h"
#include "support/testregistry.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

// Qt Test pairs a slot with the data function of the same name plus "_data", and runs init() and
// cleanup() around every data row, so no row sees the settings of the one before.
class XAThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roleFontsFollowScale_data();
    void roleFontsFollowScale();
    void weightFontsHaveFloorOfSix_data();
    void weightFontsHaveFloorOfSix();
    void wideLayoutThreshold_data();
    void wideLayoutThreshold();
    void hidpiTag_data();
    void hidpiTag();
    void markerColours_data();
    void markerColours();
    void barColourWithAlpha();
    void accessibleCounterIsPerInstance();
    void switchesAndLimits();
    void qmlSingletonAnswers();
    void reloadFollowsPresetScaleAndLanguage_data();
    void reloadFollowsPresetScaleAndLanguage();
    void reloadWithoutChangeIsSilent();
    void palettesNameEveryRole();
    void labelsReadOnTheirFaces_data();
    void labelsReadOnTheirFaces();
    void qmlBindingsFollowReload();

private:
    static void setScale(int source, int factor);
};

// Gives the application a fixed font family, so that the font rows compare against a known name.
void XAThemeTest::init()
{
    AppContext::instance().setApplicationFontFamily(QStringLiteral("Helvetica"));
}

// Runs after failed tests too, which is why the reset is here and not at the end of each test. It
// clears all settings of the test application, not just the keys written by setScale().
void XAThemeTest::cleanup()
{
    QSettings().clear();
    AppContext::instance().setApplicationFontFamily(QString());
}

// Stores the two settings that decide the scale. The factor is an index and not a multiplier: the
// rows in this class expect 0 to give 1.0, 1 to give 1.5, 2 to give 2.0 and 3 to give 3.0, and
// they expect source 0 to ignore it. Call it before a theme is built or reloaded.
void XAThemeTest::setScale(int source, int factor)
{
    QSettings settings;
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), source);
    settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
}

void XAThemeTest::roleFontsFollowScale_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    // The dialog header is 15 pixels unscaled, so index 2 gives 15 * 2.0 = 30.
    QTest::newRow("dialog header at 2.0") << 1 << 2 << "headerFontForDialog"
                                          << "Helvetica" << 30;
    // A base of 11 pixels gives 16.5 at 1.5, and the fraction is dropped, so 16 is expected and
    // not 17.
    QTest::newRow("list sublabel at 1.5 truncates") << 1 << 1 << "listSublabelFontForDialog"
                                                    << "Helvetica Neue" << 16;
    // The stored factor would triple the size if it counted. With source 0 the header stays at its
    // base of 15.
    QTest::newRow("source 0 ignores the factor") << 0 << 3 << "headerFontForDialog"
                                                 << "Helvetica" << 15;
    QTest::newRow("button at 1.0") << 0 << 0 << "buttonFontForDialog"
                                   << "Helvetica Neue" << 14;
    // This is the one row for which the test also checks the weight.
    QTest::newRow("popover header is bold") << 1 << 4 << "headerFontForPopOver"
                                            << "Helvetica" << 52;
    QTest::newRow("grid label at 3.0") << 1 << 3 << "gridLabelFontForDialog"
                                       << "Helvetica Neue" << 30;
}

void XAThemeTest::roleFontsFollowScale()
{
    QFETCH(int, source);
    QFETCH(int, factor);
    QFETCH(QString, role);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    setScale(source, factor);
    // The theme is built after the settings are written, because this test never calls reload().
    XATheme theme;
    QFont font;
    // Calling by name lets one test body serve all roles, but the method must be known to the
    // meta-object system. A misspelt role compiles and then fails here, as invokeMethod() returns
    // false.
    QVERIFY(QMetaObject::invokeMethod(&theme, role.toLatin1().constData(), Q_RETURN_ARG(QFont, font)));
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    if (role == QLatin1String("headerFontForPopOver"))
        QCOMPARE(font.weight(), int(QFont::Bold));
}

void XAThemeTest::weightFontsHaveFloorOfSix_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("pixelSize");
    // Requests below 6, zero and negative ones included, come back as 6. QFont itself does not
    // accept a pixel size of zero or less.
    QTest::newRow("light 3") << "lightFont" << 3 << 6;
    QTest::newRow("thin 0") << "thinFont" << 0 << 6;
    QTest::newRow("bold -4") << "boldFont" << -4 << 6;
    // Above the floor the size passes through unchanged. No scale is set in this test, so 20 stays
    // 20.
    QTest::newRow("semi-bold 20") << "semiBoldFont" << 20 << 20;
}

void XAThemeTest::weightFontsHaveFloorOfSix()
{
    QFETCH(QString, method);
    QFETCH(int, requested);
    QFETCH(int, pixelSize);
    XATheme theme;
    QFont font;
    // The argument is matched by its type name, so the methods must take a plain int.
    QVERIFY(QMetaObject::invokeMethod(&theme, method.toLatin1().constData(), Q_RETURN_ARG(QFont, font),
                                      Q_ARG(int, requested)));
    QCOMPARE(font.pixelSize(), pixelSize);
}

void XAThemeTest::wideLayoutThreshold_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("threshold");
    // The base is 460, which gives 460 * 1.5 = 690 and 460 * 2.0 = 920 in the next rows.
    QTest::newRow("1.0") << 0 << 460;
    QTest::newRow("1.5") << 1 << 690;
    QTest::newRow("2.0") << 2 << 920;
}

void XAThemeTest::wideLayoutThreshold()
{
    QFETCH(int, factor);
    QFETCH(int, threshold);
    setScale(1, factor);
    QCOMPARE(XATheme().wideLayoutThreshold(), threshold);
}

void XAThemeTest::hidpiTag_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("tag");
    QTest::newRow("1.0") << 1.0 << QString();
    // The switch to the tag lies above 1.05 and at or below 1.1. A null QString equals an empty
    // one in a comparison, so the method may return either for "no tag".
    QTest::newRow("1.05") << 1.05 << QString();
    QTest::newRow("1.1") << 1.1 << "@2x";
    QTest::newRow("2.0") << 2.0 << "@2x";
}

void XAThemeTest::hidpiTag()
{
    QFETCH(double, scale);
    QFETCH(QString, tag);
    QCOMPARE(XATheme().imageHidpiTag(scale), tag);
}

void XAThemeTest::markerColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("markerTransparent");
    QTest::addColumn<QString>("textColor");
    // Index 0 still has a colour code for bars and backgrounds, although its marker is fully
    // transparent.
    QTest::newRow("0 none") << 0 << "#f0eff5" << true << "#040404";
    QTest::newRow("1 yellow") << 1 << "#ffff9c" << false << "#040404";
    QTest::newRow("2 red") << 2 << "#ff2b36" << false << "#fbfbfb";
    QTest::newRow("3 brown") << 3 << "#af7129" << false << "#040404";
    QTest::newRow("4 green") << 4 << "#b2ff33" << false << "#040404";
    QTest::newRow("5 blue") << 5 << "#56b1ff" << false << "#fbfbfb";
    QTest::newRow("9 dark grey") << 9 << "#444444" << false << "#fbfbfb";
    // An index outside the known ones, above or below, shares the colour code and the transparent
    // marker of index 0 but gets the light text colour instead of the dark one.
    QTest::newRow("10 unknown") << 10 << "#f0eff5" << true << "#fbfbfb";
    QTest::newRow("-1 unknown") << -1 << "#f0eff5" << true << "#fbfbfb";
}

void XAThemeTest::markerColours()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(bool, markerTransparent);
    QFETCH(QString, textColor);
    XATheme theme;
    QCOMPARE(theme.markerColorCodeForIndex(index), code);
    // The bar and background colours must both match the code string, so a changed code has to
    // reach all three getters.
    QCOMPARE(theme.barColorForIndex(index), QColor(code));
    QCOMPARE(theme.backgroundColorForIndex(index), QColor(code));
    // Only the alpha of the marker colour is compared, because a transparent marker may carry any
    // red, green and blue.
    QCOMPARE(theme.markerColorForIndex(index).alpha() == 0, markerTransparent);
    // The text colour is compared as a string, so the exact spelling counts, not just the colour
    // it names.
    QCOMPARE(theme.textColorForIndex(index), textColor);
}

void XAThemeTest::barColourWithAlpha()
{
    // The code for index 2 is #ff2b36, that is 255, 43 and 54. The second argument leaves these
    // alone and lowers the alpha to 216 of 255, about 85 percent opaque.
    const QColor color = XATheme().barColorForIndex(2, true);
    QCOMPARE(color.red(), 255);
    QCOMPARE(color.green(), 43);
    QCOMPARE(color.blue(), 54);
    QCOMPARE(color.alpha(), 216);
}

void XAThemeTest::accessibleCounterIsPerInstance()
{
    XATheme first;
    QCOMPARE(first.getNextAccessibleCount(), QStringLiteral("0"));
    QCOMPARE(first.getNextAccessibleCount(), QStringLiteral("1"));
    QCOMPARE(first.getNextAccessibleCount(), QStringLiteral("2"));
    // A new theme starts at "0" again although the first one has already handed out three numbers,
    // so the counter cannot be static.
    QCOMPARE(XATheme().getNextAccessibleCount(), QStringLiteral("0"));
}

void XAThemeTest::switchesAndLimits()
{
    XATheme theme;
    QCOMPARE(theme.uiFeatureRenderStyle(), 1);
    // 15728640 is 15 * 1024 * 1024 bytes. The cast is there because QCOMPARE needs the same type
    // on both sides.
    QCOMPARE(theme.maxAttachmentSizeAllowed(), qint64(15728640));
    QVERIFY(theme.coreFeatureQuickAccessInLibrary());
    QVERIFY(!theme.runsOnTinyScreen());
    QVERIFY(!theme.uiFeatureTouchOptimized());
    QCOMPARE(theme.uiSettingsBackgroundSecondLevelColor(true), QColor(QStringLiteral("#4394fd")));
    QCOMPARE(theme.uiSettingsBackgroundSecondLevelColor(false), QColor(QStringLiteral("#0068d8")));
}

void XAThemeTest::qmlSingletonAnswers()
{
    // The type has to be registered before the component is compiled, or the import line in the
    // QML text cannot be resolved.
    kestrune::test::registerTheme();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Covers both ways in from QML: methods called with arguments, and uiFeatureRenderStyle read
    // without parentheses, which works only if it is a property as well as a C++ getter.
    component.setData("import QtQuick 2.12\n"
                      "import com.tallyforge.XATheme 1.0\n"
                      "QtObject {\n"
                      "  property string tag: XATheme.imageHidpiTag(2.0)\n"
                      "  property int renderType: XATheme.uiFeatureRenderStyle\n"
                      "  property string marker: XATheme.markerColorCodeForIndex(5)\n"
                      "  property int buttonPixels: XATheme.buttonFontForDialog().pixelSize\n"
                      "}\n",
                      QUrl());
    // create() returns null when the QML has an error, and the next line then prints that error.
    // The object is declared after the engine and the component, so it is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("tag").toString(), QStringLiteral("@2x"));
    QCOMPARE(object->property("renderType").toInt(), 1);
    QCOMPARE(object->property("marker").toString(), QStringLiteral("#56b1ff"));
    // 14 is the unscaled button size, the same value that the font rows expect at 1.0.
    QCOMPARE(object->property("buttonPixels").toInt(), 14);
}

void XAThemeTest::reloadFollowsPresetScaleAndLanguage_data()
{
    QTest::addColumn<int>("windowStyle");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("calendarLocale");
    QTest::addColumn<int>("firstDayOfWeek");
    // Style 4 is the light look a theme starts with, so this row changes nothing and expects no
    // signal at all. An empty language falls back to en_US, whose week starts on Sunday.
    QTest::newRow("light preset, English") << 4 << 0 << "" << false << 1.0 << "en_US" << int(Qt::Sunday);
    QTest::newRow("colour preset stays light") << 1 << 0 << "" << false << 1.0 << "en_US" << int(Qt::Sunday);
    // Here everything changes at once: the palette turns dark, the header grows from 15 to 30,
    // "de" becomes de_DE with Monday first, and each of the four signals is expected exactly once.
    QTest::newRow("dark preset, zoomed, German") << 5 << 2 << "de" << true << 2.0 << "de_DE" << int(Qt::Monday);
    // Style 2 keeps the light palette, so colorsChanged must stay silent while the other three
    // signals fire. The header is expected at int(15 * 1.5) = int(22.5) = 22.
    QTest::newRow("image preset, French") << 2 << 1 << "fr" << false << 1.5 << "fr_FR" << int(Qt::Monday);
}

void XAThemeTest::reloadFollowsPresetScaleAndLanguage()
{
    QFETCH(int, windowStyle);
    QFETCH(int, factor);
    QFETCH(QString, language);
    QFETCH(bool, dark);
    QFETCH(double, scale);
    QFETCH(QString, calendarLocale);
    QFETCH(int, firstDayOfWeek);
    // Start from the other first day, so that the theme must set it.
    WeekRule::setFirstDayOfWeek(firstDayOfWeek == Qt::Sunday ? Qt::Monday : Qt::Sunday);
    // The theme is built and the spies are attached before the settings change, so the theme
    // starts from the defaults and the counts show only what reload() sent.
    XATheme theme;
    QSignalSpy colors(&theme, &XATheme::colorsChanged);
    QSignalSpy fonts(&theme, &XATheme::fontsChanged);
    QSignalSpy scales(&theme, &XATheme::scaleChanged);
    QSignalSpy languages(&theme, &XATheme::languageChanged);
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), windowStyle);
    setScale(1, factor);
    AppContext::instance().setActiveLocale(language);
    theme.reload();
    // The locale is put back before the first comparison, because a failing QCOMPARE leaves the
    // function at once and would carry the language into later tests. The checks below also show
    // that the theme keeps what it read during reload().
    AppContext::instance().setActiveLocale(QString());
    QCOMPARE(theme.darkLook(), dark);
    QVERIFY(theme.colors() == (dark ? XAThemeColors::dark() : XAThemeColors::light()));
    // The theme was light before, so only a dark preset changes the palette. Moving from one light
    // preset to another must not send the signal.
    QCOMPARE(colors.count(), dark ? 1 : 0);
    QCOMPARE(theme.scale(), scale);
    QCOMPARE(scales.count(), scale == 1.0 ? 0 : 1);
    QCOMPARE(fonts.count(), scale == 1.0 ? 0 : 1);
    // Fonts by role scale with the rest.
    QCOMPARE(theme.fonts().dialogHeader.pixelSize(), int(15 * scale));
    // The grouped fonts and the single getter are two routes to the same font and must not drift
    // apart.
    QCOMPARE(theme.fonts().dialogHeader, theme.headerFontForDialog());
    QCOMPARE(theme.calendarLocaleName(), calendarLocale);
    QCOMPARE(languages.count(), language.isEmpty() ? 0 : 1);
    // The picker's grid and the week lists count the same seven days.
    QCOMPARE(int(QLocale(calendarLocale).firstDayOfWeek()), firstDayOfWeek);
    QCOMPARE(int(WeekRule::firstDayOfWeek()), firstDayOfWeek);
    // WeekRule is static state that cleanup() does not touch, so the first day goes back to Sunday
    // here.
    WeekRule::setFirstDayOfWeek(Qt::Sunday);
}

void XAThemeTest::reloadWithoutChangeIsSilent()
{
    // The settings are empty both when the theme is built and when it reloads, so there is nothing
    // to report. The counts cannot be negative, so a sum of zero means that each of the four
    // signals stayed silent.
    XATheme theme;
    QSignalSpy colors(&theme, &XATheme::colorsChanged);
    QSignalSpy fonts(&theme, &XATheme::fontsChanged);
    QSignalSpy scales(&theme, &XATheme::scaleChanged);
    QSignalSpy languages(&theme, &XATheme::languageChanged);
    theme.reload();
    theme.reload();
    QCOMPARE(colors.count() + fonts.count() + scales.count() + languages.count(), 0);
}

// Greyed labels drawn on a face of the same palette still stand out from it
// in both looks: a contrast of at least 3 to 1.
void XAThemeTest::labelsReadOnTheirFaces_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("face");
    for (const bool dark : {false, true}) {
        const QString look = dark ? QStringLiteral("dark: ") : QStringLiteral("light: ");
        // Label and face are property names of XAThemeColors, looked up at run time. To cover
        // another pair, add a row for it inside the loop, which then checks it in both looks.
        QTest::newRow(qPrintable(look + QStringLiteral("inactive segment")))
            << dark << "pickerSegmentLabelInactive"
            << "pickerSegmentInactive";
    }
}

void XAThemeTest::labelsReadOnTheirFaces()
{
    QFETCH(bool, dark);
    QFETCH(QString, label);
    QFETCH(QString, face);
    const XAThemeColors colors = dark ? XAThemeColors::dark() : XAThemeColors::light();
    // Reads a colour by its role name. XAThemeColors is a gadget and not a QObject, hence
    // readOnGadget() on the value itself.
    const auto role = [&colors](const QString &name) {
        const QMetaObject &meta = XAThemeColors::staticMetaObject;
        return meta.property(meta.indexOfProperty(name.toLatin1())).readOnGadget(&colors).value<QColor>();
    };
    // Relative luminance and contrast ratio as the web's accessibility
    // guidelines define them.
    const auto luminance = [](const QColor &color) {
        // Turns a stored channel from 0 to 1 into linear light: very dark values are divided, the
        // others go through a power curve. Black ends at luminance 0 and white at 1.
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double a = luminance(role(label));
    const double b = luminance(role(face));
    // Taking the larger value on top makes the order of label and face irrelevant. Equal colours
    // give 1, and black on white gives 1.05 / 0.05 = 21. The added 0.05 also keeps the divisor
    // above zero.
    const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    // The first arg() fills %1 and %2 together, which leaves %3 for the number with two decimals.
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3 to 1").arg(label, face).arg(contrast, 0, 'f', 2)));
}

// Walks through the role names instead of naming each colour, so a newly added role is checked
// without a change here. Every role needs a valid colour in both palettes, and those listed as
// fixed must be equal in both.
void XAThemeTest::palettesNameEveryRole()
{
    const QStringList roles = XAThemeColors::roleNames();
    QVERIFY(roles.contains(QStringLiteral("windowBackground")));
    QVERIFY(roles.contains(QStringLiteral("dialogBackground")));
    const XAThemeColors light = XAThemeColors::light();
    const XAThemeColors dark = XAThemeColors::dark();
    const QStringList fixed = XAThemeColors::fixedRoleNames();
    QVERIFY(fixed.contains(QStringLiteral("ink")));
    QVERIFY(fixed.contains(QStringLiteral("nodeIndicator")));
    // Counts the roles outside the fixed list that differ between the looks. They need not all
    // differ, only more than half of them: with 40 roles of which 10 are fixed, at least 16 would
    // have to.
    int differing = 0;
    for (const QString &role : roles) {
        const QMetaProperty property =
            XAThemeColors::staticMetaObject.property(XAThemeColors::staticMetaObject.indexOfProperty(role.toLatin1()));
        const QColor lightColor = property.readOnGadget(&light).value<QColor>();
        const QColor darkColor = property.readOnGadget(&dark).value<QColor>();
        // An invalid colour means that one of the palettes left this role unset. The message names
        // the role, since the loop has no data rows to tell them apart.
        QVERIFY2(lightColor.isValid() && darkColor.isValid(), qPrintable(role));
        if (fixed.contains(role))
            QVERIFY2(lightColor == darkColor, qPrintable(role));
        else
            differing += lightColor != darkColor;
    }
    // The grounds and texts change with the look; brand colours and inks stay.
    QVERIFY(differing > (roles.size() - fixed.size()) / 2);
    QVERIFY(light.windowBackground != dark.windowBackground);
    QVERIFY(light.titleText != dark.titleText);
    QCOMPARE(light.paper, dark.paper);
}

void XAThemeTest::qmlBindingsFollowReload()
{
    // This is the shared instance behind the QML singleton and not a local theme, so its state
    // outlasts the test.
    XATheme *theme = kestrune::test::theme();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "import com.tallyforge.XATheme 1.0\n"
                      "QtObject {\n"
                      "  property QtObject instance: XATheme\n"
                      "  property color ground: XATheme.colors.windowBackground\n"
                      "  property int headerPixels: XATheme.fonts.dialogHeader.pixelSize\n"
                      "  property real wide: 240 * XATheme.scale\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // QML holds the very theme C++ reads.
    QCOMPARE(object->property("instance").value<QObject *>(), theme);
    QCOMPARE(object->property("ground").value<QColor>(), XAThemeColors::light().windowBackground);
    QCOMPARE(object->property("headerPixels").toInt(), 15);
    QCOMPARE(object->property("wide").toDouble(), 240.0);

    // Changing the settings alone moves nothing. The bindings are expected to follow only once
    // reload() has sent its signals.
    QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), XATheme::kDarkWindowStyle);
    setScale(1, 2);
    theme->reload();
    // The QML object is neither rebuilt nor touched. Its bindings have run again by the time
    // reload() returns, giving 15 * 2 = 30 for the header and 240 * 2.0 = 480 for the width.
    QCOMPARE(object->property("ground").value<QColor>(), XAThemeColors::dark().windowBackground);
    QCOMPARE(object->property("headerPixels").toInt(), 30);
    QCOMPARE(object->property("wide").toDouble(), 480.0);

    // cleanup() clears the settings but does not reload the shared theme, so this is done here to
    // keep the dark look and double scale from later tests. It also checks the way back from dark
    // to light.
    QSettings().clear();
    theme->reload();
    QCOMPARE(object->property("ground").value<QColor>(), XAThemeColors::light().windowBackground);
}

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp file and not in
// a header.
KESTRUNE_TEST(XAThemeTest)
#include "xathemetest.moc"
