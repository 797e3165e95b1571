#include "data/dbhandler.h"

#include "core/xadebug.h"
#include "data/dbschema.h"
#include "data/dbtransaction.h"
#include "data/xadbhelper.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

const QString kCreateConfig = QStringLiteral(
    "create table if not exists aiconfig (id integer not null primary key autoincrement, ckey varchar(255), "
    "value varchar(255))");
const QString kCreateConfigIndex = QStringLiteral("create index if not exists aiconfig_ckey on aiconfig(ckey)");

// Layouts in which older releases created these tables; later steps add the
// remaining columns at their end.
const QString kSortingFirstLayout = QStringLiteral(
    "create table if not exists aiitemsorting(id integer not null primary key autoincrement, uid varchar(200), "
    "aiprojects_uid varchar(200), super_uid varchar(200), itemuid varchar(200), sorting number(9))");
const QString kLanesFirstLayout = QStringLiteral(
    "create table if not exists aikanbanstreams(id integer not null primary key autoincrement, uid varchar(200), "
    "super_uid varchar(200), name varchar(255), custom_icon_id integer default null, color varchar(20) default "
    "null, status varchar(20) default null, deleted_flag integer, deleted_dt datetime default null, comment text, "
    "flagged integer, created_dt datetime default null, modified_dt datetime default null)");
const QString kLoginFirstLayout = QStringLiteral(
    "create table if not exists logindetails(id integer not null primary key autoincrement, memberdbname "
    "varchar(200), email varchar(400), uid varchar(200), firstname varchar(400) DEFAULT NULL, middlename "
    "varchar(400) DEFAULT NULL, lastname varchar(400) DEFAULT NULL, image blob, created_dt datetime DEFAULT NULL, "
    "modified_dt datetime DEFAULT NULL)");

// Old date text as an instant: 19 characters are UTC wall-clock time, 25
// characters carry a "+hhmm" offset. Any other text is no date. (The same
// reading as the program's stored-date reader; kept here so that migration
// needs nothing outside the data layer.)
QDateTime readStoredDate(const QString &text)
{
    if (text.size() != 19 && text.size() != 25)
        return QDateTime();
    auto number = [&text](int from, int length, bool *ok) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const QChar c = text.at(i);
            if (!c.isDigit()) {
                *ok = false;
                return 0;
            }
            value = value * 10 + c.digitValue();
        }
        return value;
    };
    bool ok = text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-') && text.at(10) == QLatin1Char(' ')
              && text.at(13) == QLatin1Char(':') && text.at(16) == QLatin1Char(':');
    const int year = number(0, 4, &ok);
    const int month = number(5, 2, &ok);
    const int day = number(8, 2, &ok);
    const int hour = number(11, 2, &ok);
    const int minute = number(14, 2, &ok);
    const int second = number(17, 2, &ok);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!ok || !date.isValid() || !time.isValid())
        return QDateTime();
    QDateTime instant(date, time, Qt::UTC);
    if (text.size() == 25) {
        // Unreadable offsets count as UTC; minutes are honoured so that
        // half-hour zones land on the right instant.
        const QChar sign = text.at(20);
        bool offsetOk = sign == QLatin1Char('+') || sign == QLatin1Char('-');
        const int hours = number(21, 2, &offsetOk);
        bool minutesOk = true;
        const int minutes = number(23, 2, &minutesOk);
        if (offsetOk) {
            const int seconds = (hours * 60 + (minutesOk ? minutes : 0)) * 60;
            instant = instant.addSecs(sign == QLatin1Char('-') ? seconds : -seconds);
        }
    }
    return instant;
}

