/*
 * Drives the main window controller through a harness and checks what becomes of note text,
 * quick-add targets, dialogs and settings as side windows open and close. init() gives each case a
 * new harness whose library holds task N1 with a note, and a setting written before an editor
 * opens picks a floating or an in-window one. Typing is imitated by setting itemComment on the
 * editor's QML object, and the outcome is read straight from the database, past the models. The
 * shutdown cases also read the calls the controller recorded, to check which steps ran and in what
 * order.
 */
#include "mainwindowharness.h"

#include "app/aiaboutdialog.h"
#include "app/modernsettingsdialog.h"
#include "model/tasks/actionmodel.h"
#include "support/rowbuilder.h"
#include "support/scripteddialogs.h"
#include "support/taskbuilder.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aicommentinspector.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// UIDs of library entries. Where a call also takes a type number, the cases pass 0 for a task, 1
// for a project and 2 for a context.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kPlan = QStringLiteral("P PLAN");
const QString kShared = QStringLiteral("P SHARED");
const QString kOffice = QStringLiteral("C OFFICE");
// Holds nested markup on purpose: the editors are compared with this exact string, so a note that
// lost its tags on the way from the database would fail.
const QString kNote = QStringLiteral("<p>Bring the <b>drill</b></p>");
} // namespace

// The note editors, the quick-add windows, the preferences and About
// windows, and the ordered shutdown that closes them.
class SideWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void floatingWindowsOnePerItem();
    void closedWindowIsDeletedLater();
    void floatingWindowStoresPendingText();
    void floatingNoteShowsInTheInspectorAtOnce();
    void noActiveModelOpensNothing();
    void inWindowEditorWritesOnlyChanges();
    void inWindowEditorWritesAfterReload();
    void inWindowEditorReadOnly_data();
    void inWindowEditorReadOnly();
    void emptyNoteSetUpFollowsFocus_data();
    void emptyNoteSetUpFollowsFocus();
    void closingInPlaceEditorKeepsItsText();
    void closingWithSettingChangedSavesFloatingWindows();
    void quickAddTarget_data();
    void quickAddTarget();
    void popoverToggleAndListInput();
    void preferencesAndAboutMadeOnce();
    void shutdownRunsInOrderOnce_data();
    void shutdownRunsInOrderOnce();
    void closeWritesPendingEditsWithoutSize();
    void spacerFollowsSidebar_data();
    void spacerFollowsSidebar();

private:
    QSqlDatabase db() const { return m_harness->library().database().db(); }
    QString column(const QString &uid, const QString &name) const
    {
        QSqlQuery query(db());
        query.prepare(QStringLiteral("select %1 from aiitems where uid = ?").arg(name));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
    }
    int logRows(const QString &uid) const
    {
        return RowBuilder::countRows(db(), QStringLiteral("aisynclog"), QStringLiteral("uid = ?"), {uid});
    }
    // The in-window editor currently loaded, or null when nothing is loaded. Ask again after every
    // show or hide instead of keeping the pointer, because the loader destroys its item when it
    // unloads.
    QObject *editor() const
    {
        QObject *loader = m_harness->root()->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
        return loader ? loader->property("item").value<QObject *>() : nullptr;
    }
    // Takes effect for editors opened afterwards; a floating window that is already open stays
    // one, which closingWithSettingChangedSavesFloatingWindows() relies on.
    void setInPlace(bool inPlace) { QSettings().setValue(QStringLiteral("displayCommentEditorInplace"), inPlace); }

    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

// Runs before each test function and each data row. N1 is inserted between openLibrary() and
// start(), so the row is already in the database when the program starts and first loads its
// lists. Showing the project at the end gives the view a model that contains N1.
void SideWindowsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->openLibrary().isEmpty());
    QVERIFY(TaskBuilder(db(), QStringLiteral("N1"))
                .name(QStringLiteral("Fit shelf"))
                .project(kPlan)
                .htmlComment(kNote)
                .insert());
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    m_controller->goToProject(kPlan);
}

// Runs even when a check in init() failed, in which case m_controller may still be null. The
// editors are closed while the harness and its database exist, since closing can write a note. The
// controller pointer is borrowed from the harness, so it is cleared once the harness is gone.
void SideWindowsTest::cleanup()
{
    if (m_controller)
        m_controller->closeAllCommentInspectors();
    m_harness.reset();
    m_controller = nullptr;
}

