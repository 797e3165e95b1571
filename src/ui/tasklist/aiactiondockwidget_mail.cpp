// Mail: the current task as a styled HTML mail, the shown list filled into
// the list-mail template; both go to the user's mail program.

#include "app/appcontext.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include "app/xahelper.h"
#include "core/reserveduids.h"
#include "data/htmlsanitizer.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "model/tasks/progressmodel.h"
#include "platform/xaosxhelper.h"

#include <QHash>
#include <QSqlDatabase>

#include <memory>

namespace {

// Builds two kinds of HTML mail and hands them to the mail program. For the current task,
// composeTaskMailBody() joins styled blocks for dates, note and progress, leaves out a block that
// has nothing to show, and ends with a fixed footer. For the list, listMailSubject() words the
// subject by the selection, and the body is a filled template. Both use the selection, the model
// and the view as they are at the time of the call.
const QString kSpacer = QStringLiteral("<div style=\"font-size:11px; font-family:arial;\"><br/><br/></div>");

} // namespace

QString AIActionDockWidget::composeTaskMailBody(const QString &uid) const
{
    ActionModel *model = m_model.data();
    // Without a model the result is empty, with no footer either.
    if (!model)
        return {};
    const QString review = XAHelper::sqlDateToLocaleDate(model->getReviewDateForItemUID(uid));
    const QString due = XAHelper::sqlDateToLocaleDate(model->getDueDateForItemUID(uid));
    // A note from a shared project is someone else's markup.
    const QString note = HtmlSanitizer::sanitize(model->getItemHTMLCommentForItemUID(uid));

    QString body = kSpacer;
    // One date is enough to open the block; its tags are closed at the end of this branch, so both
    // date lines have to stay inside it.
    if (!review.isEmpty() || !due.isEmpty()) {
        body += QStringLiteral("<div style=\"color:#000; background-color:#f2f2f2; padding: 8px;\">"
                               "<span style=\"font-size:10px; font-family:courier;\">---- TIMELINE ----</span><br/>"
                               "<span style=\"font-size:11px; font-family:courier;\">");
        if (!review.isEmpty())
            body += QStringLiteral("<b>") + tr("Review") + QStringLiteral(": ") + XAHelper::htmlescapeString(review)
                    + QStringLiteral("</b><br/>");
        if (!due.isEmpty())
            body += QStringLiteral("<b>") + tr("Due") + QStringLiteral(": ") + XAHelper::htmlescapeString(due)
                    + QStringLiteral("</b><br/>");
        body += QStringLiteral("</span></div>") + kSpacer;
    }
    if (!note.isEmpty()) {
        // The note goes in as markup, because escaping would show its tags as text; this has to be
        // the sanitized copy. Dates and progress results are plain text and are escaped instead.
        body += QStringLiteral("<div style=\"color:#000; background-color:#FFFEC8; padding: 8px;\">"
                               "<span style=\"font-size:10px; font-family:courier;\">---- NOTE --------</span><br/>"
                               "<span style=\"font-size:11px; font-family:arial;\">")
                + note + QStringLiteral("</span></div>") + kSpacer;
    }
    {
        // Needed only while the body is built.
        const auto progress = std::make_unique<ProgressModel>(
            AppContext::instance().database(), uid);
        const int entries = progress->rowCount(QModelIndex());
        if (entries > 0) {
            body += QStringLiteral("<span style=\"font-size:10px; font-family:courier;\"><br/>---- PROGRESS ----</span>"
                                   "<br/><span style=\"font-size:11px; font-family:arial;\">");
            for (int row = 0; row < entries; ++row) {
                const QModelIndex entry = progress->index(row, 0, QModelIndex());
                // A percentage of 40 starts the line with 40%; a value that does not convert to a
                // number reads as 0.
                body += QString::number(entry.data(ProgressModel::ProgressPercentRole).toInt()) + QStringLiteral("%")
                        + tr(" on ") + XAHelper::htmlescapeString(entry.data(ProgressModel::EntryDTSRole).toString())
                        + QStringLiteral("<br/>")
                        + XAHelper::htmlescapeString(entry.data(ProgressModel::ResultsRole).toString())
                        + QStringLiteral("<br/><span style=\"font-size:10px; font-family:courier;\">----</span><br/>");
            }
            body += QStringLiteral("</span>") + kSpacer;
        }
    }
    // The footer follows even when the blocks above were left out. The link is part of the
    // translated text, so it goes in unescaped and a translation has to keep the tag whole.
    body += QStringLiteral("<div style=\"font-size:11px; font-family:arial;\"><br/><br/><strong>")
            + tr("Task forwarded from Tallyforge") + QStringLiteral("</strong><br/>")
            + tr("Get Kestrune for your devices at <a href=\"https://www.tallyforge.com\">www.tallyforge.com</a>")
            + QStringLiteral("<br/></div>");
    return body;
}

