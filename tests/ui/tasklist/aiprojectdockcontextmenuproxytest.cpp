/*
 * Checks the library's context menu through its proxy: which entries a row gets, which of them are
 * checked, and what choosing one writes to the database or announces by signal. A test gives the
 * proxy a model, asks for a menu by UID, flattens the menu to strings or triggers one of its
 * actions, and then reads the changed column back with plain SQL. The proxy is one object shared
 * by all tests, so cleanup takes its model away before the models are destroyed. Building a menu
 * also sets the proxy's current UID, which the row edits then act on.
 */
#include "model/library/projectlistmodel.h"
#include "support/projectbuilder.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/tasklist/aiprojectdockcontextmenuproxy.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

namespace {

// The rows init() adds to the fixture library. Their column values are picked so that they give
// check marks, a flag to clear and marker settings to preserve or replace.
const QString kMeeting = QStringLiteral("P MEETING");
const QString kBlue = QStringLiteral("P BLUE");
const QString kOdd = QStringLiteral("P ODD");

// Flattens one level of a menu into strings, so that a whole menu can be compared in one QCOMPARE:
// "-" is a separator, a trailing ">" a submenu and a leading "[x] " a checked entry. Submenus are
// not descended into; a test passes them in separately. The menu must not be null.
QStringList entriesAiprojectdockcontextmenuproxy(const QMenu *menu)
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        // Separators and submenus are sorted out first, so a check mark is shown for plain entries
        // alone.
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->menu())
            lines << action->text() + QLatin1Char('>');
        else
            lines << (action->isChecked() ? QStringLiteral("[x] ") : QString()) + action->text();
    }
    return lines;
}

