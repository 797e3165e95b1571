#include "data/librarycounts.h"

#include "core/reserveduids.h"
#include "data/dbschema.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThread>
#include <QVariantList>
#include <QVector>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Tasks up to the unlocked level, and tasks without a level.
QString libCountProtection(const QSqlDatabase &db)
{
    return DBSchema::withinProtectionLevel(db.driverName(), QStringLiteral("ai.protectionlevel"));
}

// Each kind is counted from an index that holds just the rows it counts
// in UID order (see DBSchema): the conditions are the indexes' own and the
// count reads nothing but the index. The distinct is no habit: the tasks'
// UID column has no unique constraint, stored files may hold a UID twice,
// and such a task counts once.
const QString kLibCountCompleted = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
                                   + DBSchema::completedLiveCondition() + QStringLiteral(")");
const QString kLibCountDeleted = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (")
                                 + DBSchema::inTrashCondition() + QStringLiteral(")");
// The Completed and Trash counts as asked for on db, the same text for the
// count and for its reading ahead.
QString libCompletedCount(const QSqlDatabase &db)
{
    return kLibCountCompleted + libCountProtection(db);
}

QString libTrashCount(const QSqlDatabase &db)
{
    return kLibCountDeleted + libCountProtection(db);
}

const QString kLibProjectOpenLive = QStringLiteral("(") + DBSchema::openLiveCondition() + QStringLiteral(")");
const QString kLibCountProject = QStringLiteral(
                                     "select count(distinct ai.uid) from aiitems ai where ai.aiprojects_uid=? and ")
                                 + kLibProjectOpenLive;
const QString kLibCountsByProject = QStringLiteral(
                                        "select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where ")
                                    + kLibProjectOpenLive;
// A task linked to a context several times (with several link types, which
// the links table allows: its rows are told apart by their own UID and
// type, not by task and context) counts once, hence the distinct. The links
// come in context and task order from their own index, each open task is
// then a look-up by UID in the index that holds just the open tasks; the
// link's live test is written so that the deleted_flag index does not take
// the scan over.
const QString kLibOpenLinkedTasks = QStringLiteral(" from aiitemcontext ac, aiitems ai where ai.uid=ac.itemuid and ")
                                    + LiveRows::unindexedCondition("ac") + QStringLiteral(" and (")
                                    + DBSchema::openLiveCondition("ai") + QStringLiteral(")");
// One context alone: its links, each task looked up by UID.
const QString kLibCountContext = QStringLiteral("select count(distinct ac.itemuid)") + kLibOpenLinkedTasks
                                 + QStringLiteral(" and ac.contextuid=?");
const QString kLibCountsByContext = QStringLiteral("select ac.contextuid, count(distinct ac.itemuid)")
                                    + kLibOpenLinkedTasks;

const QString kLibCountTasks = QStringLiteral("select count(*) from aiitems where ") + LiveRows::condition();
const QString kLibCountTrash = QStringLiteral("select count(*) from aiitems where deleted_flag=1");
const QString kLibOpenOnly = QStringLiteral(" and (completed_dt = '' or completed_dt is null)");
const QString kLibActionsOnly = QStringLiteral(" and (task_type=0 or cast(task_type as varchar(20))='')");

// Two-column rows as a map; false when the statement failed.
bool libCountMap(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                 QHash<QString, QString> *map)
{
    QSqlDatabase connection = db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, connection, sql, values))
        return false;
    while (query.next())
        map->insert(query.value(0).toString(), query.value(1).toString());
    return true;
}

// ---- Counts read again only after a write ----------------------------------
//
// The library asks for the same counts again and again while nothing was
// written in between: each sidebar model at start-up, every rebuild while
// the user types in the library's search, the recount of a row. An SQLite
// connection tells cheaply whether anything was written: the rows it
// changed itself (total_changes()) and the commits of every other connection
// to the file (data_version). A count read against the same two numbers is
// still right. The connection is told apart by a mark in its temporary
// schema, which a connection opened anew, on the same file or on another
// one under the same name, starts without. A server database, a connection
// that takes no writes (not even to its temporary schema) and a count read
// within a unit of work count every time.

