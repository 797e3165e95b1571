#include "model/library/contextmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"
#include "model/library/contextitem.h"
#include "model/library/libraryhierarchy.h"

#include <QSqlQuery>

namespace {

const QString kQuickAddTemp = ReservedUids::kQuickAddTemp;
const QString kContextsContextmodel = QStringLiteral("aicontexts");
const QString kTaskLinks = QStringLiteral("aiitemcontext");
const QString kProjectLinks = QStringLiteral("aiprojectcontext");

// The live link of the selected record to each context; with two links the
// first one written counts.
const QString kLinkOf = QStringLiteral(
    ", (select ic.uid from %1 ic where ic.%2=? and ic.contextuid=aicontexts.uid "
    "and ") + LiveRows::condition("ic") + QStringLiteral(" and %3 order by ic.id limit 1)");
const QString kInsertContextContextmodel = QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)");
// A context made in a role's list (a participant or a RACI role) stands for
// someone: it is of the people kind, stored as the text "1".
const QString kInsertPerson =
    QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, '1')");
const QString kRoleLetters = QStringLiteral("OBPTRACI");
const QString kRenameContext = QStringLiteral("update aicontexts set subject=? where uid=?");

} // namespace

ContextModel::ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType,
                           QObject *parent, ContextOptions options, const QString &searchstring)
    : PickerListModel(db, {QStringLiteral("Tag"), QStringLiteral("Type"), QStringLiteral("UID"),
                           QStringLiteral("Level"), QStringLiteral("isSelected"), QStringLiteral("viewsettings")},
                      parent)
    , m_searchstring(searchstring)
{
    setupModelDataFromDatabase(m_db, rootItem(), QString(), selectedItemUID,
                               contextType, options, searchstring);
}

QHash<int, QByteArray> ContextModel::roleNames() const
{
    return pickerRoleNames(false);
}

QVariant ContextModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const PickerItem *item = itemForIndex(index);
    const bool selected = !item->data(ContextItem::LinkColumn).toString().isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return item->data(ContextItem::SubjectColumn);
    case Qt::EditRole:
        return item->data(index.column());
    case SubjectRole:
    case NameRole:
        return item->data(ContextItem::SubjectColumn);
    case IsSelectedRole:
        return selected;
    case IsSelectedImagePathRole:
        return checkBoxImagePath(selected);
    case LevelRole:
        return item->data(ContextItem::LevelColumn).toInt();
    case IsOpenedRole:
        return false;
    case HasChildrenRole:
        return item->childCount() > 0;
    case UidRole:
        return item->data(ContextItem::UidColumn);
    case ViewSettingsRole:
        return item->data(ContextItem::ViewSettingsColumn);
    default:
        return QVariant();
    }
}

// ---- Loading -------------------------------------------------------------------

void ContextModel::setupModelDataFromDatabase(QSqlDatabase db, PickerItem *item, const QString &super_uid,
                                              const QString &selectedItemUID, const QString &contextType,
                                              ContextOptions options, const QString &searchstring)
{
    m_selectedItemUID = selectedItemUID;
    m_contextType = contextType;
    m_options = options;
    if (!item)
        return;
    if (options == ParentChoice) {
        item->appendChild(new ContextItem(
            {tr("Top Level"), QStringLiteral("I"), QString(), QStringLiteral("0"), QString(), QString()}, item));
    }

    QString sql = QStringLiteral("select uid, super_uid, subject, type, viewsettings");
    QVariantList values;
    if (options == TaskContexts || options == ProjectContexts) {
        QString typeCondition = QStringLiteral("(ic.type='' or ic.type is null)");
        if (!contextType.isEmpty())
            typeCondition = QStringLiteral("ic.type=?");
        sql += kLinkOf.arg(options == TaskContexts ? kTaskLinks : kProjectLinks,
                           options == TaskContexts ? QStringLiteral("itemuid") : QStringLiteral("projectuid"),
                           typeCondition);
        values << selectedItemUID;
        if (!contextType.isEmpty())
            values << contextType;
    } else {
        sql += QStringLiteral(", ''");
    }
    sql += QStringLiteral(" from aicontexts where ") + LiveRows::condition();
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and upper(subject) like upper(?)");
        values << QLatin1Char('%') + searchstring + QLatin1Char('%');
    }
    sql += QStringLiteral(" order by subject, id");

    QVector<QStringList> rows;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, sql, values))
            return;
        while (query.next()) {
            QStringList row;
            for (int c = 0; c < 6; ++c)
                row.append(query.value(c).toString());
            rows.append(row);
        }
    }
    const auto append = [&](const QStringList &row, int level) {
        item->appendChild(new ContextItem({row.at(2), row.at(3), row.at(0), level, row.at(5), row.at(4)}, item));
    };
    // A search lists every match flat; otherwise the tree is walked from the
    // top, each level by subject, and a loop of parents ends the walk.
    if (!searchstring.isEmpty()) {
        for (const QStringList &row : rows)
            append(row, 0);
        return;
    }
    LibraryHierarchy hierarchy;
    for (const QStringList &row : rows)
        hierarchy.add(row.at(0), row.at(1));
    for (const LibraryHierarchy::Step &step : hierarchy.walk(super_uid, [](int) { return true; }))
        append(rows.at(step.record), step.depth);
}

// ---- Links -----------------------------------------------------------------------

