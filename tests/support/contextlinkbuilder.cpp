/*
 * Builds rows for two link tables that differ here in table name and owner column. The two
 * factories choose that pair and hand it to the private constructor, which fills the columns both
 * tables share; with() and nullType() then adjust single columns before the insert.
 */
#include "support/contextlinkbuilder.h"

ContextLinkBuilder::ContextLinkBuilder(QSqlDatabase db, const QString &table,
                                       const QString &linkUid, const QString &ownerColumn,
                                       const QString &ownerUid, const QString &contextUid)
    : RowBuilder(db, table)
{
    set(QStringLiteral("uid"), linkUid);
    set(ownerColumn, ownerUid);
    set(QStringLiteral("contextuid"), contextUid);
    set(QStringLiteral("type"), QStringLiteral(""));
}

// For example, forTask(db, "L1", "T1", "C1") prepares an aiitemcontext row with uid L1, itemuid T1
// and contextuid C1.
ContextLinkBuilder ContextLinkBuilder::forTask(QSqlDatabase db, const QString &linkUid,
                                               const QString &taskUid, const QString &contextUid)
{
    return ContextLinkBuilder(db, QStringLiteral("aiitemcontext"), linkUid,
                              QStringLiteral("itemuid"), taskUid, contextUid);
}

// Same shape as forTask(), but the owner goes to projectuid, so a task uid must not be passed
// here.
ContextLinkBuilder ContextLinkBuilder::forProject(QSqlDatabase db, const QString &linkUid,
                                                  const QString &projectUid,
                                                  const QString &contextUid)
{
    return ContextLinkBuilder(db, QStringLiteral("aiprojectcontext"), linkUid,
                              QStringLiteral("projectuid"), projectUid, contextUid);
}

ContextLinkBuilder &ContextLinkBuilder::with(const QString &column, const QVariant &value)
{
    set(column, value);
    return *this;
}

ContextLinkBuilder &ContextLinkBuilder::nullType()
{
    // Stores NULL, which SQL comparisons treat differently from the text the constructor puts in
    // this column.
    setNull(QStringLiteral("type"));
    return *this;
}
