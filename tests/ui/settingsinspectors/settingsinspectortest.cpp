/*
 * Calls the view's methods directly, without mouse or keyboard, and checks what each call leaves
 * in the database, on the panels and in the signals sent. The scene's panels keep a count of their
 * fills in initCount, which lets the tests tell a change that refills the panel from one that only
 * reports through projectInvalidated or contextInvalidated, and both from a refused call. Before
 * each test function, and each data row of one, init builds the same kitchen data anew, with two
 * owners and a postal code, so counts start from zero. The shown entry is set first and the fill
 * asked for after it.
 */
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/screen/qmlscene.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/panelitem.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The project and context settings panels: their fill, their setters with
// guards and follow-ups, pills, note clearing, progress entries and dates.
class SettingsInspectorTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fillsTheKitchenProject();
    void fillGivesTheStartDateMonthFromZero();
    void projectSetters_data();
    void projectSetters();
    void viewStyleSettersWriteTheSettingsAndRefill();
    void pillRemovalMarksTheLinkAndRebuildsTheRows();
    void readOnlyRenameChangesNothing();
    void clearingANote_data();
    void clearingANote();
    void progressEntries();
    void projectDatesAreStoredAsUTC_data();
    void projectDatesAreStoredAsUTC();
    void projectCalendarSetsAndClears();
    void contextPanelFillAndKind();
    void contextTextFields();
    void contextPanelBuildsNoPillsBehindAHiddenProjectPanel();

private:
    // isNull, where given, tells a NULL column from an empty string, which look alike in the
    // returned text.
    QString stored(const QString &table, const QString &column, const QString &uid, bool *isNull = nullptr) const;
    void showContext(const QString &uid);
    QQuickItem *projectPanel() const;
    QQuickItem *contextPanel() const;
    QStringList pillSubjects(const char *rowName) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Owned by the engine as its root object, so it goes out of use together with m_engine.
    QQuickWindow *m_window = nullptr;
};

