/*
 * Drives an AIActionMapWidget against a small QML scene whose filter bar records what it is told,
 * and checks bucket choice, bucket lookup and the values offered to new tasks. Tests call open()
 * first, which builds model, view and scene for one list uid, and then compare the view's getters
 * with the bar's own properties. One database lasts for the whole run, while clock and settings
 * are set afresh around each test, because day buckets follow the current day and the chosen
 * buckets are stored in QSettings.
 */
#include "app/xahelper.h"
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// These uids go to open(). The list shown decides where a pick lands: day selection for next
// steps, duration selection for the duration list, neither for a project.
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kProjectFilterbar = QStringLiteral("P KITCHEN");

// A scene root with a filter bar that remembers what it was told; with
// `withBar` false the root holds no bar.
QByteArray sceneSourceFilterbar(bool withBar)
{
    // Stays empty without a bar, so the layout item closes with no child and a search for
    // "mapFilterBar" finds nothing.
    QByteArray bar;
    if (withBar)
        bar = R"(
        Item {
            objectName: "mapFilterBar"
            property int selection: -1
            property string lastCall: ""
            function setFilterBarPickerSelection(s) { selection = s }
            function filterBarPickerSelection() { return selection }
            function expandFilterBar(animate, dts) { lastCall = "expand " + animate + " " + dts }
            function collapseFilterBar(animate, dts) { lastCall = "collapse " + animate + " " + dts }
        })";
    // The Window does not set visible, so the scene loads without appearing on screen.
    return R"(import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    Item {
        objectName: "mapLayoutItem"
        width: 800
        height: 600)"
           + bar + R"(
    }
})";
}

// Seconds are zero, so the end of a day built here is 23:59:00.
QDateTime local(const QDate &date, int hour, int minute)
{
    return XAHelper::localDateTime(date, QTime(hour, minute));
}

} // namespace

// The filter bar beside the review lists: choosing buckets, finding the
// bucket of a window, and what new tasks take from the chosen bucket.
class FilterBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test runs a slot once for each row of the function with the same name plus "_data"; the
    // two names must stay in step.
    void bucketChoice_data();
    void bucketChoice();
    void bucketOfADuration_data();
    void bucketOfADuration();
    void bucketsAfterDaybreak();
    void dayBucketsOfADaylightSavingNight_data();
    void dayBucketsOfADaylightSavingNight();
    void valuesForNewTasks();
    void withoutABar();
    void expandsWithThePickedDay();
    void replacedListsAreReleased();

private:
    // A view showing the list `uid`, in a scene with or without a bar, or
    // with no scene at all.
    enum class Scene {
        None,
        WithBar,
        WithoutBar
    };
    void open(const QString &uid, Scene scene);
    // Looks the bar up anew on each call and returns null when the view has no scene or the scene
    // has no bar.
    QQuickItem *bar() const;

    // Members are destroyed in reverse order of declaration: view, model, engine, database. That
    // is also the order cleanup() uses, so keep it when adding one.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void FilterBarTest::initTestCase()
{
    // Opened under the main connection's name, so code that asks for that connection by name
    // reaches this database.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
}

void FilterBarTest::cleanupTestCase()
{
    // By now cleanup() has dropped the last model that was given this database.
    m_database.reset();
}

void FilterBarTest::init()
{
    // The settings outlive a test, so a bucket stored by one would otherwise replace the defaults
    // that the next one expects.
    QSettings().clear();
    // A day in mid-month: tomorrow is still in March and the month's last day is the 31st, which
    // valuesForNewTasks() relies on.
    Clock::setFixed(local(QDate(2024, 3, 13), 10, 15));
}

void FilterBarTest::cleanup()
{
    // The view was handed both the model and the engine, so it goes before them.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    Clock::reset();
    QSettings().clear();
}

// Prepares the view in a fixed order: scene first, then the list uid, then the model. Tests that
// need another day must set the clock before calling this.
void FilterBarTest::open(const QString &uid, Scene scene)
{
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(uid));
    m_view = std::make_unique<AIActionMapWidget>();
    if (scene != Scene::None) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // A mistake in the QML leaves the list of root objects empty, which the next check turns
        // into a failure.
        m_engine->loadData(sceneSourceFilterbar(scene == Scene::WithBar));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_view->initSceneView(m_engine.get(), m_engine->rootObjects().constFirst());
        QVERIFY(m_view->sceneRoot());
    }
    m_view->setCurrentProjectUID(uid, 0);
    m_view->setModel(m_model.get(), false);
}

