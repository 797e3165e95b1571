/*
 * Finds, adds and removes the links that tie contexts to tasks or projects, and writes two kinds
 * of project change. Tasks and projects keep their links in separate tables, so an Owner value
 * picks the matching statement from parallel arrays. Removal takes two steps: linkUID finds the
 * link row, then removeLink flags that row by its UID. Callers decide per call whether a link
 * change is logged; logged changes go through ChangeLog, the others run directly on the
 * connection.
 */
#include "data/tasklinkwriter.h"

#include "core/xadebug.h"
#include "data/changelog.h"
#include "data/liverows.h"
#include "data/sqlreader.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

// The live link is the one the user sees; an old removed twin of it must
// not be the one marked. Live rows sort last, and the last row is taken.
// In the order of TaskLinkWriter::Owner; "%1" is the type condition.
const QString kLinkOfOwner[] = {
    QStringLiteral("select uid from aiitemcontext where itemuid=? and contextuid=? and %1 order by case when ")
        + LiveRows::condition() + QStringLiteral(" then 1 else 0 end"),
    QStringLiteral("select uid from aiprojectcontext where projectuid=? and contextuid=? and %1 order by case when ")
        + LiveRows::condition() + QStringLiteral(" then 1 else 0 end"),
};
// Plain links are stored either as empty text or as NULL, and a comparison with '' alone would
// miss the NULL ones.
const QString kPlainLinkType = QStringLiteral("(type = '' or type is null)");
const QString kGivenLinkType = QStringLiteral("type = ?");
const QString kRemoveLink[] = {
    QStringLiteral("update aiitemcontext set deleted_flag=1 where uid=?"),
    QStringLiteral("update aiprojectcontext set deleted_flag=1 where uid=?"),
};
const QString kLinkTables[] = {QStringLiteral("aiitemcontext"), QStringLiteral("aiprojectcontext")};
const QString kLiveTaskLink = QStringLiteral("select uid from aiitemcontext ic where ic.itemuid=? and ic.contextuid=?"
                                             " and ")
                              + LiveRows::condition("ic");
const QString kInsertTaskLink = QStringLiteral(
    "insert into aiitemcontext (itemuid, contextuid, uid, type) values (?, ?, ?, ?)");
const QString kLiveLinksOf[] = {
    QStringLiteral("select contextuid, type from aiitemcontext where itemuid=? and ") + LiveRows::condition(),
    QStringLiteral("select contextuid, type from aiprojectcontext where projectuid=? and ") + LiveRows::condition(),
};
const QString kInsertProject = QStringLiteral("insert into aiprojects (uid, name) values (?, ?)");
const QString kSetViewSettings = QStringLiteral("update aiprojects set viewsettings=? where uid=?");

// Every array indexed with this result must hold the task entry first and the project entry
// second.
int ownerIndex(TaskLinkWriter::Owner owner)
{
    return owner == TaskLinkWriter::Owner::Task ? 0 : 1;
}

// An unlogged write, traced as every such write of the task model is.
bool runUnloggedLinkWrite(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    XADebug() << "ActionModel::runCommand" << sql;
    // True means that the statement ran, even if it matched no row.
    return SqlReader::rows(db, sql, values).isActive();
}

} // namespace

TaskLinkWriter::TaskLinkWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

// A removed link is still returned when no live one matches, so a UID from here does not prove
// that the link is live; taskHasLiveLink answers that for tasks.
QString TaskLinkWriter::linkUID(Owner owner, const QString &ownerUID, const QString &contextUID,
                                const QString &type) const
{
    QVariantList values{ownerUID, contextUID};
    // The plain condition has no placeholder, so the type is bound only for the given one: type
    // "R" binds three values, an empty type two.
    if (!type.isEmpty())
        values << type;
    return SqlReader::lastText(m_db, kLinkOfOwner[ownerIndex(owner)].arg(type.isEmpty() ? kPlainLinkType : kGivenLinkType),
                               values);
}

bool TaskLinkWriter::removeLink(Owner owner, const QString &linkUID, bool logChange) const
{
    const QString &update = kRemoveLink[ownerIndex(owner)];
    if (logChange)
        return ChangeLog(m_db, m_queue)
            .writeRow(update, {linkUID}, QStringLiteral("UPDATE"), kLinkTables[ownerIndex(owner)], linkUID);
    return runUnloggedLinkWrite(m_db, update, {linkUID});
}

bool TaskLinkWriter::taskHasLiveLink(const QString &taskUID, const QString &contextUID) const
{
    // Validity is tested instead of the text, so the answer depends on a row being found and not
    // on what its uid holds.
    return SqlReader::firstValue(m_db, kLiveTaskLink, {taskUID, contextUID}).isValid();
}

bool TaskLinkWriter::addTaskLink(const QString &taskUID, const QString &contextUID, const QString &linkUID,
                                 const QString &storedType, bool logChange) const
{
    const QVariantList values{taskUID, contextUID, linkUID, storedType};
    if (!logChange)
        return runUnloggedLinkWrite(m_db, kInsertTaskLink, values);
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertTaskLink, values, QStringLiteral("INSERT"), QStringLiteral("aiitemcontext"), linkUID);
}

// Links are appended, so earlier entries of the list stay. On a failed read the list is untouched,
// which lets the caller tell failure from an owner without links.
bool TaskLinkWriter::liveLinks(Owner owner, const QString &ownerUID, QList<QPair<QString, QString>> &links) const
{
    QSqlQuery query = SqlReader::rows(m_db, kLiveLinksOf[ownerIndex(owner)], {ownerUID});
    if (!query.isActive())
        return false;
    while (query.next())
        links.append({query.value(0).toString(), query.value(1).toString().trimmed()});
    query.finish();
    return true;
}

bool TaskLinkWriter::insertProject(const QString &uid, const QString &name) const
{
    return ChangeLog(m_db, m_queue)
        .writeRow(kInsertProject, {uid, name}, QStringLiteral("INSERT"), QStringLiteral("aiprojects"), uid);
}

bool TaskLinkWriter::setLocalViewSettings(const QString &uid, const QString &viewsettings) const
{
    const QSqlQuery query = SqlReader::rows(m_db, kSetViewSettings, {viewsettings, uid});
    // Unlike the unlogged link writes, this also asks for an affected row, so an unknown project
    // counts as failure.
    return query.isActive() && query.numRowsAffected() > 0;
}
