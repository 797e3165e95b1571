/*
 * Runs the main window inside the test process and checks the separate note window: what it draws,
 * and which window closeActiveWindow() closes. init() stores task N1 with a formatted note, starts
 * the harness and turns in-place editing off; openNote() then opens the note to the right of the
 * main window. One test measures ink in a grabbed picture, the other follows the order of the
 * controller's recorded calls.
 */
#include "mainwindowharness.h"

#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aicommentinspector.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

// The floating note editor on a real screen: drawn beside the main window,
// and Close Window acting on the window that has the keyboard focus.
class SideWindowsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noteEditorBesideMainWindow();
    void closeWindowActsOnFocusedWindow();

private:
    QQuickWindow *mainWindow() const { return qobject_cast<QQuickWindow *>(m_harness->root()); }
    AICommentInspector *openNote();

    std::unique_ptr<MainWindowHarness> m_harness;
    // Taken from m_harness once it has started; null before that, and cleared again together with
    // the harness.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void SideWindowsScreenTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    // Needs the library opened above, and comes before start() so that the task is there when the
    // window loads.
    QVERIFY(TaskBuilder(m_harness->library().database().db(), QStringLiteral("N1"))
                .name(QStringLiteral("Fit shelf"))
                .project(QStringLiteral("P PLAN"))
                .htmlComment(QStringLiteral("<p>Bring the <b>drill</b> and four plugs</p>"))
                .insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    m_controller->goToProject(QStringLiteral("P PLAN"));
    QSettings().setValue(QStringLiteral("displayCommentEditorInplace"), false);
}

void SideWindowsScreenTest::cleanup()
{
    // m_controller is null when init() stopped early. The note windows are closed while the
    // harness still exists.
    if (m_controller)
        m_controller->closeAllCommentInspectors();
    m_harness.reset();
    m_controller = nullptr;
}

// Returns null when no window is registered for N1, so callers check the result before using it.
AICommentInspector *SideWindowsScreenTest::openNote()
{
    m_controller->showCommentInspector(QStringLiteral("N1"));
    AICommentInspector *note = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    if (note) {
        const QRect main = mainWindow()->geometry();
        // QRect::right() is the last column inside the window: with x 0 and width 1000 it is 999,
        // and the note is placed at 1019, clear of the main window.
        note->setPosition(main.right() + 20, main.top());
        (void)QTest::qWaitForWindowExposed(note);
    }
    return note;
}

void SideWindowsScreenTest::noteEditorBesideMainWindow()
{
    AICommentInspector *note = openNote();
    QVERIFY(note);
    QVERIFY(note->isVisible());
    const QImage frame = kestrune::test::grabFrame(note, QStringLiteral("note-editor-window.png"));
    QQuickItem *title = kestrune::test::findItem(note->rootObject(), QStringLiteral("commentInspectorTitle"));
    QVERIFY(title);
    const QString problem = kestrune::test::shownProblem(note, frame, title);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The note's one line at the top of the editor carries its ink.
    QQuickItem *editor = kestrune::test::findItem(note->rootObject(), QStringLiteral("commentInspectorEditor"));
    QVERIFY(editor && editor->isVisible());
    // Only the top 40 units are measured, because one line of text would be a tiny share of a tall
    // editor. The strip is clipped to the picture.
    const QRect firstLine = editor->mapRectToScene(QRectF(0, 0, editor->width(), 40))
                                .toAlignedRect()
                                .intersected(QRect(QPoint(0, 0), frame.size()));
    QVERIFY2(kestrune::test::inkShare(frame, firstLine) >= kestrune::test::kMinimumInk,
             qPrintable(QString::number(kestrune::test::inkShare(frame, firstLine))));
    QCOMPARE(kestrune::test::findItem(note->rootObject(), QStringLiteral("commentInspectorTitle"))->property("text").toString(),
             QStringLiteral("Fit shelf"));
    // Both windows side by side on the screen, for review.
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 kestrune::test::screenshotPath(QStringLiteral("note-editor-beside-main.png"))});
}

void SideWindowsScreenTest::closeWindowActsOnFocusedWindow()
{
    AICommentInspector *note = openNote();
    QVERIFY(note);
    note->rootObject()->setProperty("itemComment", QStringLiteral("<p>Typed before closing</p>"));
    // closeActiveWindow() takes no window, so the focus set here decides what it closes.
    QVERIFY(kestrune::test::focusWindow(note));
    // Cleared only here, so the list read at the end covers both closings.
    m_controller->clearRecordedCalls();

    m_controller->closeActiveWindow();

    QVERIFY(m_controller->openCommentInspectors().isEmpty());
    QVERIFY(mainWindow()->isVisible());
    QVERIFY(!m_controller->recordedCalls().contains(QStringLiteral("closingAppWindow")));

    // The main window has the focus: the program shuts down in order.
    QVERIFY(kestrune::test::focusWindow(mainWindow()));
    m_controller->closeActiveWindow();
    // Polled, since quitting may be recorded after closeActiveWindow() has returned.
    QTRY_VERIFY(m_controller->recordedCalls().contains(QStringLiteral("quit")));
    const QStringList calls = m_controller->recordedCalls();
    // indexOf() gives -1 for an absent call. A missing writeSettings fails here, but a missing
    // closingAppWindow would pass, and the count below catches that. It also shows that closing
    // the note didn't add a second one.
    QVERIFY(calls.indexOf(QStringLiteral("closingAppWindow")) < calls.indexOf(QStringLiteral("writeSettings")));
    QVERIFY(calls.indexOf(QStringLiteral("writeSettings")) < calls.indexOf(QStringLiteral("quit")));
    QCOMPARE(calls.count(QStringLiteral("closingAppWindow")), 1);
}

KESTRUNE_TEST(SideWindowsScreenTest)
#include "sidewindowsscreentest.moc"
