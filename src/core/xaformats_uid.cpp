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
    if (text.isEmpty() || text == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    // One pass: a pasted note can be megabytes long. Text without a
    // character to escape is handed back as it is, without a copy.
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *scan = begin;
    auto special = [](QChar c) {
        const ushort u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'' || u == '\n';
    };
    while (scan != end && !special(*scan))
        ++scan;
    if (scan == end)
        return text;
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8 + 16);
    escaped.append(begin, int(scan - begin));
    const QChar *run = scan;
    for (; scan != end; ++scan) {
        if (!special(*scan))
            continue;
        escaped.append(run, int(scan - run));
        run = scan + 1;
        switch (scan->unicode()) {
        case '&':
            escaped.append(QLatin1String("&amp;"));
            break;
        case '<':
            escaped.append(QLatin1String("&lt;"));
            break;
        case '>':
            escaped.append(QLatin1String("&gt;"));
            break;
        case '"':
            escaped.append(QLatin1String("&quot;"));
            break;
        case '\'':
            escaped.append(QLatin1String("&apos;"));
            break;
        default:
            escaped.append(QLatin1String("<br/>"));
            break;
        }
    }
    escaped.append(run, int(end - run));
    return escaped;
}

QString XAFormats::firstNLines(const QString &text, int count)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    return lines.mid(0, qMax(1, count)).join(QLatin1Char('\n'));
}
