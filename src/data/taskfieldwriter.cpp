/*
 * Updates one column of one row, found by its uid, in a table named by the caller. The names are
 * checked against the schema, then the statement and its log entry go through ChangeLog::writeRow.
 */
#include "data/taskfieldwriter.h"

#include "data/changelog.h"
#include "data/dbschema.h"
#include "data/logging.h"

namespace {

// "update <table> set <column>=? where uid=?", both names checked against
// the schema first.
const QString kFieldUpdateHead = QStringLiteral("update ");
const QString kFieldUpdateSet = QStringLiteral(" set ");
const QString kFieldUpdateTail = QStringLiteral("=? where uid=?");

} // namespace

TaskFieldWriter::TaskFieldWriter(QSqlDatabase db, PushQueue *queue)
    : m_db(std::move(db))
    , m_queue(queue)
{
}

bool TaskFieldWriter::setColumn(const QString &table, const QString &column, const QVariant &value,
                                const QString &uid) const
{
    // Placeholders cannot stand for names, hence this check; "aiitems" and "name" become "update
    // aiitems set name=? where uid=?".
    if (!DBSchema::hasColumn(table, column)) {
        qCWarning(lcData) << "refused field" << table << column;
        return false;
    }
    return ChangeLog(m_db, m_queue)
        .writeRow(kFieldUpdateHead + table + kFieldUpdateSet + column + kFieldUpdateTail, {value, uid},
                  QStringLiteral("UPDATE"), table, uid);
}
