/*
 * Turns the stored look settings into ready-made colours and fonts, and answers the interface's
 * questions about sizes, limits and marker colours. reload() is the hub: it reads the settings,
 * the UI scale and the language, rebuilds the cached values, hands the week start to WeekRule and
 * only then signals what differs. It runs once in the constructor and again on the signals that
 * followPreferences() connects. The role fonts pass their size through scaled(), pick a weight and
 * end in weightFont(), so the scale has to be stored before fonts are built.
 */
#include "app/xatheme.h"

#include "app/preferenceshandler.h"
#include "app/xaglobals.h"
#include "app/xahelper.h"
#include "core/weekrule.h"
#include "data/xadbhelper.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QStyleHints>

#include <algorithm>

namespace {

// Position is meaning here: a marker's index picks its entry directly, and 0 is the code for no
// marker. The lookups below accept 1 to 9, so their bounds have to change along with the length of
// this table.
const char *const kMarkerCodes[] = {
    "#f0eff5",
    "#ffff9c",
    "#ff2b36",
    "#af7129",
    "#b2ff33",
    "#56b1ff",
    "#ffa2f8",
    "#d37fff",
    "#999999",
    "#444444",
};

} // namespace

XATheme::XATheme(QObject *parent)
    : QObject(parent)
{
    // Fills the cached look before anyone can read it. Nobody can be connected yet, so the signals
    // of this first run reach no one.
    reload();
}

void XATheme::reload()
{
    // Takes the organisation and application names from QCoreApplication, so these must be set
    // before the first theme is built.
    const QSettings settings;
    const qreal scale = uiScaleFactor();
    // A missing or non-numeric value reads as 0. Only the exact value 5 gives the dark look; 4 or
    // 6 stay light.
    const bool dark = settings.value(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), 0).toInt()
                      == kDarkWindowStyle;
    const QString language = globalActiveLocale();

    const bool scaleMoved = !qFuzzyCompare(scale, m_scale);
    // Stored before buildFonts() runs, because scaled() reads m_scale. With the old scale still in
    // place the fonts would lag one reload behind.
    m_scale = scale;
    const XAThemeFonts fonts = buildFonts();
    const bool fontsMoved = fonts != m_fonts;
    m_fonts = fonts;
    const XAThemeColors colors = dark ? XAThemeColors::dark() : XAThemeColors::light();
    // The flag is compared as well, since darkLook shares colorsChanged with the palette and has
    // no signal of its own.
    const bool colorsMoved = colors != m_colors || dark != m_darkLook;
    m_colors = colors;
    m_darkLook = dark;
    const bool languageMoved = language != m_language;
    m_language = language;
    // The date picker's grid starts its rows on this language's first day;
    // the week lists and the day bar must count the same seven days.
    WeekRule::setFirstDayOfWeek(firstDayOfWeekFor(language));

    // Signals come last, once all the fields and the week start are in place. A slot that runs on
    // scaleChanged may read the fonts or colours and gets the new ones, not a mix of two looks.
    if (scaleMoved)
        emit scaleChanged();
    if (fontsMoved)
        emit fontsChanged();
    if (colorsMoved)
        emit colorsChanged();
    if (languageMoved)
        emit languageChanged();
}

// Call this once for each preferences object: a second call with the same one would add another
// pair of connections and run reload() twice per signal. A null pointer is ignored. Qt drops the
// connections when either object is destroyed.
void XATheme::followPreferences(PreferencesHandler *preferences)
{
    if (!preferences)
        return;
    connect(preferences, &PreferencesHandler::displaySettingsChanged, this, &XATheme::reload);
    connect(preferences, &PreferencesHandler::languageSettingsChanged, this, &XATheme::reload);
}

QString XATheme::calendarLocaleName() const
{
    return calendarLocaleNameFor(m_language);
}

// Uses the same locale as the date pickers: "de" becomes de_DE, whose week starts on Monday, while
// "" becomes en_US, whose week starts on Sunday.
Qt::DayOfWeek XATheme::firstDayOfWeekFor(const QString &language)
{
    return QLocale(calendarLocaleNameFor(language)).firstDayOfWeek();
}

