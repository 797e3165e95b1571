#include "model/tasks/actionmodel.h"

#include "core/xaformats.h"

#include <QSqlQuery>

#include <functional>

namespace {

const QString kDisplayNone = QStringLiteral("INTERNAL DISPLAY NONE");

} // namespace

SqlStatement ActionModel::composeRepeatTemplateSQL(const QDateTime &from, const QDateTime &till,
                                                   int completedflag,
                                                   int authenticationLevel) const
{
    const QString fromText = XAFormats::qDateTimeToSQLDate(from);
    const QString tillText = XAFormats::qDateTimeToSQLDate(till);
    // The few repeating tasks are found through the index on repeat first;
    // left to itself the planner walks most of the table.
    SqlStatement sql(QStringLiteral("select ") + taskSelectList(QString())
                         + QStringLiteral(" from aiitems where id in (select id from aiitems where repeat is"
                                          " not null and repeat <> '') and (( start_dt <= ? and (end_dt is"
                                          " null or end_dt = '' or end_dt >= ?) )  or ( review_dt >= ? and"
                                          " review_dt <=? ))"),
                     {tillText, fromText, fromText, tillText});
    if (completedflag == 2)
        sql += QStringLiteral(" and completed_dt is not null ");
    else if (completedflag == 1)
        sql += QStringLiteral(" and completed_dt is null ");
    sql.append(QStringLiteral(" and (deleted_flag=0 or deleted_flag is null) and (protectionlevel <= ?"
                              " or protectionlevel is null or cast(protectionlevel as varchar(40))='')"),
               authenticationLevel);
    // The order of creation, on every backend.
    sql += QStringLiteral(" order by id");
    return sql;
}

QString ActionModel::occurrenceKey(const QString &templateUid, const QString &repeatDate)
{
    return templateUid + QChar(0x1f) + repeatDate;
}

QSet<QString> ActionModel::materialisedOccurrences() const
{
    // Every stored instance, deleted or completed ones too: one query per
    // load instead of one per shown occurrence.
    QSet<QString> keys;
    QSqlQuery query = execBound(QStringLiteral("select repeat_super_uid, repeat_dt from aiitems"
                                               " where repeat_super_uid is not null and"
                                               " repeat_super_uid <> '' and repeat_dt is not null"),
                                {});
    while (query.next())
        keys.insert(occurrenceKey(query.value(0).toString(), query.value(1).toString()));
    return keys;
}

QList<QDateTime> ActionModel::occurrencesInWindow(const QList<QVariant> &record,
                                                  const QDateTime &from, const QDateTime &till)
{
    // Each further search starts at the previous occurrence and asks for a
    // later date, so a daily rule yields every day of the window.
    return XAFormats::repeatOccurrencesInTimespan(
        XAFormats::sqlDateToQDateTime(record.at(StartDtColumn).toString()),
        XAFormats::sqlDateToQDateTime(record.at(EndDtColumn).toString()),
        record.at(RepeatColumn).toString(), from, till);
}

