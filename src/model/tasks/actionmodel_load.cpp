#include "model/tasks/actionmodel.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel_p.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbtransaction.h"
#include "data/taskbatchqueries.h"
#include "model/tasks/logging.h"
#include "data/xadbhelper.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace ActionModelPrivate;

namespace {

constexpr int kRecentlyCompletedRows = 14;

// A task row as ActionModel::readTaskRow makes it from the driver's values.
// The texts that rows repeat (project, parent, dates, owner) are shared
// through last; the UID, the name and the note never repeat.
QVector<QVariant> readDirectTaskRow(const SqliteRowReader::Row &row, SqliteRowReader::Row::LastText *last)
{
    QVector<QVariant> values(ActionModel::TaskColumnCount);
    values[ActionModel::NameColumn] = row.text(1);
    values[ActionModel::TypeColumn] = row.text(2, &last[ActionModel::TypeColumn]);
    values[ActionModel::UidColumn] = row.text(0);
    for (int column = ActionModel::ProjectUidColumn; column < ActionModel::TaskColumnCount; ++column)
        values[column] = column == ActionModel::CommentColumn ? row.text(column) : row.text(column, &last[column]);
    return values;
}

bool runsRepeatStepAsPanel(const QString &uid)
{
    static const QStringList kLists{ReservedUids::kToday,
                                    ReservedUids::kTomorrow,
                                    ReservedUids::kInTwoDays,
                                    ReservedUids::kThisWeek,
                                    ReservedUids::kOverdue};
    return kLists.contains(uid);
}

} // namespace

QString ActionModelPrivate::placeholders(int n)
{
    QString text;
    text.reserve(3 * n);
    for (int i = 0; i < n; ++i)
        text += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return text;
}

void ActionModel::reloadItems()
{
    XADebug() << "ActionModel::reloadItems" << m_view.selectedProjectUID;
    beginResetModel();
    const QVector<ActionItem *> rows = m_rootItem->takeChildren();
    m_detachedItems.reserve(m_detachedItems.size() + rows.size());
    for (ActionItem *row : rows)
        m_detachedItems.append(row);
    setupModelDataFromDatabase(m_db, m_rootItem, QString(), m_view.selectedProjectUID, m_view.loadflag, 0,
                               m_view.searchstring, m_view.fromDate, m_view.tillDate, m_view.aidflag, m_view.completedflag,
                               m_view.showTaskStructureFlag, m_view.scopebarProjectUID, m_view.scopebarContextUID,
                               m_view.authenticationLevel, m_view.durationMin, m_view.durationMax);
    endResetModel();
    // Views let go of the old rows at the end of the reset; only now may
    // they be freed.
    freeDetachedItems();
}

void ActionModel::beginLoad()
{
    // The outermost call owns the load; nested levels share it.
    if (!m_load)
        m_load = std::make_unique<LoadState>();
    ++m_load->depth;
}

void ActionModel::endLoad()
{
    if (--m_load->depth > 0)
        return;
    // Prepared statements, counts and the visited set belong to one load:
    // the next one sees the database as it is then.
    for (QSqlQuery &query : m_load->queries)
        query.finish();
    m_load.reset();
}

QVector<QVariant> ActionModel::readTaskRow(const QSqlQuery &query)
{
    // The query leads with uid, name, type; the record with name, type, uid.
    // Text columns are taken as they come; NULL and other types become text
    // as buildQListFromDBRecord makes them.
    // The small numbers of the flag, priority and type columns share one
    // text each instead of one per row.
    static const QVector<QVariant> kSmallNumbers = [] {
        QVector<QVariant> texts;
        for (int n = 0; n < 128; ++n)
            texts << QVariant(QString::number(n));
        return texts;
    }();
    QVector<QVariant> values(TaskColumnCount);
    auto text = [&query](int column) {
        QVariant value = query.value(column);
        switch (value.type()) {
        case QVariant::String:
            return value;
        case QVariant::LongLong:
        case QVariant::Int: {
            const qlonglong number = value.toLongLong();
            if (number >= 0 && number < kSmallNumbers.size())
                return kSmallNumbers.at(int(number));
            break;
        }
        default:
            break;
        }
        return QVariant(value.isNull() ? QString() : value.toString());
    };
    values[NameColumn] = text(1);
    values[TypeColumn] = text(2);
    values[UidColumn] = text(0);
    for (int column = ProjectUidColumn; column < TaskColumnCount; ++column)
        values[column] = text(column);
    return values;
}

