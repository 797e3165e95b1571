// Subtasks from the inspector's subtask picker, the Eisenhower flags of the
// task details bar and the removal of context and role pills.
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/inspectoritem.h"
#include "ui/taskview/nodeinteraction.h"
#include "ui/taskview/aiactionmapwidget_p.h"

#include "app/qmlnames.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "ui/taskview/logging.h"
#include "ui/taskview/qmlcall.h"

#include <QQuickItem>
#include <QSet>

using TaskViewPrivate::taskModelOf;

namespace names = QmlNames::TaskView;

namespace {

// Bits of the flag column rather than ranks: 0 is neither, 1 important, 2 urgent, and 3 both at
// once. setFlagForItem() builds its upper limit from these two, so a further bit has to be added
// to that check too.
constexpr int kImportant = 1;
constexpr int kUrgent = 2;

} // namespace

// Adds the task, announces what changed, then redraws as much as the current style needs. The new
// task's uid is the sign of success: without one nothing is announced or redrawn.
void TaskViewTaskFace::addSubtaskForTask(const QString &projectUID, const QString &super_uid,
                                         const QString &title)
{
    // A list the user may only read gets no new task either.
    if (_readOnly)
        return;
    // On the dashboard and in the matrix the current panel has a model of its own, and the subtask
    // must go into that one. The other styles write to the view's model, which may be null.
    ActionModel *model =
        (_mapStyle == DashboardStyle || _mapStyle == EisenhowerStyle) ? self().m_interaction->modelForCurrentPanel()
                                                                      : m_model.data();
    if (!model)
        return;
    // The swim lane stays empty here, as the parent's uid places the task.
    const QString uid = model->addTaskInSwimLane(QString(), projectUID, title, super_uid);
    if (uid.isEmpty()) {
        qCDebug(lcUiTaskview) << "no subtask stored below" << super_uid;
        return;
    }
    emit itemCountInListChanged(QString(), projectUID);
    emit projectInvalidated(projectUID);
    // One context can be linked several times, for example under two RACI roles. The set makes
    // sure it is announced once per call; links without a context uid are skipped.
    QSet<QString> seen;
    for (const QStringList &link : model->getContextRACIUIDListForActionUID(uid, QStringLiteral("ALL"))) {
        const QString context = link.value(0);
        if (context.isEmpty() || seen.contains(context))
            continue;
        seen.insert(context);
        emit contextInvalidated(context);
    }

    // The tree and list styles reload the model before the map, since the map is built from the
    // model's rows. The dashboard refreshes just the parent's row in its panel, and the remaining
    // styles, the matrix included, reload the parent task.
    switch (_mapStyle) {
    case MindMapStyle:
    case WorkBreakdownStyle:
    case TaskListStyle:
        model->reloadItems();
        reloadTaskmap(true, super_uid, false);
        break;
    case DashboardStyle:
        // The panel's model is fetched again and may be null by now. A parent that the panel does
        // not hold gives an invalid index, and then nothing is redrawn.
        if (ActionModel *panel = self().m_interaction->modelForCurrentPanel()) {
            const QModelIndex parent = panel->indexForUID(super_uid, QString());
            if (parent.isValid()) {
                panel->reloadItemAtIndex(parent);
                update(parent);
            }
        }
        break;
    default:
        reloadTask(super_uid);
        break;
    }
}

// Changes the important bit and leaves the urgent one as it is: 2 becomes 3 when set, and 3
// becomes 2 when cleared. The write itself, with its permission checks, is left to
// setFlagForItem().
void TaskViewTaskFace::setImportantForItem(const QModelIndex &updateIndex, bool important)
{
    if (!updateIndex.isValid())
        return;
    const int value = updateIndex.sibling(updateIndex.row(), ActionModel::FlaggedColumn).data().toInt();
    setFlagForItem(updateIndex, important ? (value | kImportant) : (value & ~kImportant));
}