QQuickItem *FilterBarTest::bar() const
{
    return m_view->sceneRoot() ? m_view->sceneRoot()->findChild<QQuickItem *>(QStringLiteral("mapFilterBar"))
                               : nullptr;
}

void FilterBarTest::bucketChoice_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("daySelection");
    QTest::addColumn<int>("durationSelection");
    QTest::addColumn<int>("dateReloads");
    QTest::addColumn<int>("durationReloads");
    // The stored selections start from the settings' defaults, 5 and 2.
    QTest::newRow("fourth day bucket in next steps") << kNextSteps << 3 << 3 << 2 << 1 << 0;
    // Index 0 replaces the default day selection 5, the duration selection keeps its 2, and one
    // reload by date goes out.
    QTest::newRow("someday takes day buckets too") << QStringLiteral("INTERNAL REVIEW SOMEDAY") << 0 << 0 << 2
                                                   << 1 << 0;
    // The index goes to the duration selection, 2 becoming 4, while the day selection keeps 5 and
    // the reload is by duration.
    QTest::newRow("duration bucket") << kDuration << 4 << 5 << 4 << 0 << 1;
    // Both selections keep 5 and 2 and no reload is signalled, yet the calendar pick is dropped
    // here as well.
    QTest::newRow("in a project nothing but the pick") << kProjectFilterbar << 3 << 5 << 2 << 0 << 0;
}

void FilterBarTest::bucketChoice()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, daySelection);
    QFETCH(int, durationSelection);
    QFETCH(int, dateReloads);
    QFETCH(int, durationReloads);
    open(list, Scene::WithBar);
    // Done before the spies exist, because a calendar pick signals a reload by date itself and
    // would add to the count.
    m_view->pickerbarCalendarSelectionChanged(QStringLiteral("2024-05-20"));
    QSignalSpy byDate(m_view.get(), &AIActionMapWidget::reloadByDateBarSelection);
    QSignalSpy byDuration(m_view.get(), &AIActionMapWidget::reloadByDurationBarSelection);
    // "DAY" is passed for the duration list too; the row still expects a duration change, so the
    // list decides and not this word.
    m_view->pickerbarSelectionChanged(QStringLiteral("DAY"), index);
    QCOMPARE(m_view->pickerbarCalendarSelection(), QString());
    QCOMPARE(m_view->dayBarSelection(), daySelection);
    QCOMPARE(m_view->durationBarSelection(), durationSelection);
    QCOMPARE(byDate.count(), dateReloads);
    QCOMPARE(byDuration.count(), durationReloads);
}

void FilterBarTest::bucketOfADuration_data()
{
    // Both bounds must match a bucket exactly. 31 to 60 is bucket 3, while 30 to 60 and 31 to 61
    // match none and give -1.
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("bucket");
    QTest::newRow("one hour") << 31 << 60 << 3;
    QTest::newRow("open") << 0 << 0 << 0;
    QTest::newRow("longer") << 2881 << 525600 << 8;
    QTest::newRow("no bucket starts at 30") << 30 << 60 << -1;
    QTest::newRow("upper bound off by one") << 31 << 61 << -1;
}

void FilterBarTest::bucketOfADuration()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, bucket);
    open(kDuration, Scene::WithBar);
    // Unlike a pick in bucketChoice(), this sets both stored selections to the bucket found and
    // moves the bar as well.
    m_view->setPickerBarSelectionByDuration(lower, upper);
    QCOMPARE(m_view->dayBarSelection(), bucket);
    QCOMPARE(m_view->durationBarSelection(), bucket);
    QCOMPARE(bar()->property("selection").toInt(), bucket);
    QCOMPARE(m_view->pickerbarSelection(), bucket);
    // The bucket's upper bound is the duration offered: 31 to 60 gives "60". Without a bucket it
    // is "0", the same as for the open bucket.
    QCOMPARE(m_view->getDurationForDurationPickerSelection(),
             bucket < 0 ? QStringLiteral("0") : QString::number(upper));
}

