#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Creates projects from a project template file (".otb"): the template's
// live project tree with its lanes and tasks is copied into the task
// database (the main one unless another is given) under new UIDs, so one
// template can be used any number of times. Every inserted row is written to the change log and the push
// queue, so the new projects sync like any local creation.
//
// The whole import is one transaction. A template that cannot be read, lacks
// the task tables, has rows without UIDs, subprojects or tasks that hang off
// no project of it (lastError() then counts them and the rows left behind)
// or values its columns cannot hold imports nothing; the import then returns
// false and lastError() says why, for the caller to show. The template file
// is never written: SQLite reads a private copy of it.
class ProjectTemplateImporter : public QObject
{
    Q_OBJECT
public:
    // Works on the main connection, as it stands when the work begins.
    explicit ProjectTemplateImporter(QObject *parent = nullptr);
    // Works on db.
    explicit ProjectTemplateImporter(QSqlDatabase db, QObject *parent = nullptr);

    // filename: a path, or a "file:" URL. projectuid is where the user's
    // selection was; the imported tree always arrives at the top level.
    [[nodiscard]] bool importProjectFromTemplateFile(const QString &projectuid, const QString &filename);
    // A built-in template by its file name, in the interface language.
    [[nodiscard]] bool importProjectFromIncludedTemplateFile(const QString &projectuid,
                                                             const QString &templatename);

    QString lastError() const { return m_lastError; }
    // The new UIDs of the template's top-level projects after a successful import.
    QStringList importedProjectUIDs() const { return m_importedProjectUIDs; }

    // The resource path of a built-in template in the interface language
    // (English when that language does not carry it); empty when no such
    // template exists.
    static QString includedTemplatePath(const QString &templatename);
    // "en", "de" or "fr", from the interface-language setting.
    static QString templateLanguage();

private:
    bool fail(const QString &reason);
    QSqlDatabase database() const;

    QSqlDatabase m_db;

    QString m_lastError;
    QStringList m_importedProjectUIDs;
};
