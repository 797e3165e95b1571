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


    // ---- End of families ------------------------------------------------
};
