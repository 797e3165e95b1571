#pragma once

#include "support/rowbuilder.h"

// A link of a task (aiitemcontext) or of a project (aiprojectcontext) to a
// context. A new link is plain (type '') and live.
class ContextLinkBuilder : public RowBuilder
{
public:
    static ContextLinkBuilder forTask(QSqlDatabase db, const QString &linkUid,
                                      const QString &taskUid, const QString &contextUid);
    static ContextLinkBuilder forProject(QSqlDatabase db, const QString &linkUid,
                                         const QString &projectUid, const QString &contextUid);

    ContextLinkBuilder &with(const QString &column, const QVariant &value);
    // "R", "A", "C", "I", or '' for a plain link.
    ContextLinkBuilder &type(const QString &type) { return with(QStringLiteral("type"), type); }
    ContextLinkBuilder &nullType();
    ContextLinkBuilder &deleted(int flag = 1) { return with(QStringLiteral("deleted_flag"), flag); }

private:
    ContextLinkBuilder(QSqlDatabase db, const QString &table, const QString &linkUid,
                       const QString &ownerColumn, const QString &ownerUid,
                       const QString &contextUid);
};
