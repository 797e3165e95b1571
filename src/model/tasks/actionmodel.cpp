/*
 * Presents one task list as a tree for Qt's item views. A constructor settles the view parameters
 * and creates the root, reloadItems fills in the rows, and index, parent and data then work on
 * node pointers carried inside the indexes. Loading can be put off: the first access to the root
 * through itemForIndex then triggers it, so tree access has to go that way. Long notes are held as
 * a head only and completed from the database when asked for. The model owns the root's tree and,
 * separately, nodes detached from it.
 */
#include "model/tasks/actionmodel.h"

#include "data/tasklookups.h"
#include "model/tasks/actionmodel_p.h"

#include "core/uiscale.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbschema.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString storedTextActionmodel(const QVariant &value)
{
    // NULL and the empty text look alike in the tree.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

namespace {

// Turns the long argument list into named fields. Many neighbouring arguments are plain integers,
// so two swapped ones would compile without a warning; the order here must match the constructor's
// call exactly.
TaskViewParameters viewFromArguments(const QString &selectedProjectUID, int loadflag,
                                     const QString &searchstring, const QDateTime &fromDate,
                                     const QDateTime &tillDate, int aidflag, int completedflag,
                                     int showTaskStructureFlag, const QString &scopebarProjectUID,
                                     const QString &scopebarContextUID, int sortOrder,
                                     int authenticationLevel, int inPlaceSubfoldersFilter,
                                     int reviewScope, int durationMin, int durationMax,
                                     int showRepeatTemplates, bool showRecentlyCompleted,
                                     const QString &swimLaneUID, int rowLimit,
                                     const QMap<QString, int> &searchFilters, int groupingStyle)
{
    TaskViewParameters view(selectedProjectUID, loadflag);
    view.searchstring = searchstring;
    view.fromDate = fromDate;
    view.tillDate = tillDate;
    view.aidflag = aidflag;
    view.completedflag = completedflag;
    view.showTaskStructureFlag = showTaskStructureFlag;
    view.scopebarProjectUID = scopebarProjectUID;
    view.scopebarContextUID = scopebarContextUID;
    view.sortOrder = sortOrder;
    view.authenticationLevel = authenticationLevel;
    view.inPlaceSubfoldersFilter = inPlaceSubfoldersFilter;
    view.reviewScope = reviewScope;
    view.durationMin = durationMin;
    view.durationMax = durationMax;
    view.showRepeatTemplates = showRepeatTemplates;
    view.showRecentlyCompleted = showRecentlyCompleted;
    view.swimLaneUID = swimLaneUID;
    view.rowLimit = rowLimit;
    view.searchFilters = searchFilters;
    view.groupingStyle = groupingStyle;
    return view;
}

} // namespace

// Positional form of the constructor below; it adds no behaviour of its own.
ActionModel::ActionModel(QSqlDatabase db, QString selectedProjectUID, int loadflag,
                         QString searchstring, QDateTime fromDate, QDateTime tillDate, int aidflag,
                         int completedflag, int showTaskStructureFlag, QString scopebarProjectUID,
                         QString scopebarContextUID, int sortOrder, int authenticationLevel,
                         int inPlaceSubfoldersFilter, int reviewScope, int durationMin,
                         int durationMax, int showRepeatTemplates, bool showRecentlyCompleted,
                         QString swimLaneUID, int rowLimit, QMap<QString, int> searchFilters,
                         int groupingStyle)
    : ActionModel(db, viewFromArguments(selectedProjectUID, loadflag, searchstring, fromDate,
                                        tillDate, aidflag, completedflag, showTaskStructureFlag,
                                        scopebarProjectUID, scopebarContextUID, sortOrder,
                                        authenticationLevel, inPlaceSubfoldersFilter, reviewScope,
                                        durationMin, durationMax, showRepeatTemplates,
                                        showRecentlyCompleted, swimLaneUID, rowLimit,
                                        searchFilters, groupingStyle))
{
}

// Unless the list UID is empty, the rows are read before this returns. The model gets no QObject
// parent, so whoever creates it has to delete it.
ActionModel::ActionModel(QSqlDatabase db, const TaskViewParameters &view)
    : QAbstractItemModel(nullptr)
    , m_db(db)
    , m_view(view)
{
    XADebug() << "ActionModel::ActionModel" << m_view.selectedProjectUID << m_view.loadflag;
    // The parameters are adjusted before reloadItems, which would otherwise load with the raw
    // values. A review scope of 0 counts as not chosen and becomes ByAnyDate.
    if (m_view.reviewScope == 0)
        m_view.reviewScope = TaskViewParameters::ByAnyDate;
    // Panels, quadrants and searches show no Recently Completed section.
    if (m_view.loadflag == TaskViewParameters::DashboardPanelView || TaskViewParameters::isQuadrant(m_view.loadflag)
        || !m_view.searchstring.isEmpty())
        m_view.showRecentlyCompleted = false;

    QList<QVariant> labels;
    for (const QString &label : headerLabels())
        labels << label;
    // The root's values are the column labels, which headerData returns. It must exist before the
    // load, since the rows hang below it.
    m_rootItem = new ActionItem(labels, nullptr);

    if (!m_view.selectedProjectUID.isEmpty())
        reloadItems();
}

// Runs the normal constructor with the list UID blanked, so its final test skips the load, then
// puts the UID back. For the UID P1 the model reports P1 at once but holds no rows until the root
// is first asked for.
ActionModel::ActionModel(QSqlDatabase db, const TaskViewParameters &view, DeferredLoad)
    : ActionModel(db, [view] {
        // Without its list the model reads nothing yet.
        TaskViewParameters unnamed = view;
        unnamed.selectedProjectUID.clear();
        return unnamed;
    }())
{
    m_view.selectedProjectUID = view.selectedProjectUID;
    // With no list named there is nothing to catch up on, so the flag stays false.
    m_loadDeferred = !m_view.selectedProjectUID.isEmpty();
}

void ActionModel::ensureLoaded() const
{
    if (!m_loadDeferred)
        return;
    // Cleared before the load, because reloading may itself ask for the root and would otherwise
    // come back in here without end.
    m_loadDeferred = false;
    // Reading the rows is what a reader of a loaded model never sees: the
    // same list, filled in now.
    const_cast<ActionModel *>(this)->reloadItems();
}

ActionModel::~ActionModel()
{
    // Detached nodes no longer hang below the root, so deleting the root would not reach them.
    freeDetachedItems();
    delete m_rootItem;
}

// ---- Record -------------------------------------------------------------

QString ActionModel::getFieldNameFromColumn(int column)
{
    // Both bounds are needed: the schema's list may be longer than the model's columns, and a name
    // beyond them would belong to no column here.
    if (column < 0 || column >= TaskColumnCount)
        return {};
    return DBSchema::taskRecordColumns().value(column);
}

int ActionModel::getColumnFromFieldName(const QString &name)
{
    // An unknown name gives -1 from indexOf, which passes the test and is returned as it is; a
    // schema column past the model's range is turned into -1 too.
    const int column = DBSchema::taskRecordColumns().indexOf(name);
    return column < TaskColumnCount ? column : -1;
}

QStringList ActionModel::headerLabels()
{
    // The record's column names, but for the first three.
    QStringList labels{QStringLiteral("Task"), QStringLiteral("Type"), QStringLiteral("UID")};
    // Three fixed labels plus the rest from ProjectUidColumn on give one label per record column,
    // in column order.
    labels << DBSchema::taskRecordColumns().mid(ProjectUidColumn, TaskColumnCount - ProjectUidColumn);
    return labels;
}

QList<QVariant> ActionModel::buildQListFromDBRecord(const QSqlQuery &query,
                                                    const QString &repeatDate) const
{
    // The query leads with uid, name, type; the record with name, type, uid.
    QList<QVariant> record;
    record.reserve(TaskColumnCount);
    // Query positions 1, 2, 0 become record columns 0, 1, 2. From ProjectUidColumn on, both sides
    // use the same position.
    record << storedTextActionmodel(query.value(1)) << storedTextActionmodel(query.value(2))
           << storedTextActionmodel(query.value(0));
    // Values are appended, not placed by number, so the loop and the two lines after it must cover
    // the columns without a gap: up to RepeatSuperUidColumn, then RepeatDtColumn, then
    // KanbanUidColumn.
    for (int column = ProjectUidColumn; column <= RepeatSuperUidColumn; ++column)
        record << storedTextActionmodel(query.value(column));
    // A given repeat date replaces the stored one, so one database row can yield records for
    // different dates.
    record << (repeatDate.isEmpty() ? storedTextActionmodel(query.value(RepeatDtColumn)) : repeatDate);
    record << storedTextActionmodel(query.value(KanbanUidColumn));
    return record;
}

QList<QVariant> ActionModel::loadItemByUID(const QString &uid) const
{
    XADebug() << "ActionModel::loadItemByUID" << uid;
    // No live-row filter: a task in the trash is read like any other.
    const SqlStatement statement = TaskViewQueries::taskRowSQL(uid);
    QSqlQuery query = execBound(statement.text(), statement.values());
    // Stays empty when no row has this UID; callers must check before reading columns.
    QList<QVariant> record;
    while (query.next())
        record = buildQListFromDBRecord(query, QString());
    return record;
}

// ---- Model state ----------------------------------------------------------

void ActionModel::reload()
{
    // Tells views to lay out again what is already in memory; nothing is read from the database.
    emit layoutChanged();
}

void ActionModel::reloadIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QAbstractItemModel *model = index.model();
    const QModelIndex topLeft = model->index(index.row(), 0, index.parent());
    const QModelIndex bottomRight = model->index(index.row(), KanbanUidColumn, index.parent());
    // The range runs from the first column to KanbanUidColumn. If the index's model has no such
    // column, only the first cell is announced.
    emit dataChanged(topLeft, bottomRight.isValid() ? bottomRight : topLeft);
}