// Builds the data, then the model on it, then the scene, and connects all of them in the view. The
// window is not waited for, as no test here sends input to it.
void SettingsInspectorTest::init()
{
    // The view style test writes settings under the project's UID; clearing them keeps its values
    // out of the other tests.
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    const QString error = KitchenFixture::populate(db, Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Two owners of the kitchen, and the store's postal code.
    QVERIFY(ContextBuilder(db, QStringLiteral("C BOB")).subject(QStringLiteral("Bob")).insert());
    // These two links give the pill row its Alice and Bob, and the UID "L O BOB" is the one the
    // pill removal test looks for later.
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O BOB"), kProject, QStringLiteral("C BOB"))
                .type(QStringLiteral("O"))
                .insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O ALICE"), kProject, kAlice)
                .type(QStringLiteral("O"))
                .insert());
    QSqlQuery zip(db);
    // The UID is spelled out and has to stay the one behind kStore, whose postal code later tests
    // expect to be 80331. An update that matches no row still succeeds, so this check alone would
    // not show a mismatch.
    QVERIFY(zip.exec(QStringLiteral("update aicontexts set adr_zip = '80331' where uid = 'C STORE'")));

    TaskViewParameters parameters(kProject);
    parameters.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(db, parameters);

    kestrune::test::registerTheme();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    kestrune::test::addImportPaths(*m_engine);
    m_engine->load(QUrl(QStringLiteral("qrc:/settingstest/TestSettingsScene.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);

    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setModel(m_model.get(), false);
    // Choosing the entry does not fill its panel: initCount is still 0 after this, and the setter
    // test relies on it. Tests that need the values ask for a fill themselves.
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setReadOnlyMode(false);
}

// Taken down from the user to the used: the view holds plain pointers to engine, window and model,
// and the model needs the database's connection until it is gone.
void SettingsInspectorTest::cleanup()
{
    m_view.reset();
    m_engine.reset();
    m_window = nullptr;
    m_model.reset();
    m_database.reset();
}

// Names go into the SQL text and only the UID is bound, so table and column must be fixed names.
// When there is no row, isNull is left as the caller set it. Callers therefore start it at the
// opposite of what they expect: false before a NULL is looked for, true before an empty string is.
QString SettingsInspectorTest::stored(const QString &table, const QString &column, const QString &uid,
                                      bool *isNull) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    if (isNull)
        *isNull = query.value(0).isNull();
    return query.value(0).toString();
}

// The 1 marks the UID as a context's; 0 would make it a project's.
void SettingsInspectorTest::showContext(const QString &uid)
{
    m_view->setCurrentProjectUID(uid, 1);
}

// Finds the panel by object name at any depth, visible or not, so hidden panels can be inspected
// too. The result is null if the scene has no such item.
QQuickItem *SettingsInspectorTest::projectPanel() const
{
    return m_window->findChild<QQuickItem *>(QStringLiteral("mapExtPSInspectorDetails"));
}

QQuickItem *SettingsInspectorTest::contextPanel() const
{
    return m_window->findChild<QQuickItem *>(QStringLiteral("mapExtCSInspectorDetails"));
}

// Lists the subjects in the row's child order, so a test checks the order of the pills along with
// their number. An empty list means a row without pills, and "<no row>" a row that isn't in the
// scene.
QStringList SettingsInspectorTest::pillSubjects(const char *rowName) const
{
    QStringList subjects;
    auto *row = m_window->findChild<QQuickItem *>(QLatin1String(rowName));
    if (!row)
        return {QStringLiteral("<no row>")};
    const QList<QQuickItem *> pills = row->childItems();
    for (QQuickItem *pill : pills)
        subjects.append(pill->property("pillSubject").toString());
    return subjects;
}

// Covers a project with next to nothing set, so most expected values are the empty ones: empty
// strings, zeros and false. Only the owners, linked in init, give something to count.
void SettingsInspectorTest::fillsTheKitchenProject()
{
    QQuickItem *panel = projectPanel();
    QVERIFY(panel);
    m_view->reloadValuesForProjectSettingsInspector();
    QCOMPARE(panel->property("projectUID").toString(), kProject);
    QCOMPARE(panel->property("projectParentUID").toString(), QString());
    QCOMPARE(panel->property("projectParentTitle").toString(), QString());
    // Without a start date all three parts are 0. Month 0 also stands for January, so the year is
    // the part that tells a missing date from a real one.
    QCOMPARE(panel->property("projectStartYear").toInt(), 0);
    QCOMPARE(panel->property("projectStartMonth").toInt(), 0);
    QCOMPARE(panel->property("projectStartDay").toInt(), 0);
    QCOMPARE(panel->property("projectStartDTS").toString(), QString());
    QCOMPARE(panel->property("defaults_taskPriority").toString(), QStringLiteral("0"));
    QCOMPARE(panel->property("displayProjectOnDashboard").toBool(), false);
    QCOMPARE(panel->property("raci_O_PillCount").toInt(), 2);
    // Only links of type O exist, so the other eight rows must come out at 0 and not pick up the
    // owners.
    for (const char *count : {"raci_B_PillCount", "raci_P_PillCount", "raci_T_PillCount", "defaultsContextPillCount",
                              "defaults_raci_R_PillCount", "defaults_raci_A_PillCount", "defaults_raci_C_PillCount",
                              "defaults_raci_I_PillCount"})
        QCOMPARE(panel->property(count).toInt(), 0);
    QCOMPARE(pillSubjects("extProjectInspectorRACI_O_PillRect"),
             QStringList({QStringLiteral("Alice"), QStringLiteral("Bob")}));
    // Loading while the values were written, done once the panel took them.
    QCOMPARE(panel->property("initCount").toInt(), 1);
    QCOMPARE(panel->property("loadingAtInit").toBool(), true);
    QCOMPARE(panel->property("itemIsLoading").toBool(), false);

    // On the dashboard now; a second fill leaves no stale pills.
    m_view->setProjectDashboard(kProject, true);
    m_view->reloadValuesForProjectSettingsInspector();
    QCOMPARE(panel->property("displayProjectOnDashboard").toBool(), true);
    // Polled, because items that were replaced may leave the row only once the event loop runs.
    // Four pills would mean the old pair stayed.
    QTRY_COMPARE(pillSubjects("extProjectInspectorRACI_O_PillRect").size(), 2);
}

void SettingsInspectorTest::fillGivesTheStartDateMonthFromZero()
{
    // Noon UTC is still the 15th in any zone from -12:00 up to just below +12:00, so the expected
    // day hardly depends on where the test runs.
    QVERIFY(m_model->setProjectStartDTSForProjectUID(kProject, QStringLiteral("2026-01-15 12:00:00 +0000")));
    m_view->reloadValuesForProjectSettingsInspector();
    QQuickItem *panel = projectPanel();
    QCOMPARE(panel->property("projectStartYear").toInt(), 2026);
    // January is 0, while the day counts from one: 2026-01-15 gives 2026, 0 and 15. The calendar
    // setters take months the same way.
    QCOMPARE(panel->property("projectStartMonth").toInt(), 0);
    QCOMPARE(panel->property("projectStartDay").toInt(), 15);
    QVERIFY(!panel->property("projectStartDTS").toString().isEmpty());
}

// Each row names a setter to call by name, the column it writes and the text expected there.
// refills separates the two kinds of follow-up: false for setters that send projectInvalidated,
// true for those that fill the panel again.
void SettingsInspectorTest::projectSetters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("readOnlyGuard");
    QTest::addColumn<bool>("refills");
    QTest::newRow("name") << "setNameForProject"
                          << "name"
                          << "Kitchen 2" << true << false;
    QTest::newRow("flag") << "setFlaggedForProject"
                          << "flagged"
                          << "1" << true << false;
    QTest::newRow("run status") << "setRunStatusForProject"
                                << "runstatus"
                                << "1" << true << false;
    QTest::newRow("traffic light") << "setStatusForProject"
                                   << "status"
                                   << "2" << true << false;
    QTest::newRow("colour") << "setViewSettingsForProject"
                            << "viewsettings"
                            << "4" << true << false;
    QTest::newRow("category") << "setCategoryForProject"
                              << "category"
                              << "1" << true << false;
    // From here on the rows concern defaults for tasks. They fill the panel anew and send no
    // signal.
    QTest::newRow("defaults") << "setDefaultsBehaviourForProject"
                              << "defaults_behaviour"
                              << "2" << true << true;
    QTest::newRow("priority") << "setDefaultsTaskPriorityForProject"
                              << "task_priority"
                              << "3" << true << true;
    QTest::newRow("task type") << "setDefaultsTaskAIDTypeForProject"
                               << "task_type"
                               << "2" << true << true;
}

// Runs one setter three ways: with an empty UID, in read-only mode and properly. The first two
// must leave the column, the signal count and the fill count alone, so that the changes seen
// afterwards come from the last call only.
void SettingsInspectorTest::projectSetters()
{
    QFETCH(QString, setter);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    QFETCH(bool, readOnlyGuard);
    QFETCH(bool, refills);
    // Read before the first call, because the refused calls are checked against the value that was
    // there and not against a fixed one.
    const QString before = stored(QStringLiteral("aiprojects"), column, kProject);
    QQuickItem *panel = projectPanel();
    QSignalSpy invalidated(m_view.get(), &AIActionMapWidget::projectInvalidated);
    // invokeMethod finds a method by name and argument types, so text, bool and int setters need a
    // branch each. The number is made from the expected text: for priority "3" becomes 3 and must
    // be stored as "3", while the flag is sent as true and stored as "1". If no method matched,
    // nothing would be called and the last comparison would show it.
    const auto call = [&](const QString &uid) {
        const QByteArray member = setter.toLatin1();
        if (setter == QLatin1String("setNameForProject"))
            QMetaObject::invokeMethod(m_view.get(), member.constData(), Q_ARG(QString, uid), Q_ARG(QString, expected));
        else if (setter == QLatin1String("setFlaggedForProject"))
            QMetaObject::invokeMethod(m_view.get(), member.constData(), Q_ARG(QString, uid), Q_ARG(bool, true));
        else
            QMetaObject::invokeMethod(m_view.get(), member.constData(), Q_ARG(QString, uid),
                                      Q_ARG(int, expected.toInt()));
    };

    // An empty UID, and read-only mode, change and report nothing.
    call(QString());
    if (readOnlyGuard) {
        // Switched back right after the call, otherwise the proper call below would be refused as
        // well.
        m_view->setReadOnlyMode(true);
        call(kProject);
        m_view->setReadOnlyMode(false);
    }
    QCOMPARE(stored(QStringLiteral("aiprojects"), column, kProject), before);
    QCOMPARE(invalidated.count(), 0);
    QCOMPARE(panel->property("initCount").toInt(), 0);

    call(kProject);
    QCOMPARE(stored(QStringLiteral("aiprojects"), column, kProject), expected);
    // The two follow-ups exclude each other: either one more fill and no signal, or one signal
    // carrying the project's UID and no fill.
    if (refills) {
        QCOMPARE(invalidated.count(), 0);
        QCOMPARE(panel->property("initCount").toInt(), 1);
    } else {
        QCOMPARE(invalidated.count(), 1);
        QCOMPARE(invalidated.at(0).at(0).toString(), kProject);
        QCOMPARE(panel->property("initCount").toInt(), 0);
    }
}

// These two values live in QSettings and not in the database, under a fixed key followed by the
// project's UID, so each project has its own pair.
void SettingsInspectorTest::viewStyleSettersWriteTheSettingsAndRefill()
{
    QQuickItem *panel = projectPanel();
    // An empty UID stops the setter before the refill, which the count of 0 shows.
    m_view->setDefaultViewStyleEnabledForProject(QString(), 1);
    QCOMPARE(panel->property("initCount").toInt(), 0);
    m_view->setDefaultViewStyleEnabledForProject(kProject, 1);
    m_view->setDefaultViewStyleForProject(kProject, 4);
    QCOMPARE(QSettings().value(QStringLiteral("DefaultViewStyleEnabledForProject-") + kProject).toInt(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("DefaultViewStyleForProject-") + kProject).toInt(), 4);
    // One fill for each of the two proper calls. The panel's properties below then prove that a
    // fill reads the settings just written.
    QCOMPARE(panel->property("initCount").toInt(), 2);
    QCOMPARE(panel->property("projectDefaultViewStyleBehaviour").toInt(), 1);
    QCOMPARE(panel->property("projectDefaultViewStyle").toInt(), 4);
}

// Removing a pill keeps the link's row and sets its deleted_flag to 1. The arguments are the
// context, the link type and the project, in that order.
void SettingsInspectorTest::pillRemovalMarksTheLinkAndRebuildsTheRows()
{
    QQuickItem *panel = projectPanel();
    m_view->reloadValuesForProjectSettingsInspector();
    QCOMPARE(panel->property("raci_O_PillCount").toInt(), 2);
    m_view->removeContextForTypeFromProject(QStringLiteral("C BOB"), QStringLiteral("O"), kProject);
    QCOMPARE(stored(QStringLiteral("aiprojectcontext"), QStringLiteral("deleted_flag"), QStringLiteral("L O BOB")),
             QStringLiteral("1"));
    QCOMPARE(panel->property("raci_O_PillCount").toInt(), 1);
    // The explicit reload made one fill and the removal the second, so removing a pill must refill
    // the panel by itself.
    QCOMPARE(panel->property("initCount").toInt(), 2);
    // The count above is right at once, but the row is polled, since the removed pill may linger
    // until the event loop runs.
    QTRY_COMPARE(pillSubjects("extProjectInspectorRACI_O_PillRect"), QStringList({QStringLiteral("Alice")}));
}

// Tries one writer of each sort in read-only mode: project name, context name, context text field
// and task progress. The expected values are those the fixture and init put there, so any write
// that got through would differ.
void SettingsInspectorTest::readOnlyRenameChangesNothing()
{
    QSignalSpy invalidated(m_view.get(), &AIActionMapWidget::projectInvalidated);
    m_view->setReadOnlyMode(true);
    m_view->setNameForProject(kProject, QStringLiteral("Bathroom"));
    m_view->setNameForContext(kStore, QStringLiteral("Shop"));
    m_view->setTextFieldForContext(kStore, QStringLiteral("adr_zip"), QStringLiteral("1"));
    m_view->addProgress(kTiles, 50, QStringLiteral("half"));
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("name"), kProject),
             QStringLiteral("Kitchen renovation"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("subject"), kStore), QStringLiteral("Hardware store"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("adr_zip"), kStore), QStringLiteral("80331"));
    // The fixture brings no progress entries, so 0 means that addProgress added none.
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitemprogress")), 0);
    QCOMPARE(invalidated.count(), 0);
}

