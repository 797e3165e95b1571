/*
 * Readings share one pinned instant: while it is valid they convert it to local time or UTC,
 * otherwise they ask the system.
 */
#include "core/clock.h"

#include <QFileInfo>

namespace {
QDateTime s_fixed;
}

QDateTime Clock::now()
{
    if (s_fixed.isValid())
        return s_fixed.toLocalTime();
    return QDateTime::currentDateTime();
}

QDateTime Clock::nowUtc()
{
    if (s_fixed.isValid())
        return s_fixed.toUTC();
    return QDateTime::currentDateTimeUtc();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setFixed(const QDateTime &instant)
{
    s_fixed = instant;
}

void Clock::reset()
{
    s_fixed = QDateTime();
}

bool Clock::isFixed()
{
    return s_fixed.isValid();
}

void Clock::cacheLocalZoneRules()
{
    // An empty TZ counts as unset and is replaced too.
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}
