/*
 * Counts the tasks a view would show and sums durations, progress and notification data over the
 * loaded item tree. The view counts run the same composed statement as the view itself, so number
 * and list follow one set of filters; for the Next Actions window, repeat dates without a stored
 * task are added by calculation. The totals and the notification list need no view query: they
 * walk the items below a node recursively. Both the counting and the tree part work on the stored
 * text of the columns and convert it as they go.
 */
#include "model/tasks/actionmodel.h"

#include "data/tasklookups.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel_p.h"

#include "core/xaformats.h"
#include "data/xadbhelper.h"

#include <QHash>
#include <QSqlQuery>

#include <functional>

using namespace ActionModelPrivate;

namespace {


// Minutes of a stored duration: whole minutes, or an older "d:h:m" text.
int minutesOf(const ActionItem *item)
{
    // "60.00" gives 60 and "90.75" gives 90, as decimals are cut off. Text that is no number,
    // including an empty one, counts as 0 minutes.
    const QString text = item->data(ActionModel::DurationColumn).toString();
    if (text.contains(QLatin1Char(':')))
        return XAFormats::durationStringToMinutes(text);
    // A server hands numeric columns over with their decimals ("60.00").
    bool ok = false;
    const double minutes = text.toDouble(&ok);
    return ok ? int(minutes) : 0;
}

// Visits the node itself before its children, in row order. The node must not be null.
void forSubtree(const ActionItem *node, const std::function<void(const ActionItem *)> &visit)
{
    visit(node);
    for (int row = 0; row < node->childCount(); ++row)
        forSubtree(node->child(row), visit);
}

} // namespace

// storedRows may be null; otherwise it receives the uids returned by the view statement, without
// the templates and calculated occurrences that the count adds.
int ActionModel::getCountForModel(const QString &super_uid, const QString &selectedProjectUID,
                                  int loadflag, int options, const QString &searchstring,
                                  const QDateTime &fromDate, const QDateTime &tillDate, int aidflag,
                                  int completedflag, int showTaskStructureFlag,
                                  const QString &scopebarProjectUID,
                                  const QString &scopebarContextUID, int durationMin,
                                  int durationMax, QSet<QString> *storedRows) const
{
    const SqlStatement sql = composeModelSQL(true, super_uid, selectedProjectUID, loadflag, options,
                                             searchstring, fromDate, tillDate, aidflag,
                                             completedflag, showTaskStructureFlag,
                                             scopebarProjectUID, scopebarContextUID,
                                             m_view.authenticationLevel, durationMin, durationMax);
    // Holds each uid already counted, so a task that the statement returns in several rows counts
    // once. The repeat part below uses it as well, to pass over templates counted here.
    QSet<QString> counted;
    int count = 0;
    // In a project, inbox or context view a stored occurrence also counts
    // its template once; in the review lists it does not.
    const bool countTemplates = !ReservedUids::isInternal(selectedProjectUID);
    {
        QSqlQuery query = execBound(sql.text(), sql.values());
        while (query.next()) {
            const QString uid = query.value(0).toString();
            if (storedRows)
                storedRows->insert(uid);
            if (!counted.contains(uid)) {
                counted.insert(uid);
                ++count;
            }
            // Column 1 names the template of a stored occurrence. Rows A and B of the same
            // template T count as A, T and B, so 3; if T then comes as a row of its own, it adds
            // nothing.
            const QString templateUid = query.value(1).toString();
            if (countTemplates && !templateUid.isEmpty() && !counted.contains(templateUid)) {
                counted.insert(templateUid);
                ++count;
            }
        }
    }

    // The calculated part needs both ends of the window, as an open one would have no last
    // occurrence, and applies only when the view goes by review date.
    if (selectedProjectUID != kNextSteps || !fromDate.isValid() || !tillDate.isValid()
        || !(m_view.reviewScope & TaskViewParameters::ByReviewDate))
        return count;

    // The Next Actions window also holds the dates of repeating tasks that
    // no stored task stands for yet.
    const SqlStatement templates =
        TaskViewQueries::repeatTemplatesSQL(fromDate, tillDate, completedflag, m_view.authenticationLevel);
    // Read to the end first: a server connection reads a forward query row
    // by row and loses it when the instance query runs.
    QVector<QVector<QVariant>> records;
    QStringList templateUids;
    {
        QSqlQuery query = execBound(templates.text(), templates.values());
        while (query.next()) {
            records.append(readTaskRow(query));
            templateUids << records.last().at(UidColumn).toString();
        }
    }
    // Read at most once, for all templates together, and only when some template has an occurrence
    // in the window. Most of the cost is saved for windows without repeats.
    QSet<QString> instances;
    bool instancesRead = false;
    const qint64 fromMs = fromDate.toMSecsSinceEpoch();
    const qint64 tillMs = tillDate.toMSecsSinceEpoch();
    for (const QVector<QVariant> &record : qAsConst(records)) {
        const QString uid = record.at(UidColumn).toString();
        if (counted.contains(uid))
            continue;
        // Decides between two ways of counting a template: by its free occurrences or, if there
        // are none, once by its own review date.
        bool countedByOccurrence = false;
        for (const QDateTime &occurrence : occurrencesInWindow(record, fromDate, tillDate)) {
            if (!instancesRead) {
                instances = materialisedOccurrences(templateUids);
                instancesRead = true;
            }
            // A date with a stored task was left to the view statement. A template with three
            // dates in the window, one of them stored, therefore adds 2.
            if (instances.contains(occurrenceKey(uid, XAFormats::qDateTimeToSQLDate(occurrence))))
                continue;
            ++count;
            countedByOccurrence = true;
        }
        // Leaves out the review date test, which would otherwise count the template once more on
        // top of its occurrences.
        if (countedByOccurrence) {
            counted.insert(uid);
            continue;
        }
        const QString reviewText = record.at(ReviewDtColumn).toString();
        if (reviewText.isEmpty())
            continue;
        // Compared as instants: the stored text needs no local conversion.
        const QDateTime review = XAFormats::sqlDateToUtcDateTime(reviewText);
        // Both ends of the window are included. An unreadable date is invalid and does not count.
        if (review.isValid() && review.toMSecsSinceEpoch() >= fromMs && review.toMSecsSinceEpoch() <= tillMs) {
            counted.insert(uid);
            ++count;
        }
    }
    return count;
}

