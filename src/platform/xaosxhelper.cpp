/*
 * Converts calendar store records into objects and text rows, and turns HTML into a mail with a
 * plain body and an attached file. For a mail, sendHTMLEmail names the file with
 * attachmentFileName, then passes the text from plainMailText, shortened by mailBody, to the
 * current MailComposer. The store conversions return an empty list for a null store. What outlives
 * a call is the temporary mail folder and the widget count and scheme.
 */
#include "platform/xaosxhelper.h"

#include "core/calendarstore.h"
#include "core/mailcomposer.h"
#include "core/xaformats.h"
#include "platform/calendarobject.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

QList<CalendarObject *> XAOSXHelper::calendarList(const CalendarStore *store)
{
    QList<CalendarObject *> result;
    if (!store)
        return result;
    const QList<CalendarStore::Calendar> calendars = store->calendars();
    result.reserve(calendars.size());
    for (const CalendarStore::Calendar &calendar : calendars) {
        auto *object = new CalendarObject();
        object->setTitle(calendar.title);
        object->setCalendarIdentifier(calendar.identifier);
        object->setCalendarColor(calendar.color.value<QColor>());
        result.append(object);
    }
    return result;
}

QList<QStringList> XAOSXHelper::remindersStoreList(const CalendarStore *store)
{
    QList<QStringList> result;
    if (!store)
        return result;
    const QList<CalendarStore::ReminderList> lists = store->reminderLists();
    for (const CalendarStore::ReminderList &list : lists)
        result.append({list.title, list.identifier});
    return result;
}

QList<CalendarItem> XAOSXHelper::remindersEventList(const CalendarStore *store, const QString &calendarIdent)
{
    QList<CalendarItem> result;
    if (!store)
        return result;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // An invalid date becomes an empty string, so a missing date is never formatted.
    const auto utcText = [](const QDateTime &dateTime) {
        return dateTime.isValid() ? XAFormats::qDateTimeToSQLDate(dateTime) : QString();
    };
    const QList<CalendarStore::Reminder> reminders = store->reminders(calendarIdent);
    result.reserve(reminders.size());
    for (const CalendarStore::Reminder &reminder : reminders) {
        // Calendars hand out placeholder dates in the distant past for items
        // without one; those count as no due date.
        const bool dueUsable = reminder.dueDate.isValid() && reminder.dueDate.toUTC().date().year() >= 1981;
        // The position is the column, so the order must stay: counted from 0, the completed flag
        // is 7, the completion date 8 and the due date 9. A completion date is passed on only for
        // a completed reminder, even if the store holds one for an open reminder.
        result.append(CalendarItem({reminder.title, reminder.listTitle, reminder.identifier,
                                    reminder.externalIdentifier, reminder.notes, reminder.location, reminder.url,
                                    flag(reminder.completed),
                                    reminder.completed ? utcText(reminder.completionDate) : QString(),
                                    dueUsable ? utcText(reminder.dueDate) : QString(), flag(reminder.hasAlarms),
                                    reminder.timeZone, reminder.color}));
    }
    return result;
}

