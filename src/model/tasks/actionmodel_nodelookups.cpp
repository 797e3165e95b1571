/*
 * Fetches the facts for a whole list of uids through one TaskNodeQueries call.
 */
#include "model/tasks/actionmodel.h"

#include "data/tasknodequeries.h"

ActionModel::NodeLookups ActionModel::nodeLookupsForUIDs(const QStringList &uids) const
{
    return TaskNodeQueries(m_db).factsForUIDs(uids);
}
