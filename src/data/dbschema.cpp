/*
 * Holds the database layout as plain data and turns it into SQL text; no statement is run here.
 * Two builder functions fill the lists behind tables() and extraIndexes(), each built on first use
 * and shared read-only from then on. The name and column lookups read tables(), and the two
 * statement functions turn one entry at a time into "create ... if not exists" text, tables before
 * their indexes. The condition functions serve both sides: the partial indexes are defined with
 * the same text that counting statements use, so a change to one of them changes the index
 * definitions too.
 */
#include "data/dbschema.h"

#include "data/liverows.h"

namespace {

// SQLite makes a column the row's own number only when its type is exactly "integer" and it is the
// primary key; "int" would not do, and autoincrement would be refused. With autoincrement the id
// of a deleted row is not given out again.
const QString kId = QStringLiteral("integer not null primary key autoincrement");
// SQLite does not enforce the length 200. Nothing declares a UID unique either, here or in the
// indexes, so the database accepts two rows with the same one.
const QString kUid = QStringLiteral("varchar(200)");
// A missing date is null, and the conditions below rely on that: a task is open as long as its
// completed_dt is null.
const QString kDate = QStringLiteral("datetime default null");

using Table = DBSchema::Table;
using Column = DBSchema::Column;
using Index = DBSchema::Index;

// Shorthand for an index on one column named after its table and column.
Index on(const QString &table, const QString &column)
{
    // SQLite index names are shared by the whole database, and "create index if not exists"
    // silently skips a name already taken. The table prefix keeps the many uid indexes apart:
    // "aiitems" and "uid" give "aiitems_uid", "aiprojects" and "uid" give "aiprojects_uid".
    return Index{table + QLatin1Char('_') + column, {column}};
}

// Each entry gives a table's name, its columns and its indexes; the type text goes into the create
// statement unchanged, so defaults and "not null" belong in it. No foreign keys are declared:
// tables refer to each other by UID text alone, and the database does not stop a reference to a
// row that is gone.
QVector<Table> buildTables()
{
    QVector<Table> t;

    // Apart from defaults_behaviour, columns here have no default but null. A row inserted without
    // deleted_flag or flagged therefore holds null, not 0, and a test such as "deleted_flag = 0"
    // misses it unless null is handled as well.
    t.append({QStringLiteral("aiprojects"),
              {{"id", kId},
               {"uid", kUid},
               {"name", "varchar(255)"},
               {"super_uid", kUid},
               {"type", "character(1)"},
               {"colorder", "integer"},
               {"deleted_flag", "integer"},
               {"viewsettings", "varchar(80)"},
               {"defaults_behaviour", "integer default 0"},
               {"comment", "text"},
               {"priority", "integer"},
               {"flagged", "integer"},
               {"category", "integer"},
               {"delegatedto", "varchar(255)"},
               {"task_type", "integer"},
               {"task_priority", "integer"},
               {"task_owner", "varchar(255)"},
               {"task_protectionlevel", "int default null"},
               {"informonprogress", "varchar(255)"},
               {"protectionlevel", "int"},
               {"status", "integer"},
               {"runstatus", "integer"},
               {"review_dt", kDate},
               {"start_dt", kDate},
               {"end_dt", kDate},
               {"deleted_dt", kDate},
               {"publish_flag", "char(4)"},
               {"custom_icon_id", "integer default null"},
               {"created_dt", kDate},
               {"modified_dt", kDate}},
              {on("aiprojects", "uid"), on("aiprojects", "super_uid"), on("aiprojects", "deleted_flag"),
               on("aiprojects", "review_dt"), on("aiprojects", "flagged")}});

    // deleted_flag is "int default null" here but "integer" in aiprojects. SQLite treats both as
    // integers, yet the spelling is kept because the declared types are meant to match the stored
    // text exactly, so don't unify them.
    t.append({QStringLiteral("aiattachments"),
              {{"id", kId},
               {"uid", kUid},
               {"itemuid", kUid},
               {"link", "varchar(1024)"},
               {"rating", "integer"},
               {"comment", "varchar(1024)"},
               {"attachment", "blob"},
               {"updatedts", "datetime"},
               {"att_type", "varchar(40)"},
               {"informonprogress", "varchar(200) default null"},
               {"created_dt", kDate},
               {"modified_dt", kDate},
               {"deleted_dt", kDate},
               {"deleted_flag", "int default null"}},
              {on("aiattachments", "uid"), on("aiattachments", "itemuid"), on("aiattachments", "deleted_flag")}});

    // SQLite does not round to the "(10,2)" of the location columns: a latitude of 48.137154 keeps
    // all its decimals. The zip columns are text, so a code such as "01067" keeps its leading
    // zero.
    t.append({QStringLiteral("aicontexts"),
              {{"id", kId},
               {"uid", kUid},
               {"super_uid", kUid},
               {"subject", "varchar(255)"},
               {"type", "character(1)"},
               {"custom_icon_id", "integer default null"},
               {"viewsettings", "varchar(80)"},
               {"status", "integer"},
               {"deleted_flag", "integer"},
               {"location_name", "varchar(400)"},
               {"location_altitude", "number(10,2)"},
               {"location_latitude", "number(10,2)"},
               {"location_longitude", "number(10,2)"},
               {"location_true_heading", "int"},
               {"location_magnetic_heading", "int"},
               {"location_street", "varchar(200)"},
               {"location_city", "varchar(200)"},
               {"location_zip", "varchar(10)"},
               {"location_country", "varchar(200)"},
               {"location_state", "varchar(200)"},
               {"adr_acronym", "varchar(200)"},
               {"adr_name", "varchar(100)"},
               {"adr_lastname", "varchar(100)"},
               {"adr_company", "varchar(100)"},
               {"adr_division", "varchar(100)"},
               {"adr_team", "varchar(100)"},
               {"adr_street", "varchar(200)"},
               {"adr_city", "varchar(200)"},
               {"adr_zip", "varchar(10)"},
               {"adr_state", "varchar(200)"},
               {"adr_country", "varchar(200)"},
               {"adr_ab_uid", "varchar(200)"},
               {"adr_ab_device", "varchar(200)"},
               {"adr_email", "varchar(400)"},
               {"adr_phone", "varchar(200)"},
               {"deleted_dt", kDate},
               {"comment", "text"},
               {"flagged", "integer"},
               {"created_dt", kDate},
               {"modified_dt", kDate}},
              {on("aicontexts", "uid"), on("aicontexts", "super_uid"), on("aicontexts", "subject")}});

    // One row links one task to one context, so a task can have several contexts and a context
    // many tasks. No index is unique, so the same link can be stored twice and readers that count
    // tasks must count each itemuid once.
    t.append({QStringLiteral("aiitemcontext"),
              {{"id", kId},
               {"uid", kUid},
               {"itemuid", kUid},
               {"contextuid", kUid},
               {"type", "char(1)"},
               {"deleted_flag", "int default null"}},
              {on("aiitemcontext", "uid"), on("aiitemcontext", "itemuid"), on("aiitemcontext", "contextuid"),
               on("aiitemcontext", "type"), on("aiitemcontext", "deleted_flag")}});

    // priority and flagged differ from the same columns of aiprojects: an insert that leaves them
    // out gets 1 and 0, while one that sets them to null fails. A column added here is not part of
    // a task record until taskRecordColumns() lists it too.
    t.append({QStringLiteral("aiitems"),
              {{"id", kId},
               {"uid", kUid},
               {"aiprojects_uid", kUid},
               {"name", "varchar(255)"},
               {"priority", "integer not null default 1"},
               {"kanban_uid", "varchar(200) default null"},
               {"start_dt", kDate},
               {"end_dt", kDate},
               {"review_dt", kDate},
               {"repeat", "varchar(20)"},
               {"duration", "number(9,2)"},
               {"completed_dt", kDate},
               {"flagged", "integer not null default 0"},
               {"category", "integer"},
               {"delegatedto", "varchar(255)"},
               {"consulted", "varchar(255)"},
               {"informonprogress", "varchar(255)"},
               {"progresspercent", "int"},
               {"type", "character(1)"},
               {"super_uid", kUid},
               {"location", "varchar(255)"},
               {"task_type", "integer"},
               {"task_owner", "varchar(255)"},
               {"task", "text"},
               {"deleted_flag", "integer"},
               {"url", "varchar(1024)"},
               {"comment", "text"},
               {"protectionlevel", "int"},
               {"created_dt", kDate},
               {"deleted_dt", kDate},
               {"repeat_super_uid", kUid},
               {"repeat_dt", kDate}},
              {on("aiitems", "uid"), on("aiitems", "aiprojects_uid"), on("aiitems", "completed_dt"),
               on("aiitems", "deleted_flag"), on("aiitems", "review_dt"), on("aiitems", "kanban_uid")}});

    // This table has no deleted_flag, deleted_dt or created_dt, so conditions written for tables
    // that mark deleted rows cannot be used on it.
    t.append({QStringLiteral("aiitempredecessors"),
              {{"id", kId},
               {"uid", kUid},
               {"itemuid", kUid},
               {"predecessoruid", kUid},
               {"delay", "varchar(20)"},
               {"comment", "varchar(1024)"}},
              {on("aiitempredecessors", "uid"), on("aiitempredecessors", "itemuid"),
               on("aiitempredecessors", "predecessoruid")}});

    t.append({QStringLiteral("aiitemprogress"),
              {{"id", kId},
               {"uid", kUid},
               {"itemuid", kUid},
               {"processedby", "varchar(200)"},
               {"results", "varchar(1024)"},
               {"nextsteps", "varchar(1024)"},
               {"progresspercent", "int"},
               {"entrydts", "datetime"},
               {"created_dt", kDate},
               {"modified_dt", kDate},
               {"deleted_dt", kDate},
               {"deleted_flag", "int default null"}},
              {on("aiitemprogress", "uid"), on("aiitemprogress", "itemuid"), on("aiitemprogress", "deleted_flag")}});

    // Built like aiitemcontext, but the owning row is named by projectuid, not by the
    // aiprojects_uid that aiitems uses, so statements cannot be carried over between the tables
    // unchanged.
    t.append({QStringLiteral("aiprojectcontext"),
              {{"id", kId},
               {"uid", kUid},
               {"projectuid", kUid},
               {"contextuid", kUid},
               {"type", "char(1)"},
               {"deleted_flag", "int default null"}},
              {on("aiprojectcontext", "uid"), on("aiprojectcontext", "projectuid"),
               on("aiprojectcontext", "contextuid"), on("aiprojectcontext", "type"),
               on("aiprojectcontext", "deleted_flag")}});

    // The empty last list means no index besides the primary key, and there is no uid column, so
    // code that goes through all tables by uid has to leave this one out.
    t.append({QStringLiteral("aisync"),
              {{"id", kId}, {"syncpartner", "varchar(200)"}, {"lastsync", "datetime"}, {"success", "varchar(20)"}},
              {}});

    t.append({QStringLiteral("aisynclog"),
              {{"id", kId},
               {"uid", kUid},
               {"changetype", "varchar(20)"},
               {"tablename", "varchar(200)"},
               {"dts", "datetime"}},
              {on("aisynclog", "uid"), on("aisynclog", "tablename"), on("aisynclog", "changetype"),
               on("aisynclog", "dts")}});

    t.append({QStringLiteral("aireminders"),
              {{"id", kId},
               {"uid", kUid},
               {"reminder_dt", kDate},
               {"flagged", "integer"},
               {"sleeptill", kDate},
               {"itemuid", kUid}},
              {on("aireminders", "uid"), on("aireminders", "reminder_dt"), on("aireminders", "flagged"),
               on("aireminders", "sleeptill")}});

    // uid is declared with 255 here, not through kUid, so a change to kUid does not reach this
    // table.
    t.append({QStringLiteral("aisyncdispatch"),
              {{"id", kId},
               {"action", "varchar(255)"},
               {"tablename", "varchar(255)"},
               {"uid", "varchar(255)"}},
              {on("aisyncdispatch", "uid")}});

    t.append({QStringLiteral("aisyncmembers"),
              {{"id", kId},
               {"uid", kUid},
               {"accesstype", "varchar(20)"},
               {"accessuid", kUid},
               {"name", "varchar(280)"},
               {"email", "varchar(400)"},
               {"status", "varchar(20)"},
               {"memberdbname", "varchar(200)"},
               {"deleted_flag", "int"}},
              {on("aisyncmembers", "uid")}});

    // SQL names ignore letter case, so "aitype" in the manualOrder index means the column declared
    // as "AITYPE". The index aiitemsorting_aitype is written out because on() would copy the
    // capitals into its name.
    t.append({QStringLiteral("aiitemsorting"),
              {{"id", kId},
               {"uid", kUid},
               {"AITYPE", "char(1) default 'P'"},
               {"aiprojects_uid", kUid},
               {"AI_FROM", "varchar(8)"},
               {"AI_TILL", "varchar(8)"},
               {"super_uid", kUid},
               {"itemuid", kUid},
               {"sorting", "number(9)"}},
              {{"aiitemsorting_manualOrder", {"aitype", "aiprojects_uid", "super_uid", "uid"}},
               {"aiitemsorting_aitype", {"AITYPE"}},
               on("aiitemsorting", "AI_FROM"),
               on("aiitemsorting", "AI_TILL")}});

    t.append({QStringLiteral("aiitemdependencies"),
              {{"id", kId},
               {"uid", kUid},
               {"source_uid", kUid},
               {"dest_uid", kUid},
               {"type", "character(1)"},
               {"delay", "varchar(20) default null"},
               {"custom_icon_id", "integer default null"},
               {"deleted_flag", "integer"},
               {"deleted_dt", kDate},
               {"comment", "text"},
               {"flagged", "integer"},
               {"created_dt", kDate},
               {"modified_dt", kDate}},
              {on("aiitemdependencies", "uid"), on("aiitemdependencies", "source_uid")}});

    // status is text here but an integer in aiprojects and aicontexts, so a value cannot be
    // handled alike across these tables.
    t.append({QStringLiteral("aikanbanstreams"),
              {{"id", kId},
               {"uid", kUid},
               {"super_uid", kUid},
               {"ASSOC_TYPE", "char(1)"},
               {"ASSOC_TARGET", kUid},
               {"colorder", "integer"},
               {"name", "varchar(255)"},
               {"custom_icon_id", "integer default null"},
               {"color", "varchar(20) default null"},
               {"status", "varchar(20) default null"},
               {"deleted_flag", "integer"},
               {"deleted_dt", kDate},
               {"comment", "text"},
               {"flagged", "integer"},
               {"created_dt", kDate},
               {"modified_dt", kDate}},
              {on("aikanbanstreams", "uid"), on("aikanbanstreams", "ASSOC_TYPE"),
               on("aikanbanstreams", "ASSOC_TARGET")}});

    // The column order of the manualOrder index matters: it can find rows by ASSOC_TYPE, or by
    // ASSOC_TYPE and ASSOC_TARGET, and so on from the left, but not directly by
    // aikanbanstreams_uid alone.
    t.append({QStringLiteral("aikanbanstreamsorting"),
              {{"id", kId},
               {"uid", kUid},
               {"ASSOC_TYPE", "char(1) default 'P'"},
               {"ASSOC_TARGET", kUid},
               {"AI_FROM", "varchar(8)"},
               {"AI_TILL", "varchar(8)"},
               {"aikanbanstreams_super_uid", kUid},
               {"aikanbanstreams_uid", kUid},
               {"sorting", "number(9)"}},
              {{"aikanbanstreamsorting_manualOrder",
                {"ASSOC_TYPE", "ASSOC_TARGET", "aikanbanstreams_super_uid", "aikanbanstreams_uid"}},
               on("aikanbanstreamsorting", "ASSOC_TYPE"),
               on("aikanbanstreamsorting", "AI_FROM"),
               on("aikanbanstreamsorting", "AI_TILL")}});

    // The two dates don't use kDate because their "DEFAULT NULL" is in capitals, and the declared
    // text is kept as it is stored.
    t.append({QStringLiteral("logindetails"),
              {{"id", kId},
               {"uid", kUid},
               {"memberdbname", "varchar(200)"},
               {"email", "varchar(400)"},
               {"firstname", "varchar(400) DEFAULT NULL"},
               {"middlename", "varchar(400) DEFAULT NULL"},
               {"lastname", "varchar(400) DEFAULT NULL"},
               {"image", "blob"},
               {"created_dt", "datetime DEFAULT NULL"},
               {"modified_dt", "datetime DEFAULT NULL"}},
              {on("logindetails", "memberdbname")}});

    // The index on ckey is not unique, so a plain insert for an existing key adds a second row
    // instead of replacing the first.
    t.append({QStringLiteral("aiconfig"),
              {{"id", kId}, {"ckey", "varchar(255)"}, {"value", "varchar(255)"}},
              {on("aiconfig", "ckey")}});

    return t;
}

// Entries reuse Table only to pair a table name with indexes; their column lists stay empty. They
// must never go to createTableStatement(), which would produce "create table if not exists aiitems
// ()", not valid SQL.
QVector<Table> buildExtraIndexes()
{
    // An index that spares the look into the table must hold every column the statement reads,
    // even those its own condition already tests, so dropping one that looks redundant can bring
    // the table reads back. Give a changed index a new name: in files that already have the old
    // name, "if not exists" keeps the old definition.
    return {
        {QStringLiteral("aiitems"),
         {},
         {on("aiitems", "super_uid"), on("aiitems", "repeat_super_uid"), on("aiitems", "repeat"),
          // Covers the open-task counts per project: the open
          // rows come grouped by project, each project's by
          // UID, without a look into the table.
          Index{QStringLiteral("aiitems_open_by_project"),
                {QStringLiteral("completed_dt"), QStringLiteral("aiprojects_uid"), QStringLiteral("uid"),
                 QStringLiteral("deleted_flag"), QStringLiteral("protectionlevel")}},
          // The open-task counts per project: only the rows
          // counted, grouped by project, each project's by UID,
          // so the grouped count reads nothing else and checks
          // nothing but the protection level per row.
          Index{QStringLiteral("aiitems_open_live"),
                {QStringLiteral("aiprojects_uid"), QStringLiteral("uid"), QStringLiteral("protectionlevel"),
                 QStringLiteral("deleted_flag"), QStringLiteral("completed_dt")},
                DBSchema::openLiveCondition()},
          // A project's rows by completion: its Recently
          // Completed section reads the newest few without
          // a sort (equal dates by the later row, as the
          // index keeps them), and its open list skips the
          // completed rows before looking into the table.
          Index{QStringLiteral("aiitems_project_completion"),
                {QStringLiteral("aiprojects_uid"), QStringLiteral("completed_dt")}},
          // The Completed and Trash counts of the library: only
          // the rows they count, in UID order, so that counting
          // each UID once needs no sort. The conditions are the
          // counts' own, word for word, or the planner passes
          // the index by.
          Index{QStringLiteral("aiitems_completed_live"),
                {QStringLiteral("uid"), QStringLiteral("protectionlevel"), QStringLiteral("completed_dt"),
                 QStringLiteral("deleted_flag")},
                DBSchema::completedLiveCondition()},
          Index{QStringLiteral("aiitems_in_trash"),
                {QStringLiteral("uid"), QStringLiteral("protectionlevel"), QStringLiteral("deleted_flag"),
                 QStringLiteral("super_uid"), QStringLiteral("aiprojects_uid")},
                DBSchema::inTrashCondition()},
          // The open tasks by UID, for the context counts of
          // the library: the set of tasks their links are
          // looked up in, read from the index alone.
          Index{QStringLiteral("aiitems_open_live_uid"),
                {QStringLiteral("uid"), QStringLiteral("protectionlevel")},
                DBSchema::openLiveCondition()},
          // Covers the dashboard's counters, which read these
          // columns of every row in one pass. Led by a column
          // no list narrows by alone, so that the lists keep
          // their own indexes.
          Index{QStringLiteral("aiitems_dashboard"),
                {QStringLiteral("task_type"), QStringLiteral("deleted_flag"), QStringLiteral("completed_dt"),
                 QStringLiteral("review_dt"), QStringLiteral("end_dt")}}}},
        // A context's live links in task order: the context counts of the
        // library read them without a look into the table or a sort.
        {QStringLiteral("aiitemcontext"),
         {},
         {Index{QStringLiteral("aiitemcontext_by_context"),
                {QStringLiteral("contextuid"), QStringLiteral("itemuid"), QStringLiteral("deleted_flag")}},
          // A task's links of one role, which its pills and details read
          // at every refresh of the task: without it the planner takes
          // the role's own index and walks every link of that role.
          Index{QStringLiteral("aiitemcontext_by_item"),
                {QStringLiteral("itemuid"), QStringLiteral("type"), QStringLiteral("deleted_flag")}}}},
        // The same for a project's links, read by its settings.
        {QStringLiteral("aiprojectcontext"),
         {},
         {Index{QStringLiteral("aiprojectcontext_by_project"),
                {QStringLiteral("projectuid"), QStringLiteral("type"), QStringLiteral("deleted_flag")}}}},
        {QStringLiteral("aiitemsorting"),
         {},
         {on("aiitemsorting", "aiprojects_uid"),
          // A task's manual position in a list, which every
          // list load reads per shown row: found directly,
          // not by walking the list's whole order.
          Index{QStringLiteral("aiitemsorting_by_item"),
                {QStringLiteral("aitype"), QStringLiteral("aiprojects_uid"), QStringLiteral("itemuid"),
                 QStringLiteral("sorting")}}}},
    };
}

} // namespace

