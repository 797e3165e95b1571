#pragma once

#include "support/rowbuilder.h"

// A kanban lane of a project board (aikanbanstreams):
// LaneBuilder(db, "L1", "P").name("Doing").insert(). The name defaults to
// the UID.
class LaneBuilder : public RowBuilder
{
public:
    LaneBuilder(QSqlDatabase db, const QString &uid, const QString &projectUID);

    LaneBuilder &with(const QString &column, const QVariant &value);
    LaneBuilder &name(const QString &name) { return with(QStringLiteral("name"), name); }
    LaneBuilder &color(int colorId) { return with(QStringLiteral("color"), QString::number(colorId)); }
    LaneBuilder &deleted(int flag = 1) { return with(QStringLiteral("deleted_flag"), flag); }
};
