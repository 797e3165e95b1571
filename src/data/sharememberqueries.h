#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The members a shared project or context is shared with, and the names and
// pictures of their accounts, for the share picker and the top bar.
class ShareMemberQueries
{
public:
    explicit ShareMemberQueries(QSqlDatabase db);

    struct Member
    {
        QString uid;
        QString accessType; // the stored text, with its ";"-separated parts
        QString accessUid;
        QString name;
        QString email;
        QString status;
        QString account; // memberdbname: the key of the account's details
    };
    // The live members of the record whose access type matches kindPattern
    // ("PROJECT%" or "CONTEXT%"), by name. False when the statement failed.
    [[nodiscard]] bool members(const QString &kindPattern, const QString &accessUid, QVector<Member> *rows) const;

    struct Details
    {
        QString firstName;
        QString middleName;
        QString lastName;
        QVariant image; // Base64 text, stored as text or as bytes
    };
    // The detail rows of each account, in the accounts' order (none for an
    // empty account or one whose statement failed). Read after the member
    // rows: a server connection reads one result at a time. False when the
    // statement could not be prepared.
    [[nodiscard]] bool details(const QStringList &accounts, QVector<QVector<Details>> *rows) const;

private:
    QSqlDatabase m_db;
};