// Tells whether one task belongs to the view that the other arguments describe. They have the same
// meaning as in getCountForModel, but calculated occurrences are not considered here: only a row
// of the statement gives true.
bool ActionModel::countsTaskForModel(const QString &uid, const QString &super_uid,
                                     const QString &selectedProjectUID, int loadflag, int options,
                                     const QString &searchstring, const QDateTime &fromDate,
                                     const QDateTime &tillDate, int aidflag, int completedflag,
                                     int showTaskStructureFlag, const QString &scopebarProjectUID,
                                     const QString &scopebarContextUID, int durationMin,
                                     int durationMax, bool *repeating) const
{
    if (uid.isEmpty())
        return false;
    // Set before the view is asked, so the caller learns it even when the result is false. With an
    // empty uid it is left untouched.
    if (repeating)
        *repeating = TaskLookups(m_db).isRepeating(uid);
    const SqlStatement sql = composeModelSQL(true, super_uid, selectedProjectUID, loadflag, options,
                                             searchstring, fromDate, tillDate, aidflag,
                                             completedflag, showTaskStructureFlag,
                                             scopebarProjectUID, scopebarContextUID,
                                             m_view.authenticationLevel, durationMin, durationMax);
    // The view's own statement narrowed to the one row.
    const SqlStatement counted = TaskViewQueries::countedRowSQL(sql, uid);
    QSqlQuery query = execBound(counted.text(), counted.values());
    return query.next();
}

int ActionModel::getItemCountForDuration(int minimum, int maximum) const
{
    return TaskLookups(m_db).openCountForDuration(minimum, maximum);
}

