/*
 * Carries the model's edits of projects, contexts and context links to the database. Apart from
 * the hue, a field setter ends in setColumnForUID and from there in a TaskFieldWriter, while links
 * and new projects go through a TaskLinkWriter. A writer that has to pass changes on for syncing
 * is given the cloud sync controller; the hue and the reading of links to copy do without it.
 * Copying several links runs inside one DBTransaction, and its result counts only once commit has
 * succeeded.
 */
#include "model/tasks/actionmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbhandler.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/pushqueue.h"
#include "data/sqlreader.h"
#include "data/taskfieldwriter.h"
#include "data/tasklinkwriter.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QSqlQuery>

namespace {

// The suffix +0000 is fixed text, so the date has to be converted to UTC first: 14:30 at two hours
// ahead of UTC becomes 12:30:00 +0000. A null or invalid date gives an empty text, which dateValue
// later turns into NULL.
QString sqlDateText(const QDateTime &date)
{
    if (date.isNull() || !date.isValid())
        return {};
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}

// An empty date text is stored as NULL.
QVariant dateValue(const QString &sqldts)
{
    // The variant is null but still typed as a string, so it binds as NULL and not as an empty
    // text.
    return sqldts.isEmpty() ? QVariant(QVariant::String) : QVariant(sqldts);
}

} // namespace

// ---- SQL access -------------------------------------------------------------

QSqlQuery ActionModel::execBound(const QString &sql, const QVariantList &values) const
{
    // Callers tell success by isActive. A closed connection returns a query that was never run,
    // and a failed statement is finished below, so both come back inactive.
    QSqlQuery query(m_db);
    if (!m_db.isOpen()) {
        XADebug() << "ActionModel: no open connection for" << sql;
        return query;
    }
    // Has to be set before the statement runs. The result can then be read from start to end only,
    // which spares the driver from keeping rows for going back.
    query.setForwardOnly(true);
    // A failure is logged and fails an open unit of work on the connection.
    if (!XADBHelper::exec(query, m_db, sql, values))
        query.finish();
    return query;
}

QString ActionModel::lastStringFromSQL(const QString &sql, const QVariantList &values) const
{
    return SqlReader::lastText(m_db, sql, values);
}

QStringList ActionModel::stringListFromSQL(const QString &sql, const QVariantList &values) const
{
    return SqlReader::firstColumn(m_db, sql, values);
}

// A statement without result rows also leaves its query active when it succeeds, so this works for
// inserts, updates and deletes.
bool ActionModel::runCommand(const QString &sql, const QVariantList &values)
{
    XADebug() << "ActionModel::runCommand" << sql;
    return execBound(sql, values).isActive();
}

QVariant ActionModel::getValueFromSQL(const QString &sql, const QVariantList &values) const
{
    return SqlReader::firstValue(m_db, sql, values);
}

QString ActionModel::escapeString(const QString &text)
{
    return DBHandler::escapeString(text);
}

// ---- Change log ---------------------------------------------------------------

bool ActionModel::addChangeOnTableForUID(const QString &changetype, const QString &table,
                                         const QString &UID)
{
    return ChangeLog(m_db, m_privateCloudSyncController).record(changetype, table, UID);
}

bool ActionModel::writeWithLog(const QString &changetype, const QString &table,
                               const QString &sql, const QVariantList &values, const QString &uid)
{
    return ChangeLog(m_db, m_privateCloudSyncController).writeRow(sql, values, changetype, table, uid);
}

// The common end of the field setters below. Table and column are names and cannot be bound like
// the value, so they must be literals or checked first, as setContextTextFieldForContextUID does.
bool ActionModel::setColumnForUID(const QString &table, const QString &column,
                                  const QVariant &value, const QString &uid)
{
    return TaskFieldWriter(m_db, m_privateCloudSyncController).setColumn(table, column, value, uid);
}

// ---- Projects -----------------------------------------------------------------

bool ActionModel::setProjectNameForProjectUID(const QString &uid, const QString &name)
{
    // Reserved UIDs stand for built-in entries, not for projects a user may rename, so they are
    // turned away before any write.
    if (uid.isEmpty() || ReservedUids::isReservedUid(uid))
        return false;
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("name"), name, uid);
}

// Shared by the review, start and end dates. An empty text clears the date, because dateValue
// makes it NULL.
bool ActionModel::setProjectDateColumn(const QString &uid, const QString &column,
                                       const QString &sqldts)
{
    return setColumnForUID(QStringLiteral("aiprojects"), column, dateValue(sqldts), uid);
}

// Takes text that is already in stored form and passes it on unchanged; sqlDateText shows that
// form. The overload for QDateTime does the conversion.
bool ActionModel::setProjectReviewDTSForProjectUID(const QString &uid, const QString &sqldts)
{
    return setProjectDateColumn(uid, QStringLiteral("review_dt"), sqldts);
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QString &sqldts)
{
    return setProjectDateColumn(uid, QStringLiteral("start_dt"), sqldts);
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QString &sqldts)
{
    return setProjectDateColumn(uid, QStringLiteral("end_dt"), sqldts);
}