QString utcDateText(const QDateTime &instant)
{
    const QDate d = instant.date();
    const QTime t = instant.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d +0000", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

// Minutes of the old "days:hours:minutes" text ("hours:minutes" with two
// parts). Other texts holding a colon read as decimal hours before the
// first "," or "." (rounded minutes), or as 0. Parts that are no number are 0.
// Old files may hold any numbers: the sum is taken in a wide type and kept
// within int, as the program's own duration reader does, so a huge text
// never turns into negative minutes.
int minutesFromOldDuration(const QString &text)
{
    // Each part is bounded first, so that the sums below cannot overflow
    // qint64 either.
    static constexpr qint64 kPartLimit = qint64(1) << 40;
    auto part = [](const QString &piece) {
        return qBound(-kPartLimit, piece.toLongLong(), kPartLimit);
    };
    auto capped = [](qint64 minutes) {
        return int(qBound<qint64>(std::numeric_limits<int>::min(), minutes, std::numeric_limits<int>::max()));
    };
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 3)
        return capped(part(parts.at(0)) * 1440 + part(parts.at(1)) * 60 + part(parts.at(2)));
    if (parts.size() == 2)
        return capped(part(parts.at(0)) * 60 + part(parts.at(1)));
    const QChar separator = text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    const QStringList pieces = text.split(separator);
    if (pieces.size() != 2)
        return 0;
    // "0." before an exponent ("4.5e400") can still read as infinity.
    double fraction = (QStringLiteral("0.") + pieces.at(1)).toDouble();
    if (!std::isfinite(fraction) || fraction < 0 || fraction >= 1)
        fraction = 0;
    return capped(part(pieces.at(0)) * 60 + qint64(std::lround(fraction * 60)));
}

// Rewrites the rows that select finds (row number, old text) through update
// (new value, row number), in one transaction or inside the open one; a null
// value leaves its row as it is. Rows are addressed by their row number: a
// UID may occur twice, with different values. Returns the driver's text of a
// failure, empty on success.
QString rewriteRows(QSqlDatabase db, const QString &select, const QString &update,
                    const std::function<QVariant(const QString &)> &convert)
{
    QVector<std::pair<qint64, QString>> rows;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, select))
            return query.lastError().text();
        while (query.next())
            rows.append({query.value(0).toLongLong(), query.value(1).toString()});
    }
    if (rows.isEmpty())
        return QString();
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return transaction.errorText();
    QSqlQuery query(db);
    bool ok = query.prepare(update);
    for (auto it = rows.cbegin(); ok && it != rows.cend(); ++it) {
        const QVariant value = convert(it->second);
        if (value.isNull())
            continue;
        query.bindValue(0, value);
        query.bindValue(1, it->first);
        ok = query.exec();
    }
    if (!ok)
        DBTransaction::noteFailure(db, query.lastError().text());
    query.finish();
    return transaction.commit() ? QString() : transaction.errorText();
}

// Runs the statements of one step; a statement that fails ends the step.
class StepRunner
{
public:
    explicit StepRunner(QSqlDatabase db)
        : m_db(std::move(db))
        , m_query(m_db)
    {
    }

    bool ok() const { return m_ok; }

    void run(const QString &sql)
    {
        m_ok = m_ok && XADBHelper::exec(m_query, m_db, sql);
    }

    // Each column is tested on its own: files that older releases left with
    // half of a group added still get the rest. A table the file lacks gets
    // no columns (older releases skipped those statements too).
    void addColumn(const QString &table, const QString &column, const QString &type)
    {
        if (!m_ok || !DBHandler::checkTableExists(m_db, table) || DBHandler::checkTableForColumn(m_db, table, column))
            return;
        run(QStringLiteral("alter table %1 add column %2 %3").arg(table, column, type));
    }

    void addIndex(const QString &name, const QString &table, const QString &columns)
    {
        if (!m_ok || !DBHandler::checkTableExists(m_db, table))
            return;
        run(QStringLiteral("create index if not exists %1 on %2(%3)").arg(name, table, columns));
    }

    // A table of the current schema, with its indexes.
    void addSchemaTable(const QString &table)
    {
        if (!m_ok || DBHandler::checkTableExists(m_db, table))
            return;
        for (const DBSchema::Table &t : DBSchema::tables()) {
            if (t.name != table)
                continue;
            run(DBSchema::createTableStatement(t));
            for (const DBSchema::Index &index : t.indexes)
                run(DBSchema::createIndexStatement(t.name, index));
        }
    }

    void addTable(const QString &table, const QString &statement, const QString &indexName,
                  const QString &indexColumns)
    {
        if (!m_ok || DBHandler::checkTableExists(m_db, table))
            return;
        run(statement);
        addIndex(indexName, table, indexColumns);
    }

    void fail() { m_ok = false; }

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_ok = true;
};

} // namespace

