/*
 * Presents projects, contexts or the mixed library as a tree of ProjectItem rows below a root that
 * holds the header labels. All constructors end in one that restores the collapsed entries, loads
 * the rows from the database and then connects to the CountLedger. A reload replaces all rows
 * within one model reset, using the settings kept in members. Views read the rows through data(),
 * which maps roles to columns, and changes of look are announced without a reload. Lookups by UID
 * or name search the loaded rows, while the UID lists of a project are queried from the database.
 */
#include "model/library/projectlistmodel.h"

#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/projecttreequeries.h"
#include "model/library/projectitem.h"

#include <QColor>
#include <QIcon>
#include <QSize>

namespace {

// The position in this table is the column number, so the order has to follow the column constants
// that data() uses: column 0 is "name", column 3 is "COUNT".
const char *const kFieldNames[] = {"name", "type", "uid", "COUNT", "category",
                                   "flagged", "status", "runstatus", "task_priority", "task_type",
                                   "viewsettings", "informonprogress", "publish_flag", "i_shared_it", "LEVEL",
                                   "super_uid", "hasChildren", "isOpened"};

// The labels follow the order of kFieldNames. The assertion below counts only the field names, so
// a new column needs its label added here by hand.
const char *const kHeaderLabels[] = {"Project", "Type", "ID", "count", "category",
                                     "flagged", "status", "runstatus", "task_priority", "task_type",
                                     "viewsettings", "informonprogress", "publish_flag", "i_shared_it", "LEVEL",
                                     "super_uid", "hasChildren", "isOpened"};

static_assert(sizeof(kFieldNames) / sizeof(kFieldNames[0]) == ProjectListModel::LibraryColumnCount,
              "one field name per library column");

// Row heights by font-size index: rows directly below the root, deeper rows.
const int kTopRowHeights[] = {26, 28, 30};
// Both height tables are indexed by m_fontSizeIndex, which data() first checks to be 0 to 2; a
// further font size needs an entry in each table and a wider check.
const int kChildRowHeights[] = {20, 21, 24};

} // namespace

// One sort order serves projects and contexts alike here, and paused, canceled and completed
// projects are all shown. The LoadOptions constructors let a caller choose these separately.
ProjectListModel::ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring,
                                   int sortOrder, int authenticationLevel, int modelType,
                                   const QString &quickAccessFilter, bool includeInbox, bool includeTopLevel,
                                   QObject *parent)
    : ProjectListModel(db, selectedProjectUID, searchstring, LoadOptions{sortOrder, sortOrder, true, true, true},
                       authenticationLevel, modelType, quickAccessFilter, includeInbox, includeTopLevel, parent)
{}

// For a list without a selected project or search text: the inbox is included, the top-level entry
// is not.
ProjectListModel::ProjectListModel(QSqlDatabase db, const LoadOptions &options, int authenticationLevel,
                                   int modelType, const QString &quickAccessFilter, QObject *parent)
    : ProjectListModel(db, QString(), QString(), options, authenticationLevel, modelType, quickAccessFilter, true,
                       false, parent)
{}

