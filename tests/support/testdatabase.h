#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh database for one test, registered under a connection name
// (fixtureConnectionName() unless told otherwise; a test of the program's
// main-connection helpers names "MASTER" itself): an SQLite file in a temporary folder, or, when
// KESTRUNE_TEST_BACKEND=postgres, a new database on the test cluster that
// scripts/test-services/postgres.sh starts. Removed again at destruction (a
// server database with the schema is emptied and kept for the next test of
// the same process instead, unless the test changed its shape).
class TestDatabase
{
public:
    enum class Content {
        Schema, // the current schema (SQLite: created by the program; server: the schema script)
        Empty,  // no tables at all
    };

    explicit TestDatabase(Content content = Content::Schema,
                          const QString &connectionName = fixtureConnectionName());
    ~TestDatabase();

    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    static bool postgresRequested();
    // Not "MASTER": code under test must work on the connection it is
    // handed, never find the main one by its name.
    static QString fixtureConnectionName() { return QStringLiteral("fixture"); }
    static QString mainConnectionName() { return QStringLiteral("MASTER"); }

    bool isValid() const { return m_valid; }
    QString errorText() const { return m_error; }
    bool isPostgres() const { return m_postgres; }
    QSqlDatabase db() const;
    QString connectionName() const { return m_connectionName; }
    QString filePath() const; // SQLite only

    // Runs each ";"-terminated statement of a file under tests/fixtures/.
    bool runFixtureScript(const QString &relativePath);
    // The ";"-terminated statements of such a file, "--" comment lines left
    // out; empty when the file cannot be read.
    static QStringList fixtureStatements(const QString &relativePath);
    static QString fixturePath(const QString &relativePath);

    int rowCount(const QString &table) const;
    // Column names of a table in their order, lower case.
    QStringList columnNames(const QString &table) const;

private:
    bool createServerDatabase(Content content);

    // The SQLite file's folder; a server database needs none.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_connectionName;
    QString m_serverDatabase;
    QString m_error;
    bool m_postgres = false;
    bool m_valid = false;
    // A server database with the schema goes back to the pool when done.
    bool m_recyclable = false;
};