// Builds a second model that reads its own rows; no nodes are shared and the caller owns it. The
// constructor still turns the Recently Completed section off for panels, quadrants and searches,
// whatever is asked for here. The push queue is not passed on.
ActionModel *ActionModel::duplicateCoreModel(bool showRecentlyCompleted) const
{
    TaskViewParameters view = m_view;
    view.showRecentlyCompleted = showRecentlyCompleted;
    auto *copy = new ActionModel(m_db, view);
    // Copies the raw value and not iconScale(), so a scale that was never set stays that way in
    // the copy.
    copy->setIconScale(m_iconScale);
    return copy;
}

void ActionModel::setPrivateCloudSyncController(PushQueue *controller)
{
    m_privateCloudSyncController = controller;
}

PushQueue *ActionModel::privateCloudSyncController() const
{
    return m_privateCloudSyncController;
}

void ActionModel::setIconScale(double scale)
{
    m_iconScale = scale;
}

double ActionModel::iconScale() const
{
    // Zero or a negative value means no scale of its own, and the application-wide factor applies.
    return m_iconScale > 0.0 ? m_iconScale : uiScaleFactor();
}

QString ActionModel::currentModelUID() const
{
    return m_view.selectedProjectUID;
}

QString ActionModel::selectedProjectUID() const
{
    return m_view.selectedProjectUID;
}