void FilterBarTest::bucketsAfterDaybreak()
{
    const QDate day(2024, 3, 13);
    // Two minutes before midnight, so that a small step of the clock changes the day. It is set
    // before open() so that the lists start from 13 March.
    Clock::setFixed(local(day, 23, 58));
    open(kNextSteps, Scene::WithBar);
    m_view->reloadCalendarBar();
    // Index 5 is today and index 4 yesterday; a day bucket sits at 5 plus its distance from today.
    const CalendarBarObject *today = m_view->calendarBarList()->at(5);
    const CalendarBarObject *yesterday = m_view->calendarBarList()->at(4);
    // The windows are copied as values because the list these bucket pointers come from is
    // replaced further down.
    const QPair<QDateTime, QDateTime> todayWindow{today->start(), today->end()};
    const QPair<QDateTime, QDateTime> yesterdayWindow{yesterday->start(), yesterday->end()};
    m_view->setPickerBarSelectionByDate(todayWindow.first, todayWindow.second);
    QCOMPARE(m_view->pickerbarSelection(), 5);

    // Past midnight the lists are built again, and the windows move along.
    Clock::setFixed(local(day.addDays(1), 0, 1));
    // This builds new lists from the changed clock, and reloadCalendarBar() then hands the
    // calendar list to the QML.
    m_view->initPickerBarList();
    m_view->reloadCalendarBar();
    m_view->setPickerBarSelectionByDate(todayWindow.first, todayWindow.second);
    // 13 March is now one day back, so the same window moves from index 5 to 4.
    QCOMPARE(m_view->pickerbarSelection(), 4);
    QCOMPARE(m_view->dayBarSelection(), 4);
    m_view->setPickerBarSelectionByDate(yesterdayWindow.first, yesterdayWindow.second);
    // 12 March is now two days back, and the day buckets reach no further than yesterday, so
    // nothing matches.
    QCOMPARE(m_view->pickerbarSelection(), -1);
    QCOMPARE(bar()->property("selection").toInt(), -1);
}

void FilterBarTest::dayBucketsOfADaylightSavingNight_data()
{
    // In Berlin 31 March 2024 has 23 hours and 27 October has 25. 30 March is an ordinary day, but
    // its next bucket is the short one.
    QTest::addColumn<QDate>("day");
    QTest::newRow("clocks go forward in Europe") << QDate(2024, 3, 31);
    QTest::newRow("clocks go back in Europe") << QDate(2024, 10, 27);
    QTest::newRow("the day before") << QDate(2024, 3, 30);
}

void FilterBarTest::dayBucketsOfADaylightSavingNight()
{
    // Run under TZ=Europe/Berlin as well: a day bucket is a local day from
    // 00:00 to 23:59, whatever the length of that day.
    QFETCH(QDate, day);
    Clock::setFixed(local(day, 12, 0));
    open(kNextSteps, Scene::WithBar);
    m_view->reloadCalendarBar();
    // Runs from index 4, yesterday, to index 18, thirteen days ahead, which is the last of the
    // list's 19 entries.
    for (int offset = -1; offset <= 13; ++offset) {
        const CalendarBarObject *bucket = m_view->calendarBarList()->at(5 + offset);
        // Converted to local time first, so date and time are compared as the wall clock shows
        // them.
        const QDateTime start = bucket->start().toLocalTime();
        const QDateTime end = bucket->end().toLocalTime();
        QCOMPARE(start.date(), day.addDays(offset));
        QCOMPARE(start.time(), QTime(0, 0));
        QCOMPARE(end.date(), day.addDays(offset));
        QCOMPARE(end.time(), QTime(23, 59));
    }
    // The task list's window of that day finds its bucket.
    m_view->setPickerBarSelectionByDate(local(day, 0, 0), local(day, 23, 59));
    QCOMPARE(m_view->pickerbarSelection(), 5);
    // Nine o'clock by the wall clock, not nine hours after midnight: in Berlin that sum would give
    // 10:00 on 31 March and 08:00 on 27 October.
    QCOMPARE(m_view->getDateTimeForDayPickerSelection(), local(day, 9, 0));
}

