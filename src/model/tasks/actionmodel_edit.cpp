/*
 * Writes edits of existing tasks to the database and keeps the shown tree in step. The task
 * setters turn away uids that name no task, bring dates into SQL text and write through
 * setColumnForUID or TaskEditWriter. They differ in how the tree follows: setData changes the node
 * in place and signals it, some setters read one row again, others reload the tree, and those for
 * start date, end date and uid lists leave the refresh to the caller. removeRows marks tasks as
 * deleted before their nodes go, while moveRowNoDB rearranges nodes without any write.
 */
#include "model/tasks/actionmodel.h"

#include "data/taskeditwriter.h"

#include "core/reserveduids.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"
#include "model/tasks/logging.h"

#include <QSqlQuery>

// ---- Private helpers ----------------------------------------------------------

void ActionModel::announceLayoutChange()
{
    // Nothing is moved between the two signals. Sent as a pair after a finished change, they make
    // attached views lay out their rows afresh.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

// Gate for the writing methods: a uid that TaskUid does not accept, such as that of a header row,
// has no task record to change.
bool ActionModel::isWritableTaskUID(const QString &uid)
{
    return TaskUid::of(uid).has_value();
}

// Null and empty text both become a typed SQL NULL, so clearing a date or a parent leaves no empty
// string in the column.
QVariant ActionModel::textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

QString ActionModel::shareTagForProject(const QString &projectuid) const
{
    return TaskEditWriter(m_db).projectShareTag(projectuid);
}

// An empty date clears the column to NULL. The shown tree is not refreshed here; callers that need
// it do so themselves.
bool ActionModel::setTaskDateColumn(const QString &column, const QString &sqldts,
                                    const QString &uid)
{
    if (!isWritableTaskUID(uid))
        return false;
    return setColumnForUID(QStringLiteral("aiitems"), column, textOrNull(sqldts), uid);
}

bool ActionModel::setTaskColumnForUIDList(const QString &column, const QVariant &value,
                                          const QStringList &uids)
{
    // One unit of work for the whole list: every task changes, each with its
    // change-log entry in list order, or none does.
    QStringList writable;
    // Uids that name no task are skipped and do not fail the call: a selection of four tasks and
    // one header changes the four tasks.
    for (const QString &uid : uids) {
        if (isWritableTaskUID(uid))
            writable << uid;
    }
    return TaskEditWriter(m_db, m_privateCloudSyncController).setColumnForAll(column, value, writable);
}

// ---- setData ------------------------------------------------------------------

bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A write under any role is treated as an edit of the stored value.
    Q_UNUSED(role)
    if (!index.isValid() || index.model() != this)
        return false;
    // Built-in lists and header rows are no records: an edit of one would
    // reach the push queue as a change of a task that does not exist.
    const std::optional<TaskUid> task = TaskUid::of(index.sibling(index.row(), UidColumn).data().toString());
    if (!task)
        return false;
    return setTaskData(index, *task, value);
}

