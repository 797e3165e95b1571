/*
 * Gives an import or export a private SQLite connection to one template file, and holds the column
 * lists and statements both sides share. For reading, open() first copies the file and its
 * journals to a temporary folder and connects to the copy; for creating, it connects to the path
 * itself. The order is construct, open(), use db(), and drop all queries and handles taken from it
 * before close() or the destructor unregisters the connection.
 */
#include "data/projecttemplatefile.h"

#include "data/dbschema.h"
#include "data/xadbhelper.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

// Shared by imports and exports alike. Relaxed ordering is enough, since the numbers must differ
// but order nothing else.
QAtomicInt s_connectionCounter;

} // namespace

ProjectTemplateFile::ProjectTemplateFile(const QString &path, Mode mode, const QString &connectionPrefix)
    : m_path(path)
    // A name of its own for every file, so that one template never replaces
    // the connection of another still in use.
    , m_connectionName(connectionPrefix + QLatin1Char('-') + QString::number(s_connectionCounter.fetchAndAddRelaxed(1)))
    , m_mode(mode)
{
}

// Defined here because the unique_ptr member needs the complete QTemporaryDir to delete it.
ProjectTemplateFile::~ProjectTemplateFile()
{
    close();
}

bool ProjectTemplateFile::makePrivateCopy(QString *copy)
{
    if (!QFileInfo(m_path).isFile()) {
        m_errorText = QCoreApplication::translate("ProjectTemplateFile", "The file does not exist.");
        return false;
    }
    m_copyFolder = std::make_unique<QTemporaryDir>();
    if (!m_copyFolder->isValid()) {
        m_errorText = QCoreApplication::translate("ProjectTemplateFile", "No temporary folder for a copy: %1")
                          .arg(m_copyFolder->errorString());
        return false;
    }
    *copy = m_copyFolder->filePath(QStringLiteral("template.otb"));
    // Committed changes that still sit in a write-ahead log, or a journal of
    // an interrupted write, belong to what the file says: they travel too.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        // A missing side file is normal and skipped. The empty suffix stands for the database
        // itself, which has to be copied or the open fails.
        if (!suffix.isEmpty() && !QFileInfo::exists(m_path + suffix))
            continue;
        QFile source(m_path + suffix);
        if (!source.copy(*copy + suffix)) {
            m_errorText = source.errorString();
            return false;
        }
        // The copy is ours to read and for SQLite to recover, whatever the
        // original's permission bits.
        QFile::setPermissions(*copy + suffix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return true;
}

bool ProjectTemplateFile::open()
{
    QString path = m_path;
    if (m_mode == Mode::ReadOnly && !makePrivateCopy(&path))
        return false;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // Copies of a QSqlDatabase share one connection, so the name set and the opening done through
    // db hold for m_db too.
    QSqlDatabase db = m_db;
    db.setDatabaseName(path);
    if (!db.open()) {
        m_errorText = db.lastError().text();
        return false;
    }
    // SQLite does not read the file when it opens it, so db.open() succeeds on a text file as
    // well. The count forces the first read; a new, empty file simply gives 0.
    QSqlQuery probe(db);
    if (!XADBHelper::exec(probe, db, QStringLiteral("select count(*) from sqlite_master"))) {
        m_errorText = probe.lastError().text();
        return false;
    }
    return true;
}

void ProjectTemplateFile::close()
{
    // Makes a second call harmless. It is also the way out when the private copy failed before a
    // connection existed; the folder then goes with its unique_ptr.
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle goes first: a connection still held cannot be removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    // Last, because a file that is still open cannot be deleted on Windows.
    m_copyFolder.reset();
}

QSqlDatabase ProjectTemplateFile::db() const
{
    return m_db;
}

QString ProjectTemplateFile::localPath(const QString &pathOrUrl)
{
    if (!pathOrUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return pathOrUrl;
    return QUrl(pathOrUrl).toLocalFile();
}

// Table and column names cannot be bound, so they go into the text as they are. They must come
// from the program's own lists and not from a template's content.
QString ProjectTemplateFile::selectByUIDStatement(const QString &table, const QStringList &columns)
{
    return QStringLiteral("select %1 from %2 where uid=?").arg(columns.join(QStringLiteral(", ")), table);
}

QString ProjectTemplateFile::insertStatement(const QString &table, const QStringList &columns)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// The exporter writes and the importer reads by this list. A column added here does not shut out
// older templates, because the importer skips listed columns that a file lacks.
const QStringList &ProjectTemplateFile::projectColumns()
{
    static const QStringList columns{
        QStringLiteral("uid"), QStringLiteral("name"),
        QStringLiteral("super_uid"), QStringLiteral("type"),
        QStringLiteral("colorder"), QStringLiteral("viewsettings"),
        QStringLiteral("defaults_behaviour"), QStringLiteral("comment"),
        QStringLiteral("priority"), QStringLiteral("flagged"),
        QStringLiteral("category"), QStringLiteral("delegatedto"),
        QStringLiteral("task_type"), QStringLiteral("task_priority"),
        QStringLiteral("task_owner"), QStringLiteral("task_protectionlevel"),
        QStringLiteral("informonprogress"), QStringLiteral("protectionlevel"),
        QStringLiteral("status"), QStringLiteral("runstatus"),
        QStringLiteral("review_dt"), QStringLiteral("start_dt"),
        QStringLiteral("end_dt"), QStringLiteral("publish_flag"),
        QStringLiteral("custom_icon_id")};
    return columns;
}

// The importer compares these names case-sensitively: with another spelling of ASSOC_TARGET, lanes
// would keep the project UID of the template instead of the new one.
const QStringList &ProjectTemplateFile::laneColumns()
{
    static const QStringList columns{
        QStringLiteral("uid"), QStringLiteral("super_uid"), QStringLiteral("ASSOC_TYPE"),
        QStringLiteral("ASSOC_TARGET"), QStringLiteral("colorder"), QStringLiteral("name"),
        QStringLiteral("custom_icon_id"), QStringLiteral("color"), QStringLiteral("status"),
        QStringLiteral("comment"), QStringLiteral("flagged")};
    return columns;
}

// A new column of the task record travels without a change here. If it holds a UID, the importer's
// addTasks() must map it, or it will point at the old row.
const QStringList &ProjectTemplateFile::taskColumns()
{
    // A template carries the whole task record; rows are copied by column
    // name, so the order is the task model's.
    return DBSchema::taskRecordColumns();
}
