/*
 * Runs ActionModel's task, project, context and account lookups against a prepared database and
 * compares the answers with literal values. One database is filled before the first case, and the
 * cases put a newly built model on it, so they share stored rows but no model state. Much of the
 * checking concerns what a lookup answers when there is nothing ordinary to return: reserved or
 * unknown UIDs, NULL columns, quotes in the input and parent chains that loop. Qt Test runs the
 * slots in declaration order, which matters because the share flag case adds rows that stay for
 * the later ones. The last case asks the same kind of questions over an invalid connection.
 */
#include "model/tasks/actionmodel.h"
#include "actionmodelsqlaccess.h"
#include "support/projectbuilder.h"
#include "support/rowbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "taskfixture.h"

#include <QSettings>
#include <QTest>

#include <functional>
#include <memory>

using Lookup = std::function<QString(const ActionModel &, const QString &)>;
// QTest::addColumn and QFETCH carry values through QVariant, so a std::function needs a metatype
// before it can be a column.
Q_DECLARE_METATYPE(Lookup)

class ActionModelLookupsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix and
    // runs the test once per row; the _data slot is not run as a test itself.
    void taskGettersAnswerStoredTextOrEmpty_data();
    void taskGettersAnswerStoredTextOrEmpty();
    void htmlCommentEscapesPlainNotes();
    void subtaskNestingDependsOnTheView_data();
    void subtaskNestingDependsOnTheView();
    void subtaskTests();
    void subtaskListsWalkDepthFirstAndEndOnCycles();
    void supertaskListsEndOnCycles();
    void isUIDSuperOfUIDClimbsEveryAncestor_data();
    void isUIDSuperOfUIDClimbsEveryAncestor();
    void projectExistence();

    void projectNames_data();
    void projectNames();
    void projectAttributes();
    void projectDefaultsForNewTasks();
    void projectTypeMemberTypeAndShareFlag();
    void projectCrumbs_data();
    void projectCrumbs();
    void subprojectLists();

    void contextAttributes();
    void contextTextFieldsAreCheckedByName();
    void subcontextLists();
    void linkedContextLists();
    void raciListsSortRolesFirst();

    void accountDetails_data();
    void accountDetails();

    void brokenConnectionAnswersEmpty();

private:
    // The caller owns the model, which works on the connection of m_database and so must be gone
    // before cleanupTestCase.
    std::unique_ptr<ActionModel> model() const;

    // Null until initTestCase and again after cleanupTestCase. Rows that a test inserts here are
    // not removed afterwards.
    std::unique_ptr<TestDatabase> m_database;
};

namespace {
// Dates are compared as text, so the layout and the zone suffix must match the stored strings
// character for character.
const QString kMondayActionmodellookups = QStringLiteral("2024-03-04 09:00:00 +0000");
const QString kTuesdayActionmodellookups = QStringLiteral("2024-03-05 09:00:00 +0000");
} // namespace

std::unique_ptr<ActionModel> ActionModelLookupsTest::model() const
{
    // SP and SC have to stay as they are: projectAttributes expects them back from the two scope
    // bar getters.
    return std::make_unique<ActionModel>(m_database->db(), QString(), 0, QString(), QDateTime(),
                                         QDateTime(), 7, 1, 0, QStringLiteral("SP"),
                                         QStringLiteral("SC"), 0, 5, 0, 7, -1, -1, 0, false,
                                         QString(), -1, QMap<QString, int>(), 0);
}

// The lookups only read: one database serves every case.
void ActionModelLookupsTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>();
    // A failed check in initTestCase makes Qt Test skip the test functions, so none of them runs
    // on a missing or half-filled database.
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populateTaskFixture(m_database->db());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Returns the insert result rather than checking it inside, because QVERIFY expands to a plain
    // return and cannot stand in a lambda that returns bool. The name parts are QVariant so that a
    // caller can pass either NULL or an empty text.
    auto account = [this](const QString &email, const QVariant &first, const QVariant &middle,
                          const QVariant &last, const QString &picture) {
        RowBuilder row(m_database->db(), QStringLiteral("logindetails"));
        row.set(QStringLiteral("email"), email)
            .set(QStringLiteral("firstname"), first)
            .set(QStringLiteral("middlename"), middle)
            .set(QStringLiteral("lastname"), last)
            .set(QStringLiteral("image"), picture);
        return row.insert();
    };
    // A typed null variant stands for SQL NULL, while QStringLiteral("") is empty but not null.
    // The accounts below use both kinds of absent name part.
    const QVariant null(QVariant::String);
    // Stored in mixed case on purpose: accountDetails looks this address up in lower case and
    // still expects the tag JD.
    QVERIFY(account(QStringLiteral("Jane.Doe@Example.COM"), QStringLiteral("Jane"), null,
                    QStringLiteral("Doe"), QStringLiteral("")));
    // With an empty first name and a NULL middle name only the last name is left to build the tag
    // from.
    QVERIFY(account(QStringLiteral("solo@example.com"), QStringLiteral(""), null,
                    QStringLiteral("smith"), QStringLiteral("/9j/4AAQ")));
    // The apostrophe has to survive the lookup, and the three filled name parts show their order
    // in the tag: O, x, Neil gives OxN.
    QVERIFY(account(QStringLiteral("O'Neil@example.com"), QStringLiteral("O"),
                    QStringLiteral("x"), QStringLiteral("Neil"), QStringLiteral("")));
}

