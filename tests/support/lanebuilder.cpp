/*
 * Starts an aikanbanstreams row that is tied to a project through two columns, the association
 * type and its target uid, and named after its own uid until name() is called.
 */
#include "support/lanebuilder.h"

LaneBuilder::LaneBuilder(QSqlDatabase db, const QString &uid, const QString &projectUID)
    : RowBuilder(db, QStringLiteral("aikanbanstreams"))
{
    set(QStringLiteral("uid"), uid);
    set(QStringLiteral("name"), uid);
    set(QStringLiteral("ASSOC_TYPE"), QStringLiteral("P"));
    set(QStringLiteral("ASSOC_TARGET"), projectUID);
}

LaneBuilder &LaneBuilder::with(const QString &column, const QVariant &value)
{
    set(column, value);
    return *this;
}