// A second request for the same item must reuse the open window, and tasks, projects and contexts
// share one map keyed by UID.
void SideWindowsTest::floatingWindowsOnePerItem()
{
    setInPlace(false);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    m_controller->showCommentInspector(QStringLiteral("N1"));
    QCOMPARE(m_controller->openCommentInspectors().size(), 1);
    AICommentInspector *window = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->shownComment(), kNote);

    m_controller->showCommentInspectorForProject(kPlan);
    m_controller->showCommentInspectorForContext(kOffice);
    // The expected keys are in ascending order, not in order of opening: N1 was opened first but
    // comes second here.
    QCOMPARE(m_controller->openCommentInspectors().keys(), (QStringList{kOffice, QStringLiteral("N1"), kPlan}));
    QCOMPARE(m_controller->openCommentInspectors().value(kPlan)->itemType(), 1);
    QCOMPARE(m_controller->openCommentInspectors().value(kOffice)->itemType(), 2);
}

// Closing takes the window out of the map at once but deletes the object only later. The QPointers
// tell the two moments apart, since they turn null when the object is destroyed.
void SideWindowsTest::closedWindowIsDeletedLater()
{
    setInPlace(false);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    QPointer<AICommentInspector> first = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    QVERIFY(first);

    // The window's own close button.
    first->close();
    QVERIFY(first);
    QVERIFY(m_controller->openCommentInspectors().isEmpty());
    // Reopened within the 100 ms: a new window.
    m_controller->showCommentInspector(QStringLiteral("N1"));
    QPointer<AICommentInspector> second = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    QVERIFY(second);
    // The first window still exists here, so the new one cannot have been given its address and
    // comparing the pointers is meaningful.
    QVERIFY(second != first);
    // Spins the event loop until the delayed deletion has run. The check after it makes sure that
    // the deletion hit the first window only, although both were opened for the same UID.
    QTRY_VERIFY(first.isNull());
    QVERIFY(second);
}

// Closing by UID has to save what the editor holds. Besides the comment, the write sets
// delegatedto to 1 and adds to the sync log; only growth of the log is asked for here, while
// inWindowEditorWritesOnlyChanges() checks the exact number.
void SideWindowsTest::floatingWindowStoresPendingText()
{
    setInPlace(false);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    AICommentInspector *window = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    QVERIFY(window && window->rootObject());
    window->rootObject()->setProperty("itemComment", QStringLiteral("<p>Two screws</p>"));
    const int logBefore = logRows(QStringLiteral("N1"));

    m_controller->closeCommentInspector(QStringLiteral("N1"));

    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>Two screws</p>"));
    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("delegatedto")), QStringLiteral("1"));
    QVERIFY(logRows(QStringLiteral("N1")) > logBefore);
}

void SideWindowsTest::floatingNoteShowsInTheInspectorAtOnce()
{
    setInPlace(false);
    AIActionMapWidget *view = m_controller->taskView();
    QVERIFY(view && view->activeModel());
    QQuickItem *layout = m_harness->root()->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(layout);
    // The inspector beside the list, standing in for the one the
    // container's loader makes below the layout.
    QQmlComponent standIn(qmlEngine(layout));
    standIn.setData("import QtQuick 2.12\nItem { objectName: \"mapExtInspector\"; property string itemUID: \"\";"
                    " property string itemNotePreview: \"\" }",
                    QUrl());
    auto *inspector = qobject_cast<QQuickItem *>(standIn.create(qmlContext(layout)));
    QVERIFY2(inspector, qPrintable(standIn.errorString()));
    // Both parents are needed: the QObject parent lets findChild() on the layout reach the item
    // and has the layout delete it, while the parent item puts it into the visual tree.
    inspector->setParent(layout);
    inspector->setParentItem(layout);
    const QModelIndex row = view->activeModel()->indexForUID(QStringLiteral("N1"), QString());
    QVERIFY(row.isValid());
    view->selectIndex(row);
    view->loadInspectorValues();
    QCOMPARE(inspector->property("itemUID").toString(), QStringLiteral("N1"));

    // A note typed into the task's note window and the window closed with
    // its Done button: the note is written, and the inspector beside the
    // list shows it without the task chosen again.
    m_controller->showCommentInspector(QStringLiteral("N1"));
    AICommentInspector *window = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    QVERIFY(window && window->rootObject());
    window->rootObject()->setProperty("itemComment", QStringLiteral("<p>Bring the keys</p>"));
    // What Done and Escape in the window call.
    QVERIFY(QMetaObject::invokeMethod(window->rootObject(), "close"));
    QVERIFY(!window->isVisible());
    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>Bring the keys</p>"));
    // The preview is plain text: "<p>Bring the keys</p>" in the database becomes "Bring the keys"
    // here. Nothing between closing the window and this line selects the row again or reloads the
    // inspector.
    QCOMPARE(inspector->property("itemNotePreview").toString(), QStringLiteral("Bring the keys"));
}

