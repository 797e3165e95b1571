#include "model/tasks/actionmodel.h"

#include "app/xadebug.h"

#include <QSqlQuery>

namespace {

// The live tasks of one level of a project view. The full view statements
// (every list type, filters and sort orders) replace this one.
const char *const kTopLevelOfProject =
    "from aiitems where aiprojects_uid=? and (super_uid is null or super_uid='')"
    " and (deleted_flag=0 or deleted_flag is null) order by name, uid";
const char *const kSubtasks =
    "from aiitems where super_uid=? and (deleted_flag=0 or deleted_flag is null)"
    " order by name, uid";

} // namespace

void ActionModel::reloadItems()
{
    XADebug() << "ActionModel::reloadItems" << m_selectedProjectUID;
    beginResetModel();
    while (ActionItem *row = m_rootItem->child(0)) {
        m_rootItem->removeChild(row);
        m_detachedItems.append(row);
    }
    s_treestack.clear();
    s_treestackSet.clear();
    setupModelDataFromDatabase(m_db, m_rootItem, QString(), m_selectedProjectUID, m_loadflag, 0,
                               m_searchstring, m_fromDate, m_tillDate, m_aidflag, m_completedflag,
                               m_showTaskStructureFlag, m_scopebarProjectUID, m_scopebarContextUID,
                               m_authenticationLevel, m_durationMin, m_durationMax);
    endResetModel();
    // Views let go of the old rows at the end of the reset; only now may
    // they be freed.
    freeDetachedItems();
}

void ActionModel::setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, QString super_uid,
                                             QString selectedProjectUID, int loadflag, int options,
                                             QString searchstring, QDateTime fromDate,
                                             QDateTime tillDate, int aidflag, int completedflag,
                                             int showTaskStructureFlag, QString scopebarProjectUID,
                                             QString scopebarContextUID, int authenticationLevel,
                                             int durationMin, int durationMax)
{
    Q_UNUSED(options)
    Q_UNUSED(durationMin)
    Q_UNUSED(durationMax)
    if (loadflag != 0 || !searchstring.isEmpty())
        return;

    const bool topLevel = super_uid.isEmpty();
    QSqlQuery query = execBound(QStringLiteral("select ") + taskSelectList(QString())
                                    + QLatin1String(topLevel ? kTopLevelOfProject : kSubtasks),
                                {topLevel ? selectedProjectUID : super_uid});
    QList<ActionItem *> rows;
    while (query.next()) {
        auto *row = new ActionItem(buildQListFromDBRecord(query, QString()), parent);
        parent->appendChild(row);
        rows << row;
    }
    if (showTaskStructureFlag != 0 || !modelSupportsSubtasks(selectedProjectUID, loadflag))
        return;
    for (ActionItem *row : qAsConst(rows)) {
        const QString uid = row->data(UidColumn).toString();
        // A task is descended into once per reload, so a super_uid cycle ends.
        if (uid.isEmpty() || s_treestackSet.contains(uid))
            continue;
        s_treestack.append(uid);
        s_treestackSet.insert(uid);
        setupModelDataFromDatabase(db, row, uid, selectedProjectUID, loadflag, 0, searchstring,
                                   fromDate, tillDate, aidflag, completedflag, 0,
                                   scopebarProjectUID, scopebarContextUID, authenticationLevel, -1,
                                   -1);
    }
}

// ---- Tree search and partial reload ---------------------------------------

namespace {

bool isSectionRowUID(const QString &uid)
{
    return uid == QLatin1String("INTERNAL SECTION HEADER")
        || uid == QLatin1String("INTERNAL REPEATING TASKS")
        || uid == QLatin1String("INTERNAL RECENTLY COMPLETED");
}

} // namespace

QModelIndex ActionModel::indexForUID(QString uid, QString projectuid)
{
    // Pre-order: a row is examined before its children. A section row is
    // found by the sub-folder it stands for.
    const bool sectionSought = uid == QLatin1String("INTERNAL SECTION HEADER");
    QList<ActionItem *> stack{m_rootItem};
    QList<int> positions{0};
    while (!stack.isEmpty()) {
        ActionItem *node = stack.last();
        const int position = positions.last()++;
        ActionItem *child = node->child(position);
        if (!child) {
            stack.removeLast();
            positions.removeLast();
            continue;
        }
        if (child->data(UidColumn).toString() == uid
            && (!sectionSought
                || (!projectuid.isEmpty() && child->data(ProjectUidColumn).toString() == projectuid)))
            return createIndex(position, 0, child);
        if (child->childCount() > 0) {
            stack.append(child);
            positions.append(0);
        }
    }
    return {};
}

void ActionModel::reloadItemAtIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    ActionItem *item = itemForIndex(index);
    QSqlQuery query = execBound(QStringLiteral("select ") + taskSelectList(QString())
                                    + QStringLiteral("from aiitems where uid=?"),
                                {item->data(UidColumn).toString()});
    while (query.next()) {
        const QList<QVariant> record = buildQListFromDBRecord(query, QString());
        for (int column = 0; column < record.size() && column < item->columnCount(); ++column)
            item->setData(column, record.at(column));
    }
    reloadIndex(index);
}

int ActionModel::nextSectionStartsAtRow(const QModelIndex &index, bool inChildren)
{
    if (!index.isValid())
        return -1;
    const ActionItem *node = inChildren ? itemForIndex(index) : itemForIndex(index)->parent();
    if (!node)
        return -1;
    for (int row = 0; row < node->childCount(); ++row) {
        if (isSectionRowUID(node->child(row)->data(UidColumn).toString()))
            return row;
    }
    return -1;
}

QModelIndex ActionModel::sectionHeaderForIndex(const QModelIndex &index)
{
    for (QModelIndex current = index; current.isValid(); current = current.parent()) {
        if (isSectionRowUID(itemForIndex(current)->data(UidColumn).toString()))
            return current;
    }
    return {};
}

void ActionModel::_isFlatModelCheck()
{
    m_isFlatModel = true;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        const ActionItem *child = m_rootItem->child(row);
        if (child->data(UidColumn).toString() != QLatin1String("INTERNAL RECENTLY COMPLETED")
            && child->childCount() > 0) {
            m_isFlatModel = false;
            return;
        }
    }
}
