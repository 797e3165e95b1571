/*
 * Checks how the map widget holds a typed note back and later writes it to the database. A test
 * caches a note through the widget, in some cases disturbs things in between (a rebuild, a reload,
 * a deleted task, a freed model), and then calls saveCachedUpdate(). The result is judged by the
 * stored columns, by the count of aisynclog rows for the UID and by the widget's pending flags.
 * Widget, model and database are built anew for each test and depend on each other in that order,
 * so they are also taken down in that order.
 */
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/projectbuilder.h"
#include "support/taskbuilder.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

// Note edits the inspector caches while the user types, and their one save.
class CachedUpdateTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row, so no
    // cached note or log row carries over.
    void init();
    void cleanup();

    void unchangedNoteWritesNothingAndStaysPending();
    void nothingIsWrittenDuringARebuild();
    void changedNoteIsWrittenOnce();
    void noteOfAReloadedListIsSavedByUID();
    void noteOfAVanishedTaskIsDropped();
    void noteOfAFreedListIsNeverRead();
    void listNotesGoToTheProjectOrContext_data();
    void listNotesGoToTheProjectOrContext();

private:
    // Gives "<no row>" when the query fails or finds nothing, which keeps a missing row apart from
    // an empty column.
    QString stored(const QString &table, const QString &column, const QString &uid) const;
    int changeLogRows(const QString &uid) const;
    void cacheNote(const QString &text);

    // Declared in the order of dependence: members are destroyed in reverse, so the widget goes
    // first and the database last even if cleanup() did not run.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void CachedUpdateTest::init()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    QVERIFY(ProjectBuilder(db, QStringLiteral("P")).name(QStringLiteral("Kitchen renovation")).insert());
    QVERIFY(ContextBuilder(db, QStringLiteral("C")).subject(QStringLiteral("Alice")).insert());
    // T1 starts with a note and T2 without one. A save that hits the wrong row therefore shows up
    // as a changed value on either side.
    QVERIFY(TaskBuilder(db, QStringLiteral("T1"))
                .name(QStringLiteral("Order cabinets"))
                .project(QStringLiteral("P"))
                .comment(QStringLiteral("Ask for the oak samples"))
                .insert());
    QVERIFY(TaskBuilder(db, QStringLiteral("T2")).name(QStringLiteral("Choose tiles")).project(QStringLiteral("P")).insert());
    TaskViewParameters view(QStringLiteral("P"));
    view.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(db, view);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(QStringLiteral("P"), 0);
    // The task list hands a writable list's mode over when it loads one.
    m_view->setReadOnlyMode(false);
}

void CachedUpdateTest::cleanup()
{
    // The widget works on the model and the model on the database connection, so each is freed
    // before what it uses.
    m_view.reset();
    m_model.reset();
    m_database.reset();
}

QString CachedUpdateTest::stored(const QString &table, const QString &column, const QString &uid) const
{
    QSqlQuery query(m_database->db());
    // SQL placeholders can stand only for values, so the table and column names are put into the
    // text and just the UID is bound.
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // A NULL column reads as an empty string here, so comparing with QString() accepts both NULL
    // and empty text.
    return query.value(0).toString();
}

int CachedUpdateTest::changeLogRows(const QString &uid) const
{
    // Returns -1 on a failed query, so that an error cannot pass for the expected count of 0.
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Caches a note for T1 and checks that it is pending. Nothing is saved yet; the tests decide what
// happens before saveCachedUpdate().
void CachedUpdateTest::cacheNote(const QString &text)
{
    const QModelIndex index = m_model->indexForUID(QStringLiteral("T1"), QString());
    QVERIFY(index.isValid());
    m_view->cachedCommentChangedByIndex(index, text);
    QVERIFY(m_view->hasPendingTaskComment());
}

void CachedUpdateTest::unchangedNoteWritesNothingAndStaysPending()
{
    // Exactly the text init() stored for T1, so the save has no difference to write.
    cacheNote(QStringLiteral("Ask for the oak samples"));
    m_view->saveCachedUpdate();
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 0);
    QVERIFY(m_view->hasPendingTaskComment());
    // A changed note would set this column to "1" as well, so an empty value shows that the second
    // write was skipped too.
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("delegatedto"), QStringLiteral("T1")), QString());
}

void CachedUpdateTest::nothingIsWrittenDuringARebuild()
{
    cacheNote(QStringLiteral("<p>Oak or walnut?</p>"));
    // While this flag is set, a save must leave both the database and the pending note alone; the
    // note has to survive until the rebuild is over.
    m_view->setMapReloadIsRunning(true);
    m_view->saveCachedUpdate();
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 0);
    QVERIFY(m_view->hasPendingTaskComment());
    // Edits reported while the scene is rebuilt are not cached either.
    m_view->cachedCommentChangedByIndex(m_model->indexForUID(QStringLiteral("T2"), QString()), QStringLiteral("x"));
    m_view->setMapReloadIsRunning(false);
    // The same note is saved now without being cached again, which proves that the earlier call
    // only postponed it.
    m_view->saveCachedUpdate();
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T1")),
             QStringLiteral("<p>Oak or walnut?</p>"));
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T2")), QString());
}