void SideWindowsTest::noActiveModelOpensNothing()
{
    setInPlace(false);
    AIActionMapWidget *view = m_controller->taskView();
    QVERIFY(view);
    // Takes the model away from the view, so none of the three requests below has a list in which
    // to look up its item.
    view->setModel(nullptr, false);
    QVERIFY(!view->activeModel());
    // Counting the top-level windows also catches a window that was created but never entered in
    // the controller's map.
    const int windowsBefore = QGuiApplication::topLevelWindows().size();

    m_controller->showCommentInspector(QStringLiteral("N1"));
    m_controller->showCommentInspectorForProject(kPlan);
    m_controller->showCommentInspectorForContext(kOffice);

    QVERIFY(m_controller->openCommentInspectors().isEmpty());
    QCOMPARE(QGuiApplication::topLevelWindows().size(), windowsBefore);
}

// Hiding the editor untouched must leave the sync log alone, while hiding it after an edit must
// write the note once.
void SideWindowsTest::inWindowEditorWritesOnlyChanges()
{
    setInPlace(true);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    QVERIFY(m_controller->openCommentInspectors().isEmpty());
    QObject *view = editor();
    QVERIFY(view);
    QCOMPARE(view->property("itemUID").toString(), QStringLiteral("N1"));
    QCOMPARE(view->property("itemComment").toString(), kNote);
    QCOMPARE(view->property("itemIsReadOnly").toBool(), false);
    const int logBefore = logRows(QStringLiteral("N1"));

    m_controller->hideCommentInspector();
    QCOMPARE(logRows(QStringLiteral("N1")), logBefore);
    // The editor is unloaded with a delay after hiding. Waiting for it here means that the next
    // editor() returns a newly loaded view and not the old one on its way out.
    QTRY_VERIFY(!editor());

    m_controller->showCommentInspector(QStringLiteral("N1"));
    editor()->setProperty("itemComment", QStringLiteral("<p>Two screws</p>"));
    m_controller->hideCommentInspector();
    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>Two screws</p>"));
    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("delegatedto")), QStringLiteral("1"));
    // logBefore dates from before the first hide, which added no rows, so the two extra rows both
    // come from the edited note.
    QCOMPARE(logRows(QStringLiteral("N1")), logBefore + 2);
}

// The editor must remember its task by UID and not by a row or model pointer, because the two
// navigations below replace both while the text is still unsaved.
void SideWindowsTest::inWindowEditorWritesAfterReload()
{
    setInPlace(true);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    editor()->setProperty("itemComment", QStringLiteral("<p>After reload</p>"));
    // The list is built anew (another model, other rows) while the editor
    // stays open; the note still goes to its own task.
    m_controller->goToInbox();
    m_controller->goToProject(kPlan);

    m_controller->hideCommentInspector();

    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>After reload</p>"));
    // P1 is a different item; the text must not land there, as it could if the note were saved
    // through a stale row.
    QCOMPARE(column(QStringLiteral("P1"), QStringLiteral("comment")).contains(QLatin1String("After reload")), false);
}

// A task takes its read-only state from its project: S1 and the shared project itself both open
// read-only. A context and a task of a writable project do not.
void SideWindowsTest::inWindowEditorReadOnly_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("task of a read-only project") << "S1" << 0 << true;
    QTest::newRow("read-only project") << kShared << 1 << true;
    QTest::newRow("context") << kOffice << 2 << false;
    QTest::newRow("writable task") << "N1" << 0 << false;
}

// Read-only access does not keep the editor from opening. It opens with itemIsReadOnly set, and
// the user is told once.
void SideWindowsTest::inWindowEditorReadOnly()
{
    QFETCH(QString, uid);
    QFETCH(int, itemType);
    QFETCH(bool, readOnly);
    setInPlace(true);
    // Has to exist before the editor is requested, so that the read-only message is caught and
    // counted instead of waiting for a user.
    ScriptedDialogs dialogs;

    m_controller->showCommentInspector(uid, itemType);

    QVERIFY(editor());
    QCOMPARE(editor()->property("itemIsReadOnly").toBool(), readOnly);
    QCOMPARE(dialogs.questions().size(), readOnly ? 1 : 0);
    if (readOnly)
        QCOMPARE(dialogs.questions().first().text, QStringLiteral("Read Only Access"));
    m_controller->unloadAppCommentInspector();
}

