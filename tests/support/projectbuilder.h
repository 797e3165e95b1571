#pragma once

#include "support/rowbuilder.h"

// A row of aiprojects; the name defaults to the UID.
class ProjectBuilder : public RowBuilder
{
public:
    ProjectBuilder(QSqlDatabase db, const QString &uid);

    ProjectBuilder &with(const QString &column, const QVariant &value);
    ProjectBuilder &name(const QString &name) { return with(QStringLiteral("name"), name); }
    ProjectBuilder &parent(const QString &uid) { return with(QStringLiteral("super_uid"), uid); }
    ProjectBuilder &position(int colorder) { return with(QStringLiteral("colorder"), colorder); }
    ProjectBuilder &deleted(int flag = 1) { return with(QStringLiteral("deleted_flag"), flag); }
    ProjectBuilder &viewSettings(int value)
    {
        return with(QStringLiteral("viewsettings"), QString::number(value));
    }
    ProjectBuilder &comment(const QString &text) { return with(QStringLiteral("comment"), text); }
    // A project joined from another account carries a share tag.
    ProjectBuilder &shareTag(const QString &tag)
    {
        return with(QStringLiteral("informonprogress"), tag);
    }
};
