/*
 * Reads and writes the lanes of a board, the tasks in them and the order rows that place both.
 * Reads go through a TaskLanes built on the model's database alone; inserts, moves and lane
 * removal also hand it the cloud sync controller, and order rows go through a TaskOrderWriter. The
 * Backlog is no lane with a row to look up: its UID is caught here and turned into "no lane"
 * before it reaches a task. Failure comes back as false or, from the methods that create
 * something, as an empty UID.
 */
#include "model/tasks/actionmodel.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel_p.h"

#include "core/clock.h"
#include "core/xaformats.h"
#include "data/projecttreequeries.h"
#include "data/tasklanes.h"
#include "data/taskorderwriter.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QCoreApplication>
#include <QSqlQuery>

using namespace ActionModelPrivate;

namespace {

// Used only by the column update in setSwimLaneFieldForSwimLaneUID; TaskLanes is never given a
// table name.
const QString kLaneTable = QStringLiteral("aikanbanstreams");
const QString kAddList = ReservedUids::kAddList;

// The two lane columns the board edits; the column name reaches the
// statement as text, so nothing else is accepted.
const QStringList kWritableLaneFields{QStringLiteral("name"), QStringLiteral("color")};

// A free function has no tr() of its own, so the context is named by hand. Without a matching
// translation the source text comes back unchanged.
QString translatedLanes(const char *text)
{
    return QCoreApplication::translate("ActionModel", text);
}

// Qt binds a null QString as SQL NULL, so a null text is replaced by an empty but non-null one and
// is stored as ''. Other texts pass through unchanged.
QString textNotNull(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

// ---- Lanes of a board ---------------------------------------------------------------

QStringList ActionModel::getSwimLaneUIDListForProjectUID(const QString &projectUID) const
{
    return ProjectTreeQueries::swimLaneUIDs(m_db, projectUID);
}

QStringList ActionModel::getItemsUIDListForSwimLaneInProject(const QString &swimLaneUID,
                                                             const QString &projectUID) const
{
    // The Backlog gives an empty list without a query, so an empty result does not mean that no
    // task is in the Backlog.
    if (swimLaneUID.isEmpty() || swimLaneUID == kBacklog)
        return {};
    return TaskLanes(m_db).taskUIDs(swimLaneUID, projectUID);
}

QString ActionModel::getSwimLaneUIDForTaskUID(const QString &uid) const
{
    if (uid.isEmpty())
        return {};
    return TaskLanes(m_db).laneOfTask(uid);
}

int ActionModel::getSwimLaneColorIdForSwimLaneUID(const QString &uid) const
{
    return TaskLanes(m_db).colorId(uid);
}

QString ActionModel::getSwimLaneNameForSwimLaneUID(const QString &uid, bool shorttext) const
{
    // An empty UID stands for a task without a lane, hence the Backlog name. Both built-in names
    // are settled before the database is asked.
    Q_UNUSED(shorttext)
    if (uid.isEmpty() || uid == kBacklog)
        return translatedLanes("Backlog");
    if (uid == kAddList)
        return translatedLanes("Add List");
    return TaskLanes(m_db).name(uid);
}

// ---- Writing lanes ------------------------------------------------------------------

QString ActionModel::addNewSwimLaneForProject(const QString &swimLaneTitle,
                                              const QString &projectUID)
{
    // The UID is made before the insert so that the caller gets the very key that was stored, or
    // an empty string if the insert failed.
    const QString uid = XAFormats::createNewUID(QString());
    if (!TaskLanes(m_db, m_privateCloudSyncController).insertLane(uid, textNotNull(swimLaneTitle), projectUID))
        return {};
    return uid;
}

bool ActionModel::setSwimLaneFieldForSwimLaneUID(const QString &uid, const QString &field,
                                                 const QString &name)
{
    // The match is exact and case-sensitive: "color" passes, "Color" is refused and logged.
    if (!kWritableLaneFields.contains(field)) {
        qCWarning(lcModelTasks) << "ActionModel: refused lane field" << field;
        return false;
    }
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return false;
    // A null name is written as '' rather than NULL.
    return setColumnForUID(kLaneTable, field, textNotNull(name), uid);
}

bool ActionModel::setSwimLaneColorIdForSwimLaneUID(const QString &uid, int colorId)
{
    // Goes through the field setter so that its UID check applies here too; colour 3 is handed
    // over as the text "3".
    return setSwimLaneFieldForSwimLaneUID(uid, QStringLiteral("color"), QString::number(colorId));
}

bool ActionModel::removeSwimLaneForSwimLaneUID(const QString &swimLaneUID)
{
    if (swimLaneUID.isEmpty() || ReservedUids::isReservedUid(swimLaneUID))
        return false;
    return TaskLanes(m_db, m_privateCloudSyncController)
        .trashLane(swimLaneUID, XAFormats::qDateTimeToSQLDate(Clock::nowUtc()));
}

// ---- Tasks in lanes -------------------------------------------------------------------

QString ActionModel::addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID,
                                       const QString &title, const QString &super_uid)
{
    // A task filed under a built-in list would show nowhere.
    const QString project =
        projectUID.isEmpty() || ReservedUids::isInternal(projectUID)
            ? ReservedUids::kInbox
            : projectUID;
    // A reserved UID names no task that could be a parent, so the new task is created without one.
    const QString parent = ReservedUids::isReservedUid(super_uid) ? QString() : super_uid;
    QString taskType = QStringLiteral("0");
    QString priority = QStringLiteral("0");
    QString protection = QStringLiteral("0");
    // Only behaviour 2 takes over the project's own defaults; with any other value type, priority
    // and protection stay 0. The lookup uses the project after the inbox fallback, so a task
    // redirected there gets the inbox's defaults.
    if (getProjectDefaultsBehaviourForProjectUID(project) == 2) {
        taskType = getDefaultTaskTypeForProjectUID(project);
        priority = getDefaultTaskPriorityForProjectUID(project);
        protection = getDefaultTaskSecurityLevelForProjectUID(project);
    }
    const QString lane = swimLaneUID == kBacklog ? QString() : swimLaneUID;

    const QString uid = XAFormats::createNewUID(QString());
    // The UID is passed twice, as the key and as the first value of the row, and the two must
    // agree. toInt() turns a default that is empty or not a number into 0.
    if (!TaskLanes(m_db, m_privateCloudSyncController)
             .insertTask(uid, {uid, project, textOrNull(parent), textNotNull(title), textOrNull(lane),
                               taskType.toInt(), 0, priority.toInt(), protection.toInt(),
                               XAFormats::qDateTimeToSQLDate(Clock::nowUtc())}))
        return {};
    return uid;
}

bool ActionModel::setSwimLaneForTaskUID(const QString &swimLaneUID, const QString &taskUID)
{
    if (taskUID.isEmpty() || ReservedUids::isReservedUid(taskUID))
        return false;
    // NULL and the empty text both put the task in the Backlog.
    QVariant lane;
    // The empty UID becomes a null QVariant of string type, which Qt binds as NULL, while kBacklog
    // becomes a non-null empty text. A plain null QString test later on would therefore tell the
    // two apart.
    if (swimLaneUID.isEmpty())
        lane = QVariant(QVariant::String);
    else if (swimLaneUID == kBacklog)
        lane = QString(QLatin1String(""));
    else
        lane = swimLaneUID;
    return TaskLanes(m_db, m_privateCloudSyncController).setLaneOfTask(taskUID, lane);
}

// ---- Order rows of boards ---------------------------------------------------------------

bool ActionModel::saveManualSortOrderInSwimLane(const QString &aikanbanstreams_uid,
                                                const QString &aikanbanstreams_super_uid,
                                                const QString &uid, int sorting)
{
    // The letter is what separates these rows from those of saveSwimLaneSortOrderInProject, which
    // passes "L" with otherwise the same arguments. Swapping them would file the position under
    // the other kind.
    return TaskOrderWriter(m_db, m_privateCloudSyncController)
        .insertBoardPosition(QStringLiteral("K"), aikanbanstreams_uid, textNotNull(aikanbanstreams_super_uid), uid,
                             sorting);
}

bool ActionModel::saveSwimLaneSortOrderInProject(const QString &aikanbanstreams_uid,
                                                 const QString &aikanbanstreams_super_uid,
                                                 const QString &uid, int sorting)
{
    return TaskOrderWriter(m_db, m_privateCloudSyncController)
        .insertBoardPosition(QStringLiteral("L"), aikanbanstreams_uid, textNotNull(aikanbanstreams_super_uid), uid,
                             sorting);
}

bool ActionModel::removeManualSortingForSwimLane(const QString &swimLaneUID)
{
    // Expects a lane UID, whereas the next method expects a project UID. Both are plain strings,
    // so the compiler will not notice a mix-up.
    return TaskOrderWriter(m_db, m_privateCloudSyncController).removeLanePositionsOfTasks(swimLaneUID);
}

bool ActionModel::removeManualSortingForSwimLanesInProject(const QString &projectUID)
{
    return TaskOrderWriter(m_db, m_privateCloudSyncController).removeLanePositionsOfProject(projectUID);
}

bool ActionModel::removeManualSortingForAllSwimLanes()
{
    return TaskOrderWriter(m_db, m_privateCloudSyncController).removeAllBoardPositions();
}
