/*
 * Adds the projects of a template file to the task database under new UIDs. Reader does the first
 * half on the template's own connection: it checks the tables, gives each project, lane and task a
 * new UID in three maps, refuses templates with rows that hang off nothing, and builds a list of
 * converted rows. The importer then writes that list to the task database in one transaction, with
 * a change log entry for each row. Nothing is written before the whole template has been read and
 * checked, so a damaged file leaves the database alone.
 */
#include "data/projecttemplateimporter.h"

#include "core/clock.h"
#include "core/xadebug.h"
#include "core/xaformats.h"
#include "data/dbhandler.h"
#include "data/dbschema.h"
#include "data/changelog.h"
#include "data/dbtransaction.h"
#include "data/liverows.h"
#include "data/projecttemplatefile.h"
#include "data/projecttreequeries.h"
#include "data/xadbhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVector>

#include <cmath>
#include <limits>

namespace {

const QString kProjects = QStringLiteral("aiprojects");
const QString kLanes = QStringLiteral("aikanbanstreams");
const QString kTasks = QStringLiteral("aiitems");
const QString kInsert = QStringLiteral("INSERT");
const QString kCreated = QStringLiteral("created_dt");

// Rows are fetched by UID, so one without a UID could not be reached and two with the same UID
// could not be told apart. Both make the template damaged.
const QString kRowsWithoutUID = QStringLiteral("select count(*) from %1 where uid is null or uid=''");
const QString kDuplicateUID = QStringLiteral("select uid from %1 group by uid having count(*) > 1");

// When the template has no value for one of these, addTasks() stores NULL instead of the empty
// text that the date rule would give.
const QStringList kTaskDates{QStringLiteral("start_dt"), QStringLiteral("end_dt"), QStringLiteral("completed_dt"),
                             QStringLiteral("review_dt"), QStringLiteral("repeat_dt")};

// What a column of the task database can hold, from its declared type. A
// template value that the column cannot hold makes the template damaged:
// PostgreSQL would refuse it, SQLite would store it and confuse every reader.
struct ColumnRule
{
    enum class Kind {
        Text,
        Integer,
        Number,
        Date
    };
    Kind kind = Kind::Text;
    int maxLength = -1;  // text columns with a declared length
    QVariant emptyValue; // what an empty template value becomes
};

// Goes by the start of the type's name, in lower case. A type that is neither a date nor a number
// counts as text, so an unfamiliar one is stored as it stands.
ColumnRule ruleFromDeclaredType(const QString &declared)
{
    const QString type = declared.toLower();
    ColumnRule rule;
    // Text and date columns keep empty text, as the template stores a missing value.
    rule.emptyValue = QVariant(QString(QLatin1String("")));
    if (type.startsWith(QLatin1String("datetime"))) {
        rule.kind = ColumnRule::Kind::Date;
    } else if (type.startsWith(QLatin1String("int"))) {
        rule.kind = ColumnRule::Kind::Integer;
        // An integer column that refuses NULL gets its declared default for an empty value:
        // "integer not null default 5" gives 5, plain "integer" gives NULL.
        static const QRegularExpression notNullDefault(QStringLiteral("not null default (-?\\d+)"));
        const QRegularExpressionMatch match = notNullDefault.match(type);
        // QVariant(QVariant::LongLong) is null but valid. The difference matters: an invalid
        // QVariant is convert()'s sign for a value that does not fit.
        rule.emptyValue = match.hasMatch() ? QVariant(match.captured(1).toLongLong()) : QVariant(QVariant::LongLong);
    } else if (type.startsWith(QLatin1String("number"))) {
        rule.kind = ColumnRule::Kind::Number;
        rule.emptyValue = QVariant(QVariant::Double);
    } else {
        // "varchar(80)" gives 80. Text types without a length keep -1, which means no limit.
        static const QRegularExpression length(QStringLiteral("^(?:var)?char(?:acter)?\\((\\d+)\\)"));
        const QRegularExpressionMatch match = length.match(type);
        if (match.hasMatch())
            rule.maxLength = match.captured(1).toInt();
    }
    return rule;
}

// Looks a rule up as "table.column", with the column in lower case on both sides, so that
// "ASSOC_TYPE" is found however the schema spells it. The result refers to a static object and
// stays valid.
const ColumnRule &ruleFor(const QString &table, const QString &column)
{
    // Built from the schema on the first call and kept, since it is asked for each value of each
    // row.
    static const QHash<QString, ColumnRule> rules = [] {
        QHash<QString, ColumnRule> all;
        for (const DBSchema::Table &t : DBSchema::tables()) {
            for (const DBSchema::Column &c : t.columns)
                all.insert(t.name + QLatin1Char('.') + c.name.toLower(), ruleFromDeclaredType(c.type));
        }
        return all;
    }();
    static const ColumnRule text;
    const auto it = rules.constFind(table + QLatin1Char('.') + column.toLower());
    return it == rules.constEnd() ? text : it.value();
}

// The value to store for a template's text, or an invalid QVariant when the
// column cannot hold it.
QVariant convert(const ColumnRule &rule, const QString &text)
{
    // Comes before the kinds, so that an empty number or date is a missing value and not a damaged
    // one.
    if (text.isEmpty())
        return rule.emptyValue;
    switch (rule.kind) {
    case ColumnRule::Kind::Integer: {
        bool ok = false;
        qint64 value = text.toLongLong(&ok);
        // Accepts whole numbers written as decimals: "3.0" gives 3 and "1e3" gives 1000, while
        // "3.5" is refused. The bound of 1e15 keeps the double exact and its conversion to qint64
        // defined.
        if (!ok) {
            const double number = text.toDouble(&ok);
            if (!ok || std::trunc(number) != number || std::abs(number) > 1e15)
                return QVariant();
            value = qint64(number);
        }
        // The limit is 32 bits although the value is held in 64: 2147483647 passes, 2147483648 is
        // refused.
        if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
            return QVariant();
        return QVariant(value);
    }
    case ColumnRule::Kind::Number: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        // Keeps infinities and NaN out. They fall through to the duration pattern, do not match it
        // and are refused.
        if (ok && std::isfinite(number))
            return QVariant(number);
        // Durations of old releases: "days:hours:minutes" or "hours:minutes".
        static const QRegularExpression oldDuration(QStringLiteral("^\\d+(:\\d+){1,2}$"));
        // One or two colons are allowed: "1:30" and "2:4:15" are converted, "1:2:3:4" is refused.
        if (oldDuration.match(text).hasMatch())
            return QVariant(double(XAFormats::durationStringToMinutes(text)));
        return QVariant();
    }
    case ColumnRule::Kind::Date:
        // The date is parsed only as a check; the template's own text is what gets stored.
        return XAFormats::sqlDateToUtcDateTime(text).isValid() ? QVariant(text) : QVariant();
    case ColumnRule::Kind::Text:
        break;
    }
    // With a limit of 80, a text of 80 passes and one of 81 is refused. It is not shortened, as
    // that would change the user's data unnoticed.
    if (rule.maxLength >= 0 && text.size() > rule.maxLength)
        return QVariant();
    return QVariant(text);
}

