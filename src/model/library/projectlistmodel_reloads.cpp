/*
 * Brings the library model's rows up to date at three scales: announcing one row as changed,
 * reading one record again into its existing node, or rebuilding everything. The single-record
 * methods find the row by UID, overwrite its columns and finish with reloadIndex, which tells the
 * views. They never move a node, so a changed parent or order needs a whole reload. Helpers that
 * gather indexes by UID or run status, and a debug print of the tree, walk the same nodes.
 */
#include "model/library/projectlistmodel.h"

#include "core/xadebug.h"
#include "data/libraryqueries.h"
#include "model/library/projectitem.h"

// ---- Index lists -------------------------------------------------------------

QModelIndexList ProjectListModel::indexListForUIDs(const QStringList &uids) const
{
    QModelIndexList list;
    for (const QString &uid : uids) {
        // Only empty UIDs are skipped. A UID without a row can still add an invalid index, so the
        // list has to be checked before use.
        if (!uid.isEmpty())
            list.append(indexForUID(uid));
    }
    return list;
}

QModelIndexList ProjectListModel::indexListForRunstatus(ProjectItem *node, int runstatus) const
{
    QModelIndexList list;
    collectRunstatus(node, runstatus, &list);
    return list;
}

// Pre-order walk over the descendants of node; node itself is not tested.
void ProjectListModel::collectRunstatus(ProjectItem *node, int runstatus, QModelIndexList *list) const
{
    if (!node)
        return;
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        // An empty or unreadable run status counts as active (0).
        if (child->data(RunstatusColumn).toString().toInt() == runstatus)
            list->append(createIndex(row, 0, child));
        // The walk goes on below a child whether or not it matched, so a matching project under an
        // active parent is found too.
        collectRunstatus(child, runstatus, list);
    }
}

QModelIndexList ProjectListModel::indexListForNonActiveRunstatus() const
{
    QModelIndexList list;
    // One full walk per status, so the result is grouped by status and not in tree order: all rows
    // with 1, then 2, then 3.
    for (int runstatus = 1; runstatus <= 3; ++runstatus)
        collectRunstatus(m_rootItem, runstatus, &list);
    return list;
}

// ---- Row reloads -------------------------------------------------------------

void ProjectListModel::reloadIndex(const QModelIndex &index)
{
    // An index of another model, such as a proxy, carries a different internal pointer and row
    // number and is ignored.
    if (!index.isValid() || index.model() != this)
        return;
    // The expander columns (16, 17) change only with a rebuild.
    emit dataChanged(index.sibling(index.row(), NameColumn), index.sibling(index.row(), SuperUidColumn), {});
}

void ProjectListModel::reloadItemForUID(const QString &uid)
{
    if (uid.isEmpty())
        return;
    reloadIndex(indexForUID(uid));
}

void ProjectListModel::reloadProjectFromDatabaseForUID(const QString &uid)
{
    const QModelIndex index = indexForUID(uid);
    if (!index.isValid())
        return;
    ProjectItem *node = itemForIndex(index);
    // The positions below are those of projectRow's result, not of the model's columns: view
    // settings sit at 3 and the category at 4, for example. A non-empty row needs at least 12
    // fields, since position 11 is read.
    const QStringList row = LibraryQueries(m_db).projectRow(uid);
    if (!row.isEmpty()) {
        node->setData(NameColumn, row.at(1));
        // The count and the share flag are worked out by separate calls, as the record row does
        // not supply them.
        node->setData(CountColumn, countItemsForProject(uid, m_authenticationLevel, m_db));
        node->setData(CategoryColumn, row.at(4));
        node->setData(FlaggedColumn, row.at(5));
        node->setData(StatusColumn, row.at(6));
        node->setData(RunstatusColumn, row.at(7));
        node->setData(ViewSettingsColumn, row.at(3));
        node->setData(InformOnProgressColumn, row.at(10));
        node->setData(PublishFlagColumn, row.at(11));
        node->setData(ISharedItColumn, getProjectShareFlagForProjectUID(uid));
    }
    // With no record found the node keeps its old values, and the row is still announced as
    // changed.
    reloadIndex(index);
}

void ProjectListModel::reloadContextFromDatabaseForUID(const QString &uid)
{
    const QModelIndex index = indexForUID(uid);
    if (!index.isValid())
        return;
    ProjectItem *node = itemForIndex(index);
    // contextRow has its own layout: the category is at 2 and the flag at 4, where a project has
    // them at 4 and 5. There is no run status to copy.
    const QStringList row = LibraryQueries(m_db).contextRow(uid);
    if (!row.isEmpty()) {
        node->setData(NameColumn, row.at(1));
        node->setData(CountColumn, countItemsForContext(uid, m_authenticationLevel, m_db));
        node->setData(CategoryColumn, row.at(2));
        node->setData(FlaggedColumn, row.at(4));
        node->setData(StatusColumn, row.at(5));
        node->setData(ViewSettingsColumn, row.at(3));
    }
    reloadIndex(index);
}

void ProjectListModel::reloadProjectNameForIndexFromDatabase(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != this)
        return;
    // The UID comes from the node itself, so the index must have passed the model check above
    // before it is turned into a node.
    ProjectItem *node = itemForIndex(index);
    const QStringList row = LibraryQueries(m_db).projectNameRow(node->data(UidColumn).toString());
    // The stored name goes into the row only: writing it back would log an
    // unchanged record and push it to every sync partner at each read.
    if (!row.isEmpty())
        node->setData(NameColumn, row.at(0));
    reloadIndex(index);
}

// ---- Whole reloads -----------------------------------------------------------

void ProjectListModel::reloadProjects()
{
    // Projects, contexts and focuses share one tree, so each of these three reloads rebuilds all
    // of it.
    reloadAndAnnounce();
}

void ProjectListModel::reloadContexts()
{
    reloadAndAnnounce();
}

void ProjectListModel::reloadFocuses()
{
    reloadAndAnnounce();
}

void ProjectListModel::reloadSharedProjects()
{
    // Joined projects are rebuilt with the library as a whole.
}

void ProjectListModel::reloadItems(QSqlDatabase db)
{
    // The connection is replaced before the reload and kept, so later lookups through m_db use it
    // as well.
    m_db = db;
    fullReloadFromDB();
}

void ProjectListModel::printModel(ProjectItem *node, int depth) const
{
    if (!node)
        return;
    if (depth == 0)
        XADebug() << "ProjectListModel::printModel()";
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        // The depth shows as leading plus signs: none for a top row, one for its children, two for
        // theirs.
        XADebug() << QString(depth, QLatin1Char('+')) + child->data(NameColumn).toString();
        printModel(child, depth + 1);
    }
}
