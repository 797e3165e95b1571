/*
 * Starts an aicontexts row with its uid and gives the subject the same text, so a test names a
 * subject only when it matters.
 */
#include "support/contextbuilder.h"

ContextBuilder::ContextBuilder(QSqlDatabase db, const QString &uid)
    : RowBuilder(db, QStringLiteral("aicontexts"))
{
    set(QStringLiteral("uid"), uid);
    set(QStringLiteral("subject"), uid);
}

// Returns the derived type, so subject(), parent() and deleted() stay reachable along a chain.
ContextBuilder &ContextBuilder::with(const QString &column, const QVariant &value)
{
    set(column, value);
    return *this;
}