// The order is a contract with code that addresses columns by position: name is 0, uid is 2,
// completed_dt is 7 and kanban_uid is 27. It differs from the order in aiitems, so add new columns
// at the end. Of the columns of aiitems, id, task, created_dt and deleted_dt are left out.
const QStringList &DBSchema::taskRecordColumns()
{
    static const QStringList columns{
        QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("uid"),
        QStringLiteral("aiprojects_uid"), QStringLiteral("priority"), QStringLiteral("start_dt"),
        QStringLiteral("end_dt"), QStringLiteral("completed_dt"), QStringLiteral("flagged"),
        QStringLiteral("category"), QStringLiteral("task_type"), QStringLiteral("task_owner"),
        QStringLiteral("delegatedto"), QStringLiteral("informonprogress"), QStringLiteral("comment"),
        QStringLiteral("review_dt"), QStringLiteral("consulted"), QStringLiteral("location"),
        QStringLiteral("url"), QStringLiteral("deleted_flag"), QStringLiteral("repeat"),
        QStringLiteral("duration"), QStringLiteral("super_uid"), QStringLiteral("protectionlevel"),
        QStringLiteral("progresspercent"), QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt"),
        QStringLiteral("kanban_uid")};
    return columns;
}

QString DBSchema::versionKey()
{
    return QStringLiteral("database.tables.version");
}