void ActionModelLookupsTest::cleanupTestCase()
{
    // Models are locals or temporaries of the test functions, so none is still using the
    // connection at this point.
    m_database.reset();
}

// ---- Tasks ------------------------------------------------------------------

void ActionModelLookupsTest::taskGettersAnswerStoredTextOrEmpty_data()
{
    QTest::addColumn<Lookup>("lookup");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("expected");

    // A pointer to a const member function converts to Lookup with the model as its first
    // argument. The conversion is done here because a data row accepts only values of exactly the
    // column's type.
    const Lookup name = &ActionModel::getItemNameForItemUID;
    const Lookup project = &ActionModel::getProjectUIDForActionUID;
    const Lookup parent = &ActionModel::getSuperUIDForActionUID;
    const Lookup created = &ActionModel::getCreationDateForItemUID;
    const Lookup review = &ActionModel::getReviewDateForItemUID;
    const Lookup due = &ActionModel::getDueDateForItemUID;
    const Lookup duration = &ActionModel::getDurationForItemUID;

    QTest::newRow("name") << name << QStringLiteral("T1") << QStringLiteral("Paint");
    // Being in the trash does not hide a task from this lookup; the fixture gives this one a name
    // equal to its UID.
    QTest::newRow("name of a trashed task") << name << QStringLiteral("T3a") << QStringLiteral("T3a");
    // A reserved UID names a view and not a task, so it gets the same empty answer as an unknown
    // UID.
    QTest::newRow("name of a reserved UID") << name << QStringLiteral("GLOBAL INBOX") << QString();
    QTest::newRow("name of no task") << name << QStringLiteral("nope") << QString();
    // Pasted into the query text, the quote would end the literal early and the rest would make
    // the condition true, giving some task's name. The empty answer shows that the whole string is
    // compared as one value.
    QTest::newRow("name, UID with a quote") << name << QStringLiteral("x' or '1'='1") << QString();
    // T1b1 sits in project Q although it hangs below T1b, which is in P. The subtask lists further
    // down depend on this split.
    QTest::newRow("project in another project") << project << QStringLiteral("T1b1")
                                                << QStringLiteral("Q");
    QTest::newRow("parent") << parent << QStringLiteral("T1b") << QStringLiteral("T1");
    QTest::newRow("parent of a top-level task") << parent << QStringLiteral("T1") << QString();
    QTest::newRow("created") << created << QStringLiteral("T1") << kMondayActionmodellookups;
    QTest::newRow("review of a completed task") << review << QStringLiteral("T1") << kMondayActionmodellookups;
    QTest::newRow("due") << due << QStringLiteral("T1") << kTuesdayActionmodellookups;
    // NULL comes back as empty text and not as "0", so a caller can tell an unset duration from a
    // zero one.
    QTest::newRow("NULL duration") << duration << QStringLiteral("T1") << QString();
    QTest::newRow("NULL review") << review << QStringLiteral("T2") << QString();
}

void ActionModelLookupsTest::taskGettersAnswerStoredTextOrEmpty()
{
    QFETCH(Lookup, lookup);
    QFETCH(QString, uid);
    QFETCH(QString, expected);
    // QCOMPARE holds a null and an empty QString to be equal, so a row expecting QString() passes
    // for both. The temporary model lives until the full expression ends.
    QCOMPARE(lookup(*model(), uid), expected);
}

// Plain notes get their angle brackets and ampersand turned into entities and their line break
// into a br element. The ampersand has to be replaced before the brackets, or the entities just
// made would be escaped a second time. Notes that are already HTML come back with their tags
// intact, and a task without notes answers the same as no task.
void ActionModelLookupsTest::htmlCommentEscapesPlainNotes()
{
    auto m = model();
    QCOMPARE(m->getItemHTMLCommentForItemUID(QStringLiteral("T1")),
             QStringLiteral("walls &lt;white&gt; &amp; doors<br />ceiling"));
    QCOMPARE(m->getItemHTMLCommentForItemUID(QStringLiteral("T2")),
             QStringLiteral("<p>cut <b>short</b></p>"));
    QCOMPARE(m->getItemHTMLCommentForItemUID(QStringLiteral("T3")), QString());
    QCOMPARE(m->getItemHTMLCommentForItemUID(QStringLiteral("nope")), QString());
}

