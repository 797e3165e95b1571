/*
 * Answers questions about tasks, projects, contexts and the signed-in account from the database. A
 * method here typically builds a short-lived query object over m_db and passes its answer on, so
 * this code keeps no results between calls. Reserved uids are often settled first, before a table
 * is read. Stored numbers arrive as text, and small helpers replace unusable text with zero.
 * Subtask lists and project crumbs are gathered by recursion, and both carry a set of visited uids
 * so that a loop in the stored parents ends.
 */
#include "model/tasks/actionmodel.h"

#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "data/projecttreequeries.h"
#include "data/recordqueries.h"
#include "data/tasklookups.h"
#include "model/tasks/logging.h"

#include <QCoreApplication>
#include <QSettings>

#include <functional>

namespace {

// A one-character default ("0" to "9"); anything else is no usable default.
QString singleCharacterOrZero(const QString &text)
{
    // Only the length is tested: "7" stays "7", while "" and "12" both become "0".
    return text.length() == 1 ? text : QStringLiteral("0");
}

// Reads a stored number leniently: " 42 " gives 42, while empty, non-numeric or overflowing text
// gives 0, because QString::toInt returns 0 on failure. Callers therefore cannot tell a stored 0
// from a missing value.
int toIntOrZeroLookups(const QString &text)
{
    return text.trimmed().toInt();
}


} // namespace

// ---- Tasks ----------------------------------------------------------------

QString ActionModel::getItemNameForItemUID(const QString &uid) const
{
    return TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::Name);
}

QString ActionModel::getProjectUIDForActionUID(const QString &uid) const
{
    return RecordQueries(m_db).projectOfTask(uid);
}

QString ActionModel::getSuperUIDForActionUID(const QString &uid) const
{
    return TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::SuperUid);
}

QString ActionModel::getCreationDateForItemUID(const QString &uid) const
{
    return TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::Created);
}

QString ActionModel::getReviewDateForItemUID(const QString &uid) const
{
    return TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::Review);
}

QString ActionModel::getDueDateForItemUID(const QString &uid) const
{
    return TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::Due);
}

QString ActionModel::getDurationForItemUID(const QString &uid) const
{
    return TaskLookups(m_db).taskColumn(uid, TaskLookups::TaskColumn::Duration);
}

QString ActionModel::getItemHTMLCommentForItemUID(const QString &uid) const
{
    return TaskLookups(m_db).taskHTMLComment(uid);
}

// Decides by view first and uid second: outside the two project views the answer is false whatever
// the uid. Within them kNextSteps is accepted and kCompleted and kTrash are refused by name, so
// these three do not depend on what isInternal says.
bool ActionModel::modelSupportsSubtasks(const QString &uid, int loadflag)
{
    if (loadflag != TaskViewParameters::ProjectView && loadflag != TaskViewParameters::SharedProjectView)
        return false;
    if (uid == ReservedUids::kNextSteps)
        return true;
    if (uid == ReservedUids::kCompleted || uid == ReservedUids::kTrash)
        return false;
    return !ReservedUids::isInternal(uid);
}

bool ActionModel::hasSubtasks(const QString &uid) const
{
    return TaskLookups(m_db).hasSubtasks(uid);
}

bool ActionModel::hasOpenSubtasks(const QString &uid) const
{
    return TaskLookups(m_db).hasOpenSubtasks(uid);
}

