#pragma once

#include <optional>

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QSqlQuery;
class QWidget;

// Static SQL helpers on the main connection "MASTER" or a given one, and the
// change-log writer every writer of the program uses. Never instantiated; its
// name is the translation context of its texts.
//
// Values travel as bound parameters ("?" placeholders, in order): UIDs and
// texts come from sync peers, template files and URLs. A statement without
// values runs as it stands (schema statements cannot be prepared on every
// backend).
class XADBHelper : public QObject
{
    Q_OBJECT
public:
    XADBHelper() = delete;

    // Whether a change also goes to the cloud push queue.
    enum class Push {
        LogOnly,
        LogAndQueue
    };

    // The largest file stored as an attachment (15 MiB): attachments live
    // inside the database and travel with every sync.
    static constexpr qint64 maxAttachmentSize = 0xF00000;

    static QString masterConnectionName(); // "MASTER"
    static QSqlDatabase masterDatabase();

    // ---- Statements and reads (xadbhelper_sql.cpp) ----------------------

    // Runs sql on "MASTER"; true on success.
    [[nodiscard]] static bool runSQLNoLog(const QString &sql, const QVariantList &values = {});
    [[nodiscard]] static bool runSQLOnDatabase(const QString &sql, QSqlDatabase db,
                                               const QVariantList &values = {});
    // First column of the first row on "MASTER"; invalid without a row or on failure.
    static QVariant getValueFromSQL(const QString &sql, const QVariantList &values = {});
    // First column of every row on "MASTER", as text, in result order.
    static QStringList getSQLSingleResultList(const QString &sql, const QVariantList &values = {});
    static QStringList getStringListFromSQL(const QString &sql, const QVariantList &values = {});

    // Prepares (when there are values) and runs sql on query, which was made
    // on db. A failure is logged with the driver's text and marks an open
    // transaction of db failed.
    [[nodiscard]] static bool exec(QSqlQuery &query, const QSqlDatabase &db, const QString &sql,
                                   const QVariantList &values = {});

    // ---- Change log (xadbhelper_changelog.cpp) ---------------------------

    // Runs sql on "MASTER" and, when it succeeded and changetype, table and
    // uid are all given, writes the change-log row: both in one transaction,
    // or inside the caller's open one. False when the statement or its log
    // row failed; then neither stands.
    [[nodiscard]] static bool runSQLWithLog(const QString &sql, const QString &changetype,
                                            const QString &table, const QString &uid);
    [[nodiscard]] static bool runSQLWithLog(const QString &sql, const QVariantList &values,
                                            const QString &changetype, const QString &table,
                                            const QString &uid, Push push = Push::LogOnly);

    // The change-log row in "aisynclog" and, with Push::LogAndQueue, the
    // push-queue row in "aisyncdispatch", on db. An empty or reserved UID
    // writes nothing and counts as success.
    [[nodiscard]] static bool logChange(QSqlDatabase db, const QString &changetype, const QString &table,
                                        const QString &uid, Push push);
    // Change-log and push-queue row on db (the template import's writer).
    [[nodiscard]] static bool addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table,
                                                               const QString &uid, QSqlDatabase db);

    // ---- HTML text and template folders (xadbhelper_html.cpp) ----------
    // Plain text of an HTML text; with removeLineBreaks, lines are joined
    // by blanks. Trimmed at both ends.
    static QString flattenHTML(const QString &html, bool removeLineBreaks);
    // The one-line plain text a few preview lines show of a note: what
    // flattenHTML(html, true) gives for a note of ordinary length. Of a very
    // long note only its head is converted (a pasted text can be megabytes,
    // and converting it takes seconds); the text then holds at least the
    // first kNotePreviewMinimum characters of the whole note's text.
    static QString notePreviewText(const QString &html);
    static constexpr int kNotePreviewSource = 16384;
    static constexpr int kNotePreviewMinimum = 2000;
    // The HTML form of a plain text: "&", "<", ">" escaped, line feeds as
    // "<br />"; no surrounding markup.
    static QString textToHTML(const QString &text);
    // The language of the built-in templates: "en", "de" or "fr".
    static QString currentLocale();
    static QString getPathFromImportTemplateFolder(const QString &filename);
    static QString getPathFromExportTemplateFolder(const QString &filename);
    static QString getFileFromExportTemplateFolder(const QString &filename);
    static QString getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle);
    static QString getFileFromProjectTemplateFolder(const QString &filename);
    // The folder of the user's own project templates (not created here).
    static QString getUDFTemplatePath();
    // The readers tell the user when a file cannot be opened (through the
    // installed UserPrompt) and return "".
    static QString getFileFromPath(const QString &path);
    // The same reading without a word to the user: false and the reason when
    // the file cannot be opened. utf8 reads UTF-8, else the system's encoding
    // (a byte-order mark decides in both cases).
    [[nodiscard]] static bool readTextFile(const QString &path, bool utf8, QString *text, QString *reason);

    // ---- Database file and connection (xadbhelper_files.cpp) ------------

    static QString baseName(); // "KestruneMe"
    // "prefDBDatabaseSelection": 0 SQLite file, 1 PostgreSQL server.
    static int getDefaultConnectionDBType();
    // Seeds the database settings and registers "MASTER" for the stored
    // type; does not open it. Any other type registers nothing.
    static QSqlDatabase newDefaultDBConnection();

    static QString defaultPathForStorageFolder();
    // The create flags make the folder, with its parents, when it is missing.
    static QString defaultPathForDatabaseFile(bool createIfNotExists);
    static QString defaultPathForDatabaseBackup(bool createIfNotExists);
    // The stored file, or the default file when the stored one cannot be
    // written (a missing file among them); the setting stays as it is.
    static QString pathForActiveDatabaseFile(bool createIfNotExists);
    static void migrateToSandbox();

    // The file pickers of the preferences: the stored path, or the empty
    // text when the user cancelled or the file was refused.
    static QString selectDatabaseFile(QWidget *parent);
    static QString createDatabaseFile(QWidget *parent);
    // Whether a chosen file may be used: anywhere the user can write, except
    // inside a sandboxed package (Flatpak), where it must lie in the data
    // folder; there a refused path gets the message when `showMessage`.
    static bool isPathInsideSandbox(const QString &path, bool showMessage);
    // True inside a sandboxed package, as seen at the first call; a test
    // may set the answer (and reset it with std::nullopt).
    static bool runsInSandbox();
    // The database server's login password: from the keyring, or, once, from
    // an older settings file, which then loses it to the keyring.
    static QString serverPassword();
    static void setRunsInSandboxForTesting(std::optional<bool> sandboxed);

    // ---- Backup (xadbhelper_backup.cpp) ----------------------------------

    // A consistent copy of the database file in use in the backup folder,
    // named after the local time; false, with the reason, when none was made.
    [[nodiscard]] static bool backupDatabase(QString *errorText = nullptr);
    static QString activePathForDatabaseBackup(bool createIfNotExists);
    // The newest backup file in the active backup folder; empty when there
    // is none.
    static QString newestDatabaseBackup();
};