void ActionModelLookupsTest::subtaskNestingDependsOnTheView_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<bool>("nests");

    QTest::newRow("next actions") << QStringLiteral("INTERNAL REVIEW NEXT STEPS") << 0 << true;
    // The load flag 3 leaves nesting on for the inbox.
    QTest::newRow("inbox, shared view") << QStringLiteral("GLOBAL INBOX") << 3 << true;
    QTest::newRow("today") << QStringLiteral("INTERNAL REVIEW TODAY") << 0 << false;
    QTest::newRow("completed") << QStringLiteral("GLOBAL COMPLETED") << 0 << false;
    // Asked with the flag that lets the inbox nest, so it is the UID that turns nesting off here.
    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED") << 3 << false;
    // An empty UID counts as nesting, so a caller that has no project yet gets the tree behaviour.
    QTest::newRow("empty UID") << QString() << 0 << true;
    QTest::newRow("project") << QStringLiteral("P") << 0 << true;
    // Runs through 1 to 8 without 3, the flag that nests for the inbox above. Each row gets its
    // number in its name, which keeps the rows apart in the test output.
    for (int loadflag : {1, 2, 4, 5, 6, 7, 8})
        QTest::addRow("project, view type %d", loadflag) << QStringLiteral("P") << loadflag << false;
}

void ActionModelLookupsTest::subtaskNestingDependsOnTheView()
{
    QFETCH(QString, uid);
    QFETCH(int, loadflag);
    QFETCH(bool, nests);
    // The method is static and decides from its two arguments, so this case needs neither a model
    // nor the database.
    QCOMPARE(ActionModel::modelSupportsSubtasks(uid, loadflag), nests);
}

void ActionModelLookupsTest::subtaskTests()
{
    auto m = model();
    // hasSubtasks counts children in any state, while hasOpenSubtasks leaves out completed and
    // trashed ones. A task can therefore pass the first test and fail the second, as T3 and T1 do.
    QVERIFY(m->hasSubtasks(QStringLiteral("T3"))); // its only subtask is trashed
    QVERIFY(!m->hasOpenSubtasks(QStringLiteral("T3")));
    QVERIFY(m->hasSubtasks(QStringLiteral("T1")));
    // T1b1, one level further down, is still open, as the check on T1b shows. Only direct children
    // decide the answer.
    QVERIFY(!m->hasOpenSubtasks(QStringLiteral("T1"))); // both children completed
    QVERIFY(m->hasOpenSubtasks(QStringLiteral("T1b")));
    QVERIFY(!m->hasSubtasks(QStringLiteral("T2")));
    QVERIFY(!m->hasClosedSupertasks(QStringLiteral("T1")));
    // The direct parent T1b1 is open and the completed task is T1b above it, so the test has to
    // climb past the first level.
    QVERIFY(m->hasClosedSupertasks(QStringLiteral("T1b1x")));
}

// The second argument limits the walk to one project, and an empty one lifts the limit. With P,
// the list for T1 also loses T1b1x: that task belongs to P itself, but it hangs below T1b1 in Q,
// where the walk stops. The task asked about is not part of its own list.
void ActionModelLookupsTest::subtaskListsWalkDepthFirstAndEndOnCycles()
{
    auto m = model();
    QCOMPARE(m->getSubtasksUIDListForTaskUID(QStringLiteral("T1"), QString()),
             (QStringList{QStringLiteral("T1a"), QStringLiteral("T1b"), QStringLiteral("T1b1"),
                          QStringLiteral("T1b1x")}));
    // A subtask in another project is neither listed nor walked into.
    QCOMPARE(m->getSubtasksUIDListForTaskUID(QStringLiteral("T1"), QStringLiteral("P")),
             (QStringList{QStringLiteral("T1a"), QStringLiteral("T1b")}));
    // CA and CB are each other's parent. The walk goes from CA to CB, meets CA again and ends
    // without listing it.
    QCOMPARE(m->getSubtasksUIDListForTaskUID(QStringLiteral("CA"), QString()),
             QStringList{QStringLiteral("CB")});
    QCOMPARE(m->getSubtasksUIDListForTaskUID(QStringLiteral("T2"), QString()), QStringList());

    // Every task of the project, each once, descendants right after a task.
    const QStringList section =
        m->getSubtasksUIDListForTaskUID(QStringLiteral("INTERNAL SECTION HEADER"),
                                        QStringLiteral("P"));
    // A sorted copy is compared because the order of unrelated tasks is not fixed here. T1b1 is
    // absent since it belongs to Q, T1b1x is present although its parent is not, and CA and CB
    // appear although neither is a top-level task.
    QStringList sorted = section;
    sorted.sort();
    QCOMPARE(sorted, (QStringList{QStringLiteral("CA"), QStringLiteral("CB"), QStringLiteral("T1"),
                                  QStringLiteral("T1a"), QStringLiteral("T1b"),
                                  QStringLiteral("T1b1x"), QStringLiteral("T2"),
                                  QStringLiteral("T3"), QStringLiteral("T3a")}));
    // The order is checked on the unsorted list. The comparison before it has already shown that
    // both tasks are present, so neither index can be -1.
    QCOMPARE(section.indexOf(QStringLiteral("T3a")), section.indexOf(QStringLiteral("T3")) + 1);
}

