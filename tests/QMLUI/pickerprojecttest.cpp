/*
 * Runs the project picker on projects that are really stored in a test database. init() inserts
 * Alpha, its child Beta, and Current, then hands the connection to the scene's handler. open()
 * loads the picker with C as the current project and waits for the first rows. Tests then click
 * rows or invoke the picker's key functions. They check the handler's list of calls, the log
 * filled by the QML signal, the text field and the database itself. Rows that a test wants in the
 * first list must be inserted before open().
 */
#include "pickerscene.h"

#include "support/projectbuilder.h"
#include "support/screen/qmlscene.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"

#include <QQuickItem>
#include <QSqlQuery>
#include <QTest>

// The project picker against the real project list on the test database
// (SQLite, and PostgreSQL in the server run): the task view stand-in gives
// it a fresh list for every search, as the task view does.
class PickerProjectTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickMovesIntoOtherProjectOnly_data();
    void clickMovesIntoOtherProjectOnly();
    void searchAsksForFilteredList();
    void returnCreatesProjectFromTrimmedText_data();
    void returnCreatesProjectFromTrimmedText();
    void editingKeys_data();
    void editingKeys();
    void deepLevelsIndentLikeSix();

private:
    bool open(bool projectMode = false);
    // Looked up anew on each call, so it needs a loaded scene.
    QQuickItem *picker() const { return m_scene->item("projectPicker"); }
    int projectsNamed(const QString &name) const;

    // Declared before the scene so that it is destroyed after it: the scene's handler holds a
    // handle to this database.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<PickerScene> m_scene;
};

void PickerProjectTest::init()
{
    m_database = std::make_unique<TestDatabase>();
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    // Alpha comes first because Beta names it as its parent. Current stands beside them, which
    // gives the tests both another project and the current one to click.
    QList<RowBuilder> rows{ProjectBuilder(db, QStringLiteral("A")).name(QStringLiteral("Alpha")),
                           ProjectBuilder(db, QStringLiteral("B")).name(QStringLiteral("Beta")).parent(QStringLiteral("A")),
                           ProjectBuilder(db, QStringLiteral("C")).name(QStringLiteral("Current"))};
    for (RowBuilder &row : rows)
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
    m_scene = std::make_unique<PickerScene>();
    m_scene->handler().db = db;
}

// The scene has to go first, since its handler still holds the database connection.
void PickerProjectTest::cleanup()
{
    m_scene.reset();
    m_database.reset();
}

// In task mode "t1" is an item to be moved, in project mode a project. The signal handler writes
// to the window's log, so tests can tell a signal from a call to the handler. False means the
// scene did not load or the row of Alpha did not appear in time.
bool PickerProjectTest::open(bool projectMode)
{
    const QByteArray mode = projectMode ? "processTaskAssignmentOnTrigger: false; processProjectAssignmentOnTrigger: true"
                                        : "processTaskAssignmentOnTrigger: true";
    if (!m_scene->load("import Map 1.0",
                       "PickerProjectInline { id: picker; objectName: \"projectPicker\";"
                       " anchors.fill: parent; projectUID: \"C\"; itemUID: \"t1\"; "
                           + mode
                           + "\n"
                             " onTriggered: window.log.push(\"triggered \" + selectedProjectUID) }",
                       300, 400))
        return false;
    QMetaObject::invokeMethod(picker(), "resetFilterAndReload");
    // Loading the list leaves calls of its own. They are dropped here so that a test sees just
    // what its own action caused.
    m_scene->handler().calls.clear();
    return QTest::qWaitFor([this] { return m_scene->item("projectRow_A") != nullptr; });
}

// Counts exact matches of the name, so blanks left around it would not be found. A failed query
// gives -1, to keep it apart from a true 0.
int PickerProjectTest::projectsNamed(const QString &name) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aiprojects where name = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// The expected calls show the order of the arguments. For a task it is item, new project, old
// project: "t1 B C". For a project it is the new parent and then the moved one: "A t1". A click on
// the current project gives neither a call nor a signal.
void PickerProjectTest::clickMovesIntoOtherProjectOnly_data()
{
    QTest::addColumn<bool>("projectMode");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("task mode, current project") << false << "C" << QStringList() << QStringList();
    QTest::newRow("task mode, other project") << false << "B" << QStringList{"moveAIItemToAIProject t1 B C"}
                                              << QStringList{"triggered B"};
    QTest::newRow("project mode, current project") << true << "C" << QStringList() << QStringList();
    QTest::newRow("project mode, other project") << true << "A" << QStringList{"moveAIProjectToAIProject A t1"}
                                                 << QStringList{"triggered A"};
}