struct LibFileState
{
    qint64 mark = 0;
    qint64 others = 0;
    qint64 own = 0;

    bool operator==(const LibFileState &other) const
    {
        return mark == other.mark && others == other.others && own == other.own;
    }
};

// What a remembered count counts, so that a write whose moves are known can
// move it along.
struct LibCountWhat
{
    enum Kind {
        Projects,
        Contexts,
        OneProject,
        OneContext,
        Completed,
        Trash
    };
    Kind kind = Projects;
    int level = 0;
    QString uid;
};

struct LibRememberedCount
{
    LibFileState state;
    QString text;
    QHash<QString, QString> counts;
    LibCountWhat what;
};

// Plenty for the library's statements and its rows' single counts; past it
// the memory starts again rather than grow with every project ever counted.
constexpr int kLibRememberedCounts = 512;

QMutex &libMemoLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, LibRememberedCount> &libMemo()
{
    static QHash<QString, LibRememberedCount> memo;
    return memo;
}

bool libNumber(QSqlQuery &query, const QString &sql, qint64 *value)
{
    // Plain QSqlQuery: a pragma refused here must neither be logged as a
    // failure nor fail the caller's unit of work.
    if (!query.exec(sql) || !query.next())
        return false;
    *value = query.value(0).toLongLong();
    return true;
}

// The file's state on db; within a unit of work only when asked for
// (withinUnit) and only for a connection marked before the unit began.
bool libReadFileState(const QSqlDatabase &db, LibFileState *state, bool withinUnit)
{
    // Within a unit of work a count may see rows that a rollback takes back
    // without taking back the number of changed rows.
    if (db.driverName() != QLatin1String("QSQLITE") || !db.isOpen() || (!withinUnit && DBTransaction::isOpen(db)))
        return false;
    QSqlDatabase connection = db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!libNumber(query, QStringLiteral("pragma temp.user_version"), &state->mark))
        return false;
    if (state->mark == 0) {
        // A mark set within a unit would go with its rollback.
        if (withinUnit)
            return false;
        static QAtomicInteger<int> marks(0);
        state->mark = marks.fetchAndAddOrdered(1) + 1;
        if (!query.exec(QStringLiteral("pragma temp.user_version = %1").arg(state->mark)))
            return false;
    }
    return libNumber(query, QStringLiteral("pragma data_version"), &state->others)
           && libNumber(query, QStringLiteral("select total_changes()"), &state->own);
}

bool libFileState(const QSqlDatabase &db, LibFileState *state)
{
    return libReadFileState(db, state, false);
}

QString libMemoKey(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QString key = db.connectionName() + QLatin1Char('\x1f') + db.databaseName() + QLatin1Char('\x1f') + sql;
    for (const QVariant &value : values)
        key += QLatin1Char('\x1f') + value.toString();
    return key;
}

void libRemember(const QString &key, const LibRememberedCount &count)
{
    QMutexLocker locker(&libMemoLock());
    QHash<QString, LibRememberedCount> &memo = libMemo();
    if (memo.size() >= kLibRememberedCounts && !memo.contains(key))
        memo.clear();
    memo.insert(key, count);
}

// ---- Counts read ahead on a connection of their own ------------------------
//
// A count being read in another thread for a connection, with the file's
// state on that connection when the reading began. It holds for the
// connection as long as that state does: the file then still is what the
// other thread read.

using LibAheadResult = std::optional<LibRememberedCount>;

// How long a count asked for waits for its reading ahead to end.
constexpr std::chrono::milliseconds kLibAheadPatience(50);
// The reading's share of a processor it shares with the program: about a
// tenth.
constexpr int kLibAheadNiceness = 10;

struct LibAheadCount
{
    LibFileState state;
    std::shared_future<LibAheadResult> result;
};

// Guarded by the memo's lock.
QHash<QString, LibAheadCount> &libAhead()
{
    static QHash<QString, LibAheadCount> ahead;
    return ahead;
}

