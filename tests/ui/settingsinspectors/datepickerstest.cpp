/*
 * Checks the picker label lists against fixed expectations and the date slots against what they
 * leave in the task table. init() fills a fresh database, puts a model and a view on top and makes
 * one task current; the date slots take no task argument and write to that current task. Tests
 * call a slot on the view, read the column back through stored() with a query of their own, and
 * count itemDateChanged signals. The fixed clock decides what "Today" is, and the default locale
 * decides the names. Both are process-wide, so cleanupTestCase() resets them.
 */
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "support/testzone.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The label lists of the date and duration pickers, and the slots that
// write a task's review, start and due date, run in several time zones.
class DatePickersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void dayList();
    void numberLists_data();
    void numberLists();
    void namesOutOfRangeAreEmpty();
    void amPmFollowsTheLocale_data();
    void amPmFollowsTheLocale();
    void tumblerSetsTheReviewDate_data();
    void tumblerSetsTheReviewDate();
    void reviewDateSetAndClear();
    void calendarStoresNineOClockLocalAsUTC();
    void calendarWithAnotherFieldWritesNothing();
    void readOnlyRefusesEveryDateSlot();

private:
    // Reads one column of a task as text, past the model, so that it shows what really reached the
    // database.
    QString stored(const QString &column, const QString &uid, bool *isNull = nullptr) const;

    // Each object uses the one declared before it, so they are torn down from the last to the
    // first.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void DatePickersTest::initTestCase()
{
    // Thursday 12 March 2026, 10:00 local time.
    Clock::setFixed(XAFormats::localDateTime(QDate(2026, 3, 12), QTime(10, 0)));
}

void DatePickersTest::cleanupTestCase()
{
    Clock::reset();
    QLocale::setDefault(QLocale::c());
}

