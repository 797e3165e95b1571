/*
 * Turns the events of a calendar store into a flat list of rows for QML. rebuild() does the work
 * inside a model reset, and setEventStore() triggers it; data() only reads the finished rows. With
 * a valid start and end, the rows are the events of that window. Otherwise they are grouped under
 * day headers for seven days from today, and a header is told apart by its level of -2.
 */
#include "ui/panels/xacalendarmodel.h"

#include "core/reserveduids.h"

#include <QColor>
#include <QLocale>

namespace {

// How far ahead the grouped list looks when no window is set.
constexpr int kGroupedDays = 7;

} // namespace

XACalendarModel::XACalendarModel(const QDateTime &start, const QDateTime &end, QObject *parent)
    : QAbstractListModel(parent)
    , m_start(start)
    , m_end(end)
{
}

void XACalendarModel::setEventStore(CalendarStore *store)
{
    // A null store is allowed and leaves the list empty.
    m_store = store;
    rebuild();
}

QString XACalendarModel::fileForIdentifier(const QString &identifier) const
{
    if (identifier.isEmpty())
        return {};
    // Day headers carry a uid as well, so they are passed over. An event listed under several days
    // repeats its file path, so the first match is enough.
    for (const Row &row : m_rows)
        if (row.level != -2 && row.uid == identifier)
            return row.filePath;
    return {};
}

int XACalendarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant XACalendarModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case SubtitleRole:
        return row.subtitle;
    case LevelRole:
        return row.level;
    case UidRole:
        return row.uid;
    case RealColorMarkerRole:
        return row.colorName;
    default:
        return {};
    }
}

QHash<int, QByteArray> XACalendarModel::roleNames() const
{
    return calendarPreviewRoleNames();
}

QString XACalendarModel::subtitleFor(const CalendarStore::Event &event)
{
    if (event.allDay)
        return tr("All day");
    const QLocale locale;
    if (!event.start.isValid())
        return {};
    const QString from = locale.toString(event.start.time(), QLocale::ShortFormat);
    // A missing end, or one equal to the start, shows the start time alone.
    if (!event.end.isValid() || event.end == event.start)
        return from;
    if (event.end.date() == event.start.date())
        return from + QStringLiteral(" - ") + locale.toString(event.end.time(), QLocale::ShortFormat);
    // Past midnight: the end names its day.
    return from + QStringLiteral(" - ") + locale.toString(event.end.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(event.end.time(), QLocale::ShortFormat);
}

XACalendarModel::Row XACalendarModel::eventRow(const CalendarStore::Event &event)
{
    Row row;
    // One line per row: line breaks a peer wrote into the title show as spaces.
    row.name = event.title.simplified();
    row.subtitle = subtitleFor(event);
    row.uid = event.identifier;
    const QColor color = event.color.value<QColor>();
    // A translucent colour keeps its alpha as #AARRGGBB, an opaque one becomes #RRGGBB; without a
    // valid colour no name is set.
    if (event.color.isValid() && color.isValid())
        row.colorName = color.name(color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
    row.filePath = event.filePath;
    return row;
}

void XACalendarModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    if (m_store) {
        // Both ends must be valid; a single one is ignored and the grouped list is built.
        if (m_start.isValid() && m_end.isValid()) {
            for (const CalendarStore::Event &event : m_store->events(m_start, m_end))
                m_rows.append(eventRow(event));
        } else {
            const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
            // One query serves all seven days: from 14 March it runs from 14 March 00:00 to 20
            // March 23:59:59.
            const QList<CalendarStore::Event> events =
                m_store->events(QDateTime(today, QTime(0, 0)), QDateTime(today.addDays(kGroupedDays - 1), QTime(23, 59, 59)));
            for (int day = 0; day < kGroupedDays; ++day) {
                const QDate date = today.addDays(day);
                const QDateTime from(date, QTime(0, 0));
                const QDateTime till(date, QTime(23, 59, 59));
                bool headed = false;
                for (const CalendarStore::Event &event : events) {
                    // An event without an end counts as a single moment at its start.
                    const QDateTime end = event.end.isValid() ? event.end : event.start;
                    // Overlap decides, not the start day: an event from 23:00 to 01:00 is listed
                    // under both days.
                    if (event.start > till || end < from)
                        continue;
                    // The header waits for the day's first event, so a day without events gets
                    // none.
                    if (!headed) {
                        Row header;
                        header.level = -2;
                        header.name = day == 0   ? tr("Today")
                                      : day == 1 ? tr("Tomorrow")
                                                 : QLocale().toString(date, QLocale::LongFormat);
                        // The ISO date gives each header a uid of its own within the list.
                        header.uid = ReservedUids::kDayPrefix + date.toString(Qt::ISODate);
                        m_rows.append(header);
                        headed = true;
                    }
                    m_rows.append(eventRow(event));
                }
            }
        }
    }
    endResetModel();
}
