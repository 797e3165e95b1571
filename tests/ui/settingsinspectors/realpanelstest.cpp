/*
 * Drives the settings panels in a live QML window with mouse clicks and typed keys, then checks
 * the items' properties and the database rows behind them. Before each test function, and each
 * data row of one, init builds a fresh database, model, engine and view, and cleanup takes them
 * down again. The scene reaches the view through the context property QtHandler, while the tests
 * reach the scene through item names. Stored values are read back with separate SQL queries, so
 * the checks don't depend on what the model shows. QML warnings gather during a run, and several
 * tests end by requiring that there were none.
 */
#include "app/qmlnames.h"
#include "app/xatheme.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/kitchenfixture.h"
#include "support/projectbuilder.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace KitchenFixture;
namespace panel = QmlNames::SettingsInspectors;

// The program's own settings panels with the controller: every value it
// writes exists on them, and clicks and typing in them reach the database.
class RealPanelsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelsCarryEveryValueTheControllerWrites();
    void projectPanelShowsAndStoresItsValues();
    void contextPanelStoresATypedZip();
    void notePreviewShowsTheTextOnly_data();
    void notePreviewShowsTheTextOnly();
    void participantPickerLinksAndMakesPeople();
    void parentPickersMoveTheShownEntry_data();
    void parentPickersMoveTheShownEntry();

private:
    QString stored(const QString &table, const QString &column, const QString &uid) const;
    // The live owners of the kitchen project, by name.
    QStringList owners() const;
    QQuickItem *item(const QString &name) const;
    void click(QQuickItem *target);

    // Declared in the order they build on each other. Members are destroyed in reverse order, so
    // even without cleanup the view would go first and the database last.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Borrowed from the engine, which owns its root objects; it must not be used once m_engine is
    // reset.
    QQuickWindow *m_window = nullptr;
    QStringList m_warnings;
};

// A failed check returns from here at once, and Qt Test then skips the test function itself. The
// members after that point stay null, which cleanup copes with because resetting an empty pointer
// does nothing.
void RealPanelsTest::init()
{
    // Settings outlive a test function: the participant test writes the window style there, and
    // without this the next run would start in whatever look was left behind.
    QSettings().clear();
    m_warnings.clear();
    // On the program's own connection: the library's lists, which the
    // parent pickers move entries in, are made on it.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    const QString error = KitchenFixture::populate(db, Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Bob and Alice become the two owners that the pill and picker tests start from. Type O on the
    // link is what owners() filters on.
    QVERIFY(ContextBuilder(db, QStringLiteral("C BOB")).subject(QStringLiteral("Bob")).insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O BOB"), kProject, QStringLiteral("C BOB"))
                .type(QStringLiteral("O"))
                .insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O ALICE"), kProject, kAlice)
                .type(QStringLiteral("O"))
                .insert());
    TaskViewParameters parameters(kProject);
    parameters.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(db, parameters);

    kestrune::test::registerTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    kestrune::test::addImportPaths(*m_engine);
    // Connected before the load, so warnings raised while the scene is being created are caught
    // too and can be printed if no root object results.
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &e : errors)
            m_warnings.append(e.toString());
    });
    // The view must exist and carry its name in the root context before the load, because bindings
    // in the scene are evaluated while it is created and would not find QtHandler otherwise.
    m_view = std::make_unique<AIActionMapWidget>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_view.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/settingstest/TestRealPanels.qml")));
    QVERIFY2(!m_engine->rootObjects().isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    // Clicks and keys are sent to this window later, so the tests wait until it is really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    // The second argument tells the kinds apart throughout these tests: 0 shows a project, 1 a
    // context.
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setReadOnlyMode(false);
}

// The order matters: the view was handed plain pointers to the engine, window and model, so it
// goes first. The window dies with the engine and its pointer is cleared right after. The database
// goes last, since the model works on its connection.
void RealPanelsTest::cleanup()
{
    m_view.reset();
    m_engine.reset();
    m_window = nullptr;
    m_model.reset();
    m_database.reset();
}

// Reads one column of one row. Table and column names are pasted into the text because SQL can
// bind values only, so callers must pass fixed names. A NULL comes back as an empty string, while
// a missing row or a failed query gives "<no row>", so the two can't be mixed up.
QString RealPanelsTest::stored(const QString &table, const QString &column, const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

// Sorted by subject, so results can be compared with a fixed list whatever the order of linking. A
// link whose deleted_flag is NULL counts as live, and one without a matching context drops out
// through the join. A failed query gives an empty list.
QStringList RealPanelsTest::owners() const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select c.subject from aiprojectcontext l join aicontexts c on c.uid = l.contextuid"
                                 " where l.projectuid = ? and l.type = 'O' and coalesce(l.deleted_flag, 0) = 0"
                                 " order by c.subject"));
    query.addBindValue(kProject);
    QStringList names;
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

