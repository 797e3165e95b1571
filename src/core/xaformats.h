#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The value formats every layer reads and writes: stored dates, repeat
// rules, durations, UIDs and the packed colour labels. Static, never
// instantiated; `XAHelper` in the shell inherits them, so its names reach
// them too. Texts keep "XAHelper" as their translation context.
class XAFormats
{
public:
    XAFormats() = delete;

    // ---- Date text and conversions (xaformats_dates.cpp) ----------------
    // Stored and exchanged dates are UTC text "yyyy-MM-dd HH:mm:ss +0000".
    // Readers also take the 19-character form (UTC) and read the offset of a
    // 25-character text from characters 20 to 22 as whole hours; anything
    // else is no date (an invalid QDateTime or an empty text).

    // The instant in local time. Qt asks the C library for every local
    // conversion, which costs about a microsecond a value.
    static QDateTime sqlDateToQDateTime(const QString &text);
    // The same instant in UTC, without the local-time conversion (some 50 ns):
    // for bulk loads that only compare, sort or store.
    static QDateTime sqlDateToUtcDateTime(const QString &text);
    // Writer: "yyyy-MM-dd HH:mm:ss +0000" in UTC, or an empty text.
    static QString qDateTimeToSQLDate(const QDateTime &dateTime);
    // A local wall-clock time as an instant, by the zone's rules for that
    // date. A time that a daylight-saving change skips moves on by the gap.
    static QDateTime localDateTime(const QDate &date, const QTime &time);

    static QString sqlDateToLocaleDate(const QString &text, bool timeOnly = false,
                                       bool dateOnly = false);
    static QString sqlDateToLocaleDateOnly(const QString &text);
    static QString sqlDateToLocaleAdjustedDate(const QString &text);
    // Bit 0: the date lies before the comparison date (now when empty);
    // bit 1: a comparison date was given. Unreadable dates count as overdue.
    static int isSQLDateOverdue(const QString &text, const QString &comparison = QString());
    // Local "date [time]" text typed by the user to stored UTC text.
    static QString localeDateToSQLDate(const QString &text);
    static QString convertLocaleDateToSQLNotation(const QString &text);
    static QString convertLocaleTimeToSQLNotation(const QString &text);
    static QString getLocaleTimeZoneOffset();
    static QString getWeekdayAsString(const QDate &date);
    static QString getWeekdayAsShortString(const QDate &date);
    static QString getMonthAsString(const QDate &date);


    // ---- Repeat rules (xaformats_repeat.cpp) ----------------------------
    // Rule text: "dNN", "wNN:SMTWTFS", "mNN:O:DD", "yNN:O:MM:DD".

    // Whether the rule has an occurrence inside [from, till] (bounded by the
    // task's end); the first one goes to *occurrence, on the start's time of
    // day. With strict, the occurrence must lie after from's date: to list
    // the next occurrence, pass the previous one as from with strict set.
    static bool repeatsInTimespan(const QDateTime &start, const QDateTime &end,
                                  const QString &rule, const QDateTime &from,
                                  const QDateTime &till, QDateTime *occurrence = nullptr,
                                  bool strict = false);
    // Every occurrence inside the window, in order, at most maxCount.
    static QList<QDateTime> repeatOccurrencesInTimespan(const QDateTime &start,
                                                        const QDateTime &end,
                                                        const QString &rule,
                                                        const QDateTime &from,
                                                        const QDateTime &till,
                                                        int maxCount = 500);
    static QString readableStringFromRepeatString(const QString &rule);
    static QString repeatDayString(int dayIndex);
    static QString repeatWeekdayString(int weekday);
    static QString repeatMonthString(int monthIndex);


    // ---- Duration text (xaformats_duration.cpp) -------------------------
    // Stored as whole minutes; older text is "days:hours:minutes",
    // "hours:minutes" or decimal hours ("1.5", "1,5").
    static QString minutesToDurationString(int minutes);
    static int durationStringToMinutes(const QString &text);
    static int daysFromDurationString(const QString &text);
    static int hoursFromDurationString(const QString &text);
    static int minutesFromDurationString(const QString &text);
    static QString readableStringFromDurationString(const QString &text, bool shortForm);


    // ---- UIDs and text escaping (xaformats_uid.cpp) ---------------------
    // "yyyy-MM-dd HH:mm:ss zzz +0000/" in UTC, the tag, the host name. Never
    // the same UID twice in one process.
    static QString createNewUID(const QString &tag = QString());
    static QString dbescapeString(const QString &text);
    static QString htmlescapeString(const QString &text);
    static QString firstNLines(const QString &text, int count);


    // ---- Colour labels and list icons (xaformats_labels.cpp) ----------
    // The colour label (bits 0-3) and hue (bits 4 and up) packed into the
    // `viewsettings` number of projects and contexts.
    static QString colorLabelFromViewSettings(int viewSettings);
    static QString htmlColorCodeFromViewSettings(int viewSettings);
    static int hueFromViewSettings(int viewSettings);
    static int maskColorCodeForViewSettings(int colorLabel, int viewSettings);
    static int maskHueForViewSettings(int hue, int viewSettings);
    static QString descriptionForSecurityLevel(int level);
    // Resource URL of the icon of a project, context or built-in list, or "".
    static QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                                   const QString &flagged, int iconStyle, bool multiColorIcons);


    // ---- End of families ------------------------------------------------
};
