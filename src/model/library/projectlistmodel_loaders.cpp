#include "model/library/projectlistmodel.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "data/liverows.h"
#include "data/xadbhelper.h"
#include "model/library/libraryhierarchy.h"
#include "model/library/projectitem.h"

#include <QSqlQuery>

namespace {

// A run status stored as NULL or, in older files, as empty text.
const QString kRunstatusUnset = QStringLiteral("(runstatus is null or cast(runstatus as varchar(20))='')");

const QString kProjectColumns = QStringLiteral(
    "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, "
    "informonprogress, publish_flag, super_uid, id");
const QString kProjectManualOrder = QStringLiteral(
    ", (select min(aso.sorting) from aiitemsorting aso where aso.aiprojects_uid=('PSORT ' || aiprojects.uid)) "
    "as manualOrder");
const QString kContextColumns = QStringLiteral(
    "select uid, subject, type, viewsettings, flagged, status, super_uid, id, adr_acronym, location_name");
const QString kContextManualOrder = QStringLiteral(
    ", (select min(aso.sorting) from aiitemsorting aso where aso.aiprojects_uid=('CSORT ' || aicontexts.uid)) "
    "as manualOrder");
const QString kLive = QStringLiteral(" and ") + LiveRows::condition();
// Projects up to the unlocked level, and projects without a level (NULL, or
// empty text in older files). A hidden project takes its sub-projects along,
// since the tree is walked from the top.
const QString kUnlocked = QStringLiteral(
    " and (protectionlevel <= ? or protectionlevel is null or cast(protectionlevel as varchar(20))='')");
const QString kManualOrder = QStringLiteral(" order by coalesce(manualOrder, 999999999) asc, id");
// Flagged first, then by kind, run status and traffic light (red first).
// A missing value ranks lowest, as SQLite ranks NULL; PostgreSQL would rank
// it highest, so the keys say it.
const QString kFlaggedOrder = QStringLiteral(
    "coalesce(flagged, 0) desc, coalesce(category, -1), coalesce(runstatus, -1), coalesce(status, 0) desc");

const QString kCountSharedProjects = QStringLiteral(
    "select count(*) from aiprojects where uid not like 'GLOBAL%' and ") + LiveRows::condition() + QStringLiteral(" "
    "and (informonprogress is not null and informonprogress <> '')");
const QString kSharedProjectColumns = QStringLiteral(
    "select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, "
    "informonprogress, publish_flag, colorder, start_dt, end_dt, id");
const QString kLanesLoaders = QStringLiteral(
    "select uid, name, custom_icon_id, color, flagged, status, super_uid, id, "
    "(select min(aso.sorting) from aikanbanstreamsorting aso where aso.ASSOC_TYPE='L' "
    "and aso.aikanbanstreams_uid=aikanbanstreams.uid and aso.ASSOC_TARGET=?) as manualOrder "
    "from aikanbanstreams where ") + LiveRows::condition() + QStringLiteral(" and ASSOC_TARGET=?");

// Sorting needs the manual position by name, which only a derived table
// gives on every server.
QString ordered(const QString &inner, const QString &order)
{
    return QStringLiteral("select * from (") + inner + QStringLiteral(") p") + order;
}

QString projectOrder(int sortOrder)
{
    switch (sortOrder) {
    case 0:
        return kManualOrder;
    case 2:
        return QStringLiteral(" order by coalesce(runstatus, -1), name, id");
    case 3:
        return QStringLiteral(" order by coalesce(start_dt, '') desc, coalesce(flagged, 0) desc, name, id");
    case 4:
        return QStringLiteral(" order by coalesce(end_dt, '') desc, coalesce(flagged, 0) desc, name, id");
    case 5:
        return QStringLiteral(" order by ") + kFlaggedOrder + QStringLiteral(", name, id");
    default:
        return QStringLiteral(" order by upper(name), ") + kFlaggedOrder + QStringLiteral(", id");
    }
}

// The selection of one quick-access code; false for any other text.
bool quickAccessSelection(const QString &code, QString *sql, QVariantList *values)
{
    const QString notClosed = QStringLiteral(" and (") + kRunstatusUnset + QStringLiteral(" or runstatus < 2)");
    // Dates are stored as UTC text, so today's UTC date compares as text.
    const QDate today = Clock::nowUtc().date();
    const QString todayText = today.toString(QStringLiteral("yyyy-MM-dd"));
    if (code == QLatin1String("QUICK_FLAGGED")) {
        *sql += QStringLiteral(" and flagged=1") + notClosed;
    } else if (code == QLatin1String("QUICK_RED")) {
        *sql += QStringLiteral(" and status=2") + notClosed;
    } else if (code == QLatin1String("QUICK_YELLOW")) {
        *sql += QStringLiteral(" and status=1") + notClosed;
    } else if (code == QLatin1String("QUICK_UPCOMING")) {
        *sql += QStringLiteral(" and (start_dt > ? and start_dt < ?)");
        *values << todayText << today.addDays(14).toString(QStringLiteral("yyyy-MM-dd"));
    } else if (code == QLatin1String("QUICK_RUNNING")) {
        *sql += QStringLiteral(" and (start_dt <> '' and start_dt < ?)");
        *values << todayText;
    } else if (code == QLatin1String("QUICK_OVERDUE")) {
        *sql += QStringLiteral(" and (end_dt <> '' and end_dt < ?)");
        *values << todayText;
    } else {
        return false;
    }
    return true;
}

// A search text matches anywhere in the name; "%" and "_" act as wildcards.
QString likePattern(const QString &searchstring)
{
    return QLatin1Char('%') + searchstring + QLatin1Char('%');
}

// Every row of a statement as text values (NULL reads as empty text).
QVector<QStringList> readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &values, int columns)
{
    QVector<QStringList> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, sql, values))
        return rows;
    while (query.next()) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(query.value(c).toString());
        rows.append(row);
    }
    return rows;
}

} // namespace

