/*
 * Carries edits, creations and removals from the sidebar to the database and then brings the
 * model's rows in line. Each change goes through a LibraryWriter first, and the rows are touched
 * only if that write succeeded. Edits and row insertions update the items in place, removeProject
 * and removeContext reload the whole list, and the append methods that take no index write the
 * record without adding a row. Which cells can be edited follows from the row's type and column
 * through editableColumn.
 */
#include "model/library/projectlistmodel.h"

#include "core/reserveduids.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/changelog.h"
#include "data/dbhandler.h"
#include "data/librarywriter.h"
#include "model/library/projectitem.h"

namespace {

// The columns of a library row that the sidebar edits, and where they go.
// Type, UID, parent, counts and the expander state are never written from
// a view.
struct EditableColumn
{
    // Null means that the column cannot be edited; setData refuses the edit on that.
    const char *field = nullptr;
    bool integer = false;
};

EditableColumn editableColumn(const QString &type, int column)
{
    const bool project = type == QLatin1String("P");
    const bool context = type == QLatin1String("C");
    if (!project && !context)
        return {};
    switch (column) {
    case ProjectListModel::NameColumn:
        return {project ? "name" : "subject", false};
    case ProjectListModel::CategoryColumn:
        // A context's column 4 shows its own type letter, which is not the
        // project's folder kind.
        return project ? EditableColumn{"category", true} : EditableColumn{};
    case ProjectListModel::FlaggedColumn:
        return {"flagged", true};
    case ProjectListModel::StatusColumn:
        return {"status", true};
    case ProjectListModel::RunstatusColumn:
        return project ? EditableColumn{"runstatus", true} : EditableColumn{};
    case ProjectListModel::ViewSettingsColumn:
        return {"viewsettings", false};
    default:
        return {};
    }
}

// Every type other than P yields the contexts table, so callers must rule out other types first:
// setData does it through editableColumn, removeRows by its own test.
LibraryWriter::Table editingTable(const QString &type)
{
    return type == QLatin1String("P") ? LibraryWriter::Table::Projects : LibraryWriter::Table::Contexts;
}

} // namespace

// ---- SQL utilities -------------------------------------------------------------

QString ProjectListModel::escapeString(const QString &text)
{
    return DBHandler::escapeString(text);
}

// ---- Change log ------------------------------------------------------------------

bool ProjectListModel::addChangeOnTableForUID(const QString &changetype, const QString &tablename,
                                              const QString &uid)
{
    return ChangeLog(m_db, privateCloudSyncController()).record(changetype, tablename, uid);
}

LibraryWriter ProjectListModel::writer() const
{
    return LibraryWriter(m_db, privateCloudSyncController());
}

// ---- Edits of a row --------------------------------------------------------------

bool ProjectListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The index must belong to this model. One from a proxy model is refused, as it would not lead
    // to one of the items here.
    Q_UNUSED(role)
    if (!index.isValid() || index.model() != this || !value.isValid())
        return false;
    ProjectItem *item = itemForIndex(index);
    const QString uid = item->data(UidColumn).toString();
    const QString type = item->data(TypeColumn).toString();
    const EditableColumn column = editableColumn(type, index.column());
    if (!column.field || uid.isEmpty())
        return false;

    const QString text = value.toString();
    // Integer columns are handed to the writer as int: a 2 with spaces around it is stored as 2.
    // Empty text or text that is no whole number ends the edit before anything is written.
    QVariant stored = text;
    if (column.integer) {
        bool ok = false;
        stored = text.trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    // The database goes first: if the write fails, the row still holds its previous value.
    if (!writer().setField(editingTable(type), QLatin1String(column.field), stored, uid))
        return false;

    item->setData(index.column(), text);
    emit dataChanged(index, index, {});
    // A change other than a rename is also reported for the row up to the view settings column, so
    // that cells drawn from the changed value are refreshed too.
    if (index.column() != NameColumn)
        emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), ViewSettingsColumn), {});
    return true;
}

