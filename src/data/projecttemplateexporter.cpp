/*
 * Copies one project with its subprojects, lanes and tasks from the main connection into a new
 * SQLite file. The export asks ProjectTreeQueries for the UIDs of the tree, then hands each UID to
 * the RowCopier of its table, which selects the row on the main connection and inserts it on the
 * template's. One flag carries success through the nested loops: once it is false the rest of the
 * walk does nothing, and the first error text found becomes the reason. The template is built in a
 * temporary folder, closed, and then renamed to its destination.
 */
#include "data/projecttemplateexporter.h"

#include "core/xadebug.h"
#include "data/dbhandler.h"
#include "data/dbtransaction.h"
#include "data/projecttemplatefile.h"
#include "data/projecttreequeries.h"
#include "data/xadbhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Copies single rows of one table from the task database into the template.
class RowCopier
{
public:
    // Both statements are prepared once here and reused by each copy(). The insert can be prepared
    // only when its table exists in the target, so the schema must be created before a copier is.
    RowCopier(const QString &table, const QStringList &columns, const QSqlDatabase &source,
              const QSqlDatabase &target)
        : m_columns(columns)
        , m_select(source)
        , m_insert(target)
    {
        m_select.setForwardOnly(true);
        m_ok = m_select.prepare(ProjectTemplateFile::selectByUIDStatement(table, columns));
        if (!m_ok) {
            m_error = m_select.lastError().text();
            return;
        }
        m_ok = m_insert.prepare(ProjectTemplateFile::insertStatement(table, columns));
        if (!m_ok)
            m_error = m_insert.lastError().text();
    }

    // Copies the row with uid; *found says whether there was one. A second
    // row of the same UID (left by a sync glitch) is not copied: the
    // template must name every row once.
    bool copy(const QString &uid, bool *found, const QString &blankColumn = QString())
    {
        *found = false;
        if (!m_ok)
            return false;
        m_select.bindValue(0, uid);
        if (!m_select.exec())
            return fail(m_select.lastError().text());
        if (!m_select.next()) {
            m_select.finish();
            return true;
        }
        *found = true;
        // Both statements name the columns in the order of m_columns, so index i means the same
        // column in the select and in the insert.
        for (int i = 0; i < m_columns.size(); ++i) {
            // A missing value is empty text. (A NULL from a server reads as 0
            // when taken as text, so it is checked first.)
            const QVariant value = m_select.value(i);
            QString text = value.isNull() ? QString() : value.toString();
            // A null QString would be bound as NULL, so it is replaced by text that is empty but
            // not null. The default blankColumn is empty and matches no column name.
            if (text.isNull() || m_columns.at(i) == blankColumn)
                text = QLatin1String("");
            m_insert.bindValue(i, text);
        }
        m_select.finish();
        if (!m_insert.exec())
            return fail(m_insert.lastError().text());
        return true;
    }

    QString errorText() const { return m_error; }

private:
    // Switches the copier off: later copy() calls return false at once, so the first error stays.
    // The fallback text keeps errorText() from being empty, which the export would take for no
    // error.
    bool fail(const QString &error)
    {
        m_error = error.isEmpty() ? QStringLiteral("statement failed") : error;
        m_ok = false;
        return false;
    }

    QStringList m_columns;
    QSqlQuery m_select;
    QSqlQuery m_insert;
    QString m_error;
    bool m_ok = false;
};

} // namespace

ProjectTemplateExporter::ProjectTemplateExporter(QObject *parent)
    : QObject(parent)
{
}

bool ProjectTemplateExporter::fail(const QString &reason)
{
    m_lastError = reason;
    XADebug() << "ProjectTemplateExporter:" << reason;
    return false;
}

