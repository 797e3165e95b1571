#pragma once

#include "core/calendarstore.h"
#include "model/tasks/taskroles.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QVector>

// The system calendar's events for a window, as rows of the task view's
// preview. With both dates valid it holds one row per event overlapping the
// window; with a date unset it lists the coming week by day, each day with
// events under a header row of level -2 ("Today", "Tomorrow", then dates).
class XACalendarModel : public QAbstractListModel, public CalendarPreviewRoles
{
    Q_OBJECT
public:
    XACalendarModel(const QDateTime &start, const QDateTime &end, QObject *parent = nullptr);

    // Keeps the store (not owned) and builds the rows from it; null leaves no rows.
    void setEventStore(CalendarStore *store);
    CalendarStore *eventStore() const { return m_store; }

    // The calendar file of the event with that identifier, or empty.
    [[nodiscard]] QString fileForIdentifier(const QString &identifier) const;

    // The day that counts as today for the grouping; the clock's by default.
    void setToday(const QDate &today) { m_today = today; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The time range an event shows: "All day", the two times, or with the
    // end's date when the event ends on another day.
    [[nodiscard]] static QString subtitleFor(const CalendarStore::Event &event);

private:
    struct Row
    {
        QString name;
        QString subtitle;
        int level = 0;
        QString uid;
        QString colorName;
        QString filePath;
    };

    void rebuild();
    static Row eventRow(const CalendarStore::Event &event);

    QDateTime m_start;
    QDateTime m_end;
    QDate m_today;
    CalendarStore *m_store = nullptr;
    QVector<Row> m_rows;
};
