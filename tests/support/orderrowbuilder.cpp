/*
 * Starts an aiitemsorting row at the top level. The parent text is built to be non-null, because
 * Qt's SQL drivers bind a null QString as NULL.
 */
#include "support/orderrowbuilder.h"

OrderRowBuilder::OrderRowBuilder(QSqlDatabase db, const QString &uid)
    : RowBuilder(db, QStringLiteral("aiitemsorting"))
{
    set(QStringLiteral("uid"), uid);
    set(QStringLiteral("super_uid"), QString(QLatin1String("")));
}

OrderRowBuilder &OrderRowBuilder::with(const QString &column, const QVariant &value)
{
    set(column, value);
    return *this;
}
