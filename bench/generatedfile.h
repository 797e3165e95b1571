#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Writes a benchmark's own SQLite file: prepare lays out the tables, fill
// writes the rows inside one transaction. The connection is private to the
// call and removed afterwards.
class GeneratedFile
{
public:
    using Step = std::function<bool(QSqlDatabase)>;

    [[nodiscard]] static bool write(const QString &path, const QString &connectionName, const Step &prepare,
                                    const Step &fill);
    // count projects "Project n" with UIDs numbered from 0, as the
    // generators' tasks name them.
    [[nodiscard]] static bool insertNumberedProjects(QSqlDatabase db, int count);
    static QString projectUid(int n);
};
