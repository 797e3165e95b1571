// Quick add and quick lists: one task with its dates and note, or one task
// per line of a text, filed in the project the user picked or in the inbox.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "data/dbtransaction.h"
#include "model/tasks/actionmodel.h"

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
enum class LineExtra { None, ReviewDate, Duration, Flag1, Flag2, Flag3, Priority3 };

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
    const QString duration = projectuid == kDurationListQuickadd ? dropDurationForCurrentView() : QString();
    const QString target = quickAddTarget(projectuid);

    QString uid;
    {
        // The task, its copied links and its duration stand together.
        DBTransaction unit(model->database());
        if (!unit.isActive()) {
            tellTaskNotAdded(tr("The database could not begin the change."));
            return {};
        }
        uid = model->appendRowToCollection(target, title, QString(),
                                           storedDateOrNothing(review_dts, "review"),
                                           storedDateOrNothing(start_dts, "start"),
                                           storedDateOrNothing(end_dts, "end"), comment,
                                           QString());
        bool stored = !uid.isEmpty()
                      && model->transferTemplateContextsToItemUID(kQuickAddTemp, uid, QString());
        if (stored && !duration.isEmpty())
            stored = model->setValueForUID(uid, QStringLiteral("duration"), duration);
        const QString failure = DBTransaction::failureText(model->database());
        if (!stored || !unit.commit()) {
            unit.rollback();
            const QString why = failure.isEmpty() ? unit.errorText() : failure;
            tellTaskNotAdded(why.isEmpty() ? tr("The task could not be stored.")
                                           : tr("The task could not be stored: %1").arg(why));
            return {};
        }
    }

    reloadWithFilterApplied(false, false);
    emit itemCountInListChanged(QString(), kInbox);
    emit deactivateFirstRun();
    // The shown model was replaced; the links are read from the stored rows.
    if (ActionModel *shown = m_model)
        for (const QString &context : shown->getContextUIDListForActionUID(uid, QString()))
            emit itemCountForContextUIDChanged(context);
    return uid;
}

void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &text)
{
    ActionModel *model = m_model;
    if (!model || text.isEmpty())
        return;

    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // A line break typed on another system ends a line too.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (!acceptTitle(line))
            return;
        lines.append(line);
    }

    const LineExtra extra = quickListExtra(projectuid);
    const QString target = quickAddTarget(projectuid);
    {
        // Every line becomes a task, or none does.
        DBTransaction unit(model->database());
        if (!unit.isActive()) {
            tellTaskNotAdded(tr("The database could not begin the change."));
            return;
        }
        bool stored = true;
        for (const QString &line : qAsConst(lines)) {
            const QString uid = model->appendRowToCollection(target, line, QString(), QString(),
                                                             QString(), QString(), QString(),
                                                             QString());
            stored = !uid.isEmpty();
            switch (stored ? extra : LineExtra::None) {
            case LineExtra::None:
                break;
            case LineExtra::ReviewDate: {
                const QDateTime date = dropDateForCurrentView();
                if (date.isValid())
                    stored = model->setReviewDateForUID(date, uid);
                break;
            }
            case LineExtra::Duration: {
                const QString duration = dropDurationForCurrentView();
                if (!duration.isEmpty())
                    stored = model->setValueForUID(uid, QStringLiteral("duration"), duration);
                break;
            }
            case LineExtra::Flag1:
                stored = model->setFlagForUID(uid, 1);
                break;
            case LineExtra::Flag2:
                stored = model->setFlagForUID(uid, 2);
                break;
            case LineExtra::Flag3:
                stored = model->setFlagForUID(uid, 3);
                break;
            case LineExtra::Priority3:
                stored = model->setPriorityForUID(uid, 3);
                break;
            }
            if (!stored)
                break;
        }
        const QString failure = DBTransaction::failureText(model->database());
        if (!stored || !unit.commit()) {
            unit.rollback();
            const QString why = failure.isEmpty() ? unit.errorText() : failure;
            tellTaskNotAdded(why.isEmpty()
                                 ? tr("The list could not be stored; no task was added.")
                                 : tr("The list could not be stored; no task was added: %1")
                                       .arg(why));
            return;
        }
    }

    reloadWithFilterApplied(false, false);
    emit itemCountInListChanged(QString(), kInbox);
    emit deactivateFirstRun();
}