QString XAOSXHelper::plainMailText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    QStringList lines;
    // Each text block is built up as one string, then split into output lines. The link state
    // starts afresh per block, so a link cannot run on into the next paragraph.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        QString openHref;
        QString linkText;
        // Writes out the link gathered so far and resets the state; with no open link it does
        // nothing. Text "Docs" with target T gives "Docs <T>", while a link whose text is already
        // T is written once.
        auto closeLink = [&]() {
            if (openHref.isEmpty())
                return;
            line += linkText;
            if (linkText.trimmed() != openHref)
                line += QStringLiteral(" <") + openHref + QLatin1Char('>');
            openHref.clear();
            linkText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            // One link may span several fragments, for example when part of it is bold, so its
            // text is gathered until the target changes. Closing it here, before the new fragment
            // is added, keeps the text in reading order.
            if (href != openHref)
                closeLink();
            if (href.isEmpty()) {
                line += fragment.text();
            } else {
                openHref = href;
                linkText += fragment.text();
            }
        }
        // A link at the end of the block has no later fragment to close it; without this call its
        // text would be lost.
        closeLink();
        line.replace(QChar::Nbsp, QLatin1Char(' '));
        // Line breaks inside a paragraph arrive as line separator characters; they become newlines
        // so that the split below sees them.
        line.replace(QChar::LineSeparator, QLatin1Char('\n'));
        // Template white space leaves blanks at line ends and empty lines.
        for (const QString &part : line.split(QLatin1Char('\n'))) {
            int end = part.size();
            while (end > 0 && part.at(end - 1).isSpace())
                --end;
            const QString trimmed = part.left(end);
            // Drops empty lines at the start and after another empty line, so "a", "", "", "b"
            // becomes "a", "", "b".
            if (trimmed.isEmpty() && (lines.isEmpty() || lines.constLast().isEmpty()))
                continue;
            lines << trimmed;
        }
    }
    // An empty line can still be last in the list; the final trim removes it.
    return lines.join(QLatin1Char('\n')).trimmed();
}

QString XAOSXHelper::mailBody(const QString &html)
{
    QString body = plainMailText(html);
    if (body.size() <= mailBodyLimit)
        return body;
    const QString closing =
        QStringLiteral("\n\n")
        + QCoreApplication::translate("XAOSXHelper", "[The text ends here. The attached file holds the whole list.]");
    // The closing counts towards the limit, so the result is exactly mailBodyLimit long. A closing
    // of 60 characters, for instance, leaves 99940 of the text; a translated closing of another
    // length shifts the cut.
    body.truncate(mailBodyLimit - closing.size());
    return body + closing;
}

QString XAOSXHelper::attachmentFileName(const QString &subject)
{
    QString name;
    // simplified() has already turned line breaks and tabs into single spaces, so "A: B" followed
    // by a line break and "C" gives "A- B C.html".
    for (const QChar c : subject.simplified()) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('"')
            || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('|') || c.category() == QChar::Other_Control)
            name += QLatin1Char('-');
        else
            name += c;
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // The limit of 120 applies before the ending is added, so the whole name has at most 125
    // characters. Trimming comes after the cut because the cut may leave a space at the end. A
    // subject of dots alone is empty by now and becomes "Mail.html".
    name = name.left(120).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Mail");
    return name + QStringLiteral(".html");
}

bool XAOSXHelper::sendHTMLEmail(const QString &subject, const QString &html)
{
    // Lives as long as the process; the mail program reads the attachment
    // after this call has returned.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kestrune-mail-XXXXXX"));
    // Stays empty when the file cannot be written; the mail is still composed then, without an
    // attachment.
    QStringList attachments;
    if (folder.isValid()) {
        QSaveFile file(folder.filePath(attachmentFileName(subject)));
        // The three leading bytes are the UTF-8 byte order mark, which tells a program opening the
        // file how to decode it.
        const QByteArray bytes = QByteArray("\xef\xbb\xbf") + html.toUtf8();
        // QSaveFile puts the file in place only on commit, so the path is attached only once the
        // content is complete. A later mail with the same subject replaces the file.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            attachments << file.fileName();
        else
            qCWarning(lcPlatform) << "Mail sent without its HTML attachment:" << file.errorString();
    } else {
        qCWarning(lcPlatform) << "Mail sent without its HTML attachment: no temporary folder"
                              << folder.errorString();
    }
    return MailComposer::current()->compose(subject, mailBody(html), attachments);
}

namespace {
int g_widgetWrites = 0;
QString g_widgetScheme;
} // namespace

void XAOSXHelper::writeWidgetActionsToSharedDefaults(ActionModel *model, const QString &scheme)
{
    // A null model leaves both the count and the stored scheme as they were.
    if (!model)
        return;
    ++g_widgetWrites;
    g_widgetScheme = scheme;
}

int XAOSXHelper::widgetWriteCount()
{
    return g_widgetWrites;
}

QString XAOSXHelper::widgetScheme()
{
    return g_widgetScheme;
}
