/*
 * Emits links through the support object's signal and checks, on a running main window, which list
 * is shown afterwards, what was written and whether the My Day window was hidden. init() gives
 * each test and each data row a fresh harness showing the plan list, and cleanup() takes it down.
 * A counting My Day window is registered before the harness is made and withdrawn after it is
 * gone. The list is checked straight after a link, while the hiding comes later and is waited for.
 */
#include "mainwindowharness.h"

#include "app/mydaywindow.h"
#include "app/xaglobals.h"
#include "platform/xaloadremindersfromdatabase.h"
#include "platform/xaosxsupport.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString kInboxUrlscheme = QStringLiteral("GLOBAL INBOX");
const QString kPlanUrlscheme = QStringLiteral("P PLAN");
// UIDs as the program makes them, with the "+" of their time zone.
const QString kPlusTask = QStringLiteral("20240313-100000-123+0000");
// The apostrophe would end a quoted text in an SQL statement, so a link to this project also tries
// that the uid gets through whole.
const QString kQuoteProject = QStringLiteral("P O'NEIL");
const QString kRepeating = QStringLiteral("20240313-100000-456+0000");

// The My Day window the desktop program opens beside the main one: it counts
// how often the main window's commands hide it.
class CountingMyDayWindow : public MyDayWindow
{
public:
    void showMyDayView(const QString &) override { visible = true; }
    void hideMyDayView() override
    {
        visible = false;
        // Counts calls, also when the window is hidden already, so tests compare with the number
        // taken before the link.
        ++hides;
    }
    void toggleMyDayView(const QString &) override { visible = !visible; }
    bool myDayViewIsVisible() const override { return visible; }

    bool visible = true;
    int hides = 0;
};
} // namespace

// Links of the program's scheme, as the desktop hands them to the running
// program: each reaches the main window through the support object's signal.
class UrlSchemeTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linkShowsList_data();
    void linkShowsList();
    void completeFindsTheTask_data();
    void completeFindsTheTask();
    void repeatTemplateAnsweredCancelStaysOpen();
    void addTaskLinkStartsANewInboxTask();
    void addLinkAddsANamedInboxTask();
    void linksDuringStartUpChangeNothing();

private:
    QSqlDatabase db() const { return m_harness->library().database().db(); }
    // QUrl reads the text in its tolerant mode, so a plain space, as in "uid=NO SUCH TASK", still
    // makes a valid link.
    void open(const QString &url) { emit m_controller->osxSupport()->customURLSchemeTriggered(QUrl(url)); }
    QString shown() const { return m_controller->taskView()->currentModelUID(); }
    int hideCalls() const { return m_myDay.hides; }
    bool isCompleted(const QString &uid) const
    {
        // The uid goes into the condition as text, so it must hold no apostrophe. A null and an
        // empty completed_dt both mean open.
        return RowBuilder::countRows(db(), QStringLiteral("aiitems"),
                                     QStringLiteral("uid = '%1' and completed_dt is not null and completed_dt <> ''")
                                         .arg(uid))
               == 1;
    }

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
    CountingMyDayWindow m_myDay;
};

void UrlSchemeTest::init()
{
    // Sets the count back to 0 and the window to visible. The object is a member and keeps its
    // address, so the pointer registered next holds for the whole test.
    m_myDay = CountingMyDayWindow();
    setMyDayWindow(&m_myDay);
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    QVERIFY(TaskBuilder(db(), kPlusTask).name(QStringLiteral("Sign contract")).project(kPlanUrlscheme).insert());
    QVERIFY(ProjectBuilder(db(), kQuoteProject).name(QStringLiteral("O'Neil's kitchen")).insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    // Every link starts away from the inbox, so showing it is seen.
    m_controller->goToProject(kPlanUrlscheme);
    QCOMPARE(shown(), kPlanUrlscheme);
}

void UrlSchemeTest::cleanup()
{
    // The harness goes first, while the registered window is still there for anything its teardown
    // might ask of it.
    m_harness.reset();
    setMyDayWindow(nullptr);
}

void UrlSchemeTest::linkShowsList_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("list");

    QTest::newRow("open") << "kestrune:///open" << kInboxUrlscheme;
    QTest::newRow("open on any host") << "kestrune://anyhost/open" << kInboxUrlscheme;
    // The path has to match exactly: with a capital letter or a slash at the end the link still
    // hides the My Day window, but the list stays.
    QTest::newRow("capital letter") << "kestrune:///Open" << kPlanUrlscheme;
    QTest::newRow("trailing slash") << "kestrune:///open/" << kPlanUrlscheme;
    QTest::newRow("other path") << "kestrune:///settings" << kPlanUrlscheme;
    QTest::newRow("complete without uid") << "kestrune:///complete?uid=" << kInboxUrlscheme;
    QTest::newRow("complete with id") << "kestrune:///complete?id=12345" << kInboxUrlscheme;
    // A uid behind another item of the query is not taken, so this ends like a link without one:
    // the inbox, and nothing written.
    QTest::newRow("complete with uid second") << "kestrune:///complete?x=1&uid=P1" << kInboxUrlscheme;
    QTest::newRow("complete without query") << "kestrune:///complete" << kInboxUrlscheme;
    QTest::newRow("complete unknown task") << "kestrune:///complete?uid=NO SUCH TASK" << kInboxUrlscheme;
    QTest::newRow("openproject inbox") << "kestrune:///openproject?uid=GLOBAL%20INBOX" << kInboxUrlscheme;
    QTest::newRow("openproject with quote") << "kestrune:///openproject?uid=P%20O'NEIL" << kQuoteProject;
    QTest::newRow("openproject short query") << "kestrune:///openproject?uid" << kInboxUrlscheme;
}