void DatePickersTest::init()
{
    QSettings().clear();
    // Month names, weekday names and AM/PM follow the default locale. Setting it for each test
    // also undoes the change made by amPmFollowsTheLocale().
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The fixture gets the fixed clock's time, so its dates do not depend on the day the tests
    // run.
    const QString error = KitchenFixture::populate(m_database->db(), Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TaskViewParameters parameters(kProject);
    parameters.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    // In read-only mode the date slots refuse to write, as the last test checks.
    m_view->setReadOnlyMode(false);
    const QModelIndex tiles = m_model->indexForUID(kTiles, QString());
    QVERIFY(tiles.isValid());
    // Chooses the task that the date slots will change. If this fails, Qt Test skips the test
    // function instead of letting it write to another task.
    m_view->selectionModel()->setCurrentIndex(tiles, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(m_view->currentUID(), kTiles);
}

void DatePickersTest::cleanup()
{
    // The view goes before the model it shows, and the model before the database it reads.
    m_view.reset();
    m_model.reset();
    m_database.reset();
}

QString DatePickersTest::stored(const QString &column, const QString &uid, bool *isNull) const
{
    QSqlQuery query(m_database->db());
    // A column name cannot be bound as a parameter, so it is put into the text; the uid is bound.
    query.prepare(QStringLiteral("select %1 from aiitems where uid = ?").arg(column));
    query.addBindValue(uid);
    // A missing row gives a text that matches no expected value, so it cannot pass for an empty
    // column. isNull is left untouched then, which is why callers start it at false.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // NULL and an empty text both come back as an empty string; this flag tells them apart.
    if (isNull)
        *isNull = query.value(0).isNull();
    return query.value(0).toString();
}

void DatePickersTest::dayList()
{
    const QStringList days = m_view->dayPickerModel();
    // Entry i stands for today plus i - 700 days: 0 is 700 days back, 700 is today and 1399 is 699
    // days ahead. The list therefore reaches one day less far forward than back.
    QCOMPARE(days.size(), 1400);
    QCOMPARE(days.at(700), QStringLiteral("Today"));
    QCOMPARE(days.at(699), QStringLiteral("Wed 11. Mar"));
    QCOMPARE(days.at(701), QStringLiteral("Fri 13. Mar"));
    QCOMPARE(days.at(0), QLocale().toString(QDate(2026, 3, 12).addDays(-700), QStringLiteral("ddd d. MMM")));
    QCOMPARE(days.last(), QLocale().toString(QDate(2026, 3, 12).addDays(699), QStringLiteral("ddd d. MMM")));
    QCOMPARE(m_view->dayPickerMaxDelta(), 700);
}

void DatePickersTest::numberLists_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Qt Test calls data functions before init(), so m_view does not exist here. The lists need no
    // model, and a view of its own is enough.
    AIActionMapWidget view;
    // Months count from 1 in this call, so 2 is February: 29 days in the leap year 2024, 28 in
    // 2023.
    QTest::newRow("days 2024-02") << view.dayPickerModel_Days(2024, 2) << 29 << "01"
                                  << "29";
    QTest::newRow("days 2023-02") << view.dayPickerModel_Days(2023, 2) << 28 << "01"
                                  << "28";
    // A month that does not exist falls back to 31 days instead of an empty list.
    QTest::newRow("days 2023-13") << view.dayPickerModel_Days(2023, 13) << 31 << "01"
                                  << "31";
    QTest::newRow("days 2026-04") << view.dayPickerModel_Days(2026, 4) << 30 << "01"
                                  << "30";
    // A range that runs backwards is empty. Both ends are included, so 2020 to 2020 gives one
    // entry.
    QTest::newRow("years 2030-2020") << view.dayPickerModel_Years(2030, 2020) << 0 << ""
                                     << "";
    QTest::newRow("years 2020-2020") << view.dayPickerModel_Years(2020, 2020) << 1 << "2020"
                                     << "2020";
    // Years are padded to four digits: "0999", "1000", "1001".
    QTest::newRow("years 999-1001") << view.dayPickerModel_Years(999, 1001) << 3 << "0999"
                                    << "1001";
    // The span of 4000000001 years does not fit a 32-bit int, so the width has to be worked out in
    // a wider type before it is judged.
    QTest::newRow("years too wide") << view.dayPickerModel_Years(-2000000000, 2000000000) << 0 << ""
                                    << "";
    // This range of 10000 years is still accepted, and four digits are a minimum, so the last
    // label has five.
    QTest::newRow("years 10000") << view.dayPickerModel_Years(1, 10000) << 10000 << "0001"
                                 << "10000";
    // Steps of five minutes: 0, 5 and so on up to 55 make 12 entries.
    QTest::newRow("minutes") << view.dayPickerModel_Minutes() << 12 << "00"
                             << "55";
    QTest::newRow("months") << view.dayPickerModel_Months() << 12 << "January"
                            << "December";
    // 0 to 420 with both ends makes 421 entries, padded to at least two digits.
    QTest::newRow("duration days") << view.durationPickerModel_Days() << 421 << "00"
                                   << "420";
    QTest::newRow("duration hours") << view.durationPickerModel_Hours() << 24 << "00"
                                    << "23";
    QTest::newRow("duration minutes") << view.durationPickerModel_Minutes() << 12 << "00"
                                      << "55";
}

void DatePickersTest::numberLists()
{
    QFETCH(QStringList, labels);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QCOMPARE(labels.size(), count);
    // first() and last() must not be called on an empty list.
    if (count > 0) {
        QCOMPARE(labels.first(), first);
        QCOMPARE(labels.last(), last);
    }
}

void DatePickersTest::namesOutOfRangeAreEmpty()
{
    // Month codes run from 0 to 11 and weekday codes from 0, Sunday, to 6, Saturday. QDate counts
    // differently: months from 1, and weekdays from 1 for Monday to 7 for Sunday.
    QCOMPARE(m_view->monthHRForCode(12), QString());
    QCOMPARE(m_view->monthHRForCode(-1), QString());
    QCOMPARE(m_view->weekdayHRForCode(7), QString());
    QCOMPARE(m_view->weekdayHRForCode(0), QStringLiteral("Sunday"));
    QCOMPARE(m_view->weekdayHRForCode(6), QStringLiteral("Saturday"));
    QCOMPARE(m_view->monthHRForCode(0), QStringLiteral("January"));
    QCOMPARE(m_view->dayPickerModel_AMPM(), QStringList({QStringLiteral("AM"), QStringLiteral("PM")}));
}

void DatePickersTest::amPmFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("amPm");
    QTest::addColumn<QString>("firstHour");
    QTest::addColumn<int>("hours");
    // A 12-hour list starts at "01", a 24-hour list at "00".
    QTest::newRow("en_US") << "en_US" << true << "01" << 12;
    QTest::newRow("de_DE") << "de_DE" << false << "00" << 24;
}

