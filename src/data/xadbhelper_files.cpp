/*
 * Works out from the settings which database the program uses and registers the "MASTER"
 * connection for it. newDefaultDBConnection seeds missing settings, lets migrateToSandbox rewrite
 * an old path, and only then reads type, path or server address; for a server it also fetches the
 * password through the keyring. The file pickers write the same settings, after the sandbox check
 * has accepted the path, and leave connecting to a later call. Path helpers return a location
 * whether or not anything exists there, and create folders at most, not the database file.
 */
#include "data/xadbhelper.h"

#include "core/filechooser.h"
#include "core/secretstore.h"
#include "core/userprompt.h"
#include "data/logging.h"
#include "data/preferencesdbhandlerlocal.h"

#include <QDebug>
#include "core/urlopener.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString kTypeKey = QStringLiteral("prefDBDatabaseSelection");
// Holds a file path for SQLite but the name of the database for PostgreSQL, so its meaning depends
// on kTypeKey.
const QString kNameKey = QStringLiteral("prefDBDatabaseName");
const QString kUserKey = QStringLiteral("prefDBLoginUser");
// Names both the settings entry and the keyring entry; changing it would leave a password stored
// under the old name unread.
const QString kPasswordKey = QStringLiteral("prefDBLoginPassword");
const QString kServerKey = QStringLiteral("prefDBServerAddress");
const QString kSandboxKey = QStringLiteral("migratedToSandbox");
const QString kBackupPathKeyFiles = QStringLiteral("prefBackupPath");
const QString kDefaultUser = QStringLiteral("dl5");

QString ensureFolder(const QString &path, bool create)
{
    // A failure is only logged: the path is returned all the same, and callers notice when they
    // use it.
    if (create && !QFileInfo::exists(path) && !QDir().mkpath(path))
        qCWarning(lcData) << "XADBHelper: cannot create folder" << path;
    return path;
}

// Where the releases before the sandbox kept their files: below the real
// home folder of the user, not the one the environment names.
QString preSandboxFolder()
{
    const passwd *entry = ::getpwuid(::getuid());
    const QString home = entry && entry->pw_dir ? QString::fromLocal8Bit(entry->pw_dir) : QDir::homePath();
    return home + QStringLiteral("/Library/Application Support/Kestrune");
}

QString databaseFileFilter()
{
    return XADBHelper::tr("Kestrune Database Files (*.odb)");
}

// Both pickers leave the same settings behind: an SQLite file at path.
void storeChosenFile(const QString &path)
{
    // The server, user and password entries are emptied, not removed. newDefaultDBConnection seeds
    // an entry only when it is missing, so these stay empty instead of getting defaults again. No
    // connection is touched here.
    QSettings settings;
    settings.setValue(kTypeKey, 0);
    settings.setValue(kServerKey, QString());
    settings.setValue(kNameKey, path);
    settings.setValue(kUserKey, QString());
    settings.setValue(kPasswordKey, QString());
    settings.sync();
}

void showCreateFailure(const QString &path, const QString &reason)
{
    UserPrompt::Question question;
    question.kind = UserPrompt::Kind::MessageBox;
    question.windowTitle = XADBHelper::tr("Database Not Created");
    question.text = question.windowTitle;
    // Path and reason are escaped because the text around them is markup. Both go into one arg
    // call, so a "%2" inside the path is not taken for the placeholder of the reason.
    question.informativeText = XADBHelper::tr("The database file %1 could not be set up. Your settings are "
                                              "unchanged.<br><br>Reason: %2")
                                   .arg(path.toHtmlEscaped(), reason.toHtmlEscaped());
    question.okButton = XADBHelper::tr("Close");
    (void)UserPrompt::current()->ask(question);
}

} // namespace

QString XADBHelper::baseName()
{
    return QStringLiteral("KestruneMe");
}

int XADBHelper::getDefaultConnectionDBType()
{
    // A missing entry, or one that is not a number, gives 0 and so selects SQLite.
    return QSettings().value(kTypeKey, 0).toInt();
}

