#include "data/dbhandler.h"

#include "core/userprompt.h"
#include "core/xadebug.h"
#include "data/logging.h"
#include "data/xadbhelper.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sys/stat.h>

namespace {

// WAL keeps every committed transaction when the program dies (a crash, a
// kill) and never leaves a half-written file; with synchronous=NORMAL a power
// loss can undo the last commits but still not damage the file, and a write
// does not wait for the disk twice.
const QString kLockingMode = QStringLiteral("PRAGMA locking_mode = NORMAL");
const QString kJournalMode = QStringLiteral("PRAGMA journal_mode = WAL");
const QString kSynchronous = QStringLiteral("PRAGMA synchronous = NORMAL");
// The connection's page cache, as a ceiling in KiB (negative). SQLite's
// default of 2 MiB holds less than one covering index of a 50,000-task file,
// so every count or list load read its index from the file system again; the
// cache only grows as far as pages are actually read.
const QString kCacheSize = QStringLiteral("PRAGMA cache_size = -65536");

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
    if (reason.contains(QLatin1String("database is locked"), Qt::CaseInsensitive))
        return reason + QLatin1Char(' ') + DBHandler::tr("Another program may be using the file %1.").arg(path);
    if (reason.contains(QLatin1String("unable to open"), Qt::CaseInsensitive)
        || reason.contains(QLatin1String("readonly"), Qt::CaseInsensitive)) {
        const QFileInfo file(path);
        // The folder's sentence, naming the file too when the file itself is
        // the one that may not be written.
        QString cause = DBHandler::tr("The folder %1 may be read-only.").arg(file.absolutePath());
        if (file.exists() && !file.isWritable())
            cause = DBHandler::tr("The file %1 may be read-only.").arg(path) + QLatin1Char(' ') + cause;
        return reason + QLatin1Char(' ') + cause;
    }
    return reason;
}

// SQLite's words for a file whose pages contradict each other.
bool isDamageText(const QString &reason)
{
    return reason.contains(QLatin1String("malformed"), Qt::CaseInsensitive);
}

// What identifies one state of a database file: its file and write-ahead
// log, each with inode, size and modification time to the nanosecond. Any
// write between two readings changes it.
QString fileStamp(const QString &path)
{
    QString stamp;
    for (const QString &file : {path, path + QStringLiteral("-wal")}) {
        struct stat info
        {};
        if (::stat(QFile::encodeName(file).constData(), &info) != 0) {
            stamp += QStringLiteral("-;");
            continue;
        }
        stamp += QStringLiteral("%1 %2 %3.%4;")
                     .arg(qulonglong(info.st_ino))
                     .arg(qlonglong(info.st_size))
                     .arg(qlonglong(info.st_mtim.tv_sec))
                     .arg(qlonglong(info.st_mtim.tv_nsec));
    }
    return stamp;
}

} // namespace

struct DBHandler::IntegrityAhead
{
    QString path;
    QString stamp;
    std::unique_ptr<QThread> thread;
    // Written by the thread, read after it has finished.
    bool ran = false;
    bool passed = false;
    bool damaged = false;
    QString reason;
};

// Here, where the check started ahead is a complete type.
DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

DBHandler::~DBHandler()
{
    if (m_integrityAhead && m_integrityAhead->thread)
        m_integrityAhead->thread->wait();
}

void DBHandler::startIntegrityCheckAhead()
{
    if (XADBHelper::getDefaultConnectionDBType() != 0) {
        if (m_integrityAhead && m_integrityAhead->thread)
            m_integrityAhead->thread->wait();
        m_integrityAhead.reset();
        return;
    }
    const QString path = XADBHelper::pathForActiveDatabaseFile(false);
    // A large file is checked after opening instead (its journal is switched
    // to WAL at opening, which no reader may hold up).
    if (m_checkAfterOpeningBytes >= 0 && QFileInfo(path).size() >= m_checkAfterOpeningBytes) {
        if (m_integrityAhead && m_integrityAhead->thread)
            m_integrityAhead->thread->wait();
        m_integrityAhead.reset();
        return;
    }
    startIntegrityThread(path);
}

