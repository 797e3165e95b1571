/*
 * Keeps a button's span, label parts and counts as notifying properties, so that QML can bind to
 * them and C++ can change them in place. The getters return stored members, apart from label(),
 * which is composed on demand. Date and minute spans sit side by side in one type: a date button
 * leaves the minutes at zero, a duration button leaves the date-times null, and the class itself
 * does not enforce this.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One button of the task view's filter bar: a span of date-times (the date
// bar) or of minutes (the duration bar), its label and the counts the view
// writes onto it.
class CalendarBarObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(bool smallDisplaySize READ smallDisplaySize WRITE setSmallDisplaySize
                   NOTIFY smallDisplaySizeChanged)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(int durationEnd READ durationEnd WRITE setDurationEnd NOTIFY durationEndChanged)
    Q_PROPERTY(bool marker READ marker WRITE setMarker NOTIFY markerChanged)
    Q_PROPERTY(int counter READ counter WRITE setCounter NOTIFY counterChanged)
    Q_PROPERTY(int leftCounter READ leftCounter WRITE setLeftCounter NOTIFY leftCounterChanged)
    Q_PROPERTY(int rightCounter READ rightCounter WRITE setRightCounter NOTIFY rightCounterChanged)
    // What the button shows: the title with its number, if it has one.
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    // Leaves the values at the defaults below, to be filled through the setters.
    explicit CalendarBarObject(QObject *parent = nullptr);
    // The counts are not arguments and start at 0. The values given here are stored without change
    // signals.
    CalendarBarObject(const QString &title, const QString &action, bool smallDisplaySize, int number,
                      const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                      bool marker, QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString action() const { return m_action; }
    bool smallDisplaySize() const { return m_smallDisplaySize; }
    int number() const { return m_number; }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    int duration() const { return m_duration; }
    int durationEnd() const { return m_durationEnd; }
    bool marker() const { return m_marker; }
    int counter() const { return m_counter; }
    int leftCounter() const { return m_leftCounter; }
    int rightCounter() const { return m_rightCounter; }
    // Any further value used here would also need its signal connected in followLabelParts(), or
    // bound labels would go stale.
    QString label() const;

    void setTitle(const QString &title);
    void setAction(const QString &action);
    void setSmallDisplaySize(bool smallDisplaySize);
    void setNumber(int number);
    void setStart(const QDateTime &start);
    void setEnd(const QDateTime &end);
    void setDuration(int duration);
    void setDurationEnd(int durationEnd);
    void setMarker(bool marker);
    void setCounter(int counter);
    void setLeftCounter(int leftCounter);
    void setRightCounter(int rightCounter);

signals:
    void titleChanged();
    void actionChanged();
    void smallDisplaySizeChanged();
    void numberChanged();
    void startChanged();
    void endChanged();
    void durationChanged();
    void durationEndChanged();
    void markerChanged();
    void counterChanged();
    void leftCounterChanged();
    void rightCounterChanged();
    void labelChanged();

private:
    // Called once by each constructor; a second call would double the connections and so the
    // labelChanged signals.
    void followLabelParts();

    QString m_title;
    // Also picks the word order of the label: "MIN" puts the number first.
    QString m_action;
    bool m_smallDisplaySize = false;
    // Zero or less means that the label shows no number.
    int m_number = 0;
    QDateTime m_start;
    QDateTime m_end;
    // Whole minutes: the "1 Hour" button holds 31 and 60, and the next one starts at 61.
    int m_duration = 0;
    int m_durationEnd = 0;
    // Set on today's button in the date bar.
    bool m_marker = false;
    // The three counts do not enter the label, so changing them does not emit labelChanged.
    int m_counter = 0;
    int m_leftCounter = 0;
    int m_rightCounter = 0;
};