// Stores one cell and then updates its node. The database comes first, so a refused write leaves
// the tree as it was.
bool ActionModel::setTaskData(const QModelIndex &index, const TaskUid &task, const QVariant &value)
{
    if (!value.isValid() || !index.isValid() || index.model() != this)
        return false;
    ActionItem *item = itemForIndex(index);
    const int column = index.column();
    // The field name is empty for a column without a database field, and such a cell cannot be
    // edited.
    const QString field = getFieldNameFromColumn(column);
    // Header rows hold one value less than task rows.
    if (field.isEmpty() || column >= item->columnCount())
        return false;
    const QString &uid = task.text();
    // The parent column is re-parenting too: never below the own subtree.
    if (column == SuperUidColumn && !value.toString().isEmpty()
        && isUIDSuperOfUID(uid, value.toString()))
        return false;

    // Two forms of the value are kept: one bound to the statement and one for the node. A date
    // becomes the same SQL text in both, while the number 3 is bound as "3" and stays a number in
    // the node.
    QVariant bound;
    QVariant stored = value;
    if (value.isNull()) {
        // NULL reads back as the empty text, as a load shows it.
        bound = QVariant(QVariant::String);
        stored = QString();
    } else if (value.type() == QVariant::DateTime) {
        const QString text = XAFormats::qDateTimeToSQLDate(value.toDateTime());
        bound = textOrNull(text);
        stored = text;
    } else {
        bound = value.toString();
    }
    if (!setColumnForUID(QStringLiteral("aiitems"), field, bound, uid))
        return false;

    item->setData(column, stored);
    emit dataChanged(index, index);
    // The second signal has the views redraw the span from name to duration, beyond the one edited
    // cell.
    emit dataChanged(index.sibling(index.row(), NameColumn),
                     index.sibling(index.row(), DurationColumn));
    // The repeat rule is read after the node has changed. A rule that has just been cleared
    // therefore no longer updates the visible instances; the signal below still reports the
    // change.
    if (!item->data(RepeatColumn).toString().isEmpty())
        updateVisibleRepeatInstances(m_rootItem, uid, column,
                                     QVariant(item->data(column).toString()));
    // Start and end dates count as part of the repeat pattern, so they raise the same signal as
    // the rule itself.
    if (column == StartDtColumn || column == EndDtColumn || column == RepeatColumn)
        emit repeatPatternChanged();
    else if (column == ReviewDtColumn)
        emit reviewDateChanged();
    return true;
}

// ---- Setters by UID -------------------------------------------------------------

bool ActionModel::setInformOnProgressForUID(const QString &informOnProgress, const QString &uid)
{
    // The share tag follows the project on every device; it is not a change
    // of its own.
    if (isWritableTaskUID(uid))
        TaskEditWriter(m_db).setShareTagUnlogged(
            uid, QString(informOnProgress.isNull() ? QLatin1String("") : informOnProgress));
    return true;
}

bool ActionModel::setProjectTitleForProjectUID(const QString &title, const QString &projectuid,
                                               bool invalidatesModel)
{
    if (!setProjectNameForProjectUID(projectuid, title))
        return false;
    // The title is read again from the database before the layout change is announced, so the
    // views lay out rows that already carry the new name.
    reloadItems();
    if (invalidatesModel)
        announceLayoutChange();
    return true;
}

bool ActionModel::setReviewDateForUID(const QString &sqldts, const QString &uid)
{
    if (!setTaskDateColumn(QStringLiteral("review_dt"), sqldts, uid))
        return false;
    // One row is read again instead of the whole list.
    reloadItemAtIndex(indexForUID(uid, QString()));
    return true;
}

bool ActionModel::setReviewDateForUID(const QDateTime &nextreview, const QString &uid)
{
    return setReviewDateForUID(XAFormats::qDateTimeToSQLDate(nextreview), uid);
}

// Writes the date for the whole list in one unit and reads no row again; the caller refreshes the
// view.
bool ActionModel::setReviewDateForUIDList(const QString &sqldts, const QStringList &uids)
{
    return setTaskColumnForUIDList(QStringLiteral("review_dt"), textOrNull(sqldts), uids);
}

bool ActionModel::setReviewDateForUIDList(const QDateTime &nextreview, const QStringList &uids)
{
    return setReviewDateForUIDList(XAFormats::qDateTimeToSQLDate(nextreview), uids);
}

// Unlike the review date, the start date is written without reading the row again.
bool ActionModel::setStartDateForUID(const QString &sqldts, const QString &uid)
{
    return setTaskDateColumn(QStringLiteral("start_dt"), sqldts, uid);
}

bool ActionModel::setStartDateForUID(const QDateTime &date, const QString &uid)
{
    return setStartDateForUID(XAFormats::qDateTimeToSQLDate(date), uid);
}

bool ActionModel::setEndDateForUID(const QString &sqldts, const QString &uid)
{
    return setTaskDateColumn(QStringLiteral("end_dt"), sqldts, uid);
}