QVector<QVector<QVariant>> ActionModel::readTaskRecords(const SqlStatement &statement)
{
    QVector<QVector<QVariant>> records;
    if (statement.isEmpty() || !m_db.isOpen())
        return records;
    // Outside a load (a count, a one-off read) the statement is prepared for
    // this call only.
    LoadState scratch;
    LoadState &load = m_load ? *m_load : scratch;
    // A SQLite file is read without the driver's per-row copies; a text it
    // cannot prepare goes on to the driver, which reports it.
    if (!load.direct)
        load.direct = std::make_unique<SqliteRowReader>(m_db);
    if (load.direct->available()) {
        QString error;
        QVector<SqliteRowReader::Row::LastText> last(TaskColumnCount);
        const SqliteRowReader::Outcome outcome = load.direct->run(
            statement.text(), statement.values(),
            [&records, &last](const SqliteRowReader::Row &row) {
                records.append(readDirectTaskRow(row, last.data()));
            },
            &error);
        if (outcome == SqliteRowReader::Done)
            return records;
        if (outcome == SqliteRowReader::Failed) {
            qCWarning(lcModelTasks) << "ActionModel: view statement failed" << statement.text() << error;
            DBTransaction::noteFailure(m_db, error);
            return {};
        }
    }
    auto it = load.queries.find(statement.text());
    if (it == load.queries.end()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(statement.text())) {
            qCWarning(lcModelTasks) << "ActionModel: cannot prepare" << statement.text() << query.lastError().text();
            DBTransaction::noteFailure(m_db, query.lastError().text());
            // A failing text is not prepared again during this load.
            load.queries.insert(statement.text(), QSqlQuery());
            return records;
        }
        it = load.queries.insert(statement.text(), query);
    }
    QSqlQuery &query = it.value();
    if (query.lastQuery().isEmpty())
        return records;
    for (int i = 0; i < statement.values().size(); ++i)
        query.bindValue(i, statement.values().at(i));
    if (!query.exec()) {
        qCWarning(lcModelTasks) << "ActionModel: view statement failed" << statement.text() << query.lastError().text();
        DBTransaction::noteFailure(m_db, query.lastError().text());
        return records;
    }
    while (query.next())
        records.append(readTaskRow(query));
    query.finish();
    return records;
}

void ActionModel::readChildCounts(const QVector<QVector<QVariant>> &records)
{
    QStringList unknown;
    unknown.reserve(records.size());
    for (const QVector<QVariant> &record : records) {
        const QString uid = record.at(UidColumn).toString();
        if (!uid.isEmpty() && !m_load->childCounts.contains(uid)) {
            m_load->childCounts.insert(uid, 0);
            unknown << uid;
        }
    }
    const QHash<QString, int> counts = TaskBatchQueries(m_db).childCounts(unknown);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        m_load->childCounts.insert(it.key(), it.value());
}

int ActionModel::childCountForUID(const QString &uid)
{
    return m_load ? m_load->childCounts.value(uid, 0) : 0;
}

QString ActionModel::subtaskKey(const QString &parentUid, const QString &projectUid)
{
    return parentUid + QChar(0x1f) + projectUid;
}

bool ActionModel::readsSubtasksTogether(const QString &projectUid)
{
    // A task without a project keeps a statement of its own: bound together
    // with others, no project and an empty one would read alike.
    return !projectUid.isEmpty() && !ReservedUids::isInternal(projectUid)
           && projectUid != ReservedUids::kCompleted && projectUid != ReservedUids::kTrash;
}

