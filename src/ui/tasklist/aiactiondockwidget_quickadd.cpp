// Quick add and quick lists: one task with its dates and note, or one task
// per line of a text, filed in the project the user picked or in the inbox.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/taskcommands.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

const QString kInbox = ReservedUids::kInbox;
// The pseudo task whose contexts the quick-add window edits.
const QString kQuickAddTemp = ReservedUids::kQuickAddTemp;
const QString kNextStepsQuickadd = ReservedUids::kNextSteps;
const QString kDurationListQuickadd = ReservedUids::kDuration;

// A date text as the database stores it; anything else is not written.
QString storedDateOrNothing(const QString &text, const char *what)
{
    if (text.isEmpty())
        return {};
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\+0000$"));
    if (pattern.match(text).hasMatch()
        && XAHelper::qDateTimeToSQLDate(XAHelper::sqlDateToUtcDateTime(text)) == text)
        return text;
    qCWarning(lcTaskList) << "quick add: the" << what << "date" << text
                          << "is no stored date text (yyyy-MM-dd HH:mm:ss +0000); not written";
    return {};
}

// What a quick-list line gets for the list it was typed for.
enum class LineExtra {
    None,
    ReviewDate,
    Duration,
    Flag1,
    Flag2,
    Flag3,
    Priority3
};

LineExtra quickListExtra(const QString &projectuid)
{
    if (projectuid == kNextStepsQuickadd)
        return LineExtra::ReviewDate;
    if (projectuid == kDurationListQuickadd)
        return LineExtra::Duration;
    if (projectuid == ReservedUids::kFlagged
        || projectuid == ReservedUids::kImportant)
        return LineExtra::Flag1;
    if (projectuid == ReservedUids::kUrgent)
        return LineExtra::Flag2;
    if (projectuid == ReservedUids::kUrgentAndImportant)
        return LineExtra::Flag3;
    if (projectuid == ReservedUids::kPriority)
        return LineExtra::Priority3;
    return LineExtra::None;
}

} // namespace

QString AIActionDockWidget::quickAddTarget(const QString &projectuid) const
{
    // No task lands where no list shows it: reserved lists, contexts,
    // unknown or trashed projects and read-only shared projects send it to
    // the inbox.
    if (projectuid == kInbox || !m_model || !m_model->isLiveProject(projectuid)
        || XAHelper::isProjectReadOnly(m_model, false, projectuid))
        return kInbox;
    return projectuid;
}

QString AIActionDockWidget::addNewQuickTask(const QString &projectuid, const QString &title,
                                            const QString &comment, const QString &review_dts,
                                            const QString &start_dts, const QString &end_dts)
{
    ActionModel *model = m_model;
    if (!model || !acceptTitle(title))
        return {};
    QuickAdd add;
    add.project = quickAddTarget(projectuid);
    add.titles = QStringList{title};
    add.comment = comment;
    add.review = storedDateOrNothing(review_dts, "review");
    add.start = storedDateOrNothing(start_dts, "start");
    add.due = storedDateOrNothing(end_dts, "end");
    add.linksFrom = kQuickAddTemp;
    if (projectuid == kDurationListQuickadd)
        add.duration = dropDurationForCurrentView();

    // The task, its copied links and its duration stand together.
    const TaskChange change = TaskCommands(model).quickAdd(add);
    if (!change.ok) {
        tellTaskNotAdded(!change.begun ? tr("The database could not begin the change.")
                         : change.error.isEmpty()
                             ? tr("The task could not be stored.")
                             : tr("The task could not be stored: %1").arg(change.error));
        return {};
    }

    reloadWithFilterApplied(false, false);
    emit itemCountInListChanged(QString(), kInbox);
    emit deactivateFirstRun();
    for (const QString &context : change.contexts)
        emit itemCountForContextUIDChanged(context);
    return change.uid;
}

void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &text)
{
    ActionModel *model = m_model;
    if (!model || text.isEmpty())
        return;

    QuickAdd add;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // A line break typed on another system ends a line too.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (!acceptTitle(line))
            return;
        add.titles.append(line);
    }

    add.project = quickAddTarget(projectuid);
    switch (quickListExtra(projectuid)) {
    case LineExtra::None:
        break;
    case LineExtra::ReviewDate: {
        const QDateTime date = dropDateForCurrentView();
        if (date.isValid())
            add.review = XAHelper::qDateTimeToSQLDate(date);
        break;
    }
    case LineExtra::Duration:
        add.duration = dropDurationForCurrentView();
        break;
    case LineExtra::Flag1:
        add.flag = 1;
        break;
    case LineExtra::Flag2:
        add.flag = 2;
        break;
    case LineExtra::Flag3:
        add.flag = 3;
        break;
    case LineExtra::Priority3:
        add.priority = 3;
        break;
    }

    // Every line becomes a task, or none does.
    const TaskChange change = TaskCommands(model).quickAdd(add);
    if (!change.ok) {
        tellTaskNotAdded(!change.begun ? tr("The database could not begin the change.")
                         : change.error.isEmpty()
                             ? tr("The list could not be stored; no task was added.")
                             : tr("The list could not be stored; no task was added: %1").arg(change.error));
        return;
    }

    reloadWithFilterApplied(false, false);
    emit itemCountInListChanged(QString(), kInbox);
    emit deactivateFirstRun();
    for (const QString &context : change.contexts)
        emit itemCountForContextUIDChanged(context);
}