ProjectItem *ProjectListModel::createNode(ProjectItem *parent, const QString &name, const QString &type,
                                          const QString &uid, const QString &count, int level, bool hasChildren,
                                          bool isOpened) const
{
    const QString zero = QStringLiteral("0");
    return new ProjectItem({name, type, uid, count, zero, zero, zero, zero, zero, zero, zero, QString(), QString(),
                            QString(), level, QString(), hasChildren, isOpened},
                           parent);
}

void ProjectListModel::setProjectLoadOptions(bool showPaused, bool showCanceled, bool showCompleted)
{
    m_showPausedProjects = showPaused;
    m_showCanceledProjects = showCanceled;
    m_showCompletedProjects = showCompleted;
}

void ProjectListModel::setProjectSortOrder(int sortOrder)
{
    m_projectSortOrder = sortOrder;
}

void ProjectListModel::setContextSortOrder(int sortOrder)
{
    m_contextSortOrder = sortOrder;
}

void ProjectListModel::setupModelDataForProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                             const QString &super_uid,
                                                             const QString &selectedProjectUID, int options,
                                                             const QString &searchstring, int authenticationLevel,
                                                             int level, const QString &quickAccessFilter)
{
    Q_UNUSED(selectedProjectUID)
    Q_UNUSED(options)
    XADebug() << "ProjectListModel::setupModelDataForProjectsFromDatabase" << super_uid << level << quickAccessFilter;
    QString sql = kProjectColumns;
    if (m_projectSortOrder == 0)
        sql += kProjectManualOrder;
    sql += QStringLiteral(" from aiprojects where uid not like 'GLOBAL%'");
    QVariantList values;
    const bool quickAccess = quickAccessSelection(quickAccessFilter, &sql, &values);
    // A tree is read whole and walked here: one statement instead of one per
    // project, and a loop of parents ends the walk.
    const bool tree = quickAccessFilter.isEmpty() && searchstring.isEmpty();
    if (!quickAccess && !tree && searchstring.isEmpty()) {
        // An unknown code lists the projects directly below super_uid.
        if (super_uid.isEmpty()) {
            sql += QStringLiteral(" and (super_uid='' or super_uid is null)");
        } else {
            sql += QStringLiteral(" and super_uid=?");
            values << super_uid;
        }
    }
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and upper(name) like upper(?)");
        values << likePattern(searchstring);
    }
    sql += kLive + kUnlocked;
    values << authenticationLevel;
    if (!m_showPausedProjects)
        sql += QStringLiteral(" and (runstatus <> 1 or ") + kRunstatusUnset + QLatin1Char(')');
    if (!m_showCanceledProjects)
        sql += QStringLiteral(" and (runstatus <> 2 or ") + kRunstatusUnset + QLatin1Char(')');
    if (!m_showCompletedProjects)
        sql += QStringLiteral(" and (runstatus <> 3 or ") + kRunstatusUnset + QLatin1Char(')');
    sql += QStringLiteral(" and (informonprogress is null or informonprogress = '')");

    m_selectedProjectUID.clear();
    const QVector<QStringList> rows = readRows(db, ordered(sql, projectOrder(m_projectSortOrder)), values, 13);
    const QStringList &collapsed = m_modelType == LibraryModel ? m_collapsedFocuses : m_collapsedProjects;

    const auto append = [&](const QStringList &row, int rowLevel, bool open) {
        const QString &uid = row.at(0);
        parent->appendChild(new ProjectItem(
            {row.at(1), QStringLiteral("P"), uid, projectCountForBuild(uid), row.at(4), row.at(5), row.at(6),
             row.at(7), row.at(8), row.at(9), row.at(3), row.at(10), row.at(11), shareFlagForBuild(uid, row.at(10)),
             rowLevel, row.at(12), projectHasChildrenForBuild(uid), open},
            parent));
    };

    if (!tree) {
        for (const QStringList &row : rows)
            append(row, level, !collapsed.contains(row.at(0)));
        return;
    }
    LibraryHierarchy hierarchy;
    for (const QStringList &row : rows)
        hierarchy.add(row.at(0), row.at(12));
    const auto open = [&](int record) { return !collapsed.contains(rows.at(record).at(0)); };
    for (const LibraryHierarchy::Step &step : hierarchy.walk(super_uid, open))
        append(rows.at(step.record), level + step.depth, open(step.record));
}