// Collects the descendants depth first, each child directly followed by its own subtree. If A has
// children B and C, and B has child D, the list for A is B, D, C. Passing kSectionHeader instead
// of a task uid asks for the whole project.
QStringList ActionModel::getSubtasksUIDListForTaskUID(const QString &uid,
                                                      const QString &projectuid) const
{
    // Each task is listed and descended into once, so stored cycles end and
    // a subtask met again inside its parent's list is not repeated.
    const TaskLookups lookups(m_db);
    // Starting with uid already in the set keeps the task out of its own list: with A above B and
    // B above A, the walk from A yields just B.
    QSet<QString> seen{uid};
    QStringList result;
    std::function<void(const QString &)> walk = [&](const QString &parentUid) {
        for (const QString &child : lookups.childUIDs(parentUid, projectuid)) {
            if (child.isEmpty() || seen.contains(child))
                continue;
            seen.insert(child);
            result << child;
            walk(child);
        }
    };

    if (uid == ReservedUids::kSectionHeader) {
        // Every task of the project, each followed by its descendants there.
        const QStringList tasks = lookups.projectTaskUIDs(projectuid);
        // A child can come up twice, once below its parent and once in this flat list. With the
        // list A, B, C and C a child of A, the result is A, C, B, and the later C is skipped.
        for (const QString &task : tasks) {
            if (task.isEmpty() || seen.contains(task))
                continue;
            seen.insert(task);
            result << task;
            walk(task);
        }
        return result;
    }
    walk(uid);
    return result;
}

QStringList ActionModel::supertaskListForUID(const QString &uid) const
{
    return ProjectTreeQueries::ancestorUIDs(m_db, QStringLiteral("aiitems"), uid);
}

bool ActionModel::hasClosedSupertasks(const QString &uid) const
{
    return !getSuperUIDForActionUID(uid).isEmpty();
}

bool ActionModel::isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID) const
{
    // Every ancestor counts, completed and trashed ones too: stopping at a
    // closed task would let a drop hang a task below its own descendant.
    return ProjectTreeQueries::isInsideSubtree(m_db, QStringLiteral("aiitems"), dropUID, dropTargetUID);
}

// A reserved uid counts as existing without a look at the table. isLiveProject below answers false
// for the same uid, so the two checks are not interchangeable.
bool ActionModel::projectExists(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return true;
    return TaskLookups(m_db).projectRowExists(uid);
}

bool ActionModel::isLiveProject(const QString &uid) const
{
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return false;
    return TaskLookups(m_db).liveProjectRowExists(uid);
}

QStringList ActionModel::superUIDList() const
{
    return TaskLookups(m_db).openParentUIDs();
}

// ---- Projects ---------------------------------------------------------------

QString ActionModel::getProjectNameForProjectUID(const QString &uid, bool shorttext) const
{
    // The title is tested with isNull, not isEmpty: a null string means there is no reserved title
    // for this uid and sends the lookup to projectName, while an empty but non-null title would be
    // returned as it is.
    const QString title = RecordQueries::reservedTitle(
        uid, shorttext ? RecordQueries::TitleStyle::TaskShort : RecordQueries::TitleStyle::Task);
    return title.isNull() ? RecordQueries(m_db).projectName(uid) : title;
}

QString ActionModel::getProjectParentUIDForProjectUID(const QString &uid) const
{
    // Reserved uids are not looked up and get no parent, so a climb from parent to parent ends at
    // them.
    if (ReservedUids::isReservedUid(uid))
        return {};
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::SuperUid);
}

QString ActionModel::getProjectCreatedDTSForProjectUID(const QString &uid) const
{
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Created);
}

QString ActionModel::getProjectModifiedDTSForProjectUID(const QString &uid) const
{
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Modified);
}

QString ActionModel::getProjectReviewDTSForProjectUID(const QString &uid) const
{
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Review);
}

QString ActionModel::getProjectStartDTSForProjectUID(const QString &uid) const
{
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Start);
}

QString ActionModel::getProjectEndDTSForProjectUID(const QString &uid) const
{
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::End);
}

QString ActionModel::getProjectCommentForProjectUID(const QString &uid) const
{
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Comment);
}

QString ActionModel::getProjectCategoryForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return {};
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Category);
}

QString ActionModel::getProjectFlaggedForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return {};
    return TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Flagged);
}

// Returns -1 for a fixed view, which keeps it apart from the 0 that stands for a stored zero or
// unreadable text. The run status below follows the same rule, so callers of both must allow for
// the negative value.
int ActionModel::getProjectStatusForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return -1;
    return toIntOrZeroLookups(
        TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Status));
}