int ActionModel::currentModelType() const
{
    return m_view.loadflag;
}

QString ActionModel::searchString() const
{
    return m_view.searchstring;
}

QString ActionModel::getScopeBarProjectFilterUID() const
{
    return m_view.scopebarProjectUID;
}

QString ActionModel::getScopeBarContextFilterUID() const
{
    return m_view.scopebarContextUID;
}

bool ActionModel::isFlatModel() const
{
    return m_isFlatModel;
}

QString ActionModel::lastErrorMessage() const
{
    return m_lastErrorMessage;
}

void ActionModel::clearLastErrorMessage()
{
    m_lastErrorMessage.clear();
}

QSqlDatabase ActionModel::database() const
{
    return m_db;
}

void ActionModel::freeDetachedItems()
{
    qDeleteAll(m_detachedItems);
    // The list still holds the deleted pointers until it is cleared; without this a second call
    // would delete them again.
    m_detachedItems.clear();
}

// ---- Item-model surface ---------------------------------------------------

ActionItem *ActionModel::itemForIndex(const QModelIndex &index) const
{
    // An invalid index stands for the root, and this is where a deferred load happens. A valid
    // index needs no such check, because it can only come from rows already loaded. It must belong
    // to this model, as its pointer is cast unchecked.
    if (!index.isValid()) {
        ensureLoaded();
        return m_rootItem;
    }
    return static_cast<ActionItem *>(index.internalPointer());
}

