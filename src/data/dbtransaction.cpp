#include "data/dbtransaction.h"

#include "core/xadebug.h"

#include <QHash>
#include <QSqlError>

namespace {

struct UnitState
{
    const QSqlDriver *driver = nullptr; // the connection the unit runs on
    int depth = 0;
    bool failed = false;
    QString errorText;
};

QHash<QString, UnitState> &units()
{
    static QHash<QString, UnitState> states;
    return states;
}

// The open unit on db, or null. A unit left behind by a connection that was
// replaced under the same name does not count.
UnitState *openUnit(const QSqlDatabase &db)
{
    auto it = units().find(db.connectionName());
    if (it == units().end())
        return nullptr;
    if (it->depth <= 0 || it->driver != db.driver() || !db.isOpen()) {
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
        m_active = true;
        m_joined = true;
        return;
    }
    if (!m_db.transaction()) {
        m_errorText = m_db.lastError().text();
        XADebug() << "DBTransaction: cannot begin on" << m_db.connectionName() << m_errorText;
        m_done = true;
        return;
    }
    UnitState state;
    state.driver = m_db.driver();
    state.depth = 1;
    units().insert(m_db.connectionName(), state);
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
    auto it = units().find(m_db.connectionName());
    if (it == units().end() || it->driver != m_db.driver()) {
        // The connection closed or was replaced while the unit ran: whatever
        // it wrote is gone with the old transaction, so it cannot stand.
        m_errorText = QStringLiteral("the connection was closed during the unit of work");
        XADebug() << "DBTransaction:" << m_errorText << m_db.connectionName();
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
    units().erase(it);
    if (failed) {
        m_errorText = failure;
        if (!m_db.rollback())
            XADebug() << "DBTransaction: rollback failed" << m_db.lastError().text();
        return;
    }
    if (!m_db.commit()) {
        m_errorText = m_db.lastError().text();
        XADebug() << "DBTransaction: commit failed" << m_errorText;
        m_db.rollback();
    }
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