void ActionModelLookupsTest::supertaskListsEndOnCycles()
{
    auto m = model();
    // Nearest ancestor first: T1b1x climbs to T1b1, then T1b, then T1. The task itself is not in
    // the list.
    QCOMPARE(m->supertaskListForUID(QStringLiteral("T1b1x")),
             (QStringList{QStringLiteral("T1b1"), QStringLiteral("T1b"), QStringLiteral("T1")}));
    QCOMPARE(m->supertaskListForUID(QStringLiteral("T1")), QStringList());
    // The climb goes from CA to CB and finds CA as the next parent, which ends the list before the
    // start is repeated.
    QCOMPARE(m->supertaskListForUID(QStringLiteral("CA")), QStringList{QStringLiteral("CB")});
}

// The expected value is true when dropUID is targetUID itself or turns up while climbing from
// targetUID through its parents. The state of the tasks on the way, completed or trashed, makes no
// difference.
void ActionModelLookupsTest::isUIDSuperOfUIDClimbsEveryAncestor_data()
{
    QTest::addColumn<QString>("dropUID");
    QTest::addColumn<QString>("targetUID");
    QTest::addColumn<bool>("above");

    // A task counts as above itself, unlike in supertaskListForUID, where the start is left out.
    QTest::newRow("itself") << QStringLiteral("T1") << QStringLiteral("T1") << true;
    QTest::newRow("parent") << QStringLiteral("T1b") << QStringLiteral("T1b1") << true;
    QTest::newRow("across a completed task") << QStringLiteral("T1") << QStringLiteral("T1b1x")
                                             << true;
    QTest::newRow("completed target") << QStringLiteral("T1") << QStringLiteral("T1b") << true;
    QTest::newRow("trashed target") << QStringLiteral("T3") << QStringLiteral("T3a") << true;
    QTest::newRow("below") << QStringLiteral("T1b1x") << QStringLiteral("T1") << false;
    QTest::newRow("sibling") << QStringLiteral("T2") << QStringLiteral("T1") << false;
    // In a loop each task is above the other, so both directions answer true.
    QTest::newRow("cycle, one way") << QStringLiteral("CA") << QStringLiteral("CB") << true;
    QTest::newRow("cycle, other way") << QStringLiteral("CB") << QStringLiteral("CA") << true;
    // Climbing from CA passes CB and returns to CA without meeting T1. The climb has to notice the
    // repeat, or this row would never finish.
    QTest::newRow("outside a cycle") << QStringLiteral("T1") << QStringLiteral("CA") << false;
    QTest::newRow("no such target") << QStringLiteral("T1") << QStringLiteral("nope") << false;
}

void ActionModelLookupsTest::isUIDSuperOfUIDClimbsEveryAncestor()
{
    QFETCH(QString, dropUID);
    QFETCH(QString, targetUID);
    QFETCH(bool, above);
    QCOMPARE(model()->isUIDSuperOfUID(dropUID, targetUID), above);
}

void ActionModelLookupsTest::projectExistence()
{
    auto m = model();
    // Reserved UIDs count as existing without a look at the database; brokenConnectionAnswersEmpty
    // gets the same answer with no connection.
    QVERIFY(m->projectExists(QStringLiteral("GLOBAL INBOX")));
    QVERIFY(m->projectExists(QStringLiteral("INTERNAL REVIEW TODAY")));
    QVERIFY(m->projectExists(QStringLiteral("D"))); // deleted projects count
    QVERIFY(!m->projectExists(QStringLiteral("nope")));
    // Reserved UIDs are matched with regard to case, so the lower-case spelling is just an unknown
    // project.
    QVERIFY(!m->projectExists(QStringLiteral("global inbox")));

    // Only a stored project outside the trash takes new tasks.
    QVERIFY(m->isLiveProject(QStringLiteral("P")));
    // D and the reserved UIDs pass projectExists above but fail here, so the two checks cannot
    // stand in for each other.
    QVERIFY(!m->isLiveProject(QStringLiteral("D")));
    QVERIFY(!m->isLiveProject(QStringLiteral("nope")));
    QVERIFY(!m->isLiveProject(QStringLiteral("GLOBAL INBOX")));
    QVERIFY(!m->isLiveProject(QStringLiteral("INTERNAL REVIEW TODAY")));
    QVERIFY(!m->isLiveProject(QString()));
}

// ---- Projects -----------------------------------------------------------------

void ActionModelLookupsTest::projectNames_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("shorttext");
    QTest::addColumn<QString>("name");

    // The dashboard is the entry whose two forms are both checked: Dashboard when shorttext is
    // set, Project Dashboard otherwise.
    QTest::newRow("dashboard, short") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << true
                                      << QStringLiteral("Dashboard");
    QTest::newRow("dashboard, long") << QStringLiteral("INTERNAL PROJECT DASHBOARD") << false
                                     << QStringLiteral("Project Dashboard");
    QTest::newRow("inbox") << QStringLiteral("GLOBAL INBOX") << true << QStringLiteral("Inbox");
    QTest::newRow("completed") << QStringLiteral("GLOBAL COMPLETED") << false
                               << QStringLiteral("COMPLETED");
    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED") << false << QStringLiteral("TRASH");
    QTest::newRow("urgent and important") << QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT")
                                          << true << QStringLiteral("Urgent and Important");
    // A reserved UID without a display name, which answers empty just as an unknown project does.
    QTest::newRow("section header") << QStringLiteral("INTERNAL SECTION HEADER") << false
                                    << QString();
    QTest::newRow("stored project") << QStringLiteral("P") << true << QStringLiteral("Home");
    QTest::newRow("no such project") << QStringLiteral("nope") << false << QString();
}