// One row to insert, in the order of its table's insert columns.
struct Row
{
    int table = 0; // index into Reader::tables
    QString uid;   // the new UID
    // One value for each entry of Table::inserted, in that order; the importer binds them by
    // position.
    QVariantList values;
};

// Reads a template and turns its tree into rows for the task database. Only
// reads; the writing happens after everything has been read and checked.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(ProjectTemplateImporter)
public:
    struct Table
    {
        QString name;
        QStringList selected; // template columns read, in order
        QStringList inserted; // columns written: selected plus the creation date
        // Selects one row by UID; prepared once by prepareTable() and run again by readRow().
        QSqlQuery select;
    };

    // The reader and its queries hold the template's connection, so it must be gone before the
    // ProjectTemplateFile closes.
    explicit Reader(QSqlDatabase db)
        : m_db(std::move(db))
    {
    }

    bool read();

    QString errorText() const { return m_error; }
    const QVector<Row> &rows() const { return m_rows; }
    const QStringList &topLevelUIDs() const { return m_topLevel; }
    // Public because the importer builds its insert statements from name and inserted. A table
    // that was not prepared keeps an empty name.
    Table tables[3];

private:
    bool fail(const QString &reason)
    {
        m_error = reason;
        return false;
    }
    bool prepareTable(int index, const QString &name, const QStringList &listed, const QStringList &required,
                      const QStringList &left = {});
    bool checkUIDs(const QString &table);
    bool readRow(int table, const QString &uid, QStringList *texts);
    bool value(int table, const QString &column, const QString &text, QVariant *out);
    bool addProject(const QString &uid);
    bool addLanes(const QString &project, const QStringList &lanes);
    bool addTasks(const QString &project, const QStringList &tasks);
    QSet<QString> tasksLinkedInALoop(const QStringList &order, const QHash<QString, QString> &parents) const;
    bool countOrphans(int *orphans, int *rows);

    QSqlDatabase m_db;
    QString m_error;
    // Taken once, so that all lanes and tasks of an import carry the same creation date.
    QString m_now;
    bool m_hasLanes = false;
    // Each map leads from a UID in the template to the new one. Being in a map also means that the
    // row is imported, which the link handling and the orphan check rely on.
    QHash<QString, QString> m_projectMap;
    QHash<QString, QString> m_laneMap;
    QHash<QString, QString> m_taskMap;
    QVector<Row> m_rows;
    // New UIDs of the imported projects without a parent; they become the importer's result.
    QStringList m_topLevel;
};

