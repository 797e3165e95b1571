/*
 * Runs the main window's edit commands on a harness library and checks the stored rows, the
 * dialogs shown and the list that results. Each data row gets a fresh harness; the test selects
 * tasks by uid, scripts the dialog answers, calls one controller command and reads the outcome
 * back with SQL or from the list model. The duplicate, delete, convert and move-overdue tests call
 * settle() before their first check, while paste and select-all must be complete when the call
 * returns. The controller pointer the tests share comes from the harness, so it is valid only
 * between init() and cleanup().
 */
#include "mainwindowharness.h"

#include "support/scripteddialogs.h"
#include "support/testregistry.h"
#include "ui/tasklist/aiactiondockwidget.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

// The edit commands against the task database: Paste as Task stores the
// title, the HTML note and its flag as the clipboard gives them.
class EditCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every data row, not once per test function, so no row sees the
    // tasks or projects an earlier row made.
    void init();
    void cleanup();
    void pasteAsTask_data();
    void pasteAsTask();
    void pasteHugeSingleLine();
    void duplicate_data();
    void duplicate();
    void deleteItem_data();
    void deleteItem();
    void selectAll_data();
    void selectAll();
    void convertToProject_data();
    void convertToProject();
    void moveOverdue_data();
    void moveOverdue();

private:
    // Selects these tasks of the shown list; an empty list with current
    // true leaves the first task current without selecting it.
    void select(const QStringList &uids, bool current = false);
    // Lets the commands' deferred twins, and what they defer in turn, run.
    void settle();
    int count(const QString &sql) const;
    // The stored name, note and HTML flag of the pasted tasks, newest last.
    QList<QStringList> pastedRows() const;

    // Replaced by init() and released by cleanup(). m_controller is taken from it and must not be
    // used once it is reset.
    std::unique_ptr<MainWindowHarness> m_harness;
    MainWindowQMLIntegrated *m_controller = nullptr;
};

void EditCommandsTest::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    // start() answers with a text that is empty on success. A failure ends init() here, and Qt
    // Test then does not run the test function, so no test works with a controller that was never
    // fetched.
    QVERIFY(m_harness->start().isEmpty());
    m_controller = m_harness->controller();
}

void EditCommandsTest::cleanup()
{
    m_harness.reset();
    // The clipboard belongs to the application and outlives the harness. Without this, the content
    // of one row would still be there for the next test.
    QApplication::clipboard()->clear();
}

QList<QStringList> EditCommandsTest::pastedRows() const
{
    QList<QStringList> rows;
    QSqlQuery query(m_harness->library().database().db());
    // The pasted tasks are found by the prefix the command puts before the title; the pattern also
    // matches a title that is nothing but the prefix. The HTML flag is read from the delegatedto
    // column.
    query.exec(QStringLiteral("select name, comment, delegatedto from aiitems where name like 'PASTED:%'"));
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    return rows;
}

void EditCommandsTest::pasteAsTask_data()
{
    // An empty text or html means that format is not put on the clipboard at all. An empty flag
    // means the stored one must be anything but 1.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("flag");
    QTest::newRow("one line") << QStringLiteral("buy milk") << QString() << QStringLiteral("PASTED: buy milk")
                              << QString() << QString();
    // The title is the first line as typed, while the note holds both lines as HTML: the angle
    // bracket and the ampersand are escaped, spaces become non-breaking and the newline becomes a
    // break.
    QTest::newRow("markup in text stays text")
        << QStringLiteral("a<b & c\nd e") << QString() << QStringLiteral("PASTED: a<b & c")
        << QStringLiteral("a&lt;b&nbsp;&amp;&nbsp;c<br>d&nbsp;e") << QStringLiteral("1");
    // The only break stands before the text, so a single line is left. It becomes the title, and
    // there is neither a note nor a flag.
    QTest::newRow("html starting with its only break")
        << QString() << QStringLiteral("<br>only line") << QStringLiteral("PASTED: only line") << QString() << QString();
    // The title is the text before the break without its bold tags. The note keeps the whole HTML,
    // so Head is stored in both.
    QTest::newRow("html with a later break") << QString() << QStringLiteral("<b>Head</b><br>Body")
                                             << QStringLiteral("PASTED: Head") << QStringLiteral("<b>Head</b><br>Body")
                                             << QStringLiteral("1");
    // Pasting nothing still makes one task, named by the bare prefix with its trailing space.
    QTest::newRow("empty clipboard") << QString() << QString() << QStringLiteral("PASTED: ") << QString() << QString();
}