void ActionModelLookupsTest::projectNames()
{
    QFETCH(QString, uid);
    QFETCH(bool, shorttext);
    QFETCH(QString, name);
    QCOMPARE(model()->getProjectNameForProjectUID(uid, shorttext), name);
}

void ActionModelLookupsTest::projectAttributes()
{
    auto m = model();
    QCOMPARE(m->getProjectParentUIDForProjectUID(QStringLiteral("A")), QStringLiteral("P"));
    QCOMPARE(m->getProjectParentUIDForProjectUID(QStringLiteral("Q")), QStringLiteral("GLOBAL INBOX"));
    // The inbox has no parent, whereas Q just above names the inbox as its own. Climbing parents
    // therefore ends there.
    QCOMPARE(m->getProjectParentUIDForProjectUID(QStringLiteral("GLOBAL INBOX")), QString());
    QCOMPARE(m->getProjectCommentForProjectUID(QStringLiteral("P")),
             QStringLiteral("Rooms and garden"));
    QCOMPARE(m->getProjectCommentForProjectUID(QStringLiteral("A")), QString());
    QCOMPARE(m->getProjectCategoryForProjectUID(QStringLiteral("P")), QStringLiteral("4"));
    QCOMPARE(m->getProjectCategoryForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY")), QString());
    QCOMPARE(m->getProjectFlaggedForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY")), QString());
    QCOMPARE(m->getProjectStatusForProjectUID(QStringLiteral("P")), 2);
    // Numeric getters answer -1 for a reserved UID, which keeps it apart from a stored project
    // whose column is NULL and reads as 0.
    QCOMPARE(m->getProjectStatusForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY")), -1);
    QCOMPARE(m->getProjectRunstatusForProjectUID(QStringLiteral("INTERNAL REVIEW OVERDUE")), -1);
    QCOMPARE(m->getProjectRunstatusForProjectUID(QStringLiteral("P")), 0); // NULL
    QCOMPARE(m->getProjectViewSettingsForProjectUID(QStringLiteral("P")), 0x23);
    QCOMPARE(m->getProjectHueForProjectUID(QStringLiteral("P")), 2);
    // Here an unknown project gives 0 and not -1, so this number does not tell whether the project
    // exists.
    QCOMPARE(m->getProjectHueForProjectUID(QStringLiteral("nope")), 0);
    QCOMPARE(m->getProjectReviewDTSForProjectUID(QStringLiteral("P")), QString());
    // These two return what model() passed to the constructor, so they are independent of the
    // fixture's rows.
    QCOMPARE(m->getScopeBarProjectFilterUID(), QStringLiteral("SP"));
    QCOMPARE(m->getScopeBarContextFilterUID(), QStringLiteral("SC"));
}

void ActionModelLookupsTest::projectDefaultsForNewTasks()
{
    auto m = model();
    // The stored priority 10 is not handed on but answered as "0", the same text that a NULL task
    // type gives in the next check.
    QCOMPARE(m->getDefaultTaskPriorityForProjectUID(QStringLiteral("P")), QStringLiteral("0")); // 10
    QCOMPARE(m->getDefaultTaskTypeForProjectUID(QStringLiteral("P")), QStringLiteral("0"));     // NULL
    QCOMPARE(m->getDefaultTaskSecurityLevelForProjectUID(QStringLiteral("P")), QStringLiteral("3"));
    // An unknown project still yields a usable default, "0", where the name and comment getters
    // would give an empty text.
    QCOMPARE(m->getDefaultTaskSecurityLevelForProjectUID(QStringLiteral("nope")), QStringLiteral("0"));
    QCOMPARE(m->getProjectDefaultsBehaviourForProjectUID(QStringLiteral("P")), 0);
}

void ActionModelLookupsTest::projectTypeMemberTypeAndShareFlag()
{
    auto m = model();
    QCOMPARE(m->getProjectTypeForProjectUID(QStringLiteral("GLOBAL COMPLETED")), QStringLiteral("I"));
    QCOMPARE(m->getProjectTypeForProjectUID(QStringLiteral("S")), QStringLiteral("S"));
    QCOMPARE(m->getProjectTypeForProjectUID(QStringLiteral("P")), QStringLiteral("P"));
    QCOMPARE(m->getProjectTypeForProjectUID(QStringLiteral("nope")), QStringLiteral("P"));
    // 0 is a real member type of the shared project S; -1 means that the UID has none, be it an
    // ordinary project or an INTERNAL one.
    QCOMPARE(m->getProjectMemberTypeForSharedProjectUID(QStringLiteral("S")), 0);
    QCOMPARE(m->getProjectMemberTypeForSharedProjectUID(QStringLiteral("P")), -1);
    QCOMPARE(m->getProjectMemberTypeForSharedProjectUID(QStringLiteral("INTERNAL X")), -1);

    QCOMPARE(m->getProjectShareFlagForProjectUID(QStringLiteral("P")), QString());
    // Adds one membership row for a project and reports whether the insert worked. The model m was
    // built before these inserts and still sees them: P changes from empty to "2", so the flag is
    // read anew on each call.
    auto member = [this](const QString &project, const QString &accessType, int deleted) {
        RowBuilder row(m_database->db(), QStringLiteral("aisyncmembers"));
        row.set(QStringLiteral("accessuid"), project)
            .set(QStringLiteral("accesstype"), accessType)
            .set(QStringLiteral("deleted_flag"), deleted);
        return row.insert();
    };
    // A membership row marked as deleted counts for nothing, so A keeps its empty flag.
    QVERIFY(member(QStringLiteral("A"), QStringLiteral("PROJECT"), 1));
    QCOMPARE(m->getProjectShareFlagForProjectUID(QStringLiteral("A")), QString());
    QVERIFY(member(QStringLiteral("P"), QStringLiteral("PROJECT"), 0));
    QCOMPARE(m->getProjectShareFlagForProjectUID(QStringLiteral("P")), QStringLiteral("2"));
    // S gets the same kind of row as P but answers "1" instead of "2", so the project's own data
    // takes part in the result and not just the access type.
    QVERIFY(member(QStringLiteral("S"), QStringLiteral("PROJECT"), 0));
    QCOMPARE(m->getProjectShareFlagForProjectUID(QStringLiteral("S")), QStringLiteral("1"));

    // S2 is created here with a share tag and then gets a PROJECTMEMBER3 row, which gives the
    // third flag value.
    ProjectBuilder joined(m_database->db(), QStringLiteral("S2"));
    QVERIFY(joined.shareTag(QStringLiteral("team-8")).insert());
    QVERIFY(member(QStringLiteral("S2"), QStringLiteral("PROJECTMEMBER3"), 0));
    QCOMPARE(m->getProjectShareFlagForProjectUID(QStringLiteral("S2")), QStringLiteral("3"));
}

void ActionModelLookupsTest::projectCrumbs_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("crumbs");

    QTest::newRow("trash") << QStringLiteral("GLOBAL DELETED") << QStringList{QStringLiteral("TRASH")};
    // Among the GLOBAL rows here, the trash has a crumb and this UID has none, so the prefix alone
    // does not earn an entry.
    QTest::newRow("other GLOBAL") << QStringLiteral("GLOBAL SOMETHING") << QStringList();
    QTest::newRow("INTERNAL") << QStringLiteral("INTERNAL REVIEW TODAY") << QStringList();
    // Crumbs run from the outermost project down to the one asked for, which comes last. A chain
    // that ends at the inbox starts with the inbox's name.
    QTest::newRow("below the inbox")
        << QStringLiteral("Q2")
        << QStringList{QStringLiteral("Inbox"), QStringLiteral("Errands"), QStringLiteral("Shop")};
    QTest::newRow("two levels down")
        << QStringLiteral("C") << QStringList{QStringLiteral("Home"), QStringLiteral("A"), QStringLiteral("C")};
    // X1 and X2 are each other's parent. Climbing from X1 reaches X2 and stops when X1 comes up
    // again, so each appears once and the start stays last.
    QTest::newRow("cycle") << QStringLiteral("X1")
                           << QStringList{QStringLiteral("X2"), QStringLiteral("X1")};
    QTest::newRow("no row") << QStringLiteral("nope") << QStringList();
}

void ActionModelLookupsTest::projectCrumbs()
{
    QFETCH(QString, uid);
    QFETCH(QStringList, crumbs);
    QCOMPARE(model()->getProjectCrumbListForProjectUID(uid), crumbs);
}

// The second argument chooses between direct children and the whole subtree. C lies below A, so it
// follows A in the full list for P and drops out when the flag is true. B comes before A, so the
// order does not follow the UIDs.
void ActionModelLookupsTest::subprojectLists()
{
    auto m = model();
    QCOMPARE(m->getSubprojectUIDListForProjectUID(QStringLiteral("P"), false),
             (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    QCOMPARE(m->getSubprojectUIDListForProjectUID(QStringLiteral("P"), true),
             (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    // The loop leads back to X1, which is not listed as its own subproject.
    QCOMPARE(m->getSubprojectUIDListForProjectUID(QStringLiteral("X1"), false),
             QStringList{QStringLiteral("X2")});
    QCOMPARE(m->getSubprojectUIDListForProjectUID(QStringLiteral("C"), false), QStringList());
}

// ---- Contexts -----------------------------------------------------------------

void ActionModelLookupsTest::contextAttributes()
{
    auto m = model();
    QCOMPARE(m->getContextNameForContextUID(QStringLiteral("Work")), QStringLiteral("Work"));
    QCOMPARE(m->getContextParentUIDForContextUID(QStringLiteral("Desk")), QStringLiteral("Work"));
    // A reserved context UID has no parent, like the inbox among the projects.
    QCOMPARE(m->getContextParentUIDForContextUID(QStringLiteral("INTERNAL DISPLAY NONE")), QString());
    QCOMPARE(m->getContextTypeForContextUID(QStringLiteral("People")), 2);
    QCOMPARE(m->getContextStatusForContextUID(QStringLiteral("People")), 1);
    QCOMPARE(m->getContextViewSettingsForContextUID(QStringLiteral("People")), 17);
    QCOMPARE(m->getContextFlaggedForContextUID(QStringLiteral("People")), QString());
    QCOMPARE(m->getContextCommentForContextUID(QStringLiteral("People")), QString());
    QCOMPARE(m->getContextCreatedDTSForContextUID(QStringLiteral("People")), QString());
    // An unknown context answers 0 for its type, so the number alone does not show that the
    // context exists.
    QCOMPARE(m->getContextTypeForContextUID(QStringLiteral("nope")), 0);
}

// The second argument names a column, and SQL cannot bind a column name as a value. The name
// therefore has to be checked before it may become part of a query, and a refused name gives an
// empty text.
void ActionModelLookupsTest::contextTextFieldsAreCheckedByName()
{
    auto m = model();
    QCOMPARE(m->getContextTextFieldForContextUID(QStringLiteral("People"), QStringLiteral("adr_city")),
             QStringLiteral("Leeds"));
    QCOMPARE(m->getContextTextFieldForContextUID(QStringLiteral("People"), QStringLiteral("adr_zip")),
             QString());
    QCOMPARE(m->getContextTextFieldForContextUID(QStringLiteral("People"), QStringLiteral("subject")),
             QString());
    // Pasted into a query, this text would select the subject column and turn the rest of the
    // statement into a comment. It has to be refused as a whole.
    QCOMPARE(m->getContextTextFieldForContextUID(QStringLiteral("People"),
                                                 QStringLiteral("subject from aicontexts --")),
             QString());
    // Pins the number of accepted names, so adding or removing a field means changing this value
    // too.
    QCOMPARE(ActionModel::contextTextFieldNames().size(), 15);
}

void ActionModelLookupsTest::subcontextLists()
{
    auto m = model();
    // Desk lies below Work, so it is listed in the full tree for People and missing from the
    // direct children checked next.
    QCOMPARE(m->getSubcontextUIDListForContextUID(QStringLiteral("People"), false),
             (QStringList{QStringLiteral("Home"), QStringLiteral("Work"), QStringLiteral("Desk")}));
    QCOMPARE(m->getSubcontextUIDListForContextUID(QStringLiteral("People"), true),
             (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
    // K1 and K2 form a loop; as with projects, the start is not listed again.
    QCOMPARE(m->getSubcontextUIDListForContextUID(QStringLiteral("K1"), false),
             QStringList{QStringLiteral("K2")});
}

// Three ways to read a task's links are compared. The UID and name lists accept a role, an empty
// text for plain links or "ALL"; the joined text takes its type literally, so "ALL" matches
// nothing there. Zed shows up in the joined text for T1 but in none of the lists.
void ActionModelLookupsTest::linkedContextLists()
{
    auto m = model();
    // Live links to live contexts, by subject; a type outside RACI counts
    // for "ALL".
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("ALL")),
             (QStringList{QStringLiteral("Alice"), QStringLiteral("Anna"), QStringLiteral("Bob"),
                          QStringLiteral("Carl"), QStringLiteral("Kim")}));
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T1"), QString()),
             QStringList{QStringLiteral("Carl")});
    QCOMPARE(m->getContextNameListForActionUID(QStringLiteral("T1"), QStringLiteral("R")),
             (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob")}));
    // A plain link is stored as '' or as NULL.
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T2"), QString()),
             (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));
    // The type is compared as a value too, so the quote cannot widen the condition to other links.
    QCOMPARE(m->getContextUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("x' or '1'='1")),
             QStringList());

    // The joined names keep contexts in the trash and know no "ALL".
    QCOMPARE(m->getContextsForUID(QStringLiteral("T1"), QString()), QStringLiteral("Carl, Zed"));
    QCOMPARE(m->getContextsForUID(QStringLiteral("T1"), QStringLiteral("ALL")), QString());
    QCOMPARE(m->getContextsForUID(QStringLiteral("T3"), QString()), QString());
}

void ActionModelLookupsTest::raciListsSortRolesFirst()
{
    auto m = model();
    // Builds one expected row of UID, type and a third text that equals the UID for the contexts
    // used here. An empty type also matches a NULL one, since QCOMPARE treats the two strings as
    // equal.
    auto entry = [](const char *uid, const char *type) {
        return QStringList{QString::fromLatin1(uid), QString::fromLatin1(type),
                           QString::fromLatin1(uid)};
    };
    // Role comes before name: Bob with R precedes Anna with A, and the plain link Carl closes the
    // list. Kim, whose type is outside RACI, is missing here although "ALL" in
    // getContextUIDListForActionUID includes it.
    QCOMPARE(m->getContextRACIUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("ALL")),
             (QList<QStringList>{entry("Alice", "R"), entry("Bob", "R"), entry("Anna", "A"),
                                 entry("Carl", "")}));
    QCOMPARE(m->getContextRACIUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("A")),
             QList<QStringList>{entry("Anna", "A")});
    // '' before NULL, then by subject.
    QCOMPARE(m->getContextRACIUIDListForActionUID(QStringLiteral("T2"), QString()),
             (QList<QStringList>{entry("Work", ""), entry("Home", "")}));
    // The project version follows the same order, with the A role ahead of the plain link.
    QCOMPARE(m->getContextRACIUIDListForProjectUID(QStringLiteral("P"), QStringLiteral("ALL")),
             (QList<QStringList>{entry("Anna", "A"), entry("Home", "")}));
}

// ---- Account ------------------------------------------------------------------

void ActionModelLookupsTest::accountDetails_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("image");

    QTest::newRow("mixed case address, no middle name")
        << QStringLiteral("jane.doe@example.com") << QStringLiteral("JD") << QString();
    // The empty first name and the NULL middle name add no letter, and the initial keeps its
    // stored case: smith gives s, not S.
    QTest::newRow("last name only") << QStringLiteral("solo@example.com") << QStringLiteral("s")
                                    << QStringLiteral("/9j/4AAQ");
    QTest::newRow("no such account") << QStringLiteral("nobody@example.com") << QString() << QString();
    // Combines the quote with a difference in case, since the stored address begins with capital
    // letters.
    QTest::newRow("quote in the address") << QStringLiteral("o'neil@example.com")
                                          << QStringLiteral("OxN") << QString();
    // This QString is null and not merely empty, which is what makes accountDetails remove the key
    // instead of storing a value.
    QTest::newRow("no setting") << QString() << QString() << QString();
}

void ActionModelLookupsTest::accountDetails()
{
    QFETCH(QString, setting);
    QFETCH(QString, tag);
    QFETCH(QString, image);

    QSettings settings;
    // The key is set or removed before anything is checked, so a row does not depend on what an
    // earlier one left in the settings.
    if (setting.isNull())
        settings.remove(QStringLiteral("prefPrivateCloudEmail"));
    else
        settings.setValue(QStringLiteral("prefPrivateCloudEmail"), setting);
    // Flushes the change before the model is built, so the lookups work with this row's address.
    settings.sync();

    auto m = model();
    QCOMPARE(m->getLoginDetailsTag(), tag);
    QCOMPARE(m->loginDetailsBase64Image(), image);
    // The flag has to agree with the image text: it is true exactly when the row expects a
    // picture.
    QCOMPARE(m->loginDetailsHasImage(), !image.isEmpty());
    // QSettings outlives the process, so the key is taken out again and does not reach later tests
    // or runs.
    settings.remove(QStringLiteral("prefPrivateCloudEmail"));
}

// ---- Failure ------------------------------------------------------------------

void ActionModelLookupsTest::brokenConnectionAnswersEmpty()
{
    // A default-constructed QSqlDatabase is invalid, so queries on it fail. Building the model
    // must still work, and the lookups must fall back to their empty answers without crashing.
    ActionModel broken(QSqlDatabase(), QStringLiteral("P"), 0, QString(), QDateTime(), QDateTime(),
                       7, 1, 0, QString(), QString(), 0, 5, 0, 7, -1, -1, 0, false, QString(), -1,
                       QMap<QString, int>(), 0);
    QCOMPARE(broken.rowCount(), 0);
    QVERIFY(broken.loadItemByUID(QStringLiteral("T1")).isEmpty());
    QCOMPARE(broken.getItemNameForItemUID(QStringLiteral("T1")), QString());
    QVERIFY(broken.getSubtasksUIDListForTaskUID(QStringLiteral("T1"), QString()).isEmpty());
    // T1 is above T1b in the fixture, so false comes from the failed read and means "not found",
    // not "checked and unrelated".
    QVERIFY(!broken.isUIDSuperOfUID(QStringLiteral("T1"), QStringLiteral("T1b")));
    QVERIFY(!broken.projectExists(QStringLiteral("P")));
    // Reserved UIDs are recognised without a query, hence true here while the stored project P
    // just above answers false.
    QVERIFY(broken.projectExists(QStringLiteral("GLOBAL INBOX")));
    // The fallback for an unknown project; a failed query and a missing row give the same answer.
    QCOMPARE(broken.getProjectTypeForProjectUID(QStringLiteral("P")), QStringLiteral("P"));
    // S answers 0 on a working connection, so -1 here also covers the case where the member type
    // could not be read.
    QCOMPARE(broken.getProjectMemberTypeForSharedProjectUID(QStringLiteral("S")), -1);
    QVERIFY(broken.getContextRACIUIDListForActionUID(QStringLiteral("T1"), QStringLiteral("ALL"))
                .isEmpty());
    QCOMPARE(broken.getLoginDetailsTag(), QString());
    // The statement needs no table and would give a value on any working connection, so the
    // invalid QVariant can only come from the connection.
    QVERIFY(!ActionModelSqlAccess::getValueFromSQL(broken, QStringLiteral("select 1")).isValid());
}

// The moc file included below is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
KESTRUNE_TEST(ActionModelLookupsTest)
#include "actionmodellookupstest.moc"
