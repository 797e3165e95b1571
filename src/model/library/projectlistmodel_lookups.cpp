#include "model/library/projectlistmodel.h"

#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kMemberType = QStringLiteral(
    "select informonprogress, publish_flag from aiprojects where uid=? order by id");
const QString kProjectName = QStringLiteral("select name from aiprojects where uid=? order by id");
const QString kProjectContexts = QStringLiteral(
    "select cs.subject from aicontexts cs, aiprojectcontext ic where cs.uid = ic.contextuid "
    "and (ic.deleted_flag=0 or ic.deleted_flag is null) and ic.projectuid=?");
const QString kProjectOfTask = QStringLiteral("select aiprojects_uid from aiitems where uid=? order by id");
const QString kLiveTasksOfProject = QStringLiteral(
    "select uid from aiitems where (deleted_flag=0 or deleted_flag is null) and aiprojects_uid=? order by id");
const QString kTasksOfContext = QStringLiteral("select itemuid from aiitemcontext where contextuid=? order by id");

// The first column of every row as text, in result order.
QStringList firstColumn(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QStringList result;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values))
        return result;
    while (query.next())
        result.append(query.value(0).toString());
    return result;
}

QStringList withoutEmpty(QStringList list)
{
    list.removeAll(QString());
    return list;
}

} // namespace

int ProjectListModel::getProjectMemberTypeForSharedProjectUID(const QString &uid) const
{
    if (uid.startsWith(QLatin1String("INTERNAL")) || uid.startsWith(QLatin1String("GLOBAL")))
        return -1;
    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, kMemberType, {uid}))
        return -1;
    int memberType = -1;
    while (query.next()) {
        // Rights that are not a number read as read-only.
        memberType = query.value(0).toString().isEmpty() ? -1 : query.value(1).toString().toInt();
    }
    return memberType;
}

QString ProjectListModel::getProjectNameForProjectUID(const QString &uid) const
{
    static const struct
    {
        const char *uid;
        const char *title;
    } kReserved[] = {
        {"GLOBAL INBOX", QT_TR_NOOP("Inbox")},
        {"GLOBAL COMPLETED", QT_TR_NOOP("COMPLETED")},
        {"GLOBAL DELETED", QT_TR_NOOP("TRASH")},
        {"INTERNAL REVIEW OVERDUE", QT_TR_NOOP("Overdue")},
        {"INTERNAL REVIEW TODAY", QT_TR_NOOP("Today")},
        {"INTERNAL REVIEW TOMORROW", QT_TR_NOOP("Tomorrow")},
        {"INTERNAL REVIEW +2 DAYS", QT_TR_NOOP("+2 Days")},
        {"INTERNAL REVIEW THIS WEEK", QT_TR_NOOP("This Week")},
        {"INTERNAL REVIEW NEXT WEEK", QT_TR_NOOP("Next Week")},
        {"INTERNAL REVIEW DURATION", QT_TR_NOOP("Duration")},
        {"INTERNAL REVIEW FLAGGED", QT_TR_NOOP("Flagged")},
        {"INTERNAL REVIEW IMPORTANT", QT_TR_NOOP("Important")},
        {"INTERNAL REVIEW URGENT", QT_TR_NOOP("Urgent")},
        {"INTERNAL REVIEW URGENT AND IMPORTANT", QT_TR_NOOP("Urgent and Important")},
        {"INTERNAL REVIEW PRIORITY", QT_TR_NOOP("Priority")},
        {"INTERNAL REVIEW REPEATING", QT_TR_NOOP("Repeating")},
        {"INTERNAL REVIEW SOMEDAY", QT_TR_NOOP("Someday")},
        {"INTERNAL REVIEW EVERYTHING", QT_TR_NOOP("Everything")},
    };
    for (const auto &reserved : kReserved) {
        if (uid == QLatin1String(reserved.uid))
            return tr(reserved.title);
    }
    const QStringList names = firstColumn(m_db, kProjectName, {uid});
    return names.isEmpty() ? QString() : names.last();
}

QString ProjectListModel::getContextsForUID(const QString &uid, const QString &type) const
{
    QString sql = kProjectContexts;
    QVariantList values{uid};
    if (type.isEmpty()) {
        sql += QStringLiteral(" and (ic.type = '' or ic.type is null)");
    } else {
        sql += QStringLiteral(" and ic.type = ?");
        values << type;
    }
    sql += QStringLiteral(" order by cs.subject, ic.id");
    return firstColumn(m_db, sql, values).join(QStringLiteral(", "));
}

QString ProjectListModel::getProjectUIDForActionUID(const QString &uid) const
{
    const QStringList projects = firstColumn(m_db, kProjectOfTask, {uid});
    return projects.isEmpty() ? QString() : projects.last();
}

QStringList ProjectListModel::getUndeletedTasksForProjectUID(const QString &uid) const
{
    return withoutEmpty(firstColumn(m_db, kLiveTasksOfProject, {uid}));
}

QStringList ProjectListModel::getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db) const
{
    return withoutEmpty(firstColumn(db.isValid() ? db : m_db, kTasksOfContext, {uid}));
}