void DatePickersTest::amPmFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, amPm);
    QFETCH(QString, firstHour);
    QFETCH(int, hours);
    // The view was built under en_US, so the lists must look up the default locale at each call
    // and not keep an earlier one.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(m_view->dayPickerModel_HasAMPM(), amPm);
    QCOMPARE(m_view->dayPickerModel_Hours().size(), hours);
    QCOMPARE(m_view->dayPickerModel_Hours().first(), firstHour);
}

void DatePickersTest::tumblerSetsTheReviewDate_data()
{
    QTest::addColumn<int>("dateIndex");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QDate>("date");
    // The first column is an index into the day list: 700 is today, and 1399 is 1399 - 700 = 699
    // days ahead. Hours are on the 24-hour scale.
    QTest::newRow("today 09:30") << 700 << 9 << 30 << QDate(2026, 3, 12);
    QTest::newRow("700 days ago, midnight") << 0 << 0 << 0 << QDate(2026, 3, 12).addDays(-700);
    QTest::newRow("last entry 23:55") << 1399 << 23 << 55 << QDate(2026, 3, 12).addDays(699);
}

void DatePickersTest::tumblerSetsTheReviewDate()
{
    QFETCH(int, dateIndex);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QDate, date);
    QSignalSpy dated(m_view.get(), &AIActionMapWidget::itemDateChanged);
    m_view->reviewDatePickerTumblerSetDate(dateIndex, hour, minute);
    // The picked time is local, so the expected text is built from local time and converted for
    // storage in the same way.
    QCOMPARE(stored(QStringLiteral("review_dt"), kTiles),
             XAFormats::qDateTimeToSQLDate(XAFormats::localDateTime(date, QTime(hour, minute))));
    QCOMPARE(dated.count(), 1);
}

void DatePickersTest::reviewDateSetAndClear()
{
    QSignalSpy dated(m_view.get(), &AIActionMapWidget::itemDateChanged);
    // The month counts from 1 here, so 7 is July. The three texts are for zones 0, 2 and 5:30
    // hours ahead of UTC: 18:15 minus 2 hours is 16:15, minus 5:30 it is 12:45.
    m_view->reviewDatePickerSetDate(2026, 7, 4, 18, 15);
    QCOMPARE(stored(QStringLiteral("review_dt"), kTiles),
             kestrune::test::byZone(QStringLiteral("2026-07-04 18:15:00 +0000"),
                                    QStringLiteral("2026-07-04 16:15:00 +0000"),
                                    QStringLiteral("2026-07-04 12:45:00 +0000")));
    // A day that does not exist writes nothing.
    m_view->reviewDatePickerSetDate(2026, 2, 30, 9, 0);
    // Still the one signal from the first call: a refused date is not announced either.
    QCOMPARE(dated.count(), 1);
    bool isNull = false;
    m_view->reviewDatePickerClearDate();
    // Called for the flag alone; the returned text would not tell NULL from an empty value.
    stored(QStringLiteral("review_dt"), kTiles, &isNull);
    QVERIFY(isNull);
    QCOMPARE(dated.count(), 2);
}