void FilterBarTest::valuesForNewTasks()
{
    open(kNextSteps, Scene::WithBar);
    m_view->setPickerbarSelection(5);
    const QDate today = Clock::today();
    // Today's bucket gives 09:00 even though the fixed clock already stands at 10:15.
    QCOMPARE(m_view->getDateTimeForDayPickerSelection(), local(today, 9, 0));
    QCOMPARE(m_view->getDateTimeForDayPickerSelection().toLocalTime().time(), QTime(9, 0));

    // A day picked in the calendar wins over the bucket.
    QSignalSpy byDate(m_view.get(), &AIActionMapWidget::reloadByDateBarSelection);
    // The pick carries a time here, but just its day is used: 00:00 becomes 09:00.
    m_view->pickerbarCalendarSelectionChanged(QStringLiteral("2024-05-20 00:00:00"));
    QCOMPARE(byDate.count(), 1);
    QCOMPARE(m_view->getDateTimeForDayPickerSelection(), local(QDate(2024, 5, 20), 9, 0));
    // Setting the bar keeps the pick (the task list sets it after every
    // reload); choosing a bucket drops it.
    m_view->setPickerBarSelectionByDate(local(QDate(2024, 5, 20), 0, 0), local(QDate(2024, 5, 20), 23, 59));
    // The day buckets end on 26 March, thirteen days after the fixed day, so 20 May has none and
    // the bar is set to -1.
    QCOMPARE(m_view->pickerbarSelection(), -1);
    QCOMPARE(m_view->pickerbarCalendarSelection(), QStringLiteral("2024-05-20 00:00:00"));
    QCOMPARE(m_view->getDateTimeForDayPickerSelection(), local(QDate(2024, 5, 20), 9, 0));
    // The first call moves the bar, the second reports the choice and drops the pick. Bucket 6 is
    // tomorrow, 14 March.
    m_view->setPickerbarSelection(6);
    m_view->pickerbarSelectionChanged(QStringLiteral("DAY"), 6);
    QCOMPARE(m_view->pickerbarCalendarSelection(), QString());
    QCOMPARE(m_view->getDateTimeForDayPickerSelection(), local(today.addDays(1), 9, 0));

    // The month bucket gives its last day.
    m_view->setPickerbarSelection(0);
    QCOMPARE(m_view->getDateTimeForDayPickerSelection(), local(QDate(2024, 3, 31), 9, 0));
}

void FilterBarTest::withoutABar()
{
    open(kDuration, Scene::WithoutBar);
    m_view->setPickerbarSelection(3);
    // The current selection is read from the bar, so without one it is -1 although 3 has been
    // stored. Duration and date then fall back to "0" and an invalid moment.
    QCOMPARE(m_view->pickerbarSelection(), -1);
    QCOMPARE(m_view->getDurationForDurationPickerSelection(), QStringLiteral("0"));
    QVERIFY(!m_view->getDateTimeForDayPickerSelection().isValid());
    // The stored selections are kept for the next list that has a bar.
    QCOMPARE(m_view->durationBarSelection(), 3);
    m_view->setPickerbarExpanded(true); // nothing to expand, nothing fails
}

void FilterBarTest::expandsWithThePickedDay()
{
    open(kNextSteps, Scene::WithBar);
    m_view->pickerbarCalendarSelectionChanged(QStringLiteral("2024-05-20"));
    m_view->setPickerbarExpanded(true);
    // The bar joins its arguments into one string: "false" is the animate flag, and the rest is
    // the picked day, passed on as it was given.
    QCOMPARE(bar()->property("lastCall").toString(), QStringLiteral("expand false 2024-05-20"));
    m_view->setPickerbarExpanded(false);
    QCOMPARE(bar()->property("lastCall").toString(), QStringLiteral("collapse false 2024-05-20"));
}

void FilterBarTest::replacedListsAreReleased()
{
    open(kNextSteps, Scene::WithBar);
    QQmlContext *context = m_engine->rootContext();
    m_view->reloadCalendarBar();
    // A QPointer turns null once its object is deleted, which is how this test sees that a list
    // has been released.
    QPointer<CalendarBarList> first = m_view->calendarBarList();
    QCOMPARE(context->contextProperty(QStringLiteral("sideBarFilterCalendarButtonModel")).value<QObject *>(),
             first.data());
    // A list built but not handed over yet stays alive while the QML holds
    // the former one.
    m_view->initPickerBarList();
    QPointer<CalendarBarList> pending = m_view->calendarBarList();
    // Carries out deletions queued with deleteLater() now, without waiting for an event loop. If
    // the first list had been queued, it would be gone after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    // Builds yet another list and hands that one over, so both the list the QML held and the
    // pending one can go.
    m_view->reloadCalendarBar();
    QCOMPARE(context->contextProperty(QStringLiteral("sideBarFilterCalendarButtonModel")).value<QObject *>(),
             m_view->calendarBarList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!pending);
    QVERIFY(m_view->calendarBarList());
    // Fifteen day buckets at indexes 4 to 18, after four other entries at 0 to 3.
    QCOMPARE(m_view->calendarBarList()->count(), 19);

    m_view->reloadDurationBar();
    QCOMPARE(context->contextProperty(QStringLiteral("sideBarFilterDurationButtonModel")).value<QObject *>(),
             m_view->durationBarList());
    // Indexes 0 to 8; the bucket for the longest durations, 2881 and up, is the last.
    QCOMPARE(m_view->durationBarList()->count(), 9);
}

KESTRUNE_TEST(FilterBarTest)
#include "filterbartest.moc"