void UrlSchemeTest::linkShowsList()
{
    QFETCH(QString, url);
    QFETCH(QString, list);
    const int logBefore = RowBuilder::countRows(db(), QStringLiteral("aisynclog"));
    // Shown first, so that the check for a hidden window below cannot pass without the link.
    m_myDay.showMyDayView(QString());
    const int hiddenBefore = hideCalls();

    open(url);

    QCOMPARE(shown(), list);
    // Every link that gets this far hides the My Day window, and none of
    // these writes anything.
    QTRY_COMPARE(hideCalls(), hiddenBefore + 1);
    QVERIFY(!m_myDay.myDayViewIsVisible());
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aisynclog")), logBefore);
}

void UrlSchemeTest::completeFindsTheTask_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("plus as is") << "kestrune:///complete?uid=20240313-100000-123+0000";
    QTest::newRow("plus encoded") << "kestrune:///complete?uid=20240313-100000-123%2B0000";
    // "%252B" decodes to "%2B" and only a second time to "+", and the task must be found all the
    // same.
    QTest::newRow("plus encoded twice") << "kestrune:///complete?uid=20240313-100000-123%252B0000";
}

void UrlSchemeTest::completeFindsTheTask()
{
    QFETCH(QString, url);
    // init() left the plan list on view, which is also what the link must show, so the test goes
    // elsewhere first.
    m_controller->goToInbox();
    const int logBefore = RowBuilder::countRows(db(), QStringLiteral("aisynclog"),
                                                QStringLiteral("uid = '%1'").arg(kPlusTask));
    const int remindersBefore =
        m_controller->reminderScheduler()->calls().count(QStringLiteral("registerNotifications"));

    open(url);

    QCOMPARE(shown(), kPlanUrlscheme);
    QVERIFY(isCompleted(kPlusTask));
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aisynclog"), QStringLiteral("uid = '%1'").arg(kPlusTask)),
             logBefore + 1);
    QVERIFY(m_controller->reminderScheduler()->calls().count(QStringLiteral("registerNotifications"))
            > remindersBefore);
}

void UrlSchemeTest::repeatTemplateAnsweredCancelStaysOpen()
{
    QVERIFY(TaskBuilder(db(), kRepeating)
                .name(QStringLiteral("Stretch"))
                .project(kPlanUrlscheme)
                .repeat(QStringLiteral("d01"))
                .insert());
    const int remindersBefore =
        m_controller->reminderScheduler()->calls().count(QStringLiteral("registerNotifications"));
    // The answer has to be scripted before the link is opened, because the question comes up while
    // the link is handled.
    ScriptedDialogs dialogs({0});

    open(QStringLiteral("kestrune:///complete?uid=") + QString(kRepeating).replace(QLatin1Char('+'), QLatin1String("%2B")));

    QCOMPARE(shown(), kPlanUrlscheme);
    QCOMPARE(dialogs.questions().size(), 1);
    QVERIFY(!isCompleted(kRepeating));
    // Reminders are registered again even though the answer left the task open.
    QVERIFY(m_controller->reminderScheduler()->calls().count(QStringLiteral("registerNotifications"))
            > remindersBefore);
}

void UrlSchemeTest::addTaskLinkStartsANewInboxTask()
{
    const QString inboxTop = QStringLiteral("aiprojects_uid = 'GLOBAL INBOX' and (super_uid is null or super_uid = '')");
    const int before = RowBuilder::countRows(db(), QStringLiteral("aiitems"), inboxTop);

    open(QStringLiteral("kestrune:///addtask"));

    QCOMPARE(shown(), kInboxUrlscheme);
    // The new row may come after the signal has returned, so the count is waited for.
    QTRY_COMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems"), inboxTop), before + 1);
}

void UrlSchemeTest::addLinkAddsANamedInboxTask()
{
    open(QStringLiteral("kestrune:///add?name=Call%20the%20plumber"));

    QCOMPARE(shown(), kInboxUrlscheme);
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems"),
                                   QStringLiteral("name = 'Call the plumber' and aiprojects_uid = 'GLOBAL INBOX'")),
             1);
}

void UrlSchemeTest::linksDuringStartUpChangeNothing()
{
    // The harness from init() has finished its start-up, so this test needs another, caught in the
    // middle of it. Until it is set again below, m_controller points into the one destroyed here.
    m_harness.reset();
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->open().isEmpty());
    QVERIFY(m_harness->loadRoot());
    m_controller = m_harness->controller();
    QVERIFY(m_controller->startupPrepIsRunning());
    const int tasks = RowBuilder::countRows(db(), QStringLiteral("aiitems"));
    const int hiddenBefore = hideCalls();

    for (const char *url : {"kestrune:///addtask", "kestrune:///open", "kestrune:///add?name=Early",
                            "kestrune:///complete?uid=P1"})
        open(QString::fromLatin1(url));

    // Waits for the start-up to end, so that a link merely put off until then would show in the
    // counts below.
    QVERIFY(m_harness->waitForFinalize());
    // The window is hidden a moment after a link asks for it: by the end of
    // the start-up no ignored link has done so.
    QCOMPARE(hideCalls(), hiddenBefore);
    QCOMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems")), tasks);
    QVERIFY(!isCompleted(QStringLiteral("P1")));
    // Goes further than the counts: no call of the handler may have been recorded either.
    QVERIFY(!m_controller->recordedCalls().contains(QStringLiteral("urlHandlerForCustomScheme")));
}

KESTRUNE_TEST(UrlSchemeTest)
#include "urlschemetest.moc"
