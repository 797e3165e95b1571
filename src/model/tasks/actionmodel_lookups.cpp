#include "model/tasks/actionmodel.h"

#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "data/liverows.h"
#include "data/projecttreequeries.h"
#include "data/recordqueries.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlQuery>

#include <functional>

namespace {

// A one-character default ("0" to "9"); anything else is no usable default.
QString singleCharacterOrZero(const QString &text)
{
    return text.length() == 1 ? text : QStringLiteral("0");
}

int toIntOrZeroLookups(const QString &text)
{
    return text.trimmed().toInt();
}

// Link types are char(1) columns; a padded empty type reads as a blank on
// some servers.
QString linkTypeText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

// Condition on a link's type: empty asks for plain links, stored either as
// the empty text or as NULL.
QString linkTypeCondition(const QString &contextType, QVariantList &values)
{
    if (contextType.isEmpty())
        return QStringLiteral("(ic.type = '' or ic.type is null)");
    values << contextType;
    return QStringLiteral("ic.type = ?");
}

} // namespace

// ---- Tasks ----------------------------------------------------------------

QString ActionModel::getItemNameForItemUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select name from aiitems where uid=?"), {uid});
}

QString ActionModel::getProjectUIDForActionUID(const QString &uid) const
{
    return RecordQueries(m_db).projectOfTask(uid);
}

QString ActionModel::getSuperUIDForActionUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select super_uid from aiitems where uid=?"), {uid});
}

QString ActionModel::getCreationDateForItemUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select created_dt from aiitems where uid=?"), {uid});
}

QString ActionModel::getReviewDateForItemUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select review_dt from aiitems where uid=?"), {uid});
}

QString ActionModel::getDueDateForItemUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select end_dt from aiitems where uid=?"), {uid});
}

QString ActionModel::getDurationForItemUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select duration from aiitems where uid=?"), {uid});
}

QString ActionModel::getItemHTMLCommentForItemUID(const QString &uid) const
{
    QSqlQuery query =
        execBound(QStringLiteral("select comment, delegatedto from aiitems where uid=?"), {uid});
    QString result;
    while (query.next()) {
        const QString comment = query.value(0).toString();
        const bool isHTML = query.value(1).toString().trimmed().toInt() != 0;
        result = isHTML ? comment : XADBHelper::textToHTML(comment);
    }
    return result;
}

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
    return !getValueFromSQL(QStringLiteral("select uid from aiitems where super_uid=? and uid<>''"),
                            {uid})
                .toString()
                .isEmpty();
}

bool ActionModel::hasOpenSubtasks(const QString &uid) const
{
    return !getValueFromSQL(QStringLiteral("select uid from aiitems where completed_dt is null"
                                           " and ") + LiveRows::condition() + QStringLiteral(
                                           " and super_uid=? and uid<>''"),
                            {uid})
                .toString()
                .isEmpty();
}

