/*
 * Drives a task view over a freshly filled test database and checks what becomes of task, project
 * and context notes and of web links. A test calls the view, lets a ScriptedDialogs object answer
 * the prompts, then compares the prompt, the selection, the model and the database rows. Edited
 * notes take two steps: a cached...Changed call marks them pending and saveCachedUpdate writes
 * them. Database, model and view are shared members that init builds in that order, since each
 * needs the one before it. Answers have to be scripted before the call that opens the prompt.
 */
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// Notes and web links of tasks from the task view: clearing a note after
// its question, the pending project and context notes, the note editor's
// request and web links kept as attachments.
class NotesAndLinksTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // QTest runs the test of the same name once for each row its _data function adds, with init
    // and cleanup around the run, so a row starts from a newly filled database.
    void clearingANoteAsksFirst_data();
    void clearingANoteAsksFirst();
    void clearingANoteOfAnUnknownTaskAsksNothing();
    void clearingOnTheBoardRereadsThroughTheLaneModel();
    void projectNotesAreCachedOnlyWhenTheyDiffer_data();
    void projectNotesAreCachedOnlyWhenTheyDiffer();
    void anEqualEditLeavesAnotherPendingEditPending();
    void taskNoteIsSavedByTheTasksUID();
    void noteEditorIsRequestedForTheTask();
    void webLinkGoesToTheGivenTaskAndKeepsTheSelection();
    void untouchedWebLinkIsStoredAsTyped();
    void refusedWebLinkShowsTheReason();

private:
    QString taskColumn(const QString &uid, const QString &column) const;
    QStringList links(const QString &taskUID) const;
    void select(const QString &uid);

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void NotesAndLinksTest::init()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = populate(m_database->db(), QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TaskViewParameters view(kProject);
    view.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(m_database->db(), view);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setReadOnlyMode(false);
}

void NotesAndLinksTest::cleanup()
{
    // The view was given a plain pointer to the model, and the model works on the database's
    // connection, so each user goes before what it uses. Resetting an empty pointer does nothing,
    // which covers an init that stopped early.
    m_view.reset();
    m_model.reset();
    m_database.reset();
}

QString NotesAndLinksTest::taskColumn(const QString &uid, const QString &column) const
{
    QSqlQuery query(m_database->db());
    // A placeholder can bind a value but not a column name, so the column is pasted into the text
    // and only the UID is bound.
    query.prepare(QStringLiteral("select %1 from aiitems where uid = ?").arg(column));
    query.addBindValue(uid);
    // A missing row gives a marker text, so it can't be mistaken for a NULL or empty column, which
    // both read as an empty string.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

QStringList NotesAndLinksTest::links(const QString &taskUID) const
{
    QSqlQuery query(m_database->db());
    // Sorting makes the list comparable as a whole, whatever order the links were added in. A
    // select that fails gives an empty list, the same result as a task without links.
    query.prepare(QStringLiteral("select link from aiattachments where itemuid = ? and att_type = 'URL' order by link"));
    query.addBindValue(taskUID);
    QStringList result;
    if (query.exec()) {
        while (query.next())
            result.append(query.value(0).toString());
    }
    return result;
}

void NotesAndLinksTest::select(const QString &uid)
{
    m_view->changeSelectionByIndex(QString(), m_model->indexForUID(uid, QString()), 0);
    QCOMPARE(m_view->currentUID(), uid);
}

void NotesAndLinksTest::clearingANoteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("html");
    // Confirming leaves an empty comment and a 1 in delegatedto. The cancel row can't know the
    // fixture's texts, so <unchanged> stands for whatever the test read before the call.
    QTest::newRow("Clear comment") << 1 << QString() << QStringLiteral("1");
    QTest::newRow("Cancel") << 0 << QStringLiteral("<unchanged>") << QStringLiteral("<unchanged>");
}

void NotesAndLinksTest::clearingANoteAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QString, comment);
    QFETCH(QString, html);
    const QString before = taskColumn(kCabinets, QStringLiteral("comment"));
    const QString htmlBefore = taskColumn(kCabinets, QStringLiteral("delegatedto"));
    // With an empty note to begin with, the confirming row would pass without anything being
    // cleared.
    QVERIFY(!before.isEmpty());
    QSignalSpy undo(m_view.get(), &AIActionMapWidget::undoableActionTriggered);

    ScriptedDialogs dialogs;
    dialogs.answer(answer);
    m_view->clearCommentForItem(kCabinets);
    // The prompt may open after the call has returned, so the count is polled while events run.
    // The column checks below do not poll: once the prompt is counted, its answer must have been
    // worked through.
    QTRY_COMPARE(dialogs.questions().size(), 1);
    const XADialogScript::Question question = dialogs.questions().constFirst();
    QCOMPARE(question.windowTitle, QStringLiteral("Clear comment"));
    QCOMPARE(question.okButton, QStringLiteral("Clear comment"));
    QCOMPARE(question.cancelButton, QStringLiteral("Cancel"));
    QVERIFY(question.informativeText.contains(QStringLiteral("cannot be undone")));
    // The task asked about became the selected one.
    QCOMPARE(m_view->currentUID(), kCabinets);

    QCOMPARE(taskColumn(kCabinets, QStringLiteral("comment")), comment == QLatin1String("<unchanged>") ? before : comment);
    QCOMPARE(taskColumn(kCabinets, QStringLiteral("delegatedto")), html == QLatin1String("<unchanged>") ? htmlBefore : html);
    // Clearing announces no undo step, in line with the prompt's text.
    QCOMPARE(undo.count(), 0);
    // The shown row was read again.
    const QModelIndex index = m_model->indexForUID(kCabinets, QString());
    QCOMPARE(index.sibling(index.row(), ActionModel::CommentColumn).data(Qt::EditRole).toString(),
             taskColumn(kCabinets, QStringLiteral("comment")));
}

