/*
 * Counts tasks from a real database into the calendar and duration buckets of a task view and
 * compares the counters with tables worked out by hand. The database is filled once, and the tests
 * only read from it. For each row open() builds a new scene, model and view. The test then gives
 * the first bucket its own bounds, asks the view to recount and reads the bucket's counters.
 */
#include "taskviewscene.h"

#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

namespace {

// All task dates and bucket bounds are offsets from this fixed moment, so the expected counts
// don't move with the day of the run.
const QDateTime kNowBucketcounters(QDate(2024, 3, 13), QTime(10, 0));

// Goes through the same local time conversion as the bucket bounds in dateBuckets(), so a time at
// midnight meets a bound at midnight exactly.
QString stored(const QDate &day, const QTime &time)
{
    return XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(day, time));
}

} // namespace

// The filter bars' counters over the kitchen fixture, on every database the
// program runs on: review, start and end dates per day bucket, open tasks
// per duration bucket.
class BucketCountersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void dateBuckets_data();
    void dateBuckets();
    void durationBuckets_data();
    void durationBuckets();

private:
    void open();

    // Declared first and so destroyed last, after the model that reads from it.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void BucketCountersTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    const QString error = populate(db, kNowBucketcounters);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QDate today = kNowBucketcounters.date();
    // Besides "Choose tiles" (reviewed yesterday 17:45): dated open tasks,
    // and dated tasks that are done or trashed, which no bucket counts.
    QList<RowBuilder> rows{
        TaskBuilder(db, QStringLiteral("T B1"))
            .name(QStringLiteral("Grout"))
            .project(kProject)
            .review(stored(today, QTime(9, 0)))
            .start(stored(today, QTime(8, 0)))
            .due(stored(today.addDays(1), QTime(0, 0)))
            .duration(30),
        TaskBuilder(db, QStringLiteral("T B2"))
            .name(QStringLiteral("Paint"))
            .project(kProject)
            .review(stored(today, QTime(23, 59)))
            .start(stored(today.addDays(-1), QTime(8, 0)))
            .due(stored(today, QTime(18, 0)))
            .duration(90),
        TaskBuilder(db, QStringLiteral("T B3"))
            .name(QStringLiteral("Skirting"))
            .project(kProject)
            .review(stored(today.addDays(2), QTime(12, 0)))
            .duration(240),
        TaskBuilder(db, QStringLiteral("T B4"))
            .name(QStringLiteral("Done"))
            .project(kProject)
            .review(stored(today, QTime(10, 0)))
            .start(stored(today, QTime(10, 0)))
            .duration(30)
            .completed(stored(today, QTime(11, 0))),
        TaskBuilder(db, QStringLiteral("T B5"))
            .name(QStringLiteral("Trashed"))
            .project(kProject)
            .review(stored(today, QTime(10, 0)))
            .due(stored(today, QTime(10, 0)))
            .duration(30)
            .deleted(1),
    };
    // Inserts run in list order, and the first failure ends the setup with the database's own
    // message.
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
}

void BucketCountersTest::cleanupTestCase()
{
    m_database.reset();
}

// Takes things down in reverse order of use: the view holds the model and the scene, so it goes
// before both.
void BucketCountersTest::cleanup()
{
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void BucketCountersTest::open()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow *window = TaskViewScene::load(*m_engine);
    QVERIFY(window);
    m_model = std::make_unique<ActionModel>(m_database->db(),
                                            TaskViewParameters(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), window);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setModel(m_model.get(), false);
    // The tests take bucket 0 without a further check, so both lists must have at least one entry.
    QVERIFY(m_view->calendarBarList() && m_view->calendarBarList()->count() > 0);
    QVERIFY(m_view->durationBarList() && m_view->durationBarList()->count() > 0);
}

// A bucket covers its start but not its end. Review dates come from "Choose tiles" yesterday,
// Grout and Paint today and Skirting in two days. Start dates are Paint yesterday and Grout today;
// due dates are Paint today and Grout tomorrow.
void BucketCountersTest::dateBuckets_data()
{
    QTest::addColumn<int>("fromDay"); // days from today, 00:00
    QTest::addColumn<int>("tillDay"); // exclusive
    QTest::addColumn<int>("review");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("yesterday") << -1 << 0 << 1 << 1 << 0;
    QTest::newRow("today") << 0 << 1 << 2 << 1 << 1;
    // Grout is due at 00:00 tomorrow, which is both the end of today's bucket and the start of
    // this one. It counts here only.
    QTest::newRow("tomorrow: a due date at midnight starts it") << 1 << 2 << 0 << 0 << 1;
    QTest::newRow("the day after") << 2 << 3 << 1 << 0 << 0;
    // The sum of the first three rows: reviews 1 + 2 + 0, starts 1 + 1 + 0, ends 0 + 1 + 1.
    QTest::newRow("three days") << -1 << 2 << 3 << 2 << 2;
    QTest::newRow("last month") << -40 << -30 << 0 << 0 << 0;
}

void BucketCountersTest::dateBuckets()
{
    QFETCH(int, fromDay);
    QFETCH(int, tillDay);
    QFETCH(int, review);
    QFETCH(int, start);
    QFETCH(int, end);
    open();
    // Whatever range the view gave this bucket is replaced, so the test does not depend on the
    // default buckets. The bounds must be set before the recount, which reads them.
    CalendarBarObject *bucket = m_view->calendarBarList()->at(0);
    bucket->setStart(XAFormats::localDateTime(kNowBucketcounters.date().addDays(fromDay), QTime(0, 0)));
    bucket->setEnd(XAFormats::localDateTime(kNowBucketcounters.date().addDays(tillDay), QTime(0, 0)));
    m_view->reloadCalendarBarCounters();
    // The main counter holds reviews, the left one start dates and the right one due dates.
    QCOMPARE(bucket->counter(), review);
    QCOMPARE(bucket->leftCounter(), start);
    QCOMPARE(bucket->rightCounter(), end);
}

// The lower bound is exclusive and the upper one inclusive. The open tasks that count last 30, 90
// and 240.
void BucketCountersTest::durationBuckets_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("count");

    // All three durations lie between 0 and 1000, yet none counts: a lower bound of 0 switches the
    // counting off for that bucket.
    QTest::newRow("lower bound 0 counts nothing") << 0 << 1000 << 0;
    QTest::newRow("up to half an hour") << 1 << 30 << 1;
    // Grout's 30 equals the lower bound and stays out, which leaves Paint's 90. The row above
    // takes the 30 as its upper bound, so adjoining buckets don't count a task twice.
    QTest::newRow("above half an hour to two") << 30 << 120 << 1;
    QTest::newRow("upper bound inclusive") << 60 << 240 << 2;
    QTest::newRow("none that long") << 240 << 10000 << 0;
}

void BucketCountersTest::durationBuckets()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, count);
    open();
    CalendarBarObject *bucket = m_view->durationBarList()->at(0);
    bucket->setDuration(lower);
    bucket->setDurationEnd(upper);
    // Duration buckets use the main counter only. Starting the side counters at 5 shows that the
    // recount sets them back to 0 and doesn't just leave them alone.
    bucket->setLeftCounter(5);
    bucket->setRightCounter(5);
    m_view->reloadDurationBarCounters();
    QCOMPARE(bucket->counter(), count);
    QCOMPARE(bucket->leftCounter(), 0);
    QCOMPARE(bucket->rightCounter(), 0);
}

KESTRUNE_TEST(BucketCountersTest)
#include "bucketcounterstest.moc"