void EditCommandsTest::pasteAsTask()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(QString, flag);
    // setMimeData() takes ownership of this object, so it must not be deleted or put on the stack
    // here.
    auto *data = new QMimeData;
    if (!text.isEmpty())
        data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    m_controller->pasteAsTask();
    // There is no settle() before this read: the row has to be stored by the time pasteAsTask()
    // returns.
    const QList<QStringList> rows = pastedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0), name);
    QCOMPARE(rows.first().at(1), note);
    // Rows without a flag rule out only the value 1, so a null or an empty column passes as well.
    if (flag.isEmpty())
        QVERIFY(rows.first().at(2) != QLatin1String("1"));
    else
        QCOMPARE(rows.first().at(2), flag);
}

// Ten megabytes on one line: one task, its title cut to 255 characters and
// the whole text in its note, selected in the list. How long the program
// does not answer is measured by the paste benchmark.
void EditCommandsTest::pasteHugeSingleLine()
{
    // 10 * 1024 * 1024 gives 10485760 characters. The letter x needs no escaping, so the note has
    // the same length whether or not it is turned into HTML.
    const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
    QApplication::clipboard()->setText(huge);
    m_controller->pasteAsTask();
    const QList<QStringList> rows = pastedRows();
    QCOMPARE(rows.size(), 1);
    // The limit includes the prefix: its 8 characters, with the space, leave 247 for the pasted
    // text.
    QCOMPARE(rows.first().at(0).size(), 255);
    QCOMPARE(rows.first().at(1).size(), huge.size());
    QSqlQuery query(m_harness->library().database().db());
    // The size check above left exactly one matching task, so the first row is the pasted one.
    QVERIFY(query.exec(QStringLiteral("select uid from aiitems where name like 'PASTED:%'")) && query.next());
    QCOMPARE(m_controller->taskView()->currentUID(), query.value(0).toString());
}