// The calls are listed in the order expected. Focus comes first for every item, and the set-up for
// an empty note follows only where there is no note, for projects as well as tasks.
void SideWindowsTest::emptyNoteSetUpFollowsFocus_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QStringList>("calls");
    const QString focus = QStringLiteral("activateInputFocus");
    const QString empty = QStringLiteral("setupInputForEmptyComment");
    QTest::newRow("task with a note") << "N1" << 0 << QStringList{focus};
    QTest::newRow("task without a note") << "E1" << 0 << QStringList{focus, empty};
    QTest::newRow("project without a note") << kPlan << 1 << QStringList{focus, empty};
}

void SideWindowsTest::emptyNoteSetUpFollowsFocus()
{
    QFETCH(QString, uid);
    QFETCH(int, itemType);
    QFETCH(QStringList, calls);
    QVERIFY(TaskBuilder(db(), QStringLiteral("E1")).name(QStringLiteral("Sand floor")).project(kPlan).insert());
    // An editor view that notes the calls it receives, in their order.
    QTemporaryDir folder;
    QFile recorder(folder.filePath(QStringLiteral("RecordingEditor.qml")));
    QVERIFY(recorder.open(QIODevice::WriteOnly));
    // The view offers the properties that the real editor exposes and the functions the controller
    // may call on it. note() assigns the list back to calls because pushing into a var property
    // alone does not signal a change.
    recorder.write("import QtQuick 2.12\n"
                   "Item {\n"
                   "    property bool itemIsReadOnly: false\n"
                   "    property int itemType: 0\n"
                   "    property string itemUID: \"\"\n"
                   "    property string itemComment: \"\"\n"
                   "    property var calls: []\n"
                   "    function note(name) { var list = calls; list.push(name); calls = list }\n"
                   "    function setComment(comment) { itemComment = comment }\n"
                   "    function activateInputFocus() { note(\"activateInputFocus\") }\n"
                   "    function setupInputForEmptyComment() { note(\"setupInputForEmptyComment\") }\n"
                   "}\n");
    // Closing flushes the text to disk before the loader reads the file. The folder deletes itself
    // at the end of the function, so the view must be loaded before then.
    recorder.close();
    QObject *loader = m_harness->root()->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
    QVERIFY(loader);
    loader->setProperty("source", QUrl::fromLocalFile(recorder.fileName()));
    setInPlace(true);

    m_controller->showCommentInspector(uid, itemType);

    QVERIFY(editor());
    QCOMPARE(editor()->property("itemUID").toString(), uid);
    // Every row expects at least the focus call. Were the loader to show another editor without a
    // calls property, the list would be empty and the comparison would fail.
    QCOMPARE(editor()->property("calls").toStringList(), calls);
    m_controller->unloadAppCommentInspector();
}

void SideWindowsTest::closingInPlaceEditorKeepsItsText()
{
    // A database switch or quit closes editors by UID while the in-window
    // editor holds typed text.
    setInPlace(true);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    editor()->setProperty("itemComment", QStringLiteral("<p>Typed</p>"));

    m_controller->closeCommentInspector(QStringLiteral("N1"));

    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>Typed</p>"));
    // No waiting here, unlike after hideCommentInspector(): closing by UID has to unload the
    // editor before it returns.
    QVERIFY(!editor());
}

// Closing must look for an open floating window whatever the setting says now. If it followed the
// setting alone, it would turn to the in-window editor, and the floating window would stay open
// with its text unsaved.
void SideWindowsTest::closingWithSettingChangedSavesFloatingWindows()
{
    setInPlace(false);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    QPointer<AICommentInspector> window = m_controller->openCommentInspectors().value(QStringLiteral("N1"));
    window->rootObject()->setProperty("itemComment", QStringLiteral("<p>Floating</p>"));
    // The user switches to the in-window editor while the window is open.
    setInPlace(true);

    m_controller->closeCommentInspector(QStringLiteral("N1"));

    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>Floating</p>"));
    QVERIFY(m_controller->openCommentInspectors().isEmpty());
    QTRY_VERIFY(window.isNull());
}

