/*
 * Asks SQLite how it would run a statement and keeps either the plan's steps or the error text.
 */
#include "support/queryplan.h"

#include <QSqlError>
#include <QSqlQuery>

QString QueryPlan::text() const
{
    return isValid() ? steps.join(QLatin1Char('\n')) : error;
}

QueryPlan QueryPlan::of(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QueryPlan plan;
    QSqlQuery query(db);
    // The prefix makes SQLite describe the statement, not run it, so even a delete changes no
    // rows.
    if (!query.prepare(QStringLiteral("explain query plan ") + statement)) {
        plan.error = query.lastError().text();
        return plan;
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        plan.error = query.lastError().text();
        return plan;
    }
    // Columns: id, parent, not used, the step's words.
    while (query.next())
        plan.steps << query.value(3).toString();
    return plan;
}