// Indexes into Reader::tables and into the importer's array of insert statements, which must stay
// in step.
enum {
    ProjectsTable = 0,
    LanesTable = 1,
    TasksTable = 2
};

// Settles which columns are read and written. Columns in required must exist, or the template is
// damaged. Columns in listed are taken if the file has them, and those in left are dropped even
// then.
bool Reader::prepareTable(int index, const QString &name, const QStringList &listed, const QStringList &required,
                          const QStringList &left)
{
    Table &table = tables[index];
    table.name = name;
    const QSqlRecord record = m_db.record(name);
    for (const QString &column : required) {
        if (record.indexOf(column) < 0)
            return fail(tr("The template is damaged: its table %1 lacks the column %2.").arg(name, column));
    }
    // Columns that older releases did not have are left out; the task
    // database gives them their defaults.
    for (const QString &column : listed) {
        if (record.indexOf(column) >= 0 && !left.contains(column))
            table.selected.append(column);
    }
    table.inserted = table.selected;
    // addLanes() and addTasks() append m_now as the last value to match this column. addProject()
    // appends nothing, so projects must not get it, or values and placeholders would no longer
    // agree in number.
    if (index != ProjectsTable)
        table.inserted.append(kCreated);
    table.select = QSqlQuery(m_db);
    table.select.setForwardOnly(true);
    if (!table.select.prepare(ProjectTemplateFile::selectByUIDStatement(name, table.selected)))
        return fail(table.select.lastError().text());
    return checkUIDs(name);
}

bool Reader::checkUIDs(const QString &table)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, m_db, kRowsWithoutUID.arg(table)) || !query.next())
        return fail(query.lastError().text());
    if (query.value(0).toInt() > 0)
        return fail(tr("The template is damaged: its table %1 holds rows without a UID.").arg(table));
    query.finish();
    // The first check has ruled out empty and NULL UIDs by now, so a group of more than one row is
    // a real UID used twice.
    if (!XADBHelper::exec(query, m_db, kDuplicateUID.arg(table)))
        return fail(query.lastError().text());
    if (query.next())
        return fail(tr("The template is damaged: its table %1 holds the UID %2 more than once.")
                        .arg(table, query.value(0).toString()));
    return true;
}

// Fetches the row as texts, in the order of the table's selected columns. NULL and empty text both
// come out empty, and convert() treats them alike.
bool Reader::readRow(int table, const QString &uid, QStringList *texts)
{
    QSqlQuery &query = tables[table].select;
    query.bindValue(0, uid);
    if (!query.exec())
        return fail(query.lastError().text());
    texts->clear();
    if (query.next()) {
        for (int i = 0; i < tables[table].selected.size(); ++i) {
            const QVariant v = query.value(i);
            texts->append(v.isNull() ? QString() : v.toString());
        }
    }
    query.finish();
    // The UID column is required, so a row that was found gives at least one text. An empty list
    // therefore means that there was no such row.
    if (texts->isEmpty())
        return fail(tr("The template is damaged: the row %1 of its table %2 cannot be read.")
                        .arg(uid, tables[table].name));
    return true;
}

