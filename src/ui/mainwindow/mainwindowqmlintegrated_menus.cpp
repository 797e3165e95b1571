// The menu bar: one table of every command with its menu, text, shortcut,
// slot and tip, the actions and menus made from it, the connections they
// make, and the model the in-window QML menu bar shows.

#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/mainwindowqmlintegrated_p.h"

#include "ui/mainwindow/logging.h"
#include "ui/mainwindow/xamenubarmodel.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Who receives an entry's triggered().
enum class Receiver {
    // The default receiver. It stands for the window object itself, so the lookup in
    // createMenuConnections() can't come back null for these entries.
    Controller,
    // Resolves to m_taskList when the connections are made; while that is null, the entries with
    // this receiver are left unconnected and unrecorded.
    TaskList,
    // Resolves to whatever taskView() returns when the connections are made, with the same skip on
    // null as the task list.
    TaskView,
    // Resolves to mydayHandler(). A null here isn't skipped but handed on to connectMenu(), so the
    // attempt still shows up in menuConnections().
    MyDay
};

// Decides which fields of a row count. An Action uses them all, a Submenu only menu and text, and
// the two separators only menu. FullScreenSeparator is dropped together with the full screen entry
// where hasFullScreenSupport() is false, so that no stray line is left behind.
enum class Kind {
    Action,
    Separator,
    Submenu,
    FullScreenSeparator
};

// One row of the command table: in which menu, what it shows, which keys
// reach it and which slot it triggers. The slot's name is also the action's
// key for menuAction().
// The menus never draw icons, so the actions carry none.
struct Entry
{
    // The untranslated title of the menu that holds this row. createMenus() looks it up in
    // m_menus, so that menu must have been made by an earlier row or be a top-level one.
    const char *menu;
    Kind kind;
    // Untranslated; trMenu() translates it when the action or menu is made. Null for separators.
    const char *text; // the entry's text, or the submenu's title
    // Takes precedence over standardKey. It goes through trMenu() before it is parsed, so a
    // translation may supply other keys.
    const char *shortcut = nullptr;
    // Read only when shortcut is null. UnknownKey, the default, then means that the entry has no
    // keys at all.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    Receiver receiver = Receiver::Controller;
    // Serves as a map key and as a slot looked up by name at run time, so a misspelled name still
    // compiles and only shows up when the connection is made.
    const char *slot = nullptr; // the parameterless slot, without "()"
    const char *tip = nullptr;
    bool checkable = false;
    // The initial state only, and read only when checkable is set.
    bool checked = false;
    // By default Qt guesses from the text whether an entry belongs in the macOS application menu.
    // Rows with an explicit role don't depend on how their text is worded or translated.
    QAction::MenuRole role = QAction::TextHeuristicRole;
};