// New tasks go to the selected project only if it can be written to; a context or a read-only
// project falls back to the inbox.
void SideWindowsTest::quickAddTarget_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("context");
    QTest::addColumn<QString>("target");
    QTest::newRow("context") << kOffice << true << kInbox;
    QTest::newRow("writable project") << kPlan << false << kPlan;
    QTest::newRow("read-only project") << kShared << false << kInbox;
}

void SideWindowsTest::quickAddTarget()
{
    QFETCH(QString, library);
    QFETCH(bool, context);
    QFETCH(QString, target);
    ScriptedDialogs dialogs;
    if (context)
        m_controller->goToContext(library);
    else
        m_controller->goToProject(library);
    // The selection of the library sidebar names the target.
    QVERIFY(m_harness->selectLibraryEntry(library, context ? 2 : 1));
    // Counted after the navigation, because going to a read-only project may itself raise a
    // message. Opening the quick-add window must not add another.
    const int asked = dialogs.questions().size();

    m_controller->showQuickAddWindow();

    QCOMPARE(m_controller->quickAddWindow()->targetProjectUID(), target);
    QVERIFY(m_controller->quickAddWindow()->isVisible());
    QCOMPARE(dialogs.questions().size(), asked);
    m_controller->toggleQuickAddWindow();
    if (AIQuickAddInspector::showsWindow()) {
        QVERIFY(!m_controller->quickAddWindow()->isVisible());
    } else {
        // No window was drawn, so none is hidden: the key says again that
        // there is none yet.
        QCOMPARE(m_controller->shownNotices().count(QStringLiteral("The quick-add window is not available yet.")), 2);
    }
}

// Covers the popover's two sides: toggling it at a position, and taking a pasted list through its
// signal.
void SideWindowsTest::popoverToggleAndListInput()
{
    AIQuickAddInspector *popover = m_controller->quickAddPopover();
    QVERIFY(popover);
    m_controller->toggleQuickAddPopover(40, 8);
    QTRY_VERIFY(popover->isVisible());
    QCOMPARE(popover->targetProjectUID(), kInbox);
    m_controller->toggleQuickAddPopover(40, 8);
    QTRY_VERIFY(!popover->isVisible());

    const int before = RowBuilder::countRows(db(), QStringLiteral("aiitems"), QStringLiteral("name = 'Nails'"));
    // Emits the signal directly in place of typing. The text has two lines and the count looks for
    // the exact name "Nails", so one task named after the whole text would not match; the lines
    // have to become separate tasks.
    emit popover->quickAddList(kInbox, QStringLiteral("Nails\nGlue"));
    QTRY_COMPARE(RowBuilder::countRows(db(), QStringLiteral("aiitems"), QStringLiteral("name = 'Nails'")), before + 1);
}

// Both dialogs are created once and reused, which the pointer comparisons check.
void SideWindowsTest::preferencesAndAboutMadeOnce()
{
    m_controller->showPreferences(QStringLiteral("NETWORK"));
    ModernSettingsDialog *preferences = m_controller->preferencesDialog();
    QVERIFY(preferences);
    QCOMPARE(preferences->selectedToolbarItem(), QStringLiteral("QtMacTBIdentifierNetworkButton"));
    m_controller->showCalendarPreferences();
    QCOMPARE(m_controller->preferencesDialog(), preferences);
    QCOMPARE(preferences->selectedToolbarItem(), QStringLiteral("QtMacTBIdentifierIntegrationButton"));
    // Without a tab name the dialog stays on the tab shown last, here the one that
    // showCalendarPreferences() chose.
    m_controller->showPreferences();
    QCOMPARE(preferences->selectedToolbarItem(), QStringLiteral("QtMacTBIdentifierIntegrationButton"));

    m_controller->about();
    AIAboutDialog *about = m_controller->aboutDialog();
    QVERIFY(about);
    m_controller->about();
    QCOMPARE(m_controller->aboutDialog(), about);
    QVERIFY(about->isVisible());
}

// Only a stored 1 makes a backup at shutdown. The column is a QVariant so that an invalid value
// can stand for a setting that was never written, which is not the same as 0.
void SideWindowsTest::shutdownRunsInOrderOnce_data()
{
    QTest::addColumn<QVariant>("backup");
    QTest::addColumn<bool>("backedUp");
    QTest::newRow("backup 1") << QVariant(1) << true;
    QTest::newRow("backup 0") << QVariant(0) << false;
    QTest::newRow("backup 2") << QVariant(2) << false;
    QTest::newRow("no setting") << QVariant() << false;
}

