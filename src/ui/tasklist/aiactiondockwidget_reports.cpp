// HTML reports: the shown list poured into a template whose markers cut out
// a header, a section block, an item block and a footer.

#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/tasklist/aiactiondockwidget_p.h"

#include "app/xahelper.h"
#include "core/clock.h"
#include "core/reserveduids.h"
#include "core/urlopener.h"
#include "core/userprompt.h"
#include "data/htmlsanitizer.h"
#include "data/xadbhelper.h"
#include "model/tasks/actionmodel.h"
#include "ui/tasklist/xaexportmanager.h"

#include <QDir>
#include <QSaveFile>
#include <QLoggingCategory>
#include <QUrl>

namespace {

// The four markers must stand in a template in this order, and only the first occurrence of each
// counts. Text before the first marker is the header and text after the last one the footer; the
// two blocks between the pairs are repeated for the rows of the list. Text between the end of the
// section block and the start of the item block is dropped.
const QString kSectionStart = QStringLiteral("##SECTIONTITLE-START##");
const QString kSectionEnd = QStringLiteral("##SECTIONTITLE-END##");
const QString kRepeatStart = QStringLiteral("##REPEAT-START##");
const QString kRepeatEnd = QStringLiteral("##REPEAT-END##");
const QString kRecentlyCompletedReports = ReservedUids::kRecentlyCompleted;

struct TemplateParts
{
    QString header;
    QString section;
    QString item;
    QString footer;
};

// The four parts, when every marker is there and in order.
bool splitTemplate(const QString &html, TemplateParts *parts)
{
    const int sectionStart = html.indexOf(kSectionStart);
    const int sectionEnd = html.indexOf(kSectionEnd);
    const int repeatStart = html.indexOf(kRepeatStart);
    const int repeatEnd = html.indexOf(kRepeatEnd);
    // Only the first marker needs its own test for being absent: a missing later one gives -1,
    // which is always below the end of the marker before it. Adding the marker sizes also turns
    // down markers that overlap.
    if (sectionStart < 0 || sectionEnd < sectionStart + kSectionStart.size()
        || repeatStart < sectionEnd + kSectionEnd.size() || repeatEnd < repeatStart + kRepeatStart.size())
        return false;
    // The parts are written only after all the checks, so a failed split leaves the caller's
    // struct untouched. For "A", section "S", a stray "x", item "I" and "Z", the first marker is
    // at 1 and 22 long, so the section starts at 23; the footer is "Z" and the "x" is lost.
    parts->header = html.left(sectionStart);
    const int sectionFrom = sectionStart + kSectionStart.size();
    parts->section = html.mid(sectionFrom, sectionEnd - sectionFrom);
    const int itemFrom = repeatStart + kRepeatStart.size();
    parts->item = html.mid(itemFrom, repeatEnd - itemFrom);
    parts->footer = html.mid(repeatEnd + kRepeatEnd.size());
    return true;
}

// Reads another column of the same row as text. A column without data gives an empty string, which
// the number fields below turn into 0 with toInt().
QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data(Qt::DisplayRole).toString();
}

QString escaped(const QString &text)
{
    return XAHelper::htmlescapeString(text);
}

// The converted date is escaped here, so callers put the result straight into the markup.
QString localDate(const QString &stored)
{
    return escaped(XAHelper::sqlDateToLocaleAdjustedDate(stored));
}

// The title as part of a file name: no folder separators, quotes, angle
// brackets or line breaks.
QString fileNameSafe(const QString &title)
{
    QString name;
    for (const QChar c : title) {
        // Tested before the control characters, to which these three also belong; otherwise they
        // would become dashes instead of spaces. A title such as Q1: "Plan"/A comes out as Q1-
        // -Plan--A.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            name += QLatin1Char(' ');
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('<')
                 || c == QLatin1Char('>') || c == QLatin1Char(':') || c == QLatin1Char('|') || c == QLatin1Char('*')
                 || c == QLatin1Char('?') || c.category() == QChar::Other_Control)
            name += QLatin1Char('-');
        else
            name += c;
    }
    // The limit covers the title alone; reportFilePath adds 27 characters of time and "_export_"
    // in front and the ending behind.
    return name.left(150);
}

} // namespace

