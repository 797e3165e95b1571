#include "support/testdatabase.h"

#include "data/dbhandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QHash>
#include <QList>
#include <QVariant>

namespace {

const QString kAdminConnection = QStringLiteral("kestrune-test-admin");

QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// Runs one statement on the cluster's maintenance database.
QString runOnCluster(const QString &sql)
{
    QString error;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kAdminConnection);
        admin.setHostName(env("KESTRUNE_TEST_PGHOST"));
        admin.setPort(env("KESTRUNE_TEST_PGPORT").toInt());
        admin.setUserName(env("KESTRUNE_TEST_PGUSER"));
        admin.setDatabaseName(env("KESTRUNE_TEST_PGDATABASE"));
        if (!admin.open()) {
            error = admin.lastError().text();
        } else {
            QSqlQuery query(admin);
            if (!query.exec(sql))
                error = query.lastError().text();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(kAdminConnection);
    return error;
}

// Server databases with the schema, handed back by finished tests and made
// like new again for the next one. Copying the template costs the cluster
// two checkpoints (half a second to over a second for a test case), while
// emptying the tables costs a few milliseconds; the postgres variants spent
// most of their time making and dropping databases.
struct RecycledDatabases
{
    QStringList spare;
    QStringList pristineIndexes;
    // Each sequence's statement that puts it back where the template left it.
    QStringList pristineSequences;
    QString pristineShape; // the template's tables, columns, indexes and constraints
    QHash<QString, QList<QSqlRecord>> pristineRows;
    bool dropRegistered = false;
};

RecycledDatabases &recycled()
{
    static RecycledDatabases pool;
    return pool;
}

const QString kRecycleConnection = QStringLiteral("kestrune-test-recycle");

// One text for everything a test could change in the shape of a database.
const char kShapeQuery[] = R"(
select md5(string_agg(part, '|' order by part)) from (
  select 'c:' || c.relname || '.' || a.attname || ':' || format_type(a.atttypid, a.atttypmod) || ':'
         || a.attnotnull::text || ':' || a.attidentity::text || ':' || coalesce(pg_get_expr(d.adbin, d.adrelid), '')
         as part
    from pg_attribute a
    join pg_class c on c.oid = a.attrelid
    join pg_namespace n on n.oid = c.relnamespace
    left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum
   where n.nspname = 'public' and a.attnum > 0 and not a.attisdropped
  union all
  select 'r:' || c.relname || ':' || c.relkind::text from pg_class c
    join pg_namespace n on n.oid = c.relnamespace where n.nspname = 'public'
  union all
  select 'i:' || c.relname || ':' || pg_get_indexdef(i.indexrelid) from pg_index i
    join pg_class c on c.oid = i.indexrelid
    join pg_namespace n on n.oid = c.relnamespace where n.nspname = 'public'
  union all
  select 'k:' || conname || ':' || pg_get_constraintdef(c.oid) from pg_constraint c
    join pg_namespace n on n.oid = c.connamespace where n.nspname = 'public'
  union all
  select 't:' || tgname from pg_trigger t join pg_class c on c.oid = t.tgrelid
    join pg_namespace n on n.oid = c.relnamespace where n.nspname = 'public' and not t.tgisinternal
) parts
)";

QStringList publicTables(QSqlDatabase db)
{
    QStringList tables;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select tablename from pg_tables where schemaname = 'public' order by tablename")))
        while (query.next())
            tables << query.value(0).toString();
    return tables;
}

QStringList indexNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select indexname from pg_indexes where schemaname = 'public'")))
        while (query.next())
            names << query.value(0).toString();
    return names;
}

QString shapeOf(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(kShapeQuery)) || !query.next())
        return QString();
    return query.value(0).toString();
}

// The connection that makes a database like new: one per database of the
// pool, kept open while the database lives, since opening a connection to
// the server costs more than emptying the tables.
QString resetConnectionName(const QString &database)
{
    return kRecycleConnection + QLatin1Char('-') + database;
}

