#include "core/clock.h"
#include "app/xahelper.h"
#include "support/testregistry.h"
#include "ui/panels/calendarbarlist.h"
#include "ui/panels/calendarbarobject.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

// The buttons of the two filter bars: their order, labels and bounds.
class CalendarBarListTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void dateBarOfADay_data();
    void dateBarOfADay();
    void durationBarCoversEveryDuration();
    void unknownTypeIsEmpty();
    void settersEmitOnChangeOnly();
    void titlesAreTranslated_data();
    void titlesAreTranslated();
};

namespace {

QDateTime local(const QDate &date, int hour, int minute)
{
    return XAHelper::localDateTime(date, QTime(hour, minute));
}

} // namespace

void CalendarBarListTest::cleanup()
{
    Clock::reset();
}

void CalendarBarListTest::dateBarOfADay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("weekStart");
    QTest::addColumn<QDate>("weekEnd");
    QTest::addColumn<QDate>("monthEnd");
    QTest::newRow("Wednesday") << QDate(2024, 3, 13) << QDate(2024, 3, 10) << QDate(2024, 3, 17)
                               << QDate(2024, 3, 31);
    QTest::newRow("Monday") << QDate(2024, 3, 11) << QDate(2024, 3, 10) << QDate(2024, 3, 17)
                            << QDate(2024, 3, 31);
    QTest::newRow("Sunday, clocks go forward in Europe")
        << QDate(2024, 3, 31) << QDate(2024, 3, 24) << QDate(2024, 3, 31) << QDate(2024, 3, 31);
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2024, 2, 25) << QDate(2024, 3, 3)
                              << QDate(2024, 2, 29);
}

void CalendarBarListTest::dateBarOfADay()
{
    QFETCH(QDate, today);
    QFETCH(QDate, weekStart);
    QFETCH(QDate, weekEnd);
    QFETCH(QDate, monthEnd);
    const QDateTime now = local(today, 10, 15);
    Clock::setFixed(now);
    CalendarBarList bar(CalendarBarList::DateBar);
    QCOMPARE(bar.count(), 19);
    QVERIFY(!bar.parent());

    const CalendarBarObject *month = bar.at(0);
    QCOMPARE(month->action(), QStringLiteral("MONTH"));
    QCOMPARE(month->title(), QStringLiteral("Month"));
    QCOMPARE(month->number(), today.month());
    QCOMPARE(month->start(), local(QDate(today.year(), today.month(), 1), 0, 0));
    QCOMPARE(month->end(), local(monthEnd, 23, 59));

    const CalendarBarObject *week = bar.at(1);
    QCOMPARE(week->action(), QStringLiteral("WEEK"));
    QCOMPARE(week->number(), today.weekNumber());
    QCOMPARE(week->start(), local(weekStart, 0, 0));
    QCOMPARE(week->end(), local(weekEnd, 23, 59));

    const CalendarBarObject *overdue = bar.at(2);
    QCOMPARE(overdue->action(), QStringLiteral("OVERDUE"));
    QVERIFY(overdue->smallDisplaySize());
    QCOMPARE(overdue->start(), local(QDate(1901, 1, 1), 0, 0));
    QCOMPARE(overdue->end(), local(today, 0, 0));

    const CalendarBarObject *upcoming = bar.at(3);
    QCOMPARE(upcoming->action(), QStringLiteral("UPCOMING"));
    QCOMPARE(upcoming->start(), local(today.addDays(1), 0, 0));
    QCOMPARE(upcoming->end(), now.addDays(14));

    int markers = 0;
    for (int offset = -1; offset <= 13; ++offset) {
        const CalendarBarObject *day = bar.at(5 + offset);
        const QDate date = today.addDays(offset);
        QCOMPARE(day->action(), QStringLiteral("DAY"));
        QCOMPARE(day->title(), XAHelper::getWeekdayAsShortString(date));
        QCOMPARE(day->number(), date.day());
        QCOMPARE(day->start(), local(date, 0, 0));
        QCOMPARE(day->end(), local(date, 23, 59));
        QCOMPARE(day->start().time(), QTime(0, 0));
        QCOMPARE(day->end().time(), QTime(23, 59));
        QCOMPARE(day->duration(), 0);
        QCOMPARE(day->durationEnd(), 0);
        markers += day->marker() ? 1 : 0;
    }
    QCOMPARE(markers, 1);
    QVERIFY(bar.at(5)->marker());
    QCOMPARE(bar.at(19), nullptr);
    QCOMPARE(bar.at(-1), nullptr);
}

