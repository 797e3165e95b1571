#pragma once

#include <QDate>
#include <QDateTime>

// The program's one source of "now". Tests pin it; nothing else in the code
// asks the system for the current date or time.
class Clock
{
public:
    static QDateTime now(); // local time
    static QDateTime nowUtc();
    static QDate today(); // local date

    // Pins the clock to this instant until reset(); an invalid value unpins.
    static void setFixed(const QDateTime &instant);
    static void reset();
    static bool isFixed();

    // Call before anything converts local times: without TZ the C library
    // looks at the zone file again for every conversion; naming the file
    // once lets it keep the rules, which makes loading thousands of dates
    // several times faster. A zone the user names in TZ is left alone.
    static void cacheLocalZoneRules();
};