void DBHandler::startIntegrityThread(const QString &path, bool reportOutcome)
{
    if (m_integrityAhead && m_integrityAhead->thread)
        m_integrityAhead->thread->wait();
    m_integrityAhead.reset();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    auto ahead = std::make_unique<IntegrityAhead>();
    ahead->path = path;
    // Taken before the thread reads a byte.
    ahead->stamp = fileStamp(path);
    IntegrityAhead *result = ahead.get();
    ahead->thread.reset(QThread::create([result] {
        const QString name = QStringLiteral("INTEGRITY AHEAD");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(result->path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                DBHandler checker;
                result->passed = checker.checkIntegrityOnConnection(db, &result->damaged);
                result->reason = checker.lastError();
                result->ran = true;
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }));
    if (reportOutcome) {
        // Emitted by the check's thread; the outcome is taken in this one.
        connect(ahead->thread.get(), &QThread::finished, this, &DBHandler::applyIntegrityOutcome,
                Qt::QueuedConnection);
    }
    ahead->thread->start();
    m_integrityAhead = std::move(ahead);
}

bool DBHandler::integrityCheckAheadFinished() const
{
    return !m_integrityAhead || m_integrityAhead->thread->isFinished();
}

bool DBHandler::checkIntegrityForOpening(QSqlDatabase db, bool *damaged)
{
    if (m_integrityAhead) {
        const std::unique_ptr<IntegrityAhead> ahead = std::move(m_integrityAhead);
        ahead->thread->wait();
        // Only a clear answer about this very file in the state it was
        // checked in counts; anything else is checked again here.
        if (ahead->ran && (ahead->passed || ahead->damaged) && isSQLite(db) && ahead->path == db.databaseName()
            && ahead->stamp == fileStamp(ahead->path)) {
            qCDebug(lcData) << "the integrity check that ran ahead counts for" << ahead->path;
            if (damaged)
                *damaged = ahead->damaged;
            return ahead->passed || fail(ahead->reason);
        }
    }
    return checkIntegrityOnConnection(db, damaged);
}

void DBHandler::setIntegrityCheckAfterOpening(qint64 minimumBytes)
{
    m_checkAfterOpeningBytes = minimumBytes;
}

bool DBHandler::deferIntegrityCheck(QSqlDatabase db)
{
    if (m_checkAfterOpeningBytes < 0 || !isSQLite(db))
        return false;
    // A check that ran ahead for this file counts as it always did.
    if (m_integrityAhead || QFileInfo(db.databaseName()).size() < m_checkAfterOpeningBytes)
        return false;
    return true;
}

void DBHandler::settleIntegrityCheckAfterOpening()
{
    if (!m_integrityOutstanding || m_settleWanted)
        return;
    m_settleWanted = true;
    // The check reads on a connection of its own, in a thread of its own:
    // the file is in WAL mode by now, so the program's writes go on beside it.
    startIntegrityThread(m_connection.databaseName(), true);
    if (!m_integrityAhead)
        applyIntegrityOutcome();
}

void DBHandler::applyIntegrityOutcome()
{
    if (!m_integrityOutstanding)
        return;
    m_integrityOutstanding = false;
    m_settleWanted = false;
    const std::unique_ptr<IntegrityAhead> ahead = std::move(m_integrityAhead);
    if (ahead && ahead->thread)
        ahead->thread->wait();
    const QString path = m_connection.databaseName();
    bool passed = false;
    QString faults;
    if (ahead && ahead->ran && (ahead->passed || ahead->damaged) && ahead->path == path) {
        passed = ahead->passed;
        faults = ahead->reason;
    } else {
        // No clear answer from the thread: the open connection checks.
        bool damaged = false;
        passed = checkIntegrityOnConnection(m_connection, &damaged) || !damaged;
        faults = m_lastError;
    }
    if (!passed) {
        // Nothing more is written to the damaged file; what the user does
        // next is to pick another file, as when opening refuses one.
        QSqlQuery query(m_connection);
        if (!query.exec(QStringLiteral("PRAGMA query_only = 1")))
            qCWarning(lcData) << "the damaged file still takes changes:" << query.lastError().text();
        m_openFailure = OpenFailure::Damaged;
        m_damageFaults = faults;
        m_damagedPath = path;
        m_lastError = tr("%1 is damaged: %2").arg(path, faults);
        qCWarning(lcData).noquote() << "DB integrity:" << m_lastError;
        UserPrompt::current()->notify(tr("Database Damaged"), damagedInUseText(path, faults));
    }
    emit integrityCheckSettled(passed);
}

QString DBHandler::damagedInUseText(const QString &path, const QString &faults)
{
    return damageText(path, faults,
                      tr("No more changes are written to it. Please select another database file, such as a backup, or "
                         "create a new database file in the Storage preferences."));
}

QString DBHandler::damageText(const QString &path, const QString &faults, const QString &whatNext)
{
    QString text = tr("The database file %1 is damaged: SQLite's integrity check reports %2")
                       .arg(path.toHtmlEscaped(), faults.toHtmlEscaped())
                   + QStringLiteral("<br><br>") + whatNext + QStringLiteral("<br><br>");
    const QString backup = XADBHelper::newestDatabaseBackup();
    if (backup.isEmpty())
        text += tr("No backup was found in %1.").arg(XADBHelper::activePathForDatabaseBackup(false).toHtmlEscaped());
    else
        text += tr("Your newest backup is %1.").arg(backup.toHtmlEscaped());
    return text;
}

bool DBHandler::checkIntegrityOnConnection(QSqlDatabase db, bool *damaged)
{
    if (damaged)
        *damaged = false;
    if (!isSQLite(db))
        return true;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Straight on the driver: the check also runs in a thread of its own
    // (startIntegrityCheckAhead), away from the transaction book-keeping.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        const QString reason = driverText(query.lastError());
        qCWarning(lcData) << "SQL failed: PRAGMA quick_check" << reason;
        if (damaged)
            *damaged = isDamageText(reason);
        return fail(reason);
    }
    QStringList faults;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            faults.append(line);
    }
    if (query.lastError().isValid())
        faults.append(driverText(query.lastError()));
    if (faults.isEmpty())
        return true;
    if (damaged)
        *damaged = true;
    const int shown = 3;
    QString text = faults.mid(0, shown).join(QStringLiteral("; "));
    if (faults.size() > shown)
        text += QStringLiteral("; ") + tr("%1 more faults").arg(faults.size() - shown);
    return fail(text);
}