bool ActionModel::readNextStepsSubtasks(const QVector<QVector<QVariant>> &records, int loadflag, int aidflag,
                                        int completedflag, const QString &scopebarProjectUID,
                                        const QString &scopebarContextUID, int authenticationLevel,
                                        QHash<QString, QVector<QVector<QVariant>>> *below)
{
    // (parent, project) pairs still to read, and every pair asked for.
    QVector<QPair<QString, QString>> pending;
    QSet<QString> asked;
    auto ask = [&](const QString &uid, const QString &projectUid) {
        const QString key = subtaskKey(uid, projectUid);
        if (asked.contains(key))
            return;
        asked.insert(key);
        pending.append({uid, projectUid});
    };
    for (const QVector<QVariant> &record : records) {
        const QString uid = record.at(UidColumn).toString();
        const QString projectUid = record.at(ProjectUidColumn).toString();
        if (childCountForUID(uid) >= 1 && readsSubtasksTogether(projectUid))
            ask(uid, projectUid);
    }
    // A level's parents and their projects are bound together, so half a
    // batch each.
    const int batch = kBindBatch / 2;
    while (!pending.isEmpty()) {
        const QVector<QPair<QString, QString>> level = std::move(pending);
        pending.clear();
        QVector<QVector<QVariant>> levelRows;
        for (int start = 0; start < level.size(); start += batch) {
            const int end = qMin(start + batch, int(level.size()));
            QStringList parents;
            QStringList projects;
            QSet<QString> keys;
            for (int i = start; i < end; ++i) {
                const QPair<QString, QString> &pair = level.at(i);
                if (!parents.contains(pair.first))
                    parents << pair.first;
                if (!projects.contains(pair.second))
                    projects << pair.second;
                keys.insert(subtaskKey(pair.first, pair.second));
            }
            const SqlStatement statement = viewQueries().subtasksOfTasksSQL(
                parents, projects, loadflag, aidflag, completedflag, scopebarProjectUID, scopebarContextUID,
                authenticationLevel);
            if (statement.isEmpty()) {
                below->clear();
                return false;
            }
            for (const QVector<QVariant> &record : readTaskRecords(statement)) {
                const QString key = subtaskKey(record.at(SuperUidColumn).toString(),
                                               record.at(ProjectUidColumn).toString());
                if (!keys.contains(key))
                    continue;
                (*below)[key].append(record);
                levelRows.append(record);
            }
        }
        // The next level: the rows that have children of their own, where
        // their project's list shows subtasks.
        QVector<QVector<QVariant>> deeper;
        for (const QVector<QVariant> &record : levelRows) {
            if (modelSupportsSubtasks(record.at(ProjectUidColumn).toString(), loadflag))
                deeper.append(record);
        }
        readChildCounts(deeper);
        for (const QVector<QVariant> &record : deeper) {
            const QString uid = record.at(UidColumn).toString();
            if (childCountForUID(uid) >= 1)
                ask(uid, record.at(ProjectUidColumn).toString());
        }
    }
    return true;
}

QVector<QVariant> ActionModel::headerRow(const QString &name, const QString &uid,
                                         const QString &projectUid)
{
    // 27 values: no kanban_uid; the field names stand in columns 4 to 26.
    QVector<QVariant> values;
    values.reserve(KanbanUidColumn);
    values << name << QStringLiteral("I") << uid << projectUid;
    for (int column = PriorityColumn; column < KanbanUidColumn; ++column)
        values << getFieldNameFromColumn(column);
    return values;
}

