/*
 * Checks the menu bar of a running main window by asking its controller for a text dump of the
 * menus, for the key and entry lists given to QML, and for single actions by slot name. Each test
 * calls start(), which builds a fresh window; whatever must be in place while it is built, such as
 * a translator or a My Day handler, is set up before that call. The state tests then change
 * selection, clipboard or window state, call the matching update method and read the action. Qt
 * Test runs cleanup() after each test function and data row, so window, translator and clipboard
 * do not carry over.
 */
#include "mainwindowharness.h"

#include "support/testregistry.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/xamenubarmodel.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <QWindow>

#include <memory>

// The menu bar: its tree in English and German, the keys the window hands
// to QML, the slots its entries reach and the enabled states the Edit menu
// takes from the selection and the clipboard.
class MenuBarTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void goldenTree_data();
    void goldenTree();
    void keysAreUnambiguous();
    void shownKeysReachTheirEntry();
    void everyEntryIsConnected();
    void editMenuOpensAndUpdates();
    void editStates_data();
    void editStates();
    void fullScreenText();

private:
    void start();
    QString text(const char *slot) const;

    std::unique_ptr<MainWindowHarness> m_harness;
    // Null for English. Held as a member because installTranslator() takes no ownership, so the
    // object has to live as long as the window that reads its texts.
    std::unique_ptr<QTranslator> m_translator;
    // Not owned: start() takes it from the harness, so a test may use it only after its own
    // start() and before the harness is reset.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

// Builds the window and fetches its controller. A test whose setup affects how the window is built
// must do that setup before calling this.
void MenuBarTest::start()
{
    m_harness = std::make_unique<MainWindowHarness>();
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
    QVERIFY(m_controller->menuBar());
}

// The order matters: the window goes first, while the translator is still installed, so the
// language change that removeTranslator() announces finds no window left to retranslate. Resetting
// a harness that a test has already dropped does nothing.
void MenuBarTest::cleanup()
{
    m_harness.reset();
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // The clipboard belongs to the application and not to the harness, so it would otherwise carry
    // one row's data into the next.
    QApplication::clipboard()->clear();
}

void MenuBarTest::goldenTree_data()
{
    // The language picks both the translation file and the golden file, so a further language
    // needs a row here and a fixture of the same suffix.
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("de") << QStringLiteral("de");
}

// The whole tree: titles, entries in order, separators, submenus, keys,
// check marks, disabled entries and status tips. The German tree keeps
// every key text of the English one.
void MenuBarTest::goldenTree()
{
    QFETCH(QString, language);
    // English is the source language of the texts and needs no translator. For "de" the loader
    // looks for tallyforge_de in the resource directory, and it has to be installed before start()
    // so that the menus are built with it.
    if (language != QLatin1String("en")) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QStringLiteral("tallyforge_") + language, QStringLiteral(":/i18n/i18n/")));
        QCoreApplication::installTranslator(m_translator.get());
    }
    start();
    const QString actual = m_controller->menuTreeDump();
    // KESTRUNE_MENU_FIXTURES must be a string literal, as it is joined to the file name at compile
    // time; for "de" the name ends in /menutree_de.txt.
    QFile golden(QStringLiteral(KESTRUNE_MENU_FIXTURES "/menutree_") + language + QStringLiteral(".txt"));
    // KESTRUNE_WRITE_GOLDEN=1 writes the tree as it now reads, for review.
    if (qEnvironmentVariableIntValue("KESTRUNE_WRITE_GOLDEN") == 1) {
        QVERIFY(golden.open(QIODevice::WriteOnly));
        golden.write(actual.toUtf8());
        // Closed so that the same QFile can be opened again for reading. In this mode the
        // comparison below sets the tree against the text just written.
        golden.close();
    }
    QVERIFY(golden.open(QIODevice::ReadOnly));
    // Read as UTF-8, the encoding it is written in, so the German letters survive. The file is
    // opened without the Text flag, so a carriage return in the fixture would stay on its line and
    // count as a difference.
    const QString expected = QString::fromUtf8(golden.readAll());
    const QStringList want = expected.split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    // Lines are compared before the counts so that a failure shows the first differing line and
    // not just two numbers. With 120 wanted and 118 present lines, qMin limits the loop to 118 and
    // the size check then reports the missing two.
    for (int i = 0; i < qMin(want.size(), got.size()); ++i)
        QCOMPARE(got.at(i), want.at(i));
    QCOMPARE(got.size(), want.size());
}

