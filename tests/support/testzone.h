#pragma once

#include <QByteArray>
#include <QString>

namespace kestrune::test {

// Date tests run once per zone (UTC, Europe/Berlin, Asia/Kolkata); a case
// table names what each zone must give and the running zone picks its own.
inline QString byZone(const QString &utc, const QString &berlin, const QString &kolkata)
{
    const QByteArray zone = qgetenv("TZ");
    if (zone == "Europe/Berlin")
        return berlin;
    if (zone == "Asia/Kolkata")
        return kolkata;
    return utc;
}

inline bool inZone(const char *zone)
{
    return qgetenv("TZ") == zone;
}

} // namespace kestrune::test