QString XADBHelper::defaultPathForStorageFolder()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    return locations.isEmpty() ? QString() : locations.first();
}

QString XADBHelper::defaultPathForDatabaseFile(bool createIfNotExists)
{
    const QString folder = ensureFolder(defaultPathForStorageFolder(), createIfNotExists);
    // The base name is lowered here, giving "kestruneme.odb", while backup names keep its
    // capitals.
    return folder + QLatin1Char('/') + baseName().toLower() + QStringLiteral(".odb");
}

QString XADBHelper::defaultPathForDatabaseBackup(bool createIfNotExists)
{
    return ensureFolder(defaultPathForStorageFolder() + QStringLiteral("/Backup"), createIfNotExists);
}

QString XADBHelper::pathForActiveDatabaseFile(bool createIfNotExists)
{
    QSettings settings;
    if (!settings.contains(kNameKey))
        return defaultPathForDatabaseFile(createIfNotExists);
    const QString stored = settings.value(kNameKey).toString();
    // access works on the bytes of the file name, hence encodeName. It also fails for a file that
    // does not exist yet, so a new database takes the fallback path below.
    if (::access(QFile::encodeName(stored).constData(), W_OK) == 0)
        return stored;
    const QString fallback = defaultPathForDatabaseFile(createIfNotExists);
    // On a first start the stored path is the default one and its file is still missing; both
    // paths are then equal and no warning is due.
    if (stored != fallback)
        qCWarning(lcData).noquote() << "DB FILE NOT FOUND: " << stored << "FALLBACK TO DEFAULT";
    return fallback;
}

void XADBHelper::migrateToSandbox()
{
    QSettings settings;
    // Once the flag is set, later calls change nothing, so a path chosen afterwards is kept.
    if (settings.value(kSandboxKey, 0).toInt() != 0)
        return;
    if (settings.contains(kNameKey)) {
        const QString stored = settings.value(kNameKey).toString();
        const QString oldFolder = preSandboxFolder();
        // A path elsewhere is the user's own choice: it stays, and so does
        // the backup folder, until a later start finds it in the old place.
        if (!stored.startsWith(oldFolder))
            return;
        // The rest after the old folder keeps its leading slash: "<old folder>/work/a.odb" becomes
        // "<storage folder>/work/a.odb". Only the setting changes; no file is moved here.
        settings.setValue(kNameKey, defaultPathForStorageFolder() + stored.mid(oldFolder.size()));
    } else {
        settings.setValue(kNameKey, defaultPathForDatabaseFile(true));
    }
    // Reached only when the path was rewritten or newly set. A stored backup folder, even one the
    // user chose, then gives way to the default; without an entry none is added, since
    // activePathForDatabaseBackup falls back to the default by itself.
    settings.setValue(kSandboxKey, 1);
    if (settings.contains(kBackupPathKeyFiles))
        settings.setValue(kBackupPathKeyFiles, defaultPathForDatabaseBackup(true));
    settings.sync();
}