QSqlDatabase resetConnection(const QString &database)
{
    const QString name = resetConnectionName(database);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(env("KESTRUNE_TEST_PGHOST"));
    db.setPort(env("KESTRUNE_TEST_PGPORT").toInt());
    db.setUserName(env("KESTRUNE_TEST_PGUSER"));
    db.setDatabaseName(database);
    // A lock a test left behind must not hang the run: the database is
    // dropped instead.
    if (db.open())
        QSqlQuery(db).exec(QStringLiteral("set lock_timeout = '2s'"));
    return db;
}

void closeResetConnection(const QString &database)
{
    const QString name = resetConnectionName(database);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Remembers what a fresh copy of the template holds, the first time one is made.
void notePristine(const QString &database)
{
    RecycledDatabases &pool = recycled();
    if (!pool.pristineShape.isEmpty())
        return;
    QSqlDatabase db = resetConnection(database);
    if (!db.isOpen())
        return;
    QHash<QString, QList<QSqlRecord>> rows;
    for (const QString &table : publicTables(db)) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("select * from %1").arg(table)))
            return;
        while (query.next())
            rows[table].append(query.record());
    }
    pool.pristineRows = rows;
    QSqlQuery sequences(db);
    if (!sequences.exec(QStringLiteral("select format('%I.%I', schemaname, sequencename), start_value, last_value "
                                       "from pg_sequences where schemaname = 'public'")))
        return;
    while (sequences.next()) {
        const QString name = sequences.value(0).toString();
        pool.pristineSequences << (sequences.value(2).isNull()
                                       ? QStringLiteral("select setval('%1', %2, false)").arg(name, sequences.value(1).toString())
                                       : QStringLiteral("select setval('%1', %2, true)").arg(name, sequences.value(2).toString()));
    }
    pool.pristineIndexes = indexNames(db);
    pool.pristineShape = shapeOf(db);
}