void NotesAndLinksTest::clearingANoteOfAnUnknownTaskAsksNothing()
{
    ScriptedDialogs dialogs;
    dialogs.answer(1);
    m_view->clearCommentForItem(QStringLiteral("T NOT THERE"));
    m_view->clearCommentForItem(QString());
    // An immediate count would miss a prompt opened later from the event loop, so events run for
    // 20 ms first.
    QTest::qWait(20);
    QCOMPARE(dialogs.questions().size(), 0);
}

void NotesAndLinksTest::clearingOnTheBoardRereadsThroughTheLaneModel()
{
    // The board's lane holds a model of its own that has the note cached.
    TaskViewParameters laneView(kProject);
    laneView.authenticationLevel = 5;
    ActionModel lane(m_database->db(), laneView);
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    const QModelIndex card = lane.indexForUID(kCabinets, QString());
    QVERIFY(card.isValid());
    // The view was set up with m_model and learns of lane only through this index, so the clearing
    // has to reach lane by way of the selection.
    m_view->changeSelectionByIndex(QStringLiteral("KANBAN"), card, 0);
    QVERIFY(!card.sibling(card.row(), ActionModel::CommentColumn).data(Qt::EditRole).toString().isEmpty());

    ScriptedDialogs dialogs;
    dialogs.answer(1);
    m_view->clearCommentForItem(kCabinets);
    QTRY_COMPARE(dialogs.questions().size(), 1);
    QTRY_COMPARE(taskColumn(kCabinets, QStringLiteral("comment")), QString());
    // Looked up anew, because a plain QModelIndex must not be kept across a change that may reset
    // the rows.
    const QModelIndex reread = lane.indexForUID(kCabinets, QString());
    QCOMPARE(reread.sibling(reread.row(), ActionModel::CommentColumn).data(Qt::EditRole).toString(), QString());
}

void NotesAndLinksTest::projectNotesAreCachedOnlyWhenTheyDiffer_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("rebuilding");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("pending");
    QTest::newRow("a new note") << QStringLiteral("<p>Budget 12k</p>") << false << false << true;
    // An empty note makes the test pass in the text the model already holds, which is known only
    // at run time. The other rows use a new text and differ in the state of the view.
    QTest::newRow("the stored note") << QString() << false << false << false;
    QTest::newRow("during a rebuild") << QStringLiteral("<p>Budget 12k</p>") << true << false << false;
    QTest::newRow("read-only") << QStringLiteral("<p>Budget 12k</p>") << false << true << false;
}

void NotesAndLinksTest::projectNotesAreCachedOnlyWhenTheyDiffer()
{
    QFETCH(QString, note);
    QFETCH(bool, rebuilding);
    QFETCH(bool, readOnly);
    QFETCH(bool, pending);
    const QString stored = m_model->getProjectCommentForProjectUID(kProject);
    m_view->setMapReloadIsRunning(rebuilding);
    m_view->setReadOnlyMode(readOnly);
    m_view->cachedProjectCommentChanged(kProject, note.isEmpty() ? stored : note);
    QCOMPARE(m_view->hasPendingListComment(), pending);
    // The rebuild flag is cleared before saving, so the rebuild row shows that its edit was
    // dropped and not merely held back until later.
    m_view->setMapReloadIsRunning(false);
    m_view->saveCachedUpdate();
    QCOMPARE(m_model->getProjectCommentForProjectUID(kProject), pending ? note : stored);
}

void NotesAndLinksTest::anEqualEditLeavesAnotherPendingEditPending()
{
    m_view->cachedContextCommentChanged(kAlice, QStringLiteral("Prefers mornings"));
    QVERIFY(m_view->hasPendingListComment());
    // The project's own note, unchanged: nothing replaces the context's edit.
    m_view->cachedProjectCommentChanged(kProject, m_model->getProjectCommentForProjectUID(kProject));
    QVERIFY(m_view->hasPendingListComment());
    // The view moves to the context before the save. The 1 goes with a context here, where init
    // passes 0 for a project.
    m_view->setCurrentProjectUID(kAlice, 1);
    m_view->saveCachedUpdate();
    QVERIFY(!m_view->hasPendingListComment());
    QCOMPARE(m_model->getContextCommentForContextUID(kAlice), QStringLiteral("Prefers mornings"));
}