// answer is the reply given to the question: 1 confirms, 0 cancels. Cancelling is tried for the
// project only.
void SettingsInspectorTest::clearingANote_data()
{
    QTest::addColumn<bool>("contextList");
    QTest::addColumn<int>("answer");
    QTest::newRow("project, cancel") << false << 0;
    QTest::newRow("project, clear") << false << 1;
    QTest::newRow("context, clear") << true << 1;
}

// Sets up a stored note and a differing edit that is still pending, then asks for the note to be
// cleared. Cancelling must keep both as they are; confirming must empty the column and leave no
// edit pending that could be written over it later.
void SettingsInspectorTest::clearingANote()
{
    QFETCH(bool, contextList);
    QFETCH(int, answer);
    const QString uid = contextList ? kStore : kProject;
    const QString table = contextList ? QStringLiteral("aicontexts") : QStringLiteral("aiprojects");
    if (contextList) {
        showContext(uid);
        QVERIFY(m_model->setContextCommentForContextUID(uid, QStringLiteral("<p>Open 8-20</p>")));
        // Differs from the text stored just before: "Open 8-20" is in the database, "Open 9-18"
        // only waits to be saved.
        m_view->cachedContextCommentChanged(uid, QStringLiteral("<p>Open 9-18</p>"));
    } else {
        QVERIFY(m_model->setProjectCommentForProjectUID(uid, QStringLiteral("<p>Budget 12k</p>")));
        m_view->cachedProjectCommentChanged(uid, QStringLiteral("<p>Budget 14k</p>"));
    }
    QVERIFY(m_view->hasPendingListComment());
    // Holds the stored text, not the pending one, so the cancel case also proves that asking the
    // question did not save the edit.
    const QString before = stored(table, QStringLiteral("comment"), uid);
    // The answers must be lined up before the call that raises the question, and the object has to
    // live until the question has been counted.
    ScriptedDialogs dialogs({answer});
    m_view->clearCommentForProjectOrContext(uid);
    // Polled, so the question may also come up after the call has returned. Exactly one is
    // expected.
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).windowTitle, QStringLiteral("Clear comment"));
    QCOMPARE(dialogs.questions().at(0).okButton, QStringLiteral("Clear comment"));
    QCOMPARE(dialogs.questions().at(0).cancelButton, QStringLiteral("Cancel"));
    if (answer != 1) {
        QCOMPARE(stored(table, QStringLiteral("comment"), uid), before);
        QVERIFY(m_view->hasPendingListComment());
        return;
    }
    QCOMPARE(stored(table, QStringLiteral("comment"), uid), QString());
    QVERIFY(!m_view->hasPendingListComment());
    // The pending edit was saved before the note was emptied: a change-log
    // row for each write.
    QSqlQuery log(m_database->db());
    log.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    log.addBindValue(uid);
    QVERIFY(log.exec() && log.next());
    QVERIFY(log.value(0).toInt() >= 2);
    // Only the panel of the entry's own kind is filled again, once; the other one must stay at 0
    // fills.
    QQuickItem *refilled = contextList ? contextPanel() : projectPanel();
    QQuickItem *untouched = contextList ? projectPanel() : contextPanel();
    QCOMPARE(refilled->property("initCount").toInt(), 1);
    QCOMPARE(untouched->property("initCount").toInt(), 0);
}

