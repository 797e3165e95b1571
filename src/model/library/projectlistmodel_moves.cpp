/*
 * Changes where projects and contexts hang in their trees, and hands task moves on to TaskMoves. A
 * re-parenting call classifies its target, walks up the target's ancestors to rule out a loop, and
 * only then writes through moveRecordToParent. After a successful write the whole model is
 * reloaded, because the row may now belong anywhere in the tree. The project and context versions
 * run in parallel and differ only in table, pseudo row and ancestry check, so a change to one
 * usually belongs in its twin.
 */
#include "model/library/projectlistmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "data/libraryqueries.h"
#include "data/librarywriter.h"
#include "data/projecttreequeries.h"
#include "data/taskmoves.h"

namespace {

const QString kProjects = QStringLiteral("aiprojects");
const QString kContexts = QStringLiteral("aicontexts");

// The pseudo row that stands for the top level of the table's tree.
QString topLevelTarget(const QString &table)
{
    // Any table name other than kProjects is taken as contexts.
    return table == kProjects ? ReservedUids::kProjects : ReservedUids::kContexts;
}

} // namespace

// ---- Subtree lists and ancestry --------------------------------------------------

QStringList ProjectListModel::getSubcontextUIDListForContextUID(const QString &uid) const
{
    return ProjectTreeQueries::subtreeUIDs(m_db, ProjectTreeQueries::Tree::Contexts, uid,
                                           ProjectTreeQueries::Order::Written, false);
}

bool ProjectListModel::isProjectUIDSuperOfProjectUID(const QString &superUID, const QString &uid) const
{
    return isInsideSubtree(kProjects, superUID, uid);
}

bool ProjectListModel::isContextUIDSuperOfContextUID(const QString &superUID, const QString &uid) const
{
    return isInsideSubtree(kContexts, superUID, uid);
}

bool ProjectListModel::isInsideSubtree(const QString &table, const QString &rootUID,
                                       const QString &candidateUID) const
{
    // Up the parents of the candidate, trashed ones too; a loop of parents
    // that never meets the root ends the walk.
    return ProjectTreeQueries::isInsideSubtree(m_db, table, rootUID, candidateUID);
}

// ---- Re-parenting ----------------------------------------------------------------

bool ProjectListModel::moveRecordToParent(const QString &table, const QString &uid, const QString &parentUID)
{
    // Nothing is checked for loops here and nothing is reloaded: callers must test the target
    // first and refresh the model afterwards.
    XADebug() << "ProjectListModel::moveRecordToParent" << table << uid << parentUID;
    // The top-level pseudo rows and an empty target mean no parent.
    return writer().moveToParent(table == kProjects ? LibraryWriter::Table::Projects : LibraryWriter::Table::Contexts,
                                 uid, parentUID);
}

namespace {

// Whether a record may hang below target: the top level always; never below
// itself or its own descendants, nor below a fixed list such as the Inbox,
// which would hide it from every tree.
enum class Target {
    TopLevel,
    Record,
    Refused
};

// Sees only the target itself, not its ancestors, so a Record answer still needs the caller's
// subtree check. The top-level test comes first so that the pseudo row is accepted even if it also
// counts as a reserved UID.
Target classify(const QString &target, const QString &moved, const QString &topLevel)
{
    if (target.isEmpty() || target == topLevel)
        return Target::TopLevel;
    if (target == moved || ReservedUids::isReservedUid(target))
        return Target::Refused;
    return Target::Record;
}

} // namespace

bool ProjectListModel::moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid)
{
    // Dropping a project onto itself takes it to the top level.
    const QString target = droptargetUID == projectuid ? QString() : droptargetUID;
    // For a project A with child B, dropping A on B classifies as Record, but the walk up from B
    // meets A and the move is refused. Dropping A on A has already become an empty target, which
    // is the top level.
    const Target kind = classify(target, projectuid, topLevelTarget(kProjects));
    if (kind == Target::Refused || (kind == Target::Record && isProjectUIDSuperOfProjectUID(projectuid, target))) {
        // A refused drop reloads as well, so that the rows are built again from the unchanged
        // database. A failed write below returns without a reload.
        reloadAndAnnounce();
        return false;
    }
    if (!moveRecordToParent(kProjects, projectuid, target))
        return false;
    reloadAndAnnounce();
    return true;
}

