/*
 * Fills a database with a small fixed set of linked projects, members, tasks and contexts. The
 * typed builders describe the rows first, and one loop then inserts them in list order, with
 * parents ahead of the rows that name them. The tables must already exist and must not hold these
 * UIDs where they are unique.
 */
#include "support/sharedlookupfixture.h"

#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/taskbuilder.h"

#include <QList>

bool insertSharedLookupFixture(QSqlDatabase db, QString *error)
{
    // Each builder is stored as a plain RowBuilder, which holds the columns and values that
    // insert() needs.
    QList<RowBuilder> rows{
        ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Plan")),
        ProjectBuilder(db, QStringLiteral("Sub")).parent(QStringLiteral("P")),
        ProjectBuilder(db, QStringLiteral("J")).shareTag(QStringLiteral("team")).with(QStringLiteral("publish_flag"), 1),
        RowBuilder(db, QStringLiteral("aisyncmembers"))
            .set(QStringLiteral("uid"), QStringLiteral("m1"))
            .set(QStringLiteral("accessuid"), QStringLiteral("P"))
            .set(QStringLiteral("accesstype"), QStringLiteral("owner")),
        TaskBuilder(db, QStringLiteral("T1")).project(QStringLiteral("P")),
        TaskBuilder(db, QStringLiteral("T2")).project(QStringLiteral("P")).duration(30),
        TaskBuilder(db, QStringLiteral("M")).project(QStringLiteral("P")),
        TaskBuilder(db, QStringLiteral("T3")).project(QStringLiteral("Sub")),
        TaskBuilder(db, QStringLiteral("T4")).project(QStringLiteral("P")).parent(QStringLiteral("T1")),
        ContextBuilder(db, QStringLiteral("K")),
        ContextBuilder(db, QStringLiteral("K2")).parent(QStringLiteral("K")),
        ContextLinkBuilder::forProject(db, QStringLiteral("pk"), QStringLiteral("P"), QStringLiteral("K")),
        ContextLinkBuilder::forTask(db, QStringLiteral("tk"), QStringLiteral("T1"), QStringLiteral("K")),
    };
    // Stops at the first refusal, and rows inserted before it stay unless the caller rolls back.
    // `error` is written only then and must not be null.
    for (RowBuilder &row : rows) {
        if (!row.insert()) {
            *error = row.lastError();
            return false;
        }
    }
    return true;
}
