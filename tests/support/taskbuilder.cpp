/*
 * Presets the UID and name of a task row and holds the longer setters.
 */
#include "support/taskbuilder.h"

TaskBuilder::TaskBuilder(QSqlDatabase db, const QString &uid)
    : RowBuilder(db, QStringLiteral("aiitems"))
{
    set(QStringLiteral("uid"), uid);
    set(QStringLiteral("name"), uid);
}

TaskBuilder &TaskBuilder::with(const QString &column, const QVariant &value)
{
    set(column, value);
    return *this;
}

TaskBuilder &TaskBuilder::htmlComment(const QString &html)
{
    // An HTML note takes two columns: this marker and the text itself.
    with(QStringLiteral("delegatedto"), QStringLiteral("1"));
    return with(QStringLiteral("comment"), html);
}
