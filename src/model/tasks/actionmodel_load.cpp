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
