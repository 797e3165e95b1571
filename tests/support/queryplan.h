#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

// SQLite's plan of a statement with its values bound: one line per step, as
// "explain query plan" gives them ("SEARCH ai USING INDEX ..."). A statement
// that does not prepare or run gives no steps and the error.
struct QueryPlan
{
    QStringList steps;
    QString error;

    [[nodiscard]] bool isValid() const { return error.isEmpty(); }
    // The steps on lines of their own, for a failure's message.
    [[nodiscard]] QString text() const;

    static QueryPlan of(const QSqlDatabase &db, const QString &statement, const QVariantList &values = {});
};