// Only a null alias means "no alias"; an empty string would give ".completed_dt", which is not
// valid SQL. The partial indexes use the form without an alias.
QString DBSchema::openLiveCondition(const char *alias)
{
    // "not (... is not null)" rather than "is null": the latter reads as an
    // equality on the completion-date indexes, which the planner, knowing no
    // better, takes for a short search although most tasks are open.
    const QString completed = alias ? QLatin1String(alias) + QLatin1String(".completed_dt")
                                    : QStringLiteral("completed_dt");
    // With alias "ai" the text ends in " and not (ai.completed_dt is not null)". Only null counts
    // as open, so a row whose completed_dt holds an empty text is not an open task.
    return LiveRows::unindexedCondition(alias) + QStringLiteral(" and not (") + completed
           + QStringLiteral(" is not null)");
}

// Shares its first part with openLiveCondition() and turns the date test round, so a row that
// passes the first part falls under exactly one of the two. It takes no alias, so it suits
// statements where these column names are unambiguous.
QString DBSchema::completedLiveCondition()
{
    // "not (... is null)" rather than "is not null": the latter reads as a
    // range of the completion-date indexes, which the planner then prefers
    // although they hold the rows out of UID order.
    return LiveRows::unindexedCondition() + QStringLiteral(" and not (completed_dt is null)");
}