// Adds the tasks one by one, so the last uid in the list ends up current. A failed check returns
// only from this helper: the failure is recorded, but the calling test runs on.
void EditCommandsTest::select(const QStringList &uids, bool current)
{
    AIActionMapWidget *view = m_controller->taskView();
    QItemSelectionModel *selection = view->selectionModel();
    ActionModel *model = m_controller->taskListController()->model();
    QVERIFY(selection && model);
    // clear() drops the current index too, so an empty list without the current flag leaves no
    // task current at all.
    selection->clear();
    // One cell, not the row: a current task without a selected row.
    if (uids.isEmpty() && current)
        selection->setCurrentIndex(model->index(0, 0), QItemSelectionModel::Select);
    for (const QString &uid : uids) {
        const QModelIndex index = model->indexForUID(uid, QString());
        QVERIFY2(index.isValid(), qPrintable(uid));
        // Select without a clearing flag adds to the rows chosen so far, so I1 and I3 end up
        // selected together. Rows widens the one index to its whole row, which is what the check
        // below counts.
        selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // For a current task without a selected row this expects 0, which proves that the single
    // selected cell does not count as a row.
    QCOMPARE(m_controller->taskListController()->selectedRows().count(), uids.size());
}

void EditCommandsTest::settle()
{
    // A timer started after a deferred twin fires after it; two turns let
    // what the twin defers run too.
    for (int turn = 0; turn < 2; ++turn) {
        bool fired = false;
        QTimer::singleShot(1, this, [&fired] { fired = true; });
        // The waiting macro runs the event loop until the timer has fired, and that is what gives
        // the deferred calls their turn. A plain check would fail at once.
        QTRY_VERIFY(fired);
    }
}

int EditCommandsTest::count(const QString &sql) const
{
    QSqlQuery query(m_harness->library().database().db());
    // A failed statement or an empty result gives -1, which no count can be, so an SQL error is
    // not mistaken for zero rows.
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

void EditCommandsTest::duplicate_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<int>("copies"); // new rows titled like the first selected task
    QTest::addColumn<QString>("question");
    QTest::newRow("one task") << QStringList{QStringLiteral("I1")} << false << 1 << QString();
    QTest::newRow("one task, plain") << QStringList{QStringLiteral("I3")} << true << 1 << QString();
    // With several tasks selected the command makes no copy and shows no dialog either.
    QTest::newRow("three tasks") << QStringList{QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")}
                                 << false << 0 << QString();
    QTest::newRow("none") << QStringList{} << false << 0
                          << QStringLiteral("Select a task before pressing duplicate to create a copy.");
}

void EditCommandsTest::duplicate()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, plain);
    QFETCH(int, copies);
    QFETCH(QString, question);
    ScriptedDialogs dialogs;
    select(selected);
    // The row without a selection has no first task, so a default keeps the read valid. It is
    // never looked up, because that row returns before the list is searched.
    const QString source = selected.value(0, QStringLiteral("I1"));
    const int before = count(QStringLiteral("select count(*) from aiitems"));
    // duplicate() must report true in each row that uses it, even in those where nothing is
    // copied.
    if (plain)
        m_controller->duplicatePlain();
    else
        QVERIFY(m_controller->duplicate());
    settle();
    // The whole table is counted, so an extra copy of another task would fail here, and with 0
    // copies the total must stay as it was.
    QCOMPARE(count(QStringLiteral("select count(*) from aiitems")), before + copies);
    QCOMPARE(dialogs.questions().size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("No Task Selected"));
        QCOMPARE(dialogs.questions().first().informativeText, question);
    }
    if (copies == 0)
        return;
    // The copy stands right after its source in the rebuilt list.
    ActionModel *model = m_controller->taskListController()->model();
    // The index is looked up only now, since the list has been rebuilt and one taken before the
    // command would no longer hold.
    const QModelIndex original = model->indexForUID(source, QString());
    QVERIFY(original.isValid());
    // sibling() gives an invalid index beyond the last row, so the next check also fails if no
    // task follows the source.
    const QModelIndex next = original.sibling(original.row() + 1, ActionModel::UidColumn);
    QVERIFY(next.isValid());
    // A copy is known by a uid of its own together with the same text in column 0 as its source.
    QVERIFY(next.data().toString() != source);
    QCOMPARE(next.sibling(next.row(), 0).data().toString(), original.sibling(original.row(), 0).data().toString());
}

void EditCommandsTest::deleteItem_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("current"); // a current task without a selected row
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QStringList>("trashed");
    QTest::addColumn<bool>("selectsText");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing current") << QStringList{} << false << false << QStringList{} << false << false;
    // While a text edit is active the command acts on the text: it is selected and the task stays.
    QTest::newRow("one row in a text edit")
        << QStringList{QStringLiteral("I1")} << false << true << QStringList{} << true << false;
    QTest::newRow("one row") << QStringList{QStringLiteral("I1")} << false << false
                             << QStringList{QStringLiteral("I1")} << false << false;
    // A task that is only current is not deleted. The user is told that no task is selected.
    QTest::newRow("current, nothing selected") << QStringList{} << true << false << QStringList{} << false << true;
    // Several rows always ask first; the answer here is "Auto-Delete".
    QTest::newRow("two rows") << QStringList{QStringLiteral("I1"), QStringLiteral("I3")} << false << false
                              << QStringList{QStringLiteral("I1"), QStringLiteral("I3")} << false << true;
}

