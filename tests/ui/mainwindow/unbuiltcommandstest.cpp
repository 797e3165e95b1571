/*
 * Triggers commands the way a menu entry, the print button or the import picker does, and compares
 * the notices the controller has shown. Whether a notice is expected is asked of the managers
 * themselves, so the rows stay valid when a command gets built. The last test triggers nothing: it
 * searches the controller's connections, the menu actions and the picker for receivers that must
 * not be reachable. Each test has a fresh window, so the list of notices starts anew.
 */
#include "mainwindowharness.h"

#include "io/xagoogletasksimportmanager.h"
#include "io/xaimportmanager.h"
#include "io/xaprintmanager.h"
#include "support/testregistry.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/panels/aiquickaddinspector.h"
#include "ui/panels/xatutorialmanager.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QTest>

// Commands whose work is not built yet: each one that a menu or button
// offers tells the user so, and the main window's receivers that have no
// body at all are offered by no menu, button or picker.
class UnbuiltCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuCommandSaysItIsNotThereYet_data();
    void menuCommandSaysItIsNotThereYet();
    void ribbonCommandSaysItIsNotThereYet_data();
    void ribbonCommandSaysItIsNotThereYet();
    void receiversWithoutBodyAreOfferedNowhere();

private:
    // Owns the window that m_controller belongs to, and is replaced for each test.
    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void UnbuiltCommandsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void UnbuiltCommandsTest::cleanup()
{
    m_harness.reset();
}

void UnbuiltCommandsTest::menuCommandSaysItIsNotThereYet_data()
{
    // The name under which menuAction() finds the entry.
    QTest::addColumn<QString>("slot");
    // The answer of the manager that would do the work. As soon as it turns true, the test expects
    // no notice for the row.
    QTest::addColumn<bool>("built");
    QTest::addColumn<QString>("notice");
    QTest::newRow("print") << "print" << XAPrintManager::prints() << "Printing is not available yet.";
    // Both kinds of mind map share one notice, and all three file imports depend on the same
    // readsFiles().
    QTest::newRow("import mind map") << "importMindMap" << XAImportManager::readsFiles()
                                     << "Importing mind maps is not available yet.";
    QTest::newRow("import MindManager map") << "importMindManagerMap" << XAImportManager::readsFiles()
                                            << "Importing mind maps is not available yet.";
    QTest::newRow("import CSV") << "importTaskListCSV" << XAImportManager::readsFiles()
                                << "Importing CSV files is not available yet.";
    QTest::newRow("import Google Tasks") << "importFromGoogleTasks" << XAGoogleTasksImportManager::reachesService()
                                         << "Importing from Google Tasks is not available yet.";
    QTest::newRow("quick add") << "toggleQuickAddWindow" << AIQuickAddInspector::showsWindow()
                               << "The quick-add window is not available yet.";
    QTest::newRow("create tutorial entries") << "createTutorial" << XATutorialManager::writesEntries()
                                             << "Creating the tutorial entries is not available yet.";
}

void UnbuiltCommandsTest::menuCommandSaysItIsNotThereYet()
{
    QFETCH(QString, slot);
    QFETCH(bool, built);
    QFETCH(QString, notice);
    QAction *action = m_controller->menuAction(slot);
    QVERIFY(action);
    // Triggering a disabled action does nothing, so without this check a disabled entry would show
    // up only as a missing notice.
    QVERIFY(action->isEnabled());
    action->trigger();
    // Once the work is built the command does it and says nothing of this.
    QCOMPARE(m_controller->shownNotices(), built ? QStringList() : QStringList{notice});
    // A second press says it again: nothing opened that it would close.
    if (!built) {
        action->trigger();
        // The notices add up over the life of the window, so the second press makes it two equal
        // entries.
        QCOMPARE(m_controller->shownNotices(), QStringList({notice, notice}));
    }
}