QStringList ActionModel::getSubtasksUIDListForTaskUID(const QString &uid,
                                                      const QString &projectuid) const
{
    // Each task is listed and descended into once, so stored cycles end and
    // a subtask met again inside its parent's list is not repeated.
    QSet<QString> seen{uid};
    QStringList result;
    std::function<void(const QString &)> walk = [&](const QString &parentUid) {
        QString sql = QStringLiteral("select uid from aiitems where super_uid=?");
        QVariantList values{parentUid};
        if (!projectuid.isEmpty()) {
            sql += QStringLiteral(" and aiprojects_uid=?");
            values << projectuid;
        }
        for (const QString &child : stringListFromSQL(sql, values)) {
            if (child.isEmpty() || seen.contains(child))
                continue;
            seen.insert(child);
            result << child;
            walk(child);
        }
    };

    if (uid == ReservedUids::kSectionHeader) {
        // Every task of the project, each followed by its descendants there.
        const QStringList tasks =
            stringListFromSQL(QStringLiteral("select uid from aiitems where aiprojects_uid=?"),
                              {projectuid});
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

bool ActionModel::projectExists(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return true;
    return getValueFromSQL(QStringLiteral("select uid from aiprojects where uid=?"), {uid})
        .isValid();
}

bool ActionModel::isLiveProject(const QString &uid) const
{
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return false;
    return getValueFromSQL(QStringLiteral("select uid from aiprojects where uid=?"
                                          " and ") + LiveRows::condition(),
                           {uid})
        .isValid();
}

QStringList ActionModel::superUIDList() const
{
    return stringListFromSQL(QStringLiteral("select distinct super_uid from aiitems"
                                            " where completed_dt is null"
                                            " and ") + LiveRows::condition() + QStringLiteral(
                                            " and super_uid is not null and super_uid<>''"
                                            " order by super_uid"),
                             {});
}

// ---- Projects ---------------------------------------------------------------

QString ActionModel::getProjectNameForProjectUID(const QString &uid, bool shorttext) const
{
    const QString title = RecordQueries::reservedTitle(
        uid, shorttext ? RecordQueries::TitleStyle::TaskShort : RecordQueries::TitleStyle::Task);
    return title.isNull() ? RecordQueries(m_db).projectName(uid) : title;
}

QString ActionModel::getProjectParentUIDForProjectUID(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return {};
    return lastStringFromSQL(QStringLiteral("select super_uid from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectCreatedDTSForProjectUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select created_dt from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectModifiedDTSForProjectUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select modified_dt from aiprojects where uid=?"),
                             {uid});
}

QString ActionModel::getProjectReviewDTSForProjectUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select review_dt from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectStartDTSForProjectUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select start_dt from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectEndDTSForProjectUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select end_dt from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectCommentForProjectUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select comment from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectCategoryForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return {};
    return lastStringFromSQL(QStringLiteral("select category from aiprojects where uid=?"), {uid});
}

QString ActionModel::getProjectFlaggedForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return {};
    return lastStringFromSQL(QStringLiteral("select flagged from aiprojects where uid=?"), {uid});
}

int ActionModel::getProjectStatusForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return -1;
    return toIntOrZeroLookups(
        lastStringFromSQL(QStringLiteral("select status from aiprojects where uid=?"), {uid}));
}

int ActionModel::getProjectRunstatusForProjectUID(const QString &uid) const
{
    if (RecordQueries::isFixedView(uid))
        return -1;
    return toIntOrZeroLookups(
        lastStringFromSQL(QStringLiteral("select runstatus from aiprojects where uid=?"), {uid}));
}

int ActionModel::getProjectViewSettingsForProjectUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        lastStringFromSQL(QStringLiteral("select viewsettings from aiprojects where uid=?"), {uid}));
}

int ActionModel::getProjectHueForProjectUID(const QString &uid) const
{
    return XAFormats::hueFromViewSettings(getProjectViewSettingsForProjectUID(uid));
}

int ActionModel::getProjectDefaultsBehaviourForProjectUID(const QString &uid) const
{
    return toIntOrZeroLookups(lastStringFromSQL(
        QStringLiteral("select defaults_behaviour from aiprojects where uid=?"), {uid}));
}

QString ActionModel::getDefaultTaskTypeForProjectUID(const QString &uid) const
{
    return singleCharacterOrZero(
        lastStringFromSQL(QStringLiteral("select task_type from aiprojects where uid=?"), {uid}));
}

QString ActionModel::getDefaultTaskPriorityForProjectUID(const QString &uid) const
{
    return singleCharacterOrZero(lastStringFromSQL(
        QStringLiteral("select task_priority from aiprojects where uid=?"), {uid}));
}

QString ActionModel::getDefaultTaskSecurityLevelForProjectUID(const QString &uid) const
{
    return singleCharacterOrZero(lastStringFromSQL(
        QStringLiteral("select protectionlevel from aiprojects where uid=?"), {uid}));
}

