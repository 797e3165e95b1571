/*
 * Calls the main window controller's commands one by one and checks what each hands over: URLs
 * caught by a FakeUrlOpener, models and requests kept by the print manager, recorded view calls,
 * or a dialog that has appeared. Qt Test runs init() and cleanup() around each function and each
 * data row, so each case gets its own harness and controller. The expected addresses repeat the
 * hosts that init() writes to QSettings, so the two have to change together.
 */
#include "mainwindowharness.h"

#include "io/xaprintmanager.h"
#include "io/xaupdatemanager.h"
#include "model/tasks/actionmodel.h"
#include "support/fakeurlopener.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QWidget>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

// The commands that hand the user to something outside the window: the
// maker's pages and mails, printing, the release check and the overlay.
class OutsideLinksTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pageOpeners_data();
    void pageOpeners();
    void mails_data();
    void mails();
    void printHandsOverACopy();
    void printCurrentListPassesOptions();
    void releaseCheckAlwaysReports();
    void shareOpensPickerAfterEachRequest();
    void keyboardShortcutsShowOverlay();
    void pageSetupShowsWithoutWaiting();
    void sendItemByEmail_data();
    void sendItemByEmail();

private:
    std::unique_ptr<MainWindowHarness> m_harness;
    // Taken from m_harness anew in each init() and never deleted here; it must not be used once
    // cleanup() has dropped the harness.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void OutsideLinksTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    // An empty result counts as success. If this check fails, Qt Test skips the test function, so
    // no test runs with m_controller unset.
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    // Written after the controller exists, so the commands must look the hosts and the address up
    // when they are called, not when the window is built.
    QSettings().setValue(QStringLiteral("makerWebHost"), QStringLiteral("127.0.0.1:8081"));
    QSettings().setValue(QStringLiteral("makerCloudHost"), QStringLiteral("127.0.0.1:8443"));
    QSettings().setValue(QStringLiteral("makerContactAddress"), QStringLiteral("help@127.0.0.1"));
}

void OutsideLinksTest::cleanup()
{
    m_harness.reset();
}

void OutsideLinksTest::pageOpeners_data()
{
    // Qt Test calls the _data functions before init(), when there is no harness, so the rows may
    // use literals only. The "slot" column is a method name that pageOpeners() invokes.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("url");
    const QString cloud = QStringLiteral("https://127.0.0.1:8443");
    const QString web = QStringLiteral("http://127.0.0.1:8081");
    QTest::newRow("cloud") << "openCloud" << cloud + "/kestrune/";
    // Shares its page with the "cloud" row: https on port 8443, unlike the product pages on the
    // plain web host. "manual" and "support" likewise share one page.
    QTest::newRow("web") << "openInfoKestruneForWeb" << cloud + "/kestrune/";
    QTest::newRow("mac") << "openInfoKestruneForMac" << web + "/kestrunemac.php";
    QTest::newRow("windows") << "openInfoKestruneForWindows" << web + "/kestrunewin.php";
    QTest::newRow("ios") << "openInfoKestruneForIOS" << web + "/kestruneios.php";
    QTest::newRow("manual") << "showOnlineManual" << web + "/support.php";
    QTest::newRow("support") << "showOnlineSupportSystem" << web + "/support.php";
}

void OutsideLinksTest::pageOpeners()
{
    QFETCH(QString, slot);
    QFETCH(QString, url);
    // Made before the command runs and local to the row, so it holds this call's URLs and no
    // others.
    FakeUrlOpener opener;
    // The call goes by name: a renamed method still compiles, but invokeMethod() then returns
    // false and the row fails here.
    QVERIFY(QMetaObject::invokeMethod(m_controller, slot.toLatin1().constData()));
    // Comparing the whole list also fails a command that opens its page twice or opens a second
    // one.
    QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl(url)});
}

void OutsideLinksTest::mails_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("subject");
    // Only the two ends of the body are fixed; text between them may vary. In the "contact" row
    // the end is also the tail of the start, so a body made of the start alone passes both checks.
    QTest::addColumn<QString>("bodyStart");
    QTest::addColumn<QString>("bodyEnd");
    QTest::newRow("contact") << "openEmailToContactUs"
                             << "help@127.0.0.1"
                             << "Kestrune for Mac Support Request"
                             << "Hi Kestrune Support Team,\n\nI have some questions/comments about Kestrune:\n\n"
                             << "Kestrune:\n\n";
    // No recipient: the mail is left for the user to address, so the URL's path has to be empty.
    QTest::newRow("recommend") << "openEmailToRecommendUs" << QString() << "Try Tallyforge to manage your tasks!"
                               << "\nI'm managing my tasks with Tallyforge now."
                               << "Get it from http://127.0.0.1:8081/";
}

