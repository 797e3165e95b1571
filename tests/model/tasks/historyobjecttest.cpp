/*
 * Checks that HistoryObject keeps what its constructors are given and that its setters signal only
 * when a value really changes. The setter test is driven by a table whose rows name a signal and
 * hold two callables, one writing the value already there and one writing another. Those callables
 * rely on the starting values the test body gives its object, so table and body have to be changed
 * together.
 */
#include "model/tasks/historyobject.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using Change = std::function<void(HistoryObject &)>;
// Needed for the two table columns that carry callables, as their cells are stored by meta-type.
Q_DECLARE_METATYPE(Change)

class HistoryObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void constructorsStoreTheParameters();
    void settersSignalOnlyRealChanges_data();
    void settersSignalOnlyRealChanges();
};

void HistoryObjectTest::constructorsStoreTheParameters()
{
    const QDateTime start(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(2024, 3, 10), QTime(23, 59), Qt::UTC);
    // The five numbers all differ (2, 7, 5, 15, 60), so two constructor arguments swapped by
    // mistake would show up in the getters below.
    HistoryObject entry(QStringLiteral("INTERNAL REVIEW THIS WEEK"), 2, 7, 5, start, end, 15, 60,
                        nullptr);
    QCOMPARE(entry.selectionUID(), QStringLiteral("INTERNAL REVIEW THIS WEEK"));
    QCOMPARE(entry.loadflag(), 2);
    QCOMPARE(entry.aidfilterPreset(), 7);
    QCOMPARE(entry.order(), 5);
    QCOMPARE(entry.start(), start);
    QCOMPARE(entry.end(), end);
    QCOMPARE(entry.durationStart(), 15);
    QCOMPARE(entry.durationEnd(), 60);

    QObject owner;
    // The owner on the stack deletes this object when the function ends, also when a failing check
    // leaves it early, so there is no delete here.
    auto *empty = new HistoryObject(&owner);
    QCOMPARE(empty->parent(), &owner);
    QVERIFY(empty->selectionUID().isEmpty());
    QVERIFY(!empty->start().isValid());
    QVERIFY(!empty->end().isValid());
    // An unset duration is -1 and not 0, which keeps it apart from a duration of zero.
    QCOMPARE(empty->durationStart(), -1);
    QCOMPARE(empty->durationEnd(), -1);
}

void HistoryObjectTest::settersSignalOnlyRealChanges_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Change>("same");
    QTest::addColumn<Change>("other");

    // These must be the same moments as in the test body. For the start, the unchanged case writes
    // 01:00 at one hour ahead of UTC, which is the same instant as 00:00 UTC; one second later
    // already counts as a change.
    const QDateTime start(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC);
    // SIGNAL() yields the text form of the signature that the spy's constructor takes. A
    // misspelled one would leave the spy without a connection, and the later check for a count of
    // 1 would fail.
    QTest::newRow("selectionUID") << QByteArray(SIGNAL(selectionUIDChanged()))
                                  << Change([](HistoryObject &h) { h.setSelectionUID(QStringLiteral("P")); })
                                  << Change([](HistoryObject &h) { h.setSelectionUID(QStringLiteral("Q")); });
    QTest::newRow("loadflag") << QByteArray(SIGNAL(loadflagChanged()))
                              << Change([](HistoryObject &h) { h.setLoadFlag(1); })
                              << Change([](HistoryObject &h) { h.setLoadFlag(2); });
    // Going from 3 to 0 must signal too: zero is a value like any other here and not a sign for
    // "leave as it is".
    QTest::newRow("aidfilterPreset") << QByteArray(SIGNAL(aidfilterPresetChanged()))
                                     << Change([](HistoryObject &h) { h.setAidFilterPreset(3); })
                                     << Change([](HistoryObject &h) { h.setAidFilterPreset(0); });
    QTest::newRow("order") << QByteArray(SIGNAL(orderChanged()))
                           << Change([](HistoryObject &h) { h.setOrder(5); })
                           << Change([](HistoryObject &h) { h.setOrder(0); });
    // The same moment written in another zone is no change.
    QTest::newRow("start") << QByteArray(SIGNAL(startChanged()))
                           << Change([start](HistoryObject &h) { h.setStart(start.toOffsetFromUtc(3600)); })
                           << Change([start](HistoryObject &h) { h.setStart(start.addSecs(1)); });
    // Clearing the end with an invalid date is a change as well and has to be announced.
    QTest::newRow("end") << QByteArray(SIGNAL(endChanged()))
                         << Change([end](HistoryObject &h) { h.setEnd(end); })
                         << Change([](HistoryObject &h) { h.setEnd(QDateTime()); });
    // The change goes back to -1, the value of a fresh object, so unsetting a duration is
    // signalled like setting one.
    QTest::newRow("durationStart") << QByteArray(SIGNAL(durationStartChanged()))
                                   << Change([](HistoryObject &h) { h.setDurationStart(15); })
                                   << Change([](HistoryObject &h) { h.setDurationStart(-1); });
    QTest::newRow("durationEnd") << QByteArray(SIGNAL(durationEndChanged()))
                                 << Change([](HistoryObject &h) { h.setDurationEnd(60); })
                                 << Change([](HistoryObject &h) { h.setDurationEnd(61); });
}

void HistoryObjectTest::settersSignalOnlyRealChanges()
{
    QFETCH(QByteArray, signal);
    QFETCH(Change, same);
    QFETCH(Change, other);

    // Each starting value is the one the matching "same" callable writes: P, 1, 3, 5, the two
    // dates, 15 and 60. Changing one here without the table turns that silent write into a real
    // change.
    HistoryObject entry(QStringLiteral("P"), 1, 3, 5,
                        QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC), 15, 60, nullptr);
    QSignalSpy spy(&entry, signal.constData());

    // This has to run before the other write, which moves the value away from the one the silent
    // write repeats.
    same(entry);
    QCOMPARE(spy.count(), 0);
    other(entry);
    QCOMPARE(spy.count(), 1);
    // The first entry of the spy is the argument list of the first emission; it is empty because
    // these signals carry no value, and readers have to ask the getter.
    QCOMPARE(spy.first().count(), 0);
}

KESTRUNE_TEST(HistoryObjectTest)
#include "historyobjecttest.moc"