// Counterpart of setImportantForItem() for the other bit: 1 becomes 3 when set, and 3 becomes 1
// when cleared.
void TaskViewTaskFace::setUrgentForItem(const QModelIndex &updateIndex, bool urgent)
{
    if (!updateIndex.isValid())
        return;
    const int value = updateIndex.sibling(updateIndex.row(), ActionModel::FlaggedColumn).data().toInt();
    setFlagForItem(updateIndex, urgent ? (value | kUrgent) : (value & ~kUrgent));
}

// Writes the whole flag value, so callers that mean to change one bit must merge it with the
// stored value first. Rows without a uid and reserved entries are left alone, as they are no tasks
// of the user.
void TaskViewTaskFace::setFlagForItem(const QModelIndex &updateIndex, int flagged)
{
    if (_readOnly || !makeEditable(updateIndex))
        return;
    // Two bits only: anything else is no Eisenhower quadrant.
    if (flagged < 0 || flagged > (kImportant | kUrgent) || !updateIndex.isValid())
        return;
    ActionModel *model = taskModelOf(updateIndex);
    // The uid is read before the write because the matrix reload below may move the row, and the
    // task has to be found again by something other than its index.
    const QString uid = updateIndex.sibling(updateIndex.row(), ActionModel::UidColumn).data().toString();
    if (!model || uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return;
    // The row is written through the model that holds it: a quadrant's or a
    // tile's own model, else the shown list's.
    model->setData(updateIndex.sibling(updateIndex.row(), ActionModel::FlaggedColumn), QVariant(flagged),
                   Qt::EditRole);
    if (_mapStyle == EisenhowerStyle) {
        // The task may belong to another quadrant now.
        reloadEisenhowerMatrix(false);
        selectItemByUID(uid, true);
    }
}

// Removes one link of the item to a context or role, then rebuilds the pills wherever the item is
// on show: on its node and in the inspector. A removal that fails is just logged; the pills are
// still rebuilt and the signal still goes out.
void TaskViewTaskFace::removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                                    const QString &itemUID)
{
    if (_readOnly || !m_model || itemUID.isEmpty() || ReservedUids::isReservedUid(itemUID))
        return;
    if (!m_model->removeContextFromUID(pillUID, itemUID, pillType))
        qCDebug(lcUiTaskview) << "no link of" << itemUID << "to" << pillUID << "removed";

    if (QQuickItem *node = nodeForUID(itemUID))
        reloadContextsForNode(node, itemUID, QStringLiteral("contextPillRect"), QStringLiteral("ALL"), true,
                              false);

    QQuickItem *inspector = sceneItem(names::inspector);
    // The inspector may be showing another task, whose pills must not be replaced by this item's.
    if (inspector && InspectorItem::uidOf(inspector) == itemUID) {
        // Ties a pill area of the inspector to the link type shown in it and to the inspector
        // property that takes the number of its pills. The empty type belongs to the plain
        // contexts.
        struct Row
        {
            const char *name;
            const char *type;
            const char *count;
        };
        static const Row rows[] = {
            {"extInspectorContextPillRect", "", "contextPillCount"},
            {"extInspectorRACI_R_PillRect", "R", "raci_R_PillCount"},
            {"extInspectorRACI_A_PillRect", "A", "raci_A_PillCount"},
            {"extInspectorRACI_C_PillRect", "C", "raci_C_PillCount"},
            {"extInspectorRACI_I_PillRect", "I", "raci_I_PillCount"},
        };
        for (const Row &row : rows) {
            const int count = reloadContextsForNode(inspector, itemUID, QLatin1String(row.name),
                                                    QLatin1String(row.type), true, true);
            inspector->setProperty(row.count, count);
        }
        // Comes after the loop so that the inspector sets itself up with all five counts already
        // written.
        QmlCall::invoke(inspector, "initUIFromValues");
    }
    emit itemCountForContextUIDChanged(pillUID);
}