void EditCommandsTest::deleteItem()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, current);
    QFETCH(bool, editing);
    QFETCH(QStringList, trashed);
    QFETCH(bool, selectsText);
    QFETCH(bool, asks);
    // The one scripted answer matters only if a dialog opens; rows that should not ask check that
    // none did.
    ScriptedDialogs dialogs({1});
    select(selected, current);
    AIActionMapWidget *view = m_controller->taskView();
    view->setTextEditStandIn(editing, false, false, false);
    m_controller->clearRecordedCalls();
    view->clearRecordedCalls();
    m_controller->deleteItem();
    settle();
    QStringList gone;
    QSqlQuery query(m_harness->library().database().db());
    // A deleted task stays in the table with its flag set. The order by uid makes the result
    // comparable with the list in the data row, such as I1, I3.
    QVERIFY(query.exec(QStringLiteral("select uid from aiitems where deleted_flag = 1 order by uid")));
    while (query.next())
        gone << query.value(0).toString();
    QCOMPARE(gone, trashed);
    QCOMPARE(view->recordedCalls().contains(QStringLiteral("selectAllText")), selectsText);
    QCOMPARE(dialogs.questions().size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(dialogs.questions().first().windowTitle,
                 selected.size() > 1 ? QStringLiteral("Delete multiple items") : QStringLiteral("No Task Selected"));
    // The Edit menu follows in every case.
    QVERIFY(m_controller->recordedCalls().contains(QStringLiteral("updateMenuEdit")));
}

void EditCommandsTest::selectAll_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("selectsText");
    QTest::newRow("one row in a text edit") << QStringList{QStringLiteral("I2")} << true << true;
    QTest::newRow("one row") << QStringList{QStringLiteral("I2")} << false << false;
    // In a text edit the selected rows stay as they are, here two, and only the text is selected.
    QTest::newRow("two rows in a text edit") << QStringList{QStringLiteral("I1"), QStringLiteral("I2")} << true
                                             << true;
    // Editing alone is not enough: with no row selected the command selects all tasks, not the
    // text.
    QTest::newRow("nothing, editing") << QStringList{} << true << false;
}

void EditCommandsTest::selectAll()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, editing);
    QFETCH(bool, selectsText);
    select(selected);
    AIActionMapWidget *view = m_controller->taskView();
    view->setTextEditStandIn(editing, false, false, false);
    m_controller->clearRecordedCalls();
    view->clearRecordedCalls();
    m_controller->selectAll();
    QCOMPARE(view->recordedCalls().contains(QStringLiteral("selectAllText")), selectsText);
    ActionModel *model = m_controller->taskListController()->model();
    const int tasks = model->flatListOfAllIndexes(QModelIndex()).size();
    // The data rows select two tasks at most, so with four or more in the list a full selection
    // cannot be confused with the one made before.
    QVERIFY(tasks >= 4);
    QCOMPARE(m_controller->taskListController()->selectedRows().count(), selectsText ? selected.size() : tasks);
    QVERIFY(m_controller->recordedCalls().contains(QStringLiteral("updateMenuEdit")));
}

void EditCommandsTest::convertToProject_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converted");
    // Two tasks bring up a dialog but no project, even though the answer is 1, the one that
    // confirms in the other rows.
    QTest::newRow("two selected") << QStringList{QStringLiteral("I1"), QStringLiteral("I3")} << 1
                                  << QStringLiteral("Convert Tasks to Project") << false;
    QTest::newRow("with a completed subtask, confirmed")
        << QStringList{QStringLiteral("I2")} << 1 << QStringLiteral("Convert Task with Subtasks to Project") << true;
    QTest::newRow("with a completed subtask, cancelled")
        << QStringList{QStringLiteral("I2")} << 0 << QStringLiteral("Convert Task with Subtasks to Project") << false;
    QTest::newRow("without subtasks, confirmed")
        << QStringList{QStringLiteral("I3")} << 1 << QStringLiteral("Convert Task to Project") << true;
}