bool Reader::value(int table, const QString &column, const QString &text, QVariant *out)
{
    *out = convert(ruleFor(tables[table].name, column), text);
    // A null value passes, since it is valid; an invalid one marks text that the column cannot
    // hold.
    if (out->isValid())
        return true;
    // Cut to 60 characters, because a damaged value can be as long as a whole comment text.
    return fail(tr("The template is damaged: the value \"%1\" does not fit the column %2 of its table %3.")
                    .arg(text.left(60), column, tables[table].name));
}

// Works in four steps: prepare the tables, give out the new UIDs, look for orphans, build the
// rows. The order counts, as the orphan check and the links both need the finished maps.
bool Reader::read()
{
    if (!DBHandler::checkTableExists(m_db, kProjects) || !DBHandler::checkTableExists(m_db, kTasks))
        return fail(tr("The file is no project template: it holds no projects and tasks."));
    const QString uid = QStringLiteral("uid");
    // Lanes are optional. A lane table without UIDs is treated like a missing one, because its
    // rows could not be fetched.
    m_hasLanes = DBHandler::checkTableExists(m_db, kLanes) && m_db.record(kLanes).indexOf(uid) >= 0;
    // Without lanes a task's lane link means nothing; the column keeps its default.
    const QStringList left = m_hasLanes ? QStringList() : QStringList{QStringLiteral("kanban_uid")};
    // deleted_flag is required of the projects although it is not among the columns copied from
    // them.
    if (!prepareTable(ProjectsTable, kProjects, ProjectTemplateFile::projectColumns(),
                      {uid, QStringLiteral("super_uid"), QStringLiteral("deleted_flag")})
        || !prepareTable(TasksTable, kTasks, ProjectTemplateFile::taskColumns(), {uid, QStringLiteral("aiprojects_uid")},
                         left)
        || (m_hasLanes && !prepareTable(LanesTable, kLanes, ProjectTemplateFile::laneColumns(), {uid})))
        return false;
    m_now = XAFormats::qDateTimeToSQLDate(Clock::nowUtc());

    QString error;
    // An empty UID starts the walk above the top level, so a template with several top-level
    // projects is read whole.
    const QStringList projects = ProjectTreeQueries::subprojectUIDs(m_db, QString(), &error);
    if (!error.isEmpty())
        return fail(tr("The template cannot be read: %1").arg(error));
    if (projects.isEmpty())
        return fail(tr("The template holds no project."));

    // Every map is complete before the first row is built, so a link to a
    // row of a later project is kept too.
    QVector<QStringList> lanesOf(projects.size());
    QVector<QStringList> tasksOf(projects.size());
    for (int i = 0; i < projects.size(); ++i) {
        m_projectMap.insert(projects.at(i), XAFormats::createNewUID(QString::number(i) + QLatin1Char('/')));
        if (m_hasLanes) {
            const QStringList lanes = ProjectTreeQueries::swimLaneUIDs(m_db, projects.at(i), &error);
            // The error is tested in the loop condition, so a failed lane query skips the loop and
            // the task query below and is reported once, after both.
            for (int k = 0; error.isEmpty() && k < lanes.size(); ++k) {
                // The backlog is no lane of its own: its tasks keep an empty lane.
                if (lanes.at(k) == ProjectTreeQueries::backlogLaneUID() || m_laneMap.contains(lanes.at(k)))
                    continue;
                m_laneMap.insert(lanes.at(k), XAFormats::createNewUID(QString::number(k) + QLatin1Char('/')));
                lanesOf[i].append(lanes.at(k));
            }
        }
        const QStringList tasks =
            error.isEmpty() ? ProjectTreeQueries::taskUIDs(m_db, projects.at(i), &error) : QStringList();
        for (int k = 0; error.isEmpty() && k < tasks.size(); ++k) {
            // A task that an odd file lists under two projects comes once.
            if (m_taskMap.contains(tasks.at(k)))
                continue;
            m_taskMap.insert(tasks.at(k), XAFormats::createNewUID(QString::number(k) + QLatin1Char('/')));
            tasksOf[i].append(tasks.at(k));
        }
        if (!error.isEmpty())
            return fail(tr("The template cannot be read: %1").arg(error));
    }
    // Rows that hang off no project of the template (a missing parent, a
    // ring of parents) would be left behind without a word: such a template
    // is damaged, and importing part of it would pass for the whole.
    int orphans = 0;
    int rows = 0;
    if (!countOrphans(&orphans, &rows))
        return false;
    if (orphans > 0)
        return fail(tr("The template is damaged: %1 of its subprojects and tasks belong to no project of the "
                       "template. None of its %2 rows has been imported.")
                        .arg(orphans)
                        .arg(rows));
    // Rows are listed project by project, each followed by its lanes and then its tasks; the
    // importer inserts them in this order.
    for (int i = 0; i < projects.size(); ++i) {
        if (!addProject(projects.at(i)) || !addLanes(projects.at(i), lanesOf.at(i))
            || !addTasks(projects.at(i), tasksOf.at(i)))
            return false;
    }
    return true;
}

