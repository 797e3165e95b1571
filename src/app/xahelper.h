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


    // ---- Pills, colour labels, icons, calendars (xahelper_labels.cpp) --
    // The colour label (bits 0-3) and hue (bits 4 and up) packed into the
    // `viewsettings` number of projects and contexts.
    static QString colorLabelFromViewSettings(int viewSettings);
    static QString htmlColorCodeFromViewSettings(int viewSettings);
    static int hueFromViewSettings(int viewSettings);
    static int maskColorCodeForViewSettings(int colorLabel, int viewSettings);
    static int maskHueForViewSettings(int hue, int viewSettings);
    static QString descriptionForSecurityLevel(int level);
    // A filled circle in the named colour for menus. QIcon is named here
    // rather than included so that the header's includes stay shared.
    static class QIcon createColorIcon(const QString &colorName, bool large);
    // Paints a rounded label ("pill") and returns its size.
    static QSize drawPill(QPainter *painter, const QFont &font, const QRect &rect, const QString &label,
                          const QString &text, bool highlighted, bool selected, int scale);
    // Resource URL of the icon of a project, context or built-in list, or "".
    static QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                                   const QString &flagged, int iconStyle, bool multiColorIcons);
    // The identifiers of the system calendars chosen for display.
    static QStringList readEnabledCalendarIdentifiers();
    static void writeEnabledCalendarIdentifiers(const QStringList &identifiers);
    static int appFeatureSet();
    static QString appBaseFontFamily();


    // ---- End of families ------------------------------------------------
};
