#include "core/xaformats.h"

#include "core/clock.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>

#include <limits>

namespace {

QMutex s_uidMutex;
qint64 s_lastUidMsecs = std::numeric_limits<qint64>::min();

// The millisecond of a new UID: now, or the one after the last UID handed
// out when that is not earlier. Bulk imports and copies make thousands of
// UIDs a second; two must never share a time stamp.
qint64 nextUidMsecs()
{
    const qint64 now = Clock::nowUtc().toMSecsSinceEpoch();
    QMutexLocker lock(&s_uidMutex);
    s_lastUidMsecs = now > s_lastUidMsecs ? now : s_lastUidMsecs + 1;
    return s_lastUidMsecs;
}

} // namespace

QString XAFormats::createNewUID(const QString &tag)
{
    const qint64 msecs = nextUidMsecs();
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    // The tag is appended as it stands, so letters in it are never taken for
    // date-time codes.
    return qDateTimeToSQLDate(stamp).left(19)
           + QStringLiteral(" %1 +0000/").arg(int(msecs % 1000), 3, 10, QLatin1Char('0')) + tag
           + QSysInfo::machineHostName();
}

QString XAFormats::dbescapeString(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString XAFormats::htmlescapeString(const QString &text)
{
    QString escaped = text;
    // "&" goes first so that the entities written afterwards stay intact.
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"))
        .replace(QLatin1Char('\''), QLatin1String("&apos;"))
        .replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    if (escaped.isEmpty() || escaped == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    return escaped;
}

QString XAFormats::firstNLines(const QString &text, int count)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    return lines.mid(0, qMax(1, count)).join(QLatin1Char('\n'));
}