// Counts the live subprojects and the tasks that the walk from the top-level
// projects did not reach and that do not lie in the template's trash (below a
// trashed project), and every row of the three tables.
bool Reader::countOrphans(int *orphans, int *rows)
{
    *orphans = 0;
    *rows = 0;
    struct Project
    {
        QString parent;
        bool trashed = false;
    };
    QHash<QString, Project> projects;
    QHash<QString, QString> ownerOfTask;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // A CASE whose condition is NULL takes the ELSE branch, so a project for which the live
    // condition is undecided counts as trashed.
    if (!XADBHelper::exec(query, m_db,
                          QStringLiteral("select uid, super_uid, case when ") + LiveRows::condition()
                              + QStringLiteral(" then 0 else 1 end from aiprojects")))
        return fail(query.lastError().text());
    while (query.next())
        projects.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toInt() != 0});
    query.finish();
    if (!XADBHelper::exec(query, m_db, QStringLiteral("select uid, aiprojects_uid from aiitems")))
        return fail(query.lastError().text());
    while (query.next())
        ownerOfTask.insert(query.value(0).toString(), query.value(1).toString());
    query.finish();
    *rows = projects.size() + ownerOfTask.size();
    // Lanes enter the total for the message only; they are not examined as orphans.
    if (m_hasLanes) {
        if (!XADBHelper::exec(query, m_db, QStringLiteral("select count(*) from aikanbanstreams")) || !query.next())
            return fail(query.lastError().text());
        *rows += query.value(0).toInt();
    }

    // Whether a project that was not imported lies in the trash: it or one
    // of its ancestors is trashed. A missing parent or a ring is no trash.
    auto inTrash = [&](const QString &uid) {
        QSet<QString> seen;
        QString current = uid;
        // Climbs the parent links. With Q below a trashed P, Q is not trashed itself but P is, so
        // the answer is true. The set of visited UIDs ends the climb in a ring, where A names B
        // and B names A.
        while (!seen.contains(current)) {
            const auto it = projects.constFind(current);
            if (it == projects.constEnd())
                return false;
            if (it->trashed)
                return true;
            seen.insert(current);
            current = it->parent;
        }
        return false;
    };
    // A live project that the walk missed and that has no trashed ancestor is an orphan. In the
    // ring of A and B both are counted.
    for (auto it = projects.cbegin(); it != projects.cend(); ++it) {
        if (!m_projectMap.contains(it.key()) && !inTrash(it.key()))
            ++*orphans;
    }
    // A task hangs off a project, or off a task that does in turn.
    for (auto it = ownerOfTask.cbegin(); it != ownerOfTask.cend(); ++it) {
        if (m_taskMap.contains(it.key()))
            continue;
        // Follows the owners until one is a project. A task owned by a second task that belongs to
        // an imported or trashed project is no orphan. If the chain ends at an unknown UID, or
        // comes back to a task already seen, it is one.
        QSet<QString> seen{it.key()};
        QString owner = it.value();
        bool orphan = true;
        while (!seen.contains(owner)) {
            seen.insert(owner);
            if (projects.contains(owner)) {
                orphan = !m_projectMap.contains(owner) && !inTrash(owner);
                break;
            }
            const auto task = ownerOfTask.constFind(owner);
            if (task == ownerOfTask.constEnd())
                break;
            owner = task.value();
        }
        if (orphan)
            ++*orphans;
    }
    return true;
}