// The count read ahead for key in state, taken out of the waiting ones;
// empty when none was or the file has changed since.
std::shared_future<LibAheadResult> libTakeAhead(const QString &key, const LibFileState &state)
{
    QMutexLocker locker(&libMemoLock());
    const auto it = libAhead().find(key);
    if (it == libAhead().end())
        return {};
    std::shared_future<LibAheadResult> result;
    if (it->state == state)
        result = it->result;
    libAhead().erase(it);
    return result;
}

// The other counts of that reading, which come after the one that took too
// long in the same thread, are read here too.
void libGiveUpAhead(const LibFileState &state)
{
    QMutexLocker locker(&libMemoLock());
    for (auto it = libAhead().begin(); it != libAhead().end();) {
        if (it->state == state)
            it = libAhead().erase(it);
        else
            ++it;
    }
}

struct LibAheadStatement
{
    QString sql;
    QVariantList values;
    bool grouped = false;
};

// One statement on the reading thread's own connection. Plain queries: the
// units of work and their failure notes belong to the program's thread.
LibAheadResult libReadOnOwnConnection(const QSqlDatabase &db, const LibAheadStatement &statement)
{
    QSqlDatabase connection = db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        return std::nullopt;
    for (int i = 0; i < statement.values.size(); ++i)
        query.bindValue(i, statement.values.at(i));
    if (!query.exec())
        return std::nullopt;
    LibRememberedCount count;
    while (query.next()) {
        if (statement.grouped)
            count.counts.insert(query.value(0).toString(), query.value(1).toString());
        else
            count.text = query.value(0).toString();
    }
    if (!statement.grouped && count.text.isEmpty())
        return std::nullopt;
    return count;
}

// The threads of the readings ahead that were not waited for yet. The
// application object waits for them as it ends.
QMutex &libAheadThreadsLock()
{
    static QMutex lock;
    return lock;
}

QVector<QThread *> &libAheadThreads()
{
    static QVector<QThread *> threads;
    return threads;
}

void libWaitForReadingsAhead()
{
    QVector<QThread *> threads;
    {
        QMutexLocker locker(&libAheadThreadsLock());
        threads.swap(libAheadThreads());
    }
    for (QThread *thread : qAsConst(threads)) {
        thread->wait();
        delete thread;
    }
}

// Called by a reading ahead as it starts: it leaves most of a shared
// processor to the program's other threads, the drawing of the first frame
// above all, and to other programs. It never stops altogether (as at idle
// priority), so that a lock it holds in SQLite or the allocator keeps no
// one waiting for long.
void libYieldToTheProgram()
{
#ifdef __linux__
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLibAheadNiceness);
#endif
}

void libStartReadingAhead(QThread *thread)
{
    {
        QMutexLocker locker(&libAheadThreadsLock());
        static const bool waitedForAtTheEnd = (qAddPostRoutine(libWaitForReadingsAhead), true);
        Q_UNUSED(waitedForAtTheEnd)
        QVector<QThread *> &threads = libAheadThreads();
        for (auto it = threads.begin(); it != threads.end();) {
            if ((*it)->isFinished()) {
                (*it)->wait();
                delete *it;
                it = threads.erase(it);
            } else {
                ++it;
            }
        }
        threads.append(thread);
    }
    thread->start();
}

// Runs read unless the same statement with the same values was read with
// nothing written since; false when read failed.
template<typename Read>
bool libRemembered(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                   const LibCountWhat &what, LibRememberedCount *count, Read read)
{
    const QString key = libMemoKey(db, sql, values);
    LibFileState state;
    const bool canTell = libFileState(db, &state);
    if (canTell) {
        {
            QMutexLocker locker(&libMemoLock());
            const auto it = libMemo().constFind(key);
            if (it != libMemo().constEnd() && it->state == state) {
                *count = *it;
                return true;
            }
        }
        // Still being read ahead, the count is waited for a moment: it is
        // further along than a reading started here. A reading not done by
        // then may be held up by other programs, to which its thread yields:
        // the count is then read here, as if nothing had been read ahead.
        const std::shared_future<LibAheadResult> ahead = libTakeAhead(key, state);
        if (ahead.valid() && ahead.wait_for(kLibAheadPatience) == std::future_status::ready) {
            const LibAheadResult readThere = ahead.get();
            if (readThere) {
                *count = *readThere;
                count->state = state;
                count->what = what;
                libRemember(key, *count);
                return true;
            }
        } else if (ahead.valid()) {
            libGiveUpAhead(state);
        }
    }
    if (!read(count))
        return false;
    if (canTell) {
        count->state = state;
        count->what = what;
        libRemember(key, *count);
    }
    return true;
}