void ProjectListModel::setupModelDataForContextsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                             const QString &super_uid,
                                                             const QString &selectedProjectUID, int options,
                                                             const QString &searchstring, int authenticationLevel,
                                                             int level)
{
    Q_UNUSED(selectedProjectUID)
    Q_UNUSED(options)
    Q_UNUSED(authenticationLevel)
    XADebug() << "ProjectListModel::setupModelDataForContextsFromDatabase" << super_uid << level;
    QString sql = kContextColumns;
    if (m_contextSortOrder == 0)
        sql += kContextManualOrder;
    sql += QStringLiteral(" from aicontexts where ") + LiveRows::condition();
    QVariantList values;
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and upper(subject) like upper(?)");
        values << likePattern(searchstring);
    }
    QString order;
    switch (m_contextSortOrder) {
    case 0:
        order = kManualOrder;
        break;
    case 7:
        order = QStringLiteral(" order by adr_acronym, subject, id");
        break;
    case 8:
        order = QStringLiteral(" order by location_name, subject, id");
        break;
    default:
        order = QStringLiteral(" order by upper(subject), id");
        break;
    }
    m_selectedProjectUID.clear();
    const QVector<QStringList> rows = readRows(db, ordered(sql, order), values, 7);
    const auto append = [&](const QStringList &row, int rowLevel, bool open) {
        const QString &uid = row.at(0);
        const QString none = QStringLiteral("-1");
        parent->appendChild(new ProjectItem({row.at(1), QStringLiteral("C"), uid, contextCountForBuild(uid),
                                             row.at(2), row.at(4), row.at(5), none, none, none, row.at(3),
                                             QString(), QString(), QString(), rowLevel, row.at(6),
                                             contextHasChildrenForBuild(uid), open},
                                            parent));
    };
    const auto open = [&](int record) { return !m_collapsedContexts.contains(rows.at(record).at(0)); };
    if (!searchstring.isEmpty()) {
        for (int record = 0; record < rows.size(); ++record)
            append(rows.at(record), level, open(record));
        return;
    }
    LibraryHierarchy hierarchy;
    for (const QStringList &row : rows)
        hierarchy.add(row.at(0), row.at(6));
    for (const LibraryHierarchy::Step &step : hierarchy.walk(super_uid, open))
        append(rows.at(step.record), level + step.depth, open(step.record));
}

