/*
 * Writes a database file over a connection of its own and reports success as a bool; the project
 * helpers can be called from a fill step.
 */
#include "generatedfile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

bool GeneratedFile::write(const QString &path, const QString &connectionName, const Step &prepare, const Step &fill)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        // The chain stops at the first failure, so rows of a failed fill are never committed.
        ok = db.open() && prepare(db) && db.transaction() && fill(db) && db.commit();
        if (!ok)
            std::fprintf(stderr, "generating failed: %s\n", qPrintable(db.lastError().text()));
        db.close();
    }
    // Comes after the block, since no handle may still use the connection when it is removed.
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

bool GeneratedFile::insertNumberedProjects(QSqlDatabase db, int count)
{
    QSqlQuery query(db);
    bool ok = query.prepare(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"));
    for (int p = 0; ok && p < count; ++p) {
        query.addBindValue(projectUid(p));
        query.addBindValue(QStringLiteral("Project %1").arg(p));
        ok = query.exec();
    }
    return ok;
}

QString GeneratedFile::projectUid(int n)
{
    return QStringLiteral("2014-01-01 00:00:00 %1 +0000/P/host").arg(n);
}