// Searches from the window's content item downwards. Tests use a null result as the sign that a
// picker is closed, so a name has to belong to one item at a time.
QQuickItem *RealPanelsTest::item(const QString &name) const
{
    return kestrune::test::findItem(m_window->contentItem(), name);
}

// Clicks the middle of the item: one 40 wide and 20 high is hit at its own point (20, 10), mapped
// to the scene. The checks return from this helper only, so after a failed one the calling test is
// marked failed but carries on with its next line.
void RealPanelsTest::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY(target->isVisible());
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Looks names up in the meta-object and not by reading the property, because QObject::setProperty
// takes an undeclared name without complaint and merely adds a dynamic property. A renamed QML
// property would otherwise go unnoticed.
void RealPanelsTest::panelsCarryEveryValueTheControllerWrites()
{
    QQuickItem *project = item(QLatin1String(panel::projectPanel));
    QQuickItem *context = item(QLatin1String(panel::contextPanel));
    QVERIFY(project);
    QVERIFY(context);
    for (const char *name : panel::projectProperties)
        QVERIFY2(project->metaObject()->indexOfProperty(name) >= 0, name);
    // A pill row needs both halves: the count property on the panel and the row item somewhere in
    // the scene.
    for (const panel::PillRow &row : panel::projectPillRows) {
        QVERIFY2(project->metaObject()->indexOfProperty(row.count) >= 0, row.count);
        QVERIFY2(item(QLatin1String(row.row)), row.row);
    }
    for (const char *name : panel::contextProperties)
        QVERIFY2(context->metaObject()->indexOfProperty(name) >= 0, name);
    for (QQuickItem *p : {project, context}) {
        QVERIFY(p->metaObject()->indexOfProperty(panel::itemIsLoading) >= 0);
        // indexOfMethod matches the whole normalised signature. Untyped parameters of QML
        // functions appear as QVariant, hence pasteText(QVariant).
        for (const char *function : {"initUIFromValues()", "editTitle()", "deactivateEdit()",
                                     "activateFirstInputOnPanel()", "reviewAllDataForChanges()", "hasSelectedText()",
                                     "selectedText()", "deleteSelectedText()", "pasteText(QVariant)", "undo()",
                                     "redo()", "isUndoAvailable()", "isRedoAvailable()", "selectAll()"})
            QVERIFY2(p->metaObject()->indexOfMethod(function) >= 0, function);
    }
}

void RealPanelsTest::projectPanelShowsAndStoresItsValues()
{
    m_view->reloadValuesForProjectSettingsInspector();
    QQuickItem *parentLabel = item(QStringLiteral("projectParentLabel"));
    QVERIFY(parentLabel);
    // The kitchen project has no parent, and the label shows this text in place of a parent's
    // name.
    QCOMPARE(parentLabel->property("text").toString(), QStringLiteral("Top Level Project"));
    QCOMPARE(item(QStringLiteral("projectTitleInput"))->property("currentText").toString(),
             QStringLiteral("Kitchen renovation"));
    QQuickItem *owners = item(QStringLiteral("extProjectInspectorRACI_O_PillRect"));
    // One child item for each linked owner, Alice and Bob. The width check after it catches pills
    // that exist but take up no room.
    QCOMPARE(owners->childItems().size(), 2);
    QVERIFY(owners->childItems().at(0)->width() > 0);

    // The "Folder" tab, the red light and a start date in the calendar.
    click(kestrune::test::findItem(item(QStringLiteral("projectCategoryTabs")), QStringLiteral("tab1")));
    // The digit in the item's name is the value stored: tab1 gives category 1, and segment2 below
    // gives status 2. Both are compared without waiting, so the write has to be done by the time
    // the click returns.
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("category"), kProject), QStringLiteral("1"));
    click(kestrune::test::findItem(item(QStringLiteral("projectTrafficLight")), QStringLiteral("segment2")));
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("status"), kProject), QStringLiteral("2"));
    click(item(QStringLiteral("projectStartDateButton")));
    QQuickItem *calendar = item(QStringLiteral("projectCalendarPicker"));
    // The calendar may need a few turns of the event loop to appear, and click refuses an
    // invisible target.
    QTRY_VERIFY(calendar->isVisible());
    click(kestrune::test::findItem(calendar, QStringLiteral("setButton")));
    QVERIFY(!stored(QStringLiteral("aiprojects"), QStringLiteral("start_dt"), kProject).isEmpty());
    // No day was picked, so the button takes the date the calendar opened on. Only its year is
    // compared, with today's, and it is read from the panel to show that the stored date came back
    // there.
    QCOMPARE(item(QLatin1String(panel::projectPanel))->property("projectStartYear").toInt(), QDate::currentDate().year());
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void RealPanelsTest::contextPanelStoresATypedZip()
{
    // Switches from the kitchen project to the store, a context, before the context panel is
    // filled.
    m_view->setCurrentProjectUID(kStore, 1);
    m_view->reloadValuesForContextSettingsInspector();
    QCOMPARE(item(QStringLiteral("contextParentLabel"))->property("text").toString(),
             QStringLiteral("Top Level Context"));
    QQuickItem *zip = item(QStringLiteral("contextInput_adr_zip"));
    click(zip);
    // Typing must wait for the field to enter editing; keys sent earlier would not reach it.
    QTRY_VERIFY(zip->property("isEditing").toBool());
    // A QByteArray iterates over the five digits only. Looping over a bare string literal would
    // also send its closing zero byte.
    for (const char key : QByteArrayLiteral("10115"))
        QTest::keyClick(m_window, key);
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("adr_zip"), kStore), QStringLiteral("10115"));
    // The panel's own property has to follow the stored value, not just the text in the field.
    QCOMPARE(item(QLatin1String(panel::contextPanel))->property("context_adr_zip").toString(), QStringLiteral("10115"));
    // The kind tabs: "Location".
    click(kestrune::test::findItem(item(QStringLiteral("contextKindTabs")), QStringLiteral("tab2")));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("type"), kStore), QStringLiteral("2"));
}