void DatePickersTest::calendarStoresNineOClockLocalAsUTC()
{
    QSignalSpy dated(m_view.get(), &AIActionMapWidget::itemDateChanged);
    // The month counts from 0 in this slot, so 0 is January and 6 below is July, unlike in
    // reviewDatePickerSetDate(). No time is passed; 09:00 local is used, which one hour ahead of
    // UTC is stored as 08:00.
    m_view->calendarPickerSetDate(QStringLiteral("end_dt"), 2026, 0, 31);
    QCOMPARE(stored(QStringLiteral("end_dt"), kTiles),
             kestrune::test::byZone(QStringLiteral("2026-01-31 09:00:00 +0000"),
                                    QStringLiteral("2026-01-31 08:00:00 +0000"),
                                    QStringLiteral("2026-01-31 03:30:00 +0000")));
    // Summer time in Berlin: the rules of that date, not of today.
    m_view->calendarPickerSetDate(QStringLiteral("start_dt"), 2026, 6, 1);
    QCOMPARE(stored(QStringLiteral("start_dt"), kTiles),
             kestrune::test::byZone(QStringLiteral("2026-07-01 09:00:00 +0000"),
                                    QStringLiteral("2026-07-01 07:00:00 +0000"),
                                    QStringLiteral("2026-07-01 03:30:00 +0000")));
    QCOMPARE(dated.count(), 2);
    bool isNull = false;
    m_view->calendarPickerClearDate(QStringLiteral("start_dt"));
    stored(QStringLiteral("start_dt"), kTiles, &isNull);
    QVERIFY(isNull);
    QCOMPARE(dated.count(), 3);
}

void DatePickersTest::calendarWithAnotherFieldWritesNothing()
{
    QSignalSpy dated(m_view.get(), &AIActionMapWidget::itemDateChanged);
    const QString review = stored(QStringLiteral("review_dt"), kTiles);
    // Drops what init() may have recorded, so that the entry checked below comes from this call.
    m_view->clearRecordedCalls();
    m_view->calendarPickerSetDate(QStringLiteral("review_dt"), 2026, 0, 31);
    // The picker writes neither of its own two dates ...
    QCOMPARE(stored(QStringLiteral("start_dt"), kTiles), QString());
    QCOMPARE(stored(QStringLiteral("end_dt"), kTiles), QString());
    // ... but the general date write-back hears of the choice and stores it.
    if (m_view->metaObject()->indexOfMethod("dateChanged(QString,QString,bool)") < 0) {
        // Without a dateChanged method of exactly this signature, the call is just recorded: the
        // stored review date stays, and the picker's own signal is the only one. indexOfMethod()
        // needs the normalized form, without spaces, const or references.
        QVERIFY(m_view->recordedCalls().contains(QStringLiteral("dateChanged")));
        QCOMPARE(stored(QStringLiteral("review_dt"), kTiles), review);
        QCOMPARE(dated.count(), 1);
    } else {
        QCOMPARE(stored(QStringLiteral("review_dt"), kTiles),
                 kestrune::test::byZone(QStringLiteral("2026-01-31 09:00:00 +0000"),
                                        QStringLiteral("2026-01-31 08:00:00 +0000"),
                                        QStringLiteral("2026-01-31 03:30:00 +0000")));
        // One signal comes from the picker and one from the write-back that stored the date.
        QCOMPARE(dated.count(), 2);
    }
}

void DatePickersTest::readOnlyRefusesEveryDateSlot()
{
    QSignalSpy dated(m_view.get(), &AIActionMapWidget::itemDateChanged);
    const QString review = stored(QStringLiteral("review_dt"), kTiles);
    m_view->setReadOnlyMode(true);
    // The set calls use values that other tests here store successfully, so a refusal can come
    // from read-only mode alone.
    m_view->calendarPickerSetDate(QStringLiteral("end_dt"), 2026, 0, 31);
    m_view->calendarPickerClearDate(QStringLiteral("end_dt"));
    m_view->reviewDatePickerSetDate(2026, 7, 4, 18, 15);
    m_view->reviewDatePickerTumblerSetDate(700, 9, 30);
    m_view->reviewDatePickerClearDate();
    QCOMPARE(stored(QStringLiteral("end_dt"), kTiles), QString());
    QCOMPARE(stored(QStringLiteral("review_dt"), kTiles), review);
    // No signal either, so listeners are not told of a change that did not happen.
    QCOMPARE(dated.count(), 0);
}

KESTRUNE_TEST(DatePickersTest)

#include "datepickerstest.moc"