// Matches the bare codes exactly, including case. "de" gives "de_DE", but "de_AT", "DE" and the
// empty string all fall through to "en_US".
QString XATheme::calendarLocaleNameFor(const QString &language)
{
    if (language == QLatin1String("de"))
        return QStringLiteral("de_DE");
    if (language == QLatin1String("fr"))
        return QStringLiteral("fr_FR");
    return QStringLiteral("en_US");
}

// Computes a fresh set without touching m_fonts, so reload() can compare the two before replacing
// the old one. The dialog roles call the invokable methods instead of repeating their sizes, which
// keeps dialogInfo and infoLabelFontForDialog() in step.
XAThemeFonts XATheme::buildFonts() const
{
    XAThemeFonts fonts;
    fonts.dialogHeader = headerFontForDialog();
    fonts.dialogInfo = infoLabelFontForDialog();
    fonts.dialogButton = buttonFontForDialog();
    fonts.dialogList = selectionListFontForDialog();
    fonts.dialogLabel = labelFontForDialog();
    fonts.dialogSublabel = sublabelFontForDialog();
    fonts.smallButton = lightFont(scaled(12));
    fonts.tabLabel = lightFont(scaled(11));
    fonts.pickerTitle = semiBoldFont(scaled(13));
    fonts.pickerDay = lightFont(scaled(12));
    fonts.pickerWeekNumber = lightFont(scaled(10));
    fonts.panelTitle = semiBoldFont(scaled(17));
    fonts.panelInfo = lightFont(scaled(15));
    fonts.backstageRow = lightFont(scaled(15));
    fonts.backstageTitle = lightFont(scaled(17));
    fonts.sidebarRow = baseFont(scaled(14));
    fonts.viewTitle = baseFont(scaled(24));
    fonts.viewTitle.setBold(true);
    fonts.viewNote = baseFont(scaled(13));
    fonts.overlayTitle = baseFont(scaled(28));
    fonts.splashProduct = thinFont(scaled(48));
    fonts.splashCompany = lightFont(scaled(18));
    fonts.splashInfo = lightFont(scaled(14));
    fonts.navigationGlyph = baseFont(scaled(20));
    fonts.pickerLabel = lightFont(scaled(13));
    fonts.pickerSignature = lightFont(scaled(15));
    fonts.popoverAction = lightFont(scaled(14));
    fonts.pickerRowCurrent = lightFont(scaled(17));
    fonts.pickerRow = lightFont(scaled(15));
    fonts.nodeTitle = baseFont(scaled(14));
    fonts.settingsHeader = sectionHeaderFontForDialog();
    fonts.settingsLabel = lightFont(scaled(17));
    fonts.settingsListRow = lightFont(scaled(15));
    fonts.settingsNote = lightFont(scaled(12));
    fonts.matrixHeader = regularFont(scaled(16));
    fonts.matrixHeaderSmall = lightFont(scaled(10));
    fonts.topBarTitle = semiBoldFont(scaled(24));
    fonts.topBarSubtitle = lightFont(scaled(10));
    fonts.topBarDuration = lightFont(scaled(11));
    fonts.topBarMemberTag = semiBoldFont(scaled(12));
    fonts.inspectorTab = lightFont(scaled(13));
    // The window and notepad roles name their family outright, so a change of
    // applicationBaseFont() does not reach them.
    fonts.windowTitle = weightFont(QStringLiteral("Lucida Grande"), QString(), scaled(11));
    fonts.windowClose = weightFont(QStringLiteral("Arial"), QString(), scaled(10));
    fonts.notepadTitle = weightFont(QStringLiteral("Helvetica Neue"), QString(), scaled(11));
    fonts.notepadClose = weightFont(QStringLiteral("Helvetica Neue"), QString(), scaled(10));
    fonts.notepadTitleInplace = weightFont(QStringLiteral("Helvetica Neue"), QString(), scaled(15));
    fonts.notepadDone = weightFont(QStringLiteral("Arial"), QString(), scaled(15));
    fonts.aboutLabel = lightFont(scaled(17));
    fonts.aboutLine = lightFont(scaled(16));
    fonts.aboutProductLarge = lightFont(scaled(64));
    fonts.aboutProductMedium = lightFont(scaled(48));
    fonts.aboutProductSmall = lightFont(scaled(38));
    fonts.gridLabel = gridLabelFontForDialog();
    fonts.singleLineLabel = singleLineLabelFontForDialog();
    return fonts;
}