void ActionModel::runRepeatStep(ActionItem *parent, const QString &selectedProjectUID,
                                const QDateTime &windowStart, const QDateTime &windowEnd,
                                int completedflag, int authenticationLevel,
                                const QString &scopebarProjectUID,
                                const QString &scopebarContextUID)
{
    const QList<QList<QVariant>> templates = readTaskRecords(
        composeRepeatTemplateSQL(windowStart, windowEnd, completedflag, authenticationLevel));
    if (templates.isEmpty())
        return;
    const QSet<QString> instances = materialisedOccurrences();

    // The rows of every UID in tree order, gathered once: a search of the
    // whole tree per template costs seconds in a long list. A row counts
    // while neither it nor a row above it has been taken out.
    QHash<QString, QList<ActionItem *>> rowsByUid;
    std::function<void(ActionItem *)> gather = [&](ActionItem *node) {
        for (int row = 0; row < node->childCount(); ++row) {
            ActionItem *child = node->child(row);
            rowsByUid[child->data(UidColumn).toString()].append(child);
            gather(child);
        }
    };
    gather(m_rootItem);
    QSet<const ActionItem *> removed;
    auto isShown = [&](const ActionItem *item) {
        for (; item && item != m_rootItem; item = item->parent()) {
            if (removed.contains(item))
                return false;
        }
        return item == m_rootItem;
    };
    auto firstShownRow = [&](const QString &uid) -> ActionItem * {
        for (ActionItem *item : rowsByUid.value(uid)) {
            if (isShown(item))
                return item;
        }
        return nullptr;
    };
    // A row put on top is the first of its UID in tree order.
    auto insertOnTop = [&](const QList<QVariant> &values) {
        auto *row = new ActionItem(values, m_rootItem);
        m_rootItem->insertChild(0, row);
        rowsByUid[values.at(UidColumn).toString()].prepend(row);
    };
    const bool templateSection = selectedProjectUID == QLatin1String("INTERNAL REVIEW NEXT STEPS")
        && m_showRepeatTemplates;
    ActionItem *section = nullptr;

    for (const QList<QVariant> &record : templates) {
        const QString uid = record.at(UidColumn).toString();
        // The template's own row, if the view shows it. It is taken out of
        // the tree silently: a reset is running, and views hear of the new
        // tree at its end.
        ActionItem *existing = firstShownRow(uid);
        auto removeExisting = [&]() {
            if (!existing)
                return;
            removed.insert(existing);
            detachItem(existing);
            existing = nullptr;
        };

        if (scopebarContextUID == kDisplayNone) {
            // Only templates without a live context, as the view lists them.
            if (!getContextUIDListForActionUID(uid, QStringLiteral("ALL")).isEmpty())
                continue;
        } else if (!scopebarContextUID.isEmpty()
                   && !getContextUIDListForActionUID(uid, QStringLiteral("ALL")).contains(scopebarContextUID)) {
            continue;
        }
        if (!scopebarProjectUID.isEmpty() && getProjectUIDForActionUID(uid) != scopebarProjectUID)
            continue;

        const QList<QDateTime> occurrences = occurrencesInWindow(record, windowStart, windowEnd);
        bool placedUnderSection = false;
        if (!occurrences.isEmpty()) {
            if (templateSection) {
                if (!section)
                    section = appendRow(parent, headerRow(tr("Repeat Templates"),
                                                          QStringLiteral("INTERNAL REPEATING TASKS"),
                                                          QStringLiteral("NOPROJECTUID")));
                removeExisting();
                appendRow(section, record);
                placedUnderSection = true;
            }
            for (const QDateTime &occurrence : occurrences) {
                const QString text = XAFormats::qDateTimeToSQLDate(occurrence);
                if (instances.contains(occurrenceKey(uid, text)))
                    continue;
                removeExisting();
                QList<QVariant> values = record;
                values[RepeatDtColumn] = text;
                insertOnTop(values);
            }
        }
        if (placedUnderSection)
            continue;

        // The template itself on top when its review date lies in the window.
        const QString reviewText = record.at(ReviewDtColumn).toString();
        if (reviewText.isEmpty())
            continue;
        const QDateTime review = XAFormats::sqlDateToQDateTime(reviewText);
        if (!review.isValid() || review < windowStart || review > windowEnd)
            continue;
        removeExisting();
        insertOnTop(record);
        if (m_showRepeatTemplates) {
            auto *copy = new ActionItem(record, parent);
            if (section)
                parent->insertChild(section->row(), copy);
            else
                parent->appendChild(copy);
        }
    }
}

void ActionModel::updateVisibleRepeatInstances(ActionItem *item, const QString &uid, int column,
                                               const QVariant &value)
{
    if (!item)
        return;
    for (int row = 0; row < item->childCount(); ++row) {
        ActionItem *child = item->child(row);
        if (child->data(UidColumn).toString() == uid
            && !child->data(RepeatDtColumn).toString().isEmpty())
            child->setData(column, value);
        if (child->childCount() > 0)
            updateVisibleRepeatInstances(child, uid, column, value);
    }
}