bool ProjectTemplateExporter::exportProjectToTemplateFile(const QString &projectuid, const QString &filename)
{
    m_lastError.clear();
    const QString destination = ProjectTemplateFile::localPath(filename);
    if (destination.isEmpty())
        return fail(tr("No file name was given for the template."));
    const QFileInfo destinationInfo(destination);
    if (destinationInfo.exists())
        return fail(tr("A file named \"%1\" exists already.").arg(destinationInfo.fileName()));
    if (!destinationInfo.absoluteDir().exists())
        return fail(tr("The folder \"%1\" does not exist.").arg(destinationInfo.absolutePath()));
    QSqlDatabase master = XADBHelper::masterDatabase();
    if (!master.isOpen())
        return fail(tr("The task database is not open."));

    // The importer passes an empty UID to the same walk to list a whole template, so an empty one
    // here would not stand for a single project.
    if (projectuid.isEmpty())
        return fail(tr("The project to save does not exist."));
    QString error;
    QStringList projects = ProjectTreeQueries::subprojectUIDs(master, projectuid, &error);
    if (!error.isEmpty())
        return fail(tr("The project cannot be read: %1").arg(error));
    projects.append(projectuid);

    // Declared before the template's connection and so destroyed after it: the file is closed
    // before its folder is deleted, on the early returns too.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(tr("No temporary folder for the template: %1").arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("template.otb"));
    {
        ProjectTemplateFile file(path, ProjectTemplateFile::Mode::Create, QStringLiteral("EXPORTPROJECT"));
        DBHandler handler;
        if (!file.open())
            return fail(tr("The template file cannot be created: %1").arg(file.errorText()));
        if (!handler.createSQLiteTablesOnConnection(file.db()))
            return fail(tr("The template file cannot be created: %1").arg(handler.lastError()));

        QString failure;
        {
            // The copiers hold queries on the template's connection. This inner block ends their
            // life before the connection is closed and unregistered.
            RowCopier projectRows(QStringLiteral("aiprojects"), ProjectTemplateFile::projectColumns(), master, file.db());
            RowCopier laneRows(QStringLiteral("aikanbanstreams"), ProjectTemplateFile::laneColumns(), master, file.db());
            RowCopier taskRows(QStringLiteral("aiitems"), ProjectTemplateFile::taskColumns(), master, file.db());
            // Without a transaction SQLite would commit each inserted row by itself, which is slow
            // for a large project.
            DBTransaction transaction(file.db());
            bool ok = transaction.isActive();
            bool found = false;
            // A task listed under two projects is copied once; a second row with its UID would
            // make the importer refuse the template as damaged.
            QSet<QString> copiedTasks;
            for (const QString &project : qAsConst(projects)) {
                // The saved project becomes the top of the template's tree.
                ok = ok && projectRows.copy(project, &found, project == projectuid ? QStringLiteral("super_uid") : QString());
                // copy() returns true for a row that does not exist and reports it through found,
                // so a missing top project has to be caught here.
                if (ok && !found && project == projectuid) {
                    failure = tr("The project to save does not exist.");
                    ok = false;
                }
                const QStringList lanes = ok ? ProjectTreeQueries::swimLaneUIDs(master, project, &error) : QStringList();
                for (const QString &lane : lanes) {
                    // The backlog gets no lane row. The importer knows no lane for it either, and
                    // turns a task's link to it into an empty lane.
                    if (ok && lane != ProjectTreeQueries::backlogLaneUID())
                        ok = laneRows.copy(lane, &found);
                }
                const QStringList tasks = ok && error.isEmpty() ? ProjectTreeQueries::taskUIDs(master, project, &error)
                                                                : QStringList();
                for (const QString &task : tasks) {
                    if (!ok || copiedTasks.contains(task))
                        continue;
                    copiedTasks.insert(task);
                    ok = taskRows.copy(task, &found);
                }
                // An error from the lane or task query arrives as text, not as a return value;
                // here it joins the flag that stops the remaining projects.
                ok = ok && error.isEmpty();
            }
            if (failure.isEmpty() && !ok) {
                // A query error of the walk comes first, then the copiers' errors, then the
                // transaction's, which is the one left when the transaction never became active.
                for (const QString &text : {error, projectRows.errorText(), laneRows.errorText(), taskRows.errorText(),
                                            transaction.errorText()}) {
                    if (failure.isEmpty())
                        failure = text;
                }
                if (failure.isEmpty())
                    failure = tr("unknown error");
            }
            if (!ok)
                transaction.rollback();
            else if (!transaction.commit())
                failure = transaction.errorText();
        }
        if (!failure.isEmpty())
            return fail(tr("The template cannot be written: %1").arg(failure));
    }
    // The connection is closed by now, so the file is complete. QFile::rename returns false when
    // the destination exists, so a file that has appeared since the check at the start is not
    // replaced. Between two volumes it copies and then removes the original.
    if (!QFile::rename(path, destination))
        return fail(tr("The template cannot be saved as \"%1\".").arg(destination));
    return true;
}
