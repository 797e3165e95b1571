/*
 * Checks which share members MemberModel lists for a project or context UID, and how it presents
 * them through roles, columns and signals. One database is filled with seven members and their
 * login details before the first test; the tests only read it, so their order does not matter.
 * Each test builds its own model on that connection, and the expected rows follow from the seeded
 * names, flags and accounts. The last test swaps in a missing connection and a database without
 * tables.
 */
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "sync/cloud/membermodel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString kProject = QStringLiteral("P GARDEN");
const QString kContext = QStringLiteral("C FRIENDS");

bool member(QSqlDatabase db, const QString &uid, const QString &accessType, const QString &accessUID,
            const QString &name, const QVariant &deleted = QVariant(), const QString &account = QString())
{
    RowBuilder row(db, QStringLiteral("aisyncmembers"));
    row.set(QStringLiteral("uid"), uid)
        .set(QStringLiteral("accesstype"), accessType)
        .set(QStringLiteral("accessuid"), accessUID)
        .set(QStringLiteral("name"), name)
        .set(QStringLiteral("email"), name.toLower() + QStringLiteral("@example.org"))
        .set(QStringLiteral("status"), QStringLiteral("ACCEPTED"));
    if (deleted.isValid())
        row.set(QStringLiteral("deleted_flag"), deleted);
    if (!account.isEmpty())
        row.set(QStringLiteral("memberdbname"), account);
    return row.insert();
}

// One row of the model as "name|kind|member type|initials|picture".
QString shown(const MemberModel &model, int row)
{
    // A role without a value becomes an empty string but keeps its bar, so Ann without details
    // reads "Ann|PROJECT|||".
    QStringList values;
    for (int role : {18, 20, 23, 24, 25})
        values << model.index(row, 0).data(role).toString();
    return values.join(QLatin1Char('|'));
}

} // namespace

class MemberModelTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void members_data();
    void members();
    void rolesAndHeaders();
    void refreshSignalsEveryRow();
    void unreadableDatabaseGivesAnEmptyModel();

private:
    // Shared by all test functions; models built on its connection are locals and so end before it
    // does.
    std::unique_ptr<TestDatabase> m_database;
};

void MemberModelTest::initTestCase()
{
    // layoutChanged carries these two types, and QSignalSpy can record only argument types known
    // to the meta-type system.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    QSqlDatabase db = m_database->db();
    // Listed by name; the deleted ones and another project's are not. Ann's
    // account has no details.
    QVERIFY(member(db, QStringLiteral("M1"), QStringLiteral("PROJECT;1"), kProject, QStringLiteral("Zoe"), 0,
                   QStringLiteral("db_zoe")));
    // Inserted after Zoe yet expected before her, so insertion order cannot pass for sorting. No
    // flag at all counts as live, and an access type without ";" gives an empty member type.
    QVERIFY(member(db, QStringLiteral("M2"), QStringLiteral("PROJECT"), kProject, QStringLiteral("Ann"), QVariant(),
                   QStringLiteral("db_ann")));
    // Flags 1 and 2 both hide a member, while Zoe's 0 keeps her listed.
    QVERIFY(member(db, QStringLiteral("M3"), QStringLiteral("PROJECT;0"), kProject, QStringLiteral("Gone"), 1));
    QVERIFY(member(db, QStringLiteral("M4"), QStringLiteral("PROJECT;0"), kProject, QStringLiteral("Gone too"), 2));
    QVERIFY(member(db, QStringLiteral("M5"), QStringLiteral("PROJECT;0"), QStringLiteral("P OTHER"),
                   QStringLiteral("Elsewhere")));
    QVERIFY(member(db, QStringLiteral("M6"), QStringLiteral("CONTEXT;0"), kContext, QStringLiteral("O'Brien"), 0,
                   QStringLiteral("db_ob")));
    // A context's member under the project's UID is no project member.
    QVERIFY(member(db, QStringLiteral("M7"), QStringLiteral("CONTEXT;1"), kProject, QStringLiteral("Cora")));
    // Zoe's details twice: the last row's initials and picture win.
    QVERIFY(RowBuilder(db, QStringLiteral("logindetails"))
                .set(QStringLiteral("memberdbname"), QStringLiteral("db_zoe"))
                .set(QStringLiteral("firstname"), QStringLiteral("Old"))
                .set(QStringLiteral("lastname"), QStringLiteral("Name"))
                .set(QStringLiteral("image"), QByteArray("T0xE"))
                .insert());
    // The null middle name adds no letter: Zoe Quinn becomes ZQ, where the earlier row would have
    // given ON.
    QVERIFY(RowBuilder(db, QStringLiteral("logindetails"))
                .set(QStringLiteral("memberdbname"), QStringLiteral("db_zoe"))
                .set(QStringLiteral("firstname"), QStringLiteral("Zoe"))
                .set(QStringLiteral("middlename"), QString())
                .set(QStringLiteral("lastname"), QStringLiteral("Quinn"))
                .set(QStringLiteral("image"), QByteArray("/9j/4A=="))
                .insert());
    // No image is set, so the picture role must stay empty instead of holding a bare data: prefix.
    QVERIFY(RowBuilder(db, QStringLiteral("logindetails"))
                .set(QStringLiteral("memberdbname"), QStringLiteral("db_ob"))
                .set(QStringLiteral("firstname"), QStringLiteral("Olivia"))
                .set(QStringLiteral("middlename"), QStringLiteral("May"))
                .set(QStringLiteral("lastname"), QStringLiteral("O'Brien"))
                .insert());
}

