#include "model/tasks/actionmodel.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");

// Every stored child, completed and trashed ones included, counted once per
// load instead of once per shown row.
const char *const kChildCounts =
    "select super_uid, count(*) from aiitems where super_uid is not null and super_uid <> ''"
    " group by super_uid";

constexpr int kRecentlyCompletedRows = 14;

bool runsRepeatStepAsPanel(const QString &uid)
{
    static const QStringList kLists{QStringLiteral("INTERNAL REVIEW TODAY"),
                                    QStringLiteral("INTERNAL REVIEW TOMORROW"),
                                    QStringLiteral("INTERNAL REVIEW +2 DAYS"),
                                    QStringLiteral("INTERNAL REVIEW THIS WEEK"),
                                    QStringLiteral("INTERNAL REVIEW OVERDUE")};
    return kLists.contains(uid);
}

} // namespace

void ActionModel::reloadItems()
{
    XADebug() << "ActionModel::reloadItems" << m_selectedProjectUID;
    beginResetModel();
    while (ActionItem *row = m_rootItem->child(0)) {
        m_rootItem->removeChild(row);
        m_detachedItems.append(row);
    }
    s_treestack.clear();
    s_treestackSet.clear();
    setupModelDataFromDatabase(m_db, m_rootItem, QString(), m_selectedProjectUID, m_loadflag, 0,
                               m_searchstring, m_fromDate, m_tillDate, m_aidflag, m_completedflag,
                               m_showTaskStructureFlag, m_scopebarProjectUID, m_scopebarContextUID,
                               m_authenticationLevel, m_durationMin, m_durationMax);
    endResetModel();
    // Views let go of the old rows at the end of the reset; only now may
    // they be freed.
    freeDetachedItems();
}

void ActionModel::beginLoad()
{
    if (m_loadDepth++ > 0)
        return;
    m_childCounts.clear();
    m_childCountsLoaded = false;
    m_foldersOnPath.clear();
}

void ActionModel::endLoad()
{
    if (--m_loadDepth > 0)
        return;
    // Prepared statements and counts belong to one load: the next one sees
    // the database as it is then.
    for (QSqlQuery &query : m_loadQueries)
        query.finish();
    m_loadQueries.clear();
    m_childCounts.clear();
    m_childCounts.squeeze();
    m_childCountsLoaded = false;
}

QList<QList<QVariant>> ActionModel::readTaskRecords(const SqlStatement &statement)
{
    QList<QList<QVariant>> records;
    if (statement.isEmpty() || !m_db.isOpen())
        return records;
    // A nested level runs the same text with other values: prepare it once.
    auto it = m_loadQueries.find(statement.text());
    if (it == m_loadQueries.end()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(statement.text())) {
            XADebug() << "ActionModel: cannot prepare" << statement.text() << query.lastError().text();
            DBTransaction::noteFailure(m_db, query.lastError().text());
            // A failing text is not prepared again during this load.
            m_loadQueries.insert(statement.text(), QSqlQuery());
            return records;
        }
        it = m_loadQueries.insert(statement.text(), query);
    }
    QSqlQuery &query = it.value();
    if (query.lastQuery().isEmpty())
        return records;
    for (int i = 0; i < statement.values().size(); ++i)
        query.bindValue(i, statement.values().at(i));
    if (!query.exec()) {
        XADebug() << "ActionModel: view statement failed" << statement.text() << query.lastError().text();
        DBTransaction::noteFailure(m_db, query.lastError().text());
        return records;
    }
    while (query.next())
        records.append(buildQListFromDBRecord(query, QString()));
    query.finish();
    return records;
}

int ActionModel::childCountForUID(const QString &uid)
{
    if (!m_childCountsLoaded) {
        m_childCountsLoaded = true;
        QSqlQuery query = execBound(QLatin1String(kChildCounts), {});
        while (query.next())
            m_childCounts.insert(query.value(0).toString(), query.value(1).toInt());
    }
    return m_childCounts.value(uid, 0);
}

QList<QVariant> ActionModel::headerRow(const QString &name, const QString &uid,
                                       const QString &projectUid)
{
    // 27 values: no kanban_uid; the field names stand in columns 4 to 26.
    QList<QVariant> values;
    values.reserve(KanbanUidColumn);
    values << name << QStringLiteral("I") << uid << projectUid;
    for (int column = PriorityColumn; column < KanbanUidColumn; ++column)
        values << getFieldNameFromColumn(column);
    return values;
}