// ---- Creation --------------------------------------------------------------------

QString ProjectListModel::createRowAndNode(const QModelIndex &at, bool asSibling, const QString &name,
                                           const QString &type, int category)
{
    // An invalid index, or one of another model, counts as no selection: the caller's type is
    // used, with no parent, level 0 and a place at the end of the list.
    ProjectItem *row = at.isValid() && at.model() == this ? itemForIndex(at) : nullptr;
    QString recordType = type;
    QString parentUID;
    int level = 0;
    int insertAfter = -1; // the row after whose subtree the new row goes; -1: at the end
    if (row) {
        const QString rowType = row->data(TypeColumn).toString();
        const QString rowUID = row->data(UidColumn).toString();
        const bool record = rowType == QLatin1String("P") || rowType == QLatin1String("C");
        if (record) {
            // The selected record's type overrides the type argument, so a context is never
            // created below a project or the other way round.
            recordType = rowType;
            insertAfter = at.row();
            if (asSibling) {
                // Beside the selection: under the selected record's own parent.
                parentUID = row->data(SuperUidColumn).toString();
                level = row->data(LevelColumn).toInt();
            } else {
                parentUID = rowUID;
                level = row->data(LevelColumn).toInt() + 1;
            }
        } else if (rowUID == ReservedUids::kProjects) {
            // The two section headers decide the type only; the new record has no parent, gets
            // level 0 and goes to the end.
            recordType = QStringLiteral("P");
        } else if (rowUID == ReservedUids::kContexts) {
            recordType = QStringLiteral("C");
        } else if (!asSibling) {
            // A section header or a fixed entry holds no records.
            return QString();
        }
    }

    const QString uid = XAFormats::createNewUID();
    QString stored;
    // A type other than P and C leaves stored empty, just as a failed write does, and the call
    // ends before a node exists.
    if (recordType == QLatin1String("P")) {
        stored = writer().createProject(uid, name, parentUID, category);
    } else if (recordType == QLatin1String("C")) {
        stored = writer().createContext(uid, name, parentUID);
    }
    if (stored.isEmpty())
        return QString();
    // Cleared only after the writer has received it, so the new node holds an empty parent instead
    // of an internal UID.
    if (ReservedUids::isInternal(parentUID))
        parentUID.clear();

    // The row goes after the subtree of the row it was made at, so the list
    // keeps showing every record followed by its descendants.
    int position = m_rootItem->childCount();
    // The row number is a position among the root's children only if the selected row sits
    // directly below the root; otherwise the new row goes to the end.
    if (insertAfter >= 0 && row->parent() == m_rootItem) {
        const int rowLevel = row->data(LevelColumn).toInt();
        // Skips the rows of the same type that lie deeper than the selected one. With the
        // selection at row 2, level 0, and levels 1, 2 and 0 in rows 3 to 5, position runs from 3
        // to 5, and the new row lands before the old row 5.
        position = insertAfter + 1;
        while (position < m_rootItem->childCount()
               && m_rootItem->child(position)->data(TypeColumn) == row->data(TypeColumn)
               && m_rootItem->child(position)->data(LevelColumn).toInt() > rowLevel)
            ++position;
    }
    const QString zero = QStringLiteral("0");
    // The values follow the model's column order, so one added or left out here shifts all the
    // columns after it.
    auto *node = new ProjectItem({name, recordType, uid, zero, QString::number(category), zero, zero, zero, zero, zero,
                                  zero, QString(), QString(), QString(), level, parentUID, false, false},
                                 m_rootItem);
    // The announced position has to be the one inserted at, and the child has to enter between the
    // two calls, or attached views and proxies lose track of the rows.
    beginInsertRows(QModelIndex(), position, position);
    m_rootItem->insertChild(position, node);
    endInsertRows();

    // A record that gets its first child needs its expander now, since the flag is otherwise set
    // only when rows are loaded.
    if (row && !asSibling && row->parent() == m_rootItem && !row->data(HasChildrenColumn).toBool()) {
        row->setData(HasChildrenColumn, true);
        const QModelIndex parentRow = index(row->row(), HasChildrenColumn);
        emit dataChanged(parentRow, parentRow, {});
    }
    return uid;
}