namespace {

// The table's name as the catalogue spells it, or empty when there is none.
QString catalogueName(const QSqlDatabase &db, const QString &table)
{
    for (const QString &name : db.tables()) {
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

} // namespace

bool DBHandler::checkTableExists(QSqlDatabase db, const QString &table)
{
    return !catalogueName(db, table).isEmpty();
}

bool DBHandler::checkTableForColumn(QSqlDatabase db, const QString &table, const QString &column)
{
    const QString name = catalogueName(db, table);
    // QSqlRecord looks field names up without letter case.
    return !name.isEmpty() && db.record(name).indexOf(column) >= 0;
}

bool DBHandler::fixupDB(QSqlDatabase db)
{
    m_lastError.clear();
    if (!checkReadable(db))
        return false;
    const bool server = isServerDatabase(db);
    const bool hasConfig = checkTableExists(db, QStringLiteral("aiconfig"));
    int version = 1;
    QString versionText = QStringLiteral("1");
    if (hasConfig) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!XADBHelper::exec(query, db, QStringLiteral("select value from aiconfig where ckey=?"),
                              {DBSchema::versionKey()}))
            return fail(query.lastError().text());
        if (!query.next())
            return fail(tr("The database holds no schema version."));
        // Text that is no number reads as 0 and migrates like version 1. A
        // number too large for int is a newer release all the same: it must
        // not read as 0 and be migrated.
        versionText = query.value(0).toString().trimmed();
        bool numeric = false;
        const qint64 stored = versionText.toLongLong(&numeric);
        static const QRegularExpression digits(QStringLiteral("^[+]?[0-9]+$"));
        if (numeric)
            version = int(qBound<qint64>(std::numeric_limits<int>::min(), stored, std::numeric_limits<int>::max()));
        else
            version = digits.match(versionText).hasMatch() ? std::numeric_limits<int>::max() : 0;
    }
    if (version > DBSchema::currentVersion)
        return fail(tr("The database was written by a newer release (schema version %1); this release reads "
                       "schema version %2 and older.")
                        .arg(versionText)
                        .arg(DBSchema::currentVersion));
    if (server && version < DBSchema::currentVersion)
        return fail(tr("The server database has schema version %1; its administrator brings it to version %2 "
                       "with the server schema script.")
                        .arg(hasConfig ? version : 1)
                        .arg(DBSchema::currentVersion));
    bool createConfig = !hasConfig;
    for (int step = std::max(version, 1) + 1; step <= DBSchema::currentVersion; ++step) {
        if (!runMigrationStep(db, step, createConfig))
            return false;
        createConfig = false;
    }
    return createExtraIndexesOnConnection(db);
}

