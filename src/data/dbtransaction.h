#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// One unit of work on a connection. The outermost scope on a connection
// begins and commits the transaction; a scope opened while one is running
// joins it, so a bulk write and the change-log rows of its helpers commit
// together. A scope that ends without commit() rolls the whole unit back:
// an inner one marks the outer unit failed, and the outer commit() then
// rolls back and reports false. Statements that fail while a unit is open
// mark it failed too (PostgreSQL aborts the transaction at the first error,
// SQLite would go on), so both backends end the same way.
//
// Transactions on the program's connections are opened only through this
// class; it keeps the nesting per connection (the handle's driver), so two
// handles of one connection share a unit whatever name they were opened by.
class DBTransaction
{
public:
    explicit DBTransaction(QSqlDatabase db);
    ~DBTransaction();

    DBTransaction(const DBTransaction &) = delete;
    DBTransaction &operator=(const DBTransaction &) = delete;

    // False when the transaction could not begin; nothing may be written then.
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool joined() const { return m_joined; }

    // Ends the scope. The outermost scope commits (or rolls back when any part
    // failed); an inner scope only hands over. True when the work stands (for
    // an inner scope: nothing has failed so far).
    [[nodiscard]] bool commit();
    void rollback();

    // The driver's text of the failure that ended the unit, if any.
    QString errorText() const { return m_errorText; }

    static bool isOpen(const QSqlDatabase &db);
    // Marks the open unit on db failed; does nothing outside a unit.
    static void noteFailure(const QSqlDatabase &db, const QString &errorText);
    // The first failure noted in the open unit on db.
    static QString failureText(const QSqlDatabase &db);
    // Runs work when the unit open on db ends, told whether it committed;
    // outside a unit at once, as committed.
    static void whenEnded(const QSqlDatabase &db, std::function<void(bool committed)> work);

private:
    void finish(bool keep);

    QSqlDatabase m_db;
    const QSqlDriver *m_driver = nullptr; // the connection the unit began on
    QString m_errorText;
    bool m_active = false;
    bool m_joined = false;
    bool m_done = false;
};

// Widens the page cache of an SQLite connection for one large write (tens
// of thousands of rows and their index entries), so that the cache is not
// spilled to the file half-way through the unit of work; the previous size
// comes back when the scope ends. A server connection needs nothing.
class DBBulkWriteCache
{
public:
    explicit DBBulkWriteCache(QSqlDatabase db);
    ~DBBulkWriteCache();

    DBBulkWriteCache(const DBBulkWriteCache &) = delete;
    DBBulkWriteCache &operator=(const DBBulkWriteCache &) = delete;

private:
    QSqlDatabase m_db;
    QString m_previous;
};