QString libCountText(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                     const LibCountWhat &what)
{
    LibRememberedCount count;
    // An empty text is a failed statement: asked again, it runs again.
    libRemembered(db, sql, values, what, &count, [&](LibRememberedCount *read) {
        read->text = SqlReader::lastText(db, sql, values);
        return !read->text.isEmpty();
    });
    return count.text;
}

bool libCountMapRemembered(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                           const LibCountWhat &what, QHash<QString, QString> *map)
{
    LibRememberedCount count;
    if (!libRemembered(db, sql, values, what, &count,
                       [&](LibRememberedCount *read) { return libCountMap(db, sql, values, &read->counts); }))
        return false;
    map->insert(count.counts);
    return true;
}

// ---- Counts carried over a write whose moves are known ----------------------

// One task entering (+1) or leaving (-1) a count, with its stored level.
struct LibMove
{
    LibCountWhat::Kind kind;
    QString uid;
    QVariant protectionLevel;
    int delta = 0;
};

// A place whose moves are those of the counts: the task stored once, at a
// level the counts and the ledger compare alike.
bool libCanCarry(const CountLedger::Place &place)
{
    if (place.rows > 1)
        return false;
    if (!place.exists || place.protectionLevel.isNull() || place.protectionLevel.toString().isEmpty())
        return true;
    bool number = false;
    place.protectionLevel.toString().toInt(&number);
    return number;
}

void libMovesOf(const CountLedger::Place &place, int delta, QVector<LibMove> *moves)
{
    if (!place.exists)
        return;
    const QVariant &level = place.protectionLevel;
    if (place.openLive) {
        moves->append({LibCountWhat::Projects, place.project, level, delta});
        for (const QString &context : place.contexts)
            moves->append({LibCountWhat::Contexts, context, level, delta});
    }
    if (place.completedLive)
        moves->append({LibCountWhat::Completed, QString(), level, delta});
    if (place.inTrash)
        moves->append({LibCountWhat::Trash, QString(), level, delta});
}

bool libMovedText(QString *text, int delta)
{
    bool number = false;
    const int count = text->toInt(&number) + delta;
    if (!number || count < 0)
        return false;
    *text = QString::number(count);
    return true;
}

// Moves one remembered count by the moves that reach it; false when it
// cannot be moved (a count that would go below zero has been miscounted).
bool libCarry(const QVector<LibMove> &moves, LibRememberedCount *count)
{
    const LibCountWhat &what = count->what;
    for (const LibMove &move : moves) {
        if (!CountLedger::counts(move.protectionLevel, what.level))
            continue;
        switch (what.kind) {
        case LibCountWhat::Projects:
        case LibCountWhat::Contexts: {
            if (move.kind != what.kind)
                break;
            // Records without tasks are left out of a grouped count.
            QString text = count->counts.value(move.uid, QStringLiteral("0"));
            if (!libMovedText(&text, move.delta))
                return false;
            if (text == QLatin1String("0"))
                count->counts.remove(move.uid);
            else
                count->counts.insert(move.uid, text);
            break;
        }
        case LibCountWhat::OneProject:
        case LibCountWhat::OneContext: {
            const LibCountWhat::Kind grouped =
                what.kind == LibCountWhat::OneProject ? LibCountWhat::Projects : LibCountWhat::Contexts;
            if (move.kind == grouped && move.uid == what.uid && !libMovedText(&count->text, move.delta))
                return false;
            break;
        }
        case LibCountWhat::Completed:
        case LibCountWhat::Trash:
            if (move.kind == what.kind && !libMovedText(&count->text, move.delta))
                return false;
            break;
        }
    }
    return true;
}