// Converts and then uses the text overload, so both ways end in the same write. A null QDateTime
// clears the stored date.
bool ActionModel::setProjectReviewDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectReviewDTSForProjectUID(uid, sqlDateText(date));
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectStartDTSForProjectUID(uid, sqlDateText(date));
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectEndDTSForProjectUID(uid, sqlDateText(date));
}

bool ActionModel::setProjectCategoryForProjectUID(const QString &uid, int category)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("category"), category, uid);
}

bool ActionModel::setProjectDefaultsBehaviourForProjectUID(const QString &uid, int behaviour)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("defaults_behaviour"),
                           behaviour, uid);
}

bool ActionModel::setDefaultTaskTypeForProjectUID(const QString &uid, int taskType)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("task_type"),
                           taskType, uid);
}

bool ActionModel::setDefaultTaskPriorityForProjectUID(const QString &uid, int priority)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("task_priority"),
                           priority, uid);
}

bool ActionModel::setDefaultTaskSecurityLevelForProjectUID(const QString &uid, int level)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("protectionlevel"),
                           level, uid);
}

bool ActionModel::setFlagForProjectUID(const QString &uid, bool flagged)
{
    // The column holds a number, so the flag is written as 1 or 0.
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("flagged"),
                           flagged ? 1 : 0, uid);
}

bool ActionModel::setProjectStatusForProjectUID(const QString &uid, int status)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("status"), status, uid);
}

bool ActionModel::setProjectRunStatusForProjectUID(const QString &uid, int runstatus)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("runstatus"),
                           runstatus, uid);
}

bool ActionModel::setProjectViewSettingsForProjectUID(const QString &uid, int viewsettings)
{
    // The column is text; the number is stored as its decimal text.
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("viewsettings"),
                           QString::number(viewsettings), uid);
}

bool ActionModel::setProjectHueForProjectUID(const QString &uid, int hue)
{
    // The hue is a local display choice: it is not synced.
    const int viewsettings = getProjectViewSettingsForProjectUID(uid);
    // A project that is not stored has no hue to set.
    return TaskLinkWriter(m_db).setLocalViewSettings(
        uid, QString::number(XAFormats::maskHueForViewSettings(hue, viewsettings)));
}

bool ActionModel::setProjectCommentForProjectUID(const QString &uid, const QString &comment)
{
    return setColumnForUID(QStringLiteral("aiprojects"), QStringLiteral("comment"), comment, uid);
}

// The UID is made before the insert, so it can be returned without reading the row back. An empty
// result means that no project was stored.
QString ActionModel::createNewProject(const QString &name)
{
    const QString uid = XAFormats::createNewUID(QString());
    if (!TaskLinkWriter(m_db, m_privateCloudSyncController).insertProject(uid, name))
        return {};
    return uid;
}

// ---- Contexts -----------------------------------------------------------------

bool ActionModel::setContextNameForContextUID(const QString &uid, const QString &name)
{
    return setColumnForUID(QStringLiteral("aicontexts"), QStringLiteral("subject"), name, uid);
}

bool ActionModel::setFlagForContextUID(const QString &uid, bool flagged)
{
    return setColumnForUID(QStringLiteral("aicontexts"), QStringLiteral("flagged"),
                           flagged ? 1 : 0, uid);
}

// Only 0 to 9 fit into a single character, so callers must keep the type in that range: 3 is
// stored as the text "3".
bool ActionModel::setContextTypeForContextUID(const QString &uid, int type)
{
    // A one-character column holding the number as text.
    return setColumnForUID(QStringLiteral("aicontexts"), QStringLiteral("type"),
                           QString::number(type), uid);
}

bool ActionModel::setContextStatusForContextUID(const QString &uid, int status)
{
    return setColumnForUID(QStringLiteral("aicontexts"), QStringLiteral("status"), status, uid);
}

// Stored as decimal text, like the view settings of a project.
bool ActionModel::setContextViewSettingsForContextUID(const QString &uid, int viewsettings)
{
    return setColumnForUID(QStringLiteral("aicontexts"), QStringLiteral("viewsettings"),
                           QString::number(viewsettings), uid);
}

bool ActionModel::setContextCommentForContextUID(const QString &uid, const QString &comment)
{
    return setColumnForUID(QStringLiteral("aicontexts"), QStringLiteral("comment"), comment, uid);
}

bool ActionModel::setContextTextFieldForContextUID(const QString &uid, const QString &field,
                                                   const QString &value)
{
    // The field name reaches the statement as text, so only the address and
    // location columns are accepted.
    if (!contextTextFieldNames().contains(field)) {
        // The refusal leaves a trace in the log, since the caller only sees false, the same result
        // as for a failed write.
        qCWarning(lcModelTasks) << "ActionModel: refused context field" << field;
        return false;
    }
    return setColumnForUID(QStringLiteral("aicontexts"), field, value, uid);
}

// ---- Context links ------------------------------------------------------------

bool ActionModel::removeContextFromUID(const QString &contextUID, const QString &itemUID,
                                       const QString &type)
{
    return removeContextLink(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid"), contextUID,
                             itemUID, type, !ReservedUids::isReservedUid(itemUID));
}