int ActionModel::getProjectRunstatusForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return -1;
    return toIntOrZeroLookups(
        TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::Runstatus));
}

int ActionModel::getProjectViewSettingsForProjectUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::ViewSettings));
}

// Derives the hue from the stored view settings number, so empty settings reach
// hueFromViewSettings as 0.
int ActionModel::getProjectHueForProjectUID(const QString &uid) const
{
    return XAFormats::hueFromViewSettings(getProjectViewSettingsForProjectUID(uid));
}

int ActionModel::getProjectDefaultsBehaviourForProjectUID(const QString &uid) const
{
    return toIntOrZeroLookups(TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::DefaultsBehaviour));
}

// The result is text exactly one character long, as anything of another length is replaced by "0".
// The priority and security level defaults below follow the same rule.
QString ActionModel::getDefaultTaskTypeForProjectUID(const QString &uid) const
{
    return singleCharacterOrZero(
        TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::TaskType));
}

QString ActionModel::getDefaultTaskPriorityForProjectUID(const QString &uid) const
{
    return singleCharacterOrZero(TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::TaskPriority));
}

QString ActionModel::getDefaultTaskSecurityLevelForProjectUID(const QString &uid) const
{
    return singleCharacterOrZero(TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::ProtectionLevel));
}

// Sorts a uid into one of three letters: "I" for a reserved uid, "S" for a project with a share
// tag, "P" for one without. The reserved test comes first so that such a uid is not classed by its
// tag.
QString ActionModel::getProjectTypeForProjectUID(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return QStringLiteral("I");
    const QString shareTag = TaskLookups(m_db).projectColumn(uid, TaskLookups::ProjectColumn::ShareTag);
    return shareTag.isEmpty() ? QStringLiteral("P") : QStringLiteral("S");
}

int ActionModel::getProjectMemberTypeForSharedProjectUID(const QString &uid) const
{
    return RecordQueries(m_db).memberType(uid);
}

QString ActionModel::getProjectShareFlagForProjectUID(const QString &uid) const
{
    return RecordQueries(m_db).shareFlag(uid, false);
}

QStringList ActionModel::getProjectCrumbListForProjectUID(const QString &uid) const
{
    QSet<QString> visited;
    return crumbsForProjectUID(uid, visited);
}

// Builds the path of names from the topmost ancestor down to uid. For C below B below A, the call
// for C starts with its own name, then puts the result for B, which is A, B, in front, giving A,
// B, C. A global uid ends the climb with its title, if it has one.
QStringList ActionModel::crumbsForProjectUID(const QString &uid, QSet<QString> &visited) const
{
    if (ReservedUids::isGlobal(uid)) {
        const QString title = RecordQueries::reservedTitle(uid, RecordQueries::TitleStyle::Task);
        return title.isNull() ? QStringList{} : QStringList{title};
    }
    // Ends a loop in the stored parents. If A and B name each other as parent, the call for A asks
    // for B, B asks for A again and gets an empty list, and the result is B, A. For this to work,
    // the uid must be recorded before the recursion below.
    if (visited.contains(uid))
        return {};
    visited.insert(uid);

    QStringList crumbs;
    for (const TaskLookups::NameAndParent &row : TaskLookups(m_db).projectNamesAndParents(uid)) {
        crumbs << row.name;
        const QString &parent = row.parent;
        // An empty parent marks the top of the tree. The order of the sum matters, since ancestors
        // belong in front of the names gathered so far.
        if (!parent.isEmpty())
            crumbs = crumbsForProjectUID(parent, visited) + crumbs;
    }
    return crumbs;
}

QStringList ActionModel::getSubprojectUIDListForProjectUID(const QString &uid,
                                                           bool directChildrenOnly) const
{
    return ProjectTreeQueries::subtreeUIDs(m_db, ProjectTreeQueries::Tree::Projects, uid,
                                           ProjectTreeQueries::Order::Shown, directChildrenOnly,
                                           ProjectTreeQueries::EmptyRoot::EmptyParent);
}

// ---- Contexts ---------------------------------------------------------------

