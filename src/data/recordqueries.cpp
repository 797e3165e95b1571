/*
 * Answers short questions about single records: their titles, the project of a task, member
 * rights, share flags and linked contexts. Titles of reserved UIDs come from a constant table and
 * need no database, which is why those methods are static. The other answers are read afresh from
 * the connection in m_db on each call. The rule for the share flag stands apart from its two
 * queries, so it also works on values already at hand.
 */
#include "data/recordqueries.h"

#include "core/reserveduids.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariantList>

namespace {

// One row per reserved UID, holding untranslated source texts. The task text is set in every row;
// taskShort and library may be null, and reservedTitle() treats the two gaps differently.
struct ReservedTitle
{
    // Read up to its terminating null byte when reservedEntry() compares it.
    const char *uid;
    const char *task;      // translated in the context of the task model
    const char *taskShort; // its short form, where one exists
    const char *library;   // translated in the context of the library model
};

// From "INTERNAL REVIEW OVERDUE" down they are the fixed views, which have
// no row.
const ReservedTitle kReservedTitles[] = {
    {ReservedUids::kInbox.data(), QT_TRANSLATE_NOOP("ActionModel", "Inbox"), nullptr, QT_TRANSLATE_NOOP("ProjectListModel", "Inbox")},
    {ReservedUids::kCompleted.data(), QT_TRANSLATE_NOOP("ActionModel", "COMPLETED"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "COMPLETED")},
    {ReservedUids::kTrash.data(), QT_TRANSLATE_NOOP("ActionModel", "TRASH"), nullptr, QT_TRANSLATE_NOOP("ProjectListModel", "TRASH")},
    {ReservedUids::kOverdue.data(), QT_TRANSLATE_NOOP("ActionModel", "Overdue"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Overdue")},
    {ReservedUids::kProjectDashboard.data(), QT_TRANSLATE_NOOP("ActionModel", "Project Dashboard"),
     QT_TRANSLATE_NOOP("ActionModel", "Dashboard"), nullptr},
    {ReservedUids::kNextSteps.data(), QT_TRANSLATE_NOOP("ActionModel", "Next Actions"), nullptr, nullptr},
    {ReservedUids::kToday.data(), QT_TRANSLATE_NOOP("ActionModel", "Today"), nullptr, QT_TRANSLATE_NOOP("ProjectListModel", "Today")},
    {ReservedUids::kTomorrow.data(), QT_TRANSLATE_NOOP("ActionModel", "Tomorrow"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Tomorrow")},
    {ReservedUids::kInTwoDays.data(), QT_TRANSLATE_NOOP("ActionModel", "+2 Days"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "+2 Days")},
    {ReservedUids::kThisWeek.data(), QT_TRANSLATE_NOOP("ActionModel", "This Week"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "This Week")},
    {ReservedUids::kNextWeek.data(), QT_TRANSLATE_NOOP("ActionModel", "Next Week"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Next Week")},
    {ReservedUids::kDuration.data(), QT_TRANSLATE_NOOP("ActionModel", "By Duration"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Duration")},
    {ReservedUids::kFlagged.data(), QT_TRANSLATE_NOOP("ActionModel", "Flagged"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Flagged")},
    {ReservedUids::kImportant.data(), QT_TRANSLATE_NOOP("ActionModel", "Important"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Important")},
    {ReservedUids::kUrgent.data(), QT_TRANSLATE_NOOP("ActionModel", "Urgent"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Urgent")},
    {ReservedUids::kUrgentAndImportant.data(), QT_TRANSLATE_NOOP("ActionModel", "Urgent and Important"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Urgent and Important")},
    {ReservedUids::kPriority.data(), QT_TRANSLATE_NOOP("ActionModel", "By Priority"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Priority")},
    {ReservedUids::kRepeating.data(), QT_TRANSLATE_NOOP("ActionModel", "Repeating"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Repeating")},
    {ReservedUids::kSomeday.data(), QT_TRANSLATE_NOOP("ActionModel", "Someday"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Someday")},
    {ReservedUids::kEverything.data(), QT_TRANSLATE_NOOP("ActionModel", "Everything"), nullptr,
     QT_TRANSLATE_NOOP("ProjectListModel", "Everything")},
};
// Index of the Overdue row; rows 0 to 2 are inbox, completed and trash. Adding or removing a row
// above Overdue means changing this number too, or isFixedView() draws the line in the wrong
// place.
constexpr int kFirstFixedView = 3;

// Returns a pointer into the table itself, not a copy, because isFixedView() works out the row's
// position from it. Null means that the UID is not in the table.
const ReservedTitle *reservedEntry(const QString &uid)
{
    for (const ReservedTitle &entry : kReservedTitles) {
        if (uid == QLatin1String(entry.uid))
            return &entry;
    }
    return nullptr;
}

const QString kProjectName = QStringLiteral("select name from aiprojects where uid=? order by id");
const QString kProjectOfTask = QStringLiteral("select aiprojects_uid from aiitems where uid=? order by id");
// The order matters: memberType() keeps the value of the last row it reads, so with a repeated UID
// the highest id decides.
const QString kMemberType = QStringLiteral(
    "select informonprogress, publish_flag from aiprojects where uid=? order by id");
const QString kAccessType = QStringLiteral(
                                "select accesstype from aisyncmembers where accessuid=? and ")
                            + LiveRows::condition() + QStringLiteral(" order by id");
const QString kShareTag = QStringLiteral("select informonprogress from aiprojects where uid=? order by id");
// Differs from kShareTag only in the live condition, so a trashed project yields no row here.
const QString kLiveShareTag = QStringLiteral(
                                  "select informonprogress from aiprojects where uid=? and ")
                              + LiveRows::condition() + QStringLiteral(" order by id");

} // namespace

RecordQueries::RecordQueries(QSqlDatabase db)
    : m_db(std::move(db))
{
}

QString RecordQueries::reservedTitle(const QString &uid, TitleStyle style)
{
    const ReservedTitle *entry = reservedEntry(uid);
    if (!entry)
        return {};
    // A missing library text gives an empty title and does not fall back to the task text: the
    // project dashboard has a title in the task styles but none here.
    if (style == TitleStyle::Library) {
        return entry->library ? QCoreApplication::translate("ProjectListModel", entry->library) : QString();
    }
    // A missing short form falls back to the full one: in the short style the dashboard reads
    // "Dashboard" and the inbox still "Inbox". Translation happens on each call, with the same
    // context name that marks the text in the table, or the lookup would find nothing.
    const char *text = style == TitleStyle::TaskShort && entry->taskShort ? entry->taskShort : entry->task;
    return QCoreApplication::translate("ActionModel", text);
}

bool RecordQueries::isFixedView(const QString &uid)
{
    const ReservedTitle *entry = reservedEntry(uid);
    // The pointer difference is the row index: Trash gives 2 and is no fixed view, Overdue gives 3
    // and is one.
    return entry && entry - kReservedTitles >= kFirstFixedView;
}

QString RecordQueries::projectName(const QString &uid) const
{
    return SqlReader::lastText(m_db, kProjectName, {uid});
}

QString RecordQueries::projectOfTask(const QString &uid) const
{
    return SqlReader::lastText(m_db, kProjectOfTask, {uid});
}

// The result is -1 for a reserved UID, a failed query, a project without a row and a project whose
// informonprogress is empty. Otherwise it is publish_flag as a number.
int RecordQueries::memberType(const QString &uid) const
{
    if (ReservedUids::isReservedUid(uid))
        return -1;
    // A QSqlDatabase copy is another handle on the same connection; it gives this const method a
    // non-const one to work with.
    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, kMemberType, {uid}))
        return -1;
    int memberType = -1;
    // With informonprogress set, a publish_flag of " 2 " gives 2, and text such as "x" gives 0,
    // because toInt() returns 0 when it cannot convert. Each row replaces the result of the one
    // before, also with -1.
    while (query.next()) {
        // Rights that are not a number read as read-only.
        memberType = query.value(0).toString().isEmpty() ? -1 : query.value(1).toString().trimmed().toInt();
    }
    return memberType;
}

QString RecordQueries::shareFlag(const QString &accessType, const QString &shareTag)
{
    // The order of the tests counts: without an access type there is no flag whatever the tag
    // says, and an empty tag gives "2" before the length is looked at.
    if (accessType.isEmpty())
        return {};
    // Own project shared with members, a joined project, or the member type
    // carried at the end of a long access type.
    if (shareTag.isEmpty())
        return QStringLiteral("2");
    // With a tag present, up to seven characters give "1"; from eight on the last character is the
    // flag, so "abcdefg3" gives "3".
    return accessType.size() < 8 ? QStringLiteral("1") : accessType.right(1);
}

QString RecordQueries::shareFlag(const QString &uid, bool liveProjectOnly) const
{
    const QString accessType = SqlReader::firstValue(m_db, kAccessType, {uid}).toString();
    // The rule would return empty for this as well; leaving here saves the second query.
    if (accessType.isEmpty())
        return {};
    // liveProjectOnly affects the project row alone; the membership row read above must be live in
    // either case.
    return shareFlag(accessType,
                     SqlReader::firstValue(m_db, liveProjectOnly ? kLiveShareTag : kShareTag, {uid}).toString());
}

QString RecordQueries::linkedContextSubjects(LinkOwner owner, const QString &uid, const QString &type) const
{
    const bool task = owner == LinkOwner::Task;
    // The two link tables are queried alike, apart from the column that names the owner. The live
    // condition is put on the link row ic.
    QString sql = QStringLiteral("select cs.subject from aicontexts cs, ")
                  + (task ? QStringLiteral("aiitemcontext") : QStringLiteral("aiprojectcontext"))
                  + QStringLiteral(" ic where cs.uid = ic.contextuid and ") + LiveRows::condition("ic")
                  + QStringLiteral(" and ");
    QVariantList values;
    // An empty type has to match both the empty text and NULL, which "= ?" could not do, so this
    // branch binds no value.
    if (type.isEmpty()) {
        sql += QStringLiteral("(ic.type = '' or ic.type is null)");
    } else {
        sql += QStringLiteral("ic.type = ?");
        values << type;
    }
    sql += task ? QStringLiteral(" and ic.itemuid=?") : QStringLiteral(" and ic.projectuid=?");
    // Values are bound by position, so uid must follow the type, just as its placeholder does in
    // the text.
    values << uid;
    // The link id settles the order of equal subjects, so the joined text stays the same from call
    // to call.
    sql += QStringLiteral(" order by cs.subject, ic.id");
    return SqlReader::firstColumn(m_db, sql, values).join(QStringLiteral(", "));
}