// The limits are converted to the stored date text first, so the comparison in the database is
// made in the form the columns use.
int ActionModel::getItemCountForTimespan(const QString &refField, const QDateTime &startSpan,
                                         const QDateTime &endSpan) const
{
    return TaskLookups(m_db).openCountForTimespan(refField, XAFormats::qDateTimeToSQLDate(startSpan),
                                                  XAFormats::qDateTimeToSQLDate(endSpan));
}

// Includes the item at the index itself and everything below it, at any depth.
int ActionModel::totalDuration(const QModelIndex &index) const
{
    int total = 0;
    forSubtree(itemForIndex(index), [&total](const ActionItem *item) { total += minutesOf(item); });
    return total;
}

int ActionModel::totalProgressPercent(const QModelIndex &index) const
{
    // Duration-weighted: a long task counts more than a short one.
    float minutes = 0;
    // An item of 60 minutes at 50 % and a completed one of 30 minutes give 90 minutes and a
    // weighted 30 + 30 = 60. The result is 100 / 90 * 60, cut to 66.
    float weighted = 0;
    forSubtree(itemForIndex(index), [&](const ActionItem *item) {
        const int d = minutesOf(item);
        // Without a duration an item has no weight, so its progress does not show in the result.
        if (d <= 0)
            return;
        // A completion date counts as 100 %, whatever progress is stored.
        const int v = item->data(CompletedDtColumn).toString().isEmpty()
                          ? item->data(ProgressPercentColumn).toString().toInt()
                          : 100;
        minutes += d;
        weighted += float(d * v) / 100.0f;
    });
    // Keeps the division from running with zero minutes, as for a subtree without durations.
    if (minutes == 0 || weighted == 0)
        return 0;
    return int(100.0f / minutes * weighted);
}

QList<ActionModel::NotificationEvent> ActionModel::getNotificationListForModel() const
{
    return notificationListForModel(m_rootItem);
}

// Lists the descendants of the node in tree order, without the node itself. A null node gives an
// empty list.
QList<ActionModel::NotificationEvent> ActionModel::notificationListForModel(ActionItem *node) const
{
    QList<NotificationEvent> events;
    if (!node)
        return events;
    // One lookup per project of the list rather than one per row.
    QHash<QString, QString> projectNames;
    // A std::function, because the lambda has to call itself by name to go down the tree.
    std::function<void(const ActionItem *)> collect = [&](const ActionItem *parent) {
        for (int row = 0; row < parent->childCount(); ++row) {
            const ActionItem *child = parent->child(row);
            if (!child)
                continue;
            const QString uid = child->data(UidColumn).toString();
            // An item without a uid gives no event, but its children are still visited below.
            if (!uid.isEmpty()) {
                NotificationEvent event;
                event.uid = uid;
                event.name = child->data(NameColumn).toString();
                event.projectUID = child->data(ProjectUidColumn).toString();
                // The name is looked up at the first row of a project and then taken from the
                // hash. An empty project uid is handled the same way and is also looked up once.
                auto name = projectNames.find(event.projectUID);
                if (name == projectNames.end())
                    name = projectNames.insert(event.projectUID,
                                               getProjectNameForProjectUID(event.projectUID, true));
                event.projectName = name.value();
                event.comment = wholeNote(child);
                // The column is text: an empty or non-numeric value converts to 0 and leaves the
                // note as it is, while any other number has it flattened from HTML.
                if (child->data(DelegatedToColumn).toString().toInt() != 0)
                    event.comment = XADBHelper::flattenHTML(event.comment, true);
                event.reviewDT = XAFormats::sqlDateToQDateTime(child->data(ReviewDtColumn).toString());
                event.startDT = XAFormats::sqlDateToQDateTime(child->data(StartDtColumn).toString());
                event.dueDT = XAFormats::sqlDateToQDateTime(child->data(EndDtColumn).toString());
                event.repeatDT = XAFormats::sqlDateToQDateTime(child->data(RepeatDtColumn).toString());
                events << event;
            }
            if (child->childCount() > 0)
                collect(child);
        }
    };
    collect(node);
    return events;
}