void CalendarBarListTest::durationBarCoversEveryDuration()
{
    CalendarBarList bar(CalendarBarList::DurationBar);
    const QStringList titles{QStringLiteral("Open"),  QStringLiteral("Mins"),
                             QStringLiteral("Mins"),  QStringLiteral("Hour"),
                             QStringLiteral("Hours"), QStringLiteral("Hours"),
                             QStringLiteral("Day"),   QStringLiteral("Days"),
                             QStringLiteral("Longer")};
    const QList<QPair<int, int>> ranges{{0, 0},     {1, 10},     {11, 30},
                                        {31, 60},   {61, 120},   {121, 240},
                                        {241, 1440}, {1441, 2880}, {2881, 525600}};
    QCOMPARE(bar.count(), 9);
    for (int i = 0; i < bar.count(); ++i) {
        const CalendarBarObject *bucket = bar.at(i);
        QCOMPARE(bucket->title(), titles.at(i));
        QCOMPARE(bucket->duration(), ranges.at(i).first);
        QCOMPARE(bucket->durationEnd(), ranges.at(i).second);
        QVERIFY(!bucket->start().isValid());
        QVERIFY(!bucket->marker());
        // No gap between one range and the next.
        if (i > 1)
            QCOMPARE(bucket->duration(), bar.at(i - 1)->durationEnd() + 1);
    }
    QCOMPARE(bar.at(0)->action(), QStringLiteral("OPEN"));
    QCOMPARE(bar.at(8)->action(), QStringLiteral("LONGER"));
}

void CalendarBarListTest::unknownTypeIsEmpty()
{
    for (int type : {2, -1}) {
        CalendarBarList bar(type);
        QCOMPARE(bar.count(), 0);
        QQmlListProperty<CalendarBarObject> list = bar.list();
        QCOMPARE(list.count(&list), 0);
    }
}

void CalendarBarListTest::settersEmitOnChangeOnly()
{
    CalendarBarObject bucket;
    QSignalSpy counter(&bucket, &CalendarBarObject::counterChanged);
    QSignalSpy start(&bucket, &CalendarBarObject::startChanged);
    bucket.setCounter(0);
    bucket.setStart(QDateTime());
    QCOMPARE(counter.count(), 0);
    QCOMPARE(start.count(), 0);
    bucket.setCounter(4);
    bucket.setCounter(4);
    bucket.setStart(QDateTime(QDate(2024, 3, 13), QTime(0, 0)));
    QCOMPARE(counter.count(), 1);
    QCOMPARE(start.count(), 1);
}

void CalendarBarListTest::titlesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("dateBar");
    QTest::addColumn<QStringList>("durationBar");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{QStringLiteral("Monat"), QStringLiteral("Woche"),
                                       QStringLiteral("Überfällig"), QStringLiteral("Anstehend")}
                        << QStringList{QStringLiteral("Offen"), QStringLiteral("Min"),
                                       QStringLiteral("Min"), QStringLiteral("Stunde"),
                                       QStringLiteral("Stunden"), QStringLiteral("Stunden"),
                                       QStringLiteral("Tag"), QStringLiteral("Tage"),
                                       QStringLiteral("Länger")};
    QTest::newRow("fr") << QStringLiteral("fr")
                        << QStringList{QStringLiteral("Mois"), QStringLiteral("Semaine"),
                                       QStringLiteral("Retardaire"), QStringLiteral("Prochain")}
                        << QStringList{QStringLiteral("Ouvert"), QStringLiteral("Mins"),
                                       QStringLiteral("Mins"), QStringLiteral("Heure"),
                                       QStringLiteral("Heures"), QStringLiteral("Heures"),
                                       QStringLiteral("Jour"), QStringLiteral("Jours"),
                                       QStringLiteral("Plus long")};
}

void CalendarBarListTest::titlesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, dateBar);
    QFETCH(QStringList, durationBar);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tallyforge_") + language,
                            QStringLiteral(":/i18n/i18n/")));
    QCoreApplication::installTranslator(&translator);
    Clock::setFixed(XAHelper::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    CalendarBarList dates(CalendarBarList::DateBar);
    CalendarBarList durations(CalendarBarList::DurationBar);
    QCoreApplication::removeTranslator(&translator);
    QStringList shownDates;
    for (int i = 0; i < 4; ++i)
        shownDates << dates.at(i)->title();
    QStringList shownDurations;
    for (const CalendarBarObject *bucket : durations.buckets())
        shownDurations << bucket->title();
    QCOMPARE(shownDates, dateBar);
    QCOMPARE(shownDurations, durationBar);
}

KESTRUNE_TEST(CalendarBarListTest)
#include "calendarbarlisttest.moc"