bool ProjectListModel::moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid)
{
    const QString target = droptargetUID == contextuid ? QString() : droptargetUID;
    const Target kind = classify(target, contextuid, topLevelTarget(kContexts));
    // The ancestry walk runs only for a Record target; the top level has no ancestors to search.
    if (kind == Target::Refused || (kind == Target::Record && isContextUIDSuperOfContextUID(contextuid, target))) {
        reloadAndAnnounce();
        return false;
    }
    if (!moveRecordToParent(kContexts, contextuid, target))
        return false;
    reloadAndAnnounce();
    return true;
}

// The target is the record that moves; the source stays put and only supplies the parent. With
// source S below P, target T ends up below P too, and with S at the top level T goes there as
// well.
bool ProjectListModel::transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID)
{
    if (targetProjectUID.isEmpty())
        return false;
    // The target becomes the source's sibling.
    const QString parent = LibraryQueries(m_db).parentOf(LibraryQueries::Tree::Projects, sourceProjectUID);
    // Two checks cover the two ways to make a loop. If S hangs directly below T, the parent is T
    // itself and classify refuses it; with T above P above S, the parent is P and the walk up from
    // P finds T.
    if (classify(parent, targetProjectUID, topLevelTarget(kProjects)) == Target::Refused
        || (!parent.isEmpty() && isProjectUIDSuperOfProjectUID(targetProjectUID, parent))) {
        reloadAndAnnounce();
        return false;
    }
    if (!moveRecordToParent(kProjects, targetProjectUID, parent))
        return false;
    reloadAndAnnounce();
    return true;
}

bool ProjectListModel::transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID)
{
    // An empty UID names no record to move, so this ends before the parent is read and without a
    // reload.
    if (targetContextUID.isEmpty())
        return false;
    const QString parent = LibraryQueries(m_db).parentOf(LibraryQueries::Tree::Contexts, sourceContextUID);
    // An empty parent is the top level and skips the walk, as in the project version.
    if (classify(parent, targetContextUID, topLevelTarget(kContexts)) == Target::Refused
        || (!parent.isEmpty() && isContextUIDSuperOfContextUID(targetContextUID, parent))) {
        reloadAndAnnounce();
        return false;
    }
    if (!moveRecordToParent(kContexts, targetContextUID, parent))
        return false;
    reloadAndAnnounce();
    return true;
}

// Stricter than the drop version above: a project given itself as target is refused instead of
// going to the top level, and a refusal returns without a reload.
bool ProjectListModel::moveAIProjectToAIProject(const QModelIndex &index, const QString &unused,
                                                const QString &projectUID, const QString &targetUID)
{
    Q_UNUSED(index)
    Q_UNUSED(unused)
    const Target kind = classify(targetUID, projectUID, topLevelTarget(kProjects));
    if (kind == Target::Refused || (kind == Target::Record && isProjectUIDSuperOfProjectUID(projectUID, targetUID)))
        return false;
    if (!moveRecordToParent(kProjects, projectUID, targetUID))
        return false;
    reloadAndAnnounce();
    return true;
}

bool ProjectListModel::moveAIContextToAIContext(const QModelIndex &index, const QString &unused,
                                                const QString &contextUID, const QString &targetUID)
{
    Q_UNUSED(index)
    Q_UNUSED(unused)
    const Target kind = classify(targetUID, contextUID, topLevelTarget(kContexts));
    // A context named as its own target fails in classify, one of its descendants in the walk;
    // neither touches the database rows.
    if (kind == Target::Refused || (kind == Target::Record && isContextUIDSuperOfContextUID(contextUID, targetUID)))
        return false;
    if (!moveRecordToParent(kContexts, contextUID, targetUID))
        return false;
    reloadAndAnnounce();
    return true;
}

// ---- A task into a project -------------------------------------------------------

bool ProjectListModel::moveAIItemToAIProject(const QString &itemUID, const QString &projectUID, bool detach,
                                             bool revive, bool takeShareTag)
{
    // The three flags travel by name from here on, with revive passed as reopen. The result is
    // that of TaskMoves, and this method reloads no rows itself.
    TaskMoves::Options options;
    options.detach = detach;
    options.reopen = revive;
    options.takeShareTag = takeShareTag;
    return TaskMoves(m_db, privateCloudSyncController()).moveToProject(itemUID, projectUID, options);
}