void MemberModelTest::cleanupTestCase()
{
    m_database.reset();
}

void MemberModelTest::members_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("project: live rows by name, member type after the ';'")
        << kProject << int(MemberModel::ProjectMembers)
        << QStringList{QStringLiteral("Ann|PROJECT|||"),
                       QStringLiteral("Zoe|PROJECT|1|ZQ|data:image/jpg;base64,/9j/4A==")};
    QTest::newRow("context: initials of three names, no picture")
        << kContext << int(MemberModel::ContextMembers) << QStringList{QStringLiteral("O'Brien|CONTEXT|0|OMO|")};
    // The 7 reaches the model through the cast in members(). With the project's UID it finds only
    // M7, the context member stored under that UID; she has no account, so initials and picture
    // are empty.
    QTest::newRow("any other option lists a context's members")
        << kProject << 7 << QStringList{QStringLiteral("Cora|CONTEXT|1||")};
    // Pasted between quotes into the SQL text, this UID would end the literal and add a condition
    // that is true; the list stays empty only when it is compared as a plain value.
    QTest::newRow("a UID with a quote matches nothing")
        << QStringLiteral("P' or '1'='1") << int(MemberModel::ProjectMembers) << QStringList{};
    QTest::newRow("nobody shares it") << QStringLiteral("P NONE") << int(MemberModel::ProjectMembers)
                                      << QStringList{};
}

void MemberModelTest::members()
{
    QFETCH(QString, uid);
    QFETCH(int, options);
    QFETCH(QStringList, rows);
    MemberModel model(m_database->db(), uid, MemberModel::MemberOptions(options));
    // Checks the model's consistency while it is read and reports a breach as a failure of the
    // current data row.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList listed;
    for (int row = 0; row < model.rowCount(); ++row)
        listed << shown(model, row);
    QCOMPARE(listed, rows);
    // Holds for the rows with an empty list too: the UID is kept even when nothing matches.
    QCOMPARE(model.selectedUID(), uid);
}