void CachedUpdateTest::changedNoteIsWrittenOnce()
{
    cacheNote(QStringLiteral("<p>Oak or walnut?</p>"));
    m_view->saveCachedUpdate();
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T1")),
             QStringLiteral("<p>Oak or walnut?</p>"));
    // "1" marks the note as HTML.
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("delegatedto"), QStringLiteral("T1")), QStringLiteral("1"));
    // One write of each column, each with its change-log row.
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 2);
    QVERIFY(!m_view->hasPendingTaskComment());
    // With nothing pending, neither another save nor closing the pickers may write again: the
    // count stays at 2 instead of growing to 4.
    m_view->saveCachedUpdate();
    m_view->closeAllPickers();
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 2);
    // The shown row has the note too.
    const QModelIndex index = m_model->indexForUID(QStringLiteral("T1"), QString());
    // Read through the model, not the database, so a save that skipped the loaded row would be
    // noticed.
    QCOMPARE(index.sibling(index.row(), ActionModel::CommentColumn).data(Qt::EditRole).toString(),
             QStringLiteral("<p>Oak or walnut?</p>"));
}

void CachedUpdateTest::noteOfAReloadedListIsSavedByUID()
{
    cacheNote(QStringLiteral("Measure twice"));
    // The reload comes between caching and saving, so the index that the note was cached with can
    // no longer be relied on. The save has to find T1 again by its UID.
    m_model->reloadItems();
    m_view->saveCachedUpdate();
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T1")),
             QStringLiteral("Measure twice"));
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T2")), QString());
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 2);
    QVERIFY(!m_view->hasPendingTaskComment());
}

void CachedUpdateTest::noteOfAVanishedTaskIsDropped()
{
    cacheNote(QStringLiteral("Measure twice"));
    // The task leaves the list before the note is saved.
    QSqlQuery query(m_database->db());
    // Changes the row behind the model's back; the model learns of it only through the reload that
    // follows.
    QVERIFY(query.exec(QStringLiteral("update aiitems set deleted_flag = 1 where uid = 'T1'")));
    m_model->reloadItems();
    m_view->saveCachedUpdate();
    QVERIFY(!m_view->hasPendingTaskComment());
    // stored() does not filter on deleted_flag, so the deleted row can still be read and must hold
    // its first note.
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T1")),
             QStringLiteral("Ask for the oak samples"));
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 0);
    QCOMPARE(changeLogRows(QStringLiteral("T2")), 0);
}

void CachedUpdateTest::noteOfAFreedListIsNeverRead()
{
    cacheNote(QStringLiteral("Measure twice"));
    // The widget is detached before the model is freed. The note is still cached at that point,
    // and the save after it must neither touch the old model nor write.
    m_view->setModel(nullptr, false);
    m_model.reset();
    m_view->saveCachedUpdate();
    QCOMPARE(stored(QStringLiteral("aiitems"), QStringLiteral("comment"), QStringLiteral("T1")),
             QStringLiteral("Ask for the oak samples"));
    QCOMPARE(changeLogRows(QStringLiteral("T1")), 0);
}

// The same steps run for both kinds of list: load flag 0 with project P and load flag 1 with
// context C, each with the table its note belongs in.
void CachedUpdateTest::listNotesGoToTheProjectOrContext_data()
{
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("table");
    QTest::newRow("project") << 0 << "P"
                             << "aiprojects";
    QTest::newRow("context") << 1 << "C"
                             << "aicontexts";
}

void CachedUpdateTest::listNotesGoToTheProjectOrContext()
{
    QFETCH(int, loadflag);
    QFETCH(QString, uid);
    QFETCH(QString, table);
    m_view->setCurrentProjectUID(uid, loadflag);
    // Each kind of list has its own caching call, but one saveCachedUpdate() serves both.
    if (loadflag == 1)
        m_view->cachedContextCommentChanged(uid, QStringLiteral("Call first"));
    else
        m_view->cachedProjectCommentChanged(uid, QStringLiteral("Call first"));
    QVERIFY(m_view->hasPendingListComment());
    m_view->saveCachedUpdate();
    QVERIFY(!m_view->hasPendingListComment());
    QCOMPARE(stored(table, QStringLiteral("comment"), uid), QStringLiteral("Call first"));
    // A list note leaves one log row, where a changed task note leaves two.
    QCOMPARE(changeLogRows(uid), 1);
}

KESTRUNE_TEST(CachedUpdateTest)
#include "cachedupdatetest.moc"
