#pragma once

#include "core/xaformats.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

class ActionModel;
class QModelIndex;

// Static helpers of the shell. Never instantiated; its name is the
// translation context of its texts. The value formats (dates, repeat rules,
// durations, UIDs, colour labels) come from XAFormats, so every XAHelper::
// name of them still answers here; the shell adds fonts, pills and icons.
// Each family lives in its own .cpp file (xahelper_<family>.cpp).
class XAHelper : public XAFormats
{
public:
    XAHelper() = delete;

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


    // ---- Pills, icons, calendars (xahelper_labels.cpp) ------------------
    // A filled circle in the named colour for menus. QIcon is named here
    // rather than included so that the header's includes stay shared.
    static class QIcon createColorIcon(const QString &colorName, bool large);
    // Paints a rounded label ("pill") and returns its size.
    static QSize drawPill(QPainter *painter, const QFont &font, const QRect &rect, const QString &label,
                          const QString &text, bool highlighted, bool selected, int scale);
    // The identifiers of the system calendars chosen for display.
    static QStringList readEnabledCalendarIdentifiers();
    static void writeEnabledCalendarIdentifiers(const QStringList &identifiers);
    static int appFeatureSet();
    static QString appBaseFontFamily();


    // ---- Read-only shared projects (xahelper_readonly.cpp) ---------------
    // True when uid is a shared project the user joined with read access
    // only; reserved lists and unknown UIDs are writable. With the flag set
    // a read-only answer first tells the user why, in a modal dialog.
    static bool isProjectReadOnly(ActionModel *model, bool displayWarningDialog,
                                  const QString &uid);
    static bool _isProjectReadOnlyProcessMemberType(int memberType, bool displayWarningDialog);

    // ---- Mail (xahelper_mail.cpp) ----------------------------------------
    // Opens a new mail about the task of the index's row (any column) in the
    // user's mail program: its name as subject, its note as stored followed
    // by the signature as body, no recipient. An invalid index does nothing.
    static void sendItemByEmail(const QModelIndex &item);
    // The body of such a mail.
    static QString itemMailBody(const QString &note);

    // ---- End of families ------------------------------------------------
};