void MemberModelTest::rolesAndHeaders()
{
    MemberModel model(m_database->db(), kProject, MemberModel::ProjectMembers);
    QCOMPARE(model.columnCount(), 9);
    const QHash<int, QByteArray> roles = model.roleNames();
    // Roles and columns are numbered independently: role 17 is the uid, while column 0 is
    // AccessType and UID is column 2.
    const QHash<int, QByteArray> expected{{17, "uid"},
                                          {18, "name"},
                                          {19, "email"},
                                          {20, "accesstype"},
                                          {21, "accessuid"},
                                          {22, "status"},
                                          {23, "membertype"},
                                          {24, "detailstag"},
                                          {25, "detailsbase64image"}};
    QCOMPARE(roles, expected);
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"AccessType", "AccessUID", "UID", "Name", "Email", "Status", "MemberType",
                                   "DetailsTag", "DetailsImage"}));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    // The display role is the name in every column; the edit role the column's own value.
    const QModelIndex zoeEmail = model.index(1, MemberModel::EmailColumn);
    // Row 1 is Zoe, since Ann sorts first.
    QCOMPARE(zoeEmail.data().toString(), QStringLiteral("Zoe"));
    QCOMPARE(zoeEmail.data(Qt::EditRole).toString(), QStringLiteral("zoe@example.org"));
    QCOMPARE(model.index(1, MemberModel::UidColumn).data(17).toString(), QStringLiteral("M1"));
    // Asked on column 0, yet role 21 answers with the access UID: these roles depend on the row,
    // not the column.
    QCOMPARE(model.index(1, 0).data(21).toString(), kProject);
    QCOMPARE(model.index(1, 0).data(22).toString(), QStringLiteral("ACCEPTED"));
    QVERIFY(!model.index(1, 0).data(Qt::UserRole + 100).isValid());
    // A flat list: even a valid index has no children.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
}

void MemberModelTest::refreshSignalsEveryRow()
{
    MemberModel model(m_database->db(), kProject, MemberModel::ProjectMembers);
    // The spies are attached after the constructor has filled the model, so they count only what
    // setNeedsRefresh() emits.
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    model.setNeedsRefresh();
    QCOMPARE(layout.count(), 1);
    QCOMPARE(data.count(), 1);
    // The single signal spans both listed rows, Ann at 0 to Zoe at 1.
    QCOMPARE(data.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(data.at(0).at(1).toModelIndex(), model.index(1, 0));

    // An empty model signals the layout only.
    MemberModel empty(m_database->db(), QStringLiteral("P NONE"), MemberModel::ProjectMembers);
    // Without rows there is no valid first and last index to report.
    QSignalSpy emptyData(&empty, &QAbstractItemModel::dataChanged);
    QSignalSpy emptyLayout(&empty, &QAbstractItemModel::layoutChanged);
    empty.setNeedsRefresh();
    QCOMPARE(emptyLayout.count(), 1);
    QCOMPARE(emptyData.count(), 0);
}

void MemberModelTest::unreadableDatabaseGivesAnEmptyModel()
{
    // No open connection, and a database without the member table: an empty
    // list with a warning, never a crash; the table's rows stay as they were.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Share members not read")));
    MemberModel closed(QSqlDatabase(), kProject, MemberModel::ProjectMembers);
    QCOMPARE(closed.rowCount(), 0);

    // Needs its own connection name, because adding a second connection called "fixture" would
    // replace the one m_database uses. Declared before the model, it is also destroyed after it.
    TestDatabase bare(TestDatabase::Content::Empty, QStringLiteral("membermodel-bare"));
    QVERIFY2(bare.isValid(), qPrintable(bare.errorText()));
    // Must come before the constructor, which reads the table. The test also fails if the expected
    // warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Share members not read")));
    MemberModel tableless(bare.db(), kProject, MemberModel::ProjectMembers);
    QAbstractItemModelTester tester(&tableless, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(tableless.rowCount(), 0);
    // All seven seeded rows, M1 to M7, deleted ones included.
    QCOMPARE(m_database->rowCount(QStringLiteral("aisyncmembers")), 7);
}

// Registers the class during static initialisation under the key "membermodeltest", the name to
// pass as first argument to run it alone.
KESTRUNE_TEST(MemberModelTest)
#include "membermodeltest.moc"
