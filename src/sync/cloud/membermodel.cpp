/*
 * Reads the share members of one project or context once, in the constructor, and serves them as a
 * flat table of strings. load() turns each member into one row of ColumnCount texts, then fills in
 * initials and picture from a second query matched by row position. Views reach a cell either by
 * column or by one of the custom roles, which data() translates back to a column. The three tables
 * at the top and the Column enum must keep the same order, since one index reads them all.
 */
#include "sync/cloud/membermodel.h"

#include "data/sharememberqueries.h"
#include "sync/cloud/logging.h"

namespace {

// The roles of the columns, in column order; they are the numbers the share
// picker and the top bar have always read.
const int kRoles[MemberModel::ColumnCount] = {20, 21, 17, 18, 19, 22, 23, 24, 25};
const char *const kRoleNames[MemberModel::ColumnCount] = {"accesstype", "accessuid", "uid",
                                                          "name", "email", "status",
                                                          "membertype", "detailstag", "detailsbase64image"};
const char *const kHeaders[MemberModel::ColumnCount] = {"AccessType", "AccessUID", "UID",
                                                        "Name", "Email", "Status",
                                                        "MemberType", "DetailsTag", "DetailsImage"};

// Takes the first character of each name part that is not empty, as at(0) needs at least one:
// "Ann", "" and "Lee" give "AL". Three empty parts give an empty tag.
QString initials(const QString &first, const QString &middle, const QString &last)
{
    QString tag;
    for (const QString &part : {first, middle, last}) {
        if (!part.isEmpty())
            tag += part.at(0);
    }
    return tag;
}

} // namespace

MemberModel::MemberModel(QSqlDatabase database, const QString &selectedUID, MemberOptions options, QObject *parent)
    : QAbstractItemModel(parent)
    , m_db(std::move(database))
    , m_selectedUID(selectedUID)
    , m_options(options)
{
    load();
}

// Appends to m_rows without clearing it, so it may run only once per model; a second run would
// double the rows and break their match with the details. A closed database or a failed member
// query leaves the list empty.
void MemberModel::load()
{
    if (!m_db.isOpen()) {
        qCWarning(lcSyncCloud) << "Share members not read: the database is not open";
        return;
    }
    // Every value other than project members means a context's members.
    const QString kind = m_options == ProjectMembers ? QStringLiteral("PROJECT%") : QStringLiteral("CONTEXT%");
    const ShareMemberQueries queries(m_db);
    QVector<ShareMemberQueries::Member> members;
    if (!queries.members(kind, m_selectedUID, &members)) {
        qCWarning(lcSyncCloud) << "Share members not read";
        return;
    }
    QStringList accounts;
    for (const ShareMemberQueries::Member &member : qAsConst(members)) {
        QStringList row;
        row.reserve(ColumnCount);
        for (int column = 0; column < ColumnCount; ++column)
            row.append(QString());
        const QString &accessType = member.accessType;
        // The part before the first semicolon is the access type, the part up to the second one
        // the member type. "PROJECT;OWNER;1" has split 7 and next 13, so mid(8, 5) gives "OWNER";
        // without a second semicolon the length -1 takes the rest. With no semicolon at all the
        // member type stays empty.
        const int split = accessType.indexOf(QLatin1Char(';'));
        row[AccessTypeColumn] = split < 0 ? accessType : accessType.left(split);
        if (split >= 0) {
            const int next = accessType.indexOf(QLatin1Char(';'), split + 1);
            row[MemberTypeColumn] = accessType.mid(split + 1, next < 0 ? -1 : next - split - 1);
        }
        row[AccessUidColumn] = member.accessUid;
        row[UidColumn] = member.uid;
        row[NameColumn] = member.name;
        row[EmailColumn] = member.email;
        row[StatusColumn] = member.status;
        // Accounts and rows grow together, so position n in one belongs to position n in the
        // other; skipping a member in only one of them would give people the wrong pictures.
        accounts.append(member.account);
        m_rows.append(row);
    }
    QVector<QVector<ShareMemberQueries::Details>> details;
    // Without details the members are still listed, only with empty initials and pictures.
    if (!queries.details(accounts, &details))
        return;
    for (int at = 0; at < m_rows.size(); ++at) {
        QStringList &row = m_rows[at];
        // With several detail rows the last one's initials and the last
        // picture win.
        for (const ShareMemberQueries::Details &detail : details.at(at)) {
            // The initials are replaced even by an empty tag, while a picture is replaced only by
            // another picture: a later row without one keeps the earlier.
            row[DetailsTagColumn] = initials(detail.firstName, detail.middleName, detail.lastName);
            // The picture's Base64 text, stored as text or as bytes.
            const QVariant &stored = detail.image;
            const QString image = stored.type() == QVariant::ByteArray
                                      ? QString::fromLatin1(stored.toByteArray())
                                      : stored.toString();
            if (!image.isEmpty())
                row[DetailsImageColumn] = QStringLiteral("data:image/jpg;base64,") + image;
        }
    }
}

QModelIndex MemberModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

// No row has children, so every index is top level.
QModelIndex MemberModel::parent(const QModelIndex &) const
{
    return {};
}

int MemberModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int MemberModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Searches by value because the role numbers do not follow the column order: role 17 is found at
// column 2, role 20 at column 0.
int MemberModel::columnForRole(int role)
{
    for (int column = 0; column < ColumnCount; ++column) {
        if (kRoles[column] == role)
            return column;
    }
    return -1;
}

QVariant MemberModel::data(const QModelIndex &index, int role) const
{
    // checkIndex also turns down an index of another model or one beyond the rows, so the at()
    // calls below stay in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QStringList &row = m_rows.at(index.row());
    // The display text is the name whichever column is asked for; the edit role gives the column's
    // own text. A custom role ignores the index's column too, so role 19 gives the email from any
    // cell of the row.
    if (role == Qt::DisplayRole)
        return row.at(NameColumn);
    if (role == Qt::EditRole)
        return row.at(index.column());
    const int column = columnForRole(role);
    return column < 0 ? QVariant() : QVariant(row.at(column));
}

QVariant MemberModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromLatin1(kHeaders[section]);
}

Qt::ItemFlags MemberModel::flags(const QModelIndex &index) const
{
    // The rows are shown, not edited here.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> MemberModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int column = 0; column < ColumnCount; ++column)
        names.insert(kRoles[column], kRoleNames[column]);
    return names;
}

void MemberModel::setNeedsRefresh()
{
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    // Column 0 is enough for views that read by role, since data() finds the column from the role.
    // An empty list is left out because index(-1, 0) would be invalid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.size() - 1, 0));
}