// The position is ignored, as the place follows from the parent and the order of the list. An
// empty result means that nothing was created.
QString ProjectListModel::appendRowAsChildReturningUID(int position, const QModelIndex &parent, const QString &name,
                                                       const QString &unused, const QString &type, int category)
{
    Q_UNUSED(position)
    Q_UNUSED(unused)
    return createRowAndNode(parent, false, name, type, category);
}

bool ProjectListModel::appendRowAsChild(int position, const QModelIndex &parent, const QString &name,
                                        const QString &unused, const QString &type, int category)
{
    return !appendRowAsChildReturningUID(position, parent, name, unused, type, category).isEmpty();
}

bool ProjectListModel::appendRowAsSibling(int position, const QModelIndex &index, const QString &name,
                                          const QString &unused, const QString &type, int category)
{
    Q_UNUSED(position)
    Q_UNUSED(unused)
    return !createRowAndNode(index, true, name, type, category).isEmpty();
}

QString ProjectListModel::appendProject(const QString &tag, const QString &super_uid)
{
    // Only the record is written and no row is inserted. The result is what the writer returns,
    // not simply the UID made here.
    const QString uid = XAFormats::createNewUID();
    return writer().createProject(uid, tag, super_uid);
}

QString ProjectListModel::appendContext(const QString &tag, const QString &super_uid)
{
    const QString uid = XAFormats::createNewUID();
    return writer().createContext(uid, tag, super_uid);
}

QString ProjectListModel::appendSwimlane(const QString &tag, const QString &super_uid, const QString &project_uid)
{
    const QString uid = XAFormats::createNewUID();
    return writer().createLane(uid, tag, super_uid, project_uid);
}

// ---- Removal ---------------------------------------------------------------------

bool ProjectListModel::removeProject(const QString &uid)
{
    // The reload rebuilds the list from the database, so indexes and item pointers held from
    // before must not be used afterwards.
    if (!writer().markDeleted(LibraryWriter::Table::Projects, uid))
        return false;
    fullReloadFromDB();
    return true;
}

bool ProjectListModel::removeContext(const QString &uid)
{
    if (!writer().markDeleted(LibraryWriter::Table::Contexts, uid))
        return false;
    fullReloadFromDB();
    return true;
}

bool ProjectListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    // Rows directly below the root are never removed this way.
    if (!parent.isValid() || parent.model() != this)
        return false;
    ProjectItem *parentItem = itemForIndex(parent);
    ProjectItem *item = parentItem->child(row);
    if (!item)
        return false;
    const QString uid = item->data(UidColumn).toString();
    const QString type = item->data(TypeColumn).toString();
    // Rows of other types, such as joined projects and lanes, are refused, because editingTable
    // would take them for contexts.
    if (type != QLatin1String("P") && type != QLatin1String("C"))
        return false;
    if (!writer().markDeleted(editingTable(type), uid))
        return false;
    // The item is detached between the two calls and deleted after them; removeChild does not free
    // it, so this method has to.
    beginRemoveRows(parent, row, row);
    parentItem->removeChild(item);
    endRemoveRows();
    delete item;
    return true;
}

// Takes a row out of the list without touching the database, so a later reload can bring it back.
bool ProjectListModel::removeRowFromView(int row, const QModelIndex &parent)
{
    ProjectItem *parentItem = itemForIndex(parent);
    ProjectItem *item = parentItem->child(row);
    if (!item)
        return false;
    // An invalid parent stands for the top level and is announced as the root index.
    beginRemoveRows(parent.isValid() && parent.model() == this ? parent : QModelIndex(), row, row);
    parentItem->removeChild(item);
    endRemoveRows();
    delete item;
    return true;
}