// Makes a used database like a fresh copy of the template again: every
// table emptied, its identities restarted and the template's own rows put
// back. False when its shape changed (a test added
// or dropped a table or column, or changed an index of the template), so it
// is dropped instead.
bool makeLikeNew(const QString &database)
{
    const RecycledDatabases &pool = recycled();
    if (pool.pristineShape.isEmpty())
        return false;
    QSqlDatabase db = resetConnection(database);
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    // Opening a database adds the indexes older files lack; those go again,
    // so that the next test sees them added as a fresh copy would.
    for (const QString &index : indexNames(db)) {
        if (!pool.pristineIndexes.contains(index)
            && !query.exec(QStringLiteral("drop index if exists \"%1\"").arg(index)))
            return false;
    }
    if (shapeOf(db) != pool.pristineShape)
        return false;
    const QStringList tables = publicTables(db);
    if (tables.isEmpty() || !db.transaction())
        return false;
    // A few rows each: deleting them costs less than truncating the files.
    bool ok = true;
    for (const QString &table : tables)
        ok = ok && query.exec(QStringLiteral("delete from %1").arg(table));
    for (auto it = pool.pristineRows.cbegin(); ok && it != pool.pristineRows.cend(); ++it) {
        for (const QSqlRecord &row : it.value()) {
            QStringList columns, marks;
            for (int i = 0; i < row.count(); ++i) {
                columns << row.fieldName(i);
                marks << QStringLiteral("?");
            }
            QSqlQuery insert(db);
            ok = insert.prepare(QStringLiteral("insert into %1 (%2) overriding system value values (%3)")
                                    .arg(it.key(), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (int i = 0; ok && i < row.count(); ++i)
                insert.addBindValue(row.value(i));
            ok = ok && insert.exec();
            if (!ok)
                break;
        }
    }
    for (const QString &statement : pool.pristineSequences)
        ok = ok && query.exec(statement);
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

void dropSpareDatabases()
{
    RecycledDatabases &pool = recycled();
    for (const QString &database : qAsConst(pool.spare)) {
        closeResetConnection(database);
        runOnCluster(QStringLiteral("drop database if exists %1 with (force)").arg(database));
    }
    pool.spare.clear();
}

} // namespace

bool TestDatabase::postgresRequested()
{
    return env("KESTRUNE_TEST_BACKEND") == QLatin1String("postgres");
}

TestDatabase::TestDatabase(Content content, const QString &connectionName)
    : m_connectionName(connectionName)
    , m_postgres(postgresRequested())
{
    if (m_postgres) {
        m_valid = createServerDatabase(content);
        return;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(filePath());
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    // A test file never outlives a crash; waiting for the disk only slows the run.
    QSqlQuery(db).exec(QStringLiteral("pragma synchronous = off"));
    if (content == Content::Schema) {
        DBHandler handler;
        if (!handler.prepareSchemaOnConnection(db)) {
            m_error = handler.lastError();
            return;
        }
    }
    m_valid = true;
}

bool TestDatabase::createServerDatabase(Content content)
{
    if (env("KESTRUNE_TEST_PGHOST").isEmpty()) {
        m_error = QStringLiteral("KESTRUNE_TEST_BACKEND=postgres, but no test cluster is running "
                                 "(scripts/run-tests starts one)");
        return false;
    }
    RecycledDatabases &pool = recycled();
    if (content == Content::Schema && !pool.spare.isEmpty()) {
        m_serverDatabase = pool.spare.takeLast();
    } else {
        static int counter = 0;
        m_serverDatabase = QStringLiteral("kestrune_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        QString sql = QStringLiteral("create database %1").arg(m_serverDatabase);
        if (content == Content::Schema)
            sql += QStringLiteral(" template %1").arg(env("KESTRUNE_TEST_PGTEMPLATE"));
        m_error = runOnCluster(sql);
        if (!m_error.isEmpty()) {
            m_serverDatabase.clear();
            return false;
        }
        if (content == Content::Schema) {
            notePristine(m_serverDatabase);
            if (!pool.dropRegistered) {
                pool.dropRegistered = true;
                qAddPostRoutine(dropSpareDatabases);
            }
        }
    }
    m_recyclable = content == Content::Schema;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    db.setHostName(env("KESTRUNE_TEST_PGHOST"));
    db.setPort(env("KESTRUNE_TEST_PGPORT").toInt());
    db.setUserName(env("KESTRUNE_TEST_PGUSER"));
    db.setDatabaseName(m_serverDatabase);
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    return true;
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    if (m_serverDatabase.isEmpty())
        return;
    if (m_recyclable && makeLikeNew(m_serverDatabase)) {
        recycled().spare.append(m_serverDatabase);
        return;
    }
    closeResetConnection(m_serverDatabase);
    runOnCluster(QStringLiteral("drop database if exists %1 with (force)").arg(m_serverDatabase));
}

QSqlDatabase TestDatabase::db() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString TestDatabase::filePath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("test.odb")) : QString();
}

QString TestDatabase::fixturePath(const QString &relativePath)
{
    return QStringLiteral(KESTRUNE_TEST_FIXTURES) + QLatin1Char('/') + relativePath;
}

QStringList TestDatabase::fixtureStatements(const QString &relativePath)
{
    QFile file(fixturePath(relativePath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList statements;
    QString statement;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (!line.trimmed().endsWith(QLatin1Char(';')))
            continue;
        statements.append(statement);
        statement.clear();
    }
    return statements;
}

bool TestDatabase::runFixtureScript(const QString &relativePath)
{
    if (!QFile::exists(fixturePath(relativePath))) {
        m_error = QStringLiteral("no fixture ") + relativePath;
        return false;
    }
    QSqlQuery query(db());
    for (const QString &statement : fixtureStatements(relativePath)) {
        if (!query.exec(statement)) {
            m_error = query.lastError().text() + QStringLiteral(": ") + statement;
            return false;
        }
    }
    return true;
}

int TestDatabase::rowCount(const QString &table) const
{
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QStringList TestDatabase::columnNames(const QString &table) const
{
    const QSqlRecord record = db().record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toLower());
    return names;
}