void SideWindowsTest::shutdownRunsInOrderOnce()
{
    QFETCH(QVariant, backup);
    QFETCH(bool, backedUp);
    if (backup.isValid())
        QSettings().setValue(QStringLiteral("prefBackupFrequencySelection"), backup);
    setInPlace(false);
    m_controller->showCommentInspector(QStringLiteral("P1"));
    m_controller->showCommentInspector(QStringLiteral("N1"));
    m_controller->openCommentInspectors()
        .value(QStringLiteral("N1"))
        ->rootObject()
        ->setProperty("itemComment", QStringLiteral("<p>At quit</p>"));
    m_controller->showPreferences();
    m_harness->root()->setProperty("width", 1500);
    m_harness->root()->setProperty("height", 900);
    // Drops the calls made while setting up, such as those from opening the editors, so that the
    // list below starts with the shutdown.
    m_controller->clearRecordedCalls();

    m_controller->closingAppWindow();
    // The second request must do nothing: closingAppWindow is expected only once in the recorded
    // calls, and each step only in its place.
    m_controller->closingAppWindow();

    const QStringList steps{QStringLiteral("disableAutoUpdate"), QStringLiteral("saveCachedUpdate"),
                            QStringLiteral("writeSettings"), QStringLiteral("closeQuickAddWindow"),
                            QStringLiteral("closeCommentInspector"), QStringLiteral("closePreferences"),
                            QStringLiteral("removeTemporaryFiles"), QStringLiteral("backupDatabase"),
                            QStringLiteral("quit")};
    // Reduces the recorded calls to the known steps and folds repeats in a row into one. Two open
    // editors give closeCommentInspector twice, which counts as a single step here. A step that
    // came back after a different one would still appear twice and fail the comparison.
    QStringList seen;
    for (const QString &call : m_controller->recordedCalls())
        if (steps.contains(call) && (seen.isEmpty() || seen.constLast() != call))
            seen << call;
    QStringList expected = steps;
    if (!backedUp)
        expected.removeAll(QStringLiteral("backupDatabase"));
    QCOMPARE(seen, expected);
    QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("closingAppWindow")), 1);
    QCOMPARE(m_controller->recordedCalls().count(QStringLiteral("closeCommentInspector")), 2);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/width")).toInt(), 1500);
    QCOMPARE(QSettings().value(QStringLiteral("MainWindow/height")).toInt(), 900);
    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>At quit</p>"));
    QVERIFY(m_controller->openCommentInspectors().isEmpty());
    QVERIFY(!m_controller->preferencesDialog()->isVisible());
}

// close() saves the open note as the full shutdown does, but leaves the window geometry alone.
void SideWindowsTest::closeWritesPendingEditsWithoutSize()
{
    setInPlace(true);
    m_controller->showCommentInspector(QStringLiteral("N1"));
    editor()->setProperty("itemComment", QStringLiteral("<p>Close now</p>"));
    m_controller->clearRecordedCalls();

    m_controller->close();

    QCOMPARE(column(QStringLiteral("N1"), QStringLiteral("comment")), QStringLiteral("<p>Close now</p>"));
    QVERIFY(!m_controller->recordedCalls().contains(QStringLiteral("writeSettings")));
    // Holds only if the case starts without a stored width; the 1500 that
    // shutdownRunsInOrderOnce() saves must not carry over.
    QVERIFY(!QSettings().contains(QStringLiteral("MainWindow/width")));
}

// The rows fit the sidebar width less 172, but at least 30: 202 gives exactly 30, 203 gives 31 and
// 300 gives 128, while 150 would be negative and is raised to 30.
void SideWindowsTest::spacerFollowsSidebar_data()
{
    QTest::addColumn<int>("sidebar");
    QTest::addColumn<int>("spacer");
    QTest::newRow("150") << 150 << 30;
    QTest::newRow("201") << 201 << 30;
    QTest::newRow("202") << 202 << 30;
    QTest::newRow("203") << 203 << 31;
    QTest::newRow("300") << 300 << 128;
}

void SideWindowsTest::spacerFollowsSidebar()
{
    QFETCH(int, sidebar);
    QFETCH(int, spacer);
    QCOMPARE(MainWindowQMLIntegrated::toolbarSpacerWidthFor(sidebar), spacer);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
KESTRUNE_TEST(SideWindowsTest)
#include "sidewindowstest.moc"
