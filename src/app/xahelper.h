#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

// Static helpers shared by every subsystem. Never instantiated; its name is
// the translation context of its texts. Each family lives in its own .cpp
// file (xahelper_<family>.cpp).
class XAHelper
{
public:
    XAHelper() = delete;

    // ---- Date text and conversions (xahelper_dates.cpp) ----------------


    // ---- Repeat rules (xahelper_repeat.cpp) ----------------------------


    // ---- Duration text (xahelper_duration.cpp) -------------------------


    // ---- UIDs and text escaping (xahelper_uid.cpp) ---------------------


    // ---- Fonts by role (xahelper_fonts.cpp) ----------------------------
    // The settings they read are cached for the life of the process; code
    // that writes a font key ("displayTaskStyleSet5", "displayTask...2") or
    // the UI scale keys calls fontSettingsChanged() afterwards.
    static void fontSettingsChanged();
    // A font of that family and style. Where the family is not installed the
    // font keeps the family's name, so that the font system picks its own
    // substitute, and a weight matching the style name.
    static QFont fontFromDatabase(const QString &family, const QString &style, int pointSize);
    static QFont baseFontWithSize(int size);
    static QFont regularFontWithSize(int size);
    static QFont scriptFontWithSize(int size);
    static QFont writerFontWithSize(int size);
    static QFont serifFontWithSize(int size);
    static QFont fallbackFontWithSize(int size);
    static QFont sectionHeaderFontWithSize(int size);
    static int sectionHeaderFontSize(int size);
    static QFont singleTaskFontWithSize(int size);
    static QFont notesFontWithSize(int size);
    static int notesFontSize(int size);
    static QString notesFontFamily();
    static QFont fontForLibraryPanel(int iconStyle, int fontSizeIndex, int childRow);
    static int platformFontSizeAdjust();


    // ---- Pills, colour labels, icons, calendars (xahelper_labels.cpp) --


    // ---- End of families ------------------------------------------------
};
