/*
 * Collects column and value pairs in order and turns them into one prepared INSERT. The setters
 * return the builder, so calls chain until insert() runs. Values are bound, while the table and
 * column names go into the SQL text as they are. insert() leaves the collected values in place,
 * and lastError() tells about its latest run.
 */
#include "support/rowbuilder.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

RowBuilder::RowBuilder(QSqlDatabase db, QString table)
    : m_db(db)
    , m_table(std::move(table))
{
}

RowBuilder &RowBuilder::set(const QString &column, const QVariant &value)
{
    // A column set twice keeps its first position and takes the later value, so the INSERT never
    // names it twice.
    for (auto &entry : m_values) {
        if (entry.first == column) {
            entry.second = value;
            return *this;
        }
    }
    m_values.append({column, value});
    return *this;
}

RowBuilder &RowBuilder::setNull(const QString &column)
{
    // A null QVariant that still has a type binds as NULL.
    return set(column, QVariant(QVariant::String));
}

QVariant RowBuilder::value(const QString &column) const
{
    for (const auto &entry : m_values) {
        if (entry.first == column)
            return entry.second;
    }
    return {};
}

bool RowBuilder::insert()
{
    QStringList columns;
    QStringList marks;
    for (const auto &entry : qAsConst(m_values)) {
        columns << entry.first;
        marks << QStringLiteral("?");
    }
    QSqlQuery query(m_db);
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(m_table, columns.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    if (!query.prepare(sql)) {
        m_lastError = query.lastError().text();
        return false;
    }
    // Binding is by position, so this must walk m_values in the order that built the column list.
    for (const auto &entry : qAsConst(m_values))
        query.addBindValue(entry.second);
    if (!query.exec()) {
        m_lastError = sql + QStringLiteral(": ") + query.lastError().text();
        return false;
    }
    m_lastError.clear();
    return true;
}

QString RowBuilder::lastError() const
{
    return m_lastError;
}

int RowBuilder::countRows(QSqlDatabase db, const QString &table, const QString &where,
                          const QVariantList &values)
{
    QSqlQuery query(db);
    QString sql = QStringLiteral("select count(*) from ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    if (!query.prepare(sql))
        return -1;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString RowBuilder::sqlDate(const QDateTime &dateTime)
{
    // The offset is literal text, so the time must be UTC first: 14:00 at UTC+2 becomes "12:00:00
    // +0000".
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}
