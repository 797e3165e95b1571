/*
 * Checks which view style, preview line count and grouping a task list opens with for given stored
 * settings. The data-driven tests write values to QSettings, ask the controller for the defaults,
 * then let it load them and compare what its map widget holds. Two further tests watch signals and
 * the scene build count, to tell a load that changes nothing from a switch that rebuilds. Each
 * test starts with a freshly opened library and a new controller, and settings have to be stored
 * before the controller is asked.
 */
#include "core/clock.h"
#include "app/xahelper.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "tasklistfixture.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/tasklist/aiactiondockwidget.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace TaskListFixture;

using Settings = QList<QPair<QString, QVariant>>;
// The alias hides the comma of the pair type, which the macro would take as the start of a second
// argument. The registration lets a whole list of key and value pairs travel as one test data
// column.
Q_DECLARE_METATYPE(Settings)

// The style, preview lines and grouping each list opens with, from the
// settings store.
class ViewStyleDefaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultStyleOfEachList_data();
    void defaultStyleOfEachList();
    void ownDefaultOfARealProjectUIDRoundTrips();
    void groupingOfReviewListsOnly_data();
    void groupingOfReviewListsOnly();
    void loadingAListShownInItsStyleChangesNothing();
    void styleSwitchesRebuildAndAnnounce();

private:
    Library m_library;
    std::unique_ptr<AIActionDockWidget> m_controller;
};

void ViewStyleDefaultsTest::init()
{
    const QString error = m_library.open();
    // A failure here leaves init early, with no controller made, and Qt Test then skips the test
    // function.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_controller = m_library.makeController();
}

void ViewStyleDefaultsTest::cleanup()
{
    // The controller was made by the library, so it is destroyed while the library is still open.
    m_controller.reset();
    m_library.close();
}

// A stored code is not the style number the view ends up with. Going by the rows, code 3 gives
// style 1, code 2 gives style 0, codes 4, 5 and 6 keep their number, and code 0 hands over to the
// remembered code. Style 2 is the fallback for missing, unknown or unreadable codes.
void ViewStyleDefaultsTest::defaultStyleOfEachList_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("lines");

    const QString projects = QStringLiteral("taskViewDefaultStyleForProjects");
    const QString projectsRemember = QStringLiteral("taskViewDefaultStyleForProjectsRemember");
    const QString inbox = QStringLiteral("taskViewDefaultStyleForInbox");
    const QString inboxRemember = QStringLiteral("taskViewDefaultStyleForInboxRemember");
    const QString enabled = QStringLiteral("DefaultViewStyleEnabledForProject-") + kPlan;
    const QString own = QStringLiteral("DefaultViewStyleForProject-") + kPlan;
    const QString listLines = QStringLiteral("taskViewNodeStyle");
    const QString wbsLines = QStringLiteral("wbsViewNodeStyle");

    QTest::newRow("project, nothing stored") << kPlan << Settings{} << 2 << 0;
    QTest::newRow("project, remembered WBS")
        << kPlan << Settings{{projects, 0}, {projectsRemember, 3}} << 1 << 0;
    // Preview lines come from a key that belongs to the style: wbsViewNodeStyle here,
    // taskViewNodeStyle for the plain list.
    QTest::newRow("project, WBS with preview lines")
        << kPlan << Settings{{projects, 3}, {wbsLines, 2}} << 1 << 2;
    QTest::newRow("project, mind map") << kPlan << Settings{{projects, 2}} << 0 << 0;
    QTest::newRow("project, Eisenhower") << kPlan << Settings{{projects, 5}} << 5 << 0;
    QTest::newRow("project, Gantt") << kPlan << Settings{{projects, 6}} << 6 << 0;
    QTest::newRow("inbox, code 7") << kInbox << Settings{{inbox, 7}} << 2 << 0;
    QTest::newRow("inbox, remembered kanban")
        << kInbox << Settings{{inbox, 0}, {inboxRemember, 4}} << 4 << 0;
    // The project's own code 4 wins over the general code 3, but only while the enabled value is
    // 1. The next two rows store 2 and 0 there and fall back to the general default.
    QTest::newRow("own default kanban")
        << kPlan << Settings{{projects, 3}, {enabled, 1}, {own, 4}} << 4 << 0;
    QTest::newRow("own default enabled 2 is ignored")
        << kPlan << Settings{{projects, 3}, {enabled, 2}, {own, 4}} << 1 << 0;
    QTest::newRow("own default switched off")
        << kPlan << Settings{{enabled, 0}, {own, 4}} << 2 << 0;
    // These lists follow neither the project nor the inbox setting: with codes 3 and 4 stored they
    // still open in style 2, and take their 2 preview lines from taskViewNodeStyle.
    for (const char *uid : {"GLOBAL COMPLETED", "GLOBAL DELETED", "INTERNAL REVIEW FLAGGED",
                            "INTERNAL REVIEW NEXT STEPS", "INTERNAL CONTEXTS"})
        QTest::newRow(uid) << QString::fromLatin1(uid)
                           << Settings{{projects, 3}, {inbox, 4}, {listLines, 2}} << 2 << 2;
    QTest::newRow("dashboard")
        << QStringLiteral("INTERNAL PROJECT DASHBOARD") << Settings{{listLines, 2}} << 3 << 0;
    QTest::newRow("empty selection") << QString() << Settings{{projects, 3}} << 2 << 0;
    // Settings that hold nonsense read as the defaults.
    QTest::newRow("style code as text")
        << kPlan << Settings{{projects, QStringLiteral("board")}} << 2 << 0;
    QTest::newRow("remembered code as text")
        << kPlan << Settings{{projects, 0}, {projectsRemember, QStringLiteral("x")}} << 2 << 0;
    QTest::newRow("negative code") << kPlan << Settings{{projects, -4}} << 2 << 0;
    QTest::newRow("own code as text")
        << kPlan << Settings{{enabled, 1}, {own, QStringLiteral("kanban")}} << 2 << 0;
    QTest::newRow("preview lines -2 read as 0") << kPlan << Settings{{listLines, -2}} << 2 << 0;
}

