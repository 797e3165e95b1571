/*
 * Checks the mails a task list controller builds: the HTML body for one task, the subject for a
 * whole list, and what is handed over when either is sent. Most tests open a list through
 * m_library.showing(), call the controller directly and compare the result with literal text. What
 * is sent ends in a FakeMailComposer, or in a FakeUrlOpener where no mail program can be found;
 * both are declared before the controller. The library is opened and closed around every data row
 * by init() and cleanup().
 */
#include "app/xahelper.h"
#include "core/mailcomposer.h"
#include "exportfixture.h"
#include "model/tasks/actionmodel.h"
#include "platform/xdgmailcomposer.h"
#include "support/fakemailcomposer.h"
#include "support/fakeurlopener.h"
#include "support/rowbuilder.h"
#include "support/testregistry.h"
#include "support/testzone.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

using namespace ExportFixture;

namespace {

// Expected bodies are joined from these pieces and compared exactly, so each space and semicolon
// counts. A spacer stands before every block: a task with only a review date gives spacer,
// timeline, spacer, closing.
const QString kSpacer = QStringLiteral("<div style=\"font-size:11px; font-family:arial;\"><br/><br/></div>");
const QString kClosing = QStringLiteral(
    "<div style=\"font-size:11px; font-family:arial;\"><br/><br/><strong>Task forwarded from Tallyforge</strong><br/>"
    "Get Kestrune for your devices at <a href=\"https://www.tallyforge.com\">www.tallyforge.com</a><br/></div>");
const QString kTimelineOpen = QStringLiteral(
    "<div style=\"color:#000; background-color:#f2f2f2; padding: 8px;\"><span style=\"font-size:10px; "
    "font-family:courier;\">---- TIMELINE ----</span><br/><span style=\"font-size:11px; font-family:courier;\">");

// A stored UTC time as the mail shows it: the locale's short date and time.
QString shown(const QString &utc, const char *utcText, const char *berlinText)
{
    // Berlin is one hour ahead of UTC for the March dates used here, as summer time starts only on
    // 31 March 2024: 07:05 UTC is shown as 8:05 AM.
    if (kestrune::test::inZone("Europe/Berlin"))
        return QString::fromLatin1(berlinText);
    // An unset TZ counts as UTC, but only after the Berlin check has said no.
    if (!qEnvironmentVariableIsSet("TZ") || qgetenv("TZ") == "UTC")
        return QString::fromLatin1(utcText);
    // Other zones: the value format's own conversion, golden in the two above.
    return XAHelper::sqlDateToLocaleDate(utc + QStringLiteral(" +0000"));
}

// Every entry belongs to task "A", so only that task's body may gain a progress block. The date
// has to carry its " +0000" offset, and the text goes in unescaped because the escaping is part of
// what is tested.
bool addProgress(QSqlDatabase db, const QString &uid, const QString &results, int percent, const QString &date)
{
    RowBuilder row(db, QStringLiteral("aiitemprogress"));
    return row.set(QStringLiteral("uid"), uid)
        .set(QStringLiteral("itemuid"), QStringLiteral("A"))
        .set(QStringLiteral("results"), results)
        .set(QStringLiteral("progresspercent"), percent)
        .set(QStringLiteral("entrydts"), date)
        .insert();
}

} // namespace

// Mail of the current task and of the shown list.
class TaskListMailTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // renaming one means renaming both.
    void taskMailBody_data();
    void taskMailBody();
    void taskMailGoesToTheComposerWithTheNameAsSubject();
    void noCurrentTaskSendsNothing();
    void listMailSubject_data();
    void listMailSubject();
    void listMailCarriesPlainBodyAndTheFilledTemplate();
    void withoutXdgEmailTheListMailOpensAMailtoURL();
    void texts_data();
    void texts();

private:
    Library m_library;
};

void TaskListMailTest::init()
{
    // open() gives back an error text that is empty on success; comparing it puts that text into
    // the failure message.
    QCOMPARE(m_library.open(), QString());
}

void TaskListMailTest::cleanup()
{
    m_library.close();
}

