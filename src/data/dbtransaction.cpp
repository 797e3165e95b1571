#include "data/dbtransaction.h"

#include "data/logging.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

namespace {

// Units are kept per connection, not per connection name: every handle of
// one connection shares its driver, and a connection that replaces another
// under the same name has a driver of its own. The guarded pointer notices a
// driver that went away with its connection, even when a new one is later
// made at the same address.
struct UnitState
{
    QPointer<QSqlDriver> driver; // the connection the unit runs on
    int depth = 0;
    bool failed = false;
    QString errorText;
    QVector<std::function<void(bool)>> whenEnded;
};

QHash<const QSqlDriver *, UnitState> &units()
{
    static QHash<const QSqlDriver *, UnitState> states;
    return states;
}

// The open unit on db, or null. A unit left behind by a connection that was
// closed or replaced does not count.
UnitState *openUnit(const QSqlDatabase &db)
{
    auto it = units().find(db.driver());
    if (it == units().end())
        return nullptr;
    if (it->depth <= 0 || it->driver.isNull() || it->driver.data() != db.driver() || !db.isOpen()) {
        units().erase(it);
        return nullptr;
    }
    return &it.value();
}

} // namespace

DBTransaction::DBTransaction(QSqlDatabase db)
    : m_db(std::move(db))
{
    if (UnitState *state = openUnit(m_db)) {
        ++state->depth;
        m_driver = m_db.driver();
        m_active = true;
        m_joined = true;
        return;
    }
    if (!m_db.transaction()) {
        m_errorText = m_db.lastError().text();
        qCWarning(lcData) << "DBTransaction: cannot begin on" << m_db.connectionName() << m_errorText;
        m_done = true;
        return;
    }
    UnitState state;
    state.driver = m_db.driver();
    state.depth = 1;
    m_driver = m_db.driver();
    units().insert(m_driver, state);
    m_active = true;
}

DBTransaction::~DBTransaction()
{
    if (!m_done)
        finish(false);
}

bool DBTransaction::commit()
{
    if (!m_active || m_done)
        return false;
    finish(true);
    return m_errorText.isEmpty();
}

void DBTransaction::rollback()
{
    if (m_active && !m_done)
        finish(false);
}

void DBTransaction::finish(bool keep)
{
    m_done = true;
    auto it = units().find(m_driver);
    if (it == units().end() || it->driver.isNull() || m_db.driver() != m_driver) {
        // The connection closed or was replaced while the unit ran: whatever
        // it wrote is gone with the old transaction, so it cannot stand.
        QVector<std::function<void(bool)>> whenEnded;
        if (it != units().end()) {
            whenEnded = it->whenEnded;
            units().erase(it);
        }
        m_errorText = QStringLiteral("the connection was closed during the unit of work");
        qCWarning(lcData) << "DBTransaction:" << m_errorText << m_db.connectionName();
        for (const std::function<void(bool)> &work : whenEnded)
            work(false);
        return;
    }
    UnitState &state = it.value();
    if (!keep && !state.failed) {
        state.failed = true;
        state.errorText = QStringLiteral("rolled back");
    }
    if (--state.depth > 0) {
        if (state.failed)
            m_errorText = state.errorText;
        return;
    }
    const bool failed = state.failed;
    const QString failure = state.errorText;
    const QVector<std::function<void(bool)>> whenEnded = state.whenEnded;
    units().erase(it);
    bool committed = false;
    if (failed) {
        m_errorText = failure;
        if (!m_db.rollback())
            qCWarning(lcData) << "DBTransaction: rollback failed" << m_db.lastError().text();
    } else if (!m_db.commit()) {
        m_errorText = m_db.lastError().text();
        qCWarning(lcData) << "DBTransaction: commit failed" << m_errorText;
        m_db.rollback();
    } else {
        committed = true;
    }
    for (const std::function<void(bool)> &work : whenEnded)
        work(committed);
}

bool DBTransaction::isOpen(const QSqlDatabase &db)
{
    return openUnit(db) != nullptr;
}

void DBTransaction::noteFailure(const QSqlDatabase &db, const QString &errorText)
{
    UnitState *state = openUnit(db);
    if (!state || state->failed)
        return;
    state->failed = true;
    state->errorText = errorText.isEmpty() ? QStringLiteral("statement failed") : errorText;
}

QString DBTransaction::failureText(const QSqlDatabase &db)
{
    const UnitState *state = openUnit(db);
    return state ? state->errorText : QString();
}

void DBTransaction::whenEnded(const QSqlDatabase &db, std::function<void(bool committed)> work)
{
    if (UnitState *state = openUnit(db))
        state->whenEnded.append(std::move(work));
    else
        work(true);
}

namespace {
// 64 MiB, given as a negative number of KiB.
const char kBulkCacheSize[] = "PRAGMA cache_size = -65536";
} // namespace

DBBulkWriteCache::DBBulkWriteCache(QSqlDatabase db)
    : m_db(std::move(db))
{
    if (m_db.driverName() != QLatin1String("QSQLITE") || !m_db.isOpen())
        return;
    // A pragma that fails changes nothing and fails no unit of work.
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA cache_size")) || !query.next())
        return;
    const QString previous = query.value(0).toString();
    query.finish();
    if (query.exec(QLatin1String(kBulkCacheSize)))
        m_previous = previous;
}

DBBulkWriteCache::~DBBulkWriteCache()
{
    if (m_previous.isEmpty() || !m_db.isOpen())
        return;
    bool number = false;
    const qint64 size = m_previous.toLongLong(&number);
    if (!number)
        return;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA cache_size = %1").arg(size)))
        qCWarning(lcData) << "DBBulkWriteCache: the page cache size was not restored" << query.lastError().text();
}