ActionItem *ActionModel::appendRow(ActionItem *parent, QVector<QVariant> values)
{
    auto *item = new ActionItem(std::move(values), parent);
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

QString ActionModel::groupName(const QString &projectUid)
{
    // One lookup per project of the list, not one per group row.
    auto it = m_load->projectNames.find(projectUid);
    if (it == m_load->projectNames.end())
        it = m_load->projectNames.insert(projectUid, getProjectNameForProjectUID(projectUid, true));
    return it.value();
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
    const bool loadSubtasks = searchstring.isEmpty() && options == 0 && effectiveFlat == 0
                              && modelSupportsSubtasks(selectedProjectUID, loadflag);
    // A project, the inbox or a shared project is read whole in one
    // statement: its level statement without the parent condition returns
    // the rows of every depth, each level in the order its own statement
    // would give, and the tree is put together from the parent column. A
    // row limit counts per level, so a limited view goes level by level.
    const bool wholeTree = loadSubtasks && super_uid.isEmpty() && selectedProjectUID != kNextSteps
                           && m_view.rowLimit <= 0;

    // 2. The rows of this level (of every level below it, read whole).
    const QVector<QVector<QVariant>> records = readTaskRecords(
        composeModelSQL(false, super_uid, selectedProjectUID, loadflag, options, searchstring,
                        fromDate, tillDate, aidflag, completedflag, wholeTree ? 1 : effectiveFlat,
                        scopebarProjectUID, scopebarContextUID, authenticationLevel, durationMin,
                        durationMax));

    // 3./4. Task rows, group rows and the subtasks of each row right below it.
    const bool grouped = m_view.groupingStyle == TaskViewParameters::GroupedByProject && parent == m_rootItem;
    QString lastGroupProject;
    auto appendGroupRow = [&](const QVector<QVariant> &record) {
        if (!grouped)
            return;
        const QString projectUid = record.at(ProjectUidColumn).toString();
        if (projectUid == lastGroupProject)
            return;
        appendRow(parent, headerRow(groupName(projectUid),
                                    ReservedUids::kGroupingHeader, projectUid));
        lastGroupProject = projectUid;
    };

    if (wholeTree) {
        QVector<int> top;
        QHash<QString, QVector<int>> children;
        for (int i = 0; i < records.size(); ++i) {
            const QString superUid = records.at(i).at(SuperUidColumn).toString();
            if (superUid == super_uid)
                top.append(i);
            else
                children[superUid].append(i);
        }
        parent->reserveChildren(parent->childCount() + top.size());
        std::function<void(ActionItem *, const QVector<int> &)> appendLevel =
            [&](ActionItem *level, const QVector<int> &rows) {
                for (int i : rows) {
                    const QVector<QVariant> &record = records.at(i);
                    if (level == parent)
                        appendGroupRow(record);
                    ActionItem *row = appendRow(level, record);
                    const QString uid = record.at(UidColumn).toString();
                    const auto below = children.constFind(uid);
                    if (below == children.constEnd())
                        continue;
                    // A task is descended into once per load, so a row met a
                    // second time keeps no children.
                    if (m_load->descended.contains(uid))
                        continue;
                    m_load->descended.insert(uid);
                    row->reserveChildren(below->size());
                    appendLevel(row, below.value());
                }
            };
        appendLevel(parent, top);
    } else {
        if (loadSubtasks)
            readChildCounts(records);
        // Next Actions: the rows below every shown task, read for all of
        // them at once instead of one statement per task.
        const bool nextSteps = loadSubtasks && selectedProjectUID == kNextSteps;
        QHash<QString, QVector<QVector<QVariant>>> below;
        const bool together = nextSteps
                              && readNextStepsSubtasks(records, loadflag, aidflag, completedflag, scopebarProjectUID,
                                                       scopebarContextUID, authenticationLevel, &below);
        // The rows below a task of a project, and theirs below them, as the
        // nested loads of that project would build them.
        std::function<void(ActionItem *, const QString &, const QString &)> appendBelow =
            [&](ActionItem *item, const QString &uid, const QString &projectUid) {
                const auto rows = below.constFind(subtaskKey(uid, projectUid));
                if (rows == below.constEnd())
                    return;
                const bool deeper = modelSupportsSubtasks(projectUid, loadflag);
                item->reserveChildren(rows->size());
                for (const QVector<QVariant> &record : rows.value()) {
                    ActionItem *row = appendRow(item, record);
                    if (!deeper)
                        continue;
                    const QString childUid = record.at(UidColumn).toString();
                    if (childCountForUID(childUid) < 1 || m_load->descended.contains(childUid))
                        continue;
                    m_load->descended.insert(childUid);
                    appendBelow(row, childUid, projectUid);
                }
            };
        parent->reserveChildren(parent->childCount() + records.size());
        for (const QVector<QVariant> &record : records) {
            appendGroupRow(record);
            ActionItem *row = appendRow(parent, record);
            if (!loadSubtasks)
                continue;
            const QString uid = record.at(UidColumn).toString();
            if (childCountForUID(uid) < 1)
                continue;
            const QString projectUid = record.at(ProjectUidColumn).toString();
            if (nextSteps) {
                // Each task's subtasks as its own project holds them, without
                // the window.
                if (ReservedUids::isInternal(projectUid))
                    continue;
                if (together && readsSubtasksTogether(projectUid)) {
                    appendBelow(row, uid, projectUid);
                    continue;
                }
                setupModelDataFromDatabase(m_db, row, uid, projectUid, loadflag, options, searchstring,
                                           QDateTime(), QDateTime(), aidflag, completedflag, 0,
                                           scopebarProjectUID, scopebarContextUID, authenticationLevel,
                                           -1, -1);
                continue;
            }
            // A task is descended into once per load, so a super_uid cycle
            // ends at the first task met again.
            if (m_load->descended.contains(uid))
                continue;
            m_load->descended.insert(uid);
            setupModelDataFromDatabase(m_db, row, uid, selectedProjectUID, loadflag, options,
                                       searchstring, fromDate, tillDate, aidflag, completedflag, 0,
                                       scopebarProjectUID, scopebarContextUID, authenticationLevel, -1,
                                       -1);
        }
    }

    // 5. Sub-folders as sections, or as rows of the list under a scope bar.
    const bool subprojects =
        (m_view.inPlaceSubfoldersFilter & TaskViewParameters::SubProjects) && TaskViewParameters::isProjectView(loadflag);
    const bool subcontexts =
        (m_view.inPlaceSubfoldersFilter & TaskViewParameters::SubContexts) && loadflag == TaskViewParameters::ContextView;
    if (super_uid.isEmpty() && searchstring.isEmpty() && (subprojects || subcontexts))
        appendSubfolderSections(parent, selectedProjectUID, loadflag, options, searchstring,
                                fromDate, tillDate, aidflag, completedflag, effectiveFlat,
                                scopebarProjectUID, scopebarContextUID, authenticationLevel);

    // 6. Occurrences of repeating tasks and the Repeat Templates section.
    if (loadflag == TaskViewParameters::DashboardPanelView && runsRepeatStepAsPanel(selectedProjectUID)) {
        runRepeatStep(parent, selectedProjectUID, getStartDateTime(selectedProjectUID),
                      getEndDateTime(selectedProjectUID), completedflag, authenticationLevel,
                      scopebarProjectUID, scopebarContextUID);
    } else if (selectedProjectUID == kNextSteps && fromDate.isValid() && tillDate.isValid()
               && (m_view.reviewScope & TaskViewParameters::ByReviewDate)) {
        runRepeatStep(parent, selectedProjectUID, fromDate, tillDate, completedflag,
                      authenticationLevel, scopebarProjectUID, scopebarContextUID);
    }

    // 7. Recently Completed.
    if (m_view.showRecentlyCompleted && super_uid.isEmpty())
        appendRecentlyCompleted(parent, selectedProjectUID, fromDate, tillDate);

    // 8. The check at the end of the outermost call is the one that stands.
    if (m_load->depth == 1)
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
    const bool projects = TaskViewParameters::isProjectView(loadflag);
    const QStringList folders = projects
                                    ? getSubprojectUIDListForProjectUID(selectedProjectUID, true)
                                    : getSubcontextUIDListForContextUID(selectedProjectUID, true);
    // Folders can name each other as parent in synced data: a folder already
    // being loaded further up is not entered again.
    m_load->foldersOnPath.insert(selectedProjectUID);
    for (const QString &folder : folders) {
        if (m_load->foldersOnPath.contains(folder))
            continue;
        ActionItem *target = parent;
        if (scopebarProjectUID.isEmpty() && scopebarContextUID.isEmpty()) {
            const QString name = projects ? getProjectNameForProjectUID(folder, true)
                                          : getContextNameForContextUID(folder);
            target = appendRow(parent, headerRow(name, ReservedUids::kSectionHeader, folder));
        }
        setupModelDataFromDatabase(m_db, target, QString(), folder, loadflag, options, searchstring,
                                   fromDate, tillDate, aidflag, completedflag, effectiveFlat,
                                   scopebarProjectUID, scopebarContextUID, authenticationLevel, -1,
                                   -1);
    }
    m_load->foldersOnPath.remove(selectedProjectUID);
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
    const QVector<QVector<QVariant>> records = readTaskRecords(
        TaskViewQueries::recentlyCompletedSQL(selectedProjectUID, fromDate, tillDate, kRecentlyCompletedRows));
    if (records.isEmpty())
        return;
    ActionItem *section = appendRow(
        parent, headerRow(tr("Recently Completed"),
                          ReservedUids::kRecentlyCompleted, selectedProjectUID));
    section->reserveChildren(records.size());
    for (const QVector<QVariant> &record : records)
        appendRow(section, record);
}
