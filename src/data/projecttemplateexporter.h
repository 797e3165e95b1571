#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Saves a project as a project template file (".otb"): the project, its live
// subprojects, their live lanes and all their tasks, trashed ones too, under
// their own UIDs (the import gives them new ones). The file gets the complete
// schema of the task database; every value is stored as text, a missing one
// as empty text. The file is built in a temporary folder of its own and only
// moved to the destination when it is complete, so a failed export leaves
// nothing behind and never replaces an existing file.
class ProjectTemplateExporter : public QObject
{
    Q_OBJECT
public:
    // Works on the main connection, as it stands when the work begins.
    explicit ProjectTemplateExporter(QObject *parent = nullptr);
    // Works on db.
    explicit ProjectTemplateExporter(QSqlDatabase db, QObject *parent = nullptr);

    // filename: a path, or a "file:" URL.
    [[nodiscard]] bool exportProjectToTemplateFile(const QString &projectuid, const QString &filename);

    QString lastError() const { return m_lastError; }

private:
    bool fail(const QString &reason);
    QSqlDatabase database() const;

    QSqlDatabase m_db;

    QString m_lastError;
};