// Follows addProgress through the cases that decide which model writes: the shown list, the
// dashboard without a selected panel, and the dashboard with one. Each write adds a row to
// aiitemprogress and sets the task's own percentage, so the rows go 1, 2, 3 while the task goes
// 40, 70, 55.
void SettingsInspectorTest::progressEntries()
{
    // The shown list: written through the shown model.
    m_view->addProgress(kTiles, 40, QStringLiteral("Tiles chosen"));
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitemprogress")), 1);
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("progresspercent"), kTiles), QStringLiteral("40"));
    QSqlQuery entry(m_database->db());
    // Needs no condition, because exactly one entry exists at this point.
    QVERIFY(entry.exec(QStringLiteral("select results, progresspercent from aiitemprogress")));
    QVERIFY(entry.next());
    QCOMPARE(entry.value(0).toString(), QStringLiteral("Tiles chosen"));
    // The dashboard without a selected panel: the shown model again.
    m_view->setCurrentProjectUID(QStringLiteral("INTERNAL PROJECT DASHBOARD"), 0);
    m_view->addProgress(kTiles, 70, QString());
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitemprogress")), 2);
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("progresspercent"), kTiles), QStringLiteral("70"));

    // The dashboard with a selected panel: written through that panel's
    // model, whose row is refreshed; the shown model is left alone.
    ActionModel panelModel(m_database->db(), TaskViewParameters(kProject));
    // The view owns its panels and drops them with its scene.
    auto *panel = new PanelItem;
    // The panel is marked as selected and given its own model as a plain QObject pointer. That
    // model is a local variable here, so the panel must be dropped before the function ends.
    panel->setProperty("uid", kProject);
    panel->setProperty("isSelected", true);
    panel->setProperty("model", QVariant::fromValue<QObject *>(&panelModel));
    m_view->setMapStyle(AIActionMapWidget::DashboardStyle, false);
    m_view->addPanelToScene(panel);
    // Reads the percentage a model shows for the task, apart from what the database holds. A task
    // the model doesn't have gives an invalid index and so 0.
    const auto progressIn = [](const ActionModel &model) {
        const QModelIndex index = model.indexForUID(kTiles, QString());
        return index.sibling(index.row(), ActionModel::ProgressPercentColumn).data().toInt();
    };
    // Kept to compare with after the next write. The database will say 55 by then, and an
    // unchanged value here shows that the shown model was not the one used.
    const int shownBefore = progressIn(*m_model);
    m_view->addProgress(kTiles, 55, QStringLiteral("From the panel"));
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitemprogress")), 3);
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("progresspercent"), kTiles), QStringLiteral("55"));
    QCOMPARE(progressIn(panelModel), 55);
    QCOMPARE(progressIn(*m_model), shownBefore);
    // In read-only mode nothing is written.
    m_view->setReadOnlyMode(true);
    m_view->addProgress(kTiles, 90, QString());
    QCOMPARE(m_database->rowCount(QStringLiteral("aiitemprogress")), 3);
    m_view->setReadOnlyMode(false);
    // Drops the panel while panelModel is still alive; otherwise the panel would be left pointing
    // at a model that is gone.
    m_view->resetSceneView();
}