// Cuts the fraction off instead of rounding: at scale 1.25 a size of 15 gives 18.75 and so 18.
int XATheme::scaled(int size) const
{
    return int(m_scale * size);
}

// pointSize only takes part in the database lookup; setPixelSize() then replaces it, so n decides
// the final size. With n = 4 the font comes out at 6 pixels. QFont ignores a pixel size of 0 or
// less, so without the floor the looked-up size would remain.
QFont XATheme::weightFont(const QString &family, const QString &style, int n, int pointSize) const
{
    QFont font = XAHelper::fontFromDatabase(family, style, std::max(1, pointSize));
    font.setPixelSize(std::max(6, n));
    return font;
}

int XATheme::uiFeatureRenderStyle() const { return 1; }

QString XATheme::platform() const { return QStringLiteral("osx"); }
bool XATheme::uiExternalLinksAllowed() const { return true; }
bool XATheme::uiFeatureMouseHoverSupported() const { return true; }

int XATheme::mouseDoubleClickInterval() const
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool XATheme::runsOnTinyScreen() const { return false; }
bool XATheme::uiFeatureMobileDrag() const { return false; }
bool XATheme::uiFeatureTouchOptimized() const { return false; }

bool XATheme::coreFeatureQuickAccessInLibrary(const QString &unused) const
{
    Q_UNUSED(unused)
    return true;
}

qint64 XATheme::maxAttachmentSizeAllowed(const QString &unused) const
{
    Q_UNUSED(unused)
    return XADBHelper::maxAttachmentSize;
}

// Grows with the UI scale: at 1.5 the threshold is 690.
int XATheme::wideLayoutThreshold() const { return scaled(460); }

