#include "data/dbhandler.h"

#include "core/userprompt.h"
#include "core/xadebug.h"
#include "data/xadbhelper.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// WAL keeps every committed transaction when the program dies (a crash, a
// kill) and never leaves a half-written file; with synchronous=NORMAL a power
// loss can undo the last commits but still not damage the file, and a write
// does not wait for the disk twice.
const QString kLockingMode = QStringLiteral("PRAGMA locking_mode = NORMAL");
const QString kJournalMode = QStringLiteral("PRAGMA journal_mode = WAL");
const QString kSynchronous = QStringLiteral("PRAGMA synchronous = NORMAL");

bool isSQLite(const QSqlDatabase &db)
{
    return !DBHandler::isServerDatabase(db);
}

QString driverText(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? DBHandler::tr("unknown error") : text;
}

// The driver's words, with the likely cause where they leave it open.
QString withCause(const QString &reason, const QString &path)
{
    if (reason.contains(QLatin1String("disk I/O error"), Qt::CaseInsensitive)
        || reason.contains(QLatin1String("disk is full"), Qt::CaseInsensitive))
        return reason + QLatin1Char(' ') + DBHandler::tr("The disk may be full.");
    if (reason.contains(QLatin1String("unable to open"), Qt::CaseInsensitive)
        || reason.contains(QLatin1String("readonly"), Qt::CaseInsensitive))
        return reason + QLatin1Char(' ')
            + DBHandler::tr("The folder %1 may be read-only.").arg(QFileInfo(path).absolutePath());
    return reason;
}

} // namespace

bool DBHandler::openMasterDBConnection()
{
    m_lastError.clear();
    const int type = XADBHelper::getDefaultConnectionDBType();
    QSqlDatabase db = XADBHelper::newDefaultDBConnection();
    if (!db.isValid())
        return fail(tr("The database type %1 in the settings is not supported.").arg(type));
    const QString where = type == 0 ? db.databaseName() : db.hostName() + QLatin1Char('/') + db.databaseName();
    if (!db.open())
        return fail(tr("%1 cannot be opened: %2").arg(where, withCause(driverText(db.lastError()), where)));

    auto closeWith = [&](const QString &reason) {
        db.close();
        return fail(tr("%1 cannot be used: %2").arg(where, type == 0 ? withCause(reason, where) : reason));
    };
    QSqlQuery query(db);
    if (isSQLite(db) && !XADBHelper::exec(query, db, kLockingMode))
        return closeWith(driverText(query.lastError()));
    query.finish();
    // Reads the file before anything is written: a file that is no database,
    // or one of a newer release, is refused unchanged.
    if (!prepareSchemaOnConnection(db))
        return closeWith(m_lastError);
    if (!applyFileModesOnConnection(db))
        return closeWith(m_lastError);
    // Also on databases that have the tables already: a server database set
    // up with the schema script has no fixed projects yet.
    if (!preloadTablesOnConnection(db))
        return closeWith(m_lastError);

    if (type == 0) {
        QSettings settings;
        const QString stored = settings.value(QStringLiteral("prefDBDatabaseName")).toString();
        if (!stored.isEmpty() && stored != db.databaseName()) {
            UserPrompt::current()->notify(tr("Database File Not Found"),
                             tr("Your database file %1 cannot be found or cannot be written. The default database "
                                "file %2 has been opened instead.<br><br>When you have moved the file, select it "
                                "again in the Storage preferences.")
                                 .arg(stored.toHtmlEscaped(), db.databaseName().toHtmlEscaped()));
        }
    }
    return true;
}

bool DBHandler::applyFileModesOnConnection(QSqlDatabase db)
{
    if (!isSQLite(db))
        return true;
    QSqlQuery query(db);
    if (!XADBHelper::exec(query, db, kJournalMode))
        return fail(driverText(query.lastError()));
    if (query.next() && query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        XADebug() << "DBHandler: the file system offers no WAL; journal mode" << query.value(0).toString();
    query.finish();
    if (!XADBHelper::exec(query, db, kSynchronous))
        return fail(driverText(query.lastError()));
    return true;
}

bool DBHandler::createAndOpenMasterDBConnection()
{
    for (;;) {
        XADBHelper::migrateToSandbox();
        if (openMasterDBConnection())
            return true;
        qDebug().noquote() << "DB open error:" << m_lastError;

        UserPrompt::Question question;
        question.kind = UserPrompt::Kind::SceneDialog;
        question.windowTitle = tr("Database Not Accessible");
        question.text = tr("Database Not Accessible");
        question.informativeText =
            tr("Your previously selected database file cannot be accessed. Please select the file location (if you "
               "moved the file) or create a new database file.")
            + QStringLiteral("<br>")
            + tr("If you get this message after upgrading make sure you installed the correct edition.")
            + QStringLiteral("<br><br>") + m_lastError.toHtmlEscaped();
        question.helpButton = tr("Create...");
        question.cancelButton = tr("Quit");
        question.okButton = tr("Select...");
        const QString reason = m_lastError;
        switch (UserPrompt::current()->ask(question)) {
        case 2:
            (void)XADBHelper::createDatabaseFile(nullptr);
            break;
        case 1:
            (void)XADBHelper::selectDatabaseFile(nullptr);
            break;
        default:
            m_lastError = reason;
            return false;
        }
    }
}
