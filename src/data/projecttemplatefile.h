#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// A project template file (".otb"): an SQLite file of the task database's
// schema that holds one project tree. This object owns a connection of its
// own to the file for the length of one import or export; the connection is
// closed and unregistered when the object goes.
class ProjectTemplateFile
{
public:
    enum class Mode {
        // An existing file; never written, never created. SQLite reads a
        // private copy in a temporary folder: even reading a file in WAL
        // mode makes files beside it, which a read-only folder refuses.
        ReadOnly,
        Create, // a new file, created on opening
    };

    ProjectTemplateFile(const QString &path, Mode mode, const QString &connectionPrefix);
    ~ProjectTemplateFile();

    ProjectTemplateFile(const ProjectTemplateFile &) = delete;
    ProjectTemplateFile &operator=(const ProjectTemplateFile &) = delete;

    // Opens the file and makes SQLite read its header, so that a file that
    // is no database fails here with the driver's text.
    [[nodiscard]] bool open();
    void close();

    QSqlDatabase db() const;
    QString errorText() const { return m_errorText; }

    // A path as it stands, or the local path of a "file:" URL with its
    // percent-encoding decoded.
    static QString localPath(const QString &pathOrUrl);

    // The columns a template carries, per table. The integer id, the trash
    // date and the creation and change dates never travel.
    static const QStringList &projectColumns();
    static const QStringList &laneColumns();
    static const QStringList &taskColumns();

    // "select <columns> from <table> where uid=?" and "insert into <table>
    // (<columns>) values (?, ...)": how a template's rows are read and written.
    static QString selectByUIDStatement(const QString &table, const QStringList &columns);
    static QString insertStatement(const QString &table, const QStringList &columns);

private:
    bool makePrivateCopy(QString *copy);

    std::unique_ptr<QTemporaryDir> m_copyFolder;
    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_errorText;
    Mode m_mode = Mode::ReadOnly;
};
