/*
 * Runs SQL on the raw sqlite3 handle taken from a QSqlDatabase and hands each result row to a
 * callback. The constructor fetches the handle once; without one, run() answers NotPrepared.
 * Otherwise run() prepares the text or takes its statement from m_statements, binds the values,
 * steps through the rows and resets the statement, while Row converts columns of the row it stands
 * on. The destructor finalizes the kept statements, so the reader must go before its connection
 * closes.
 */
#include "model/tasks/sqliterowreader.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlDriver>
#include <QTime>
#include <QVector>

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace {

std::atomic<bool> g_enabled{true};

QString errorText(sqlite3 *handle)
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

// The driver's binding of each kind of value.
int bindValue(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // Comes before the type switch because a null variant still has a type: a null QString is
    // bound as NULL, an empty but non-null one as an empty text.
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    auto bindText = [statement, index](const QString &text) {
        // The size is in bytes, two per UTF-16 unit, so "abc" gives 6. SQLITE_TRANSIENT makes
        // SQLite copy the text, which is needed because callers pass temporaries that are gone
        // before the statement is stepped.
        return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)),
                                   SQLITE_TRANSIENT);
    };
    switch (value.userType()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, index, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // An unsigned int needs the 64-bit binding: 4294967295 would not fit the 32-bit one.
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::QDateTime:
        return bindText(value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString:
        return bindText(value.toString());
    default:
        return bindText(value.toString());
    }
}

} // namespace

// ---- Row -------------------------------------------------------------------

int SqliteRowReader::Row::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QVariant SqliteRowReader::Row::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
    }
    default: {
        // The text is fetched before its byte count, since fetching may convert the value to UTF-8
        // and the count must be that of the converted text.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)));
    }
    }
}

QVariant SqliteRowReader::Row::text(int column) const
{
    // The flag, priority and type columns hold small numbers: one shared
    // text each instead of one per row.
    static const QVector<QVariant> kSmallNumbers = [] {
        QVector<QVariant> texts;
        for (int n = 0; n < 128; ++n)
            texts << QVariant(QString::number(n));
        return texts;
    }();
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    case SQLITE_INTEGER: {
        const qlonglong number = sqlite3_column_int64(m_statement, column);
        // 127 takes the shared text; 128 and negative numbers get a text of their own.
        if (number >= 0 && number < kSmallNumbers.size())
            return kSmallNumbers.at(int(number));
        return QVariant(QString::number(number));
    }
    case SQLITE_FLOAT:
        return QVariant(
            QString::number(sqlite3_column_double(m_statement, column), 'g', QLocale::FloatingPointShortest));
    case SQLITE_BLOB: {
        // As QVariant makes bytes a text: up to the first zero byte.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        // The bytes 41 00 42 give "A". The column's size bounds the search, as a blob need not
        // hold a zero byte.
        return QVariant(QString::fromUtf8(bytes, int(qstrnlen(bytes, uint(sqlite3_column_bytes(m_statement, column))))));
    }
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)));
    }
    }
}

QVariant SqliteRowReader::Row::text(int column, LastText *last) const
{
    // Other types leave *last alone, so a NULL between two equal texts does not lose the shared
    // copy.
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return text(column);
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    // isValid() tells a fresh LastText from one that holds an empty text: both have zero bytes,
    // and without the check a first empty text would come back as an invalid variant. Comparing
    // the sizes first keeps memcmp inside both buffers.
    if (last->value.isValid() && last->bytes.size() == size && std::memcmp(last->bytes.constData(), text, size) == 0)
        return last->value;
    // The buffer keeps its room, so that following a new text costs no
    // allocation beyond the text itself.
    last->bytes.resize(size);
    std::memcpy(last->bytes.data(), text, size);
    last->value = QVariant(QString::fromUtf8(text, size));
    return last->value;
}

// ---- Reader ----------------------------------------------------------------

SqliteRowReader::SqliteRowReader(const QSqlDatabase &db)
{
    if (!g_enabled.load() || !db.isOpen() || !db.driver())
        return;
    const QVariant handle = db.driver()->handle();
    // The type name is checked before the cast because another driver's handle is a different
    // type. The variant stores the pointer itself, so constData() points to a pointer.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(handle.constData());
}

SqliteRowReader::~SqliteRowReader()
{
    for (sqlite3_stmt *statement : qAsConst(m_statements))
        sqlite3_finalize(statement);
}

SqliteRowReader::Outcome SqliteRowReader::run(const QString &text, const QVariantList &values,
                                              const std::function<void(const Row &)> &row, QString *error)
{
    // Leaves *error untouched, unlike a text that fails to prepare.
    if (!m_handle)
        return NotPrepared;
    sqlite3_stmt *statement = m_statements.value(text);
    if (!statement) {
        const QByteArray utf8 = text.toUtf8();
        // A text that is empty or only a comment prepares without an error but yields no
        // statement, hence the second test.
        if (sqlite3_prepare_v2(m_handle, utf8.constData(), utf8.size(), &statement, nullptr) != SQLITE_OK
            || !statement) {
            if (error)
                *error = errorText(m_handle);
            sqlite3_finalize(statement);
            return NotPrepared;
        }
        // Kept only once prepared, so a text that failed is prepared afresh next time.
        m_statements.insert(text, statement);
    } else {
        // SQLite refuses to bind to a statement that is still being stepped, so the reset comes
        // first. Clearing then keeps old values out: after a run with three values, a run with two
        // finds the third parameter NULL.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    for (int i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1. A value beyond the last parameter fails here, before
        // any row is given.
        if (bindValue(statement, i + 1, values.at(i)) != SQLITE_OK) {
            if (error)
                *error = errorText(m_handle);
            sqlite3_reset(statement);
            return Failed;
        }
    }
    const Row current(statement);
    int result = SQLITE_ROW;
    // The same Row serves every call and reads whatever the statement stands on, so the callback
    // must take its values before it returns. It must not run the same text on this reader either,
    // as that would reset this very statement.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        row(current);
    Outcome outcome = Done;
    if (result != SQLITE_DONE) {
        if (error)
            *error = errorText(m_handle);
        outcome = Failed;
    }
    // Ends the read, so that the connection holds no open statement between
    // runs.
    sqlite3_reset(statement);
    return outcome;
}

void SqliteRowReader::setEnabled(bool enabled)
{
    // Readers that already exist keep the handle they took; the switch counts for those
    // constructed afterwards.
    g_enabled.store(enabled);
}

bool SqliteRowReader::enabled()
{
    return g_enabled.load();
}