// field is what dateChanged is told and column the one read back afterwards. "<kept>" is a marker
// for the date that was there before, which the test swaps for the real text.
void SettingsInspectorTest::projectDatesAreStoredAsUTC_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    // 09:00 at five and a half hours ahead of UTC is 03:30 on the same day.
    QTest::newRow("offset +0530") << "start_dt"
                                  << "2026-03-01 09:00:00 +0530"
                                  << "start_dt"
                                  << "2026-03-01 03:30:00 +0000";
    // Written with a colon in the offset, and crossing midnight: 22:00 plus five hours is 03:00 on
    // the next day, so the date moves as well.
    QTest::newRow("offset -05:00") << "end_dt"
                                   << "2026-03-01 22:00:00 -05:00"
                                   << "end_dt"
                                   << "2026-03-02 03:00:00 +0000";
    QTest::newRow("UTC") << "review_dt"
                         << "2026-03-01 09:00:00 +0000"
                         << "review_dt"
                         << "2026-03-01 09:00:00 +0000";
    // An empty text is a valid input and removes the date, unlike the unreadable text in the next
    // row, which must leave the old one in place.
    QTest::newRow("cleared") << "review_dt"
                             << ""
                             << "review_dt"
                             << "";
    QTest::newRow("no date") << "start_dt"
                             << "next Tuesday"
                             << "start_dt"
                             << "<kept>";
    // A name that isn't a date column must not be written, even though the text is a proper date:
    // the project keeps its name.
    QTest::newRow("other field") << "name"
                                 << "2026-03-01 09:00:00 +0000"
                                 << "name"
                                 << "Kitchen renovation";
}