QString ActionModel::getProjectTypeForProjectUID(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return QStringLiteral("I");
    const QString shareTag = lastStringFromSQL(
        QStringLiteral("select informonprogress from aiprojects where uid=?"), {uid});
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

QStringList ActionModel::crumbsForProjectUID(const QString &uid, QSet<QString> &visited) const
{
    if (ReservedUids::isGlobal(uid)) {
        const QString title = RecordQueries::reservedTitle(uid, RecordQueries::TitleStyle::Task);
        return title.isNull() ? QStringList{} : QStringList{title};
    }
    if (visited.contains(uid))
        return {};
    visited.insert(uid);

    QSqlQuery query =
        execBound(QStringLiteral("select name, super_uid from aiprojects where uid=?"), {uid});
    QStringList crumbs;
    while (query.next()) {
        crumbs << query.value(0).toString();
        const QString parent = query.value(1).toString();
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
    return lastStringFromSQL(QStringLiteral("select subject from aicontexts where uid=?"), {uid});
}

QString ActionModel::getContextParentUIDForContextUID(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return {};
    return lastStringFromSQL(QStringLiteral("select super_uid from aicontexts where uid=?"), {uid});
}

QString ActionModel::getContextCreatedDTSForContextUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select created_dt from aicontexts where uid=?"), {uid});
}

QString ActionModel::getContextModifiedDTSForContextUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select modified_dt from aicontexts where uid=?"),
                             {uid});
}

QString ActionModel::getContextFlaggedForContextUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select flagged from aicontexts where uid=?"), {uid});
}

int ActionModel::getContextTypeForContextUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        lastStringFromSQL(QStringLiteral("select type from aicontexts where uid=?"), {uid}));
}

int ActionModel::getContextStatusForContextUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        lastStringFromSQL(QStringLiteral("select status from aicontexts where uid=?"), {uid}));
}

int ActionModel::getContextViewSettingsForContextUID(const QString &uid) const
{
    return toIntOrZeroLookups(
        lastStringFromSQL(QStringLiteral("select viewsettings from aicontexts where uid=?"), {uid}));
}

QString ActionModel::getContextCommentForContextUID(const QString &uid) const
{
    return lastStringFromSQL(QStringLiteral("select comment from aicontexts where uid=?"), {uid});
}

QStringList ActionModel::contextTextFieldNames()
{
    return {QStringLiteral("location_name"), QStringLiteral("location_latitude"),
            QStringLiteral("location_longitude"), QStringLiteral("adr_acronym"),
            QStringLiteral("adr_name"), QStringLiteral("adr_lastname"),
            QStringLiteral("adr_company"), QStringLiteral("adr_division"),
            QStringLiteral("adr_team"), QStringLiteral("adr_street"),
            QStringLiteral("adr_city"), QStringLiteral("adr_zip"),
            QStringLiteral("adr_country"), QStringLiteral("adr_email"),
            QStringLiteral("adr_phone")};
}

QString ActionModel::getContextTextFieldForContextUID(const QString &uid, const QString &field) const
{
    if (!contextTextFieldNames().contains(field)) {
        qCWarning(lcModelTasks) << "ActionModel: refused context field" << field;
        return {};
    }
    return lastStringFromSQL(
        QStringLiteral("select ") + field + QStringLiteral(" from aicontexts where uid=?"), {uid});
}

QStringList ActionModel::getSubcontextUIDListForContextUID(const QString &uid,
                                                           bool directChildrenOnly) const
{
    return ProjectTreeQueries::subtreeUIDs(m_db, ProjectTreeQueries::Tree::Contexts, uid,
                                           ProjectTreeQueries::Order::Shown, directChildrenOnly,
                                           ProjectTreeQueries::EmptyRoot::EmptyParent);
}

namespace {

QString linkedContextsStatement(const QString &column, const QString &contextType,
                                QVariantList &values)
{
    QString sql = QStringLiteral("select cs.") + column
        + QStringLiteral(" from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid"
                         " and ") + LiveRows::condition("cs") + QStringLiteral(
                         " and ") + LiveRows::condition("ic");
    if (contextType != QLatin1String("ALL"))
        sql += QStringLiteral(" and ") + linkTypeCondition(contextType, values);
    return sql + QStringLiteral(" and ic.itemuid=? order by cs.subject, cs.uid");
}

} // namespace

