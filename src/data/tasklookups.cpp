/*
 * Answers questions about single tasks, projects, contexts and logins, plus a few that span all
 * tasks, using select statements only. Single columns are picked by an enum value that indexes an
 * array of fixed statements, so each array must stay in the order of its enum. Where a column name
 * comes from the caller as text, it must be on a fixed list before it enters the statement.
 * Methods differ in which of several matching rows they use: some take the first, others let the
 * last one win. Those that loop over a query see a failed read as no rows.
 */
#include "data/tasklookups.h"

#include "core/xadebug.h"
#include "data/liverows.h"
#include "data/logging.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

// In the order of TaskLookups::TaskColumn.
const QString kTaskColumnLookups[] = {
    QStringLiteral("select name from aiitems where uid=?"),
    QStringLiteral("select super_uid from aiitems where uid=?"),
    QStringLiteral("select created_dt from aiitems where uid=?"),
    QStringLiteral("select review_dt from aiitems where uid=?"),
    QStringLiteral("select end_dt from aiitems where uid=?"),
    QStringLiteral("select duration from aiitems where uid=?"),
    QStringLiteral("select aiprojects_uid from aiitems where uid=?"),
};
// The lower bound is excluded and the upper one included, so adjoining ranges do not count a task
// twice: a duration of 15 falls in 0 to 15 but not in 15 to 30.
const QString kOpenCountForDuration = QStringLiteral("select count(*) from aiitems where completed_dt is null"
                                                     " and ")
                                      + LiveRows::condition() + QStringLiteral(" and (duration > ? and duration <= ?)");
// The date column goes into the text: only these pass.
const QStringList kCountedDateColumns{
    QStringLiteral("review_dt"), QStringLiteral("start_dt"), QStringLiteral("end_dt"),
    QStringLiteral("completed_dt"), QStringLiteral("created_dt"), QStringLiteral("repeat_dt")};
// Here the start is included and the end excluded, the reverse of the duration count. A task
// exactly at the boundary of two adjoining spans belongs to the later one, and a task with NULL in
// the column is not counted.
const QString kOpenCountForTimespan = QStringLiteral("select count(*) from aiitems where completed_dt is null"
                                                     " and ")
                                      + LiveRows::condition() + QStringLiteral(" and (%1 >= ? and %1 < ?)");
const QString kLiveContexts = QStringLiteral("select uid from aicontexts where ") + LiveRows::condition();
const QString kLiveContextLinks = QStringLiteral("select contextuid, itemuid from aiitemcontext where ") + LiveRows::condition();
// Appending works because the base statement ends inside its where clause; an "order by" added
// there would break this one.
const QString kLivePlainContextLinks = kLiveContextLinks + QStringLiteral(" and (type is null or type='')");
const QString kTaskComment = QStringLiteral("select comment, delegatedto from aiitems where uid=?");
const QString kWholeComment = QStringLiteral("select comment from aiitems where uid=?");
const QString kRepeating = QStringLiteral("select repeat_super_uid, repeat from aiitems where uid=?");
// The callers take an empty uid to mean that no child exists, so a row with a blank uid must not
// come first and hide a real child.
const QString kAnyChild = QStringLiteral("select uid from aiitems where super_uid=? and uid<>''");
const QString kOpenChild = QStringLiteral("select uid from aiitems where completed_dt is null"
                                          " and ")
                           + LiveRows::condition() + QStringLiteral(" and super_uid=? and uid<>''");
const QString kLiveChild = QStringLiteral(
                               "select uid from aiitems where ")
                           + LiveRows::condition() + QStringLiteral(" and super_uid=?"
                                                                    " and uid<>''");
// UNION (not UNION ALL) ends the recursion at a stored loop on both
// servers: a pair met again adds no row.
const QString kSubtree = QStringLiteral(
    "with recursive below(uid, super_uid) as ("
    " select uid, super_uid from aiitems where super_uid=?"
    " union select t.uid, t.super_uid from aiitems t join below b on t.super_uid=b.uid)"
    " select uid, super_uid from below");