QString DBSchema::inTrashCondition()
{
    // The alternatives are joined by "or" without outer brackets, so a caller that adds a test
    // must put them in brackets first. Otherwise the text of withinProtectionLevel(), which starts
    // with " and ", would limit only the last alternative. A null deleted_flag counts as 0, but
    // the row is still in the trash if its parent or project is 'GLOBAL DELETED'.
    return QStringLiteral("coalesce(deleted_flag, 0)=1 or super_uid='GLOBAL DELETED' or aiprojects_uid='GLOBAL DELETED'");
}

// The leading " and " means the result can only follow an existing condition. It holds a single
// "?", so the caller binds one value, at the place where this text stands among the other
// placeholders.
QString DBSchema::withinProtectionLevel(const QString &driverName, const QString &column)
{
    // PostgreSQL cannot read '' as an integer and would fail the whole statement, not just skip
    // the test.
    if (driverName == QLatin1String("QPSQL"))
        return QStringLiteral(" and (%1 <= ? or %1 is null)").arg(column);
    // The arg() call fills each %1 with the same column name. SQLite sorts any text after any
    // number, so '' <= 5 is false and rows with an empty level would be lost without the last
    // test.
    return QStringLiteral(" and (%1 <= ? or %1 is null or %1 = '')").arg(column);
}

