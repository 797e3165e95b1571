/*
 * Reads the live share-member rows of one record, then the name and picture rows of the accounts
 * those members carry. A caller collects the account value of each member from members() and
 * passes the list to details(), whose result matches that list by position. Both run on the
 * connection handed over at construction, log a failed statement and fill a vector the caller
 * owns.
 */
#include "data/sharememberqueries.h"

#include "data/liverows.h"
#include "data/logging.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// members() reads these columns by position, so their order must match its value(0) to value(6).
// The live condition follows the last "and" directly.
const QString kShareMembers =
    QStringLiteral("select uid, accesstype, accessuid, name, email, status, memberdbname from aisyncmembers "
                   "where accesstype like ? and accessuid=? and ")
    + LiveRows::condition() + QStringLiteral(" order by name");
const QString kShareMemberDetails = QStringLiteral(
    "select firstname, middlename, lastname, image from logindetails where memberdbname=?");

} // namespace

ShareMemberQueries::ShareMemberQueries(QSqlDatabase db)
    : m_db(std::move(db))
{
}

// Rows are appended, so what the vector already holds stays in front; after a failure nothing has
// been added.
bool ShareMemberQueries::members(const QString &kindPattern, const QString &accessUid, QVector<Member> *rows) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(kShareMembers)) {
        qCWarning(lcData) << "Share members not read:" << query.lastError().text();
        return false;
    }
    query.addBindValue(kindPattern);
    query.addBindValue(accessUid);
    if (!query.exec()) {
        qCWarning(lcData) << "Share members not read:" << query.lastError().text();
        return false;
    }
    while (query.next()) {
        Member member;
        member.uid = query.value(0).toString();
        member.accessType = query.value(1).toString();
        member.accessUid = query.value(2).toString();
        member.name = query.value(3).toString();
        member.email = query.value(4).toString();
        member.status = query.value(5).toString();
        member.account = query.value(6).toString();
        rows->append(member);
    }
    return true;
}

bool ShareMemberQueries::details(const QStringList &accounts, QVector<QVector<Details>> *rows) const
{
    // One empty list per account is set up before anything can fail, so the result has the
    // accounts' size even when false is returned. Accounts "a", "", "b" give three lists, the
    // middle one empty.
    rows->fill({}, accounts.size());
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(kShareMemberDetails)) {
        qCWarning(lcData) << "Member pictures not read:" << query.lastError().text();
        return false;
    }
    for (int at = 0; at < accounts.size(); ++at) {
        if (accounts.at(at).isEmpty())
            continue;
        // The statement is prepared once; each pass only replaces the value at position 0 and runs
        // it again.
        query.bindValue(0, accounts.at(at));
        if (!query.exec()) {
            qCWarning(lcData) << "Member picture not read:" << query.lastError().text();
            continue;
        }
        while (query.next())
            (*rows)[at].append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                query.value(3)});
        // Releases the result before the next account's run on the same query.
        query.finish();
    }
    return true;
}
