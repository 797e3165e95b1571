/*
 * Checks that the batch read nodeLookupsForUIDs gives the same attachment counts, open subtasks,
 * creation dates and context links as the getters that take one UID. One database, filled once in
 * initTestCase, and one model on top of it serve all test functions. The functions that only read
 * therefore come first, and the one that updates the tables runs last. Where a number is known
 * beforehand, the batch is held against it as well as against the single getter, so two answers
 * that are wrong in the same way do not pass.
 */
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

// The lookups a view build reads for many tasks at once answer what the
// single-task lookups answer, on every server.
class ActionModelNodeLookupsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void batchAnswersAsSingleLookups_data();
    void batchAnswersAsSingleLookups();
    void emptyAndUnknownUIDs();
    void aLaterReadKeepsWhatAnEarlierOneRead();
    // Last: it rewrites the fixture's flags.
    void nullFlagsAndTypesCountAsLive();

private:
    std::unique_ptr<TestDatabase> m_database;
    // Declared after the database, so it is destroyed first even if cleanupTestCase has not reset
    // it.
    std::unique_ptr<ActionModel> m_model;
};

void ActionModelNodeLookupsTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // Success is an empty text, and anything else is shown as the failure message. If a check in
    // initTestCase fails, Qt Test runs none of the test functions, so they never meet a null
    // model.
    const QString error = KitchenFixture::populate(m_database->db(),
                                                   QDateTime(QDate(2024, 3, 13), QTime(10, 0), Qt::UTC));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(KitchenFixture::kProject));
}

void ActionModelNodeLookupsTest::cleanupTestCase()
{
    // The model works on the database's connection and has to go before it.
    m_model.reset();
    m_database.reset();
}

void ActionModelNodeLookupsTest::batchAnswersAsSingleLookups_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("attachments");
    QTest::addColumn<bool>("openSubtasks");
    QTest::addColumn<int>("links");

    QTest::newRow("flagged with a child") << KitchenFixture::kCabinets << 0 << true << 0;
    QTest::newRow("child with a child") << KitchenFixture::kMeasure << 0 << true << 0;
    QTest::newRow("leaf") << KitchenFixture::kLaser << 0 << false << 0;
    // The role and the context are counted together, because the single getter is asked for "ALL"
    // below.
    QTest::newRow("a role and a context") << KitchenFixture::kTiles << 0 << false << 2;
    // Zero is the point of this row: a thumbnail alone must not show up as an attachment.
    QTest::newRow("only a thumbnail") << KitchenFixture::kElectrician << 0 << false << 0;
    QTest::newRow("in the trash") << KitchenFixture::kQuote << 0 << false << 0;
}

void ActionModelNodeLookupsTest::batchAnswersAsSingleLookups()
{
    QFETCH(QString, uid);
    QFETCH(int, attachments);
    QFETCH(bool, openSubtasks);
    QFETCH(int, links);
    const QStringList all{KitchenFixture::kCabinets, KitchenFixture::kMeasure, KitchenFixture::kLaser,
                          KitchenFixture::kTiles, KitchenFixture::kElectrician, KitchenFixture::kSink,
                          KitchenFixture::kQuote, KitchenFixture::kPlumber};
    // All eight tasks are read for each data row, so an answer has to be assigned to the right
    // task among the others.
    const ActionModel::NodeLookups lookups = m_model->nodeLookupsForUIDs(all);
    // value() gives 0 or an empty list for a missing key. Without this check a task that was never
    // read would look like one with no attachments and no links.
    QVERIFY(lookups.uids.contains(uid));
    QCOMPARE(lookups.attachmentCounts.value(uid), attachments);
    QCOMPARE(lookups.attachmentCounts.value(uid), m_model->getAttachmentCountForUID(uid, false));
    QCOMPARE(lookups.withOpenSubtasks.contains(uid), openSubtasks);
    QCOMPARE(lookups.withOpenSubtasks.contains(uid), m_model->hasOpenSubtasks(uid));
    QCOMPARE(lookups.creationDates.value(uid), m_model->getCreationDateForItemUID(uid));
    QCOMPARE(lookups.contextLinks.value(uid).size(), links);
    QCOMPARE(lookups.contextLinks.value(uid), m_model->getContextRACIUIDListForActionUID(uid, QStringLiteral("ALL")));
}

void ActionModelNodeLookupsTest::emptyAndUnknownUIDs()
{
    const ActionModel::NodeLookups none = m_model->nodeLookupsForUIDs({});
    QVERIFY(none.uids.isEmpty());
    const ActionModel::NodeLookups unknown =
        m_model->nodeLookupsForUIDs({QString(), QStringLiteral("NO SUCH TASK"), QStringLiteral("'; drop table aiitems")});
    // Three UIDs go in and two are recorded: the empty one is dropped, while the two unknown ones
    // count as read although no row answers them.
    QCOMPARE(unknown.uids.size(), 2);
    QVERIFY(unknown.attachmentCounts.isEmpty());
    QVERIFY(unknown.contextLinks.isEmpty());
    // A real task is read after the text with the quote went through, which shows that aiitems
    // still answers.
    QVERIFY(m_model->nodeLookupsForUIDs({KitchenFixture::kCabinets}).creationDates.contains(KitchenFixture::kCabinets));
}