// Moves the counts remembered at before by moves and has them hold at
// after; a count that cannot be moved is forgotten.
void libApplyCarry(const QSqlDatabase &db, const LibFileState &before, const LibFileState &after,
                   const QVector<LibMove> &moves)
{
    const QString prefix = libMemoKey(db, QString(), {});
    QMutexLocker locker(&libMemoLock());
    QHash<QString, LibRememberedCount> &memo = libMemo();
    for (auto it = memo.begin(); it != memo.end();) {
        if (!it.key().startsWith(prefix) || !(it->state == before)) {
            ++it;
            continue;
        }
        if (libCarry(moves, &*it)) {
            it->state = after;
            ++it;
        } else {
            it = memo.erase(it);
        }
    }
}

// The writes of one unit of work whose moves are known, carried over when
// the unit commits: the file's state at the first of them, the number of
// changed rows after the last, and the moves in order. Anything else the
// unit writes in between or after spoils the carry, and the counts are read
// again.
struct LibUnitCarry
{
    LibFileState stamp;
    qint64 expectedOwn = 0;
    QVector<LibMove> moves;
    bool spoiled = false;
};

// The carry of the unit open on each connection, by memo key prefix; the
// unit's end holds the carry itself, so one whose unit went away unended
// is gone too. Guarded by the memo's lock.
QHash<QString, std::weak_ptr<LibUnitCarry>> &libUnitCarries()
{
    static QHash<QString, std::weak_ptr<LibUnitCarry>> carries;
    return carries;
}

void libEndUnitCarry(const QSqlDatabase &db, const std::shared_ptr<LibUnitCarry> &carry, bool committed)
{
    const QString prefix = libMemoKey(db, QString(), {});
    {
        QMutexLocker locker(&libMemoLock());
        const auto it = libUnitCarries().find(prefix);
        if (it != libUnitCarries().end() && it->lock() == carry)
            libUnitCarries().erase(it);
    }
    LibFileState after;
    if (!committed || carry->spoiled || !libFileState(db, &after) || after.mark != carry->stamp.mark
        || after.others != carry->stamp.others || after.own != carry->expectedOwn)
        return;
    libApplyCarry(db, carry->stamp, after, carry->moves);
}

bool libWindowTexts(const QDateTime &start, const QDateTime &end, QVariantList *values, int times)
{
    if (!start.isValid() || !end.isValid())
        return false;
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString s = start.toUTC().toString(format) + QStringLiteral(" +0000");
    const QString e = end.toUTC().toString(format) + QStringLiteral(" +0000");
    for (int i = 0; i < times; ++i)
        *values << s << e;
    return true;
}

} // namespace

LibraryCounts::LibraryCounts(QSqlDatabase db)
    : m_db(std::move(db))
{
}

QString LibraryCounts::projectCount(const QString &uid, int authenticationLevel) const
{
    if (uid == ReservedUids::kCompleted)
        return libCountText(m_db, libCompletedCount(m_db), {authenticationLevel},
                            {LibCountWhat::Completed, authenticationLevel, {}});
    if (uid == ReservedUids::kTrash)
        return libCountText(m_db, libTrashCount(m_db), {authenticationLevel},
                            {LibCountWhat::Trash, authenticationLevel, {}});
    return libCountText(m_db, kLibCountProject + libCountProtection(m_db), {uid, authenticationLevel},
                        {LibCountWhat::OneProject, authenticationLevel, uid});
}

QString LibraryCounts::contextCount(const QString &uid, int authenticationLevel) const
{
    return libCountText(m_db, kLibCountContext + libCountProtection(m_db), {uid, authenticationLevel},
                        {LibCountWhat::OneContext, authenticationLevel, uid});
}

bool LibraryCounts::projectCounts(int authenticationLevel, QHash<QString, QString> *counts) const
{
    return libCountMapRemembered(m_db, projectCountsStatement(m_db.driverName()), {authenticationLevel},
                                 {LibCountWhat::Projects, authenticationLevel, {}}, counts);
}