qreal XATheme::devicePixelRatio() const
{
    // The fallback of 1.0 covers calls made while no application object exists.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// There are just two steps: 1.0 gives no tag, while 1.25, 2.0 and 3.0 all give "@2x".
QString XATheme::imageHidpiTag(double scaleFactor) const
{
    return scaleFactor >= 1.1 ? QStringLiteral("@2x") : QString();
}

// Returns the number before counting up, so the first call gives "0" and the next "1". Each call
// uses up a number, so a binding that is evaluated again gets a different one.
QString XATheme::getNextAccessibleCount()
{
    return QString::number(m_accessibleCounter++);
}

QString XATheme::systemLanguageString() const
{
    return QLocale::languageToString(QLocale::system().language());
}

// Asks anew on each call instead of returning m_language, so it can run ahead of
// calendarLocaleName() until the next reload().
QString XATheme::activeLanguage() const { return globalActiveLocale(); }

QFont XATheme::thinFont(int n) const { return weightFont(applicationBaseFont(), QStringLiteral("Thin"), n); }
QFont XATheme::ultraLightFont(int n) const { return weightFont(applicationBaseFont(), QStringLiteral("UltraLight"), n); }
QFont XATheme::lightFont(int n) const { return weightFont(QStringLiteral("Helvetica Neue"), QStringLiteral("Light"), n); }

// Passes n as the point size of the lookup too, where the weight fonts above keep the default of
// 13. Capitals change only how the text is drawn, not the string.
QFont XATheme::baseFont(int n, bool capital) const
{
    QFont font = weightFont(applicationBaseFont(), QString(), n, n);
    if (capital)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

QFont XATheme::regularFont(int n) const
{
    QFont font = weightFont(applicationBaseFont(), QString(), n);
    font.setWeight(QFont::Bold);
    return font;
}

QFont XATheme::semiBoldFont(int n) const { return weightFont(applicationBaseFont(), QStringLiteral("Medium"), n); }
QFont XATheme::boldFont(int n) const { return weightFont(applicationBaseFont(), QStringLiteral("Bold"), n); }

QFont XATheme::commentPreviewFont(int n) const
{
    return weightFont(XAHelper::notesFontFamily(), QString(), n, n);
}

QString XATheme::qmlBaseFont() const { return QStringLiteral(".Helvetica Neue DeskInterface"); }
QString XATheme::qmlLightFont() const { return QStringLiteral("Helvetica Neue"); }
QString XATheme::qmlSemiBoldFont() const { return QStringLiteral("Helvetica Neue Medium"); }

QFont XATheme::compactHeaderFontForView() const { return lightFont(scaled(15)); }
// The adjustment is added before scaling: adjustSize 2 at scale 1.5 turns 13 into 19.5 and then
// 19.
QFont XATheme::compactSectionHeaderFontForList(int adjustSize) const { return lightFont(scaled(11 + adjustSize)); }
QFont XATheme::headerFontForPopOver() const { return regularFont(scaled(13)); }
QFont XATheme::headerFontForDialog() const { return semiBoldFont(scaled(15)); }
QFont XATheme::sectionHeaderFontForDialog() const { return semiBoldFont(scaled(15)); }
QFont XATheme::tabFontForDialog() const { return lightFont(scaled(13)); }
QFont XATheme::segmentedButtonFontForDialog() const { return lightFont(scaled(13)); }
QFont XATheme::buttonFontForDialog() const { return lightFont(scaled(14)); }
QFont XATheme::selectionListFontForDialog() const { return lightFont(scaled(13)); }
QFont XATheme::labelFontForDialog() const { return lightFont(scaled(13)); }
QFont XATheme::sublabelFontForDialog() const { return lightFont(scaled(12)); }
QFont XATheme::singleLineLabelFontForDialog() const { return lightFont(scaled(15)); }
QFont XATheme::gridLabelFontForDialog() const { return lightFont(scaled(10)); }
QFont XATheme::infoLabelFontForDialog() const { return lightFont(scaled(15)); }
QFont XATheme::chartLabelFontForDialog() const { return lightFont(scaled(10)); }
QFont XATheme::listLabelFontForDialog() const { return lightFont(scaled(13)); }
QFont XATheme::listSublabelFontForDialog() const { return lightFont(scaled(11)); }

// Nothing here applies m_scale, so the caller passes a size that is already scaled. Its fraction
// is cut off: 13.9 is asked for as 13.
QFont XATheme::labelFontForNode(bool isSectionHeader, int level, double scaledFontSize) const
{
    Q_UNUSED(level)
    return isSectionHeader ? XAHelper::sectionHeaderFontWithSize(int(scaledFontSize))
                           : XAHelper::singleTaskFontWithSize(int(scaledFontSize));
}

QFont XATheme::previewFontForNode(double scaledFontSize) const
{
    return XAHelper::notesFontWithSize(int(scaledFontSize));
}

QColor XATheme::uiShadeBackgroundForOverlayColor() const { return QColor(Qt::transparent); }
QColor XATheme::uiShadeBackgroundForInspectorOverlayColor() const { return QColor(Qt::transparent); }
QColor XATheme::uiLightTableBackgroundColor() const { return QColor(QStringLiteral("#f0eff5")); }
QColor XATheme::uiLightTableHeaderBackgroundColor() const { return QColor(QStringLiteral("#fefeff")); }
QColor XATheme::uiDarkTableBackgroundColor() const { return QColor(QStringLiteral("#252525")); }
QColor XATheme::uiDarkTableHeaderBackgroundColor() const { return QColor(QStringLiteral("#393a39")); }
QColor XATheme::uiDarkTableHeaderTextColor() const { return QColor(Qt::white); }
QString XATheme::uiFlagAsImportantBackgroundColor() const { return QStringLiteral("#427afb"); }
QString XATheme::uiFlagAsUrgentBackgroundColor() const { return QStringLiteral("#b32f34"); }
QString XATheme::uiFlagAsSharedBackgroundColor() const { return QStringLiteral("#77ca4d"); }

QString XATheme::uiFloatingActionButtonColor(const QString &unused) const
{
    Q_UNUSED(unused)
    return QStringLiteral("#5dc15d");
}

QString XATheme::uiFloatingActionButtonPressedColor(const QString &unused) const
{
    Q_UNUSED(unused)
    return QStringLiteral("#3ea23e");
}

QString XATheme::uiFloatingActionButtonLightColor(const QString &unused) const
{
    Q_UNUSED(unused)
    return QStringLiteral("#7ce07c");
}

QColor XATheme::uiSelectionColor() const { return QColor(QStringLiteral("#4d9adf")); }

QColor XATheme::uiSettingsBackgroundTopLevelColor(bool wideLayoutMode) const
{
    Q_UNUSED(wideLayoutMode)
    return QColor(QStringLiteral("#0068d8"));
}

QColor XATheme::uiSettingsBackgroundSecondLevelColor(bool wideLayoutMode) const
{
    return QColor(wideLayoutMode ? QStringLiteral("#4394fd") : QStringLiteral("#0068d8"));
}

// Replaces the alpha instead of multiplying it: half-transparent red with alpha 255 becomes opaque
// red. alpha must lie in 0 to 255, otherwise the QColor is invalid.
QColor XATheme::addAlphaToColor(const QColor &color, int alpha) const
{
    return QColor(color.red(), color.green(), color.blue(), alpha);
}

// An index outside 1 to 9 gets entry 0, so the table is not read out of bounds: 3 gives "#af7129",
// while -1 and 12 give "#f0eff5".
QString XATheme::markerColorCodeForIndex(int colorIndex) const
{
    const bool known = colorIndex >= 1 && colorIndex <= 9;
    return QString::fromLatin1(kMarkerCodes[known ? colorIndex : 0]);
}

QColor XATheme::barColorForIndex(int colorIndex, bool enableAlpha) const
{
    QColor color(markerColorCodeForIndex(colorIndex));
    // 216 of 255 is about 85 percent opacity, so a little of the ground shows through.
    if (enableAlpha)
        color.setAlpha(216);
    return color;
}

QColor XATheme::backgroundColorForIndex(int colorIndex, bool enableAlpha) const
{
    return barColorForIndex(colorIndex, enableAlpha);
}

// Differs from barColorForIndex() when there is no marker: that one gives the pale entry 0, this
// one full transparency. The range check has to come first, because the lookup would turn a bad
// index into the pale colour.
QColor XATheme::markerColorForIndex(int colorIndex, bool enableAlpha) const
{
    if (colorIndex < 1 || colorIndex > 9)
        return QColor(Qt::transparent);
    return barColorForIndex(colorIndex, enableAlpha);
}

bool XATheme::lightTextOnDarkBackgroundForIndex(int colorIndex) const
{
    // Only the pale markers keep dark text; the red one is dark enough for white.
    return !(colorIndex == 0 || colorIndex == 1 || colorIndex == 3 || colorIndex == 4);
}

// Goes with the bar colours: index 2 gets the light "#fbfbfb", index 4 the dark "#040404".
QString XATheme::textColorForIndex(int colorIndex) const
{
    return lightTextOnDarkBackgroundForIndex(colorIndex) ? QStringLiteral("#fbfbfb") : QStringLiteral("#040404");
}

void XATheme::loadNativeStatusBarColorForContentView(bool topBarIsDarkOnLightBackground) const
{
    Q_UNUSED(topBarIsDarkOnLightBackground)
}

void XATheme::loadNativeStatusBarColorForSettingsView() const {}
void XATheme::loadNativeStatusBarColorForMyDayView() const {}
