/*
 * Runs a statement through XADBHelper::exec and hands its result back as a list, a text, a single
 * value or the open query. The text reader builds on the list reader, while the other two run
 * their own query. All read forward only, so a row that has been passed cannot be visited again.
 */
#include "data/sqlreader.h"

#include "core/xadebug.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

QStringList SqlReader::firstColumn(QSqlDatabase db, const QString &sql, const QVariantList &values,
                                   QString *error)
{
    QStringList result;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool ran = XADBHelper::exec(query, db, sql, values);
    if (error) {
        *error = ran ? QString() : query.lastError().text();
        // A driver may fail without a text; the fallback lets a caller test for failure with
        // isEmpty() alone.
        if (!ran && error->isEmpty())
            *error = QStringLiteral("query failed");
    }
    if (!ran)
        return result;
    while (query.next())
        result.append(query.value(0).isNull() ? QString() : query.value(0).toString());
    return result;
}

QString SqlReader::lastText(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    // Every row is fetched to reach the last, so the statement's "order by" decides which value is
    // returned.
    const QStringList rows = firstColumn(std::move(db), sql, values);
    return rows.isEmpty() ? QString() : rows.last();
}

QVariant SqlReader::firstValue(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    if (sql.isEmpty() || !db.isOpen())
        return {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values) || !query.next())
        return {};
    const QVariant value = query.value(0);
    // This variant is valid but null, so isValid() still tells a stored NULL from a missing row.
    return value.isNull() ? QVariant(QVariant::String) : value;
}

QSqlQuery SqlReader::rows(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    if (!db.isOpen()) {
        XADebug() << "no open connection for" << sql;
        return query;
    }
    query.setForwardOnly(true);
    // Leaves the query inactive, so a caller can tell a failure from an empty result with
    // isActive().
    if (!XADBHelper::exec(query, db, sql, values))
        query.finish();
    return query;
}

QString SqlReader::placeholders(int count, const QString &separator)
{
    QString text;
    // A count of 3 gives "?,?,?" with the default separator; 0 gives an empty text.
    for (int i = 0; i < count; ++i)
        text += i == 0 ? QStringLiteral("?") : separator + QStringLiteral("?");
    return text;
}