// Builds the row with the new UID and the mapped parent; the other columns go through value(), so
// one unfit value fails the whole import.
bool Reader::addProject(const QString &uid)
{
    QStringList texts;
    if (!readRow(ProjectsTable, uid, &texts))
        return false;
    Row row{ProjectsTable, m_projectMap.value(uid), {}};
    const QStringList &columns = tables[ProjectsTable].selected;
    for (int c = 0; c < columns.size(); ++c) {
        const QString &column = columns.at(c);
        QVariant v;
        if (column == QLatin1String("uid")) {
            v = row.uid;
        } else if (column == QLatin1String("super_uid")) {
            // The walk lists every parent before its children.
            v = m_projectMap.value(texts.at(c), QString(QLatin1String("")));
            // A parent outside the template has no entry in the map and gives empty text, which
            // makes the project a top-level one. The exporter blanks the parent of the project it
            // saves, so that project ends up here.
            if (v.toString().isEmpty())
                m_topLevel.append(row.uid);
        } else if (!value(ProjectsTable, column, texts.at(c), &v)) {
            return false;
        }
        row.values.append(v);
    }
    m_rows.append(row);
    return true;
}

bool Reader::addLanes(const QString &project, const QStringList &lanes)
{
    const QStringList &columns = tables[LanesTable].selected;
    for (const QString &lane : lanes) {
        QStringList texts;
        if (!readRow(LanesTable, lane, &texts))
            return false;
        Row row{LanesTable, m_laneMap.value(lane), {}};
        for (int c = 0; c < columns.size(); ++c) {
            const QString &column = columns.at(c);
            QVariant v;
            // The lane is tied to the project under which the walk found it, and the stored target
            // is not consulted.
            if (column == QLatin1String("uid"))
                v = row.uid;
            else if (column == QLatin1String("ASSOC_TARGET"))
                v = m_projectMap.value(project);
            else if (!value(LanesTable, column, texts.at(c), &v))
                return false;
            row.values.append(v);
        }
        row.values.append(m_now);
        m_rows.append(row);
    }
    return true;
}

// The tasks whose parent link closes a loop (a task that is its own parent,
// or its parent's ancestor). Cutting those links leaves a tree.
QSet<QString> Reader::tasksLinkedInALoop(const QStringList &order, const QHash<QString, QString> &parents) const
{
    QSet<QString> cut;
    // Tasks whose chain of parents has been followed to its end. Reaching one of them stops the
    // climb, so no stretch is walked twice.
    QSet<QString> settled;
    for (const QString &task : order) {
        QSet<QString> path{task};
        QString current = task;
        while (!settled.contains(current)) {
            const auto parent = parents.constFind(current);
            if (parent == parents.constEnd() || cut.contains(current))
                break;
            // The next parent is already on this path, so the link from current closes the loop.
            // With A under B, B under C, C under A and the order A, B, C, the climb from A cuts C:
            // C moves to the top, with B below it and A below B. A task that is its own parent is
            // cut in the first round.
            if (path.contains(parent.value())) {
                cut.insert(current);
                break;
            }
            path.insert(parent.value());
            current = parent.value();
        }
        settled.unite(path);
    }
    return cut;
}

