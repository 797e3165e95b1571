#pragma once

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

// One move of a library count: a task entered (+1) or left (-1) the count of
// a project, a context or an archive ("GLOBAL COMPLETED", "GLOBAL DELETED"),
// with the task's protection level as stored, so that each sidebar applies
// it only when its unlocked level shows the task.
struct CountChange
{
    QString uid;
    bool context = false;
    QVariant protectionLevel;
    int delta = 0;
};
Q_DECLARE_METATYPE(CountChange)

// The counts a write moved, worked out from where the written task counted
// before and after it, so that the library adjusts the counts the command
// touched by one instead of counting them again. The change-log writer
// reports its single-row writes of tasks and context links here; writes of
// many rows at once (bulk moves, emptying the trash, sync) report nothing,
// and their callers recount or reload as before.
class CountLedger : public QObject
{
    Q_OBJECT
public:
    static CountLedger *instance();

    // Where one task counts: its project, the contexts it is linked to
    // (live links), its state by the count rules and its protection level.
    struct Place
    {
        bool exists = false;
        QString project;
        bool openLive = false;
        bool completedLive = false;
        bool inTrash = false;
        QVariant protectionLevel;
        QSet<QString> contexts;
        // The task rows stored under the UID, which older files may hold
        // more than once; the place is that of the first.
        int rows = 0;
    };
    // What a write may change: the written task's place and, for a context
    // link, the link itself.
    struct Snapshot
    {
        bool valid = false;
        QString taskUID;
        Place place;
        QString linkContext;
        bool linkLive = false;
    };

    // True for the writes that can move a count: any insert or delete of a
    // task or context link, an update of a link, and an update of a task's
    // state, project, parent or protection level.
    static bool canMoveCounts(const QString &table, const QString &sql, const QString &changetype);
    // Read before and after a write of table's row uid.
    static Snapshot snapshot(QSqlDatabase db, const QString &table, const QString &uid);
    static Place placeOf(QSqlDatabase db, const QString &taskUID);
    // The count moves between two places of one task, each +1 or -1.
    static QVector<CountChange> difference(const Place &before, const Place &after);
    // Whether a sidebar unlocked up to authenticationLevel counts a task of
    // that stored level.
    static bool counts(const QVariant &protectionLevel, int authenticationLevel);

    // Where the written task counted before and after the write between
    // the two snapshots; false when the write is left to the callers'
    // recount (a link handed from one task to another).
    static bool placesAround(QSqlDatabase db, const Snapshot &before, const Snapshot &after, Place *was, Place *now);
    // Announces the count moves between two places of one task; nothing
    // when it moved nothing.
    void noteMoves(const QSqlDatabase &db, const Place &was, const Place &now);

    // A write of tasks or context links that was logged without being
    // noted: counts it may have moved must be counted again.
    void noteUnseenWrite(const QSqlDatabase &db, const QString &table);

    // A task row was written alone, whatever its columns: views that count
    // tasks by their dates look at that one task again.
    void noteTaskWritten(const QSqlDatabase &db, const QString &table, const QString &uid);

signals:
    void taskWritten(const QString &connectionName, const QString &taskUID);
    // On the connection named, the counts moved as listed.
    void countsChanged(const QString &connectionName, const QVector<CountChange> &changes);
    void countsUnseen(const QString &connectionName);

private:
    explicit CountLedger(QObject *parent = nullptr);
};
