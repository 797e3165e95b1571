#include "model/library/projectlistmodel.h"

#include "data/projecttreequeries.h"

ProjectListModel::ProjectListModel(QObject *parent)
    : QObject(parent)
{
}

void ProjectListModel::setConnectionName(const QString &name)
{
    m_connectionName = name;
}

QSqlDatabase ProjectListModel::connectionOr(const QSqlDatabase &db) const
{
    // Fetched by name at each use, so a reopened connection takes effect at once.
    return db.isValid() ? db : QSqlDatabase::database(m_connectionName, false);
}

QStringList ProjectListModel::getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db) const
{
    return ProjectTreeQueries::subprojectUIDs(connectionOr(db), uid);
}

QStringList ProjectListModel::getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db) const
{
    return ProjectTreeQueries::taskUIDs(connectionOr(db), uid);
}

QStringList ProjectListModel::getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db) const
{
    return ProjectTreeQueries::swimLaneUIDs(connectionOr(db), uid);
}