// Reads all tasks of the project before building a row, because a loop of parent links shows only
// when the links are known together.
bool Reader::addTasks(const QString &project, const QStringList &tasks)
{
    const QStringList &columns = tables[TasksTable].selected;
    const int superColumn = columns.indexOf(QStringLiteral("super_uid"));
    QVector<QStringList> texts(tasks.size());
    QHash<QString, QString> parents;
    for (int k = 0; k < tasks.size(); ++k) {
        if (!readRow(TasksTable, tasks.at(k), &texts[k]))
            return false;
        // Parents that are not imported are left out, so a chain ends there. An older template may
        // lack the column, in which case superColumn is -1 and no task has a parent.
        if (superColumn >= 0 && m_taskMap.contains(texts[k].at(superColumn)))
            parents.insert(tasks.at(k), texts[k].at(superColumn));
    }
    const QSet<QString> cut = tasksLinkedInALoop(tasks, parents);

    const QString empty(QLatin1String(""));
    for (int k = 0; k < tasks.size(); ++k) {
        Row row{TasksTable, m_taskMap.value(tasks.at(k)), {}};
        for (int c = 0; c < columns.size(); ++c) {
            const QString &column = columns.at(c);
            const QString &text = texts[k].at(c);
            QVariant v;
            if (column == QLatin1String("uid")) {
                v = row.uid;
            } else if (column == QLatin1String("aiprojects_uid")) {
                v = m_projectMap.value(project);
            } else if (column == QLatin1String("deleted_flag")) {
                v = QVariant(QVariant::LongLong); // every imported task is live
            } else if (column == QLatin1String("super_uid")) {
                // The parent is dropped for a cut link and for one that leads outside the
                // template; the task then stands directly in its project.
                v = cut.contains(tasks.at(k)) ? empty : m_taskMap.value(text, empty);
            } else if (column == QLatin1String("repeat_super_uid")) {
                v = m_taskMap.value(text, empty);
            } else if (column == QLatin1String("kanban_uid")) {
                // The backlog was kept out of the lane map, so a link to it becomes empty here, as
                // does a link to an unknown lane.
                v = m_laneMap.value(text, empty);
            } else if (kTaskDates.contains(column) && text.isEmpty()) {
                // A null string is bound as NULL. A date that is present goes on to value() and is
                // checked there.
                v = QVariant(QVariant::String);
            } else if (!value(TasksTable, column, text, &v)) {
                return false;
            }
            row.values.append(v);
        }
        row.values.append(m_now);
        m_rows.append(row);
    }
    return true;
}

} // namespace

ProjectTemplateImporter::ProjectTemplateImporter(QObject *parent)
    : QObject(parent)
{
}

ProjectTemplateImporter::ProjectTemplateImporter(QSqlDatabase db, QObject *parent)
    : QObject(parent)
    , m_db(std::move(db))
{
}

// Asked anew at each import, so an importer made without a database follows the main connection
// when that is reopened.
QSqlDatabase ProjectTemplateImporter::database() const
{
    return m_db.isValid() ? m_db : XADBHelper::masterDatabase();
}

// Returns false so that callers can report the reason and leave in one statement.
bool ProjectTemplateImporter::fail(const QString &reason)
{
    m_lastError = reason;
    XADebug() << "ProjectTemplateImporter:" << reason;
    return false;
}