ActionItem *ActionModel::appendRow(ActionItem *parent, const QList<QVariant> &values)
{
    auto *item = new ActionItem(values, parent);
    parent->appendChild(item);
    return item;
}

void ActionModel::detachItem(ActionItem *item)
{
    if (!item || !item->parent())
        return;
    item->parent()->removeChild(item);
    m_detachedItems.append(item);
}

void ActionModel::setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, QString super_uid,
                                             QString selectedProjectUID, int loadflag, int options,
                                             QString searchstring, QDateTime fromDate,
                                             QDateTime tillDate, int aidflag, int completedflag,
                                             int showTaskStructureFlag, QString scopebarProjectUID,
                                             QString scopebarContextUID, int authenticationLevel,
                                             int durationMin, int durationMax)
{
    // Every statement runs on the model's own connection, which is the one
    // the owners pass in.
    Q_UNUSED(db)
    if (!parent)
        return;
    beginLoad();

    // 1. A scope-bar context lists the rows flat.
    const int effectiveFlat = scopebarContextUID.isEmpty() ? showTaskStructureFlag : 1;

    // 2. The rows of this level.
    const QList<QList<QVariant>> records = readTaskRecords(
        composeModelSQL(false, super_uid, selectedProjectUID, loadflag, options, searchstring,
                        fromDate, tillDate, aidflag, completedflag, effectiveFlat,
                        scopebarProjectUID, scopebarContextUID, authenticationLevel, durationMin,
                        durationMax));

    // 3./4. Task rows, group rows and the subtasks of each row right below it.
    const bool loadSubtasks = searchstring.isEmpty() && options == 0 && effectiveFlat == 0
        && modelSupportsSubtasks(selectedProjectUID, loadflag);
    const bool grouped = m_groupingStyle == 1 && parent == m_rootItem;
    QString lastGroupProject;
    for (const QList<QVariant> &record : records) {
        const QString projectUid = record.at(ProjectUidColumn).toString();
        if (grouped && projectUid != lastGroupProject) {
            appendRow(parent, headerRow(getProjectNameForProjectUID(projectUid, true),
                                        QStringLiteral("INTERNAL GROUPING HEADER"), projectUid));
            lastGroupProject = projectUid;
        }
        ActionItem *row = appendRow(parent, record);
        if (!loadSubtasks)
            continue;
        const QString uid = record.at(UidColumn).toString();
        if (childCountForUID(uid) < 1)
            continue;
        if (selectedProjectUID == kNextSteps) {
            // Each task's subtasks as its own project holds them, without the
            // window.
            if (projectUid.startsWith(QLatin1String("INTERNAL")))
                continue;
            setupModelDataFromDatabase(m_db, row, uid, projectUid, loadflag, options, searchstring,
                                       QDateTime(), QDateTime(), aidflag, completedflag, 0,
                                       scopebarProjectUID, scopebarContextUID, authenticationLevel,
                                       -1, -1);
            continue;
        }
        // A task is descended into once per reload, so a super_uid cycle ends
        // at the first task met again.
        if (s_treestackSet.contains(uid))
            continue;
        s_treestack.append(uid);
        s_treestackSet.insert(uid);
        setupModelDataFromDatabase(m_db, row, uid, selectedProjectUID, loadflag, options,
                                   searchstring, fromDate, tillDate, aidflag, completedflag, 0,
                                   scopebarProjectUID, scopebarContextUID, authenticationLevel, -1,
                                   -1);
    }

    // 5. Sub-folders as sections, or as rows of the list under a scope bar.
    const bool subprojects = (m_inPlaceSubfoldersFilter & 1) && (loadflag == 0 || loadflag == 3);
    const bool subcontexts = (m_inPlaceSubfoldersFilter & 2) && loadflag == 1;
    if (super_uid.isEmpty() && searchstring.isEmpty() && (subprojects || subcontexts))
        appendSubfolderSections(parent, selectedProjectUID, loadflag, options, searchstring,
                                fromDate, tillDate, aidflag, completedflag, effectiveFlat,
                                scopebarProjectUID, scopebarContextUID, authenticationLevel);

    // 6. Occurrences of repeating tasks and the Repeat Templates section.
    if (loadflag == 2 && runsRepeatStepAsPanel(selectedProjectUID)) {
        runRepeatStep(parent, selectedProjectUID, getStartDateTime(selectedProjectUID),
                      getEndDateTime(selectedProjectUID), completedflag, authenticationLevel,
                      scopebarProjectUID, scopebarContextUID);
    } else if (selectedProjectUID == kNextSteps && fromDate.isValid() && tillDate.isValid()
               && (m_reviewScope & 1)) {
        runRepeatStep(parent, selectedProjectUID, fromDate, tillDate, completedflag,
                      authenticationLevel, scopebarProjectUID, scopebarContextUID);
    }

    // 7. Recently Completed.
    if (m_showRecentlyCompleted && super_uid.isEmpty())
        appendRecentlyCompleted(parent, selectedProjectUID, fromDate, tillDate);

    // 8. The check at the end of the outermost call is the one that stands.
    _isFlatModelCheck();
    endLoad();
}