bool DBHandler::runMigrationStep(QSqlDatabase db, int step, bool createConfig)
{
    XADebug() << "DBHandler: migration step" << step;
    DBTransaction transaction(db);
    if (!transaction.isActive())
        return fail(transaction.errorText());
    StepRunner s(db);
    if (createConfig) {
        // A file without "aiconfig" is version 1; the table comes with the
        // first step so that a failed step leaves the file as it was.
        s.run(kCreateConfig);
        s.run(kCreateConfigIndex);
    }
    const QString projects = QStringLiteral("aiprojects");
    const QString contexts = QStringLiteral("aicontexts");
    const QString items = QStringLiteral("aiitems");
    const QString progress = QStringLiteral("aiitemprogress");
    const QString attachments = QStringLiteral("aiattachments");
    const QString sorting = QStringLiteral("aiitemsorting");
    const QString lanes = QStringLiteral("aikanbanstreams");
    switch (step) {
    case 2:
        s.addColumn(projects, "task_protectionlevel", "int default null");
        s.addColumn(projects, "review_dt", "datetime default null");
        s.addIndex("aiprojects_review_dt", projects, "review_dt");
        s.addColumn(projects, "created_dt", "datetime default null");
        s.addColumn(projects, "modified_dt", "datetime default null");
        s.addColumn(projects, "custom_icon_id", "integer default null");
        s.addColumn(projects, "defaults_behaviour", "integer default 0");
        s.addColumn(contexts, "status", "integer");
        s.addColumn(contexts, "created_dt", "datetime default null");
        s.addColumn(contexts, "modified_dt", "datetime default null");
        s.addColumn("aiitemcontext", "deleted_flag", "int default null");
        s.addIndex("aiitemcontext_deleted_flag", "aiitemcontext", "deleted_flag");
        s.addColumn("aiprojectcontext", "deleted_flag", "int default null");
        s.addIndex("aiprojectcontext_deleted_flag", "aiprojectcontext", "deleted_flag");
        s.addColumn(items, "repeat_super_uid", "varchar(200)");
        s.addColumn(items, "repeat_dt", "datetime default null");
        if (s.ok() && checkTableExists(db, items)) {
            for (const char *column : {"review_dt", "repeat_dt", "start_dt", "end_dt"}) {
                if (s.ok() && !convertDatesToGMTForColumnInTable(db, items, QLatin1String(column)))
                    s.fail();
            }
            if (s.ok() && !convertDurationStringToMinutesForColumnInTable(db, items, QStringLiteral("duration")))
                s.fail();
        }
        s.addSchemaTable("aisyncdispatch");
        s.addColumn(attachments, "informonprogress", "varchar(200) default null");
        s.addSchemaTable("aisyncmembers");
        s.addTable(sorting, kSortingFirstLayout, "aiitemsorting_manualOrder", "aiprojects_uid, super_uid, uid");
        break;
    case 3:
        s.addColumn(progress, "itemuid", "varchar(200) default null");
        s.addColumn(progress, "progresspercent", "int");
        s.addIndex("aiitemprogress_itemuid", progress, "itemuid");
        break;
    case 4:
        s.addColumn(contexts, "custom_icon_id", "integer default null");
        s.addColumn(items, "kanban_uid", "varchar(200) default null");
        s.addIndex("aiitems_kanban_uid", items, "kanban_uid");
        for (const QString &table : {progress, attachments}) {
            s.addColumn(table, "created_dt", "datetime default null");
            s.addColumn(table, "modified_dt", "datetime default null");
            s.addColumn(table, "deleted_dt", "datetime default null");
            s.addColumn(table, "deleted_flag", "int default null");
            s.addIndex(table + "_deleted_flag", table, "deleted_flag");
        }
        s.addSchemaTable("aiitemdependencies");
        s.addTable(lanes, kLanesFirstLayout, "aikanbanstreams_uid", "uid");
        break;
    case 5:
        s.addColumn(sorting, "AITYPE", "char(1) default 'P'");
        s.addColumn(sorting, "AI_FROM", "varchar(8)");
        s.addColumn(sorting, "AI_TILL", "varchar(8)");
        s.addIndex("aiitemsorting_aitype", sorting, "AITYPE");
        s.addIndex("aiitemsorting_AI_FROM", sorting, "AI_FROM");
        s.addIndex("aiitemsorting_AI_TILL", sorting, "AI_TILL");
        break;
    case 6:
        s.addColumn(lanes, "colorder", "integer");
        s.addColumn(lanes, "ASSOC_TYPE", "char(1) default 'P'");
        s.addColumn(lanes, "ASSOC_TARGET", "varchar(200)");
        s.addIndex("aikanbanstreams_ASSOC_TYPE", lanes, "ASSOC_TYPE");
        s.addIndex("aikanbanstreams_ASSOC_TARGET", lanes, "ASSOC_TARGET");
        break;
    case 7:
        s.addSchemaTable("aikanbanstreamsorting");
        break;
    case 8:
        s.addTable("logindetails", kLoginFirstLayout, "logindetails_memberdbname", "memberdbname");
        break;
    default:
        break;
    }
    if (s.ok())
        setAIConfigValueForKey(db, QString::number(step), DBSchema::versionKey());
    if (!transaction.commit())
        return fail(transaction.errorText());
    return true;
}

bool DBHandler::convertDatesToGMTForColumnInTable(QSqlDatabase db, const QString &table, const QString &column)
{
    if (!DBSchema::hasColumn(table, column))
        return fail(tr("No column %1 in table %2.").arg(column, table));
    const QString error = rewriteRows(
        db,
        QStringLiteral("select id, %2 from %1 where %2 is not null and %2 <> '' and %2 not like '%+0000'")
            .arg(table, column),
        QStringLiteral("update %1 set %2=? where id=?").arg(table, column), [](const QString &text) {
            const QDateTime instant = readStoredDate(text);
            return instant.isValid() ? QVariant(utcDateText(instant)) : QVariant();
        });
    return error.isEmpty() || fail(error);
}

bool DBHandler::convertDurationStringToMinutesForColumnInTable(QSqlDatabase db, const QString &table,
                                                               const QString &column)
{
    if (!DBSchema::hasColumn(table, column))
        return fail(tr("No column %1 in table %2.").arg(column, table));
    const QString error = rewriteRows(
        db, QStringLiteral("select id, %2 from %1 where %2 like '%:%'").arg(table, column),
        QStringLiteral("update %1 set %2=? where id=?").arg(table, column),
        [](const QString &text) { return QVariant(minutesFromOldDuration(text)); });
    return error.isEmpty() || fail(error);
}
