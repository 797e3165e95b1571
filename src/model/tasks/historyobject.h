/*
 * Declares a plain value holder with eight properties that can be read, written and bound from
 * QML. The object does not load or show a list itself; it only keeps the values and signals when
 * one of them changes. The member initialisers describe the empty entry, so the default
 * constructor and the starting values have to be changed together.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One entry of the task list's back/forward history: the parameters a list
// was shown with, enough to show it again.
class HistoryObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectionUID READ selectionUID WRITE setSelectionUID
                   NOTIFY selectionUIDChanged)
    Q_PROPERTY(int loadflag READ loadflag WRITE setLoadFlag NOTIFY loadflagChanged)
    Q_PROPERTY(int aidfilterPreset READ aidfilterPreset WRITE setAidFilterPreset
                   NOTIFY aidfilterPresetChanged)
    Q_PROPERTY(int order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(int durationStart READ durationStart WRITE setDurationStart
                   NOTIFY durationStartChanged)
    Q_PROPERTY(int durationEnd READ durationEnd WRITE setDurationEnd NOTIFY durationEndChanged)

public:
    // An empty entry: no list, sort order and filter preset 0, no window and
    // no duration range (-1, as a list without a duration filter has).
    explicit HistoryObject(QObject *parent = nullptr);
    // No parameter has a default, so the caller states the full set, including -1 for a duration
    // bound that is not wanted and a parent, which may be null.
    HistoryObject(QString selectionUID, int loadflag, int aidfilterPreset, int order,
                  QDateTime start, QDateTime end, int durationStart, int durationEnd,
                  QObject *parent);

    QString selectionUID() const { return m_selectionUID; }
    int loadflag() const { return m_loadflag; }
    int aidfilterPreset() const { return m_aidfilterPreset; }
    int order() const { return m_order; }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    int durationStart() const { return m_durationStart; }
    int durationEnd() const { return m_durationEnd; }

    // Setting an equal value is silent, so a handler that writes the same value back does not
    // start a loop.
    void setSelectionUID(const QString &selectionUID);
    void setLoadFlag(int loadflag);
    void setAidFilterPreset(int aidfilterPreset);
    void setOrder(int order);
    void setStart(const QDateTime &start);
    void setEnd(const QDateTime &end);
    void setDurationStart(int durationStart);
    void setDurationEnd(int durationEnd);

signals:
    // Each signal belongs to one property through its NOTIFY entry; a renamed signal must be
    // renamed there too, or moc rejects the class.
    void selectionUIDChanged();
    void loadflagChanged();
    void aidfilterPresetChanged();
    void orderChanged();
    void startChanged();
    void endChanged();
    void durationStartChanged();
    void durationEndChanged();

private:
    QString m_selectionUID;
    int m_loadflag = 0;
    int m_aidfilterPreset = 0;
    int m_order = 0;
    // Both dates start as null QDateTime values, which stand for no time window.
    QDateTime m_start;
    QDateTime m_end;
    // Starts at -1 and not at 0, because 0 could be taken for a real duration bound.
    int m_durationStart = -1;
    int m_durationEnd = -1;
};