// Each title constant does three jobs: it is the source text for translation, the key in m_menus,
// and an identity that is compared by address. Rows must therefore use the constant and not a
// literal with the same letters.
constexpr char kFile[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&File");
constexpr char kEdit[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Edit");
constexpr char kView[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&View");
constexpr char kActions[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Actions");
constexpr char kShare[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Share");
constexpr char kWindow[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Window");
constexpr char kHelp[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Help");
constexpr char kAddAtLevel[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add Task at Level");
constexpr char kImport[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import");
constexpr char kProjectLibrary[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project Library");
constexpr char kContextLibrary[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Context Library");
constexpr char kAutoSort[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Auto &Sort");
constexpr char kReporting[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Reporting");
constexpr char kTutorial[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Tutorial");
constexpr char kDevices[] = QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Supported Devices");

// The three View submenus live on their own and are inserted; the others
// are made inside their parent menus.
bool isFreeStanding(const char *title)
{
    // Compares addresses, not characters. This works because every submenu row passes the constant
    // itself; an equal string from elsewhere would give false.
    return title == kProjectLibrary || title == kContextLibrary || title == kAutoSort;
}

// The order here is the order in the menu bar. A title in this list gets its menu before the table
// is walked, so its rows need no submenu row in front of them.
constexpr const char *kTopLevel[] = {kFile, kEdit, kView, kActions, kShare, kWindow, kHelp};

// Yields the literal unchanged, so the table holds source texts. The context has to be the same
// one that trMenu() passes, or the lookup finds no translation.
#define TR(text) QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", text)

// Base for the other entry builders. They take the finished row by value and change single fields,
// which lets them be nested, as in withRole(action(...), role).
Entry action(const char *menu, const char *text, const char *shortcut, const char *slot, const char *tip,
             Receiver receiver = Receiver::Controller)
{
    // Fills the first three fields by position and leaves the rest at their defaults, so menu,
    // kind and text must stay the first members of Entry in this order.
    Entry e{menu, Kind::Action, text};
    e.shortcut = shortcut;
    e.slot = slot;
    e.tip = tip;
    e.receiver = receiver;
    return e;
}

// There is no receiver parameter, so entries built here go to the controller.
Entry standard(const char *menu, const char *text, QKeySequence::StandardKey key, const char *slot, const char *tip)
{
    // The null shortcut is what makes createMenuActions() go on to the standard key.
    Entry e = action(menu, text, nullptr, slot, tip);
    e.standardKey = key;
    return e;
}

// Only sets the state the entry starts with. For example, the row for "&Show Structure" passes
// true and starts ticked, while "&Show Completed" passes false.
Entry checkable(Entry e, bool checked)
{
    e.checkable = true;
    e.checked = checked;
    return e;
}

// Used for Quit, About and Preferences, the entries that macOS shows in the application menu.
Entry withRole(Entry e, QAction::MenuRole role)
{
    e.role = role;
    return e;
}

Entry separator(const char *menu)
{
    // createMenus() handles separators before any use of text or slot, so both may stay null.
    return Entry{menu, Kind::Separator, nullptr};
}

Entry submenu(const char *menu, const char *title)
{
    // The title has to be one of the constants above, because isFreeStanding() tests its address
    // and the submenu's own rows name it as their menu.
    return Entry{menu, Kind::Submenu, title};
}

// The whole command table, menu by menu in menu-bar order; each submenu's
// own rows follow the row that places it.
const QList<Entry> &commandTable()
{
    // Built on the first call and shared by all later ones. Since it holds source texts, nothing
    // in it depends on the language in use at that moment.
    static const QList<Entry> table = [] {
        // Order matters beyond looks. The row submenu(kFile, kImport) registers a menu under
        // "Import", and the four rows after it name kImport and land in that menu. If they came
        // before the submenu row, createMenus() would find no menu for them and skip them. Each
        // slot name should occur once, since it is the key of the action.
        QList<Entry> t;
        // File
        t << action(kFile, TR("&Add Task at Top Level"), TR("Ctrl++"), "addNewItemAtTopLevelAsDefault",
                    TR("Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults"))
          << submenu(kFile, kAddAtLevel)
          << action(kAddAtLevel, TR("&Add Task (Auto-Level)"), TR("Ctrl+L"), "addNewItemAsDefault",
                    TR("Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults"))
          << action(kAddAtLevel, TR("&Add Task at Sublevel"), TR("Ctrl+N"), "addNewItemAtSublevelAsDefault",
                    TR("Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults"))
          << action(kAddAtLevel, TR("&Add Task at Current Level"), TR("Ctrl+Shift+N"), "addNewItemAtCurrentLevelAsDefault",
                    TR("Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults"))
          << action(kFile, TR("&Add Action"), nullptr, "addNewItemAsAction",
                    TR("Adds a new Action Item to the currently selected Collection"))
          << separator(kFile)
          << action(kFile, TR("Add &Project"), TR("Ctrl+Shift+M"), "addProject", TR("Create a new Project"),
                    Receiver::TaskView)
          << action(kFile, TR("Add Project from &Template..."), TR("Ctrl+Shift+T"), "addProjectFromTemplate",
                    TR("Create a new Project"), Receiver::TaskView)
          << action(kFile, TR("Add &Context"), TR("Ctrl+Shift+J"), "addContext", TR("Create a new Context"),
                    Receiver::TaskView)
          << separator(kFile)
          << submenu(kFile, kImport)
          << action(kImport, TR("Import from Google Tasks..."), nullptr, "importFromGoogleTasks",
                    TR("Import Tasks from Google Tasks"))
          << action(kImport, TR("Import MindMap (.mm)..."), nullptr, "importMindMap",
                    TR("Import MindMap in .mm Format (FreeMind and others)"))
          << action(kImport, TR("Import MindMap (.mmap)..."), nullptr, "importMindManagerMap",
                    TR("Import MindMap in .mmap Format (MindManager and others)"))
          << action(kImport, TR("Import from CSV File (.csv)..."), nullptr, "importTaskListCSV",
                    TR("Import Tasks and Projects from other Applications"))
          << separator(kFile)
          << action(kFile, TR("Close Window"), TR("Ctrl+W"), "closeActiveWindow", TR("Close"))
          << separator(kFile)
          << action(kFile, TR("&Page Setup..."), TR("Ctrl+Shift+P"), "printPageSetup",
                    TR("Show Page Setup dialog to configure Print output"))
          << standard(kFile, TR("&Print..."), QKeySequence::Print, "print", TR("Print current List"))
          << separator(kFile)
          << withRole(action(kFile, TR("&Quit"), TR("Ctrl+Q"), "quit", TR("Quit the Application")), QAction::QuitRole);
        // Edit
        t << standard(kEdit, TR("&Undo"), QKeySequence::Undo, "undo", TR("Undo last action"))
          << standard(kEdit, TR("&Redo"), QKeySequence::Redo, "redo", TR("Redo last undone action"))
          << separator(kEdit)
          << standard(kEdit, TR("&Cut"), QKeySequence::Cut, "cut", TR("Cut current selection to Pasteboard"))
          << standard(kEdit, TR("&Copy"), QKeySequence::Copy, "copy", TR("Copy current selection to Pasteboard"))
          << standard(kEdit, TR("&Paste"), QKeySequence::Paste, "paste", TR("Paste content of Pasteboard"))
          << action(kEdit, TR("&Paste as Task"), TR("Ctrl+Alt++"), "pasteAsTask",
                    TR("Create a new task with the content of the Pasteboard"))
          << action(kEdit, TR("&Duplicate"), TR("Ctrl+Shift++"), "duplicate", TR("Duplicate selected item"))
          << action(kEdit, TR("Select &All"), TR("Ctrl+A"), "selectAll", TR("Select all items in the current list"))
          << action(kEdit, TR("&Deselect"), TR("Ctrl+D"), "deselectItem", TR("Deselect the current selection"))
          << separator(kEdit)
          << standard(kEdit, TR("&Delete"), QKeySequence::Delete, "deleteItem", TR("Delete the current selection"))
          << separator(kEdit)
          << action(kEdit, TR("&Add Attachment..."), nullptr, "addAttachmentToSelection",
                    TR("Add a file as attachment to the current selection"), Receiver::TaskView)
          << separator(kEdit)
          << action(kEdit, TR("Convert to Project..."), nullptr, "convertItemToProject",
                    TR("Convert the currently selected task to a new Project and move subtasks"))
          << separator(kEdit)
          << standard(kEdit, TR("&Find"), QKeySequence::Find, "findItem", TR("Activate the Search Field to find entries"));
        // View
        t << action(kView, TR("&Inbox"), TR("Ctrl+1"), "goToInbox", TR("Show Inbox in Kestrune window"))
          << action(kView, TR("&Review Next Steps"), TR("Ctrl+2"), "goToReviewNextSteps",
                    TR("Show Review Next Steps in Kestrune window"))
          << action(kView, TR("&Review Next Steps for Today"), TR("Ctrl+T"), "goToReviewNextStepsToday",
                    TR("Show Today in Review Next Steps view in Kestrune window"))
          << action(kView, TR("&Review Flagged"), nullptr, "goToReviewFlagged", TR("Show Review Flagged in Kestrune window"))
          << action(kView, TR("&Review Everything"), nullptr, "goToReviewEverything",
                    TR("Show Review Everything in Kestrune window"))
          << action(kView, TR("&Review by Priority"), nullptr, "goToReviewPriority",
                    TR("Show Review by Priority in Kestrune window"))
          << action(kView, TR("&Review Repeating"), nullptr, "goToReviewRepeating",
                    TR("Show Review Repeating in Kestrune window"))
          << action(kView, TR("&Projects"), TR("Ctrl+5"), "goToProjects", TR("Show Projects in Kestrune window"))
          << action(kView, TR("&Contexts"), TR("Ctrl+6"), "goToContexts", TR("Show Contexts in Kestrune window"))
          << action(kView, TR("&Completed"), TR("Ctrl+7"), "goToCompleted", TR("Show Completed in Kestrune window"))
          << action(kView, TR("&Trash"), TR("Ctrl+8"), "goToTrash", TR("Show Trash in Kestrune window"))
          << separator(kView)
          << submenu(kView, kProjectLibrary)
          << checkable(action(kProjectLibrary, TR("Show On Hold"), nullptr, "toggleToggleShowPausedProjects",
                              TR("Show/Hide paused Projects in the Library")),
                       false)
          << checkable(action(kProjectLibrary, TR("Show Cancelled"), nullptr, "toggleToggleShowCanceledProjects",
                              TR("Show/Hide canceled Projects in the Library")),
                       false)
          << checkable(action(kProjectLibrary, TR("Show Completed"), nullptr, "toggleToggleShowCompletedProjects",
                              TR("Show/Hide completed Projects in the Library")),
                       false)
          << separator(kProjectLibrary)
          << action(kProjectLibrary, TR("Expand &All Projects"), nullptr, "projectTreeExpandAll",
                    TR("Show all Projects and Subprojects in the Library"))
          << action(kProjectLibrary, TR("&Expand Active"), nullptr, "projectTreeExpandActive",
                    TR("Expand only Active Projects and Subprojects in the Library"))
          << action(kProjectLibrary, TR("&Collapse Subprojects"), nullptr, "projectTreeCollapseAll",
                    TR("Show only the Top Level Projects. Subprojects are Collapsed"))
          << submenu(kView, kContextLibrary)
          << action(kContextLibrary, TR("Expand &All Contexts"), nullptr, "contextTreeExpandAll",
                    TR("Show all Contexts and Subcontexts in the Library"))
          << action(kContextLibrary, TR("&Collapse Subcontexts"), nullptr, "contextTreeCollapseAll",
                    TR("Show only the Top Level Contexts. Subcontexts are Collapsed"))
          << separator(kView)
          << submenu(kView, kAutoSort)
          << checkable(action(kAutoSort, TR("&Urgent/Important"), nullptr, "viewChangeSortToFlagged",
                              TR("Order item list by Flagged, Priority, Date")),
                       false)
          << checkable(action(kAutoSort, TR("&Priority"), nullptr, "viewChangeSortToPrioritized",
                              TR("Order item list by Priority, Date")),
                       false)
          << checkable(action(kAutoSort, TR("&Most Recent"), nullptr, "viewChangeSortToMostRecent",
                              TR("Newest entries first")),
                       false)
          << checkable(action(kAutoSort, TR("&Due Next"), nullptr, "viewChangeSortToDueNext",
                              TR("Order by Due Date descending")),
                       false)
          << checkable(action(kAutoSort, TR("&Alphabet"), nullptr, "viewChangeSortToAlphabetically",
                              TR("Order by Alphabet ascending (A-Z)")),
                       false)
          << checkable(action(kAutoSort, TR("&Manual"), nullptr, "viewChangeSortToManually", TR("Order manually")), false)
          << separator(kView)
          << action(kView, TR("&Reload and Sort"), TR("Ctrl+R"), "viewShowRefreshAllTriggered",
                    TR("Reloads and all projects, contexts and items in current list and re-applies sorting"))
          << checkable(action(kView, TR("&Show Completed"), TR("Ctrl+Shift+C"), "viewToggleCompletedTriggered",
                              TR("Shows completed items in current list")),
                       false)
          << checkable(action(kView, TR("&Show Structure"), TR("Ctrl+Shift+T"), "viewToggleTaskStructureTriggered",
                              TR("Shows subtasks as structure (indented)")),
                       true)
          << checkable(action(kView, TR("In-Place Sub&projects"), nullptr, "viewToggleInPlaceSubprojectsTriggered",
                              TR("Include tasks from subprojects in the current task list")),
                       true)
          << checkable(action(kView, TR("In-Place &Subcontexts"), nullptr, "viewToggleInPlaceSubcontextsTriggered",
                              TR("Include tasks from subcontexts in the current task list")),
                       true)
          << Entry{kView, Kind::FullScreenSeparator, nullptr}
          << action(kView, TR("&Enter Full Screen..."), TR("Ctrl+Shift+F"), "viewShowFullScreenTriggered",
                    TR("Show Kestrune in Full Screen Mode"));
        // Actions
        t << action(kActions, TR("&Move all Overdue to Today..."), nullptr, "moveAllOverdueToToday",
                    TR("Sets the next review date for all overdue tasks to Today"))
          << separator(kActions)
          << action(kActions, TR("&Move all Completed to Trash..."), nullptr, "moveAllCompletedToTrash",
                    TR("Moves all completed Items to the trash"), Receiver::TaskList)
          << action(kActions, TR("&Empty Trash..."), nullptr, "emptyTrash",
                    TR("Removes all entry from the trash permanently"), Receiver::TaskList);
        // Share
        t << action(kShare, TR("Send Item By Email..."), nullptr, "sendCurrentItemByEmail",
                    TR("Sends currently selected Item by Email"))
          << action(kShare, TR("Send Task List By Email..."), nullptr, "sendCurrentListByEmail",
                    TR("Sends currently selected List by Email"), Receiver::TaskList)
          << separator(kShare)
          << action(kShare, TR("Tallyforge RIRUV4"), nullptr, "openCloud",
                    TR("Access Tallyforge RIRUV4 online in your Web Browser"))
          << separator(kShare)
          << submenu(kShare, kReporting)
          << action(kReporting, TR("Create Report..."), nullptr, "exportWithManager",
                    TR("Create a report from the currently displayed task list"), Receiver::TaskList)
          << action(kReporting, TR("Export as Image..."), nullptr, "exportCurrentListAsImage",
                    TR("Exports the currently diplayed task list or diagram to an image file"), Receiver::TaskList);
        // Window
        t << action(kWindow, TR("&Minimize"), TR("Ctrl+M"), "minimizeWindow", TR("Minimize window to Dock"))
          << separator(kWindow)
          << action(kWindow, TR("&Task Inspector"), nullptr, "toggleActionDetailsWindow",
                    TR("Display/Hide Details Input Panel for selected Tasks"))
          << separator(kWindow)
          << action(kWindow, TR("&Quick Add"), TR("Ctrl+Shift+A"), "toggleQuickAddWindow",
                    TR("Display/Hide Quick Add Window"))
          << separator(kWindow);
        // Help
        t << withRole(action(kHelp, TR("About"), nullptr, "about", TR("Show details about this application")),
                      QAction::AboutRole)
          << action(kHelp, TR("&Re-Enable First Run"), nullptr, "reenableFirstRun",
                    TR("Shows the First Run info and overlay again"), Receiver::MyDay)
          << separator(kHelp)
          << action(kHelp, TR("&Online Manuals"), nullptr, "showOnlineManual",
                    TR("Opens the Kestrune Online Manual in your default Web Browser"))
          << submenu(kHelp, kTutorial)
          << action(kTutorial, TR("&Create Tutorial Entries"), nullptr, "createTutorial",
                    TR("Creates Projects, Contexts and Tasks for the Tutorial"))
          << action(kTutorial, TR("&Show Tutorial"), nullptr, "showTutorial",
                    TR("Short tutorials to show you the basic features of Kestrune (Web)"))
          << action(kHelp, TR("&Keyboard Shortcuts"), nullptr, "showKeyboardShortcuts",
                    TR("Show Kestrune Keyboard Shortcuts"))
          << action(kHelp, TR("&Online Support"), nullptr, "showOnlineSupportSystem",
                    TR("Open a support ticket to request free assistance"))
          << separator(kHelp)
          << action(kHelp, TR("&Contact Us (Email)"), nullptr, "openEmailToContactUs",
                    TR("Send us an email to report problems or tell us about your ideas and feature requests for Kestrune"))
          << action(kHelp, TR("&Recommend to Friends (Email)"), nullptr, "openEmailToRecommendUs",
                    TR("Send your friends and colleagues an email and tell them about Kestrune"))
          << separator(kHelp)
          << submenu(kHelp, kDevices)
          << action(kDevices, TR("Kestrune for Windows"), nullptr, "openInfoKestruneForWindows",
                    TR("Display more information about Kestrune for Windows in your Web Browser"))
          << action(kDevices, TR("Kestrune for Mac"), nullptr, "openInfoKestruneForMac",
                    TR("Display more information about Kestrune for Mac in your Web Browser"))
          << action(kDevices, TR("Kestrune for iOS"), nullptr, "openInfoKestruneForIOS",
                    TR("Display more information about Kestrune for iPhone and iPad in your Web Browser"))
          << separator(kHelp)
          << action(kHelp, TR("&Check for Updates..."), nullptr, "checkForUpdate", TR("Checks online for updates"))
          << separator(kHelp)
          << withRole(action(kHelp, TR("&Preferences..."), TR("Ctrl+,"), "showPreferences",
                             TR("Set Preferences for this application")),
                      QAction::PreferencesRole);
        return t;
    }();
    return table;
}

// Created and connected but in no menu, so it never triggers; the view
// options still set its enabled state.
const Entry &shareProjectEntry()
{
    // The null menu is harmless because this row stays out of commandTable(), the only list
    // createMenus() walks. createMenuActions() and createMenuConnections() each append it to their
    // own copy, so the action exists under its slot name like the others.
    static const Entry e = action(nullptr, TR("Share Project..."), nullptr, "shareCurrentListOnCloud",
                                  TR("Share project with other users of Tallyforge RIRUV4"));
    return e;
}
#undef TR

// Without a matching translation the source text comes back, so menus stay readable in a language
// that lacks an entry.
QString trMenu(const char *text)
{
    return QCoreApplication::translate("MainWindowQMLIntegrated", text);
}

// The platform's keys for a standard command. Redo leads with Ctrl+Shift+Z
// on every desktop, so the entry shows the same key everywhere.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key)
{
    // May hold several sequences or none, depending on the platform. Commands other than Redo get
    // the list as it is.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (key == QKeySequence::Redo) {
        // Removed before it is put in front, so it can't appear twice. If the platform gave
        // Ctrl+Y, Ctrl+Shift+Z, the result would be Ctrl+Shift+Z, Ctrl+Y: the menu shows the
        // first, and the second still works.
        const QKeySequence redo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        keys.removeAll(redo);
        keys.prepend(redo);
    }
    return keys;
}

} // namespace

// Makes one action for each command row, owned by this object and stored under its slot name. It
// has to run before createMenus() and createMenuConnections(), because both fetch the actions by
// that name and pass over rows for which they find none.
void MainWindowQMLIntegrated::createMenuActions()
{
    // A copy, so that appending the extra row below leaves the shared static table as it is.
    QList<Entry> entries = commandTable();
    entries << shareProjectEntry();
    for (const Entry &e : qAsConst(entries)) {
        // Separators and submenus have no action; createMenus() makes them directly in the menus.
        if (e.kind != Kind::Action)
            continue;
        auto *a = new QAction(trMenu(e.text), this);
        // An explicit shortcut gives exactly one sequence, while a standard key may give several.
        // "Ctrl++" is read as Ctrl with the plus key.
        if (e.shortcut)
            a->setShortcut(QKeySequence(trMenu(e.shortcut)));
        else if (e.standardKey != QKeySequence::UnknownKey)
            a->setShortcuts(standardKeys(e.standardKey));
        a->setStatusTip(trMenu(e.tip));
        if (e.checkable) {
            // Comes before setChecked(), as a checked state has meaning only for a checkable
            // action. Setting it runs no command, since the commands hang on triggered(), which
            // setChecked() doesn't emit.
            a->setCheckable(true);
            a->setChecked(e.checked);
        }
        a->setMenuRole(e.role);
        // The key is the bare slot name, such as "undo". updateMenuEdit() uses the same names to
        // enable and disable entries, so renaming a slot in the table means changing it there too.
        m_menuActions.insert(QString::fromLatin1(e.slot), a);
    }
    // Nothing can be mailed before a task is current.
    if (QAction *mailItem = menuAction(QStringLiteral("sendCurrentItemByEmail")))
        mailItem->setEnabled(false);
}

// Builds the top-level menus first and then makes a single pass over the table, putting each row
// into the menu it names. Without a menu bar it does nothing: the actions still exist, but m_menus
// gets no entries from here and menu() has nothing to find.
void MainWindowQMLIntegrated::createMenus()
{
    if (!m_menuBar)
        return;
    for (const char *title : kTopLevel) {
        // Sets Help apart from the menus before it. Comparing addresses is enough, since kTopLevel
        // holds the constants themselves.
        if (title == kHelp)
            m_menuBar->addSeparator();
        // The key is the source title with its ampersand and only the visible title is translated,
        // so lookups work the same in every language.
        m_menus.insert(QString::fromLatin1(title), m_menuBar->addMenu(trMenu(title)));
    }
    // Asked once, so the full screen separator and its entry are always both present or both
    // absent.
    const bool fullScreen = hasFullScreenSupport();
    for (const Entry &e : commandTable()) {
        // Null when no menu is registered under that title yet; the row is then skipped and no
        // menu is made for it.
        QMenu *into = m_menus.value(QString::fromLatin1(e.menu));
        if (!into)
            continue;
        switch (e.kind) {
        case Kind::Separator:
            into->addSeparator();
            break;
        case Kind::FullScreenSeparator:
            if (fullScreen)
                into->addSeparator();
            break;
        case Kind::Submenu: {
            QMenu *sub = nullptr;
            if (isFreeStanding(e.text)) {
                sub = new QMenu(trMenu(e.text));
                into->addMenu(sub);
            } else {
                sub = into->addMenu(trMenu(e.text));
            }
            // Registers the submenu under its source title so that the rows that follow can name
            // it as their menu.
            m_menus.insert(QString::fromLatin1(e.text), sub);
            break;
        }
        case Kind::Action:
            // Compares characters, unlike the title checks, because two equal literals need not
            // share an address. The action itself still exists and is connected; it is only kept
            // out of the menu.
            if (qstrcmp(e.slot, "viewShowFullScreenTriggered") == 0 && !fullScreen)
                break;
            // The menu doesn't take ownership. The action remains a child of this window object,
            // and later changes to its text or enabled state show in the menu.
            if (QAction *a = menuAction(QString::fromLatin1(e.slot)))
                into->addAction(a);
            break;
        }
    }
    // Done last, when the menu bar already holds its complete tree.
    menuBarModel()->setMenuBar(m_menuBar);
}

// Connects each action to its slot and the three menus that refresh themselves before opening. It
// needs createMenuActions() and createMenus() to have run, and the task list and task view to
// exist, because entries whose receiver is null at this point are passed over and not retried
// here.
void MainWindowQMLIntegrated::createMenuConnections()
{
    QList<Entry> entries = commandTable();
    // Must match the extra row in createMenuActions(), or that action would exist without a
    // connection.
    entries << shareProjectEntry();
    for (const Entry &e : qAsConst(entries)) {
        if (e.kind != Kind::Action)
            continue;
        QAction *a = menuAction(QString::fromLatin1(e.slot));
        const QString slotName = QString::fromLatin1(e.slot);
        if (!a)
            continue;
        // The receiver is the real target, while role is only its readable name for the record and
        // the log.
        QObject *receiver = this;
        QString role = QStringLiteral("this controller");
        if (e.receiver == Receiver::MyDay) {
            // Without a My Day handler the connection is recorded as failed.
            receiver = mydayHandler();
            role = QStringLiteral("My Day handler");
            const QByteArray slot = QByteArray::number(QSLOT_CODE) + e.slot + "()";
            connectMenu(QStringLiteral("menu action ") + slotName, a, SIGNAL(triggered()), role, receiver,
                        slot.constData());
            // Leaves before the null check below, which would otherwise drop a missing handler
            // without a record.
            continue;
        }
        if (e.receiver == Receiver::TaskList) {
            receiver = m_taskList;
            role = QStringLiteral("task list controller");
        } else if (e.receiver == Receiver::TaskView) {
            receiver = taskView();
            role = QStringLiteral("task view");
        }
        // Nothing is recorded for these entries, so a missing task list or task view shows in
        // menuConnections() as absent rows, not as failed ones.
        if (!receiver)
            continue;
        // Builds at run time what the SLOT() macro would give. For the slot name "undo" the result
        // is "1undo()", where the 1 is Qt's code for a slot. The empty parentheses mean that only
        // slots without parameters can be named in the table.
        const QByteArray slot = QByteArray::number(QSLOT_CODE) + e.slot + "()";
        connectMenu(QStringLiteral("menu action ") + slotName, a, SIGNAL(triggered()), role, receiver, slot.constData());
    }
    const QString self = QStringLiteral("this controller");
    // aboutToShow() fires just before the menu opens, so the enabled states are worked out from
    // the current selection and clipboard. The menu is looked up by its source title; if
    // createMenus() made none, the sender passed on is null.
    connectMenu(QStringLiteral("menu &Edit"), menu(QString::fromLatin1(kEdit)), SIGNAL(aboutToShow()), self, this,
                SLOT(updateMenuEdit()));
    // Share runs the Edit refresh as well, because updateMenuEdit() also decides whether
    // sendCurrentItemByEmail, an entry of this menu, is enabled.
    connectMenu(QStringLiteral("menu &Share"), menu(QString::fromLatin1(kShare)), SIGNAL(aboutToShow()), self, this,
                SLOT(updateMenuEdit()));
    // updateMenuView() changes the text of the full screen entry to fit the current mode.
    connectMenu(QStringLiteral("menu &View"), menu(QString::fromLatin1(kView)), SIGNAL(aboutToShow()), self, this,
                SLOT(updateMenuView()));
}

// Single route for the menu connections made here. It attempts the connection, warns in the log if
// that failed, and records the result either way. A failure doesn't stop the remaining
// connections.
void MainWindowQMLIntegrated::connectMenu(const QString &senderRole, const QObject *sender, const char *signal,
                                          const QString &receiverRole, const QObject *receiver, const char *slot)
{
    const Connection connection =
        MainWindowPrivate::connectRecorded(senderRole, sender, signal, receiverRole, receiver, slot);
    if (!connection.connected)
        qCWarning(lcUiMainwindow) << "could not connect" << senderRole << "to" << receiverRole << connection.slot;
    // Appended whether or not it succeeded, so readers of the list must look at the connected flag
    // and not just at the number of entries.
    m_menuConnections.append(connection);
}

// Holds the attempts in the order they were made: the command rows first, then the Edit, Share and
// View menus.
QList<MainWindowQMLIntegrated::Connection> MainWindowQMLIntegrated::menuConnections() const
{
    return m_menuConnections;
}

// Expects the source title, ampersand included: "&Edit" finds the menu, while "Edit" or a
// translated title gives null. Submenus are found the same way, for example by "Import".
QMenu *MainWindowQMLIntegrated::menu(const QString &title) const
{
    return m_menus.value(title);
}

// Made on first use and owned by this object, so it can be asked for before createMenus() has run.
// Later calls return the same model, which createMenus() then gives the menu bar.
XAMenuBarModel *MainWindowQMLIntegrated::menuBarModel()
{
    if (!m_menuBarModel)
        m_menuBarModel = new XAMenuBarModel(this);
    return m_menuBarModel;
}

QString MainWindowQMLIntegrated::menuTreeDump() const
{
    // Reads the menu bar directly through a static function, so a dump doesn't create the model
    // and the method can stay const.
    return XAMenuBarModel::dump(m_menuBar);
}