const QVector<DBSchema::Table> &DBSchema::tables()
{
    // Built on the first call, which is safe across threads in C++11 and later. The builder reads
    // kId, kUid and kDate, so the first call must not come from the start-up of a static object in
    // another source file, when these may not be set yet.
    static const QVector<Table> tables = buildTables();
    return tables;
}

const QVector<DBSchema::Table> &DBSchema::extraIndexes()
{
    // The condition texts are worked out once here and stay fixed for the rest of the run.
    static const QVector<Table> indexes = buildExtraIndexes();
    return indexes;
}

// Names come in creation order and as spelled in the schema. Tables are taken from tables() alone,
// as extraIndexes() would only repeat some of them.
QStringList DBSchema::tableNames()
{
    QStringList names;
    for (const Table &table : tables())
        names.append(table.name);
    return names;
}

// An unknown table gives an empty list, not an error, so callers that must tell the difference
// have to check for it. Names keep their declared spelling, such as "ASSOC_TYPE".
QStringList DBSchema::columnNames(const QString &table)
{
    QStringList names;
    for (const Table &t : tables()) {
        // The table name is matched without letter case, so "AIITEMS" finds "aiitems".
        if (t.name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const Column &column : t.columns)
            names.append(column.name);
    }
    return names;
}

// An unknown table gives false, just like an unknown column. "aitype" is found in aiitemsorting
// although it is declared as "AITYPE". The name list is built anew on each call, so fetch
// columnNames() once when checking many columns of one table.
bool DBSchema::hasColumn(const QString &table, const QString &column)
{
    return columnNames(table).contains(column, Qt::CaseInsensitive);
}