void SettingsInspectorTest::projectDatesAreStoredAsUTC()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    // Start and review date are filled in first, so that the cleared row has something to remove
    // and the kept row something to keep.
    QVERIFY(m_model->setProjectStartDTSForProjectUID(kProject, QStringLiteral("2025-01-01 08:00:00 +0000")));
    QVERIFY(m_model->setProjectReviewDTSForProjectUID(kProject, QStringLiteral("2025-01-01 08:00:00 +0000")));
    m_view->dateChanged(field, text, true);
    if (expected == QLatin1String("<kept>"))
        expected = QStringLiteral("2025-01-01 08:00:00 +0000");
    QCOMPARE(stored(QStringLiteral("aiprojects"), column, kProject), expected);
    // Every call refills the panel; no task is touched.
    QCOMPARE(projectPanel()->property("initCount").toInt(), 1);
}

// Checks the calendar's set and clear calls, first in read-only mode and then for real, counting
// the signals along the way: 0 at first, 2 after setting both dates, 3 after clearing one, 4 after
// a field the calendar doesn't write.
void SettingsInspectorTest::projectCalendarSetsAndClears()
{
    QSignalSpy invalidated(m_view.get(), &AIActionMapWidget::projectInvalidated);
    QQuickItem *panel = projectPanel();
    m_view->setReadOnlyMode(true);
    // Months count from zero here, so 4 and 4 mean the 4th of May.
    m_view->calendarPickerProjectSetDate(QStringLiteral("start_dt"), 2026, 4, 4);
    m_view->calendarPickerProjectClearDate(QStringLiteral("start_dt"));
    m_view->dateChanged(QStringLiteral("start_dt"), QStringLiteral("2026-04-04 09:00:00 +0000"), true);
    m_view->setReadOnlyMode(false);
    QCOMPARE(invalidated.count(), 0);
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("start_dt"), kProject), QString());

    m_view->calendarPickerProjectSetDate(QStringLiteral("start_dt"), 2026, 4, 4);
    m_view->calendarPickerProjectSetDate(QStringLiteral("end_dt"), 2026, 5, 30);
    // The calendar stores nine o'clock local time on the chosen day. The expected text is built
    // with the same formatting functions, so it holds in any time zone. Month 4 becomes QDate's 5,
    // and month 5 its 6, as QDate counts from one.
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("start_dt"), kProject),
             XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(QDate(2026, 5, 4), QTime(9, 0))));
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("end_dt"), kProject),
             XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(QDate(2026, 6, 30), QTime(9, 0))));
    // The panel gets the month back in the calendar's own counting, 4 for May.
    QCOMPARE(panel->property("projectStartMonth").toInt(), 4);
    QCOMPARE(panel->property("projectEndDay").toInt(), 30);
    QCOMPARE(invalidated.count(), 2);
    QCOMPARE(invalidated.at(0).at(0).toString(), kProject);

    // Starts as false so that only a NULL really read from the row can turn it true. The returned
    // text is ignored, as it would be empty for an empty string too.
    bool isNull = false;
    m_view->calendarPickerProjectClearDate(QStringLiteral("start_dt"));
    stored(QStringLiteral("aiprojects"), QStringLiteral("start_dt"), kProject, &isNull);
    QVERIFY(isNull);
    QCOMPARE(panel->property("projectStartYear").toInt(), 0);
    QCOMPARE(invalidated.count(), 3);
    // Another field writes nothing and still refills and reports.
    m_view->calendarPickerProjectSetDate(QStringLiteral("review_dt"), 2026, 0, 1);
    // dateChanged does write this column, but the calendar call does not, so it stays empty.
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("review_dt"), kProject), QString());
    QCOMPARE(invalidated.count(), 4);
}

