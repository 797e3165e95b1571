#pragma once

#include "support/rowbuilder.h"

// A manual position of a task (aiitemsorting):
// OrderRowBuilder(db, "S1").scope("P", "MO").parent("X").task("d").position(0).insert().
// The parent defaults to the empty text of the top level.
class OrderRowBuilder : public RowBuilder
{
public:
    OrderRowBuilder(QSqlDatabase db, const QString &uid);

    OrderRowBuilder &with(const QString &column, const QVariant &value);
    OrderRowBuilder &scope(const QString &aitype, const QString &scopeUID)
    {
        with(QStringLiteral("AITYPE"), aitype);
        return with(QStringLiteral("aiprojects_uid"), scopeUID);
    }
    OrderRowBuilder &window(const QString &from, const QString &till)
    {
        with(QStringLiteral("AI_FROM"), from);
        return with(QStringLiteral("AI_TILL"), till);
    }
    OrderRowBuilder &parent(const QString &uid)
    {
        return with(QStringLiteral("super_uid"), uid.isNull() ? QString(QLatin1String("")) : uid);
    }
    OrderRowBuilder &task(const QString &uid) { return with(QStringLiteral("itemuid"), uid); }
    OrderRowBuilder &position(int sorting) { return with(QStringLiteral("sorting"), sorting); }
};