void ViewStyleDefaultsTest::defaultStyleOfEachList()
{
    QFETCH(QString, uid);
    QFETCH(Settings, settings);
    QFETCH(int, style);
    QFETCH(int, lines);
    QSettings store;
    for (const auto &setting : settings)
        store.setValue(setting.first, setting.second);
    if (!uid.isEmpty()) {
        QCOMPARE(int(m_controller->defaultViewStyleForProject(uid)), style);
        QCOMPARE(m_controller->defaultPreviewLinesForProject(
                     uid, AIActionMapWidget::XA_MapStyles(style)),
                 lines);
    }
    // Starts from kanban so that loading has to change the style to pass; only the rows that
    // expect style 4 are already there.
    m_controller->viewAsMap(AIActionMapWidget::KanbanStyle);
    m_controller->loadDefaultViewStyle(uid);
    AIActionMapWidget *view = m_controller->actionMapWidget();
    QCOMPARE(int(view->mapStyle()), style);
    QCOMPARE(view->numberOfPreviewLines(), lines);
}

void ViewStyleDefaultsTest::ownDefaultOfARealProjectUIDRoundTrips()
{
    // Project UIDs carry blanks, colons and a slash.
    const QString uid = XAHelper::createNewUID(QString());
    // QSettings takes a slash in a key as a group separator, so a UID with one splits the key into
    // group and name. The check makes sure the generated UID really covers that case.
    QVERIFY(uid.contains(QLatin1Char('/')) && uid.contains(QLatin1Char(' ')));
    AIActionMapWidget *view = m_controller->actionMapWidget();
    // Stored through the widget and read back through the controller, so both have to build the
    // same key from the UID.
    view->setDefaultViewStyleEnabledForProject(uid, 1);
    view->setDefaultViewStyleForProject(uid, 4);
    QSettings().setValue(QStringLiteral("defaultGroupingStyleForINTERNAL REVIEW ") + uid, 1);
    QSettings().sync();
    QCOMPARE(int(m_controller->defaultViewStyleForProject(uid)), 4);
    QCOMPARE(int(m_controller->defaultGroupingStyleForProject(QStringLiteral("INTERNAL REVIEW ")
                                                              + uid)),
             1);
    // Another project whose UID shares the text before the slash keeps the
    // project-wide default.
    const QString sibling = uid.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/other host");
    // Nothing is stored for projects in general, so the answer is 2. A result of 4 would mean the
    // key was cut at the slash.
    QCOMPARE(int(m_controller->defaultViewStyleForProject(sibling)), 2);
    QSettings reread;
    QCOMPARE(reread.value(QStringLiteral("DefaultViewStyleForProject-") + uid).toInt(), 4);
}

// An invalid QVariant in the stored column stands for a key that is not written. Text and the
// out-of-range 7 read as 0, and a stored 1 counts only for the review list, not for a project or
// the dashboard.
void ViewStyleDefaultsTest::groupingOfReviewListsOnly_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("grouping");
    QTest::newRow("flagged, grouped") << QStringLiteral("INTERNAL REVIEW FLAGGED") << QVariant(1)
                                      << 1;
    QTest::newRow("flagged, nothing stored")
        << QStringLiteral("INTERNAL REVIEW FLAGGED") << QVariant() << 0;
    QTest::newRow("flagged, text") << QStringLiteral("INTERNAL REVIEW FLAGGED")
                                   << QVariant(QStringLiteral("project")) << 0;
    QTest::newRow("flagged, out of range") << QStringLiteral("INTERNAL REVIEW FLAGGED")
                                           << QVariant(7) << 0;
    QTest::newRow("project") << kPlan << QVariant(1) << 0;
    QTest::newRow("dashboard") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << QVariant(1) << 0;
}