// Finds a submenu by its exact title. A plain entry with the same text is passed over because it
// has no menu; null means no such submenu.
QMenu *submenuAiprojectdockcontextmenuproxy(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// Looks for the exact text, ampersand included, so "&Delete Project" has to be asked for with its
// mnemonic. It searches this one level: for an entry of a submenu, pass the submenu. Returns null
// when nothing matches.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

QString projectValue(const QSqlDatabase &db, const QString &table, const QString &uid,
                     const QString &column)
{
    QSqlQuery query(db);
    // Table and column names cannot be bound as SQL values, so they are joined into the text; the
    // UID is bound.
    query.prepare(QStringLiteral("select ") + column + QStringLiteral(" from ") + table
                  + QStringLiteral(" where uid=?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

// The entries every row in entriesPerRow_data() expects, whether or not there is a model.
const QStringList kAdds{QStringLiteral("Add Project"), QStringLiteral("Add Project from Template..."),
                        QStringLiteral("Add Context")};

} // namespace

// The library menu: its entries per row type with their check marks, and
// the row edits it makes.
class AIProjectDockContextMenuProxyTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and again around each of its
    // data rows, so an edit made by one row is not seen by the next.
    void init();
    void cleanup();

    void entriesPerRow_data();
    void entriesPerRow();
    void folderChecks();
    void folderSetters_data();
    void folderSetters();
    void flagToggle();
    void colourChoice_data();
    void colourChoice();
    void commandsCarryTheRow();
    void withoutModel();

private:
    ProjectListModel *modelFor(int type);

    // Declared before the models, the proxy and the menu, so it is destroyed after them.
    Library m_library;
    std::unique_ptr<ProjectListModel> m_projects;
    std::unique_ptr<ProjectListModel> m_contexts;
    std::unique_ptr<ProjectListModel> m_library0;
    AIProjectDockContextMenuProxy m_proxy;
    // The test owns the menus the proxy creates. Resetting this pointer deletes the previous menu,
    // together with the actions found in it.
    std::unique_ptr<QMenu> m_menu;
};

void AIProjectDockContextMenuProxyTest::init()
{
    const QString error = m_library.open();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QSqlDatabase db = m_library.database().db();
    // Every menu state here differs from that of kPlan in folderChecks(): category 2 checks
    // Meeting, status 1 checks Yellow, runstatus 3 checks Completed, and the flag is set so that
    // flagToggle() can clear it.
    QVERIFY(ProjectBuilder(db, kMeeting)
                .name(QStringLiteral("Weekly"))
                .with(QStringLiteral("category"), QStringLiteral("2"))
                .with(QStringLiteral("flagged"), QStringLiteral("1"))
                .with(QStringLiteral("status"), QStringLiteral("1"))
                .with(QStringLiteral("runstatus"), QStringLiteral("3"))
                .insert());
    // The last hex digit, 5, is the colour's position in the Color Marker menu, Blue. The 0x20
    // above it is there to show that a colour choice leaves the other bits alone.
    QVERIFY(ProjectBuilder(db, kBlue)
                .name(QStringLiteral("Kitchen renovation"))
                .with(QStringLiteral("viewsettings"), 0x25)
                .insert());
    // Text that does not parse as a number, to see what a colour choice makes of it.
    QVERIFY(ProjectBuilder(db, kOdd)
                .name(QStringLiteral("Odd settings"))
                .with(QStringLiteral("viewsettings"), QStringLiteral("blue"))
                .insert());
    // Three models over the same database, differing in their last argument; modelFor() picks
    // among them by tab.
    m_projects = std::make_unique<ProjectListModel>(db, QString(), QString(), 0, 0,
                                                    ProjectListModel::ProjectsModel);
    m_contexts = std::make_unique<ProjectListModel>(db, QString(), QString(), 0, 0,
                                                    ProjectListModel::ContextsModel);
    m_library0 = std::make_unique<ProjectListModel>(db, QString(), QString(), 0, 0,
                                                    ProjectListModel::LibraryModel);
}

// Takes things down in the reverse order of their use. The menu goes first, then the proxy lets go
// of its model, because the proxy lives on into the next test while the models do not. The library
// is closed last, once no model built on its database is left.
void AIProjectDockContextMenuProxyTest::cleanup()
{
    m_menu.reset();
    m_proxy.setModel(nullptr);
    m_projects.reset();
    m_contexts.reset();
    m_library0.reset();
    m_library.close();
}

// Maps the tab numbers of the data rows to models: 0 is the library, 2 the contexts, and any other
// number gives the projects. A negative tab is dealt with in entriesPerRow(), which sets no model
// at all.
ProjectListModel *AIProjectDockContextMenuProxyTest::modelFor(int type)
{
    switch (type) {
    case 0: return m_library0.get();
    case 2: return m_contexts.get();
    default: return m_projects.get();
    }
}

// The expected top level of the menu by kind of row, in order and with separators. Check marks
// inside the submenus are left to folderChecks().
void AIProjectDockContextMenuProxyTest::entriesPerRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("expected");
    const QStringList properties{QStringLiteral("-"), QStringLiteral("Properties...")};
    QTest::newRow("trash") << 1 << QStringLiteral("GLOBAL DELETED")
                           << kAdds + QStringList{QStringLiteral("-"), QStringLiteral("&Empty Trash")};
    QTest::newRow("archive") << 1 << QStringLiteral("GLOBAL COMPLETED")
                             << kAdds
                                    + QStringList{QStringLiteral("-"), QStringLiteral("&Move all Completed to Trash")};
    // These two rows of the library tab get neither Rename nor Delete nor Properties, just the
    // entries for adding.
    QTest::newRow("inbox") << 0 << kInbox << kAdds;
    QTest::newRow("review list") << 0 << QStringLiteral("INTERNAL REVIEW FLAGGED") << kAdds;
    QTest::newRow("context") << 2 << kOffice
                             << QStringList{QStringLiteral("Rename"), QStringLiteral("-"),
                                            QStringLiteral("Color Marker>"), QStringLiteral("-")}
                                    + kAdds
                                    + QStringList{QStringLiteral("-"), QStringLiteral("&Delete Context")}
                                    + properties;
    // Projects have the Folder Type and Status submenus; the context above has the Color Marker
    // alone. Both can be renamed and deleted.
    QTest::newRow("project") << 1 << kPlan
                             << QStringList{QStringLiteral("Rename"), QStringLiteral("-")} + kAdds
                                    + QStringList{QStringLiteral("-"), QStringLiteral("Folder Type>"),
                                                  QStringLiteral("Status>"), QStringLiteral("Color Marker>"),
                                                  QStringLiteral("-"), QStringLiteral("&Delete Project")}
                                    + properties;
    // A joined project offers Properties but no edits. The next two rows expect the same short
    // menu when the model does not know the UID and when there is no model.
    QTest::newRow("joined project") << 0 << kShared << kAdds + properties;
    QTest::newRow("unknown row") << 1 << QStringLiteral("P NOWHERE") << kAdds + properties;
    QTest::newRow("no tab") << -1 << kPlan << kAdds + properties;
}

// Builds the menu for one row and compares its top level as text. The current UID is checked as
// well, since the proxy's edits and commands refer to it later.
void AIProjectDockContextMenuProxyTest::entriesPerRow()
{
    QFETCH(int, tab);
    QFETCH(QString, uid);
    QFETCH(QStringList, expected);
    m_proxy.setModel(tab < 0 ? nullptr : modelFor(tab));
    m_menu.reset(m_proxy.createContextMenuForUID(uid));
    QCOMPARE(m_proxy.currentUID(), uid);
    QCOMPARE(entriesAiprojectdockcontextmenuproxy(m_menu.get()), expected);
    // The value that marks the joined project's row, read through the proxy from the current row.
    if (uid == kShared)
        QCOMPARE(m_proxy.currentRowValue(1).toString(), QStringLiteral("S"));
    // findChildren searches the object tree recursively, so the actions of submenus that are
    // children of the menu are tested along with the top level.
    for (QAction *action : m_menu->findChildren<QAction *>()) {
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->isEnabled());
    }
}