void TaskListMailTest::taskMailBody_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("body");

    // The shortest body: without any block the spacer and the closing meet directly. The + binds
    // tighter than <<, so each row streams one joined string.
    QTest::newRow("no dates, note or progress") << QStringLiteral("A1a") << kSpacer + kClosing;
    // This review date is written by taskMailBody() before the list is shown, so the two places
    // must change together. With no due date the "Due" line is left out, not left empty.
    QTest::newRow("review date alone")
        << QStringLiteral("A2")
        << kSpacer + kTimelineOpen + QStringLiteral("<b>Review: ")
               + shown(QStringLiteral("2024-03-15 07:05:00"), "3/15/24 7:05 AM", "3/15/24 8:05 AM")
               + QStringLiteral("</b><br/></span></div>") + kSpacer + kClosing;

    const QString progress =
        QStringLiteral("<span style=\"font-size:10px; font-family:courier;\"><br/>---- PROGRESS ----</span><br/>"
                       "<span style=\"font-size:11px; font-family:arial;\">");
    // The rule follows each entry, the last one too, so the block ends with a rule before its
    // closing span.
    const QString rule = QStringLiteral("<br/><span style=\"font-size:10px; font-family:courier;\">----</span><br/>");
    // The entries are inserted as 30, 60 and 10 percent but expected as 60, 30, 10, so neither
    // insertion order nor its reverse can pass. Note and progress text must arrive escaped: "a<b &
    // c" becomes "a&lt;b &amp; c", while the quotes around 'x' stay as they are.
    QTest::newRow("full task, progress newest first")
        << QStringLiteral("A")
        << kSpacer + kTimelineOpen + QStringLiteral("<b>Review: ")
               + shown(QStringLiteral("2024-03-14 09:30:00"), "3/14/24 9:30 AM", "3/14/24 10:30 AM")
               + QStringLiteral("</b><br/><b>Due: ")
               + shown(QStringLiteral("2024-03-20 17:00:00"), "3/20/24 5:00 PM", "3/20/24 6:00 PM")
               + QStringLiteral("</b><br/></span></div>") + kSpacer
               + QStringLiteral("<div style=\"color:#000; background-color:#FFFEC8; padding: 8px;\"><span "
                                "style=\"font-size:10px; font-family:courier;\">---- NOTE --------</span><br/><span "
                                "style=\"font-size:11px; font-family:arial;\">&lt;b&gt; &amp; 'x'</span></div>")
               + kSpacer + progress + QStringLiteral("60% on ")
               + shown(QStringLiteral("2024-03-12 16:00:00"), "3/12/24 4:00 PM", "3/12/24 5:00 PM")
               + QStringLiteral("<br/>a&lt;b &amp; c") + rule + QStringLiteral("30% on ")
               + shown(QStringLiteral("2024-03-11 16:00:00"), "3/11/24 4:00 PM", "3/11/24 5:00 PM")
               + QStringLiteral("<br/>second") + rule + QStringLiteral("10% on ")
               + shown(QStringLiteral("2024-03-10 16:00:00"), "3/10/24 4:00 PM", "3/10/24 5:00 PM")
               + QStringLiteral("<br/>first") + rule + QStringLiteral("</span>") + kSpacer + kClosing;
}

void TaskListMailTest::taskMailBody()
{
    QFETCH(QString, uid);
    QFETCH(QString, body);
    const QSqlDatabase db = m_library.database().db();
    QSqlQuery update(db);
    // These writes happen for every row and before showing(), so the data is in place when the
    // list loads. The row for "A1a" thereby also proves that progress of task "A" does not turn up
    // in another task's mail.
    QVERIFY(update.exec(QStringLiteral("update aiitems set review_dt='2024-03-15 07:05:00 +0000' where uid='A2'")));
    QVERIFY(addProgress(db, QStringLiteral("E2"), QStringLiteral("second"), 30, QStringLiteral("2024-03-11 16:00:00 +0000")));
    QVERIFY(addProgress(db, QStringLiteral("E3"), QStringLiteral("a<b & c"), 60, QStringLiteral("2024-03-12 16:00:00 +0000")));
    QVERIFY(addProgress(db, QStringLiteral("E1"), QStringLiteral("first"), 10, QStringLiteral("2024-03-10 16:00:00 +0000")));
    auto controller = m_library.showing(kPlan);
    QCOMPARE(controller->composeTaskMailBody(uid), body);
}

