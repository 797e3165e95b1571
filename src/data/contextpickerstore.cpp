/*
 * Turns the picker's reads and writes into SQL on aicontexts and its two link tables. Owner picks
 * the table: task and project links differ only by table and owner column, while None can list
 * contexts but holds no links. Writes of a single row go through a ChangeLog made for that one
 * call, whose writeRow joins the statement and its log entry and fails when no row changed. The
 * methods share just the connection and the queue pointer, so they may be called in any order.
 */
#include "data/contextpickerstore.h"

#include "core/reserveduids.h"
#include "data/changelog.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"

#include <QSqlQuery>

namespace {

const QString kPickerContexts = QStringLiteral("aicontexts");
const QString kPickerTaskLinks = QStringLiteral("aiitemcontext");
const QString kPickerProjectLinks = QStringLiteral("aiprojectcontext");

// contextRows reads these by position, followed by one more column for the link, so a column added
// or moved here shifts the texts its callers index.
const QString kPickerColumns = QStringLiteral("select uid, super_uid, subject, type, viewsettings");
// The live link of the selected record to each context; with two links the
// first one written counts. %1 the link table, %2 its owner column, %3 the
// condition on the link's type.
const QString kPickerLinkOf = QStringLiteral(
                                  ", (select ic.uid from %1 ic where ic.%2=? and ic.contextuid=aicontexts.uid "
                                  "and ")
                              + LiveRows::condition("ic") + QStringLiteral(" and %3 order by ic.id limit 1)");
const QString kPickerInsertContext = QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)");
// A context made in a role's list (a participant or a RACI role) stands for
// someone: it is of the people kind, stored as the text "1".
const QString kPickerInsertPerson =
    QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, '1')");
const QString kPickerRenameContext = QStringLiteral("update aicontexts set subject=? where uid=?");
const QString kPickerInsertTaskLink = QStringLiteral(
    "insert into aiitemcontext (itemuid, contextuid, uid, type) values (?, ?, ?, ?)");
const QString kPickerInsertProjectLink = QStringLiteral(
    "insert into aiprojectcontext (projectuid, contextuid, uid, type) values (?, ?, ?, ?)");
const QString kPickerRemoveTaskLink = QStringLiteral("update aiitemcontext set deleted_flag = 1 where uid=?");
const QString kPickerRemoveProjectLink = QStringLiteral("update aiprojectcontext set deleted_flag = 1 where uid=?");
// These two remove rows outright instead of setting deleted_flag, since no other device has to
// hear of a link that was never logged.
const QString kPickerDropLink = QStringLiteral("delete from aiitemcontext where uid=?");
const QString kPickerDropPseudoLinks = QStringLiteral("delete from aiitemcontext where itemuid=?");

} // namespace

ContextPickerStore::ContextPickerStore(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

QVector<QStringList> ContextPickerStore::contextRows(Owner owner, const QString &ownerUID, const QString &linkType,
                                                     const QString &searchText, bool *ok) const
{
    // Placeholders are filled from left to right, so values must grow in the order the text does:
    // owner, link type, search pattern. For task T1, type 2 and search ho that is T1, 2, %ho%.
    QString sql = kPickerColumns;
    QVariantList values;
    if (owner != Owner::None) {
        // Plain links may be stored with an empty text or with NULL, and a comparison with = would
        // miss the NULL ones.
        QString typeCondition = QStringLiteral("(ic.type='' or ic.type is null)");
        if (!linkType.isEmpty())
            typeCondition = QStringLiteral("ic.type=?");
        sql += kPickerLinkOf.arg(owner == Owner::Task ? kPickerTaskLinks : kPickerProjectLinks,
                                 owner == Owner::Task ? QStringLiteral("itemuid") : QStringLiteral("projectuid"),
                                 typeCondition);
        values << ownerUID;
        if (!linkType.isEmpty())
            values << linkType;
    } else {
        // An empty constant takes the place of the link, keeping six columns for the loop below.
        sql += QStringLiteral(", ''");
    }
    sql += QStringLiteral(" from aicontexts where ") + LiveRows::condition();
    if (!searchText.isEmpty()) {
        sql += QStringLiteral(" and upper(subject) like upper(?)");
        values << QLatin1Char('%') + searchText + QLatin1Char('%');
    }
    sql += QStringLiteral(" order by subject, id");

    QVector<QStringList> rows;
    QSqlDatabase db = m_db;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // With ok true an empty list means that nothing matched; with ok false, that the read failed.
    const bool ran = XADBHelper::exec(query, db, sql, values);
    if (ok)
        *ok = ran;
    if (!ran)
        return rows;
    while (query.next()) {
        QStringList row;
        // NULL turns into an empty text, which is how a context without a link is told.
        for (int c = 0; c < 6; ++c)
            row.append(query.value(c).toString());
        rows.append(row);
    }
    return rows;
}

bool ContextPickerStore::addLink(Owner owner, const QString &ownerUID, const QString &contextUID,
                                 const QString &linkUID, const QString &linkType, bool log) const
{
    if (owner == Owner::None)
        return false;
    const bool task = owner == Owner::Task;
    // Without a UID the writer logs nothing.
    return ChangeLog(m_db, m_queue)
        .writeRow(task ? kPickerInsertTaskLink : kPickerInsertProjectLink, {ownerUID, contextUID, linkUID, linkType},
                  QStringLiteral("INSERT"), task ? kPickerTaskLinks : kPickerProjectLinks, log ? linkUID : QString());
}

bool ContextPickerStore::markLinkRemoved(Owner owner, const QString &linkUID) const
{
    if (owner == Owner::None)
        return false;
    const bool task = owner == Owner::Task;
    return ChangeLog(m_db, m_queue)
        .writeRow(task ? kPickerRemoveTaskLink : kPickerRemoveProjectLink, {linkUID}, QStringLiteral("UPDATE"),
                  task ? kPickerTaskLinks : kPickerProjectLinks, linkUID);
}

bool ContextPickerStore::dropPseudoTaskLink(const QString &linkUID) const
{
    // The empty UID keeps the change out of the log; a link UID that matches no row still gives
    // false.
    return ChangeLog(m_db, m_queue)
        .writeRow(kPickerDropLink, {linkUID}, QStringLiteral("UPDATE"), kPickerTaskLinks, QString());
}

bool ContextPickerStore::dropPseudoTaskLinks() const
{
    // Not a writeRow, as that would report a task without links as a failure.
    return XADBHelper::runSQLOnDatabase(kPickerDropPseudoLinks, m_db, {QString(ReservedUids::kQuickAddTemp)});
}

QString ContextPickerStore::createContext(const QString &uid, const QString &name, const QString &parentUID,
                                          bool person) const
{
    // A top-level context gets a NULL super_uid, not an empty text.
    const QVariant parent = parentUID.isEmpty() ? QVariant(QVariant::String) : QVariant(parentUID);
    return ChangeLog(m_db, m_queue)
                   .writeRow(person ? kPickerInsertPerson : kPickerInsertContext, {uid, name, parent},
                             QStringLiteral("INSERT"), kPickerContexts, uid)
               ? uid
               : QString();
}

bool ContextPickerStore::renameContext(const QString &uid, const QString &name) const
{
    // The name is bound first because it comes first in the statement.
    return ChangeLog(m_db, m_queue)
        .writeRow(kPickerRenameContext, {name, uid}, QStringLiteral("UPDATE"), kPickerContexts, uid);
}