void EditCommandsTest::convertToProject()
{
    QFETCH(QStringList, selected);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(bool, converted);
    QSqlQuery done(m_harness->library().database().db());
    // I2A is the subtask of I2. It is completed first to show that a completed subtask still
    // counts when the dialog text is chosen.
    QVERIFY(done.exec(QStringLiteral("update aiitems set completed_dt = '2024-03-01 09:00:00' where uid = 'I2A'")));
    AIActionDockWidget *taskList = m_controller->taskListController();
    QVERIFY(taskList->displaysAsList() || taskList->displaysAsListWithPreview());
    select(selected);
    const int projects = count(QStringLiteral("select count(*) from aiprojects"));
    ScriptedDialogs dialogs(QList<int>{answer});
    m_controller->convertItemToProject();
    settle();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().windowTitle, QStringLiteral("Convert to Project"));
    QCOMPARE(dialogs.questions().first().text, text);
    QCOMPARE(count(QStringLiteral("select count(*) from aiprojects")), projects + (converted ? 1 : 0));
    // Without a conversion the list must still show the inbox.
    if (!converted) {
        QCOMPARE(taskList->currentSelectionUID(), TaskListFixture::kInbox);
        return;
    }
    // The new project is shown, on the projects tab.
    const QString shown = taskList->currentSelectionUID();
    QVERIFY(shown != TaskListFixture::kInbox);
    // The uid shown must belong to a stored project, so the list cannot have moved to some other
    // built-in list.
    QCOMPARE(count(QStringLiteral("select count(*) from aiprojects where uid = '") + shown + QLatin1Char('\'')), 1);
    QCOMPARE(m_controller->taskView()->selectedLibraryTypeIdentifier(), QStringLiteral("P"));
    QCOMPARE(m_controller->taskView()->libraryTab(), 1);
    QCOMPARE(m_controller->taskView()->selectedLibraryTab(), 1);
    // The subtask went with its task.
    if (selected.first() == QLatin1String("I2"))
        QCOMPARE(count(QStringLiteral("select count(*) from aiitems where uid = 'I2A' and aiprojects_uid = '") + shown
                       + QLatin1Char('\'')),
                 1);
}

void EditCommandsTest::moveOverdue_data()
{
    QTest::addColumn<int>("answer");
    // The answer doubles as the expected number of signals below: 0 when cancelled, 1 when moved.
    QTest::newRow("cancel") << 0;
    QTest::newRow("move") << 1;
}

void EditCommandsTest::moveOverdue()
{
    QFETCH(int, answer);
    ScriptedDialogs dialogs(QList<int>{answer});
    // The spies are connected before the command runs, so signals sent during the call are counted
    // along with the deferred ones.
    QSignalSpy badge(m_controller, &MainWindowQMLIntegrated::requestUpdateAppBadgeOnUIThread);
    // The view's bulk move ends by showing a list again: in place or the inbox.
    QSignalSpy shown(m_controller->taskView(), SIGNAL(projectSelectionChanged(QString, QString)));
    QSignalSpy reloaded(m_controller->taskView(), &AIActionMapWidget::itemListNeedsReload);
    m_controller->moveAllOverdueToToday();
    // This matters for the cancelled row too: a late reload or badge update would show up before
    // the counts are compared.
    settle();
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().first().okButton, QStringLiteral("Move to Today"));
    // Either signal is accepted, but not both: a move gives 1 + 0 or 0 + 1, a cancel 0 + 0.
    QCOMPARE(shown.count() + reloaded.count(), answer);
    QCOMPARE(badge.count(), answer);
}

KESTRUNE_TEST(EditCommandsTest)
#include "editcommandstest.moc"