// Direct children only, with trashed and completed ones included.
const QString kChildren = QStringLiteral("select uid from aiitems where super_uid=?");
const QString kChildrenInProject = QStringLiteral("select uid from aiitems where super_uid=? and aiprojects_uid=?");
const QString kProjectTasks = QStringLiteral("select uid from aiitems where aiprojects_uid=?");
// Tasks at the top level have no parent, stored as NULL or as empty text; both are left out so
// that the list holds only real parent UIDs.
const QString kOpenParents = QStringLiteral("select distinct super_uid from aiitems"
                                            " where completed_dt is null"
                                            " and ")
                             + LiveRows::condition() + QStringLiteral(" and super_uid is not null and super_uid<>''"
                                                                      " order by super_uid");

// projectDefaults reads these columns by position, so their order is tied to the indexes used
// there.
const QString kProjectDefaults = QStringLiteral(
    "select defaults_behaviour, task_type, task_priority, protectionlevel, informonprogress"
    " from aiprojects where uid=?");

// In the order of TaskLookups::ProjectColumn.
const QString kProjectColumnLookups[] = {
    QStringLiteral("select super_uid from aiprojects where uid=?"),
    QStringLiteral("select created_dt from aiprojects where uid=?"),
    QStringLiteral("select modified_dt from aiprojects where uid=?"),
    QStringLiteral("select review_dt from aiprojects where uid=?"),
    QStringLiteral("select start_dt from aiprojects where uid=?"),
    QStringLiteral("select end_dt from aiprojects where uid=?"),
    QStringLiteral("select comment from aiprojects where uid=?"),
    QStringLiteral("select category from aiprojects where uid=?"),
    QStringLiteral("select flagged from aiprojects where uid=?"),
    QStringLiteral("select status from aiprojects where uid=?"),
    QStringLiteral("select runstatus from aiprojects where uid=?"),
    QStringLiteral("select viewsettings from aiprojects where uid=?"),
    QStringLiteral("select defaults_behaviour from aiprojects where uid=?"),
    QStringLiteral("select task_type from aiprojects where uid=?"),
    QStringLiteral("select task_priority from aiprojects where uid=?"),
    QStringLiteral("select protectionlevel from aiprojects where uid=?"),
    QStringLiteral("select informonprogress from aiprojects where uid=?"),
};
// A project in the trash still has a row and matches here; the next statement leaves it out.
const QString kProjectRow = QStringLiteral("select uid from aiprojects where uid=?");
const QString kLiveProjectRow = QStringLiteral("select uid from aiprojects where uid=?"
                                               " and ")
                                + LiveRows::condition();
const QString kProjectNameAndParent = QStringLiteral("select name, super_uid from aiprojects where uid=?");

// In the order of TaskLookups::ContextColumn.
const QString kContextColumnLookups[] = {
    QStringLiteral("select subject from aicontexts where uid=?"),
    QStringLiteral("select super_uid from aicontexts where uid=?"),
    QStringLiteral("select created_dt from aicontexts where uid=?"),
    QStringLiteral("select modified_dt from aicontexts where uid=?"),
    QStringLiteral("select flagged from aicontexts where uid=?"),
    QStringLiteral("select type from aicontexts where uid=?"),
    QStringLiteral("select status from aicontexts where uid=?"),
    QStringLiteral("select viewsettings from aicontexts where uid=?"),
    QStringLiteral("select comment from aicontexts where uid=?"),
};
// The caller's column is one of TaskLookups::contextTextFieldNames().
const QString kContextTextFieldSelect = QStringLiteral("select ");
const QString kContextTextFieldFrom = QStringLiteral(" from aicontexts where uid=?");

// The linked contexts; the selected column (cs.uid or cs.subject) and the
// type condition are filled in.
const QString kLinkedContextsHead = QStringLiteral("select cs.");
// Both sides must be live: a removed link to a live context and a live link to a removed context
// are both dropped.
const QString kLinkedContextsBody = QStringLiteral(
                                        " from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid"
                                        " and ")
                                    + LiveRows::condition("cs") + QStringLiteral(" and ") + LiveRows::condition("ic");
// The task's placeholder comes after that of the optional type, so its UID must be bound last.
// Ordering by uid after subject keeps contexts with equal subjects in a stable order.
const QString kLinkedContextsTail = QStringLiteral(" and ic.itemuid=? order by cs.subject, cs.uid");