QString ActionModel::getContextNameForContextUID(const QString &uid) const
{
    return TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Subject);
}

QString ActionModel::getContextParentUIDForContextUID(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return {};
    return TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::SuperUid);
}

QString ActionModel::getContextCreatedDTSForContextUID(const QString &uid) const
{
    return TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Created);
}

QString ActionModel::getContextModifiedDTSForContextUID(const QString &uid) const
{
    return TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Modified);
}

QString ActionModel::getContextFlaggedForContextUID(const QString &uid) const
{
    return TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Flagged);
}

int ActionModel::getContextTypeForContextUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Type));
}

// There is no fixed view guard as in the project status lookup, so a context gets no special -1
// here; empty or unreadable text gives 0.
int ActionModel::getContextStatusForContextUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Status));
}

int ActionModel::getContextViewSettingsForContextUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::ViewSettings));
}

QString ActionModel::getContextCommentForContextUID(const QString &uid) const
{
    return TaskLookups(m_db).contextColumn(uid, TaskLookups::ContextColumn::Comment);
}

QStringList ActionModel::contextTextFieldNames()
{
    return TaskLookups::contextTextFieldNames();
}

QString ActionModel::getContextTextFieldForContextUID(const QString &uid, const QString &field) const
{
    return TaskLookups(m_db).contextTextField(uid, field);
}

QStringList ActionModel::getSubcontextUIDListForContextUID(const QString &uid,
                                                           bool directChildrenOnly) const
{
    return ProjectTreeQueries::subtreeUIDs(m_db, ProjectTreeQueries::Tree::Contexts, uid,
                                           ProjectTreeQueries::Order::Shown, directChildrenOnly,
                                           ProjectTreeQueries::EmptyRoot::EmptyParent);
}

// Shares its query with the name list below; just the requested column differs, uid here and
// subject there.
QStringList ActionModel::getContextUIDListForActionUID(const QString &uid,
                                                       const QString &contextType) const
{
    return TaskLookups(m_db).linkedContexts(uid, contextType, TaskLookups::LinkedColumn::Uid);
}

QStringList ActionModel::getContextNameListForActionUID(const QString &uid,
                                                        const QString &contextType) const
{
    return TaskLookups(m_db).linkedContexts(uid, contextType, TaskLookups::LinkedColumn::Subject);
}

// The task and project variants use the same raciList query and differ in the LinkOwner, so a
// project uid passed here would be looked up as a task.
QList<QStringList> ActionModel::getContextRACIUIDListForActionUID(const QString &uid,
                                                                  const QString &contextType) const
{
    return TaskLookups(m_db).raciList(TaskLookups::LinkOwner::Task, uid, contextType);
}

QList<QStringList> ActionModel::getContextRACIUIDListForProjectUID(const QString &uid,
                                                                   const QString &contextType) const
{
    return TaskLookups(m_db).raciList(TaskLookups::LinkOwner::Project, uid, contextType);
}


QString ActionModel::getContextsForUID(const QString &uid, const QString &contextType) const
{
    // Unlike the lists above this keeps contexts that are themselves in the
    // trash: it names what the task was linked to.
    return RecordQueries(m_db).linkedContextSubjects(RecordQueries::LinkOwner::Task, uid, contextType);
}

// ---- Signed-in account ------------------------------------------------------

namespace {

// Reads the address from the application settings on every call, so a changed setting takes effect
// at the next lookup. Upper case makes the key independent of how the address was typed, and a
// missing setting gives an empty string.
QString signedInAddress()
{
    return QSettings().value(QStringLiteral("prefPrivateCloudEmail"), QString()).toString().toUpper();
}

} // namespace

QString ActionModel::getLoginDetailsTag() const
{
    return TaskLookups(m_db).loginInitials(signedInAddress());
}

bool ActionModel::loginDetailsHasImage() const
{
    return !loginDetailsBase64Image().isEmpty();
}

QString ActionModel::loginDetailsBase64Image() const
{
    return TaskLookups(m_db).loginImage(signedInAddress());
}
