#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;

// The database work of the program: the main connection, the schema of a
// new file, the migration of older files and the per-database settings in
// "aiconfig". Created where needed. An operation that reports failure leaves
// the database as it was and keeps the reason in lastError().
class DBHandler : public QObject
{
    Q_OBJECT
public:
    explicit DBHandler(QObject *parent = nullptr);
    ~DBHandler() override;

    // ---- Main connection (dbhandler_connection.cpp) ----------------------

    // Builds and opens "MASTER" on the stored database, gives it the current
    // schema and the fixed projects. When that fails the user is asked to
    // select or create another file, or to quit (false); a damaged file gets
    // a question of its own with the same answers and the newest backup.
    // Inside the main scene the question is shown; before it exists the
    // answer is "Quit".
    [[nodiscard]] bool createAndOpenMasterDBConnection();

    // One attempt without questions: true when "MASTER" is open and ready;
    // else it is closed again and lastError() says why. An SQLite file is
    // read before anything is written to it: one that is damaged, belongs
    // to another program or cannot be written is refused unchanged.
    [[nodiscard]] bool openMasterDBConnection();
    // The connection the last successful open made ready, for the program's
    // start to hand on to everything that works on it; invalid before.
    QSqlDatabase connection() const { return m_connection; }

    // Starts SQLite's quick integrity check of the stored database file in a
    // thread of its own, on a read-only connection of its own, so that start-up
    // can draw its splash screen meanwhile. The next openMasterDBConnection()
    // takes the outcome when it opens that very file and the file has not
    // changed since; otherwise it checks as usual. Nothing for a server
    // database or a file that does not exist yet.
    void startIntegrityCheckAhead();
    // Whether that check has ended (or none was started).
    bool integrityCheckAheadFinished() const;

    // A large SQLite file opens without waiting for its integrity check: a
    // check of a 100 MB file reads every page, and the window need not wait
    // for it. From minimumBytes on; never when negative (the default). The
    // check ahead then leaves such a file alone, and a check that did run
    // ahead for the file counts as before.
    void setIntegrityCheckAfterOpening(qint64 minimumBytes);
    // Whether the file "MASTER" was opened on still awaits its check.
    bool integrityCheckOutstanding() const { return m_integrityOutstanding; }
    // Starts the outstanding check in a thread of its own and takes its
    // outcome when it ends, without waiting for it. A damaged file then
    // takes no more changes on "MASTER" and the user is told which file and
    // where the newest backup lies. integrityCheckSettled follows either
    // way; nothing happens when no check is outstanding.
    void settleIntegrityCheckAfterOpening();

    // Why the last opening of "MASTER" failed: a damaged file gets a
    // question of its own, every other failure the general one.
    enum class OpenFailure {
        None,
        NotAccessible,
        Damaged
    };
    OpenFailure lastOpenFailure() const { return m_openFailure; }

    // SQLite's own quick integrity check of an open SQLite file; reads only.
    // False when it finds damage (*damaged then true) or cannot run;
    // lastError() then names the first faults or the reason. A server
    // database passes.
    [[nodiscard]] bool checkIntegrityOnConnection(QSqlDatabase db, bool *damaged = nullptr);

    // Whether this process can write the open SQLite file: one change inside
    // a transaction that is rolled back, so permissions, read-only mounts and
    // locks of other programs all answer alike and the file stays as it was.
    // A server database passes.
    [[nodiscard]] bool probeWritableOnConnection(QSqlDatabase db);

    // What the user reads about a damaged file at path: the faults, that the
    // file was left as it was, and where the newest backup lies.
    static QString damagedFileText(const QString &path, const QString &faults);
    // The same for a file found damaged after it was opened: it takes no
    // more changes.
    static QString damagedInUseText(const QString &path, const QString &faults);

    // The journal and sync modes of the main connection (WAL, synchronous
    // NORMAL) and its page cache (up to 64 MiB) on an open SQLite
    // connection; a server connection is left as it is. Called after the
    // schema is in place.
    [[nodiscard]] bool applyFileModesOnConnection(QSqlDatabase db);

    // ---- Preload and maintenance (dbhandler_maintenance.cpp) -------------

    // Inserts the fixed projects "GLOBAL INBOX", "GLOBAL DELETED" and
    // "GLOBAL COMPLETED" that db lacks; no change-log rows.
    [[nodiscard]] bool preloadTablesOnConnection(QSqlDatabase db);

    // Repairs the task tree in one transaction: a parent link to a task that
    // does not exist is removed, and every cycle of parents loses the link of
    // the first member met twice. Each removed link gets one change-log row.
    [[nodiscard]] bool cleanUpDatabase(QSqlDatabase db);