// The role lists; the link table (aiitemcontext or aiprojectcontext) and its
// owner column come from the fixed pair of LinkOwner.
const QString kRaciHead = QStringLiteral("select cs.uid, ic.type, cs.subject from aicontexts cs, ");
const QString kRaciBody = QStringLiteral(" ic where cs.uid = ic.contextuid"
                                         " and ")
                          + LiveRows::condition("cs") + QStringLiteral(" and ") + LiveRows::condition("ic")
                          + QStringLiteral(" and ");
// Links with any other type are left out of the role lists even when every type is asked for.
const QString kRaciEveryType = QStringLiteral("(ic.type = '' or ic.type is null or ic.type in ('R', 'A', 'C', 'I'))");
// Roles first (R, I, C, A), then plain links stored as '' and last those
// stored as NULL; both servers sort NULL differently, so say it.
const QString kRaciOrder = QStringLiteral("=? order by case when ic.type is null then 1 else 0 end,"
                                          " ic.type desc, cs.subject, cs.uid");

// Only the stored address is converted to upper case, so the caller must pass one that is already
// in upper case or nothing matches.
const QString kLoginNames = QStringLiteral("select firstname, middlename, lastname"
                                           " from logindetails where upper(email)=?");
const QString kLoginImage = QStringLiteral("select image from logindetails where upper(email)=?");

// Link types are char(1) columns; a padded empty type reads as a blank on
// some servers.
QString storedLinkType(const QVariant &value)
{
    // NULL, empty text and a blank all come out as empty text, so callers have one form of plain
    // link to test for.
    return value.isNull() ? QString() : value.toString().trimmed();
}

// Condition on a link's type: empty asks for plain links, stored either as
// the empty text or as NULL.
QString linkedTypeCondition(const QString &contextType, QVariantList &values)
{
    // Nothing is added to the values here because this condition has no placeholder.
    if (contextType.isEmpty())
        return QStringLiteral("(ic.type = '' or ic.type is null)");
    // The type is appended at the moment its placeholder enters the text, so callers must bind
    // whatever stands later in the statement after this call.
    values << contextType;
    return QStringLiteral("ic.type = ?");
}

} // namespace

TaskLookups::TaskLookups(QSqlDatabase db)
    : m_db(std::move(db))
{
}

QString TaskLookups::taskColumn(const QString &uid, TaskColumn column) const
{
    // The enum value is used as the array index without a range check, so a new TaskColumn needs
    // its statement at the same position.
    return SqlReader::lastText(m_db, kTaskColumnLookups[static_cast<int>(column)], {uid});
}

QString TaskLookups::taskHTMLComment(const QString &uid) const
{
    QSqlQuery query = SqlReader::rows(m_db, kTaskComment, {uid});
    QString result;
    while (query.next()) {
        const QString comment = query.value(0).toString();
        // A number other than zero in delegatedto marks the comment as HTML. "1" and "1 " give
        // true; "0", empty text and text that is no number give false, since toInt() then returns
        // 0.
        const bool isHTML = query.value(1).toString().trimmed().toInt() != 0;
        result = isHTML ? comment : XADBHelper::textToHTML(comment);
    }
    return result;
}

// The comment comes back as stored, without the conversion to HTML that taskHTMLComment applies to
// plain text.
QVariant TaskLookups::wholeComment(const QString &uid) const
{
    return SqlReader::firstValue(m_db, kWholeComment, {uid});
}

bool TaskLookups::isRepeating(const QString &uid) const
{
    QSqlQuery task = SqlReader::rows(m_db, kRepeating, {uid});
    // Either column is enough: a filled repeat_super_uid or a filled repeat. A missing task is
    // reported as not repeating.
    return task.next() && (!task.value(0).toString().isEmpty() || !task.value(1).toString().isEmpty());
}

// The three child checks differ in what they count. If the only child is completed, this one and
// hasLiveSubtasks are true and hasOpenSubtasks is false; if the only child is in the trash, just
// this one is true.
bool TaskLookups::hasSubtasks(const QString &uid) const
{
    return !SqlReader::firstValue(m_db, kAnyChild, {uid}).toString().isEmpty();
}

bool TaskLookups::hasOpenSubtasks(const QString &uid) const
{
    return !SqlReader::firstValue(m_db, kOpenChild, {uid}).toString().isEmpty();
}

bool TaskLookups::hasLiveSubtasks(const QString &uid) const
{
    return !SqlReader::firstValue(m_db, kLiveChild, {uid}).toString().isEmpty();
}