void AIActionDockWidget::sendCurrentTaskByEmail()
{
    const QString uid = m_view->currentUID();
    if (uid.isEmpty() || !m_model)
        return;
    const QString subject = m_model->getItemNameForItemUID(uid);
    (void)XAOSXHelper::sendHTMLEmail(subject, composeTaskMailBody(uid));
}

QString AIActionDockWidget::listMailSubject() const
{
    const QString uid = m_selectionUID;
    // Date lists such as kToday arrive here as Next Steps, because loading replaces their uid, so
    // the bar supplies the words for the day.
    if (uid == ReservedUids::kNextSteps)
        return tr("Your Tasks for ") + m_view->hrtextForDayPickerSelection();
    if (uid == ReservedUids::kDuration)
        return tr("Your Tasks for Duration ") + m_view->hrtextForDurationPickerSelection();
    // QT_TR_NOOP only marks the texts for translation. The table is built once, so it holds the
    // source texts, and tr() runs at each call in the language then in use.
    static const QHash<QString, const char *> fixed{
        {ReservedUids::kFlagged, QT_TR_NOOP("Your flagged Tasks")},
        {ReservedUids::kImportant, QT_TR_NOOP("Your important Tasks")},
        {ReservedUids::kUrgent, QT_TR_NOOP("Your urgent Tasks")},
        {ReservedUids::kUrgentAndImportant, QT_TR_NOOP("Your urgent and important Tasks")},
        {ReservedUids::kPriority, QT_TR_NOOP("Your High Priority Tasks")},
        {ReservedUids::kRepeating, QT_TR_NOOP("Your Repeating Tasks")},
        {ReservedUids::kEverything, QT_TR_NOOP("All your open tasks")},
        {ReservedUids::kProjectDashboard, QT_TR_NOOP("Your Project Dashboard")},
        {ReservedUids::kInbox, QT_TR_NOOP("Your Inbox tasks")},
    };
    if (const char *subject = fixed.value(uid, nullptr))
        return tr(subject);
    ActionModel *model = m_model.data();
    // Names come from the model's lookups; the fixed subjects above need none and work without a
    // model.
    if (!model)
        return tr("Your tasks for ");
    // The load flag picks the lookup, since the uid alone does not tell a context from a project.
    if (m_loadFlag == TaskViewParameters::ContextView)
        return tr("Your tasks for ") + model->getContextNameForContextUID(uid);
    return tr("Your tasks for ") + model->getProjectNameForProjectUID(uid, true);
}

void AIActionDockWidget::sendCurrentListByEmail()
{
    const QString subject = listMailSubject();
    const QString mailTemplate = XADBHelper::getFileFromExportTemplateFolder(QStringLiteral("OSXMailTemplateForList.html"));
    // An empty template skips the filling and gives an empty body; the mail is still handed over
    // with its subject.
    const QString body = mailTemplate.isEmpty() ? QString() : composeHTMLFromTemplate(mailTemplate, true);
    (void)XAOSXHelper::sendHTMLEmail(subject, body);
}
