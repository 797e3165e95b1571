#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The tables, columns, declared types and indexes of the current schema
// (version 8), in creation order. The SQLite statements that build a new file
// are generated from it; the sync code checks peer columns against it.
class DBSchema
{
public:
    struct Column
    {
        QString name;
        QString type; // declared type, written exactly as SQLite stores it
    };
    struct Index
    {
        QString name;
        QStringList columns;
        // The rows the index holds; empty for every row.
        QString where = QString();
    };
    struct Table
    {
        QString name;
        QVector<Column> columns;
        QVector<Index> indexes;
    };

    DBSchema() = delete;

    static constexpr int currentVersion = 8;
    static QString versionKey(); // "database.tables.version"

    // The rows of the library's project, Completed and Trash counts,
    // without the protection level, written as the indexes of those rows
    // are defined; openLiveCondition qualifies its columns by alias ("ai"
    // gives "ai.deleted_flag") when one is given, for statements that join.
    static QString openLiveCondition(const char *alias = nullptr);
    static QString completedLiveCondition();
    static QString inTrashCondition();
    // " and (...)": rows up to the protection level bound as one value, and
    // rows without a level (NULL, or the empty text older SQLite files
    // hold). The column is compared as it is stored, so the counts' indexes
    // answer the test; PostgreSQL's integer column holds no text, so there
    // the empty-text test is left out.
    static QString withinProtectionLevel(const QString &driverName, const QString &column);

    static const QVector<Table> &tables();
    // Indexes the program adds to every file it opens for its frequent
    // lookups; files stay readable by releases that do not know them.
    static const QVector<Table> &extraIndexes();

    // The columns of a task record in the task model's column order: what
    // the task model reads and writes, and what a template file carries of
    // a task. Each is a column of "aiitems".
    static const QStringList &taskRecordColumns();

    static QStringList tableNames();
    static QStringList columnNames(const QString &table);
    // Column names compare without letter case, as SQL identifiers do.
    static bool hasColumn(const QString &table, const QString &column);

    // "create table if not exists t (c type, ...)" for one table.
    static QString createTableStatement(const Table &table);
    // "create index if not exists i on t(c, ...)", followed by " where ..."
    // for an index of some rows.
    static QString createIndexStatement(const QString &table, const Index &index);
};
