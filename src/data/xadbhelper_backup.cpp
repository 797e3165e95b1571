#include "data/xadbhelper.h"

#include "core/clock.h"
#include "data/logging.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cstdio>

namespace {

const QString kBackupPathKey = QStringLiteral("prefBackupPath");
const QString kLastBackupKey = QStringLiteral("lastBackup");
const QString kBackupConnection = QStringLiteral("BACKUP");

// Writes a consistent snapshot of the database at source into target, which
// must not exist yet. A copy of the file alone would miss the commits that
// still sit in its write-ahead log.
QString snapshotDatabase(const QString &source, const QString &target)
{
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBackupConnection);
        db.setDatabaseName(source);
        // Read-only: a file that vanished meanwhile is not created empty.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!XADBHelper::exec(query, db, QStringLiteral("vacuum into ?"), {target}))
                error = query.lastError().text();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(kBackupConnection);
    return error;
}

} // namespace

QString XADBHelper::activePathForDatabaseBackup(bool createIfNotExists)
{
    QSettings settings;
    QString folder = settings.contains(kBackupPathKey) ? settings.value(kBackupPathKey).toString()
                                                       : defaultPathForDatabaseBackup(createIfNotExists);
    if (QFileInfo::exists(folder)) {
        qCDebug(lcData).noquote() << "DB FILE FOUND: " << folder;
        return folder;
    }
    qCWarning(lcData).noquote() << "DB FILE NOT FOUND: " << folder << "FALLBACK TO DEFAULT";
    return defaultPathForDatabaseBackup(createIfNotExists);
}

bool XADBHelper::backupDatabase(QString *errorText)
{
    auto failWith = [errorText](const QString &reason) {
        qCWarning(lcData) << "XADBHelper: backup failed:" << reason;
        if (errorText)
            *errorText = reason;
        return false;
    };
    const QDateTime now = Clock::now();
    const QString folder = activePathForDatabaseBackup(true);
    const QString source = pathForActiveDatabaseFile(false);
    const QString target = folder + QLatin1Char('/') + baseName() + QStringLiteral(" Backup ")
                           + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".odb");
    if (!QFileInfo(source).isFile())
        return failWith(tr("The database file %1 does not exist.").arg(source));
    if (!QFileInfo(folder).isDir())
        return failWith(tr("The backup folder %1 does not exist.").arg(folder));

    // The snapshot goes to a new name in the same folder first and then takes
    // its place, so no half-written backup is ever left under the final name.
    // A backup made within the same second is replaced by the newer one.
    QString partial;
    {
        QTemporaryFile reserve(folder + QStringLiteral("/.") + baseName() + QStringLiteral("-backup-XXXXXX"));
        if (!reserve.open())
            return failWith(tr("The backup folder %1 cannot be written: %2").arg(folder, reserve.errorString()));
        partial = reserve.fileName();
    } // removed again here: the snapshot refuses an existing target
    const QString error = snapshotDatabase(source, partial);
    if (!error.isEmpty()) {
        QFile::remove(partial);
        return failWith(error);
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return failWith(tr("The backup %1 cannot be written.").arg(target));
    }
    QSettings().setValue(kLastBackupKey, now.toString(Qt::TextDate));
    return true;
}

QString XADBHelper::newestDatabaseBackup()
{
    const QString folder = activePathForDatabaseBackup(false);
    // The names carry the local date and time of the backup in an order that
    // sorts like time.
    const QStringList names = QDir(folder).entryList({baseName() + QStringLiteral(" Backup *.odb")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    return names.isEmpty() ? QString() : folder + QLatin1Char('/') + names.last();
}
