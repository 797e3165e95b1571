/*
 * Clears and rewrites the manual order of tasks. The removal methods for tasks hand over to
 * TaskOrderWriter, which gets both the database and the sync controller. After a drop,
 * saveManualSortOrderForTasksIn walks the rows the model currently holds under one parent, not the
 * database, and numbers them afresh from 0 with the dropped tasks fitted in; the project overloads
 * narrow down to it with type "P". The model must therefore still hold the rows in the wanted
 * order when it is called. Its positions are written in one transaction.
 */
#include "model/tasks/actionmodel.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel_p.h"

#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/taskorderwriter.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

using namespace ActionModelPrivate;

namespace {

// Rows after this one are not numbered: the list of recently completed
// tasks keeps its own order.

// A text stored as the empty text, never as NULL (a null QString binds as NULL).
QString textNotNullOrder(const QString &text)
{
    // Needed for top-level tasks, whose parent uid is still a null QString when it is written.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A window text stored as NULL when there is none.
enum InjectPosition {
    // Before and After place the tasks beside the relative uid, FirstChild and LastChild beneath
    // it. Callers pass the position as a plain int, so the values must keep their numbers.
    Before = 0,
    After = 1,
    FirstChild = 2,
    LastChild = 3
};

} // namespace

// ---- Removal -------------------------------------------------------------------

bool ActionModel::removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QString &super_uid, const QString &itemUID)
{
    XADebug() << "ActionModel::removeManualSortingForTasksIn" << aitype << aitype_uid << super_uid
              << itemUID;
    return TaskOrderWriter(m_db, m_privateCloudSyncController)
        .removeTaskPositionsIn(aitype, aitype_uid, ai_from, ai_till, super_uid, itemUID);
}

bool ActionModel::removeManualSortingForTasksInProject(const QString &aiprojects_uid,
                                                       const QString &super_uid,
                                                       const QString &itemUID)
{
    // A project scope has no time window, so both bounds are passed as null texts.
    return removeManualSortingForTasksIn(QStringLiteral("P"), aiprojects_uid, QString(), QString(),
                                         super_uid, itemUID);
}

bool ActionModel::removeManualSortingForProject(const QString &aiprojects_uid)
{
    return TaskOrderWriter(m_db, m_privateCloudSyncController).removeTaskPositionsOfProject(aiprojects_uid);
}

bool ActionModel::removeManualSortingForAllItems()
{
    return TaskOrderWriter(m_db, m_privateCloudSyncController).removeAllTaskPositions();
}

bool ActionModel::removeManualSortingForAll()
{
    // Both removals have to succeed before commit is reached; the && chain stops at the first
    // failure and the method returns false uncommitted.
    DBTransaction transaction(m_db);
    return transaction.isActive() && removeManualSortingForAllItems()
           && removeManualSortingForAllSwimLanes() && transaction.commit();
}

// ---- Renumbering -----------------------------------------------------------------

bool ActionModel::saveManualSortOrderInProject(const QString &aitype, const QString &aitype_uid,
                                               const QString &ai_from, const QString &ai_till,
                                               const QString &super_uid, const QString &uid,
                                               int sorting)
{
    return TaskOrderWriter(m_db, m_privateCloudSyncController)
        .insertTaskPosition(aitype, aitype_uid, textOrNull(ai_from), textOrNull(ai_till),
                            textNotNullOrder(super_uid), uid, sorting);
}

bool ActionModel::saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QStringList &inject_uid_list,
                                                const QString &inject_relative_to_uid,
                                                int inject_position)
{
    XADebug() << "ActionModel::saveManualSortOrderForTasksIn" << aitype << aitype_uid
              << inject_uid_list << inject_relative_to_uid << inject_position;
    // Nothing dropped means nothing to renumber, which counts as success.
    if (inject_uid_list.isEmpty())
        return true;
    // Before or after nothing means last at the top level.
    const int position = (!inject_relative_to_uid.isEmpty() || inject_position == FirstChild)
                             ? inject_position
                             : LastChild;

    // An invalid index stands for the root of the model, and an empty parentUID for the top level.
    // Both keep these defaults when no relative uid is given.
    QModelIndex parent;
    QString parentUID;
    if (position == Before || position == After) {
        // Siblings are found through the model, so a relative uid it does not hold ends the call
        // with false before a transaction is opened.
        const QModelIndex relative = indexForUID(inject_relative_to_uid, QString());
        if (!relative.isValid())
            return false;
        parent = relative.parent();
        // Only project scopes keep the parent in their rows.
        if (aitype == QLatin1String("P"))
            parentUID = getSuperUIDForActionUID(inject_relative_to_uid);
    } else if (!inject_relative_to_uid.isEmpty()) {
        parent = indexForUID(inject_relative_to_uid, QString());
        parentUID = inject_relative_to_uid;
    }

    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    int counter = 0;
    bool ok = true;
    // Once a write fails, ok short-circuits the later ones and the counter stops, leaving the
    // final commit unreached.
    const auto write = [&](const QString &uid) {
        ok = ok
             && saveManualSortOrderInProject(aitype, aitype_uid, ai_from, ai_till, parentUID, uid,
                                             counter++);
    };
    // The dropped tasks keep their order among themselves.
    const auto inject = [&]() {
        for (const QString &uid : inject_uid_list)
            write(uid);
    };

    // Example for rows A, B, C: dropping X and Y after A gives A 0, X 1, Y 2, B 3, C 4. Moving C
    // after A gives A 0, C 1, B 2, since C is skipped at its old row.
    for (int row = 0; ok && row < rowCount(parent); ++row) {
        if (position == FirstChild && row == 0)
            inject();
        const QModelIndex rowIndex = index(row, 0, parent);
        if (!rowIndex.isValid())
            continue;
        const QString uid = itemForIndex(rowIndex)->data(UidColumn).toString();
        if (uid.isEmpty())
            continue;
        // Ends the numbering, not just this row. With LastChild the dropped tasks are still
        // written after the loop, so they follow the last task numbered above this row.
        if (uid == kRecentlyCompleted)
            break;
        // Section and group rows are no tasks and have no position.
        if (ReservedUids::isReservedUid(uid))
            continue;
        if (position == Before && uid == inject_relative_to_uid)
            inject();
        // A moved task gets its number from inject; writing it at its old row too would give it a
        // second position.
        if (!inject_uid_list.contains(uid))
            write(uid);
        if (position == After && uid == inject_relative_to_uid)
            inject();
    }
    if (position == LastChild)
        inject();
    return ok && transaction.commit();
}

bool ActionModel::saveManualSortOrderForTasksInModel(const QString &aiprojects_uid,
                                                     const QStringList &inject_uid_list,
                                                     const QString &inject_relative_to_uid,
                                                     int inject_position)
{
    return saveManualSortOrderForTasksIn(QStringLiteral("P"), aiprojects_uid, QString(),
                                         QString(), inject_uid_list, inject_relative_to_uid,
                                         inject_position);
}

bool ActionModel::saveManualSortOrderForTasksInModel(const QString &aiprojects_uid,
                                                     const QString &inject_uid,
                                                     const QString &inject_relative_to_uid,
                                                     int inject_position)
{
    // This check is needed because a list holding one empty uid is not itself empty and would pass
    // the isEmpty test in saveManualSortOrderForTasksIn.
    if (inject_uid.isEmpty())
        return true;
    return saveManualSortOrderForTasksInModel(aiprojects_uid, QStringList{inject_uid},
                                              inject_relative_to_uid, inject_position);
}
