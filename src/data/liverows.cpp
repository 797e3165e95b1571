/*
 * Builds the SQL text that picks rows outside the trash, with an optional table alias.
 */
#include "data/liverows.h"

namespace {

QString deletedFlagColumn(const char *alias)
{
    return alias ? QLatin1String(alias) + QLatin1String(".deleted_flag") : QStringLiteral("deleted_flag");
}

} // namespace

QString LiveRows::condition(const char *alias)
{
    const QString column = deletedFlagColumn(alias);
    // The outer parentheses keep the "or" together when a caller joins this with "and".
    return QLatin1Char('(') + column + QLatin1String("=0 or ") + column + QLatin1String(" is null)");
}

QString LiveRows::unindexedCondition(const char *alias)
{
    return QLatin1String("coalesce(") + deletedFlagColumn(alias) + QLatin1String(", 0)=0");
}