void PickerProjectTest::clickMovesIntoOtherProjectOnly()
{
    QFETCH(bool, projectMode);
    QFETCH(QString, row);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, log);
    QVERIFY(open(projectMode));
    QQuickItem *target = m_scene->item(QStringLiteral("projectRow_") + row);
    QVERIFY(target);
    // The current project's row is marked.
    QQuickItem *marker = kestrune::test::findItem(m_scene->item("projectRow_C"), QStringLiteral("selectionBackground"));
    QCOMPARE(marker->property("color").value<QColor>().name(), QStringLiteral("#4d9ade"));
    QVERIFY(m_scene->click(target));
    QCOMPARE(m_scene->handler().calls, calls);
    QCOMPARE(m_scene->log(), log);
}

// Typing must ask the handler for a new list with the search text. "Be" is found in Beta but not
// in Alpha, so the row of Alpha has to go while that of Beta stays.
void PickerProjectTest::searchAsksForFilteredList()
{
    QVERIFY(open());
    // Parameters of a QML function without declared types are QVariants to C++, so the text is
    // passed as one.
    QVERIFY(QMetaObject::invokeMethod(picker(), "keyPressed", Q_ARG(QVariant, QStringLiteral("Be"))));
    QCOMPARE(m_scene->handler().calls,
             QStringList{QStringLiteral("resetProjectModelForSelector projectPicker 'Be' 1 0")});
    QTRY_VERIFY(!m_scene->item("projectRow_A"));
    QVERIFY(m_scene->item("projectRow_B"));
    // A list without rows (no inbox, nothing found) says so.
    QVERIFY(m_scene->item("projectList")->isVisible());
    // The handler is asked directly here, without typing, since this part is about how an empty
    // list is shown.
    m_scene->handler().resetProjectModelForSelector(QStringLiteral("projectPicker"), QStringLiteral("zzz"), false);
    QTRY_VERIFY(m_scene->item("noProjectLabel")->isVisible());
    QVERIFY(!m_scene->item("projectList")->isVisible());
}

void PickerProjectTest::returnCreatesProjectFromTrimmedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("created"); // empty: nothing
    QTest::newRow("empty field") << ""
                                 << "";
    QTest::newRow("blanks alone") << "   "
                                  << "";
    QTest::newRow("garden shed") << "Garden shed"
                                 << "Garden shed";
    QTest::newRow("blanks around") << "  Garden shed "
                                   << "Garden shed";
}

void PickerProjectTest::returnCreatesProjectFromTrimmedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, created);
    QVERIFY(open());
    picker()->setProperty("text", typed);
    // Cleared after the text is set, so that the calls seen below come from the return key.
    m_scene->handler().calls.clear();
    QVERIFY(QMetaObject::invokeMethod(picker(), "keyReturnPressed"));
    // Text of nothing but blanks creates no project and is also left in the field as typed: three
    // blanks stay three blanks.
    if (created.isEmpty()) {
        QVERIFY(m_scene->handler().calls.isEmpty());
        QCOMPARE(picker()->property("text").toString(), typed);
        return;
    }
    // Asked from the database, not from the list, so the project must really be stored, once and
    // under the trimmed name.
    QCOMPARE(projectsNamed(created), 1);
    QVERIFY(m_scene->handler().calls.contains(QStringLiteral("setProjectModelInvalidated ")));
    // The field empties, and the fresh list holds the new project.
    QCOMPARE(picker()->property("text").toString(), QString());
    QTRY_VERIFY(kestrune::test::findItemWithText(m_scene->item("projectList"), created));
}