ProjectListModel::ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring,
                                   const LoadOptions &options, int authenticationLevel, int modelType,
                                   const QString &quickAccessFilter, bool includeInbox, bool includeTopLevel,
                                   QObject *parent)
    : QAbstractItemModel(parent)
    , m_db(db)
    , m_searchstring(searchstring)
    , m_authenticationLevel(authenticationLevel)
    , m_includeInbox(includeInbox)
    , m_includeTopLevel(includeTopLevel)
    , m_showPausedProjects(options.showPaused)
    , m_showCanceledProjects(options.showCanceled)
    , m_showCompletedProjects(options.showCompleted)
    , m_projectSortOrder(options.projectSortOrder)
    , m_contextSortOrder(options.contextSortOrder)
    , m_modelType(modelType)
    , m_quickAccessFilter(quickAccessFilter)
    , m_selectedProjectUID(selectedProjectUID)
{
    QVector<QVariant> headers;
    for (const char *label : kHeaderLabels)
        headers.append(QString::fromLatin1(label));
    // Has to exist before the load below, which takes the old rows from it and hangs the new ones
    // under it.
    m_rootItem = new ProjectItem(headers);

    // The saved list applies to the first build already: a sidebar built
    // once at start-up shows the entries the user left collapsed.
    switch (m_modelType) {
    case LibraryModel:
        loadFocusTreeCollapsedState(false);
        break;
    case ProjectsModel:
        loadProjectTreeCollapsedState(false);
        break;
    case ContextsModel:
        loadContextTreeCollapsedState(false);
        break;
    // Other kinds, such as the project picker, start without a saved collapsed state.
    default:
        break;
    }
    fullReloadFromDB();
    // Connected after the first load, so applyCountChanges() is not called by this signal before
    // the rows are there.
    connect(CountLedger::instance(), &CountLedger::countsChanged, this, &ProjectListModel::applyCountChanges);
    // After a write the ledger did not see, a recount counts again.
    connect(CountLedger::instance(), &CountLedger::countsUnseen, this, [this](const QString &connectionName) {
        // The ledger is one instance shared by all models, so a signal about another connection
        // must not discard this model's moved counts.
        if (connectionName == m_db.connectionName())
            m_movedCounts.clear();
    });
}

ProjectListModel::~ProjectListModel()
{
    delete m_rootItem;
}

// ---- Columns and roles -----------------------------------------------------

QString ProjectListModel::getFieldNameFromColumn(int column)
{
    if (column < 0 || column >= LibraryColumnCount)
        return QString();
    return QString::fromLatin1(kFieldNames[column]);
}

int ProjectListModel::getColumnFromFieldName(const QString &name)
{
    for (int column = 0; column < LibraryColumnCount; ++column) {
        // The comparison is case-sensitive: "COUNT" gives 3, while the header label "count" gives
        // -1.
        if (name == QLatin1String(kFieldNames[column]))
            return column;
    }
    return -1;
}

QHash<int, QByteArray> ProjectListModel::roleNames() const
{
    return libraryRoleNames();
}

QVariant ProjectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ProjectItem *item = itemForIndex(index);
    if (!item)
        return QVariant();
    // Rows directly below the root are drawn as headings: dark gray and higher than the deeper
    // rows.
    const bool topRow = item->parent() == m_rootItem;

    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->data(index.column());
    case Qt::DecorationRole:
        return QIcon();
    case Qt::ForegroundRole:
        return topRow ? QColor(Qt::darkGray) : QColor(Qt::black);
    case Qt::SizeHintRole:
        // Any font-size index is accepted by setFontSizeByIndex(), so the range is checked here
        // before the tables are read. Index 1 gives 28 for a top row and 21 for a deeper one; an
        // index out of range gives an invalid size, which leaves the height to the view.
        if (m_fontSizeIndex < 0 || m_fontSizeIndex > 2)
            return QSize(-1, -1);
        return QSize(-1, topRow ? kTopRowHeights[m_fontSizeIndex] : kChildRowHeights[m_fontSizeIndex]);
    case SubjectRole:
    case NameRole:
        return item->data(NameColumn);
    case SubtitleRole:
        return QString();
    case LevelRole:
        return item->data(LevelColumn).toInt();
    case IsOpenedRole:
        return item->data(IsOpenedColumn).toBool();
    case HasChildrenRole:
        return item->data(HasChildrenColumn).toBool();
    case UidRole:
        return item->data(UidColumn);
    case SuperUidRole:
        return item->data(SuperUidColumn);
    case CountRole:
        return item->data(CountColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        // The last argument is true for the selected icon whatever the setting is, and for the
        // normal icon only when setIconColorIsWhite(true) was called.
        return XAFormats::projectIconPath(item->data(UidColumn).toString(), item->data(TypeColumn).toString(),
                                          item->data(CategoryColumn).toString(), item->data(FlaggedColumn).toString(),
                                          0, role == IconPathSelectedRole || m_iconsWhite);
    case StatusRole:
        return item->data(StatusColumn);
    case RunstatusRole:
        return item->data(RunstatusColumn);
    case ViewSettingsRole:
        return item->data(ViewSettingsColumn).toInt();
    case InformOnProgressRole:
        return item->data(InformOnProgressColumn);
    case PublishFlagRole:
        return item->data(PublishFlagColumn);
    case ISharedItRole:
        return item->data(ISharedItColumn);
    case ModelTypeRole:
        // The project picker reports the same letter as the project list, so a view cannot tell
        // these two apart by this role.
        switch (m_modelType) {
        case LibraryModel:
            return QStringLiteral("F");
        case ProjectsModel:
        case ProjectPickerModel:
            return QStringLiteral("P");
        case ContextsModel:
            return QStringLiteral("C");
        default:
            return QString();
        }
    case ItemTypeRole:
        return item->data(TypeColumn).toString();
    default:
        return QVariant();
    }
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags ProjectListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// ---- Navigation ------------------------------------------------------------