// Table::indexes is not used here: the caller has to run createIndexStatement() for each index
// once the table exists. A table that already exists is left as it is, so a column added to the
// schema does not reach older files through this statement.
QString DBSchema::createTableStatement(const Table &table)
{
    QStringList columns;
    for (const Column &column : table.columns)
        columns.append(column.name + QLatin1Char(' ') + column.type);
    // For aisync this gives "create table if not exists aisync (id integer not null primary key
    // autoincrement, syncpartner varchar(200), lastsync datetime, success varchar(20))". Names are
    // not quoted, so they must be plain SQL names.
    return QStringLiteral("create table if not exists %1 (%2)").arg(table.name, columns.join(QStringLiteral(", ")));
}

// The table is passed separately because an Index does not know which table it belongs to; passing
// the wrong one goes unnoticed until the statement runs.
QString DBSchema::createIndexStatement(const QString &table, const Index &index)
{
    // The three values are filled in by one arg() call, so a percent sign in one is not taken for
    // a placeholder of the next. aiitemsorting_by_item ends in "on aiitemsorting(aitype,
    // aiprojects_uid, itemuid, sorting)".
    QString statement = QStringLiteral("create index if not exists %1 on %2(%3)")
                            .arg(index.name, table, index.columns.join(QStringLiteral(", ")));
    // An empty condition must add nothing, since a bare " where " is a syntax error. SQLite uses
    // an index with a condition only for statements whose own condition implies it, which is why
    // both take the text from the same functions.
    if (!index.where.isEmpty())
        statement += QStringLiteral(" where ") + index.where;
    return statement;
}
