/*
 * Works out how a write to one task or context link moves the sidebar counts, by comparing where
 * the task counted before and after. The calls build on each other: canMoveCounts tells whether to
 * look at all, a snapshot is taken on each side of the write, placesAround turns both into places,
 * and noteMoves lets difference cancel what stayed and emits the rest. The two other note methods
 * emit signals without any comparison. Nothing is remembered between calls: snapshots belong to
 * the caller, and the single instance serves as the sender of the signals.
 */
#include "data/countledger.h"

#include "core/reserveduids.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"

#include <QHash>
#include <QSqlQuery>

namespace {

const QString kCompleted = ReservedUids::kCompleted;
const QString kDeleted = ReservedUids::kTrash;

const QString kTask = QStringLiteral(
    "select aiprojects_uid, deleted_flag, completed_dt, super_uid, protectionlevel from aiitems where uid=?");
const QString kTaskContexts = QStringLiteral(
                                  "select contextuid from aiitemcontext where itemuid=? and ")
                              + LiveRows::condition();
const QString kLink = QStringLiteral("select itemuid, contextuid, deleted_flag from aiitemcontext where uid=?");
const QString kLiveLinks = QStringLiteral(
                               "select count(*) from aiitemcontext where itemuid=? and contextuid=? and ")
                           + LiveRows::condition();

// The columns whose change can move a task between counts.
const char *const kCountedColumns[] = {"completed_dt", "deleted_flag", "aiprojects_uid", "super_uid",
                                       "protectionlevel"};

// As the count statements compare: NULL reads as 0; a text that is no
// number (the empty text of older files) equals no number.
bool storedEquals(const QVariant &value, int number, bool nullIs)
{
    // A NULL deleted_flag is thus live (asked for 0 with nullIs true) and not trash by its flag
    // (asked for 1 with nullIs false); an empty text is neither.
    if (value.isNull())
        return nullIs;
    bool ok = false;
    const int stored = value.toString().toInt(&ok);
    return ok && stored == number;
}

QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values))
        query.finish();
    return query;
}

// The counts one place is part of, each with the task's level.
QVector<CountChange> countsOf(const CountLedger::Place &place, int sign)
{
    QVector<CountChange> list;
    if (!place.exists)
        return list;
    // Only an open task counts in its project and contexts. Completing one that is linked to two
    // contexts therefore moves four counts: three down, the completed archive up.
    if (place.openLive) {
        list.append({place.project, false, place.protectionLevel, sign});
        for (const QString &context : place.contexts)
            list.append({context, true, place.protectionLevel, sign});
    }
    if (place.completedLive)
        list.append({kCompleted, false, place.protectionLevel, sign});
    if (place.inTrash)
        list.append({kDeleted, false, place.protectionLevel, sign});
    return list;
}

// Moves cancel only under the same key, so the level is part of it: raising a task in project A
// from level 1 to 2 gives P:A with v:1 at -1 and P:A with v:2 at +1, and both remain.
QString keyOf(const CountChange &change)
{
    // NULL and the empty text are kept apart: both count, but as stored.
    const QString level = change.protectionLevel.isNull() ? QStringLiteral("null:")
                                                          : QStringLiteral("v:") + change.protectionLevel.toString();
    return (change.context ? QStringLiteral("C:") : QStringLiteral("P:")) + change.uid + QLatin1Char('\n') + level;
}

} // namespace

CountLedger::CountLedger(QObject *parent)
    : QObject(parent)
{
    // A writer on another thread reaches the models through their queue.
    qRegisterMetaType<QVector<CountChange>>("QVector<CountChange>");
}

CountLedger *CountLedger::instance()
{
    static CountLedger ledger;
    return &ledger;
}

bool CountLedger::canMoveCounts(const QString &table, const QString &sql, const QString &changetype)
{
    if (table.compare(QLatin1String("aiitemcontext"), Qt::CaseInsensitive) == 0)
        return true;
    if (table.compare(QLatin1String("aiitems"), Qt::CaseInsensitive) != 0)
        return false;
    if (changetype.compare(QLatin1String("UPDATE"), Qt::CaseInsensitive) != 0)
        return true;
    // The names are looked for anywhere in the statement, the where clause included. A needless
    // match costs only extra reads, while a missed one would leave a count wrong; update aiitems
    // set subject=? where uid=? matches none.
    for (const char *column : kCountedColumns)
        if (sql.contains(QLatin1String(column), Qt::CaseInsensitive))
            return true;
    return false;
}