bool ActionModel::setEndDateForUID(const QDateTime &date, const QString &uid)
{
    return setEndDateForUID(XAFormats::qDateTimeToSQLDate(date), uid);
}

bool ActionModel::setDurationForUID(const QString &duration, const QString &uid)
{
    // The uid is tested first, so for a header row no statement is run.
    if (!isWritableTaskUID(uid)
        || !setColumnForUID(QStringLiteral("aiitems"), QStringLiteral("duration"),
                            textOrNull(duration), uid))
        return false;
    reloadItemAtIndex(indexForUID(uid, QString()));
    return true;
}

bool ActionModel::setDurationForUIDList(const QString &duration, const QStringList &uids)
{
    return setTaskColumnForUIDList(QStringLiteral("duration"), textOrNull(duration), uids);
}

// A null comment is turned into empty text because setValueForUID would store a null value as
// NULL.
bool ActionModel::setCommentForUID(const QString &uid, const QString &comment)
{
    return setValueForUID(uid, QStringLiteral("comment"),
                          QString(comment.isNull() ? QLatin1String("") : comment));
}

// Stores the note and the mark for HTML together. The mark is written second, and only if the note
// was stored, so a refused note does not change how the old one is marked.
bool ActionModel::setHTMLNoteForUID(const QString &uid, const QString &html)
{
    const QModelIndex row = indexForUID(uid, QString());
    if (!row.isValid()) {
        // No row shows the task: nothing here to read again, and a reload
        // would cost the list its selection.
        if (!isWritableTaskUID(uid))
            return false;
        return setColumnForUID(QStringLiteral("aiitems"), QStringLiteral("comment"), html, uid)
               && setColumnForUID(QStringLiteral("aiitems"), QStringLiteral("delegatedto"), QStringLiteral("1"), uid);
    }
    // Going through setData updates the shown node in place and needs no reload.
    return setData(row.sibling(row.row(), getColumnFromFieldName(QStringLiteral("comment"))), html, Qt::EditRole)
           && setData(row.sibling(row.row(), getColumnFromFieldName(QStringLiteral("delegatedto"))),
                      QStringLiteral("1"), Qt::EditRole);
}

bool ActionModel::setFlagForUID(const QString &uid, int flag)
{
    return setValueForUID(uid, QStringLiteral("flagged"), QString::number(flag));
}

bool ActionModel::setPriorityForUID(const QString &uid, int priority)
{
    return setValueForUID(uid, QStringLiteral("priority"), QString::number(priority));
}

bool ActionModel::setValueForUID(const QString &uid, const QString &field, const QVariant &value)
{
    // The field reaches the statement as a name: only task columns pass.
    if (!isWritableTaskUID(uid) || getColumnFromFieldName(field) < 0) {
        qCWarning(lcModelTasks) << "ActionModel: refused write of" << field << "for" << uid;
        return false;
    }
    // NULL is the starting value, so a null input needs no branch of its own. Dates become SQL
    // text and other values their plain text: a flag of 1 is bound as "1".
    QVariant bound = QVariant(QVariant::String);
    if (value.type() == QVariant::DateTime)
        bound = textOrNull(XAFormats::qDateTimeToSQLDate(value.toDateTime()));
    else if (!value.isNull())
        bound = value.toString();
    if (!setColumnForUID(QStringLiteral("aiitems"), field, bound, uid))
        return false;
    // The whole tree is loaded again, which can cost the list its selection; setHTMLNoteForUID
    // avoids this path for that reason.
    reloadItems();
    return true;
}

// ---- Re-parenting ---------------------------------------------------------------

