#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The readers of single values and value lists, on the connection handed
// over. A failed statement is logged (and fails an open unit of work on the
// connection) and reads as no rows; *error, when given, then holds the
// driver's text (never empty after a failure) and is cleared otherwise.
// A NULL reads as the empty text.
class SqlReader
{
public:
    SqlReader() = delete;

    // The first column of every row, as text, in result order.
    static QStringList firstColumn(QSqlDatabase db, const QString &sql, const QVariantList &values = {},
                                   QString *error = nullptr);
    // The first column of the last row, as text; empty without a row.
    static QString lastText(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
    // The first column of the first row; invalid without a row or on failure.
    // A NULL is a null text (some drivers hand a NULL number over as a null
    // double, whose text would be "0").
    static QVariant firstValue(QSqlDatabase db, const QString &sql, const QVariantList &values = {});
    // The statement run forward only with its values bound, for the caller
    // to walk; after a failure (or without an open connection) it holds no
    // rows.
    static QSqlQuery rows(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});
    // count "?" marks for an "in (…)" list, joined by separator.
    static QString placeholders(int count, const QString &separator = QStringLiteral(","));
};