void ActionModelNodeLookupsTest::aLaterReadKeepsWhatAnEarlierOneRead()
{
    // A list made in slices reads its rows ahead in overlapping batches:
    // the rows an earlier batch read are taken over, not read again.
    const QStringList all{KitchenFixture::kCabinets, KitchenFixture::kMeasure, KitchenFixture::kLaser,
                          KitchenFixture::kTiles, KitchenFixture::kElectrician, KitchenFixture::kSink,
                          KitchenFixture::kQuote, KitchenFixture::kPlumber};
    // The first five run from the cabinets to the electrician. The next slice starts at index 2,
    // so laser, tiles and electrician overlap and only sink, quote and plumber are left unread.
    const ActionModel::NodeLookups earlier = m_model->nodeLookupsForUIDs(all.mid(0, 5));
    const QStringList next = all.mid(2);
    QStringList unread;
    for (const QString &uid : next) {
        if (!earlier.uids.contains(uid))
            unread << uid;
    }
    QCOMPARE(unread.size(), 3);
    ActionModel::NodeLookups later = m_model->nodeLookupsForUIDs(unread);
    // The second argument limits what is taken over: only earlier answers for tasks in next may be
    // added.
    later.takeOver(earlier, next);

    // One read of the same six tasks is the reference that the merged lookups must equal field by
    // field.
    const ActionModel::NodeLookups whole = m_model->nodeLookupsForUIDs(next);
    QCOMPARE(later.uids, whole.uids);
    QCOMPARE(later.attachmentCounts, whole.attachmentCounts);
    QCOMPARE(later.creationDates, whole.creationDates);
    QCOMPARE(later.withOpenSubtasks, whole.withOpenSubtasks);
    QCOMPARE(later.contextLinks, whole.contextLinks);
    // The tiles' two links came from the earlier read; the cabinets and
    // their subtask, read earlier but not asked for, stay out.
    QCOMPARE(later.contextLinks.value(KitchenFixture::kTiles).size(), 2);
    QVERIFY(!later.uids.contains(KitchenFixture::kCabinets));
    QVERIFY(!later.withOpenSubtasks.contains(KitchenFixture::kMeasure));
}

void ActionModelNodeLookupsTest::nullFlagsAndTypesCountAsLive()
{
    const QStringList all{KitchenFixture::kCabinets, KitchenFixture::kMeasure, KitchenFixture::kLaser,
                          KitchenFixture::kTiles, KitchenFixture::kElectrician, KitchenFixture::kSink,
                          KitchenFixture::kQuote, KitchenFixture::kPlumber};
    const ActionModel::NodeLookups before = m_model->nodeLookupsForUIDs(all);
    // Older files leave a live row's flag and a plain link's type empty.
    QSqlQuery query(m_database->db());
    // In SQL a comparison of NULL with 0 is not true, so a lookup that filters on deleted_flag=0
    // alone would lose these rows. Rows with another flag keep it, so deleted and live rows can
    // still be told apart.
    for (const char *statement : {"update aiitems set deleted_flag=NULL where deleted_flag=0",
                                  "update aiitemcontext set deleted_flag=NULL where deleted_flag=0",
                                  "update aicontexts set deleted_flag=NULL where deleted_flag=0",
                                  "update aiitemcontext set type=NULL where type=''"})
        QVERIFY2(query.exec(QString::fromLatin1(statement)), statement);
    const ActionModel::NodeLookups after = m_model->nodeLookupsForUIDs(all);
    QCOMPARE(after.withOpenSubtasks, before.withOpenSubtasks);
    // Two empty sets would also be equal, so the comparison above counts only if some task has an
    // open subtask.
    QVERIFY(!after.withOpenSubtasks.isEmpty());
    for (const QString &uid : all) {
        QCOMPARE(after.withOpenSubtasks.contains(uid), m_model->hasOpenSubtasks(uid));
        // Against the earlier read only the number of links is compared. Their contents are
        // compared with the single getter, which reads the same changed rows.
        QCOMPARE(after.contextLinks.value(uid).size(), before.contextLinks.value(uid).size());
        QCOMPARE(after.contextLinks.value(uid), m_model->getContextRACIUIDListForActionUID(uid, QStringLiteral("ALL")));
    }
}

KESTRUNE_TEST(ActionModelNodeLookupsTest)
#include "actionmodelnodelookupstest.moc"