// Reads and checks the template completely, then writes its rows in one transaction. On failure
// lastError() has the reason and the list of imported projects stays empty, even if an earlier
// import had filled it.
bool ProjectTemplateImporter::importProjectFromTemplateFile(const QString &projectuid, const QString &filename)
{
    Q_UNUSED(projectuid)
    m_lastError.clear();
    m_importedProjectUIDs.clear();
    const QString path = ProjectTemplateFile::localPath(filename);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return fail(tr("The template file \"%1\" does not exist.").arg(filename));
    QSqlDatabase master = database();
    if (!master.isOpen())
        return fail(tr("The task database is not open."));

    // Declared before the reader and so destroyed after it: the reader's queries must be gone when
    // the template's connection is unregistered.
    ProjectTemplateFile file(path, ProjectTemplateFile::Mode::ReadOnly, QStringLiteral("IMPORT"));
    if (!file.open())
        return fail(tr("The file \"%1\" is no project template: %2").arg(QFileInfo(path).fileName(), file.errorText()));
    Reader reader(file.db());
    if (!reader.read())
        return fail(reader.errorText());

    // The queries outlive the transaction: PostgreSQL cannot free a prepared
    // statement inside a failed one.
    QSqlQuery inserts[3] = {QSqlQuery(master), QSqlQuery(master), QSqlQuery(master)};
    for (int t = 0; t < 3; ++t) {
        const Reader::Table &table = reader.tables[t];
        // A template without lanes leaves this table unprepared. No row refers to it, so its
        // insert is not needed.
        if (table.name.isEmpty())
            continue;
        if (!inserts[t].prepare(ProjectTemplateFile::insertStatement(table.name, table.inserted)))
            return fail(tr("The template cannot be written: %1").arg(inserts[t].lastError().text()));
    }
    QString failure;
    {
        // In a block of its own, so that the transaction has ended before the failure is reported
        // and before the prepared inserts are destroyed.
        DBTransaction transaction(master);
        if (!transaction.isActive())
            return fail(tr("The template cannot be written: %1").arg(transaction.errorText()));
        const ChangeLog log = ChangeLog::storingQueueRows(master);
        for (const Row &row : reader.rows()) {
            QSqlQuery &insert = inserts[row.table];
            for (int i = 0; i < row.values.size(); ++i)
                insert.bindValue(i, row.values.at(i));
            if (!insert.exec()) {
                failure = insert.lastError().text();
                break;
            }
            // Recorded inside the transaction, right after the row it describes. A change that
            // cannot be recorded stops the import just as a failed insert does, so that no row is
            // kept without its entry.
            if (!log.record(kInsert, reader.tables[row.table].name, row.uid)) {
                failure = DBTransaction::failureText(master);
                break;
            }
        }
        // The first failure ends the loop and takes back all rows inserted so far. A failed commit
        // is reported the same way as a failed insert.
        if (!failure.isEmpty())
            transaction.rollback();
        else if (!transaction.commit())
            failure = transaction.errorText();
    }
    if (!failure.isEmpty())
        return fail(tr("The template cannot be written: %1").arg(failure));
    // Set after the commit, so callers do not see UIDs of projects that were rolled back.
    m_importedProjectUIDs = reader.topLevelUIDs();
    return true;
}

// Unpacks a template from the program's resources into a temporary file and imports it like a file
// of the user's. The folder is deleted when this method returns, by which time the import has
// finished.
bool ProjectTemplateImporter::importProjectFromIncludedTemplateFile(const QString &projectuid,
                                                                    const QString &templatename)
{
    m_lastError.clear();
    m_importedProjectUIDs.clear();
    const QString source = includedTemplatePath(templatename);
    if (source.isEmpty())
        return fail(tr("There is no built-in template \"%1\".").arg(templatename));
    // SQLite reads files only: the template goes to a folder of our own first.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(tr("No temporary folder for the template: %1").arg(folder.errorString()));
    const QString copy = folder.filePath(QStringLiteral("template.otb"));
    // Qt makes the copy of a resource read-only. That does no harm, because ProjectTemplateFile
    // reads a further copy, which it makes writable.
    if (!QFile::copy(source, copy))
        return fail(tr("The built-in template \"%1\" cannot be copied.").arg(templatename));
    return importProjectFromTemplateFile(projectuid, copy);
}

// The setting wins over the system: 2 gives German and 3 French whatever the locale. With 0, or no
// setting, the system's language decides. Other values give English, as do system languages
// without templates of their own.
QString ProjectTemplateImporter::templateLanguage()
{
    switch (QSettings().value(QStringLiteral("appLanguage"), 0).toInt()) {
    case 0:
        switch (QLocale().language()) {
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::French:
            return QStringLiteral("fr");
        default:
            return QStringLiteral("en");
        }
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("en");
    }
}

// Returns the resource path, or an empty string for an unknown or refused name. Separators and a
// leading dot are refused, so that a name such as "../x" cannot lead out of the template folder.
QString ProjectTemplateImporter::includedTemplatePath(const QString &templatename)
{
    // A bare file name only: the name comes from a list the user picks from.
    if (templatename.isEmpty() || templatename.contains(QLatin1Char('/')) || templatename.contains(QLatin1Char('\\'))
        || templatename.startsWith(QLatin1Char('.')))
        return QString();
    const QString pattern = QStringLiteral(":/QMLUI/Templates/%1/Projects/%2");
    // A template missing in the user's language is taken from the English ones. If the language is
    // English already, the same path is merely tried twice.
    for (const QString &language : {templateLanguage(), QStringLiteral("en")}) {
        const QString path = pattern.arg(language, templatename);
        if (QFile::exists(path))
            return path;
    }
    return QString();
}
