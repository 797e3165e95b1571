#include "data/dbhandler.h"

#include "core/userprompt.h"
#include "core/xadebug.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/logging.h"
#include "data/xadbhelper.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

namespace {

struct FixedProject
{
    int id;
    const char *uid;
    const char *name;
    int colorder;
    const char *viewsettings; // null: the schema default
};

// In this order: inbox, trash, completed list.
const FixedProject kFixedProjects[] = {
    {-1, "GLOBAL INBOX", "Inbox", -1, "2491"},
    {65535, "GLOBAL DELETED", "Trash", 65535, nullptr},
    {65534, "GLOBAL COMPLETED", "Completed", 65534, nullptr},
};

const QString kFixedProjectPresent = QStringLiteral("select count(*) from aiprojects where id=? or uid=?");
const QString kInsertFixedWithSettings = QStringLiteral(
    "insert into aiprojects (id, uid, name, colorder, viewsettings) values (?, ?, ?, ?, ?)");
const QString kInsertFixed = QStringLiteral("insert into aiprojects (id, uid, name, colorder) values (?, ?, ?, ?)");

const QString kReadTree = QStringLiteral("select uid, super_uid from aiitems order by id");
const QString kReadParent = QStringLiteral("select super_uid from aiitems where uid=?");
const QString kClearParent = QStringLiteral("update aiitems set super_uid = null where uid=?");

const QString kDeletePartner = QStringLiteral("delete from aisync where syncpartner=?");

// Emptied by the reset of all tables; "aiconfig" (the schema version) and
// "logindetails" (the cloud login) keep their rows.
const char *const kResetTables[] = {
    "aiitemsorting",
    "aiitemdependencies",
    "aikanbanstreams",
    "aikanbanstreamsorting",
    "aiitempredecessors",
    "aiitemprogress",
    "aiprojectcontext",
    "aiitemcontext",
    "aiattachments",
    "aireminders",
    "aicontexts",
    "aiitems",
    "aiprojects",
    "aisynclog",
    "aisync",
    "aisyncdispatch",
    "aisyncmembers",
};

} // namespace

bool DBHandler::preloadTablesOnConnection(QSqlDatabase db)
{
    m_lastError.clear();
    bool ok = true;
    for (const FixedProject &project : kFixedProjects) {
        const QString uid = QString::fromLatin1(project.uid);
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, kFixedProjectPresent, {project.id, uid}) || !query.next()) {
            ok = fail(query.lastError().text());
            continue;
        }
        if (query.value(0).toInt() > 0)
            continue;
        query.finish();
        const bool inserted =
            project.viewsettings
                ? XADBHelper::exec(query, db, kInsertFixedWithSettings,
                                   {project.id, uid, QString::fromLatin1(project.name), project.colorder,
                                    QString::fromLatin1(project.viewsettings)})
                : XADBHelper::exec(query, db, kInsertFixed,
                                   {project.id, uid, QString::fromLatin1(project.name), project.colorder});
        if (!inserted)
            ok = fail(query.lastError().text());
    }
    return ok;
}