int ProjectListModel::countSharedProjects() const
{
    // Only what the unlocked level shows: a header over no rows stays away.
    return getValueFromSQL(kCountSharedProjects + kUnlocked, {m_authenticationLevel}).toInt();
}

void ProjectListModel::setupModelDataForSharedProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                                   const QString &super_uid,
                                                                   const QString &selectedProjectUID, int options,
                                                                   const QString &searchstring,
                                                                   int authenticationLevel, int level)
{
    Q_UNUSED(super_uid)
    Q_UNUSED(selectedProjectUID)
    Q_UNUSED(options)
    QString sql = kSharedProjectColumns;
    // The sidebar stores a hand-made order of its rows, joined projects
    // among them, as project positions; the manual order reads them back.
    if (m_projectSortOrder == 0)
        sql += kProjectManualOrder;
    sql += QStringLiteral(" from aiprojects where uid not like 'GLOBAL%'");
    QVariantList values;
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and upper(name) like upper(?)");
        values << likePattern(searchstring);
    }
    sql += kLive + kUnlocked + QStringLiteral(" and (informonprogress is not null and informonprogress <> '')");
    values << authenticationLevel;
    QString order;
    switch (m_projectSortOrder) {
    case 1:
        order = QStringLiteral(" order by coalesce(runstatus, -1), name, id");
        break;
    case 2:
        order = QStringLiteral(" order by coalesce(colorder, -1), name, id");
        break;
    case 3:
        order = QStringLiteral(" order by coalesce(start_dt, '') desc, coalesce(flagged, 0) desc, name, id");
        break;
    case 4:
        order = QStringLiteral(" order by coalesce(end_dt, '') desc, coalesce(flagged, 0) desc, name, id");
        break;
    case 0:
        // Without positions every row ranks equal and the flagged order holds.
        order = QStringLiteral(" order by coalesce(manualOrder, 999999999) asc, ") + kFlaggedOrder
            + QStringLiteral(", name, id");
        break;
    default:
        order = QStringLiteral(" order by ") + kFlaggedOrder + QStringLiteral(", name, id");
        break;
    }
    m_selectedProjectUID.clear();
    for (const QStringList &row : readRows(db, ordered(sql, order), values, 12)) {
        // Joined projects hold no parent, expander or open state.
        parent->appendChild(new ProjectItem({row.at(1), QStringLiteral("S"), row.at(0), projectCountForBuild(row.at(0)),
                                             row.at(4), row.at(5), row.at(6), row.at(7), row.at(8), row.at(9),
                                             row.at(3), row.at(10), row.at(11), QString(), level},
                                            parent));
    }
}

void ProjectListModel::setupModelDataForKanbanSwimLanesFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                                    const QString &super_uid,
                                                                    const QString &selectedProjectUID, int options,
                                                                    const QString &searchstring,
                                                                    int authenticationLevel, int level)
{
    Q_UNUSED(options)
    Q_UNUSED(authenticationLevel)
    QString sql = kLanesLoaders;
    QVariantList values{selectedProjectUID, selectedProjectUID};
    if (super_uid.isEmpty()) {
        sql += QStringLiteral(" and (super_uid='' or super_uid is null)");
    } else {
        sql += QStringLiteral(" and super_uid=?");
        values << super_uid;
    }
    m_selectedProjectUID.clear();
    const QString none = QStringLiteral("-1");
    if (searchstring.isEmpty()) {
        parent->appendChild(new ProjectItem({tr("Backlog"), QStringLiteral("K"), QString(), QStringLiteral("0"),
                                             QString(), QString(), QString(), none, none, none, QString(), QString(),
                                             QString(), QString(), QString(), QString(), false, false},
                                            parent));
    }
    for (const QStringList &row : readRows(db, ordered(sql, kManualOrder), values, 7)) {
        parent->appendChild(new ProjectItem({row.at(1), QStringLiteral("K"), row.at(0), QStringLiteral("0"),
                                             row.at(2), row.at(4), row.at(5), none, none, none, row.at(3), QString(),
                                             QString(), QString(), level, row.at(6), false, false},
                                            parent));
    }
}