void ActionModel::appendSubfolderSections(ActionItem *parent, const QString &selectedProjectUID,
                                          int loadflag, int options, const QString &searchstring,
                                          const QDateTime &fromDate, const QDateTime &tillDate,
                                          int aidflag, int completedflag, int effectiveFlat,
                                          const QString &scopebarProjectUID,
                                          const QString &scopebarContextUID,
                                          int authenticationLevel)
{
    const bool projects = loadflag == 0 || loadflag == 3;
    const QStringList folders = projects
        ? getSubprojectUIDListForProjectUID(selectedProjectUID, true)
        : getSubcontextUIDListForContextUID(selectedProjectUID, true);
    // Folders can name each other as parent in synced data: a folder already
    // being loaded further up is not entered again.
    m_foldersOnPath.insert(selectedProjectUID);
    for (const QString &folder : folders) {
        if (m_foldersOnPath.contains(folder))
            continue;
        ActionItem *target = parent;
        if (scopebarProjectUID.isEmpty() && scopebarContextUID.isEmpty()) {
            const QString name = projects ? getProjectNameForProjectUID(folder, true)
                                          : getContextNameForContextUID(folder);
            target = appendRow(parent, headerRow(name, QStringLiteral("INTERNAL SECTION HEADER"), folder));
        }
        setupModelDataFromDatabase(m_db, target, QString(), folder, loadflag, options, searchstring,
                                   fromDate, tillDate, aidflag, completedflag, effectiveFlat,
                                   scopebarProjectUID, scopebarContextUID, authenticationLevel, -1,
                                   -1);
    }
    m_foldersOnPath.remove(selectedProjectUID);
}

void ActionModel::appendRecentlyCompleted(ActionItem *parent, const QString &selectedProjectUID,
                                          const QDateTime &fromDate, const QDateTime &tillDate)
{
    const bool nextSteps = selectedProjectUID == kNextSteps;
    if (nextSteps) {
        // The views that already list completions by themselves (from
        // 1901, or tomorrow's fortnight) get no section.
        const QDateTime midnight1901 = XAFormats::localDateTime(QDate(1901, 1, 1), QTime(0, 0));
        const QDateTime tomorrow = XAFormats::localDateTime(Clock::today().addDays(1), QTime(0, 0));
        if (fromDate == midnight1901
            || (fromDate == tomorrow && tillDate == Clock::now().addDays(14)))
            return;
    }
    SqlStatement sql = SqlStatement(QStringLiteral("select ")) + taskSelectList(QString())
        + QStringLiteral(" from aiitems ai where completed_dt is not null and (deleted_flag=0 or deleted_flag is null)");
    if (!nextSteps) {
        sql.append(QStringLiteral(" and aiprojects_uid=?"), selectedProjectUID);
    } else if (fromDate.isValid() && tillDate.isValid()) {
        sql.append(QStringLiteral(" and completed_dt >=?"), XAFormats::qDateTimeToSQLDate(fromDate));
        sql.append(QStringLiteral(" and completed_dt <=?"), XAFormats::qDateTimeToSQLDate(tillDate));
    }
    sql.append(QStringLiteral(" order by completed_dt desc, ai.id desc limit ?"), kRecentlyCompletedRows);
    const QList<QList<QVariant>> records = readTaskRecords(sql);
    if (records.isEmpty())
        return;
    ActionItem *section = appendRow(
        parent, headerRow(tr("Recently Completed"),
                          QStringLiteral("INTERNAL RECENTLY COMPLETED"), selectedProjectUID));
    for (const QList<QVariant> &record : records)
        appendRow(section, record);
}