ProjectItem *ProjectListModel::itemForIndex(const QModelIndex &index) const
{
    // An invalid index, or one of another model, stands for the root. That lets index(),
    // rowCount() and columnCount() treat the top level like any other node.
    if (index.isValid() && index.model() == this)
        return static_cast<ProjectItem *>(index.internalPointer());
    return m_rootItem;
}

QModelIndex ProjectListModel::index(int row, int column, const QModelIndex &parent) const
{
    // Rejects positions outside the current row and column counts before the child is looked up.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    ProjectItem *child = itemForIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ProjectItem *parentItem = itemForIndex(index)->parent();
    // Rows directly below the root must report an invalid parent, because the root itself has no
    // index.
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    // The parent's index is always built with column 0, the only column that has children;
    // rowCount() keeps to the same rule.
    return createIndex(parentItem->row(), 0, parentItem);
}

int ProjectListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemForIndex(parent)->childCount();
}

int ProjectListModel::columnCount(const QModelIndex &parent) const
{
    return itemForIndex(parent)->columnCount();
}

QModelIndex ProjectListModel::indexForUID(const QString &uid) const
{
    if (!m_rootItem)
        return QModelIndex();
    return parseIndexForUID(m_rootItem, uid);
}

// Searches depth first, a row before the rows below it, and returns the first match, so of two
// rows with the same UID the upper one wins. The cost grows with the number of loaded rows.
QModelIndex ProjectListModel::parseIndexForUID(ProjectItem *node, const QString &uid) const
{
    if (!node)
        return QModelIndex();
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        // The row in the index is the position among the siblings, not in the whole tree, as
        // index() and parent() expect it.
        if (child->data(UidColumn).toString() == uid)
            return createIndex(row, 0, child);
        if (child->childCount() > 0) {
            const QModelIndex found = parseIndexForUID(child, uid);
            if (found.isValid())
                return found;
        }
    }
    return QModelIndex();
}

QString ProjectListModel::uidForName(const QString &name) const
{
    const QString wanted = name.trimmed();
    // Without this test an empty search would match the first row that has a blank name.
    if (!m_rootItem || wanted.isEmpty())
        return QString();
    return parseUIDForName(m_rootItem, wanted);
}

