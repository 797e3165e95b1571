#include "support/testdatabase.h"

#include "data/dbhandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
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
    if (!m_dir.isValid()) {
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
    if (!m_serverDatabase.isEmpty())
        runOnCluster(QStringLiteral("drop database if exists %1 with (force)").arg(m_serverDatabase));
}

QSqlDatabase TestDatabase::db() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString TestDatabase::filePath() const
{
    return m_postgres ? QString() : m_dir.filePath(QStringLiteral("test.odb"));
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