void TaskListMailTest::taskMailGoesToTheComposerWithTheNameAsSubject()
{
    FakeMailComposer composer;
    auto controller = m_library.showing(kPlan);
    AIActionMapWidget *view = controller->actionMapWidget();
    const QModelIndex alpha = controller->model()->indexForUID(QStringLiteral("A1"), kPlan);
    QVERIFY(alpha.isValid());
    // Sending works on the current index, so the task is made current here and not merely
    // selected.
    view->selectionModel()->setCurrentIndex(alpha, QItemSelectionModel::ClearAndSelect);
    controller->sendCurrentTaskByEmail();
    // The count is checked first because a failed QCOMPARE leaves the function, and constFirst()
    // must not be called on an empty list.
    QCOMPARE(composer.mails().size(), 1);
    const FakeMailComposer::Mail &mail = composer.mails().constFirst();
    QCOMPARE(mail.subject, QStringLiteral("Alpha one"));
    // The note went through the sanitiser: the script is gone, the link stays.
    QVERIFY(mail.body.contains(QStringLiteral("good <https://example.org/a>")));
    QCOMPARE(mail.attachments.size(), 1);
    // The plain body writes the link in angle brackets, while the HTML attachment keeps the bold
    // tag. The word "script" may not occur anywhere in it, so even "description" in the template
    // or a task would fail this test.
    const QByteArray html = mail.attachmentBytes.constFirst();
    QVERIFY(html.contains("<b>Bold</b>"));
    QVERIFY(!html.contains("script") && !html.contains("onerror") && !html.contains("javascript"));
}

void TaskListMailTest::noCurrentTaskSendsNothing()
{
    FakeMailComposer composer;
    auto controller = m_library.showing(kPlan);
    // No index is made current beforehand, so this also fails if merely showing a list leaves a
    // current task behind.
    controller->sendCurrentTaskByEmail();
    QVERIFY(composer.mails().isEmpty());
}

void TaskListMailTest::listMailSubject_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("subject");
    // Each uid doubles as the row name, so a failure names the list concerned. These subjects are
    // fixed texts, unlike the rows below, which end in a duration, a date or a name.
    const QList<QPair<const char *, const char *>> reserved{
        {"INTERNAL REVIEW FLAGGED", "Your flagged Tasks"},
        {"INTERNAL REVIEW IMPORTANT", "Your important Tasks"},
        {"INTERNAL REVIEW URGENT", "Your urgent Tasks"},
        {"INTERNAL REVIEW URGENT AND IMPORTANT", "Your urgent and important Tasks"},
        {"INTERNAL REVIEW PRIORITY", "Your High Priority Tasks"},
        {"INTERNAL REVIEW REPEATING", "Your Repeating Tasks"},
        {"INTERNAL REVIEW EVERYTHING", "All your open tasks"},
        {"INTERNAL PROJECT DASHBOARD", "Your Project Dashboard"},
        {"GLOBAL INBOX", "Your Inbox tasks"},
    };
    for (const auto &entry : reserved)
        QTest::newRow(entry.first) << QString::fromLatin1(entry.first) << 0 << QString::fromLatin1(entry.second);
    QTest::newRow("duration") << "INTERNAL REVIEW DURATION" << 0 << "Your Tasks for Duration 30 Mins";
    // Today loads as Next Steps with today chosen on the day bar.
    QTest::newRow("today") << "INTERNAL REVIEW TODAY" << 0
                           << QStringLiteral("Your Tasks for ") + QDate(2024, 3, 13).toString(Qt::TextDate);
    // The only row with a load flag other than 0; the subject then ends in the context's name.
    QTest::newRow("context view") << kOffice << 1 << "Your tasks for Office";
    QTest::newRow("project") << kPlan << 0 << "Your tasks for Plan v1.2";
}

void TaskListMailTest::listMailSubject()
{
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(QString, subject);
    auto controller = m_library.showing(uid, loadflag);
    QCOMPARE(controller->listMailSubject(), subject);
}