void PickerProjectTest::editingKeys_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectFrom"); // -1: no selection
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");
    // The field holds "garden"; the cursor or selection as given.
    QTest::newRow("backspace") << "keyBackspacePressed" << 3 << -1 << "gaden" << 2;
    QTest::newRow("backspace at start") << "keyBackspacePressed" << 0 << -1 << "garden" << 0;
    // The selection runs from 1 to 4 and covers "ard". Removing it leaves "gen" with the cursor at
    // 1, and the letter before the selection is untouched.
    QTest::newRow("backspace, selection") << "keyBackspacePressed" << 4 << 1 << "gen" << 1;
    QTest::newRow("delete") << "keyDeletePressed" << 3 << -1 << "garen" << 3;
    QTest::newRow("delete at end") << "keyDeletePressed" << 6 << -1 << "garden" << 6;
    QTest::newRow("delete, selection") << "keyDeletePressed" << 4 << 1 << "gen" << 1;
    QTest::newRow("left") << "keyLeftPressed" << 3 << -1 << "garden" << 2;
    QTest::newRow("left, selection") << "keyLeftPressed" << 4 << 1 << "garden" << 1;
    QTest::newRow("right") << "keyRightPressed" << 3 << -1 << "garden" << 4;
    // Selected backwards, from 4 to 1, so the cursor starts at the left end. The key must jump to
    // the right end of the selection at 4, not one step on to 2.
    QTest::newRow("right, selection") << "keyRightPressed" << 1 << 4 << "garden" << 4;
    QTest::newRow("escape empties") << "keyEscapePressed" << 3 << -1 << "" << 0;
}

void PickerProjectTest::editingKeys()
{
    QFETCH(QString, function);
    QFETCH(int, cursor);
    QFETCH(int, selectFrom);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);
    QVERIFY(open());
    QQuickItem *field = m_scene->item("projectSearchField");
    field->setProperty("text", QStringLiteral("garden"));
    // The cursor is the second argument, the end the selection is drawn to. Without a selection
    // the cursor is simply placed.
    if (selectFrom >= 0)
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(int, selectFrom), Q_ARG(int, cursor)));
    else
        field->setProperty("cursorPosition", cursor);
    QVERIFY(QMetaObject::invokeMethod(picker(), function.toLatin1().constData()));
    QCOMPARE(field->property("text").toString(), text);
    QCOMPARE(field->property("cursorPosition").toInt(), cursorAfter);
    // No key in the table may leave a selection behind, including the arrows, which change no
    // text.
    QCOMPARE(field->property("selectedText").toString(), QString());
}

void PickerProjectTest::deepLevelsIndentLikeSix()
{
    const QSqlDatabase db = m_database->db();
    QString parent = QStringLiteral("A");
    // Builds one chain below Alpha: L1 is its child, L2 the child of L1, and so on down to L9.
    // Each row is inserted before the next one names it as its parent.
    for (int level = 1; level <= 9; ++level) {
        const QString uid = QStringLiteral("L%1").arg(level);
        ProjectBuilder row(db, uid);
        row.name(QStringLiteral("Level %1").arg(level)).parent(parent);
        QVERIFY2(row.insert(), qPrintable(row.lastError()));
        parent = uid;
    }
    QVERIFY(open());
    // A list view builds just the rows in and near its visible area. The list is made tall enough
    // for the row of L9 to exist.
    m_scene->item("projectList")->setProperty("height", 2000);
    QTRY_VERIFY(m_scene->item("projectRow_L9"));
    const auto indent = [this](const char *uid) {
        QQuickItem *row = m_scene->item(QLatin1String(uid));
        return int(kestrune::test::findItem(row, QStringLiteral("rowLabel"))->x());
    };
    // The label moves 10 units per level, after a base of 5: 15 for L1 and 65 for L6. From there
    // on it stays, so L9 has 65 as well instead of 95.
    QCOMPARE(indent("projectRow_L6"), 6 * 10 + 5);
    QCOMPARE(indent("projectRow_L9"), 6 * 10 + 5);
    QCOMPARE(indent("projectRow_L1"), 1 * 10 + 5);
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
KESTRUNE_TEST(PickerProjectTest)
#include "pickerprojecttest.moc"