bool ActionModel::removeContextFromProjectUID(const QString &contextUID, const QString &projectUID,
                                              const QString &type)
{
    return removeContextLink(QStringLiteral("aiprojectcontext"), QStringLiteral("projectuid"), contextUID,
                             projectUID, type, true);
}

// Works in two steps: owner, context and type lead to the link's own UID, and the row is then
// removed by that UID. The type is part of the lookup, so the caller has to pass the one the link
// was stored with.
bool ActionModel::removeContextLink(const QString &linkTable, const QString &ownerColumn,
                                    const QString &contextUID, const QString &ownerUID,
                                    const QString &type, bool logChange)
{
    // Any table name other than aiprojectcontext selects the task links.
    const auto owner = linkTable == QLatin1String("aiprojectcontext") ? TaskLinkWriter::Owner::Project
                                                                      : TaskLinkWriter::Owner::Task;
    // The owner's column follows from the table.
    Q_UNUSED(ownerColumn)
    const TaskLinkWriter links(m_db, m_privateCloudSyncController);
    const QString linkUID = links.linkUID(owner, ownerUID, contextUID, type);
    // No such link: nothing was removed.
    if (linkUID.isEmpty())
        return false;
    return links.removeLink(owner, linkUID, logChange);
}

// Adding a context twice is not an error: the second call finds the live link and returns true
// without a write. The existing link keeps its type, even if the new call names another one.
bool ActionModel::addContextToUID(const QString &contextUID, const QString &itemUID,
                                  const QString &type)
{
    // One live link per task and context, whatever its type.
    const TaskLinkWriter links(m_db, m_privateCloudSyncController);
    if (links.taskHasLiveLink(itemUID, contextUID))
        return true;

    const QString linkUID = XAFormats::createNewUID(QString());
    // A plain link is stored as the empty text, not NULL.
    const QString storedType = type.isNull() ? QStringLiteral("") : type;
    // Links of the quick-add scratch task stay on this device.
    return links.addTaskLink(itemUID, contextUID, linkUID, storedType, !ReservedUids::isReservedUid(itemUID));
}

// Copies the links of a project or a task, chosen by the table name, to the task itemUID. Each
// pair holds the context UID and the link type, in the order addContextToUID is given them. With
// three source links and one context already on the task, two links are inserted and the result is
// true.
bool ActionModel::copyLiveLinks(const QString &linkTable, const QString &ownerColumn,
                                const QString &sourceUID, const QString &itemUID)
{
    // Read every link first: the inserts go to the table being read.
    QList<QPair<QString, QString>> links;
    const auto owner = linkTable == QLatin1String("aiprojectcontext") ? TaskLinkWriter::Owner::Project
                                                                      : TaskLinkWriter::Owner::Task;
    // The owner's column follows from the table.
    Q_UNUSED(ownerColumn)
    if (!TaskLinkWriter(m_db).liveLinks(owner, sourceUID, links))
        return false;
    // One unit of work: the new task gets all its links or none.
    DBTransaction transaction(m_db);
    // Without an open transaction nothing is written, since a later failure could then leave the
    // task with part of its links.
    if (!transaction.isActive())
        return false;
    // qAsConst keeps the loop from detaching the Qt list, which would copy it. Leaving the loop
    // early skips the commit, so the links added before the failure are not kept.
    for (const auto &link : qAsConst(links)) {
        if (!addContextToUID(link.first, itemUID, link.second))
            return false;
    }
    if (transaction.commit())
        return true;
    qCWarning(lcModelTasks) << "ActionModel: links of" << itemUID << "not copied:" << transaction.errorText();
    return false;
}

// The source is a project here, so its own context links become links of the task, with their
// types.
bool ActionModel::transferDefaultContextsToItemUID(const QString &projectUID, const QString &itemUID)
{
    return copyLiveLinks(QStringLiteral("aiprojectcontext"), QStringLiteral("projectuid"), projectUID,
                         itemUID);
}

// The source is another task, and its live links are taken over whatever their type.
bool ActionModel::transferInheritedContextsToItemUID(const QString &templatetaskuid,
                                                     const QString &itemuid)
{
    return copyLiveLinks(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid"), templatetaskuid,
                         itemuid);
}

// Unlike copyLiveLinks, this takes only the contexts that the template has under the given type,
// and the new links get the same type. The contexts are read in full before the transaction
// starts; with none found, an empty transaction is committed and the result is true.
bool ActionModel::transferTemplateContextsToItemUID(const QString &templateUID,
                                                    const QString &newUID, const QString &type)
{
    const QStringList contexts = getContextUIDListForActionUID(templateUID, type);
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const QString &contextUID : contexts) {
        if (!addContextToUID(contextUID, newUID, type))
            return false;
    }
    if (transaction.commit())
        return true;
    // Only a failed commit is reported here; a failed insert has already returned false from the
    // loop.
    qCWarning(lcModelTasks) << "ActionModel: links of" << newUID << "not copied:" << transaction.errorText();
    return false;
}
