/*
 * Starts an aiprojects row whose name repeats its uid, so tests can recognise unnamed projects by
 * uid.
 */
#include "support/projectbuilder.h"

ProjectBuilder::ProjectBuilder(QSqlDatabase db, const QString &uid)
    : RowBuilder(db, QStringLiteral("aiprojects"))
{
    set(QStringLiteral("uid"), uid);
    set(QStringLiteral("name"), uid);
}

ProjectBuilder &ProjectBuilder::with(const QString &column, const QVariant &value)
{
    set(column, value);
    return *this;
}