// Returns (task, parent) pairs for all levels below the task, trashed and completed rows included.
// With B under A and C under B, asking for A gives (B, A) and (C, B). A itself appears only if a
// stored loop leads back to it. The statement sets no order, so do not rely on parents coming
// before their children.
QList<QPair<QString, QString>> TaskLookups::subtreeLinks(const QString &uid) const
{
    QList<QPair<QString, QString>> links;
    QSqlQuery query = SqlReader::rows(m_db, kSubtree, {uid});
    while (query.next())
        links.append({query.value(0).toString(), query.value(1).toString()});
    return links;
}

QStringList TaskLookups::childUIDs(const QString &parentUid, const QString &projectUid) const
{
    // An empty project means no restriction; it does not select the children without a project.
    if (projectUid.isEmpty())
        return SqlReader::firstColumn(m_db, kChildren, {parentUid});
    return SqlReader::firstColumn(m_db, kChildrenInProject, {parentUid, projectUid});
}

QStringList TaskLookups::projectTaskUIDs(const QString &projectUid) const
{
    return SqlReader::firstColumn(m_db, kProjectTasks, {projectUid});
}

QStringList TaskLookups::openParentUIDs() const
{
    return SqlReader::firstColumn(m_db, kOpenParents);
}

int TaskLookups::openCountForDuration(int minimum, int maximum) const
{
    return SqlReader::firstValue(m_db, kOpenCountForDuration, {minimum, maximum}).toInt();
}

int TaskLookups::openCountForTimespan(const QString &dateColumn, const QString &from, const QString &till) const
{
    // A column that is not on the list gives 0 without running a statement, the same result as a
    // span without tasks. The comparison is case-sensitive.
    if (!kCountedDateColumns.contains(dateColumn))
        return 0;
    // arg() replaces both occurrences of "%1", so the one column name serves the lower and the
    // upper bound.
    return SqlReader::firstValue(m_db, kOpenCountForTimespan.arg(dateColumn), {from, till}).toInt();
}

QSet<QString> TaskLookups::liveContextUIDs() const
{
    QSqlQuery live = SqlReader::rows(m_db, kLiveContexts, {});
    QSet<QString> open;
    while (live.next())
        open.insert(live.value(0).toString());
    return open;
}

// The visitor receives the context first and the task second, one call per link, and ends the walk
// by returning false. A task with several links is visited several times.
void TaskLookups::visitLiveLinks(bool includeRoleLinks,
                                 const std::function<bool(const QString &, const QString &)> &visitor) const
{
    QSqlQuery links = SqlReader::rows(m_db, includeRoleLinks ? kLiveContextLinks : kLivePlainContextLinks, {});
    while (links.next()) {
        if (!visitor(links.value(0).toString(), links.value(1).toString()))
            break;
    }
    // After an early stop rows may be left in the result, so the query is released explicitly.
    links.finish();
}

QString TaskLookups::projectColumn(const QString &uid, ProjectColumn column) const
{
    return SqlReader::lastText(m_db, kProjectColumnLookups[static_cast<int>(column)], {uid});
}

// Without a row the fields keep the values of a fresh ProjectDefaults. With several rows each one
// overwrites all five fields, so the result is never a mixture of rows.
TaskLookups::ProjectDefaults TaskLookups::projectDefaults(const QString &uid) const
{
    ProjectDefaults defaults;
    QSqlQuery query = SqlReader::rows(m_db, kProjectDefaults, {uid});
    // The lambda holds a reference to the query and reads its current row, so it is of use only
    // after next() has succeeded. NULL becomes a null QString.
    const auto text = [&query](int column) {
        return query.isNull(column) ? QString() : query.value(column).toString();
    };
    while (query.next()) {
        defaults.behaviour = text(0);
        defaults.taskType = text(1);
        defaults.priority = text(2);
        defaults.protection = text(3);
        defaults.shareTag = text(4);
    }
    return defaults;
}

bool TaskLookups::projectRowExists(const QString &uid) const
{
    return SqlReader::firstValue(m_db, kProjectRow, {uid}).isValid();
}

bool TaskLookups::liveProjectRowExists(const QString &uid) const
{
    return SqlReader::firstValue(m_db, kLiveProjectRow, {uid}).isValid();
}