void TaskListMailTest::listMailCarriesPlainBodyAndTheFilledTemplate()
{
    FakeMailComposer composer;
    auto controller = m_library.showing(kPlan);
    controller->sendCurrentListByEmail();
    QCOMPARE(composer.mails().size(), 1);
    const FakeMailComposer::Mail &mail = composer.mails().constFirst();
    QCOMPARE(mail.subject, QStringLiteral("Your tasks for Plan v1.2"));
    // The plain body starts with the list title and then the first task, each on its own line.
    QVERIFY2(mail.body.startsWith(QStringLiteral("Plan v1.2\nAlpha\n")), qPrintable(mail.body));
    QVERIFY(mail.body.contains(QStringLiteral("Alpha deep")));
    QVERIFY(!mail.body.contains(QStringLiteral("Done")));
    QCOMPARE(mail.attachments.size(), 1);
    // The file is named after the subject with ".html" appended. The dot in "v1.2" must not be
    // taken for a suffix: cutting there would give "Plan v1.html".
    QVERIFY(mail.attachments.constFirst().endsWith(QStringLiteral("/Your tasks for Plan v1.2.html")));
    const QString html = QString::fromUtf8(mail.attachmentBytes.constFirst().mid(3));
    QVERIFY(html.contains(QStringLiteral("<div class=\"sectiontitle\">Plan v1.2</div>")));
    QVERIFY(html.contains(QStringLiteral("<p class=\"title\">Alpha one</p>")));
    QVERIFY(html.contains(QStringLiteral("<div class=\"sectionheader\">Phase two</div>")));
    // Template markers are enclosed in "##", so one left unfilled would show up here.
    QVERIFY(!html.contains(QStringLiteral("##")));
}

void TaskListMailTest::withoutXdgEmailTheListMailOpensAMailtoURL()
{
    FakeUrlOpener opener;
    // No program has this name, so the composer has to fall back to opening a mailto URL, which
    // the fake opener records.
    XdgMailComposer composer(QStringLiteral("kestrune-no-such-mail-program"));
    MailComposer::install(&composer);
    auto controller = m_library.showing(QStringLiteral("GLOBAL INBOX"));
    controller->sendCurrentListByEmail();
    // The composer lives on this stack frame, so it is uninstalled before the checks: a failing
    // check returns at once and would leave a dangling pointer installed.
    MailComposer::install(nullptr);
    QCOMPARE(opener.openedUrls().size(), 1);
    // The encoded form is compared so that spaces must appear as %20. Only the start is fixed, as
    // the body depends on the tasks in the list.
    QVERIFY(opener.openedUrls().constFirst().toEncoded().startsWith("mailto:?subject=Your%20Inbox%20tasks&body="));
}

void TaskListMailTest::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("inbox");
    QTest::addColumn<QString>("priority");
    QTest::newRow("de") << "de" << QString::fromUtf8("Ihre Aufgaben im Eingang") << "Hoch";
    // The literal is split after its hex escapes because an escape takes in every hex digit that
    // follows: "\xa2" directly before "ches" would also swallow the "c".
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Vos t\xc3\xa2"
                                                     "ches de la bo\xc3\xae"
                                                     "te de r\xc3\xa9"
                                                     "ception")
                        << "Haute";
}

void TaskListMailTest::texts()
{
    QFETCH(QString, language);
    QFETCH(QString, inbox);
    QFETCH(QString, priority);
    QTranslator translator;
    // Checked at once, since without the catalogue the texts would stay in the source language and
    // fail less clearly below.
    QVERIFY(translator.load(QStringLiteral(":/i18n/i18n/tallyforge_") + language + QStringLiteral(".qm")));
    // Installed before either list is shown, and removed only when both texts have been composed.
    QCoreApplication::installTranslator(&translator);
    auto inboxList = m_library.showing(QStringLiteral("GLOBAL INBOX"));
    const QString subject = inboxList->listMailSubject();
    auto plan = m_library.showing(kPlan);
    // The section markers enclose nothing and the repeat block prints just the priority in
    // brackets, so the report opens with the first task's priority, such as "[Hoch]". Later tasks
    // are not compared.
    const QString report = plan->composeHTMLFromTemplate(QStringLiteral(
        "##SECTIONTITLE-START####SECTIONTITLE-END####REPEAT-START##[##ACTIONPRIORITY##]##REPEAT-END##"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(subject, inbox);
    QVERIFY2(report.startsWith(QLatin1Char('[') + priority + QLatin1Char(']')), qPrintable(report));
}

KESTRUNE_TEST(TaskListMailTest)
#include "tasklistmailtest.moc"