// Applies the same rules as splitTemplate but says which marker is at fault. The two must stay in
// step: a template that passes here has to split there, or the export would write a report without
// content.
QString AIActionDockWidget::templateProblem(const QString &html)
{
    if (html.trimmed().isEmpty())
        return tr("The template is empty.");
    int from = 0;
    for (const QString &marker : {kSectionStart, kSectionEnd, kRepeatStart, kRepeatEnd}) {
        const int at = html.indexOf(marker);
        if (at < 0)
            return tr("The template lacks the marker %1.").arg(marker);
        // With the section end marker found at 50, the next one may start at 70 at the earliest; a
        // repeat start at 10 is reported as out of order, even if a second one follows later.
        if (at < from)
            return tr("The marker %1 is out of order in the template.").arg(marker);
        from = at + marker.size();
    }
    return {};
}

QString AIActionDockWidget::composeHTMLFromTemplate(const QString &html)
{
    return composeHTMLFromTemplate(html, false);
}

// Gives an empty string when the template can't be split. Without a model the report is just
// header and footer.
QString AIActionDockWidget::composeHTMLFromTemplate(const QString &html, bool removeCommentFormatting)
{
    TemplateParts parts;
    if (!splitTemplate(html, &parts))
        return {};
    QString result = parts.header;
    // Replaced in the header only; the same placeholder in the footer or in a block is left as it
    // stands.
    result.replace(QStringLiteral("##TITLE##"), escaped(m_view->currentTitle()));
    if (ActionModel *model = m_model.data()) {
        const int rows = model->rowCount(QModelIndex());
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, 0, QModelIndex());
            // The recently completed section ends the report: neither it nor any top-level row
            // after it is written.
            if (cell(index, ActionModel::UidColumn) == kRecentlyCompletedReports)
                break;
            result += composeHTMLWithTemplate(parts.section, parts.item, index, 0, removeCommentFormatting);
        }
    }
    result += parts.footer;
    return result;
}