QStringList ActionModel::getContextUIDListForActionUID(const QString &uid,
                                                       const QString &contextType) const
{
    QVariantList values;
    const QString sql = linkedContextsStatement(QStringLiteral("uid"), contextType, values);
    return stringListFromSQL(sql, values << uid);
}

QStringList ActionModel::getContextNameListForActionUID(const QString &uid,
                                                        const QString &contextType) const
{
    QVariantList values;
    const QString sql = linkedContextsStatement(QStringLiteral("subject"), contextType, values);
    return stringListFromSQL(sql, values << uid);
}

QList<QStringList> ActionModel::getContextRACIUIDListForActionUID(const QString &uid,
                                                                  const QString &contextType) const
{
    return raciList(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid"), uid, contextType);
}

QList<QStringList> ActionModel::getContextRACIUIDListForProjectUID(const QString &uid,
                                                                   const QString &contextType) const
{
    return raciList(QStringLiteral("aiprojectcontext"), QStringLiteral("projectuid"), uid,
                    contextType);
}

QList<QStringList> ActionModel::raciList(const QString &linkTable, const QString &ownerColumn,
                                         const QString &uid, const QString &contextType) const
{
    QVariantList values;
    QString sql = QStringLiteral("select cs.uid, ic.type, cs.subject from aicontexts cs, ")
        + linkTable
        + QStringLiteral(" ic where cs.uid = ic.contextuid"
                         " and ") + LiveRows::condition("cs") + QStringLiteral(
                         " and ") + LiveRows::condition("ic") + QStringLiteral(" and ");
    if (contextType == QLatin1String("ALL")) {
        sql += QStringLiteral("(ic.type = '' or ic.type is null or ic.type in ('R', 'A', 'C', 'I'))");
    } else {
        sql += linkTypeCondition(contextType, values);
    }
    // Roles first (R, I, C, A), then plain links stored as '' and last those
    // stored as NULL; both servers sort NULL differently, so say it.
    sql += QStringLiteral(" and ic.") + ownerColumn
        + QStringLiteral("=? order by case when ic.type is null then 1 else 0 end,"
                         " ic.type desc, cs.subject, cs.uid");
    values << uid;

    QList<QStringList> result;
    QSqlQuery query = execBound(sql, values);
    while (query.next()) {
        result << QStringList{query.value(0).toString(), linkTypeText(query.value(1)),
                              query.value(2).toString()};
    }
    return result;
}

QString ActionModel::getContextsForUID(const QString &uid, const QString &contextType) const
{
    // Unlike the lists above this keeps contexts that are themselves in the
    // trash: it names what the task was linked to.
    return RecordQueries(m_db).linkedContextSubjects(RecordQueries::LinkOwner::Task, uid, contextType);
}

// ---- Signed-in account ------------------------------------------------------

namespace {

QString signedInAddress()
{
    return QSettings().value(QStringLiteral("prefPrivateCloudEmail"), QString()).toString().toUpper();
}

} // namespace

QString ActionModel::getLoginDetailsTag() const
{
    QSqlQuery query = execBound(QStringLiteral("select firstname, middlename, lastname"
                                               " from logindetails where upper(email)=?"),
                                {signedInAddress()});
    if (!query.next())
        return {};
    QString tag;
    for (int column = 0; column < 3; ++column)
        tag += query.value(column).toString().left(1);
    return tag;
}

bool ActionModel::loginDetailsHasImage() const
{
    return !loginDetailsBase64Image().isEmpty();
}

QString ActionModel::loginDetailsBase64Image() const
{
    QSqlQuery query =
        execBound(QStringLiteral("select image from logindetails where upper(email)=?"),
                  {signedInAddress()});
    return query.next() ? query.value(0).toString() : QString();
}
