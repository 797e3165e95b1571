#include "model/library/projectlistmodel.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbcompaction.h"
#include "data/librarybulkwriter.h"

#include <QTime>

namespace {

// Local midnight today, by the zone's rules for today's date, as stored text.
QString overdueCutoff()
{
    return XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(Clock::today(), QTime(0, 0)));
}

} // namespace

LibraryBulkWriter ProjectListModel::bulkWriter() const
{
    return LibraryBulkWriter(m_db, privateCloudSyncController());
}

// ---- Trash ---------------------------------------------------------------------

QStringList ProjectListModel::itemsInTrash() const
{
    return bulkWriter().itemsInTrash(m_authenticationLevel);
}

bool ProjectListModel::emptyTrash()
{
    if (!bulkWriter().purgeTrash(m_authenticationLevel))
        return false;
    // Purged rows stay for the sync partners, so usually little space is
    // freed: the file is rewritten only when that gains a real share of it.
    const DBCompaction::Result compaction = DBCompaction::compactIfWorthwhile(m_db);
    XADebug() << "ProjectListModel::emptyTrash: compacted" << compaction.ran << compaction.freePages
              << compaction.pages;
    return true;
}

// ---- Completed and overdue -----------------------------------------------------

QStringList ProjectListModel::itemsCompleted() const
{
    return bulkWriter().itemsCompleted();
}

bool ProjectListModel::moveAllCompletedToTrash()
{
    // The completion date stays: the task leaves the completed list only
    // because it is in the trash now.
    return bulkWriter().trashAllCompleted();
}

QStringList ProjectListModel::itemsOverdue() const
{
    return bulkWriter().itemsOverdue(overdueCutoff());
}

bool ProjectListModel::moveAllOverdueToToday()
{
    // One moment for the whole run: every moved task shows the same time.
    return bulkWriter().moveAllOverdue(overdueCutoff(), XAFormats::qDateTimeToSQLDate(Clock::nowUtc()));
}

// ---- Deletion of a project's tasks and a context's links ------------------------

bool ProjectListModel::checkAndMarkItemAsDeleted(const QString &uid)
{
    // A task already in the trash keeps its deletion time and logs nothing.
    return bulkWriter().trashTask(uid, XAFormats::qDateTimeToSQLDate(Clock::nowUtc()));
}

bool ProjectListModel::removeContextAssignmentsForContextUID(const QString &uid)
{
    return bulkWriter().removeContextLinks(uid);
}