CountLedger::Place CountLedger::placeOf(QSqlDatabase db, const QString &taskUID)
{
    Place place;
    if (taskUID.isEmpty())
        return place;
    QSqlQuery task = run(db, kTask, {taskUID});
    if (!task.next())
        return place;
    place.exists = true;
    place.rows = 1;
    place.project = task.value(0).toString();
    const QVariant deleted = task.value(1);
    const bool live = storedEquals(deleted, 0, true);
    const bool completed = !task.value(2).isNull();
    place.openLive = live && !completed;
    place.completedLive = live && completed;
    place.inTrash = storedEquals(deleted, 1, false) || task.value(3).toString() == kDeleted || place.project == kDeleted;
    place.protectionLevel = task.value(4);
    while (task.next())
        ++place.rows;
    task.finish();
    QSqlQuery contexts = run(db, kTaskContexts, {taskUID});
    while (contexts.next())
        place.contexts.insert(contexts.value(0).toString());
    return place;
}

CountLedger::Snapshot CountLedger::snapshot(QSqlDatabase db, const QString &table, const QString &uid)
{
    Snapshot snapshot;
    snapshot.valid = true;
    if (table.compare(QLatin1String("aiitemcontext"), Qt::CaseInsensitive) == 0) {
        QSqlQuery link = run(db, kLink, {uid});
        // A link not yet inserted, or already deleted, leaves taskUID empty, and placesAround
        // reads that as a row that was made or removed.
        if (link.next()) {
            snapshot.taskUID = link.value(0).toString();
            snapshot.linkContext = link.value(1).toString();
            snapshot.linkLive = storedEquals(link.value(2), 0, true);
        }
    } else {
        snapshot.taskUID = uid;
    }
    snapshot.place = placeOf(db, snapshot.taskUID);
    return snapshot;
}

QVector<CountChange> CountLedger::difference(const Place &before, const Place &after)
{
    // Counts the task stays in cancel out; what is left moved.
    QHash<QString, CountChange> moves;
    QStringList order;
    // A task in context C moved from project A to B gives A -1, C -1, B +1, C +1; C sums to 0 and
    // drops out, leaving A -1 and B +1.
    for (const CountChange &change : countsOf(before, -1) + countsOf(after, +1)) {
        const QString key = keyOf(change);
        auto it = moves.find(key);
        if (it == moves.end()) {
            moves.insert(key, change);
            order.append(key);
        } else {
            it->delta += change.delta;
        }
    }
    QVector<CountChange> list;
    for (const QString &key : qAsConst(order))
        if (moves.value(key).delta != 0)
            list.append(moves.value(key));
    return list;
}

bool CountLedger::counts(const QVariant &protectionLevel, int authenticationLevel)
{
    if (protectionLevel.isNull())
        return true;
    const QString text = protectionLevel.toString();
    if (text.isEmpty())
        return true;
    // A level equal to the unlocked one still counts: stored 2 shows at 2 and 3 but not at 1. A
    // text that is no number is left out at every level.
    bool ok = false;
    const int level = text.toInt(&ok);
    return ok && level <= authenticationLevel;
}

bool CountLedger::placesAround(QSqlDatabase db, const Snapshot &before, const Snapshot &after, Place *was, Place *now)
{
    // The places are filled in before the last check, so they mean something only when the result
    // is true.
    if (!before.valid || !after.valid)
        return false;
    *was = before.place;
    *now = after.place;
    // The UIDs agree for a task row and for a link updated in place; they differ when the link row
    // exists on one side only or changed its task.
    if (before.taskUID != after.taskUID) {
        if (before.taskUID.isEmpty()) {
            // A new link: before it the task stood where it stands now,
            // apart from the context, unless another live link already held
            // it there.
            *was = after.place;
            if (after.linkLive && !after.linkContext.isEmpty()) {
                // The count runs after the insert and includes the new link: 1 means it alone
                // brought the task into the context, 2 that another link holds it there too.
                QSqlQuery links = run(db, kLiveLinks, {after.taskUID, after.linkContext});
                if (links.next() && links.value(0).toInt() <= 1)
                    was->contexts.remove(after.linkContext);
            }
        } else if (after.taskUID.isEmpty()) {
            // A link row gone: its task stays.
            *now = placeOf(db, before.taskUID);
        } else {
            // A link handed to another task: left to the callers' recount.
            return false;
        }
    }
    return true;
}

void CountLedger::noteMoves(const QSqlDatabase &db, const Place &was, const Place &now)
{
    const QVector<CountChange> changes = difference(was, now);
    if (!changes.isEmpty())
        emit countsChanged(db.connectionName(), changes);
}

void CountLedger::noteTaskWritten(const QSqlDatabase &db, const QString &table, const QString &uid)
{
    if (!uid.isEmpty() && table.compare(QLatin1String("aiitems"), Qt::CaseInsensitive) == 0)
        emit taskWritten(db.connectionName(), uid);
}

void CountLedger::noteUnseenWrite(const QSqlDatabase &db, const QString &table)
{
    // The signal names only the connection, so a receiver has to count again rather than adjust.
    if (table.compare(QLatin1String("aiitems"), Qt::CaseInsensitive) == 0
        || table.compare(QLatin1String("aiitemcontext"), Qt::CaseInsensitive) == 0)
        emit countsUnseen(db.connectionName());
}
