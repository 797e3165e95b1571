/*
 * Builds the shell's fonts by role from the stored settings and a scale factor. fontSettings()
 * reads the settings on first use and shares one cache; fontSettingsChanged() only marks it stale,
 * so the next request reads again. Many roles end in familyFont(), which sets a pixel size on a
 * font taken from the second cache in fontFromDatabase(); others, such as the notes and library
 * panel fonts, are built directly. Neither cache is locked, so the functions belong on one thread.
 */
#include "app/xahelper.h"

#include "app/xaglobals.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

// Views ask for these fonts once per task node while they build, so the
// settings behind them are read once and kept until this process writes one.
struct FontSettings
{
    bool loaded = false;
    int styleSet = 0;
    QString headerFamily;
    int headerSize = 13;
    int headerFlags = 1;
    QString notesFamily;
    int notesSize = 11;
    double scale = 1.0;
};

// Returns the cache itself, not a copy, so that fontSettingsChanged() can clear its flag. The
// values are refilled in place on the next call.
FontSettings &fontSettings()
{
    static FontSettings cache;
    if (!cache.loaded) {
        QSettings settings;
        cache.styleSet = settings.value(QStringLiteral("displayTaskStyleSet5"), 0).toInt();
        cache.headerFamily = settings.value(QStringLiteral("displayTaskSectionHeaderFontName2"), QStringLiteral("Open Sans")).toString();
        // The floor of 6 also covers a stored text that is no number, which toInt() turns into 0.
        cache.headerSize = std::max(6, settings.value(QStringLiteral("displayTaskSectionHeaderFontSize2"), 13).toInt());
        cache.headerFlags = settings.value(QStringLiteral("displayTaskSectionHeaderFlag2"), 1).toInt();
        cache.notesFamily = settings.value(QStringLiteral("displayTaskNotesFontName2"), QStringLiteral("American Typewriter")).toString();
        cache.notesSize = std::max(6, settings.value(QStringLiteral("displayTaskNotesFontSize2"), 11).toInt());
        cache.scale = uiScaleFactor();
        cache.loaded = true;
    }
    return cache;
}

QFont familyFont(const QString &family, const QString &style, int size)
{
    // The size serves as point size for the lookup, then setPixelSize() replaces it, so the result
    // is in pixels whatever the screen's resolution. Sizes below 6 are raised to 6.
    const int pixels = std::max(6, size);
    QFont font = XAHelper::fontFromDatabase(family, style, pixels);
    font.setPixelSize(pixels);
    return font;
}

int requested(int size)
{
    // Only -1 asks for the default of 14; a 0 passes through and familyFont() raises it to 6.
    return size == -1 ? 14 : size;
}

QFont lookUpFont(const QString &family, const QString &style, int pointSize)
{
    QFontDatabase database;
    // No styles means that the family is not installed.
    if (!database.styles(family).isEmpty())
        return database.font(family, style, pointSize);
    static const QHash<QString, int> weights = {
        {QStringLiteral("Thin"), QFont::Thin},
        {QStringLiteral("UltraLight"), QFont::ExtraLight},
        {QStringLiteral("Light"), QFont::Light},
        {QStringLiteral("Medium"), QFont::Medium},
        {QStringLiteral("SemiBold"), QFont::DemiBold},
        {QStringLiteral("Bold"), QFont::Bold},
    };
    QFont font(family, pointSize);
    // A style missing from the table, the empty one included, gets normal weight.
    font.setWeight(weights.value(style, QFont::Normal));
    return font;
}

} // namespace

QFont XAHelper::fontFromDatabase(const QString &family, const QString &style, int pointSize)
{
    // The font database's lookups cost more than the rest of a node's font.
    static QHash<QString, QFont> built;
    // The key holds every input of the lookup, so a settings change needs no clearing here. The
    // line breaks keep family, style and size from running together. Callers get a copy, so the
    // pixel size familyFont() sets does not alter the stored font.
    const QString key = family + QLatin1Char('\n') + style + QLatin1Char('\n') + QString::number(pointSize);
    const auto cached = built.constFind(key);
    if (cached != built.constEnd())
        return *cached;
    QFont font = lookUpFont(family, style, pointSize);
    built.insert(key, font);
    return font;
}

void XAHelper::fontSettingsChanged()
{
    // If the cache is not loaded, this call loads it first and then marks it stale; the next use
    // reads the settings again.
    fontSettings().loaded = false;
}

QFont XAHelper::baseFontWithSize(int size)
{
    return familyFont(applicationBaseFont(), QStringLiteral("Thin"), requested(size));
}

QFont XAHelper::regularFontWithSize(int size)
{
    return familyFont(applicationBaseFont(), QString(), requested(size));
}

QFont XAHelper::scriptFontWithSize(int size)
{
    // The default grows with the scale: 16 at 1.0 and 17 at 1.5. A size given by the caller is
    // used unscaled.
    const int pixels = size == -1 ? int(14 + 2 * fontSettings().scale) : size;
    return familyFont(QStringLiteral("Apple Chancery"), QString(), pixels);
}