bool LibraryCounts::contextCounts(int authenticationLevel, QHash<QString, QString> *counts) const
{
    return libCountMapRemembered(m_db, contextCountsStatement(m_db.driverName()), {authenticationLevel},
                                 {LibCountWhat::Contexts, authenticationLevel, {}}, counts);
}

void LibraryCounts::beforeWrite(const QSqlDatabase &db)
{
    {
        QMutexLocker locker(&libMemoLock());
        if (libMemo().isEmpty())
            return;
    }
    LibFileState state;
    if (!DBTransaction::isOpen(db) || !libReadFileState(db, &state, true))
        return;
    const QString prefix = libMemoKey(db, QString(), {});
    std::shared_ptr<LibUnitCarry> carry;
    {
        QMutexLocker locker(&libMemoLock());
        carry = libUnitCarries().value(prefix).lock();
        if (carry) {
            // Something the unit wrote since its last such write.
            if (state.mark != carry->stamp.mark || state.own != carry->expectedOwn)
                carry->spoiled = true;
            return;
        }
        carry = std::make_shared<LibUnitCarry>();
        carry->stamp = state;
        carry->expectedOwn = state.own;
        libUnitCarries().insert(prefix, carry);
    }
    const QSqlDatabase connection = db;
    DBTransaction::whenEnded(db, [connection, carry](bool committed) { libEndUnitCarry(connection, carry, committed); });
}

void LibraryCounts::afterWrite(const QSqlDatabase &db, bool placed, const CountLedger::Place &was,
                               const CountLedger::Place &now)
{
    const bool movable = placed && libCanCarry(was) && libCanCarry(now);
    QVector<LibMove> moves;
    if (movable) {
        libMovesOf(was, -1, &moves);
        libMovesOf(now, +1, &moves);
    }
    LibFileState state;
    const bool read = libReadFileState(db, &state, true);
    QMutexLocker locker(&libMemoLock());
    const std::shared_ptr<LibUnitCarry> carry = libUnitCarries().value(libMemoKey(db, QString(), {})).lock();
    if (!carry)
        return;
    if (!movable || !read)
        carry->spoiled = true;
    carry->moves += moves;
    carry->expectedOwn = state.own;
}

