/*
 * Runs sample UIDs through the ReservedUids checks and TaskUid::of and compares every answer with
 * a table row. The rows pin down the matching rule: GLOBAL or INTERNAL must be the whole first
 * word, in capitals, while the quick add placeholder must match in full. A UID that is not
 * reserved still has to be neither empty nor the header label before TaskUid accepts it.
 */
#include "core/reserveduids.h"
#include "support/testregistry.h"

#include <QTest>

// The one answer to "is this a reserved UID?" that the change log, the
// lookups and the views share; the edges are where the old checks disagreed.
class ReservedUidsTest : public QObject
{
    Q_OBJECT
private slots:
    void classifiesUid_data();
    void classifiesUid();
};

void ReservedUidsTest::classifiesUid_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<bool>("global");
    QTest::addColumn<bool>("internal");
    QTest::addColumn<bool>("review");
    QTest::addColumn<bool>("task"); // names a task a command may change

    QTest::newRow("inbox") << QString(ReservedUids::kInbox) << true << true << false << false << false;
    QTest::newRow("trash") << QString(ReservedUids::kTrash) << true << true << false << false << false;
    // A review view is internal as well, so both flags are set; the dashboard in the next row is
    // internal without being a review.
    QTest::newRow("review view") << QString(ReservedUids::kToday) << true << false << true << true << false;
    QTest::newRow("internal view") << QString(ReservedUids::kProjectDashboard) << true << false << true << false << false;
    QTest::newRow("day header") << QString(ReservedUids::kDayPrefix) + QStringLiteral("2026-12-13") << true << false
                                << true << false << false;
    // Reserved, yet neither global nor internal: isReservedUid is more than the two prefix checks
    // joined.
    QTest::newRow("quick add placeholder") << QStringLiteral("QUICK ADD TEMP") << true << false << false << false << false;
    QTest::newRow("bare GLOBAL") << QStringLiteral("GLOBAL") << true << true << false << false << false;
    QTest::newRow("INTERNAL with a trailing space") << QStringLiteral("INTERNAL ") << true << false << true << false << false;
    // The first word must end after GLOBAL. The X makes it a different word, so this is an
    // ordinary task UID.
    QTest::newRow("GLOBALX is a record") << QStringLiteral("GLOBALX") << false << false << false << false << true;
    QTest::newRow("INTERNALS is a record") << QStringLiteral("INTERNALS 1") << false << false << false << false << true;
    // The space ends the word INTERNAL, so the UID is internal, but REVIEWS is not the word
    // REVIEW.
    QTest::newRow("INTERNAL REVIEWS is no review") << QStringLiteral("INTERNAL REVIEWS") << true << false << true
                                                   << false << false;
    QTest::newRow("lower case is a record") << QStringLiteral("internal review today") << false << false << false
                                            << false << true;
    QTest::newRow("placeholder with more text") << QStringLiteral("QUICK ADD TEMP 2") << false << false << false
                                                << false << true;
    QTest::newRow("generated UID") << QStringLiteral("2026-12-13 20:41:26 123 +0000/T host") << false << false
                                   << false << false << true;
    // The reserved word counts only at the start of the UID, not further in.
    QTest::newRow("UID that holds the word later") << QStringLiteral("2026-12-13 GLOBAL INBOX") << false << false
                                                   << false << false << true;
    // Not reserved and still no task, so callers cannot take "not reserved" to mean that a command
    // may change it.
    QTest::newRow("the root row's header label") << QStringLiteral("UID") << false << false << false << false
                                                 << false;
    QTest::newRow("empty") << QString() << false << false << false << false << false;
}

void ReservedUidsTest::classifiesUid()
{
    QFETCH(QString, uid);
    QFETCH(bool, reserved);
    QFETCH(bool, global);
    QFETCH(bool, internal);
    QFETCH(bool, review);
    QFETCH(bool, task);

    QCOMPARE(ReservedUids::isReservedUid(uid), reserved);
    QCOMPARE(ReservedUids::isGlobal(uid), global);
    QCOMPARE(ReservedUids::isInternal(uid), internal);
    QCOMPARE(ReservedUids::isReview(uid), review);
    // TaskUid::of gives an empty optional for a refused UID; an accepted one must come back from
    // text() unchanged.
    const std::optional<TaskUid> checked = TaskUid::of(uid);
    QCOMPARE(checked.has_value(), task);
    if (checked)
        QCOMPARE(checked->text(), uid);
}

KESTRUNE_TEST(ReservedUidsTest)
#include "reserveduidstest.moc"