// Fills the context panel, then runs the setters for type, status, view settings, flag and name.
// Unlike the text fields, these report through contextInvalidated and leave the panel unfilled.
void SettingsInspectorTest::contextPanelFillAndKind()
{
    showContext(kStore);
    QQuickItem *panel = contextPanel();
    // Hidden, and filled all the same.
    QVERIFY(!panel->isVisible());
    m_view->reloadValuesForContextSettingsInspector();
    QCOMPARE(panel->property("contextUID").toString(), kStore);
    QCOMPARE(panel->property("contextTitle").toString(), QStringLiteral("Hardware store"));
    QCOMPARE(panel->property("contextParentUID").toString(), QString());
    QCOMPARE(panel->property("contextParentTitle").toString(), QString());
    QCOMPARE(panel->property("context_adr_zip").toString(), QStringLiteral("80331"));
    QCOMPARE(panel->property("context_latitude").toString(), QString());
    QCOMPARE(panel->property("initCount").toInt(), 1);
    QCOMPARE(panel->property("loadingAtInit").toBool(), true);
    QCOMPARE(panel->property("itemIsLoading").toBool(), false);

    QSignalSpy invalidated(m_view.get(), &AIActionMapWidget::contextInvalidated);
    // The empty UID must do nothing. Six setter calls therefore lead to only five signals below.
    m_view->setTypeForContext(QString(), 2);
    m_view->setTypeForContext(kStore, 2);
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("type"), kStore), QStringLiteral("2"));
    m_view->setStatusForContext(kStore, 1);
    m_view->setViewSettingsForContext(kStore, 3);
    m_view->setFlaggedForContext(kStore, true);
    m_view->setNameForContext(kStore, QStringLiteral("Builders' store"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("status"), kStore), QStringLiteral("1"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("viewsettings"), kStore), QStringLiteral("3"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("flagged"), kStore), QStringLiteral("1"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("subject"), kStore), QStringLiteral("Builders' store"));
    QCOMPARE(invalidated.count(), 5);
    // The signals must all name the store, which also rules out one sent for the empty UID.
    for (const QList<QVariant> &arguments : invalidated)
        QCOMPARE(arguments.at(0).toString(), kStore);
    // Only the text fields refill the panel.
    QCOMPARE(panel->property("initCount").toInt(), 1);
}

