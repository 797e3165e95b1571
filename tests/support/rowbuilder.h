#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Inserts one row with bound values; the typed builders (tasks, projects,
// contexts, links) name the columns a test usually sets. Columns left out
// take the table's defaults.
class RowBuilder
{
public:
    RowBuilder(QSqlDatabase db, QString table);

    RowBuilder &set(const QString &column, const QVariant &value);
    // An explicit SQL NULL, where a column's default would not be NULL.
    RowBuilder &setNull(const QString &column);
    QVariant value(const QString &column) const;

    // Runs the INSERT; false and lastError() when the database refused it.
    [[nodiscard]] bool insert();
    QString lastError() const;

    // Rows of a table, optionally under a condition with bound values.
    static int countRows(QSqlDatabase db, const QString &table, const QString &where = QString(),
                         const QVariantList &values = {});

    // An SQL date text ("yyyy-MM-dd HH:mm:ss +0000") of a date-time.
    static QString sqlDate(const QDateTime &dateTime);

private:
    QSqlDatabase m_db;
    QString m_table;
    QList<QPair<QString, QVariant>> m_values;
    QString m_lastError;
};