bool DBHandler::cleanUpDatabase(QSqlDatabase db)
{
    m_lastError.clear();
    // The queries outlive the transaction: PostgreSQL cannot free a prepared
    // statement inside a failed one.
    QSqlQuery update(db);
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return fail(transaction.errorText());

    // The whole tree in memory: parent of every task (the last row of a UID
    // wins, as a lookup by UID would find it) and the tasks that have one.
    QSet<QString> existing;
    QHash<QString, QString> parentOf;
    QVector<QPair<QString, QString>> linked;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, kReadTree))
            return fail(query.lastError().text());
        while (query.next()) {
            const QString uid = query.value(0).toString();
            const QString parent = query.value(1).toString();
            existing.insert(uid);
            parentOf.insert(uid, parent);
            if (!parent.isEmpty())
                linked.append({uid, parent});
        }
    }

    auto clearParent = [&](const QString &uid) {
        parentOf.insert(uid, QString());
        return XADBHelper::exec(update, db, kClearParent, {uid})
               && ChangeLog(db).record(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid);
    };

    // Links to tasks that do not exist. A parent in the trash still exists.
    QStringList remembered;
    for (const auto &[uid, parent] : linked) {
        if (existing.contains(parent))
            remembered.append(uid);
        else if (!clearParent(uid))
            return fail(DBTransaction::failureText(db));
    }

    // Cycles: follow the parents upward; the first task met twice loses its
    // link, so the other members of that cycle then find none. Every step
    // meets a new task, so each walk ends. A task whose chain is known to end
    // at a top-level task ends the walk early: removing links never makes such
    // a chain longer, so the repairs are the same as with full walks.
    QSet<QString> endsAtTop;
    QSet<QString> visited;
    QStringList path;
    for (const QString &uid : qAsConst(remembered)) {
        visited.clear();
        path.clear();
        visited.insert(uid);
        path.append(uid);
        QString current = parentOf.value(uid);
        while (!current.isEmpty() && !endsAtTop.contains(current)) {
            if (visited.contains(current)) {
                if (!clearParent(current))
                    return fail(DBTransaction::failureText(db));
                break;
            }
            visited.insert(current);
            path.append(current);
            current = parentOf.value(current);
        }
        for (const QString &member : qAsConst(path))
            endsAtTop.insert(member);
    }
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}

QString DBHandler::getSuperUIDForActionUID(const QString &uid, QSqlDatabase db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QString parent;
    if (!XADBHelper::exec(query, db, kReadParent, {uid}))
        return parent;
    while (query.next())
        parent = query.value(0).toString();
    return parent;
}

QString DBHandler::getDuplicateInSuperUIDForActionUID(const QString &uid, QSqlDatabase db)
{
    QString current = uid;
    for (;;) {
        const QString parent = getSuperUIDForActionUID(current, db);
        if (parent.isEmpty())
            return QString();
        if (m_treestack.contains(parent))
            return parent;
        m_treestack.append(parent);
        current = parent;
    }
}

bool DBHandler::resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID)
{
    QSqlQuery query(db);
    const bool ok = XADBHelper::exec(query, db, kDeletePartner, {syncPartnerUID});
    UserPrompt::Question question;
    question.kind = UserPrompt::Kind::SceneDialog;
    if (ok) {
        question.windowTitle = tr("Application Sync Reset Completed");
        question.informativeText =
            tr("Your Application's sync status has been successfully reset. Please keep in mind that the next sync "
               "with this Application will re-transfer all data to the Cloud.");
    } else {
        question.windowTitle = tr("Application Sync Reset Failed");
        question.informativeText = tr("There has been an error resetting your Application's Cloud sync data. "
                                      "Please check your provided credentials.");
    }
    question.text = question.windowTitle;
    question.okButton = tr("Close");
    (void)UserPrompt::current()->ask(question);
    return ok;
}

bool DBHandler::resetAllTables(QSqlDatabase db)
{
    m_lastError.clear();
    {
        QSqlQuery query(db);
        DBTransaction transaction(db);
        if (!transaction.isActive())
            return fail(transaction.errorText());
        for (const char *table : kResetTables) {
            if (!XADBHelper::exec(query, db, QStringLiteral("delete from ") + QLatin1String(table)))
                break;
        }
        if (!transaction.commit())
            return fail(transaction.errorText());
    }
    // Compacting cannot run inside a transaction; a failure leaves a larger
    // file, not a wrong one.
    QSqlQuery vacuum(db);
    if (!XADBHelper::exec(vacuum, db, QStringLiteral("vacuum")))
        qCWarning(lcData) << "DBHandler: vacuum failed" << vacuum.lastError().text();
    return preloadTablesOnConnection(db);
}