// Covers the setter shared by the address and position fields: the column is given by name,
// written, and the panel filled again so that its property matches.
void SettingsInspectorTest::contextTextFields()
{
    showContext(kStore);
    QQuickItem *panel = contextPanel();
    m_view->setTextFieldForContext(kStore, QStringLiteral("adr_zip"), QStringLiteral("10115"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("adr_zip"), kStore), QStringLiteral("10115"));
    QCOMPARE(panel->property("context_adr_zip").toString(), QStringLiteral("10115"));
    QCOMPARE(panel->property("initCount").toInt(), 1);

    // Column and property names don't follow one pattern: adr_zip ends up in context_adr_zip, but
    // location_latitude in context_latitude.
    m_view->setTextFieldForContext(kStore, QStringLiteral("location_latitude"), QStringLiteral("52.52"));
    QCOMPARE(panel->property("context_latitude").toString(), QStringLiteral("52.52"));

    // Starts as true, so the check below passes only if a row was read and its value was not NULL.
    // Emptying a text field stores an empty string, while clearing a date stores NULL.
    bool isNull = true;
    m_view->setTextFieldForContext(kStore, QStringLiteral("adr_city"), QString());
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("adr_city"), kStore, &isNull), QString());
    QVERIFY(!isNull);

    // Columns outside the panel's fifteen are refused, nothing written.
    const int fills = panel->property("initCount").toInt();
    // The first two are real columns that this setter must not touch. The third begins with an
    // allowed name and goes on, so the whole name has to match and not just its start.
    for (const QString &field : {QStringLiteral("uid"), QStringLiteral("subject"), QStringLiteral("adr_zip = 1 --")})
        m_view->setTextFieldForContext(kStore, field, QStringLiteral("x"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("subject"), kStore), QStringLiteral("Hardware store"));
    QCOMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("uid"), kStore), kStore);
    // A refused name must not cause a fill either, so the count stays where the accepted calls
    // left it.
    QCOMPARE(panel->property("initCount").toInt(), fills);
}

// A context fill also rebuilds the project panel's pill rows, but only while that panel is
// visible. The same call is made twice, first with the panel hidden and then with it shown, to see
// both outcomes.
void SettingsInspectorTest::contextPanelBuildsNoPillsBehindAHiddenProjectPanel()
{
    projectPanel()->setVisible(false);
    showContext(kStore);
    m_view->reloadValuesForContextSettingsInspector();
    // The count is still -1 because nothing has written it; a fill would have put 0 or more there.
    QCOMPARE(projectPanel()->property("raci_O_PillCount").toInt(), -1);
    QCOMPARE(pillSubjects("extProjectInspectorRACI_O_PillRect"), QStringList());
    projectPanel()->setVisible(true);
    m_view->reloadValuesForContextSettingsInspector();
    // The rows follow the shown list (a context here), which has no links.
    QCOMPARE(projectPanel()->property("raci_O_PillCount").toInt(), 0);
}

KESTRUNE_TEST(SettingsInspectorTest)

#include "settingsinspectortest.moc"