bool ContextModel::isQuickAddTemp() const
{
    return m_selectedItemUID == kQuickAddTemp;
}

QString ContextModel::storedLinkType() const
{
    // A plain link is stored with an empty type, not NULL.
    return m_contextType.isEmpty() ? QString(QLatin1String("")) : m_contextType;
}

QString ContextModel::linkTable() const
{
    return m_options == TaskContexts ? kTaskLinks : kProjectLinks;
}

QString ContextModel::linkOwnerColumn() const
{
    return m_options == TaskContexts ? QStringLiteral("itemuid") : QStringLiteral("projectuid");
}

bool ContextModel::writeWithLog(const QString &sql, const QVariantList &values, const QString &changetype,
                             const QString &table, const QString &uid, bool log)
{
    // Without a UID the writer logs nothing: links of pseudo rows stay here.
    return ChangeLog(m_db, privateCloudSyncController()).writeRow(sql, values, changetype, table, log ? uid : QString());
}

void ContextModel::switchSelectionOnItem(int numIndex)
{
    PickerItem *row = rootItem()->child(numIndex);
    if (!row)
        return;
    const QString contextUID = row->data(ContextItem::UidColumn).toString();
    const QString linkUID = row->data(ContextItem::LinkColumn).toString();
    // Only the task and project lists show links; the pseudo task collects
    // task links only. The "Top Level" row stands for no context.
    const bool pseudo = isQuickAddTemp();
    if (contextUID.isEmpty() || m_selectedItemUID.isEmpty() || m_options > ProjectContexts
        || (pseudo && m_options != TaskContexts))
        return;

    bool stored = false;
    QString newLink;
    if (!linkUID.isEmpty()) {
        // A real link stays in its table, marked removed, so that the
        // removal syncs; a link of the pseudo task is dropped.
        const QString sql = pseudo ? QStringLiteral("delete from aiitemcontext where uid=?")
                                   : QStringLiteral("update ") + linkTable()
                + QStringLiteral(" set deleted_flag = 1 where uid=?");
        stored = writeWithLog(sql, {linkUID}, QStringLiteral("UPDATE"), linkTable(), linkUID, !pseudo);
    } else {
        newLink = XAFormats::createNewUID();
        const QString sql = QStringLiteral("insert into ") + linkTable() + QStringLiteral(" (") + linkOwnerColumn()
            + QStringLiteral(", contextuid, uid, type) values (?, ?, ?, ?)");
        stored = writeWithLog(sql, {m_selectedItemUID, contextUID, newLink, storedLinkType()}, QStringLiteral("INSERT"),
                           linkTable(), newLink, !pseudo);
    }
    if (!stored)
        return;
    row->setData(ContextItem::LinkColumn, newLink);
    const QModelIndex changed = index(numIndex, 0);
    emit dataChanged(changed, changed, {});
}

bool ContextModel::assignContextToSelectedTask(const QString &contextuid)
{
    const bool pseudo = isQuickAddTemp();
    if (contextuid.isEmpty() || m_selectedItemUID.isEmpty() || (pseudo && m_options != TaskContexts))
        return false;
    const QString link = XAFormats::createNewUID();
    const QString sql = QStringLiteral("insert into ") + linkTable() + QStringLiteral(" (") + linkOwnerColumn()
        + QStringLiteral(", contextuid, uid, type) values (?, ?, ?, ?)");
    return writeWithLog(sql, {m_selectedItemUID, contextuid, link, storedLinkType()}, QStringLiteral("INSERT"),
                     linkTable(), link, !pseudo);
}

bool ContextModel::removeQuickAddTemps()
{
    return XADBHelper::runSQLOnDatabase(QStringLiteral("delete from aiitemcontext where itemuid=?"), m_db,
                                        {kQuickAddTemp});
}

// ---- Contexts --------------------------------------------------------------------

QString ContextModel::appendContext(const QString &tag, const QString &super_uid)
{
    const QString uid = XAFormats::createNewUID();
    const QString name = tag.isEmpty() ? tr("untitled") : tag;
    const QVariant parent = super_uid.isEmpty() ? QVariant(QVariant::String) : QVariant(super_uid);
    const bool person = m_contextType.size() == 1 && kRoleLetters.contains(m_contextType);
    return writeWithLog(person ? kInsertPerson : kInsertContextContextmodel, {uid, name, parent}, QStringLiteral("INSERT"),
                        kContextsContextmodel, uid, true)
               ? uid
               : QString();
}

bool ContextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    // Only the subject is a stored value of its own: type, UID, level and
    // link of a row are not edited through the list.
    if (!index.isValid() || index.model() != this || index.column() != ContextItem::SubjectColumn
        || !value.isValid())
        return false;
    PickerItem *item = itemForIndex(index);
    const QString uid = item->data(ContextItem::UidColumn).toString();
    if (uid.isEmpty()
        || !writeWithLog(kRenameContext, {value.toString(), uid}, QStringLiteral("UPDATE"), kContextsContextmodel, uid, true))
        return false;
    item->setData(index.column(), value.toString());
    emit dataChanged(index, index, {});
    return true;
}

bool ContextModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    XADebug() << "ContextModel::addChangeOnTableForUID" << changetype << table << uid;
    return ChangeLog(m_db, privateCloudSyncController()).record(changetype, table, uid);
}