QString ProjectListModel::parseUIDForName(ProjectItem *node, const QString &name) const
{
    if (!node)
        return QString();
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        // Spaces at both ends and upper or lower case do not count: " Home " finds a row named
        // "home". With duplicate names the first one in tree order wins.
        if (child->data(NameColumn).toString().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return child->data(UidColumn).toString();
        const QString found = parseUIDForName(child, name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// ---- Reload and settings ---------------------------------------------------

void ProjectListModel::fullReloadFromDB()
{
    XADebug() << "ProjectListModel::fullReloadFromDB" << m_modelType;
    beginResetModel();
    // The old rows go after the reset has ended: views may still ask for
    // them until endResetModel.
    const QVector<ProjectItem *> oldRows = m_rootItem->takeChildren();
    m_buildCache = BuildCache();
    // The cache is active for this one build only.
    m_buildCache.active = true;
    setupModelDataFromDatabase(m_db, m_rootItem, QString(), m_selectedProjectUID, 0, m_searchstring,
                               m_authenticationLevel, m_modelType);
    // Dropped as soon as the build is done, so that nothing read for it can serve a later reload,
    // when the database may hold other values.
    m_buildCache = BuildCache();
    endResetModel();
    qDeleteAll(oldRows);
}

void ProjectListModel::fullReloadFromDBWithSearch(const QString &searchstring)
{
    // The text stays in force: later calls of fullReloadFromDB() filter by it too, until another
    // text, or an empty one, is set here.
    m_searchstring = searchstring;
    fullReloadFromDB();
}

void ProjectListModel::reloadAndAnnounce()
{
    fullReloadFromDB();
    // Sent after the model reset has ended, so receivers already find the new rows.
    // fullReloadFromDB() does not send it, so callers that need the signal must come through here.
    emit projectListDidReload();
}

void ProjectListModel::changeDB(QSqlDatabase db, bool reload)
{
    // Without a reload the old rows stay in the model, while the UID lists below and the
    // connection check for unseen counts already go by the new connection.
    m_db = db;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setQuickAccessLoader(const QString &code)
{
    // Only stored; the rows stay as they are until the caller reloads.
    m_quickAccessFilter = code;
}

void ProjectListModel::setFontSizeByIndex(int index)
{
    m_fontSizeIndex = index;
    // The size hints depend on the index just set, so the views are told to lay out the rows
    // again; the rows themselves are not reloaded.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

// A new look changes what the rows show, never which rows there are or
// where they stand: the change is announced as one that keeps the rows, so
// the views read every row again in place instead of making each one anew
// (which, applied at every start and to all three sidebars, cost more than
// the rest of applying the display settings).
void ProjectListModel::announceLookChanged()
{
    // The empty parent list stands for the whole tree, not just for some of its branches.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ProjectListModel::setIconStyleByIndex(int index)
{
    m_iconStyleIndex = index;
    announceLookChanged();
}

void ProjectListModel::setIconColorIsWhite(bool white)
{
    m_iconsWhite = white;
    // IconPathRole now gives other paths; the path for selected rows does not depend on this
    // setting.
    announceLookChanged();
}

void ProjectListModel::setPrivateCloudSyncController(PushQueue *controller)
{
    m_privateCloudSyncController = controller;
    // The guarded pointer tells the getter whether the queue still exists. For a queue that is not
    // a QObject it is null from the start, and the getter returns null as well.
    m_privateCloudSyncObject = dynamic_cast<QObject *>(controller);
}

PushQueue *ProjectListModel::privateCloudSyncController() const
{
    return m_privateCloudSyncObject ? m_privateCloudSyncController : nullptr;
}

// ---- UID lists of one project ----------------------------------------------

QStringList ProjectListModel::getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db) const
{
    // A valid connection from the caller wins; a default-constructed QSqlDatabase falls back to
    // the model's own. The two methods below choose in the same way.
    return ProjectTreeQueries::subprojectUIDs(db.isValid() ? db : m_db, uid);
}

QStringList ProjectListModel::getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db) const
{
    // Asks the database rather than the loaded rows, so neither the search text nor collapsed
    // entries affect the result.
    return ProjectTreeQueries::taskUIDs(db.isValid() ? db : m_db, uid);
}

QStringList ProjectListModel::getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db) const
{
    // isValid() only says that the connection has a driver, not that it is open, so a closed
    // connection passed in is still used instead of the model's own.
    return ProjectTreeQueries::swimLaneUIDs(db.isValid() ? db : m_db, uid);
}