// Each key reaches one action; the template command keeps the key it
// shares with the structure toggle, which is first in menu-bar order.
void MenuBarTest::keysAreUnambiguous()
{
    start();
    // Collects the sequences of all actions in one list. One action may bring several sequences,
    // and a repeat fails with the key as its message, whether it comes from another action or from
    // the same one.
    QStringList seen;
    // Each entry is a map holding "sequences", the keys in portable text, and "action", the object
    // they trigger.
    const QVariantList shortcuts = m_controller->menuBarModel()->shortcuts();
    QObject *templateAction = nullptr;
    for (const QVariant &entry : shortcuts) {
        const QVariantMap map = entry.toMap();
        for (const QString &sequence : map.value(QStringLiteral("sequences")).toStringList()) {
            QVERIFY2(!seen.contains(sequence), qPrintable(sequence));
            seen << sequence;
            if (sequence == QLatin1String("Ctrl+Shift+T"))
                templateAction = map.value(QStringLiteral("action")).value<QObject *>();
        }
    }
    // Compares object identity. The pointer stays null if no entry carries Ctrl+Shift+T, so a lost
    // key fails here too.
    QCOMPARE(templateAction, m_controller->menuAction(QStringLiteral("addProjectFromTemplate")));
    // A sample of keys that must be bound. In the forms that end in two plus signs, the last one
    // is the plus key itself: "Ctrl++" is Ctrl with plus.
    for (const char *key : {"Ctrl+1", "Ctrl+2", "Ctrl+T", "Ctrl+5", "Ctrl+8", "Ctrl+R", "Ctrl+Shift+C", "Ctrl++",
                            "Ctrl+Shift++", "Ctrl+Alt++", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+W", "Ctrl+Shift+A", "Del"})
        QVERIFY2(seen.contains(QString::fromLatin1(key)), key);
    // These two must stay unbound although their neighbours Ctrl+2 and Ctrl+5 are bound.
    QVERIFY(!seen.contains(QStringLiteral("Ctrl+3")));
    QVERIFY(!seen.contains(QStringLiteral("Ctrl+4")));
    // The structure toggle keeps its key text and is reached through the menu.
    QCOMPARE(m_controller->menuAction(QStringLiteral("viewToggleTaskStructureTriggered"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+T")));
}

namespace {

// Every action entry of the menus the window hands to QML, depth first.
void collectEntries(const QVariantList &entries, QList<QVariantMap> &found)
{
    // A menu is replaced by its own entries at the place where it stands, to any depth, so the
    // result keeps menu order. An entry of any other kind than "menu" or "action" is dropped.
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        if (entry.value(QStringLiteral("kind")).toString() == QLatin1String("menu"))
            collectEntries(entry.value(QStringLiteral("entries")).toList(), found);
        else if (entry.value(QStringLiteral("kind")).toString() == QLatin1String("action"))
            found << entry;
    }
}

} // namespace

// A key shown beside an entry is a key that reaches it: the structure toggle
// shares its key with the template command, which is reached first, so the
// toggle's menu line names none, while every other shown key is the key
// the window binds to that very entry.
void MenuBarTest::shownKeysReachTheirEntry()
{
    start();
    // Maps an action to the keys that trigger it, as the opposite view to the menu lines read
    // below. An action without a key has no entry here.
    QHash<QObject *, QStringList> reached;
    for (const QVariant &value : m_controller->menuBarModel()->shortcuts()) {
        const QVariantMap map = value.toMap();
        reached.insert(map.value(QStringLiteral("action")).value<QObject *>(),
                       map.value(QStringLiteral("sequences")).toStringList());
    }
    QList<QVariantMap> entries;
    collectEntries(m_controller->menuBarModel()->menus(), entries);
    // Guards the loop below, which would pass without checking anything if the menus came back
    // empty or under other kind names.
    QVERIFY(entries.size() > 80);
    int shown = 0;
    for (const QVariantMap &entry : entries) {
        QObject *action = entry.value(QStringLiteral("action")).value<QObject *>();
        // This is the text drawn beside the menu line, in the platform's own notation.
        const QString key = entry.value(QStringLiteral("shortcut")).toString();
        if (key.isEmpty())
            continue;
        ++shown;
        // The bound sequences are in portable text, so the shown key is parsed as native text and
        // written back as portable. On macOS, for example, the command sign with T becomes
        // "Ctrl+T"; compared directly, the two forms would not match there.
        const QString portable = QKeySequence(key, QKeySequence::NativeText).toString(QKeySequence::PortableText);
        // An action that is missing from the hash yields an empty list, so a key shown beside an
        // unbound entry fails as well.
        QVERIFY2(reached.value(action).contains(portable), qPrintable(key));
    }
    // Makes sure that keys were really shown: with every shortcut text empty, the loop would skip
    // each entry and prove nothing.
    QVERIFY(shown > 20);
    QObject *structure = m_controller->menuAction(QStringLiteral("viewToggleTaskStructureTriggered"));
    QObject *fromTemplate = m_controller->menuAction(QStringLiteral("addProjectFromTemplate"));
    // A marker that no menu line carries. It tells an entry that was not found from one that was
    // found with no key; an empty start value would let the check on the structure toggle pass
    // even if the toggle were gone.
    QString structureKey = QStringLiteral("unseen");
    QString templateKey = QStringLiteral("unseen");
    for (const QVariantMap &entry : entries) {
        QObject *action = entry.value(QStringLiteral("action")).value<QObject *>();
        if (action == structure)
            structureKey = entry.value(QStringLiteral("shortcut")).toString();
        else if (action == fromTemplate)
            templateKey = entry.value(QStringLiteral("shortcut")).toString();
    }
    // The toggle must be in the menus, or "unseen" would still stand here, and must show no key.
    QCOMPARE(structureKey, QString());
    QCOMPARE(QKeySequence(templateKey, QKeySequence::NativeText), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
}

void MenuBarTest::everyEntryIsConnected()
{
    // The My Day handler receives "&Re-Enable First Run".
    MyDayViewHost host;
    // Host and handler are in place before start() and are locals of this function, which is why
    // the window is dropped by hand at the end.
    XAMyDayHandler handler;
    host.setHandler(&handler);
    start();
    int menuConnections = 0;
    for (const MainWindowQMLIntegrated::Connection &c : m_controller->menuConnections()) {
        ++menuConnections;
        // The message names sender and slot, so a failure points at the entry that was left
        // unconnected.
        QVERIFY2(c.connected, qPrintable(c.senderRole + QLatin1Char(' ') + c.slot));
    }
    // The 85 entries, the share action that is in no menu, and the three
    // menus that prepare themselves.
    QCOMPARE(menuConnections, 85 + 1 + 3);
    // Planted so that its removal can be seen; without it the check after the trigger would hold
    // even if the slot did nothing. The short-lived QSettings objects share their values within
    // the process, so the slot sees the key at once.
    QSettings().setValue(QStringLiteral("firstRunDialog5Disabled"), 1);
    m_controller->menuAction(QStringLiteral("reenableFirstRun"))->trigger();
    QVERIFY(!QSettings().contains(QStringLiteral("firstRunDialog5Disabled")));
    // Without the key it stays absent.
    m_controller->menuAction(QStringLiteral("reenableFirstRun"))->trigger();
    QVERIFY(!QSettings().contains(QStringLiteral("firstRunDialog5Disabled")));

    // An entry reaches its slot: the inbox is shown again from Next Steps.
    m_controller->goToReviewNextSteps();
    // Confirms a starting list other than the inbox, so the change after the trigger can only come
    // from the menu entry.
    QCOMPARE(m_controller->osxSupport()->activityUID(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
    m_controller->menuAction(QStringLiteral("goToInbox"))->trigger();
    QCOMPARE(m_controller->osxSupport()->activityUID(), QStringLiteral("GLOBAL INBOX"));
    // Destroys the window while host and handler still exist. Left to cleanup(), it would go after
    // these locals had been destroyed.
    m_harness.reset();
}

// Opening the Edit menu (as the window's bar does) brings the mail entry up
// to date; before, it is disabled.
void MenuBarTest::editMenuOpensAndUpdates()
{
    start();
    QAction *mail = m_controller->menuAction(QStringLiteral("sendCurrentItemByEmail"));
    QVERIFY(mail);
    AIActionMapWidget *view = m_controller->taskView();
    QItemSelectionModel *selection = view->selectionModel();
    // The test needs a first row to make current; an empty list is reported here and not as a
    // wrong menu state later.
    QVERIFY(selection && selection->model() && selection->model()->rowCount() > 0);
    selection->setCurrentIndex(selection->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Selecting a row alone must not touch the entry. This also shows that the check after the
    // menu opens sees a real change.
    QVERIFY(!mail->isEnabled());
    // Calls the hook directly in place of opening a popup. The menu is looked up by its source
    // text, with the mnemonic sign.
    m_controller->menuBarModel()->menuAboutToShow(m_controller->menu(QStringLiteral("&Edit")));
    QVERIFY(mail->isEnabled());
}

// Each row sets up one situation and names the entries that must be on and off in it. An entry
// named in neither list is not checked in that row, so a new rule has to be added to the lists to
// be covered. An empty library value means that no library entry is selected.
void MenuBarTest::editStates_data()
{
    QTest::addColumn<int>("selected");    // rows selected: -1 current only
    QTest::addColumn<QString>("editing"); // "e" editing, "u" undo text, "r" redo text, "s" selected text
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("library"); // the library sidebar's entry
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    // The five entries that add a task go together: enabled in an ordinary list, whether a row is
    // selected or not, and disabled in the read-only one.
    const QStringList adds{QStringLiteral("addNewItemAsDefault"), QStringLiteral("addNewItemAtSublevelAsDefault"),
                           QStringLiteral("addNewItemAtTopLevelAsDefault"),
                           QStringLiteral("addNewItemAtCurrentLevelAsDefault"), QStringLiteral("addNewItemAsAction")};
    const QString dashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
    const QString readOnly = TaskListFixture::kShared;
    QTest::newRow("A, empty clipboard")
        << 0 << QString() << QString() << QString() << (QStringList{QStringLiteral("selectAll")} + adds)
        << QStringList{QStringLiteral("deleteItem"), QStringLiteral("deselectItem"), QStringLiteral("duplicate"),
                       QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("paste"),
                       QStringLiteral("pasteAsTask"), QStringLiteral("addAttachmentToSelection"),
                       QStringLiteral("convertItemToProject"), QStringLiteral("undo"), QStringLiteral("redo"),
                       QStringLiteral("sendCurrentItemByEmail")};
    // Without an editor, text on the clipboard can become a new task but cannot be pasted; the url
    // row below shows what turns on "paste" itself.
    QTest::newRow("A, text") << 0 << QString() << QStringLiteral("text") << QString()
                             << QStringList{QStringLiteral("pasteAsTask")} << QStringList{QStringLiteral("paste")};
    QTest::newRow("A, html") << 0 << QString() << QStringLiteral("html") << QString()
                             << QStringList{QStringLiteral("pasteAsTask")} << QStringList{QStringLiteral("paste")};
    QTest::newRow("A, url") << 0 << QString() << QStringLiteral("url") << QString()
                            << QStringList{QStringLiteral("paste"), QStringLiteral("pasteAsTask")} << QStringList{};
    // All four editor flags are set, yet cut, undo and redo stay off because no row is selected.
    QTest::newRow("A, editing does not count without a row")
        << 0 << QStringLiteral("eurs") << QStringLiteral("text") << QString() << QStringList{}
        << QStringList{QStringLiteral("paste"), QStringLiteral("cut"), QStringLiteral("undo"), QStringLiteral("redo")};
    // A current task is enough for delete, duplicate and mail, while adding an attachment asks for
    // a selected row.
    QTest::newRow("B, current without a selected row")
        << -1 << QString() << QString() << QString()
        << QStringList{QStringLiteral("deleteItem"), QStringLiteral("deselectItem"), QStringLiteral("duplicate"),
                       QStringLiteral("selectAll"), QStringLiteral("sendCurrentItemByEmail")}
        << QStringList{QStringLiteral("addAttachmentToSelection"), QStringLiteral("cut")};
    // Attachment and conversion work on exactly one row: they are off here and on in the "C" row.
    QTest::newRow("B, two rows")
        << 2 << QString() << QString() << QString()
        << QStringList{QStringLiteral("deleteItem"), QStringLiteral("deselectItem"), QStringLiteral("duplicate"),
                       QStringLiteral("selectAll"), QStringLiteral("sendCurrentItemByEmail")}
        << QStringList{QStringLiteral("addAttachmentToSelection"), QStringLiteral("convertItemToProject"),
                       QStringLiteral("cut"), QStringLiteral("copy")};
    // With two rows the editor flags are ignored: cut, copy, undo and redo stay off, and delete
    // remains on for the rows.
    QTest::newRow("B, two rows while editing")
        << 2 << QStringLiteral("eurs") << QStringLiteral("text") << QString()
        << QStringList{QStringLiteral("deleteItem"), QStringLiteral("duplicate")}
        << QStringList{QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("paste"), QStringLiteral("undo"),
                       QStringLiteral("redo")};
    QTest::newRow("C, one row, text")
        << 1 << QString() << QStringLiteral("text") << QString()
        << QStringList{QStringLiteral("deleteItem"), QStringLiteral("duplicate"),
                       QStringLiteral("addAttachmentToSelection"), QStringLiteral("convertItemToProject"),
                       QStringLiteral("pasteAsTask"), QStringLiteral("sendCurrentItemByEmail")}
        << QStringList{QStringLiteral("paste"), QStringLiteral("cut"), QStringLiteral("copy")};
    // "eus" leaves out the "r", so redo is the one entry that must be off. Paste is on with plain
    // text because an editor is open, unlike in the "C" row.
    QTest::newRow("D, selected text, text clipboard")
        << 1 << QStringLiteral("eus") << QStringLiteral("text") << QString()
        << QStringList{QStringLiteral("paste"), QStringLiteral("pasteAsTask"), QStringLiteral("cut"),
                       QStringLiteral("copy"), QStringLiteral("deleteItem"), QStringLiteral("deselectItem"),
                       QStringLiteral("undo"), QStringLiteral("duplicate"), QStringLiteral("selectAll")}
        << QStringList{QStringLiteral("redo")};
    // With one row being edited, delete and deselect follow the text selection and not the row.
    // The missing "s" turns them off together with cut and copy, while duplicate still works on
    // the row.
    QTest::newRow("D, nothing selected in the editor, html clipboard")
        << 1 << QStringLiteral("er") << QStringLiteral("html") << QString()
        << QStringList{QStringLiteral("paste"), QStringLiteral("redo"), QStringLiteral("duplicate"),
                       QStringLiteral("addAttachmentToSelection")}
        << QStringList{QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("deleteItem"),
                       QStringLiteral("deselectItem"), QStringLiteral("undo")};
    QTest::newRow("D, empty clipboard")
        << 1 << QStringLiteral("e") << QString() << QString() << QStringList{QStringLiteral("duplicate")}
        << QStringList{QStringLiteral("paste"), QStringLiteral("pasteAsTask")};
    // Here attachment and conversion are on without any selected row, and a URL no longer enables
    // paste as it does in "A, url".
    QTest::newRow("dashboard, nothing selected")
        << 0 << QString() << QStringLiteral("url") << dashboard
        << QStringList{QStringLiteral("addAttachmentToSelection"), QStringLiteral("convertItemToProject"),
                       QStringLiteral("pasteAsTask")}
        << QStringList{QStringLiteral("paste"), QStringLiteral("duplicate")};
    // The mail entry keeps the state it had: disabled since its creation.
    QTest::newRow("dashboard, one row")
        << 1 << QString() << QString() << dashboard
        << QStringList{QStringLiteral("addAttachmentToSelection"), QStringLiteral("deleteItem")}
        << QStringList{QStringLiteral("duplicate"), QStringLiteral("sendCurrentItemByEmail")};
    // Paste stays off even with an open editor and text on the clipboard, which is enough to
    // enable it in the "D" rows.
    QTest::newRow("dashboard, one row edited")
        << 1 << QStringLiteral("es") << QStringLiteral("text") << dashboard
        << QStringList{QStringLiteral("cut"), QStringLiteral("pasteAsTask")}
        << QStringList{QStringLiteral("paste"), QStringLiteral("duplicate")};
    // The entries that work on the editor's text follow the flags as usual, while those that would
    // add, remove or convert tasks are off, whatever the selection and the clipboard offer.
    QTest::newRow("read-only, one row edited")
        << 1 << QStringLiteral("eurs") << QStringLiteral("url") << readOnly
        << QStringList{QStringLiteral("undo"), QStringLiteral("redo"), QStringLiteral("cut"), QStringLiteral("copy"),
                       QStringLiteral("selectAll"), QStringLiteral("sendCurrentItemByEmail")}
        << (QStringList{QStringLiteral("paste"), QStringLiteral("pasteAsTask"), QStringLiteral("duplicate"),
                        QStringLiteral("deleteItem"), QStringLiteral("deselectItem"),
                        QStringLiteral("addAttachmentToSelection"), QStringLiteral("convertItemToProject")}
            + adds);
    QTest::newRow("read-only, nothing selected")
        << 0 << QString() << QStringLiteral("text") << readOnly << QStringList{QStringLiteral("selectAll")}
        << (QStringList{QStringLiteral("pasteAsTask"), QStringLiteral("addAttachmentToSelection")} + adds);
    // The counterpart of the two rows above: a library entry is selected here too, so being off
    // there must come from the list being read-only and not from the library selection as such.
    QTest::newRow("plain project is not read-only")
        << 1 << QString() << QStringLiteral("text") << TaskListFixture::kPlan
        << (QStringList{QStringLiteral("pasteAsTask"), QStringLiteral("duplicate"), QStringLiteral("deleteItem")}
            + adds)
        << QStringList{};
}

void MenuBarTest::editStates()
{
    QFETCH(int, selected);
    QFETCH(QString, editing);
    QFETCH(QString, clipboard);
    QFETCH(QString, library);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    start();
    // The clipboard takes ownership in setMimeData(), so this is not deleted here. A row without a
    // clipboard word sets an object that holds no data, which counts as empty.
    auto *data = new QMimeData;
    if (clipboard == QLatin1String("text"))
        data->setText(QStringLiteral("milk"));
    else if (clipboard == QLatin1String("html"))
        data->setHtml(QStringLiteral("<b>milk</b>"));
    else if (clipboard == QLatin1String("url"))
        data->setUrls({QUrl(QStringLiteral("https://example.org/"))});
    QApplication::clipboard()->setMimeData(data);

    AIActionMapWidget *view = m_controller->taskView();
    // The library entry is chosen before the selection model is fetched and cleared, so that
    // nothing selected along with the entry counts as part of the row's setup.
    QVERIFY(m_harness->selectLibraryEntry(library));
    QCOMPARE(view->selectedLibraryUID(), library);
    QItemSelectionModel *selection = view->selectionModel();
    QVERIFY(selection && selection->model());
    // Clears the current index as well as the selection; a leftover current task would turn the
    // rows without a selection into the "current only" case.
    selection->clear();
    // One cell, not the row: a current task without a selected row.
    if (selected < 0)
        selection->setCurrentIndex(selection->model()->index(0, 0), QItemSelectionModel::Select);
    // Runs for positive counts only: 2 selects rows 0 and 1, while 0 and -1 select none. Select
    // without Clear adds each row to those before it, and the last one ends up current.
    for (int row = 0; row < selected; ++row) {
        QVERIFY(selection->model()->rowCount() > row);
        const QModelIndex index = selection->model()->index(row, 0);
        selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Checks the setup before the menu is judged. The expected count for -1 is 0, since a single
    // selected cell is no selected row.
    QCOMPARE(m_controller->taskListController()->selectedRows().count(), qMax(selected, 0));
    // The flags are passed in the order editing, undo, redo, selected text: "er" becomes true,
    // false, true, false.
    view->setTextEditStandIn(editing.contains(QLatin1Char('e')), editing.contains(QLatin1Char('u')),
                             editing.contains(QLatin1Char('r')), editing.contains(QLatin1Char('s')));
    // Called once, after all of the setup, since the states are read straight after it. An entry
    // that this call leaves alone still has the state the new window gave it.
    m_controller->updateMenuEdit();
    for (const QString &slot : enabled)
        QVERIFY2(m_controller->menuAction(slot)->isEnabled(), qPrintable(slot));
    for (const QString &slot : disabled)
        QVERIFY2(!m_controller->menuAction(slot)->isEnabled(), qPrintable(slot));
}

// Walks the entry through its three texts: the one it is created with, then the ones for a normal
// and for a full-screen window. The text is read after updateMenuView() each time, as the menu
// would be on opening.
void MenuBarTest::fullScreenText()
{
    start();
    // root() is cast because the window state is set on a QWindow; the cast gives null for any
    // other object.
    auto *window = qobject_cast<QWindow *>(m_harness->root());
    QVERIFY(window);
    QAction *fullScreen = m_controller->menuAction(QStringLiteral("viewShowFullScreenTriggered"));
    QCOMPARE(fullScreen->text(), QStringLiteral("&Enter Full Screen..."));
    m_controller->updateMenuView();
    QCOMPARE(fullScreen->text(), QStringLiteral("Enter Full Screen"));
    window->setWindowState(Qt::WindowFullScreen);
    m_controller->updateMenuView();
    QCOMPARE(fullScreen->text(), QStringLiteral("Exit Full Screen"));
    window->setWindowState(Qt::WindowNoState);
    m_controller->updateMenuView();
    QCOMPARE(fullScreen->text(), QStringLiteral("Enter Full Screen"));
    // The key has to survive the changes of text.
    QCOMPARE(fullScreen->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
}

KESTRUNE_TEST(MenuBarTest)
#include "menubartest.moc"