// Fills one block for the row, then appends the blocks of its children by calling itself. The type
// column picks the template: "I" marks a section heading, and every other value is written as a
// task.
QString AIActionDockWidget::composeHTMLWithTemplate(const QString &sectiontemplate, const QString &itemtemplate,
                                                    const QModelIndex &index, int level,
                                                    bool removeCommentFormatting)
{
    ActionModel *model = m_model.data();
    if (!model || !index.isValid())
        return {};
    const QString name = cell(index, ActionModel::NameColumn);
    const QString uid = cell(index, ActionModel::UidColumn);
    QString block;
    if (cell(index, ActionModel::TypeColumn) == QLatin1String("I")) {
        block = sectiontemplate;
        block.replace(QStringLiteral("##SECTIONTITLE##"), escaped(name));
    } else {
        block = itemtemplate;
        // Looked up only where the template shows them: each is a query.
        auto has = [&block](const char *placeholder) { return block.contains(QLatin1String(placeholder)); };
        block.replace(QStringLiteral("##ACTIONTITLE##"), escaped(name));
        block.replace(QStringLiteral("##ACTIONREVIEWDTS##"), localDate(cell(index, ActionModel::ReviewDtColumn)));
        block.replace(QStringLiteral("##ACTIONSTARTDTS##"), localDate(cell(index, ActionModel::StartDtColumn)));
        block.replace(QStringLiteral("##ACTIONENDDTS##"), localDate(cell(index, ActionModel::EndDtColumn)));
        block.replace(QStringLiteral("##ACTIONREPEAT##"),
                      escaped(XAHelper::readableStringFromRepeatString(cell(index, ActionModel::RepeatColumn))));
        block.replace(QStringLiteral("##ACTIONDURATION##"),
                      escaped(XAHelper::readableStringFromDurationString(cell(index, ActionModel::DurationColumn), true)));
        if (has("##ACTIONCREATEDDTS##"))
            block.replace(QStringLiteral("##ACTIONCREATEDDTS##"), localDate(model->getCreationDateForItemUID(uid)));
        block.replace(QStringLiteral("##ACTIONCOMPLETEDDTS##"), localDate(cell(index, ActionModel::CompletedDtColumn)));
        // Going through a number makes an empty or unreadable progress print as 0.
        block.replace(QStringLiteral("##ACTIONPROGRESSPERCENT##"),
                      escaped(QString::number(cell(index, ActionModel::ProgressPercentColumn).toInt())));
        block.replace(QStringLiteral("##ACTIONLOCATION##"), escaped(cell(index, ActionModel::LocationColumn)));
        const bool flagged = cell(index, ActionModel::FlaggedColumn).toInt() != 0;
        block.replace(QStringLiteral("##ACTIONFLAGTAG##"), escaped(flagged ? tr("Flagged") : QString()));
        // Priorities run from 0 to 8; the four words cover 0 to 3, and a
        // priority above 3 is higher still, so it reads "High" with its number.
        QString priority;
        // An empty cell counts as 0 and reads "Low"; a stored 5 reads "High (5)".
        const int priorityValue = cell(index, ActionModel::PriorityColumn).toInt();
        switch (priorityValue) {
        case 3: priority = tr("High"); break;
        case 2: priority = tr("Medium"); break;
        case 1: priority = tr("Normal"); break;
        default:
            priority = priorityValue > 3 ? tr("High (%1)").arg(priorityValue) : tr("Low");
            break;
        }
        block.replace(QStringLiteral("##ACTIONPRIORITY##"), escaped(priority));
        QString type;
        switch (cell(index, ActionModel::TaskTypeColumn).toInt()) {
        case 2: type = tr("Decision"); break;
        case 1: type = tr("Information"); break;
        default: type = tr("Action"); break;
        }
        block.replace(QStringLiteral("##ACTIONAIDTAG##"), escaped(type));
        const QString note = cell(index, ActionModel::CommentColumn);
        // In this column the value 1 says that the note is HTML. Anything else, an empty cell
        // included, makes it plain text.
        const bool noteIsHTML = cell(index, ActionModel::DelegatedToColumn).trimmed().toInt() == 1;
        if (has("##ACTIONCOMMENT##")) {
            // A note from a shared project is someone else's markup.
            QString comment = noteIsHTML ? HtmlSanitizer::sanitize(note) : escaped(note);
            // A plain note has already been escaped at this point, so its angle brackets don't
            // reach the flattening as tags. The flattened text is escaped again because it goes
            // into markup.
            if (removeCommentFormatting)
                comment = escaped(XADBHelper::flattenHTML(comment, true));
            // An HTML note goes in as markup after sanitizing, whereas the plain fields are
            // escaped. Leaving out the sanitizing step would put foreign markup into the report.
            block.replace(QStringLiteral("##ACTIONCOMMENT##"), comment);
        }
        // The link takes the raw name and note, not the escaped ones: composeHREF does its own
        // encoding, and escaping first would carry entities into the new task.
        block.replace(QStringLiteral("##ADDITEMHREF##"), composeHREF(name, note, noteIsHTML));
        if (has("##ACTIONPROJECT##"))
            block.replace(QStringLiteral("##ACTIONPROJECT##"),
                          escaped(model->getProjectNameForProjectUID(model->getProjectUIDForActionUID(uid), true)));
        if (has("##ACTIONRACIPILLS##")) {
            QStringList pills;
            const QList<QStringList> links = model->getContextRACIUIDListForActionUID(uid, QStringLiteral("ALL"));
            for (const QStringList &link : links) {
                // Entries 1 and 2 are read below, so a shorter list is skipped. A link with "R"
                // and "Office" there shows a coloured "R" before "Office"; with an empty entry 1
                // only "Office" is shown.
                if (link.size() < 3)
                    continue;
                QString pill = QStringLiteral(
                    "<span style=\"padding-left:6px; padding-right:6px; border: none; border-radius: 6px;"
                    " background-color:#d8dde6; color: black;\">");
                if (!link.at(1).isEmpty())
                    pill += QStringLiteral("<span style=\"color:#7c9be4;\">") + escaped(link.at(1))
                            + QStringLiteral(" </span>");
                pill += escaped(link.at(2)) + QStringLiteral("</span>");
                pills << pill;
            }
            // A task without links gets a non-breaking space, so the element around the
            // placeholder isn't left empty.
            block.replace(QStringLiteral("##ACTIONRACIPILLS##"),
                          pills.isEmpty() ? QStringLiteral("&nbsp;") : pills.join(QLatin1Char(' ')));
        }
    }
    // Children follow their parent's finished block and aren't nested inside it. A task A with
    // children B and C, where C has a child D, is written as A, B, C, D.
    const int children = model->rowCount(index);
    for (int row = 0; row < children; ++row)
        block += composeHTMLWithTemplate(sectiontemplate, itemtemplate, model->index(row, 0, index), level + 1,
                                         removeCommentFormatting);
    return block;
}

// Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing and no quote or
// ampersand of the texts can end the attribute or the parameter. The separators are written as
// entities because the result stands in HTML. Name "Buy milk" with the plain note "2 l" gives
// name=Buy%20milk, note=2%20l and type=TEXT. Without a note both note and type are left out, and
// an empty name gives no link at all.
QString AIActionDockWidget::composeHREF(const QString &name, const QString &note, bool noteIsHTML) const
{
    if (name.isEmpty())
        return {};
    QString href = QStringLiteral("kestrune:///add?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name));
    if (!note.isEmpty())
        href += QStringLiteral("&amp;note=") + QString::fromLatin1(QUrl::toPercentEncoding(note))
                + (noteIsHTML ? QStringLiteral("&amp;type=HTML") : QStringLiteral("&amp;type=TEXT"));
    return href;
}

QString AIActionDockWidget::reportFilePath(const QString &exportdest) const
{
    QString name = Clock::now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral("_export_")
                   + fileNameSafe(m_view->currentTitle());
    // A title that already ends in .html, in upper or lower case, doesn't get the ending twice.
    if (!name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        name += QStringLiteral(".html");
    return exportdest + QLatin1Char('/') + name;
}

void AIActionDockWidget::exportWithManager()
{
    // One dialog per request; it deletes itself when it closes.
    auto *manager = new XAExportManager(nullptr);
    manager->show();
    manager->loadTemplatesWithStyle(-1);
    // The dialog has no parent and can outlive this widget. With this widget as the receiver, Qt
    // drops the connection when the widget is destroyed.
    connect(manager, &XAExportManager::exportWithTemplateRequested, this,
            &AIActionDockWidget::exportWithTemplateRequested);
}

// Checks the template before anything touches the disk, then creates the folder, writes the file
// and opens it. Each failure up to the commit is reported to the user and ends the export.
void AIActionDockWidget::exportWithTemplateRequested(const QString &html, const QString &exportdest)
{
    const QString problem = templateProblem(html);
    if (!problem.isEmpty()) {
        reportExportFailure(tr("The report could not be created."), problem);
        return;
    }
    const QString path = reportFilePath(exportdest);
    if (!QDir().mkpath(exportdest)) {
        reportExportFailure(tr("The report could not be written."),
                            tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(exportdest)));
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed export
    // leaves no half-written report under the final name.
    QSaveFile file(path);
    // The three leading bytes are the UTF-8 byte order mark, which tells a browser the encoding
    // even if the template declares none.
    const QByteArray bytes = QByteArray("\xef\xbb\xbf") + composeHTMLFromTemplate(html, false).toUtf8() + '\n';
    // The order matters: each step runs only if the one before succeeded, so a short write never
    // reaches the commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reportExportFailure(tr("The report could not be written."),
                            QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString());
        return;
    }
    // The report is already stored here, so a failure to open it is only logged and not shown as a
    // failed export.
    if (!UrlOpener::instance()->openUrl(QUrl::fromLocalFile(path)))
        qCWarning(lcTaskList) << "No application opened the report" << path;
}

void AIActionDockWidget::reportExportFailure(const QString &text, const QString &reason)
{
    qCWarning(lcTaskList) << text << reason;
    UserPrompt::current()->notify(text, reason);
}