void LibraryCounts::readAhead(int authenticationLevel) const
{
    LibFileState state;
    const QString path = m_db.databaseName();
    // A file of its own, which another connection can open by its name.
    if (!libFileState(m_db, &state) || path.isEmpty() || path == QLatin1String(":memory:")
        || path.startsWith(QLatin1String("file:")) || m_db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_URI")))
        return;
    // In the order a start-up build asks for them: the projects with the
    // archives, then the contexts, whose join takes longest.
    const QVariantList level{authenticationLevel};
    const QVector<LibAheadStatement> statements{
        {projectCountsStatement(m_db.driverName()), level, true},
        {libCompletedCount(m_db), level, false},
        {libTrashCount(m_db), level, false},
        {contextCountsStatement(m_db.driverName()), level, true}};
    QVector<LibAheadStatement> toRead;
    QVector<std::shared_ptr<std::promise<LibAheadResult>>> promises;
    {
        QMutexLocker locker(&libMemoLock());
        for (const LibAheadStatement &statement : statements) {
            const QString key = libMemoKey(m_db, statement.sql, statement.values);
            const auto remembered = libMemo().constFind(key);
            const auto reading = libAhead().constFind(key);
            if ((remembered != libMemo().constEnd() && remembered->state == state)
                || (reading != libAhead().constEnd() && reading->state == state))
                continue;
            auto promise = std::make_shared<std::promise<LibAheadResult>>();
            libAhead().insert(key, LibAheadCount{state, promise->get_future().share()});
            toRead.append(statement);
            promises.append(promise);
        }
    }
    if (toRead.isEmpty())
        return;
    static QAtomicInteger<int> readers(0);
    const QString name = QStringLiteral("LIBRARY COUNTS AHEAD %1").arg(readers.fetchAndAddOrdered(1) + 1);
    libStartReadingAhead(QThread::create([path, name, toRead, promises] {
        libYieldToTheProgram();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            const bool open = db.open();
            for (int i = 0; i < toRead.size(); ++i)
                promises.at(i)->set_value(open ? libReadOnOwnConnection(db, toRead.at(i)) : std::nullopt);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }));
}

void LibraryCounts::waitForReadingsAhead()
{
    libWaitForReadingsAhead();
}

QString LibraryCounts::projectCountsStatement(const QString &driverName)
{
    return kLibCountsByProject + DBSchema::withinProtectionLevel(driverName, QStringLiteral("ai.protectionlevel"))
           + QStringLiteral(" group by ai.aiprojects_uid");
}

QString LibraryCounts::contextCountsStatement(const QString &driverName)
{
    return kLibCountsByContext + DBSchema::withinProtectionLevel(driverName, QStringLiteral("ai.protectionlevel"))
           + QStringLiteral(" group by ac.contextuid");
}

int LibraryCounts::dueTasks(const QDateTime &start, const QDateTime &end, bool includeCompleted,
                            bool onlyActions) const
{
    QString sql = kLibCountTasks;
    QVariantList values;
    if (!includeCompleted)
        sql += kLibOpenOnly;
    if (libWindowTexts(start, end, &values, 2))
        sql += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
    if (onlyActions)
        sql += kLibActionsOnly;
    return SqlReader::firstValue(m_db, sql, values).toInt();
}

int LibraryCounts::openTasks(const QDateTime &start, const QDateTime &end) const
{
    QString sql = kLibCountTasks + kLibOpenOnly;
    QVariantList values;
    if (libWindowTexts(start, end, &values, 1))
        sql += QStringLiteral(" and (review_dt >= ? and review_dt <= ?)");
    return SqlReader::firstValue(m_db, sql, values).toInt();
}

int LibraryCounts::completedTasks(const QDateTime &start, const QDateTime &end, bool onlyActions) const
{
    QString sql = kLibCountTasks + QStringLiteral(" and (completed_dt is not null)");
    QVariantList values;
    if (libWindowTexts(start, end, &values, 1))
        sql += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
    if (onlyActions)
        sql += kLibActionsOnly;
    return SqlReader::firstValue(m_db, sql, values).toInt();
}

int LibraryCounts::deletedTasks() const
{
    return SqlReader::firstValue(m_db, kLibCountTrash).toInt();
}

LibraryCounts::Dashboard LibraryCounts::dashboard(const QDateTime &periodStart, const QDateTime &periodEnd) const
{
    // The conditions of the single counters, each summed over one pass of
    // the dashboard index, which covers every column they read.
    const QString live = LiveRows::condition();
    const QString open = kLibOpenOnly;
    const QString completed = QStringLiteral(" and (completed_dt is not null)");
    QVariantList values;
    QString due = live + open;
    QString completedInPeriod = live + completed;
    if (libWindowTexts(periodStart, periodEnd, &values, 2)) {
        due += QStringLiteral(" and ((review_dt >= ? and review_dt <= ?) or (end_dt >= ? and end_dt <= ?))");
        // The period once more, for the completion date.
        values << values.at(0) << values.at(1);
        completedInPeriod += QStringLiteral(" and (completed_dt >= ? and completed_dt <= ?)");
    }
    due += kLibActionsOnly;
    completedInPeriod += kLibActionsOnly;
    auto sum = [](const QString &condition) {
        return QStringLiteral("coalesce(sum(case when ") + condition + QStringLiteral(" then 1 else 0 end), 0)");
    };
    const QString sql = QStringLiteral("select ") + sum(live + open) + QStringLiteral(", ") + sum(live + completed)
                        + QStringLiteral(", ") + sum(QStringLiteral("deleted_flag=1")) + QStringLiteral(", ") + sum(due)
                        + QStringLiteral(", ") + sum(completedInPeriod) + QStringLiteral(" from aiitems");
    Dashboard counters;
    QSqlDatabase connection = m_db;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, connection, sql, values) || !query.next())
        return counters;
    counters.openTasks = query.value(0).toInt();
    counters.completedTasks = query.value(1).toInt();
    counters.deletedTasks = query.value(2).toInt();
    counters.dueActions = query.value(3).toInt();
    counters.completedActions = query.value(4).toInt();
    return counters;
}
