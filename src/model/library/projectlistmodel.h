#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The library's project model. For now it offers the UID lists of one
// project tree that the template commands and the views ask for; each runs
// on the connection it is given, or on the model's own one when that is not
// valid.
class ProjectListModel : public QObject
{
    Q_OBJECT
public:
    explicit ProjectListModel(QObject *parent = nullptr);

    // The model's own connection: "MASTER" unless set.
    void setConnectionName(const QString &name);
    QString connectionName() const { return m_connectionName; }

    // Live subprojects below uid, depth first (uid itself not listed); an
    // empty uid lists every live top-level project with its subtree.
    QStringList getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;
    // Every task of the project, trashed ones too, each followed by the
    // tasks filed under it.
    QStringList getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;
    // "INTERNAL SWIMLANE BACKLOG", then the project's live lanes in manual order.
    QStringList getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase()) const;

private:
    QSqlDatabase connectionOr(const QSqlDatabase &db) const;

    QString m_connectionName = QStringLiteral("MASTER");
};
