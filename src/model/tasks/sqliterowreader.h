#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// Reads the rows of a statement on a SQLite connection straight from the
// library, without the driver's per-row cache of variants, which made every
// text twice (once as the library's UTF-16 copy, once as the driver's).
// The values come out as the driver gives them: NULL as a null text, whole
// numbers as 64-bit integers, reals as doubles, texts as text and blobs as
// bytes. Prepared statements are kept per text until the reader goes, so a
// load that runs a text again binds it anew.
//
// Other drivers (a PostgreSQL server) are not read here: available() is
// false and callers keep to QSqlQuery.
class SqliteRowReader
{
public:
    enum Outcome {
        Done,
        NotPrepared, // the text did not prepare: the caller's own path reports it
        Failed,      // a step failed: the rows already given may be incomplete
    };

    // One result row while the statement stands on it.
    class Row
    {
    public:
        explicit Row(sqlite3_stmt *statement)
            : m_statement(statement)
        {
        }
        int columnCount() const;
        // As the SQLite driver gives it.
        QVariant value(int column) const;
        // As QVariant::toString() would make the driver's value a text, NULL
        // staying a null text; numbers 0 to 127 share one text each.
        QVariant text(int column) const;
        // The last text read of one column, so that rows that repeat it
        // (their project, their parent task) share one copy.
        struct LastText
        {
            QByteArray bytes;
            QVariant value;
        };
        // As text(), sharing the copy of *last when the column repeats it.
        QVariant text(int column, LastText *last) const;

    private:
        sqlite3_stmt *m_statement;
    };

    explicit SqliteRowReader(const QSqlDatabase &db);
    ~SqliteRowReader();
    SqliteRowReader(const SqliteRowReader &) = delete;
    SqliteRowReader &operator=(const SqliteRowReader &) = delete;

    bool available() const { return m_handle != nullptr; }

    // Runs text with the values bound in order and calls row for each result
    // row. The error text of NotPrepared and Failed goes to *error.
    Outcome run(const QString &text, const QVariantList &values, const std::function<void(const Row &)> &row,
                QString *error);

    // Whether reads take this way at all; off, every caller keeps to
    // QSqlQuery. For comparing both ways on the same rows.
    static void setEnabled(bool enabled);
    static bool enabled();

private:
    sqlite3 *m_handle = nullptr;
    QHash<QString, sqlite3_stmt *> m_statements;
};