    static QString getSuperUIDForActionUID(const QString &uid, QSqlDatabase db);
    // The first UID met twice when following the parents upward from uid,
    // counting the UIDs already in the tree stack; empty without a cycle.
    QString getDuplicateInSuperUIDForActionUID(const QString &uid, QSqlDatabase db);

    // Deletes the sync record of one partner and tells the user the outcome.
    bool resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID);
    // Empties the data and sync tables, compacts the file and preloads the
    // fixed projects; the schema version and the cloud login stay.
    [[nodiscard]] bool resetAllTables(QSqlDatabase db);

    // The reason the last failed operation gave: the driver's text where the
    // database refused, else a sentence of our own.
    QString lastError() const { return m_lastError; }

    // ---- Schema (dbhandler_schema.cpp) -----------------------------------

    // Gives an open connection the current schema: an SQLite database without
    // tasks gets every table, a database with tasks is migrated. A server
    // database is never given tables (its administrator applies the server
    // schema script) and is not migrated.
    [[nodiscard]] bool prepareSchemaOnConnection(QSqlDatabase db);

    // Every table and index of the current schema and the version row, in one
    // transaction, then the migration check. Also used for new files and
    // template files.
    [[nodiscard]] bool createSQLiteTablesOnConnection(QSqlDatabase db);

    // The indexes of the frequent lookups ("create index if not exists");
    // SQLite files only: a server database has them from its script.
    [[nodiscard]] bool createExtraIndexesOnConnection(QSqlDatabase db);

    // Returns the previous value, empty when the key had none.
    static QString setAIConfigValueForKey(QSqlDatabase db, const QString &value, const QString &key);
    static QString getAIConfigValueForKey(QSqlDatabase db, const QString &key);

    static bool isServerDatabase(const QSqlDatabase &db);
    // "column like ? escape '!'" whatever the letter case. SQLite's own LIKE
    // already ignores the case of ASCII letters, the only ones its upper()
    // folds, so it is asked without upper(): the same rows, without a copy
    // of every note the search reads. A server folds both sides.
    static QString caseInsensitiveLike(const QSqlDatabase &db, const QString &column);
    static QString escapeString(const QString &text);

    // ---- Migration (dbhandler_migration.cpp) -----------------------------

    // Raises an older SQLite database step by step to the current version;
    // each step is one transaction. Fails, changing nothing, on an unreadable
    // database, a missing version row or a version newer than this release.
    [[nodiscard]] bool fixupDB(QSqlDatabase db);

    // Probes through the driver's catalogue, so they answer on every backend;
    // names compare without letter case, as SQL identifiers do.
    static bool checkTableExists(QSqlDatabase db, const QString &table);
    static bool checkTableForColumn(QSqlDatabase db, const QString &table, const QString &column);

    // The two rewrites of old values; part of step 2, usable on their own.
    [[nodiscard]] bool convertDatesToGMTForColumnInTable(QSqlDatabase db, const QString &table,
                                                         const QString &column);
    [[nodiscard]] bool convertDurationStringToMinutesForColumnInTable(QSqlDatabase db, const QString &table,
                                                                      const QString &column);

signals:
    // The outcome of the check that ran after opening.
    void integrityCheckSettled(bool passed);

private:
    bool fail(const QString &reason);
    // The damage, what comes next, and where the newest backup lies.
    static QString damageText(const QString &path, const QString &faults, const QString &whatNext);
    bool checkReadable(QSqlDatabase db);
    // False, with the reason, for an SQLite file that holds tables but none
    // of this program's: it belongs to another program and gets none added.
    bool checkOwnFile(QSqlDatabase db);
    bool runMigrationStep(QSqlDatabase db, int step, bool createConfig);
    // The check of the file that opening needs: the outcome of the check
    // started ahead where it applies, else a check on db.
    bool checkIntegrityForOpening(QSqlDatabase db, bool *damaged);

    struct IntegrityAhead;
    std::unique_ptr<IntegrityAhead> m_integrityAhead;
    // Whether db's file is checked after opening instead of now.
    bool deferIntegrityCheck(QSqlDatabase db);
    void applyIntegrityOutcome();
    // With `reportOutcome`, the outcome is applied once the thread ends;
    // the connection stands before the thread starts, so an end that comes
    // at once is not missed.
    void startIntegrityThread(const QString &path, bool reportOutcome = false);
    qint64 m_checkAfterOpeningBytes = -1;
    bool m_integrityOutstanding = false;
    bool m_settleWanted = false;

    QString m_lastError;
    QSqlDatabase m_connection;
    QStringList m_treestack;
    OpenFailure m_openFailure = OpenFailure::None;
    QString m_damageFaults;
    QString m_damagedPath;
};
