/*
 * Builds context rows by chaining: the constructor fills the identifying columns, and the named
 * setters go through with() to the base's column values.
 */
#pragma once

#include "support/rowbuilder.h"

// A row of aicontexts; the subject defaults to the UID.
class ContextBuilder : public RowBuilder
{
public:
    ContextBuilder(QSqlDatabase db, const QString &uid);

    ContextBuilder &with(const QString &column, const QVariant &value);
    ContextBuilder &subject(const QString &subject)
    {
        return with(QStringLiteral("subject"), subject);
    }
    // Takes the uid of another context row, not its subject.
    ContextBuilder &parent(const QString &uid) { return with(QStringLiteral("super_uid"), uid); }
    // deleted(0) writes the flag as 0 instead of leaving the column unset.
    ContextBuilder &deleted(int flag = 1) { return with(QStringLiteral("deleted_flag"), flag); }
};