void NotesAndLinksTest::taskNoteIsSavedByTheTasksUID()
{
    m_view->cachedCommentChangedByIndex(m_model->indexForUID(kTiles, QString()), QStringLiteral("Matte, 30 cm"));
    QVERIFY(m_view->hasPendingTaskComment());
    // Kept by UID: a reload of the rows does not lose it.
    m_model->reloadItems();
    m_view->saveCachedUpdate();
    QCOMPARE(taskColumn(kTiles, QStringLiteral("comment")), QStringLiteral("Matte, 30 cm"));
    QCOMPARE(taskColumn(kTiles, QStringLiteral("delegatedto")), QStringLiteral("1"));
}

void NotesAndLinksTest::noteEditorIsRequestedForTheTask()
{
    QSignalSpy requests(m_view.get(), &AIActionMapWidget::showCommentInspectorRequested);
    // The empty UID must not raise a request. Had it done so, its signal would stand first in the
    // spy and the UID check at the end would fail.
    m_view->showCommentInspectorForItem(QString());
    m_view->showCommentInspectorForItem(kTiles);
    QCOMPARE(m_view->currentUID(), kTiles);
    QTRY_COMPARE(requests.count(), 1);
    QCOMPARE(requests.constFirst().constFirst().toString(), kTiles);
}

void NotesAndLinksTest::webLinkGoesToTheGivenTaskAndKeepsTheSelection()
{
    select(kCabinets);
    ScriptedDialogs dialogs;
    dialogs.answer(1, QStringLiteral("https://tiles.example/catalogue"));
    m_view->addWebLinkToItem(kTiles);
    // Polling the stored links covers both the prompt and the insert after it, so the question can
    // be read right away.
    QTRY_COMPARE(links(kTiles), QStringList{QStringLiteral("https://tiles.example/catalogue")});
    const XADialogScript::Question question = dialogs.questions().constFirst();
    QCOMPARE(question.kind, XADialogScript::Kind::TextInput);
    QCOMPARE(question.windowTitle, QStringLiteral("Add Web Link"));
    QCOMPARE(question.value, QStringLiteral("http://"));
    QCOMPARE(m_view->currentUID(), kCabinets);
    QCOMPARE(m_view->selectionCount(), 1);
    QVERIFY(links(kCabinets).isEmpty());
}

void NotesAndLinksTest::untouchedWebLinkIsStoredAsTyped()
{
    {
        // The inner block destroys this script before the next one is made, so only one is alive
        // at a time.
        ScriptedDialogs dialogs;
        dialogs.answer(1, QStringLiteral("http://"));
        m_view->addWebLinkToItem(kTiles);
        QTRY_COMPARE(links(kTiles), QStringList{QStringLiteral("http://")});
        // Nothing is selected beforehand: the task becomes the selection.
        QCOMPARE(m_view->currentUID(), kTiles);
    }
    ScriptedDialogs cancelled;
    cancelled.answer(0, QStringLiteral("http://ignored.example"));
    m_view->addWebLinkToItem(kTiles);
    QTRY_COMPARE(cancelled.questions().size(), 1);
    // Still one link: a cancelled prompt stores nothing, even though the script carried a text.
    QCOMPARE(links(kTiles), QStringList{QStringLiteral("http://")});
}

void NotesAndLinksTest::refusedWebLinkShowsTheReason()
{
    QSqlQuery query(m_database->db());
    // With the table renamed away the insert fails in the database itself, while the tasks stay
    // readable.
    QVERIFY2(query.exec(QStringLiteral("alter table aiattachments rename to aiattachments_away")),
             qPrintable(query.lastError().text()));
    ScriptedDialogs dialogs;
    dialogs.answer(1, QStringLiteral("https://tiles.example"));
    m_view->addWebLinkToItem(kTiles);
    // Two prompts for one scripted answer: the text input at index 0 and the error message at
    // index 1.
    QTRY_COMPARE(dialogs.questions().size(), 2);
    const XADialogScript::Question error = dialogs.questions().at(1);
    QCOMPARE(error.windowTitle, QStringLiteral("Error adding web link attachment"));
    // The database's reason stands below the title.
    QVERIFY(!error.informativeText.isEmpty());
    QVERIFY(m_model->lastErrorMessage().isEmpty());
    // Renamed back before the last check, since links would return an empty list for a missing
    // table too.
    QVERIFY(query.exec(QStringLiteral("alter table aiattachments_away rename to aiattachments")));
    QVERIFY(links(kTiles).isEmpty());
}

KESTRUNE_TEST(NotesAndLinksTest)
#include "notesandlinkstest.moc"