void UnbuiltCommandsTest::ribbonCommandSaysItIsNotThereYet_data()
{
    // The value of the picker row's "action" property. An empty text stands for the print button,
    // which has no picker.
    QTest::addColumn<QString>("importRow");
    QTest::addColumn<bool>("built");
    QTest::addColumn<QString>("notice");
    QTest::newRow("print button") << QString() << XAPrintManager::prints() << "Printing is not available yet.";
    QTest::newRow("import picker: CSV") << "IMPORT_CSV" << XAImportManager::readsFiles()
                                        << "Importing CSV files is not available yet.";
    QTest::newRow("import picker: mind map") << "IMPORT_MM" << XAImportManager::readsFiles()
                                             << "Importing mind maps is not available yet.";
    QTest::newRow("import picker: Google Tasks") << "IMPORT_GOOGLE_TASKS"
                                                 << XAGoogleTasksImportManager::reachesService()
                                                 << "Importing from Google Tasks is not available yet.";
}

void UnbuiltCommandsTest::ribbonCommandSaysItIsNotThereYet()
{
    QFETCH(QString, importRow);
    QFETCH(bool, built);
    QFETCH(QString, notice);
    AIActionMapWidget *view = m_controller->taskView();
    QVERIFY(view);
    if (importRow.isEmpty()) {
        // Sent in place of a real click, so this checks the way from the view's signal to the
        // notice, not the button itself.
        emit view->printButtonPressed();
    } else {
        bool offered = false;
        // Each call hands out row objects that the caller has to delete. The loop therefore runs
        // to its end even after the row was found.
        for (QObject *row : view->importPickerList()) {
            offered = offered || row->property("action").toString() == importRow;
            delete row;
        }
        // Choosing a row by its name proves little if the picker does not list it, so that is
        // checked before the selection is sent.
        QVERIFY(offered);
        view->importPickerSelectionChanged(importRow);
    }
    QCOMPARE(m_controller->shownNotices(), built ? QStringList() : QStringList{notice});
}

void UnbuiltCommandsTest::receiversWithoutBodyAreOfferedNowhere()
{
    // Bare names as menuAction() takes them. For the connections an opening bracket is added, as
    // the slots there are written with their arguments.
    const QStringList receivers{"importTaskListJSON", "importTaskListXML", "exportCurrentListAsJSON",
                                "exportCurrentListAsXML", "importFromIOSReminders", "importFromOutlookTasks",
                                "openAttachment", "addAttachmentToItem"};
    QList<MainWindowQMLIntegrated::Connection> connections = m_controller->connections();
    connections << m_controller->menuConnections();
    // Guards the search below, which would pass without checking anything if the lists were empty.
    QVERIFY(connections.size() > 50);
    for (const QString &receiver : receivers) {
        QVERIFY2(!m_controller->menuAction(receiver), qPrintable(receiver));
        for (const MainWindowQMLIntegrated::Connection &connection : qAsConst(connections)) {
            // The bracket ends the name, so "openAttachment(" does not match a slot whose name
            // merely begins the same way. A slot of the same name on another receiver does not
            // count.
            const bool reaches = connection.receiverRole == QLatin1String("this controller")
                                 && connection.slot.startsWith(receiver + QLatin1Char('('));
            QVERIFY2(!reaches, qPrintable(connection.senderRole + QLatin1Char(' ') + connection.signal));
        }
    }
    // The import picker offers only what is built or says it is not.
    const QStringList unbuiltRows{"IMPORT_IOS_REMINDERS", "IMPORT_OUTLOOK_TASKS", "IMPORT_JSON", "IMPORT_XML"};
    const QList<QObject *> rows = m_controller->taskView()->importPickerList();
    // An empty picker would pass the loop below without a single check.
    QVERIFY(!rows.isEmpty());
    for (QObject *row : rows) {
        QVERIFY2(!unbuiltRows.contains(row->property("action").toString()), qPrintable(row->property("action").toString()));
        delete row;
    }
}

KESTRUNE_TEST(UnbuiltCommandsTest)

#include "unbuiltcommandstest.moc"