// Returning a list keeps two cases apart: an unknown project gives no entry, a project without a
// parent gives an entry with an empty second part.
QList<TaskLookups::NameAndParent> TaskLookups::projectNamesAndParents(const QString &uid) const
{
    QList<NameAndParent> rows;
    QSqlQuery query = SqlReader::rows(m_db, kProjectNameAndParent, {uid});
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString()});
    return rows;
}

QString TaskLookups::contextColumn(const QString &uid, ContextColumn column) const
{
    return SqlReader::lastText(m_db, kContextColumnLookups[static_cast<int>(column)], {uid});
}

// This list decides which names may be pasted into the context statement, so every entry must be a
// column of "aicontexts".
QStringList TaskLookups::contextTextFieldNames()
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

QString TaskLookups::contextTextField(const QString &uid, const QString &field) const
{
    // The match is exact and case-sensitive. A refused field returns empty text, as a context
    // without a row does, but leaves a warning in the log.
    if (!contextTextFieldNames().contains(field)) {
        qCWarning(lcData) << "ActionModel: refused context field" << field;
        return {};
    }
    return SqlReader::lastText(m_db, kContextTextFieldSelect + field + kContextTextFieldFrom, {uid});
}

QStringList TaskLookups::linkedContexts(const QString &taskUid, const QString &contextType,
                                        LinkedColumn column) const
{
    QVariantList values;
    QString sql = kLinkedContextsHead
                  + (column == LinkedColumn::Uid ? QStringLiteral("uid") : QStringLiteral("subject"))
                  + kLinkedContextsBody;
    // "ALL" adds no condition, so links of every stored type count here. Type "R" binds "R" and
    // then the task, while an empty type or "ALL" binds only the task. A context linked twice with
    // different types appears twice under "ALL".
    if (contextType != QLatin1String("ALL"))
        sql += QStringLiteral(" and ") + linkedTypeCondition(contextType, values);
    sql += kLinkedContextsTail;
    return SqlReader::firstColumn(m_db, sql, values << taskUid);
}

// Builds the statement without running it, so it needs no connection; raciList executes the
// result.
SqlStatement TaskLookups::raciStatement(LinkOwner owner, const QString &uid, const QString &contextType)
{
    const bool task = owner == LinkOwner::Task;
    QVariantList values;
    QString sql = kRaciHead + (task ? QStringLiteral("aiitemcontext") : QStringLiteral("aiprojectcontext"))
                  + kRaciBody;
    // "ALL" must be caught before linkedTypeCondition, which would take it for a link type and
    // bind it.
    if (contextType == QLatin1String("ALL"))
        sql += kRaciEveryType;
    else
        sql += linkedTypeCondition(contextType, values);
    // The order text begins with "=?", which completes this owner condition. That placeholder
    // follows the one for the type, so the owner's UID is added to the values last.
    sql += QStringLiteral(" and ic.") + (task ? QStringLiteral("itemuid") : QStringLiteral("projectuid"))
           + kRaciOrder;
    values << uid;
    return SqlStatement(sql, values);
}

// Each entry holds the context UID, the link type and the subject, in that order; plain links
// carry an empty type.
QList<QStringList> TaskLookups::raciList(LinkOwner owner, const QString &uid, const QString &contextType) const
{
    const SqlStatement statement = raciStatement(owner, uid, contextType);
    QList<QStringList> result;
    QSqlQuery query = SqlReader::rows(m_db, statement.text(), statement.values());
    while (query.next()) {
        result << QStringList{query.value(0).toString(), storedLinkType(query.value(1)),
                              query.value(2).toString()};
    }
    return result;
}

QString TaskLookups::loginInitials(const QString &upperEmail) const
{
    QSqlQuery query = SqlReader::rows(m_db, kLoginNames, {upperEmail});
    if (!query.next())
        return {};
    QString tag;
    // Takes the first character of the first, middle and last name. An empty or NULL part adds
    // nothing, so "Max", "" and "Muster" give "MM". The case stays as stored.
    for (int column = 0; column < 3; ++column)
        tag += query.value(column).toString().left(1);
    return tag;
}

QString TaskLookups::loginImage(const QString &upperEmail) const
{
    QSqlQuery query = SqlReader::rows(m_db, kLoginImage, {upperEmail});
    // Only the first matching login counts; a login without an image and an unknown address both
    // give empty text.
    return query.next() ? query.value(0).toString() : QString();
}
