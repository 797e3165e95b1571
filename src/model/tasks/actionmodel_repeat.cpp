#include "model/tasks/actionmodel.h"
#include "core/reserveduids.h"
#include "data/taskbatchqueries.h"
#include "model/tasks/actionmodel_p.h"

#include "core/xaformats.h"

#include <QSqlQuery>

#include <functional>

using namespace ActionModelPrivate;

QString ActionModel::occurrenceKey(const QString &templateUid, const QString &repeatDate)
{
    return templateUid + QChar(0x1f) + repeatDate;
}

QSet<QString> ActionModel::materialisedOccurrences(const QStringList &templateUids) const
{
    // Only the instances of the templates at hand: the statement follows
    // the rows shown, not the size of the table.
    QSet<QString> keys;
    for (const auto &occurrence : TaskBatchQueries(m_db).storedOccurrences(templateUids))
        keys.insert(occurrenceKey(occurrence.first, occurrence.second));
    return keys;
}

QList<QDateTime> ActionModel::occurrencesInWindow(const QVector<QVariant> &record,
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
    const QVector<QVector<QVariant>> templates = readTaskRecords(
        TaskViewQueries::repeatTemplatesSQL(windowStart, windowEnd, completedflag, authenticationLevel));
    if (templates.isEmpty())
        return;
    QStringList templateUids;
    templateUids.reserve(templates.size());
    for (const QVector<QVariant> &record : templates)
        templateUids << record.at(UidColumn).toString();
    const QSet<QString> instances = materialisedOccurrences(templateUids);
    // Under a scope-bar context: the live contexts of every template, read
    // together.
    QHash<QString, QSet<QString>> contextsOfTemplate;
    if (!scopebarContextUID.isEmpty())
        contextsOfTemplate = TaskBatchQueries(m_db).liveContexts(templateUids);

    // The rows of the templates' UIDs in tree order, gathered once: a search
    // of the whole tree per template costs seconds in a long list. A row
    // counts while neither it nor a row above it has been taken out.
    const QSet<QString> templateUidSet(templateUids.cbegin(), templateUids.cend());
    QHash<QString, QList<ActionItem *>> rowsByUid;
    std::function<void(ActionItem *)> gather = [&](ActionItem *node) {
        for (int row = 0; row < node->childCount(); ++row) {
            ActionItem *child = node->child(row);
            const QString uid = child->data(UidColumn).toString();
            if (templateUidSet.contains(uid))
                rowsByUid[uid].append(child);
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
    // A row put on top is the first of its UID in tree order. The rows go
    // on top together at the end (the last one first), so that thousands of
    // occurrences do not each shift the whole list.
    QVector<ActionItem *> onTop;
    auto insertOnTop = [&](const QVector<QVariant> &values) {
        auto *row = new ActionItem(values, m_rootItem);
        onTop.append(row);
        rowsByUid[values.at(UidColumn).toString()].prepend(row);
    };
    const qint64 windowStartMs = windowStart.toMSecsSinceEpoch();
    const qint64 windowEndMs = windowEnd.toMSecsSinceEpoch();
    const bool templateSection = selectedProjectUID == ReservedUids::kNextSteps
                                 && m_view.showRepeatTemplates;
    ActionItem *section = nullptr;

    for (const QVector<QVariant> &record : templates) {
        const QString uid = record.at(UidColumn).toString();
        // The template's own row, if the view shows it. It is taken out of
        // the tree silently: a reset is running, and views hear of the new
        // tree at its end.
        ActionItem *existing = firstShownRow(uid);
        auto removeExisting = [&]() {
            if (!existing)
                return;
            removed.insert(existing);
            existing = nullptr;
        };

        if (scopebarContextUID == kDisplayNone) {
            // Only templates without a live context, as the view lists them.
            if (contextsOfTemplate.contains(uid))
                continue;
        } else if (!scopebarContextUID.isEmpty()
                   && !contextsOfTemplate.value(uid).contains(scopebarContextUID)) {
            continue;
        }
        // The template's project as just read with it.
        if (!scopebarProjectUID.isEmpty() && record.at(ProjectUidColumn).toString() != scopebarProjectUID)
            continue;

        const QList<QDateTime> occurrences = occurrencesInWindow(record, windowStart, windowEnd);
        bool placedUnderSection = false;
        if (!occurrences.isEmpty()) {
            if (templateSection) {
                if (!section)
                    section = appendRow(parent, headerRow(tr("Repeat Templates"),
                                                          ReservedUids::kRepeatingTasks,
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
                QVector<QVariant> values = record;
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
        // Compared as instants: the stored text needs no local conversion.
        const QDateTime review = XAFormats::sqlDateToUtcDateTime(reviewText);
        if (!review.isValid())
            continue;
        const qint64 reviewMs = review.toMSecsSinceEpoch();
        if (reviewMs < windowStartMs || reviewMs > windowEndMs)
            continue;
        removeExisting();
        insertOnTop(record);
        if (m_view.showRepeatTemplates) {
            auto *copy = new ActionItem(record, parent);
            if (section)
                parent->insertChild(section->row(), copy);
            else
                parent->appendChild(copy);
        }
    }

    // The rows taken out leave their parents together, one pass per parent;
    // rows put on top and taken out again never entered the tree.
    QHash<ActionItem *, QSet<ActionItem *>> removedByParent;
    for (const ActionItem *item : qAsConst(removed))
        removedByParent[item->parent()].insert(const_cast<ActionItem *>(item));
    for (auto it = removedByParent.begin(); it != removedByParent.end(); ++it)
        it.key()->removeChildren(it.value());
    for (const ActionItem *item : qAsConst(removed))
        m_detachedItems.append(const_cast<ActionItem *>(item));
    QVector<ActionItem *> rows;
    rows.reserve(onTop.size());
    for (auto it = onTop.crbegin(); it != onTop.crend(); ++it) {
        if (!removed.contains(*it))
            rows.append(*it);
    }
    m_rootItem->insertChildren(0, rows);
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