// A note written in the note window is stored as a whole HTML document, its
// style sheet in its head; the panel's preview shows the note's words, on
// one line, and nothing of the markup.
void RealPanelsTest::notePreviewShowsTheTextOnly_data()
{
    // viewType both selects the kind of entry to show and decides which panel is filled; preview
    // names the item whose text is read.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("viewType");
    QTest::addColumn<QString>("preview");
    QTest::newRow("project") << "aiprojects" << kProject << 0 << "projectNotePreview";
    QTest::newRow("context") << "aicontexts" << kStore << 1 << "contextNotePreview";
}

void RealPanelsTest::notePreviewShowsTheTextOnly()
{
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(int, viewType);
    QFETCH(QString, preview);
    QTextDocument document;
    // Two paragraphs and an entity: the preview must turn &amp; into a plain & and join the
    // paragraphs with one space, giving "Buy compost & seeds in spring". toHtml then wraps this in
    // the full document that gets stored.
    document.setHtml(QStringLiteral("<p>Buy compost &amp; seeds</p><p>in spring</p>"));
    QSqlQuery query(m_database->db());
    // Written straight into the table, before the entry is shown and filled.
    query.prepare(QStringLiteral("update %1 set comment = ? where uid = ?").arg(table));
    query.addBindValue(document.toHtml());
    query.addBindValue(uid);
    QVERIFY(query.exec());
    m_view->setCurrentProjectUID(uid, viewType);
    if (viewType == 0)
        m_view->reloadValuesForProjectSettingsInspector();
    else
        m_view->reloadValuesForContextSettingsInspector();
    QQuickItem *shown = item(preview);
    QVERIFY(shown);
    QCOMPARE(shown->property("text").toString(), QStringLiteral("Buy compost & seeds in spring"));
}