void OutsideLinksTest::mails()
{
    QFETCH(QString, slot);
    QFETCH(QString, recipient);
    QFETCH(QString, subject);
    QFETCH(QString, bodyStart);
    QFETCH(QString, bodyEnd);
    FakeUrlOpener opener;
    QVERIFY(QMetaObject::invokeMethod(m_controller, slot.toLatin1().constData()));
    // Also guards first() below, which must not be called on an empty list; a failed QCOMPARE
    // leaves the function.
    QCOMPARE(opener.openedUrls().size(), 1);
    const QUrl url = opener.openedUrls().first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // A mailto URL has no host part, so the address stands in the path.
    QCOMPARE(url.path(), recipient);
    const QUrlQuery query(url);
    // FullyDecoded turns escapes such as %0A back into characters, so the result can be compared
    // with the plain text of the row.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    QVERIFY2(body.startsWith(bodyStart), qPrintable(body));
    QVERIFY2(body.endsWith(bodyEnd), qPrintable(body));
}

// The printed model must be a separate object that shows the same list and stays as it was when
// print() was called. A task added afterwards is reloaded into the shown model, and the copy must
// neither grow nor find it.
void OutsideLinksTest::printHandsOverACopy()
{
    XAPrintManager *printer = m_controller->printManager();
    QVERIFY(printer);
    ActionModel *shown = m_controller->taskListController()->model();
    QVERIFY(shown);
    m_controller->print();
    QCOMPARE(printer->previewCount(), 1);
    auto *copy = qobject_cast<ActionModel *>(printer->model());
    QVERIFY(copy);
    QVERIFY(copy != shown);
    QCOMPARE(copy->currentModelUID(), shown->currentModelUID());
    const int rows = copy->rowCount();
    // Inserted into the project on display, so a copy still tied to the shown list would have
    // reason to take it up.
    QVERIFY(TaskBuilder(m_harness->library().database().db(), QStringLiteral("LATE TASK"))
                .with(QStringLiteral("aiprojects_uid"), shown->currentModelUID())
                .insert());
    shown->reloadItemWithUID(QStringLiteral("LATE TASK"), true);
    QCOMPARE(copy->rowCount(), rows);
    QVERIFY(!copy->indexForUID(QStringLiteral("LATE TASK"), QString()).isValid());
}

void OutsideLinksTest::printCurrentListPassesOptions()
{
    XAPrintManager *printer = m_controller->printManager();
    // The three numbers differ, so swapped arguments would show up in the recorded request. Unlike
    // print(), this path must not count a preview.
    m_controller->printCurrentList(2, 14, 10, true);
    QCOMPARE(printer->printRequests().size(), 1);
    const XAPrintManager::PrintRequest request = printer->printRequests().first();
    QCOMPARE(request.printLayout, 2);
    QCOMPARE(request.fontSize, 14);
    QCOMPARE(request.noteSize, 10);
    QCOMPARE(request.noteBlack, true);
    QVERIFY(qobject_cast<ActionModel *>(printer->model()));
    QCOMPARE(printer->previewCount(), 0);
}

void OutsideLinksTest::releaseCheckAlwaysReports()
{
    m_controller->checkForUpdate();
    // One entry in the list means one check was started, and its flag has to be true.
    QCOMPARE(m_controller->updateManager()->userChecks(), QList<bool>{true});
}

void OutsideLinksTest::shareOpensPickerAfterEachRequest()
{
    AIActionMapWidget *view = m_controller->taskView();
    const QString picker = QStringLiteral("showShareOnCloudPicker");
    QElapsedTimer clock;
    // Started before the first request, so a slow machine can only lengthen the measured times.
    // The lower bounds below therefore fail only when a picker opens too early.
    clock.start();
    m_controller->shareCurrentListOnCloud();
    // Lets at least 30 ms pass between the requests while events are still processed. Each request
    // has its own 100 ms delay, so the second picker is due at 30 + 100 = 130 ms at the earliest.
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 30, 1000);
    // Checked only while the first delay is surely still running; after a longer stall the picker
    // may rightly be open.
    if (clock.elapsed() < 100)
        QCOMPARE(view->recordedCalls().count(picker), 0);
    m_controller->shareCurrentListOnCloud();
    // On a busy machine both may open in one turn of the event loop: the
    // first is awaited, not the moment between the two.
    QTRY_VERIFY_WITH_TIMEOUT(view->recordedCalls().count(picker) >= 1, 2000);
    // The first one's 100 ms, not the second's.
    QVERIFY2(clock.elapsed() >= 100, qPrintable(QString::number(clock.elapsed())));
    // If the second request replaced the first one's delay, the count would stop at 1 and this
    // would time out.
    QTRY_COMPARE_WITH_TIMEOUT(view->recordedCalls().count(picker), 2, 2000);
    QVERIFY2(clock.elapsed() >= 130, qPrintable(QString::number(clock.elapsed())));
}