QFont XAHelper::writerFontWithSize(int size)
{
    return familyFont(QStringLiteral("American Typewriter"), QString(), requested(size));
}

QFont XAHelper::serifFontWithSize(int size)
{
    return familyFont(QStringLiteral("Times New Roman"), QString(), requested(size));
}

QFont XAHelper::fallbackFontWithSize(int size)
{
    // Sizes below 6 count as not given and become 14; at scale 1.5 that makes 21 pixels.
    const int s = size >= 6 ? size : 14;
    return baseFontWithSize(int(std::floor(fontSettings().scale * s)));
}

int XAHelper::sectionHeaderFontSize(int size)
{
    if (size > 5)
        return size;
    return fontSettings().styleSet == 2 ? 15 : 14;
}

QFont XAHelper::sectionHeaderFontWithSize(int size)
{
    const FontSettings &settings = fontSettings();
    // Style 4 keeps the size as passed, because -1 must still be recognisable there to select the
    // stored header size. Styles 0 to 3 do not use this value: they pass -1 on and get a fixed
    // size of 14, or 15 for style 2.
    int h = (settings.styleSet == 4 || size > 5) ? size : 14;
    switch (settings.styleSet) {
    case 0:
        return baseFontWithSize(sectionHeaderFontSize(-1));
    case 1:
        return regularFontWithSize(sectionHeaderFontSize(-1));
    case 2:
        return scriptFontWithSize(sectionHeaderFontSize(-1));
    case 3:
        return writerFontWithSize(sectionHeaderFontSize(-1));
    case 4: {
        if (h == -1)
            h = settings.headerSize;
        // Any other size below the floor would build an invalid font.
        h = std::max(6, h);
        QFont font(settings.headerFamily);
        font.setPointSize(h);
        // Bit 1 means bold and bit 2 italic, so the default of 1 is bold and 3 is both.
        font.setWeight((settings.headerFlags & 1) ? QFont::Bold : QFont::Normal);
        font.setItalic((settings.headerFlags & 2) != 0);
        // Set last, the pixel size replaces the point size above. A height of 13 at scale 1.5
        // gives 19.5, rounded down to 19.
        font.setPixelSize(int(std::floor(settings.scale * h)));
        return font;
    }
    default:
        return fallbackFontWithSize(h);
    }
}

QFont XAHelper::singleTaskFontWithSize(int size)
{
    // Raising the size to 6 first means that -1 yields 6 pixels here, not the default the called
    // functions would otherwise choose.
    switch (fontSettings().styleSet) {
    case 0:
        return baseFontWithSize(std::max(6, size));
    case 1:
        return regularFontWithSize(std::max(6, size));
    case 2:
        return scriptFontWithSize(std::max(6, size));
    case 3:
        return writerFontWithSize(std::max(6, size));
    case 4:
        return serifFontWithSize(std::max(6, size));
    default: {
        QFont font(QStringLiteral("Open Sans Light"));
        font.setWeight(QFont::ExtraLight);
        font.setItalic(false);
        // A size of zero or less leaves the default size rather than an invalid font.
        if (size > 0) {
            font.setPointSize(size);
            font.setPixelSize(size);
        }
        return font;
    }
    }
}

int XAHelper::notesFontSize(int size)
{
    // A size of 5 or less, such as -1, selects the stored notes size.
    return size > 5 ? size : fontSettings().notesSize;
}

QString XAHelper::notesFontFamily()
{
    return fontSettings().notesFamily;
}

QFont XAHelper::notesFontWithSize(int size)
{
    const int s = notesFontSize(size);
    QFont font(notesFontFamily());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPointSize(s);
    font.setPixelSize(s);
    return font;
}

QFont XAHelper::fontForLibraryPanel(int iconStyle, int fontSizeIndex, int childRow)
{
    // Besides choosing the application font for an unknown index, this keeps the table access
    // below within its three columns.
    if (fontSizeIndex < 0 || fontSizeIndex > 2)
        return QGuiApplication::font();
    struct Cell
    {
        int size;
        int weight;
    };
    // Rows: child with icons, child without, top level with icons, top level without.
    static const Cell table[4][3] = {
        {{11, QFont::Normal}, {13, QFont::Light}, {15, QFont::Light}},
        {{13, QFont::Normal}, {15, QFont::Light}, {17, QFont::Light}},
        {{11, QFont::Bold}, {12, QFont::Bold}, {13, QFont::Bold}},
        {{11, QFont::Normal}, {12, QFont::Normal}, {13, QFont::Normal}},
    };
    // A child row without icons gives 0 + 1, row 1; with size index 2 that is 17 points, light. A
    // top-level row with icons gives row 2.
    const int row = (childRow ? 0 : 2) + (iconStyle ? 0 : 1);
    const Cell &cell = table[row][fontSizeIndex];
    QFont font(QStringLiteral("Open Sans"));
    font.setItalic(false);
    // Set in points, unlike the pixel sizes of the other roles, so the size in pixels follows the
    // screen's resolution.
    font.setPointSize(cell.size);
    font.setWeight(cell.weight);
    return font;
}

int XAHelper::platformFontSizeAdjust()
{
    return 0;
}