// Compares the check marks with the stored columns for the meeting added by init() and for kPlan,
// then looks for the current colour among the marker icons.
void AIProjectDockContextMenuProxyTest::folderChecks()
{
    m_proxy.setModel(m_projects.get());
    m_menu.reset(m_proxy.createContextMenuForUID(kMeeting));
    QCOMPARE(entriesAiprojectdockcontextmenuproxy(submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Folder Type"))),
             (QStringList{QStringLiteral("[x] Flagged"), QStringLiteral("-"), QStringLiteral("Project"),
                          QStringLiteral("Folder"), QStringLiteral("[x] Meeting")}));
    QCOMPARE(entriesAiprojectdockcontextmenuproxy(submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Status"))),
             (QStringList{QStringLiteral("Red"), QStringLiteral("[x] Yellow"), QStringLiteral("Green"),
                          QStringLiteral("-"), QStringLiteral("Active"), QStringLiteral("On Hold"),
                          QStringLiteral("Cancelled"), QStringLiteral("[x] Completed")}));
    m_menu.reset(m_proxy.createContextMenuForUID(kPlan));
    QCOMPARE(entriesAiprojectdockcontextmenuproxy(submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Folder Type"))),
             (QStringList{QStringLiteral("Flagged"), QStringLiteral("-"), QStringLiteral("[x] Project"),
                          QStringLiteral("Folder"), QStringLiteral("Meeting")}));
    // Keeps the checked entries alone: Status holds two independent choices, the colour and the
    // run state, so two marks are expected.
    QCOMPARE(entriesAiprojectdockcontextmenuproxy(submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Status"))).filter(QStringLiteral("[x]")),
             (QStringList{QStringLiteral("[x] Green"), QStringLiteral("[x] Active")}));
    // The blue marker is the large circle.
    m_menu.reset(m_proxy.createContextMenuForUID(kBlue));
    QMenu *colors = submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Color Marker"));
    QCOMPARE(entriesAiprojectdockcontextmenuproxy(colors),
             (QStringList{QStringLiteral("None"), QStringLiteral("Yellow"), QStringLiteral("Red"),
                          QStringLiteral("Brown"), QStringLiteral("Green"), QStringLiteral("Blue"),
                          QStringLiteral("Pink"), QStringLiteral("Magenta")}));
    // Tests one pixel at mid height, about 12 pixels left of the centre of a 32 by 32 icon. A
    // small circle leaves it transparent; a circle with a radius of about 12 or more covers it.
    const auto bigAt = [colors](int i) {
        return qAlpha(colors->actions().at(i)->icon().pixmap(32, 32).toImage().pixel(4, 16)) > 0;
    };
    // Exactly one of the eight icons may be large: index 5, Blue, the last digit of the stored
    // 0x25.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(bigAt(i), i == 5);
}

// One choice per row with the column and the number it must store. Both kinds of entry in Status
// are covered: the colours go to status, the run states to runstatus. Project, Green and Active
// have no row because kPlan already has them checked, so every choice here is a real change.
void AIProjectDockContextMenuProxyTest::folderSetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("submenuTitle");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("Folder") << "Folder"
                            << "Folder Type"
                            << "category"
                            << "1";
    QTest::newRow("Meeting") << "Meeting"
                             << "Folder Type"
                             << "category"
                             << "2";
    QTest::newRow("Red") << "Red"
                         << "Status"
                         << "status"
                         << "2";
    QTest::newRow("Yellow") << "Yellow"
                            << "Status"
                            << "status"
                            << "1";
    QTest::newRow("On Hold") << "On Hold"
                             << "Status"
                             << "runstatus"
                             << "1";
    QTest::newRow("Cancelled") << "Cancelled"
                               << "Status"
                               << "runstatus"
                               << "2";
    QTest::newRow("Completed") << "Completed"
                               << "Status"
                               << "runstatus"
                               << "3";
}

// Triggers one submenu entry for kPlan and follows it to the database. The spy is created after
// the menu, so building the menu cannot add to the count: one choice must give one signal,
// carrying the project's UID.
void AIProjectDockContextMenuProxyTest::folderSetters()
{
    QFETCH(QString, text);
    QFETCH(QString, submenuTitle);
    QFETCH(QString, column);
    QFETCH(QString, value);
    m_proxy.setModel(m_projects.get());
    m_menu.reset(m_proxy.createContextMenuForUID(kPlan));
    QSignalSpy changed(&m_proxy, &AIProjectDockContextMenuProxy::projectStatusChanged);
    QAction *action = entry(submenuAiprojectdockcontextmenuproxy(m_menu.get(), submenuTitle), text);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(projectValue(m_library.database().db(), QStringLiteral("aiprojects"), kPlan, column),
             value);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), kPlan);
    // The tester runs its checks as soon as it is constructed, so creating it here examines the
    // model in the state the edit left it in.
    QAbstractItemModelTester tester(m_projects.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Toggles the flag both ways: kPlan goes from unset to 1, kMeeting from the 1 stored by init() to
// 0. A new menu is built before each toggle because that is what moves the proxy to the other row.
void AIProjectDockContextMenuProxyTest::flagToggle()
{
    const QSqlDatabase db = m_library.database().db();
    m_proxy.setModel(m_projects.get());
    QSignalSpy changed(&m_proxy, &AIProjectDockContextMenuProxy::projectStatusChanged);
    m_menu.reset(m_proxy.createContextMenuForUID(kPlan));
    entry(submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Folder Type")), QStringLiteral("Flagged"))->trigger();
    QCOMPARE(projectValue(db, QStringLiteral("aiprojects"), kPlan, QStringLiteral("flagged")),
             QStringLiteral("1"));
    m_menu.reset(m_proxy.createContextMenuForUID(kMeeting));
    entry(submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Folder Type")), QStringLiteral("Flagged"))->trigger();
    QCOMPARE(projectValue(db, QStringLiteral("aiprojects"), kMeeting, QStringLiteral("flagged")),
             QStringLiteral("0"));
    QCOMPARE(changed.count(), 2);
    // Without a model only the announcement goes out.
    m_proxy.setModel(nullptr);
    m_proxy.setSelectedFolderTypeToggleFlagging();
    QCOMPARE(changed.count(), 3);
}

// The pick is an index into the Color Marker menu, and the expected number keeps whatever the old
// value held above its last hex digit. For 0x25, Red at index 2 gives 0x20 + 2 = 0x22, and None at
// index 0 gives 0x20.
void AIProjectDockContextMenuProxyTest::colourChoice_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("stored");
    QTest::newRow("blue project, Red") << 1 << kBlue << "aiprojects" << 2 << 0x22;
    QTest::newRow("blue project, None") << 1 << kBlue << "aiprojects" << 0 << 0x20;
    // The text "blue" counts as 0, so Green at index 4 is stored as plain 4.
    QTest::newRow("not a number, Green") << 1 << kOdd << "aiprojects" << 4 << 4;
    QTest::newRow("context, Magenta") << 2 << kHome << "aicontexts" << 7 << 7;
}

// Picks a colour by position, renames the entry before triggering it, and compares the stored
// number. Projects and contexts go through the same steps with different models and tables.
void AIProjectDockContextMenuProxyTest::colourChoice()
{
    QFETCH(int, tab);
    QFETCH(QString, uid);
    QFETCH(QString, table);
    QFETCH(int, pick);
    QFETCH(int, stored);
    m_proxy.setModel(modelFor(tab));
    m_menu.reset(m_proxy.createContextMenuForUID(uid));
    QSignalSpy changed(&m_proxy, &AIProjectDockContextMenuProxy::projectStatusChanged);
    QMenu *colors = submenuAiprojectdockcontextmenuproxy(m_menu.get(), QStringLiteral("Color Marker"));
    QVERIFY(colors);
    // A desktop theme may mark the texts; the entry still knows its colour.
    QAction *chosen = colors->actions().at(pick);
    chosen->setText(QLatin1Char('&') + chosen->text());
    chosen->trigger();
    QCOMPARE(projectValue(m_library.database().db(), table, uid, QStringLiteral("viewsettings")).toInt(),
             stored);
    // A colour choice is announced twice, unlike the entries in folderSetters(), which signal
    // once.
    QCOMPARE(changed.count(), 2);
    // An entry without a colour writes nothing.
    QAction stray(QStringLiteral("Red"));
    m_proxy.colorMarkerSelected(&stray);
    QCOMPARE(projectValue(m_library.database().db(), table, uid, QStringLiteral("viewsettings")).toInt(),
             stored);
}

// The delete and rename signals carry no UID, so the proxy must first ask for the row to be
// selected. All three signals write to one list, which makes their order part of the comparison:
// select, delete, select, rename.
void AIProjectDockContextMenuProxyTest::commandsCarryTheRow()
{
    m_proxy.setModel(m_projects.get());
    m_menu.reset(m_proxy.createContextMenuForUID(kPhase));
    QStringList order;
    connect(&m_proxy, &AIProjectDockContextMenuProxy::selectLibraryRowRequested, this,
            [&order](const QString &uid) { order << QStringLiteral("select ") + uid; });
    connect(&m_proxy, &AIProjectDockContextMenuProxy::delSelectedItem, this,
            [&order]() { order << QStringLiteral("delete"); });
    connect(&m_proxy, &AIProjectDockContextMenuProxy::editCurrentItem, this,
            [&order]() { order << QStringLiteral("rename"); });
    entry(m_menu.get(), QStringLiteral("&Delete Project"))->trigger();
    entry(m_menu.get(), QStringLiteral("Rename"))->trigger();
    QCOMPARE(order, (QStringList{QStringLiteral("select ") + kPhase, QStringLiteral("delete"),
                                 QStringLiteral("select ") + kPhase, QStringLiteral("rename")}));

    QSignalSpy inspector(&m_proxy, &AIProjectDockContextMenuProxy::showInspector);
    QSignalSpy add(&m_proxy, &AIProjectDockContextMenuProxy::addProjectFromTemplate);
    entry(m_menu.get(), QStringLiteral("Properties..."))->trigger();
    entry(m_menu.get(), QStringLiteral("Add Project from Template..."))->trigger();
    QCOMPARE(inspector.count(), 1);
    QCOMPARE(add.count(), 1);
    // The entry for emptying the trash exists in this row's menu alone, hence the new menu.
    m_menu.reset(m_proxy.createContextMenuForUID(QStringLiteral("GLOBAL DELETED")));
    QSignalSpy empty(&m_proxy, &AIProjectDockContextMenuProxy::emptyTrash);
    entry(m_menu.get(), QStringLiteral("&Empty Trash"))->trigger();
    QCOMPARE(empty.count(), 1);
}

// Checks the proxy at its limits. Without a model a menu can still be built, row values are
// invalid, the folder type is empty, and setting a type gives no signal. With a model but a UID it
// does not know, setting a status is still announced once.
void AIProjectDockContextMenuProxyTest::withoutModel()
{
    m_menu.reset(m_proxy.createContextMenuForUID(kPlan));
    QVERIFY(!m_proxy.currentRowValue(4).isValid());
    QCOMPARE(m_proxy.selectedFolderType(), QString());
    QSignalSpy changed(&m_proxy, &AIProjectDockContextMenuProxy::projectStatusChanged);
    m_proxy.setSelectedFolderTypeMeeting();
    QCOMPARE(changed.count(), 0);
    m_proxy.setModel(m_projects.get());
    // Sets the row directly, without building a menu for it.
    m_proxy.setCurrentUID(QStringLiteral("P NOWHERE"));
    m_proxy.setSelectedFolderStatusRed();
    QCOMPARE(changed.count(), 1);
}

// The moc include has to follow because the Q_OBJECT class is defined in this source file and not
// in a header.
KESTRUNE_TEST(AIProjectDockContextMenuProxyTest)
#include "aiprojectdockcontextmenuproxytest.moc"