QModelIndex ActionModel::index(int row, int column, const QModelIndex &parent) const
{
    // Row -1 names the root: not valid by the item-model rules, but it
    // carries this model, so a walk over the tree can start from it.
    if (row == -1)
        return createIndex(-1, 0, nullptr);
    // hasIndex asks rowCount and columnCount, so even this bounds check can set off the deferred
    // load.
    if (row < 0 || !hasIndex(row, column, parent))
        return {};
    ActionItem *child = itemForIndex(parent)->child(row);
    if (!child)
        return {};
    return createIndex(row, column, child);
}

QModelIndex ActionModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    ActionItem *parentItem = itemForIndex(index)->parent();
    // Top-level rows report no parent: the root is never shown as a row of its own.
    if (!parentItem || parentItem == m_rootItem)
        return {};
    // An index needs the parent's row among its own siblings, hence the question to the parent
    // node and not to the child. A negative row means the node is not in its parent's list.
    const int row = parentItem->row();
    if (row < 0)
        return {};
    // Always column 0, the column rowCount lets children hang from.
    return createIndex(row, 0, parentItem);
}

int ActionModel::rowCount(const QModelIndex &parent) const
{
    // Subtasks hang below the first column only, as item views expect.
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int ActionModel::columnCount(const QModelIndex &parent) const
{
    // The width is the number of values in the node itself; for an invalid index that is the
    // root's label count.
    return itemForIndex(parent)->columnCount();
}

QVariant ActionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ActionItem *item = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The note is the one column whose stored value may be cut short, so reading it can cost a
        // database query; the others come straight from the node.
        if (index.column() == CommentColumn)
            return wholeNote(item);
        return item->data(index.column());
    case NameRole:
        return item->data(NameColumn);
    case UidRole:
        return item->data(UidColumn);
    case ReviewDtsRole:
        return item->data(ReviewDtColumn);
    case ReviewDtRole: {
        // ReviewDtsRole above returns the stored text, this role a QDateTime. An empty text gives
        // an invalid variant, so a view can tell no date from a date.
        const QString text = item->data(ReviewDtColumn).toString();
        if (text.isEmpty())
            return {};
        return XAFormats::sqlDateToQDateTime(text);
    }
    default:
        return {};
    }
}

QString ActionModel::wholeNote(const ActionItem *item) const
{
    const QString note = item->data(CommentColumn).toString();
    // One character more than the head length marks a note that was cut. If the head length were
    // 100, a note of 100 characters would be complete, while 101 characters mean there may be more
    // to fetch.
    if (note.size() != kNoteHeadLength + 1)
        return note;
    // A list read only the head of a long note: the rest is read once, when
    // someone asks for it, and kept with the row.
    const QVariant stored = TaskLookups(m_db).wholeComment(item->data(UidColumn).toString());
    // If the lookup yields no value, the head is returned and the row is left unchanged, so a
    // later read can try again.
    if (!stored.isValid())
        return note;
    const QString whole = stored.toString();
    // The model owns its rows; keeping what was read changes no answer.
    const_cast<ActionItem *>(item)->setData(CommentColumn, whole);
    return whole;
}

QString ActionModel::noteHead(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    // Reads no database, which suits painting many rows. Once wholeNote has filled in the row,
    // this returns the full text and not just its head.
    return itemForIndex(index)->data(CommentColumn).toString();
}

QVariant ActionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Reads the root directly and not through itemForIndex: the labels are there from construction
    // on, so asking for a header does not start a deferred load.
    return m_rootItem->data(section);
}

Qt::ItemFlags ActionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The same flags go to every valid index, header rows included; the kind of row is not looked
    // at.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ActionModel::roleNames() const
{
    return taskRoleNames();
}