bool DBHandler::probeWritableOnConnection(QSqlDatabase db)
{
    if (!isSQLite(db))
        return true;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!XADBHelper::exec(query, db, QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(driverText(query.lastError()));
    const qint64 version = query.value(0).toLongLong();
    query.finish();
    // The same value again: a change that needs the write lock and the
    // journal, then taken back. Nothing reaches the file.
    if (!XADBHelper::exec(query, db, QStringLiteral("BEGIN IMMEDIATE")))
        return fail(driverText(query.lastError()));
    const bool written = XADBHelper::exec(query, db, QStringLiteral("PRAGMA user_version = %1").arg(version));
    const QString reason = driverText(query.lastError());
    query.finish();
    QSqlQuery rollback(db);
    if (!XADBHelper::exec(rollback, db, QStringLiteral("ROLLBACK")))
        XADebug() << "DBHandler: the write probe was not rolled back:" << rollback.lastError().text();
    return written || fail(reason);
}

QString DBHandler::damagedFileText(const QString &path, const QString &faults)
{
    return damageText(path, faults,
                      tr("The file has not been changed. Please select another database file, such as a backup, or "
                         "create a new database file."));
}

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

    m_openFailure = OpenFailure::NotAccessible;
    auto closeWith = [&](const QString &reason) {
        db.close();
        return fail(tr("%1 cannot be used: %2").arg(where, type == 0 ? withCause(reason, where) : reason));
    };
    QSqlQuery query(db);
    if (isSQLite(db) && !XADBHelper::exec(query, db, kLockingMode))
        return closeWith(driverText(query.lastError()));
    query.finish();
    // Reads the file before anything is written: a file that is no database,
    // a damaged one, another program's, or one of a newer release is refused
    // unchanged; so is one that this process may read but not write, where
    // every later change would fail.
    auto damaged = [&](const QString &faults) {
        m_openFailure = OpenFailure::Damaged;
        m_damageFaults = faults;
        m_damagedPath = db.databaseName();
        db.close();
        return fail(tr("%1 is damaged: %2").arg(where, faults));
    };
    if (!checkReadable(db))
        return isDamageText(m_lastError) ? damaged(m_lastError) : closeWith(m_lastError);
    bool foundDamage = false;
    m_integrityOutstanding = false;
    m_settleWanted = false;
    const bool checkLater = deferIntegrityCheck(db);
    if (!checkLater && !checkIntegrityForOpening(db, &foundDamage))
        return foundDamage ? damaged(m_lastError) : closeWith(m_lastError);
    if (!checkOwnFile(db))
        return closeWith(m_lastError);
    if (!probeWritableOnConnection(db))
        return closeWith(m_lastError);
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
            UserPrompt::current()->notify(
                tr("Database File Not Found"),
                tr("Your database file %1 cannot be found or cannot be written. The default database "
                   "file %2 has been opened instead.<br><br>When you have moved the file, select it "
                   "again in the Storage preferences.")
                    .arg(stored.toHtmlEscaped(), db.databaseName().toHtmlEscaped()));
        }
    }
    m_openFailure = OpenFailure::None;
    m_connection = db;
    m_integrityOutstanding = checkLater;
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
    if (!XADBHelper::exec(query, db, kCacheSize))
        return fail(driverText(query.lastError()));
    return true;
}

bool DBHandler::createAndOpenMasterDBConnection()
{
    for (;;) {
        XADBHelper::migrateToSandbox();
        if (openMasterDBConnection())
            return true;
        qCWarning(lcData).noquote() << "DB open error:" << m_lastError;

        UserPrompt::Question question;
        question.kind = UserPrompt::Kind::SceneDialog;
        if (m_openFailure == OpenFailure::Damaged) {
            // The same ways out as below; the damaged file itself is only
            // written when the user picks it again and it then opens.
            question.windowTitle = tr("Database Damaged");
            question.text = tr("Database Damaged");
            question.informativeText = damagedFileText(m_damagedPath, m_damageFaults);
        } else {
            question.windowTitle = tr("Database Not Accessible");
            question.text = tr("Database Not Accessible");
            question.informativeText =
                tr("Your previously selected database file cannot be accessed. Please select the file location (if "
                   "you moved the file) or create a new database file.")
                + QStringLiteral("<br>")
                + tr("If you get this message after upgrading make sure you installed the correct edition.")
                + QStringLiteral("<br><br>") + m_lastError.toHtmlEscaped();
        }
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
