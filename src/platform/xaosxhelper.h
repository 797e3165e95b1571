#pragma once

#include "platform/calendaritem.h"

#include <QList>
#include <QString>
#include <QStringList>

class ActionModel;
class CalendarObject;
class CalendarStore;

// Conversions between the platform services and the objects QML shows.
class XAOSXHelper
{
public:
    XAOSXHelper() = delete;

    // One new, parentless CalendarObject per calendar of the store (the
    // caller owns them); none for a null store.
    [[nodiscard]] static QList<CalendarObject *> calendarList(const CalendarStore *store);

    // ---- Reminders -------------------------------------------------------

    // One entry per reminder list of the store, in the store's order: the
    // list's title (item 0) and its identifier (item 1). None for a null
    // store.
    [[nodiscard]] static QList<QStringList> remindersStoreList(const CalendarStore *store);
    // The reminders of one list as thirteen-column calendar items (see
    // CalendarItem); a due date before 1981 counts as none.
    [[nodiscard]] static QList<CalendarItem> remindersEventList(const CalendarStore *store,
                                                                const QString &calendarIdent);

    // ---- Widget data -----------------------------------------------------

    // Writes the model's top-level tasks and the call-back scheme as the
    // widget's data. Until the writer exists it counts the writes and keeps
    // the scheme; it never keeps the model.
    static void writeWidgetActionsToSharedDefaults(ActionModel *model, const QString &scheme);
    static int widgetWriteCount();
    static QString widgetScheme();

    // ---- HTML mail ------------------------------------------------------

    // Hands an HTML mail to the mail program (MailComposer): the subject,
    // the HTML as plain text for the body (cut with a closing line past
    // mailBodyLimit characters) and the HTML itself as an attached file named
    // after the subject, written to a private temporary folder of the
    // process. True when the mail program took it over.
    static bool sendHTMLEmail(const QString &subject, const QString &html);
    // The plain text of an HTML mail: paragraphs on lines of their own,
    // links kept as "text <URL>".
    static QString plainMailText(const QString &html);
    // The body as the mail program gets it.
    static QString mailBody(const QString &html);
    // A file name for the subject: no folder separators, quotes or line
    // breaks, never empty, ending ".html".
    static QString attachmentFileName(const QString &subject);
    static constexpr int mailBodyLimit = 100000;
};