void RealPanelsTest::participantPickerLinksAndMakesPeople()
{
    m_view->reloadValuesForProjectSettingsInspector();
    QCOMPARE(owners(), QStringList({QStringLiteral("Alice"), QStringLiteral("Bob")}));

    // "+" beside Owner opens the contexts with the project's owners ticked,
    click(item(QStringLiteral("extProjectInspectorRACI_O_PillRect_add")));
    QQuickItem *picker = nullptr;
    // The lookup sits inside the polled condition, so it is repeated until the list exists and has
    // rows. Three is the least to expect: Alice, Bob and the store are all contexts.
    QTRY_VERIFY((picker = item(QStringLiteral("projectSettingsContextPicker_O")))
                && picker->property("rowCount").toInt() >= 3);
    QQuickItem *bob = kestrune::test::findItem(picker, QStringLiteral("contextRow_Bob"));
    QVERIFY(bob);
    // What is typed reads on the field in either look.
    for (const bool dark : {true, false}) {
        // The setting is changed first and the theme registered after it, with the picker still
        // open. The light look comes last, so the rest of the test runs in it.
        QSettings().setValue(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"),
                             dark ? XATheme::kDarkWindowStyle : 0);
        kestrune::test::registerTheme();
        const QColor ink =
            kestrune::test::findItem(picker, QStringLiteral("contextPickerSearchField"))->property("color").value<QColor>();
        const QColor field =
            kestrune::test::findItem(picker, QStringLiteral("contextPickerSearchFrame"))->property("color").value<QColor>();
        QVERIFY2(kestrune::test::contrastRatio(ink, field) >= 4.5,
                 qPrintable(QStringLiteral("%1 look: %2 on %3").arg(dark ? "dark" : "light", ink.name(), field.name())));
    }

    // a click on a ticked one unlinks it,
    click(bob);
    QTRY_COMPARE(owners(), QStringList({QStringLiteral("Alice")}));
    // Besides the link in the database, the panel's pill count must follow: it goes from 2 to 1
    // here and back to 2 once Carol is added.
    QTRY_COMPARE(item(QLatin1String(panel::projectPanel))->property("raci_O_PillCount").toInt(), 1);

    // and a name typed into the open list with Return makes that person an
    // owner.
    QTRY_VERIFY((picker = item(QStringLiteral("projectSettingsContextPicker_O"))) && picker->hasActiveFocus());
    // The picker was looked up again and has the focus by now, so the keys go to the open list.
    for (const char key : QByteArrayLiteral("Carol"))
        QTest::keyClick(m_window, key);
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE(owners(), QStringList({QStringLiteral("Alice"), QStringLiteral("Carol")}));
    QTRY_COMPARE(item(QLatin1String(panel::projectPanel))->property("raci_O_PillCount").toInt(), 2);
    // The list stays open and shows the new person among the others.
    picker = item(QStringLiteral("projectSettingsContextPicker_O"));
    QVERIFY(picker);
    QTRY_VERIFY(kestrune::test::findItem(picker, QStringLiteral("contextRow_Carol")));
    // The parent row's list opens in its place, not beside it.
    click(item(QStringLiteral("projectParentRow")));
    QTRY_VERIFY(item(QStringLiteral("projectSettingsParentPicker")));
    // Checked without waiting: once the parent list is there, the owner list must already be gone.
    QVERIFY(!item(QStringLiteral("projectSettingsContextPicker_O")));
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void RealPanelsTest::parentPickersMoveTheShownEntry_data()
{
    // shown is the entry to move, row the item that opens the list, and pickedRow the line clicked
    // in it. parent is the UID then expected in super_uid, and label the text the panel should
    // show afterwards.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("pickedRow");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("label");
    // Project lines in the list are named by UID, context lines by subject. The QString around the
    // joined name makes it fit the column even where + yields a string builder type.
    QTest::newRow("a project below another") << kProject << 0 << "projectParentRow"
                                             << "projectSettingsParentPicker"
                                             << QString(QStringLiteral("projectRow_") + kGarden) << kGarden
                                             << "Part of Garden";
    QTest::newRow("a context below another") << kStore << 1 << "contextParentRow"
                                             << "contextSettingsParentPicker"
                                             << "contextRow_Alice" << kAlice << "Part of Alice";
}

void RealPanelsTest::parentPickersMoveTheShownEntry()
{
    QFETCH(QString, shown);
    QFETCH(int, loadflag);
    QFETCH(QString, row);
    QFETCH(QString, picker);
    QFETCH(QString, pickedRow);
    QFETCH(QString, parent);
    QFETCH(QString, label);
    const bool project = loadflag == 0;
    // Garden is added only for the project row. The context row moves the store below Alice, who
    // already comes with the fixture.
    if (project)
        QVERIFY(ProjectBuilder(m_database->db(), kGarden).name(QStringLiteral("Garden")).insert());
    m_view->setCurrentProjectUID(shown, loadflag);
    if (project)
        m_view->reloadValuesForProjectSettingsInspector();
    else
        m_view->reloadValuesForContextSettingsInspector();

    // The parent row opens the list of possible parents,
    click(item(row));
    QQuickItem *list = nullptr;
    // Waits for the picked line too, because the list may be there before its lines are.
    QTRY_VERIFY((list = item(picker)) && kestrune::test::findItem(list, pickedRow));
    // and a click on one moves the shown entry below it, closes the list and
    // shows the new place.
    click(kestrune::test::findItem(list, pickedRow));
    const QString table = project ? QStringLiteral("aiprojects") : QStringLiteral("aicontexts");
    QTRY_COMPARE(stored(table, QStringLiteral("super_uid"), shown), parent);
    // The item must be gone altogether, not just hidden, since a hidden one would still be found
    // by name.
    QTRY_VERIFY(!item(picker));
    const QString labelName = project ? QStringLiteral("projectParentLabel") : QStringLiteral("contextParentLabel");
    QTRY_COMPARE(item(labelName)->property("text").toString(), label);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

KESTRUNE_TEST(RealPanelsTest)

#include "realpanelstest.moc"
