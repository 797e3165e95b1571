/*
 * Fills a flat list of contexts from the database and lets the user tick, add and rename them. The
 * constructor reads the rows once through ContextPickerStore, and every row hangs directly under
 * the root item, so the depth in the tree survives only as the level value. Ticking and renaming
 * write to the store first and change the row in memory only when that succeeded. The selected
 * item, context type and options kept from loading decide how later links are stored.
 */
#include "model/library/contextmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/contextpickerstore.h"
#include "model/library/contextitem.h"
#include "model/library/libraryhierarchy.h"

namespace {

const QString kQuickAddTemp = ReservedUids::kQuickAddTemp;
const QString kRoleLetters = QStringLiteral("OBPTRACI");

} // namespace

ContextModel::ContextModel(QSqlDatabase db, const QString &selectedItemUID, const QString &contextType, QObject *parent,
                           ContextOptions options, const QString &searchstring)
    : PickerListModel(db,
                      {QStringLiteral("Tag"), QStringLiteral("Type"), QStringLiteral("UID"), QStringLiteral("Level"),
                       QStringLiteral("isSelected"), QStringLiteral("viewsettings")},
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
    // A row is ticked exactly when its link column holds a UID; there is no separate flag to keep
    // in step.
    const bool selected = !item->data(ContextItem::LinkColumn).toString().isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return item->data(ContextItem::SubjectColumn);
    case Qt::EditRole:
        // Only this role follows the index's column; the other roles read a fixed column whatever
        // column is asked for.
        return item->data(index.column());
    case SubjectRole:
    case NameRole:
        return item->data(ContextItem::SubjectColumn);
    case IsSelectedRole:
        return selected;
    case IsSelectedImagePathRole:
        return checkBoxImagePath(selected);
    case LevelRole:
        // The level is an int for rows read from the store but the text "0" for "Top Level";
        // toInt() makes both a number.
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
    // Kept before any early return, because the link methods need these values even when no row
    // was loaded.
    m_selectedItemUID = selectedItemUID;
    m_contextType = contextType;
    m_options = options;
    if (!item)
        return;
    // Added before the read, so this row is there even if the read fails. Its empty UID makes
    // switchSelectionOnItem() and setData() refuse it.
    if (options == ParentChoice) {
        item->appendChild(new ContextItem(
            {tr("Top Level"), QStringLiteral("I"), QString(), QStringLiteral("0"), QString(), QString()}, item));
    }

    const ContextPickerStore::Owner owner = options == TaskContexts      ? ContextPickerStore::Owner::Task
                                            : options == ProjectContexts ? ContextPickerStore::Owner::Project
                                                                         : ContextPickerStore::Owner::None;
    bool read = false;
    const QVector<QStringList> rows =
        ContextPickerStore(db).contextRows(owner, selectedItemUID, contextType, searchstring, &read);
    if (!read)
        return;
    const auto append = [&](const QStringList &row, int level) {
        // The store delivers UID, parent UID, subject, type, view settings and link, while
        // ContextItem expects subject, type, UID, level, link and view settings; hence the order
        // 2, 3, 0, level, 5, 4.
        item->appendChild(new ContextItem({row.at(2), row.at(3), row.at(0), level, row.at(5), row.at(4)}, item));
    };
    // A search lists every match flat; otherwise the tree is walked from the
    // top, each level by subject, and a loop of parents ends the walk.
    if (!searchstring.isEmpty()) {
        for (const QStringList &row : rows)
            append(row, 0);
        return;
    }
    // Each step's record is used as an index into rows, so every row must be added, in the same
    // order. With A, its child B and then C, the walk gives the levels 0, 1, 0.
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

ContextPickerStore ContextModel::store() const
{
    return ContextPickerStore(m_db, privateCloudSyncController());
}

ContextPickerStore::Owner ContextModel::linkOwner() const
{
    // Anything but TaskContexts counts as Project here; switchSelectionOnItem() turns away options
    // beyond ProjectContexts before it asks.
    return m_options == TaskContexts ? ContextPickerStore::Owner::Task : ContextPickerStore::Owner::Project;
}

void ContextModel::switchSelectionOnItem(int numIndex)
{
    // The list is flat, so the row number is also the child's position under the root.
    PickerItem *row = rootItem()->child(numIndex);
    if (!row)
        return;
    const QString contextUID = row->data(ContextItem::UidColumn).toString();
    const QString linkUID = row->data(ContextItem::LinkColumn).toString();
    // Only the task and project lists show links; the pseudo task collects
    // task links only. The "Top Level" row stands for no context.
    const bool pseudo = isQuickAddTemp();
    // The comparison depends on the order of the ContextOptions values: those above
    // ProjectContexts have no links to switch.
    if (contextUID.isEmpty() || m_selectedItemUID.isEmpty() || m_options > ProjectContexts
        || (pseudo && m_options != TaskContexts))
        return;

    bool stored = false;
    // Stays empty when a link is removed, so the one setData() below serves both ways: a row with
    // link "L1" ends with an empty link and loses its tick, a row without one gets the new UID and
    // its tick.
    QString newLink;
    if (!linkUID.isEmpty()) {
        // A real link stays in its table, marked removed, so that the
        // removal syncs; a link of the pseudo task is dropped.
        stored = pseudo ? store().dropPseudoTaskLink(linkUID) : store().markLinkRemoved(linkOwner(), linkUID);
    } else {
        newLink = XAFormats::createNewUID();
        stored = store().addLink(linkOwner(), m_selectedItemUID, contextUID, newLink, storedLinkType(), !pseudo);
    }
    // After a failed write the row keeps its old link, so the tick still matches what was loaded
    // or last stored.
    if (!stored)
        return;
    row->setData(ContextItem::LinkColumn, newLink);
    const QModelIndex changed = index(numIndex, 0);
    // The empty role list means that all roles may have changed; the tick and its image path both
    // depend on the link.
    emit dataChanged(changed, changed, {});
}

bool ContextModel::assignContextToSelectedTask(const QString &contextuid)
{
    // Works from the UID alone, so the context needs no row in this list. No row is changed and no
    // signal sent.
    const bool pseudo = isQuickAddTemp();
    if (contextuid.isEmpty() || m_selectedItemUID.isEmpty() || (pseudo && m_options != TaskContexts))
        return false;
    const QString link = XAFormats::createNewUID();
    return store().addLink(linkOwner(), m_selectedItemUID, contextuid, link, storedLinkType(), !pseudo);
}

bool ContextModel::removeQuickAddTemps()
{
    return store().dropPseudoTaskLinks();
}

// ---- Contexts --------------------------------------------------------------------

QString ContextModel::appendContext(const QString &tag, const QString &super_uid)
{
    const QString uid = XAFormats::createNewUID();
    const QString name = tag.isEmpty() ? tr("untitled") : tag;
    // The length test matters because contains() looks for substrings: an empty type or "RA" would
    // match as well. "R" makes a person, "RA" does not.
    const bool person = m_contextType.size() == 1 && kRoleLetters.contains(m_contextType);
    // Only the store is written; the new context does not become a row of this model.
    return store().createContext(uid, name, super_uid, person);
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
    // The name is stored before the row changes, so a failed rename leaves the old subject
    // showing.
    if (uid.isEmpty() || !store().renameContext(uid, value.toString()))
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