void OutsideLinksTest::keyboardShortcutsShowOverlay()
{
    QQuickItem *layout = m_controller->taskView()->sceneRoot();
    QVERIFY(layout);
    m_controller->showKeyboardShortcuts();
    // Read straight after the call, so the overlay has to load synchronously. A missing property
    // would read as 0 and fail.
    QCOMPARE(layout->property("helpOverlayLoads").toInt(), 1);
}

void OutsideLinksTest::pageSetupShowsWithoutWaiting()
{
    m_controller->printPageSetup(); // returns at once: the dialog is not waited for
    QWidget *dialog = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Matched by class name, which spares the test the dialog's header.
        if (widget->inherits("QPageSetupDialog"))
            dialog = widget;
    }
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // Becomes null when the dialog is destroyed. Closing must delete it, perhaps in a later turn
    // of the event loop, hence the wait; dialog itself must not be touched after close().
    QPointer<QWidget> guarded(dialog);
    dialog->close();
    QTRY_VERIFY(!guarded);
}

void OutsideLinksTest::sendItemByEmail_data()
{
    // The stored note, the column to select, whether to select at all, and the note text expected
    // ahead of the signature. Without a selection "mailed" is never compared.
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("mailed");
    QTest::newRow("no current task") << QString() << 0 << false << QString();
    // The mail program takes plain text: markup would reach the reader.
    QTest::newRow("task with an HTML note") << QStringLiteral("<b>bring</b> the key") << 0 << true
                                            << QStringLiteral("bring the key");
    // Each paragraph becomes a line and &amp; becomes &, with nothing left of the header or the
    // line breaks between the tags.
    QTest::newRow("note of the note editor")
        << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /></head><body>\n"
                          "<p>Account &amp; number</p><p>1234</p></body></html>")
        << 0 << true << QStringLiteral("Account & number\n1234");
    // The double space has to survive: a plain note read as HTML would have its spaces and line
    // break collapsed.
    QTest::newRow("plain note of two lines") << QStringLiteral("first line\nsecond  line") << 0 << true
                                             << QStringLiteral("first line\nsecond  line");
    // A selection in another column still stands for the row's task, and an empty note leaves the
    // signature alone in the body.
    QTest::newRow("task without note, other column") << QString() << 5 << true << QString();
}

void OutsideLinksTest::sendItemByEmail()
{
    QFETCH(QString, note);
    QFETCH(int, column);
    QFETCH(bool, select);
    QFETCH(QString, mailed);
    const QString uid = QStringLiteral("MAIL TASK");
    QVERIFY(TaskBuilder(m_harness->library().database().db(), uid)
                .name(QStringLiteral("Fetch & fix"))
                .project(QStringLiteral("GLOBAL INBOX"))
                .comment(note)
                .insert());
    // Switched to after the insert, so that the list shown contains the new task when
    // indexForUID() looks for it.
    m_controller->projectSelectionChanged(QStringLiteral("P"), QStringLiteral("GLOBAL INBOX"));
    ActionModel *shown = m_controller->taskListController()->model();
    const QModelIndex task = shown->indexForUID(uid, QString());
    QVERIFY(task.isValid());
    if (select)
        m_controller->taskView()->selectIndex(task.sibling(task.row(), column));
    FakeUrlOpener opener;
    m_controller->sendCurrentItemByEmail();
    // With no current task the command must open nothing, not even an empty mail.
    if (!select) {
        QVERIFY(opener.openedUrls().isEmpty());
        return;
    }
    QCOMPARE(opener.openedUrls().size(), 1);
    const QUrl url = opener.openedUrls().first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QString());
    const QUrlQuery query(url);
    // The ampersand has to arrive percent-encoded. Left bare it would separate query items and cut
    // the subject to "Fetch ".
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Fetch & fix"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             mailed + QStringLiteral("\n\n\nTask generated by Tallyforge\nGet it from http://127.0.0.1:8081/"));
}

KESTRUNE_TEST(OutsideLinksTest)
#include "outsidelinkstest.moc"