bool ActionModel::setSuperUIDForUID(const QString &super_uid, const QString &uid,
                                    const QString &projectuid, bool disableReload)
{
    if (!isWritableTaskUID(uid))
        return false;
    // A pseudo row is no parent: the task goes to the top level.
    const QString parent = isWritableTaskUID(super_uid) ? super_uid : QString();
    // Below its own subtree the task would lose its place in every tree.
    if (!parent.isEmpty() && isUIDSuperOfUID(uid, parent)) {
        qCWarning(lcModelTasks) << "ActionModel: refused to put" << uid << "below its own subtree" << parent;
        return false;
    }

    // The writer is given two different kinds of nothing: an invalid value when no project was
    // named, and a string NULL when the named project has no share tag.
    const QVariant shareTag = projectuid.isEmpty() ? QVariant() : textOrNull(shareTagForProject(projectuid));
    if (!TaskEditWriter(m_db, m_privateCloudSyncController).setParent(uid, textOrNull(parent), projectuid, shareTag))
        return false;
    // With the reload disabled, the tree keeps showing the old parent until the caller loads it
    // again.
    if (!disableReload) {
        reloadItems();
        announceLayoutChange();
    }
    return true;
}

bool ActionModel::setSuperUIDForUID(const QModelIndex &super_index, const QString &uid,
                                    const QString &projectuid)
{
    QString parent;
    if (super_index.isValid() && super_index.model()) {
        // The uid is read through the index's own model, so an index from a model other than this
        // one works too if its columns are the same. A section header, like an invalid index,
        // means the top level.
        parent = super_index.model()
                     ->index(super_index.row(), UidColumn, super_index.parent())
                     .data()
                     .toString();
        if (parent == ReservedUids::kSectionHeader)
            parent.clear();
    }
    const bool written = setSuperUIDForUID(parent, uid, projectuid, false);
    // The successful write announced its own layout change after the
    // reload; a refused one still closes what the views were told.
    if (!written)
        announceLayoutChange();
    return written;
}

// ---- Rows of the shown tree -------------------------------------------------------

bool ActionModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Just the first column has children, and the range must fit: with 5 rows, removing 2 from row
    // 3 passes, removing 3 is refused.
    if (row < 0 || count < 1 || parent.column() > 0 || row + count > rowCount(parent))
        return false;
    ActionItem *parentItem = itemForIndex(parent);
    QStringList uids;
    for (int r = row; r < row + count; ++r)
        uids << parentItem->child(r)->data(UidColumn).toString();

    // Header rows and tasks already in the trash write nothing; an
    // occurrence row trashes the repeating task it stands for.
    DBTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    for (const QString &uid : qAsConst(uids))
        checkAndMarkAsDeleted(uid);
    if (!transaction.commit())
        return false;

    // The nodes go after the commit, so a failed commit leaves the rows standing. The last row is
    // inclusive: row 3 and count 2 give 3 to 4.
    beginRemoveRows(parent, row, row + count - 1);
    for (int r = 0; r < count; ++r) {
        // The same row is taken each time, because the following siblings move up when a child
        // leaves.
        ActionItem *child = parentItem->child(row);
        parentItem->removeChild(child);
        // The detached node is kept, not deleted here, so a pointer still held to it stays valid.
        m_detachedItems.append(child);
    }
    endRemoveRows();
    return true;
}

// Moves a row among its siblings in the shown tree alone. Different parents or an unchanged place
// return true with nothing moved.
bool ActionModel::moveRowNoDB(const QModelIndex &sourceParent, int src,
                              const QModelIndex &destinationParent, int dst)
{
    if (sourceParent != destinationParent || src == dst)
        return true;
    if (sourceParent.column() > 0)
        return false;
    ActionItem *parentItem = itemForIndex(sourceParent);
    if (src < 0 || src >= parentItem->childCount() || dst < 0 || dst > parentItem->childCount())
        return false;
    // Qt refuses a move that changes nothing: from row 2 to destination 3 is the row's own place,
    // and the method returns false.
    if (!beginMoveRows(sourceParent, src, src, destinationParent, dst))
        return false;
    // The node moves itself, so its subtasks go with it.
    ActionItem *moved = parentItem->child(src);
    parentItem->removeChild(moved);
    // The destination counts rows as they stood before the removal, so a move downwards loses one.
    // In A B C D E, moving row 1 to 4 inserts B at 3 and gives A C D B E.
    parentItem->insertChild(dst > src ? dst - 1 : dst, moved);
    endMoveRows();
    return true;
}