QSqlDatabase XADBHelper::newDefaultDBConnection()
{
    {
        QSettings settings;
        const QString defaultFile = defaultPathForDatabaseFile(true);
        qCDebug(lcData).noquote() << "DEFAULT PATH: " << defaultFile;
        // Each entry is seeded by its presence, not its content, so a value stored as empty text
        // survives.
        if (!settings.contains(kTypeKey))
            settings.setValue(kTypeKey, 0);
        if (!settings.contains(kServerKey))
            settings.setValue(kServerKey, defaultFile);
        if (!settings.contains(kNameKey))
            settings.setValue(kNameKey, defaultFile);
        if (!settings.contains(kUserKey))
            settings.setValue(kUserKey, kDefaultUser);
        if (!settings.contains(kPasswordKey))
            settings.setValue(kPasswordKey, QString());
        settings.sync();
    }
    // Has to come before the path is read below, so that the connection gets the rewritten path.
    migrateToSandbox();

    QSettings settings;
    const int type = getDefaultConnectionDBType();
    const QString user = settings.value(kUserKey, kDefaultUser).toString();
    if (type == 0) {
        // The flag makes sure the default folder is there if the fallback is taken, because SQLite
        // creates a missing file on opening but not its folder.
        const QString path = pathForActiveDatabaseFile(true);
        qCDebug(lcData).noquote() << "OPENING " << path << path << user;
        // addDatabase replaces a connection already registered under this name, so a second call
        // leaves one "MASTER" with the current settings.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), masterConnectionName());
        db.setDatabaseName(path);
        db.setUserName(user);
        return db;
    }
    if (type == 1) {
        const QString password = serverPassword();
        // The server address is a host name, an address or a socket folder,
        // optionally followed by ":" and the port.
        QString host = settings.value(kServerKey).toString();
        int port = -1;
        // For "dbhost:5433" the colon is at 6, "5433" parses, and host becomes "dbhost" with port
        // 5433. A plain "dbhost" or a socket folder has no colon and stays whole, as does
        // "dbhost:abc", whose end is not a number.
        const int colon = host.lastIndexOf(QLatin1Char(':'));
        bool numeric = false;
        const int parsedPort = colon > 0 ? host.mid(colon + 1).toInt(&numeric) : 0;
        if (numeric) {
            port = parsedPort;
            host.truncate(colon);
        }
        const QString name = settings.value(kNameKey).toString();
        qCDebug(lcData).noquote() << "OPENING " << host << name << user;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), masterConnectionName());
        db.setHostName(host);
        // Without a port, or with ":0", the driver's default port applies.
        if (port > 0)
            db.setPort(port);
        db.setDatabaseName(name);
        db.setUserName(user);
        db.setPassword(password);
        return db;
    }
    // An unknown type leaves no usable connection behind.
    if (QSqlDatabase::contains(masterConnectionName()))
        QSqlDatabase::removeDatabase(masterConnectionName());
    // A default-constructed connection is invalid, which callers can tell by isValid().
    return QSqlDatabase();
}

namespace {

// Empty means that the real surroundings decide; a value overrides them.
std::optional<bool> s_sandboxOverride;

// The real folder a path lies in: links and ".." resolved, for a file that
// does not exist yet through its nearest existing folder.
QString canonicalFolderOf(const QString &path, bool isFolder)
{
    QString folder = QDir::cleanPath(isFolder ? path : QFileInfo(path).absolutePath());
    QString rest;
    // Climbs to the nearest existing folder and collects the missing names in rest. If "/data"
    // links to "/mnt/d" and "new" does not exist, "/data/new/sub/a.odb" gives rest "/sub", then
    // "/new/sub", and the result is "/mnt/d/new/sub".
    while (!folder.isEmpty() && !QFileInfo(folder).exists()) {
        rest.prepend(QLatin1Char('/') + QFileInfo(folder).fileName());
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent; without this test the loop could not end there.
        if (parent == folder)
            break;
        folder = parent;
    }
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return (canonical.isEmpty() ? folder : canonical) + rest;
}

} // namespace

QString XADBHelper::serverPassword()
{
    // The program is starting and shows nothing yet: a keyring that does not
    // answer (locked, its service hung) holds it up for at most this long.
    constexpr int kKeyringWaitMs = 5000;
    SecretStore *store = SecretStore::instance();
    QSettings settings;
    const QString stored = settings.value(kPasswordKey).toString();
    // A password in the settings file takes precedence over the keyring and is returned whether or
    // not the move succeeds, so this start can connect either way.
    if (!stored.isEmpty()) {
        // A password an older settings file holds in plain text moves into
        // the keyring and leaves the file once the keyring has it.
        if (store->writeSecretAndWait(kPasswordKey, stored, kKeyringWaitMs) == SecretStore::Done) {
            // Emptied only after the keyring reported Done, so a failed or timed-out write does
            // not lose the password.
            settings.setValue(kPasswordKey, QString());
            settings.sync();
        } else {
            qCWarning(lcData) << "The database password stays in the settings file: no keyring answered.";
        }
        return stored;
    }
    // Stays empty when the read delivers nothing, and the connection is then made with an empty
    // password.
    QString secret;
    if (store->readSecretAndWait(kPasswordKey, &secret, kKeyringWaitMs) == SecretStore::Unavailable)
        qCDebug(lcData) << "No keyring answered; the database server is asked without a password.";
    return secret;
}