void ViewStyleDefaultsTest::groupingOfReviewListsOnly()
{
    QFETCH(QString, uid);
    QFETCH(QVariant, stored);
    QFETCH(int, grouping);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("defaultGroupingStyleFor") + uid, stored);
    QCOMPARE(int(m_controller->defaultGroupingStyleForProject(uid)), grouping);
    AIActionMapWidget *view = m_controller->actionMapWidget();
    // Sets the opposite value first, 0 for an expected 1 and 1 for an expected 0, so loading must
    // change it to pass.
    view->setGroupingStyle(AIActionMapWidget::XA_GroupingStyles(1 - grouping));
    m_controller->loadDefaultGroupingStyle(uid);
    QCOMPARE(int(view->groupingStyle()), grouping);
    // An empty UID resets the grouping to 0, which shows in the row that has just loaded 1.
    m_controller->loadDefaultGroupingStyle(QString());
    QCOMPARE(int(view->groupingStyle()), 0);
}

void ViewStyleDefaultsTest::loadingAListShownInItsStyleChangesNothing()
{
    QSettings().setValue(QStringLiteral("taskViewDefaultStyleForProjects"), 3);
    QSettings().setValue(QStringLiteral("wbsViewNodeStyle"), 2);
    AIActionMapWidget *view = m_controller->actionMapWidget();
    m_controller->loadDefaultViewStyle(kPlan);
    QCOMPARE(view->mapStyle(), AIActionMapWidget::WorkBreakdownStyle);
    QCOMPARE(view->numberOfPreviewLines(), 2);

    // The spies are made after the first load, so they count only what the later loads cause.
    QSignalSpy styles(view, &AIActionMapWidget::mapStyleChanged);
    QSignalSpy lines(view, &AIActionMapWidget::numberOfPreviewLinesChanged);
    QSignalSpy displayType(m_controller.get(), &AIActionDockWidget::actionListDisplayTypeChanged);
    const int builds = view->sceneBuildCount();
    m_controller->loadDefaultViewStyle(kPlan);
    QCOMPARE(styles.count(), 0);
    QCOMPARE(lines.count(), 0);
    QCOMPARE(displayType.count(), 0);
    QCOMPARE(view->sceneBuildCount(), builds);

    // Only what differs is set, and the scene waits for the reload.
    QSettings().setValue(QStringLiteral("wbsViewNodeStyle"), 0);
    m_controller->loadDefaultViewStyle(kPlan);
    QCOMPARE(styles.count(), 0);
    QCOMPARE(lines.count(), 1);
    QCOMPARE(view->sceneBuildCount(), builds);
}

// Runs the switches in an order where each step differs from the one before in style or lines:
// 2/2, 2/0, 0/-1, 0/0, 1/0. So each can expect one signal and one rebuild. The preview variants
// take their lines from the stored settings, -1 included; the plain ones use 0.
void ViewStyleDefaultsTest::styleSwitchesRebuildAndAnnounce()
{
    QSettings().setValue(QStringLiteral("taskViewNodeStyle"), 2);
    QSettings().setValue(QStringLiteral("lrDiagramViewNodeStyle"), -1);
    AIActionMapWidget *view = m_controller->actionMapWidget();
    QSignalSpy displayType(m_controller.get(), &AIActionDockWidget::actionListDisplayTypeChanged);
    struct Step
    {
        std::function<void()> run;
        int style;
        int lines;
        bool (AIActionDockWidget::*shows)() const;
    };
    AIActionDockWidget *c = m_controller.get();
    const QList<Step> steps{
        {[c] { c->viewAsListWithPreview(); }, 2, 2, &AIActionDockWidget::displaysAsListWithPreview},
        {[c] { c->viewAsList(); }, 2, 0, &AIActionDockWidget::displaysAsList},
        {[c] { c->viewAsMapWithPreview(AIActionMapWidget::MindMapStyle); }, 0, -1,
         &AIActionDockWidget::displaysAsMapWithPreview},
        {[c] { c->viewAsMap(AIActionMapWidget::MindMapStyle); }, 0, 0,
         &AIActionDockWidget::displaysAsMap},
        {[c] { c->viewAsMap(AIActionMapWidget::WorkBreakdownStyle); }, 1, 0,
         &AIActionDockWidget::displaysAsWBS},
    };
    for (const Step &step : steps) {
        const int builds = view->sceneBuildCount();
        // Drops the signals of earlier steps so that the count below belongs to this step alone.
        displayType.clear();
        step.run();
        QCOMPARE(int(view->mapStyle()), step.style);
        QCOMPARE(view->numberOfPreviewLines(), step.lines);
        QVERIFY((c->*step.shows)());
        QCOMPARE(displayType.count(), 1);
        QCOMPARE(view->sceneBuildCount(), builds + 1);
        QCOMPARE(view->model(), c->model());
    }
}

KESTRUNE_TEST(ViewStyleDefaultsTest)
#include "viewstyledefaultstest.moc"
