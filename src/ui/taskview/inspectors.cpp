// How the settings inspectors turn a date the panels hand over into stored
// UTC text.
#include "ui/taskview/inspectors.h"

#include "app/xahelper.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

QString AIActionMapWidget::Inspectors::normalisedSQLDate(const QString &text)
{
    // "yyyy-MM-dd HH:mm:ss" with an optional offset "+hhmm", "-hh:mm" or
    // "Z"; the form without an offset is UTC, as every reader takes it.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{4}-\d{2}-\d{2})[ T](\d{2}:\d{2}:\d{2})(?:\s*(?:(Z)|([+-])(\d{2}):?(\d{2})))?\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(match.captured(2), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    int offsetSeconds = 0;
    if (!match.captured(4).isEmpty()) {
        const int hours = match.captured(5).toInt();
        const int minutes = match.captured(6).toInt();
        if (hours > 14 || minutes > 59)
            return {};
        offsetSeconds = (hours * 3600 + minutes * 60) * (match.captured(4) == QLatin1String("-") ? -1 : 1);
    }
    const QDateTime instant(date, time, Qt::OffsetFromUTC, offsetSeconds);
    return XAHelper::qDateTimeToSQLDate(instant.toUTC());
}