bool XADBHelper::runsInSandbox()
{
    if (s_sandboxOverride)
        return *s_sandboxOverride;
    // Evaluated once per process. The override is checked before it, so a test can switch its
    // answer at any time.
    static const bool sandboxed =
        !qEnvironmentVariableIsEmpty("FLATPAK_ID") || QFileInfo::exists(QStringLiteral("/.flatpak-info"));
    return sandboxed;
}

void XADBHelper::setRunsInSandboxForTesting(std::optional<bool> sandboxed)
{
    s_sandboxOverride = sandboxed;
}

bool XADBHelper::isPathInsideSandbox(const QString &path, bool showMessage)
{
    // Outside a sandboxed package a file may lie anywhere the user can write.
    if (!runsInSandbox())
        return true;
    const QString folder = defaultPathForStorageFolder();
    // Both sides are resolved the same way, so a storage folder reached through a link still
    // matches. An unknown storage folder resolves to empty text, and "/" alone would then be a
    // prefix of every absolute path; the test for an empty folder below prevents that.
    const QString storage = canonicalFolderOf(folder, true);
    const QString chosen = canonicalFolderOf(path, false);
    // Whole folders are compared: a sibling with the same leading text is outside.
    if (!folder.isEmpty() && (chosen == storage || chosen.startsWith(storage + QLatin1Char('/'))))
        return true;
    if (showMessage) {
        UserPrompt::Question question;
        question.kind = UserPrompt::Kind::MessageBox;
        question.windowTitle = tr("Path outside Sandbox");
        question.text = question.windowTitle;
        question.informativeText =
            tr("Kestrune is running in Sandbox mode. This ensures that no other application has direct access to "
               "your application data.<br><br>Setting a Path outside the Sandbox is currently not supported. "
               "Please choose a Path inside the Sandbox Folder.<br><br>Your Sandbox folder is:<br>%1")
                .arg(folder);
        question.helpButton = tr("Reveal Sandbox");
        question.okButton = tr("Close");
        // The answer decides only whether the folder is opened; the path is refused in either
        // case.
        if (UserPrompt::current()->ask(question) != 1)
            (void)UrlOpener::instance()->openFolder(folder);
    }
    return false;
}

QString XADBHelper::selectDatabaseFile(QWidget *parent)
{
    const QString path = FileChooser::current()->openFileName(parent, tr("Open Kestrune Database"),
                                                              defaultPathForStorageFolder(), databaseFileFilter());
    // The empty path is tested first, so cancelling the dialog brings up no sandbox message.
    if (path.isEmpty() || !isPathInsideSandbox(path, true))
        return QString();
    storeChosenFile(path);
    return path;
}

QString XADBHelper::createDatabaseFile(QWidget *parent)
{
    const QString path = FileChooser::current()->saveFileName(parent, tr("Create Kestrune Database"),
                                                              defaultPathForStorageFolder(), databaseFileFilter());
    if (path.isEmpty() || !isPathInsideSandbox(path, true))
        return QString();
    // The database is set up before the settings are written: on failure storeChosenFile is not
    // reached and the former selection stays, as the message tells the user.
    PreferencesDBHandlerLocal setup;
    if (!setup.createDatabaseWithPath(path)) {
        showCreateFailure(path, setup.lastError());
        return QString();
    }
    storeChosenFile(path);
    return path;
}
