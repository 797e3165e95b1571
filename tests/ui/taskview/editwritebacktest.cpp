/*
 * Makes edits through AIActionMapWidget as its user interface would, then reads the tables back
 * with plain SQL to see what was stored, logged and signalled. init() fills a fresh database for
 * each data row, and build() then makes the QML scene, the ActionModel and the view, in this
 * order, and lays out the nodes. Some tests name the edited row by its model index; the date,
 * repeat and picker tests work on the task that click() has made current. Because the checks query
 * the database behind the model's back, a value that reached the model alone does not pass.
 */
#include "app/xapickerlogic.h"
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionitem.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/scripteddialogs.h"
#include "support/screen/qmlscene.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "support/testzone.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// Edits made in the view reach the database: field edits of nodes and the
// inspector, occurrences of repeating tasks, dates and repeat rules, picker
// values, and the refresh of what shows the task. On the kitchen list in the
// real container, on both database back ends.
class EditWriteBackTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fieldEdits_data();
    void fieldEdits();
    void laneEditReloadsTheInspectorOnlyWhenShown();
    void projectFormRenamesOnlyRealProjects();
    void occurrenceIsStoredBeforeItsEdit();
    void completingAnOccurrenceCompletesItsStoredTask();
    void boardStoresNoOccurrence();
    void localTimesAreStoredAsUTC_data();
    void localTimesAreStoredAsUTC();
    void dateChanges_data();
    void dateChanges();
    void repeatRuleChanges();
    void pickerValuesChangeOnlyTheCurrentTask();
    void pickerValuesRefusedWhileReadOnly();
    void reloadNodeWithoutANode();
    void updateWhileEditingDoesNothing();

private:
    // Not part of init(), as some tests have to make extra rows first. Afterwards the view shows
    // kProject as an editable task list.
    void build(const QList<QList<QVariant>> &extraRows = {});
    QQuickItem *node(const QString &uid) const;
    QModelIndex rowOf(const QString &uid) const;
    void click(const QString &uid, int modifiers = 0);
    QString stored(const QString &column, const QString &uid, const QString &table = QStringLiteral("aiitems")) const;
    int changeLogRows(const QString &uid) const;
    int occurrencesOf(const QString &templateUID) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Both raw pointers are borrowed from the scene that m_engine loads, and are valid only until
    // cleanup() resets the engine.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void EditWriteBackTest::init()
{
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // One moment for both steps, so that dates reckoned from it agree. Each helper returns an
    // error text, and empty means success.
    const QDateTime now = Clock::now();
    QString problem = populate(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = extendForSelection(m_database->db(), now);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void EditWriteBackTest::cleanup()
{
    // The view refers to the model and the scene, and the model to the database connection, so
    // users go before what they use.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    QSettings().clear();
}

// The kitchen list, laid by hand in the real container; extra rows are put
// at the top of the list before the nodes are made.
void EditWriteBackTest::build(const QList<QList<QVariant>> &extraRows)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    TaskViewParameters parameters(kProject);
    parameters.sortOrder = TaskViewParameters::ByName;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    // Each record goes in at row 0, so the last one given ends up on top: build({project,
    // section}) leaves the section at row 0 and the project at row 1. The rows live in the model
    // alone, and they are added before the view is attached.
    for (const QList<QVariant> &record : extraRows)
        m_model->rootItem()->insertChild(0, new ActionItem(record, m_model->rootItem()));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    kestrune::test::preloadPanels(m_layout);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->resetSceneView();
    QQuickItem *root = m_view->createMapNode(m_model->index(-1, 0), QStringLiteral("INTERNAL SECTION HEADER"),
                                             kProject, QStringLiteral("I"), QStringLiteral("Kitchen renovation"), 20, 20);
    QVERIFY(root);
    m_view->setLayoutState({});
    // The heading has to exist before parseTree() hangs the task nodes below it, and nodes() is
    // read for adoptNodeLists() once they are made.
    m_view->parseTree(m_model->index(-1, 0), root, 0, QPoint(0, 60), QString(), 0);
    m_view->adoptNodeLists(QList<QQuickItem *>{root} + m_view->nodes(), {}, {});
}

QQuickItem *EditWriteBackTest::node(const QString &uid) const
{
    // The list can hold empty places, hence the check before a property is read. Null means that
    // no node shows the task.
    for (QQuickItem *each : m_view->nodes())
        if (each && each->property("itemUID").toString() == uid)
            return each;
    return nullptr;
}

QModelIndex EditWriteBackTest::rowOf(const QString &uid) const
{
    return m_model->indexForUID(uid, QString());
}

void EditWriteBackTest::click(const QString &uid, int modifiers)
{
    // Goes through the view's own selection, so currentUID() follows; Qt::ControlModifier adds to
    // what is selected and 0 is a plain click.
    m_view->changeSelectionByIndex(QString(), rowOf(uid), modifiers);
}

QString EditWriteBackTest::stored(const QString &column, const QString &uid, const QString &table) const
{
    QSqlQuery query(m_database->db());
    // Names of columns and tables cannot be bound in SQL, so they are put into the text, while the
    // uid is bound. A column that does not exist makes the query fail.
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    // The marks keep three cases apart that an empty string would blur: no such row or a failed
    // query, a NULL field, and a field holding empty text.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString();
}

int EditWriteBackTest::changeLogRows(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    query.addBindValue(uid);
    // -1 is a count no test expects, so a failed query cannot pass as an empty log.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Counts stored tasks that name the repeating task as their origin. Occurrences that exist only in
// the model are not found, which is how the tests see when one is stored.
int EditWriteBackTest::occurrencesOf(const QString &templateUID) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aiitems where repeat_super_uid = ?"));
    query.addBindValue(templateUID);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

void EditWriteBackTest::fieldEdits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expected"); // the stored text afterwards
    QTest::addColumn<int>("logRows");
    QTest::addColumn<int>("titleSignals");

    QTest::newRow("same title writes nothing") << "name"
                                               << "Choose tiles" << false << "Choose tiles" << 0 << 0;
    QTest::newRow("new title") << "name"
                               << "Choose tiles v2" << false << "Choose tiles v2" << 1 << 1;
    QTest::newRow("priority, no title signal") << "priority"
                                               << "4" << false << "4" << 1 << 0;
    QTest::newRow("read-only writes nothing") << "name"
                                              << "Choose tiles v2" << true << "Choose tiles" << 0 << 0;
    // From here down the field is refused although the view is open for editing, and neither the
    // log nor a title signal shows the attempt.
    QTest::newRow("uid refused") << "uid"
                                 << "T OTHER" << false << "<unchanged>" << 0 << 0;
    QTest::newRow("project refused") << "aiprojects_uid" << kGarden << false << "<unchanged>" << 0 << 0;
    QTest::newRow("parent refused") << "super_uid" << kCabinets << false << "<unchanged>" << 0 << 0;
    QTest::newRow("completion refused") << "completed_dt"
                                        << "2024-01-01 00:00:00 +0000" << false << "<unchanged>"
                                        << 0 << 0;
    QTest::newRow("deletion refused") << "deleted_flag"
                                      << "1" << false << "<unchanged>" << 0 << 0;
    QTest::newRow("sharing refused") << "informonprogress"
                                     << "team" << false << "<unchanged>" << 0 << 0;
    QTest::newRow("occurrence date refused") << "repeat_dt"
                                             << "2024-01-01 00:00:00 +0000" << false << "<unchanged>"
                                             << 0 << 0;
    QTest::newRow("no such column") << "nosuchcolumn"
                                    << "x" << false << "<unchanged>" << 0 << 0;
}

void EditWriteBackTest::fieldEdits()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, readOnly);
    QFETCH(QString, expected);
    QFETCH(int, logRows);
    QFETCH(int, titleSignals);

    build();
    // An unknown field cannot be read back with SQL, so for it the test relies on the uid, the log
    // and the title alone.
    const bool known = ActionModel::getColumnFromFieldName(field) >= 0;
    const QString before = known ? stored(field, kTiles) : QString();
    m_view->setReadOnlyMode(readOnly);
    QSignalSpy titles(m_view.get(), &AIActionMapWidget::itemTitleChanged);
    m_view->dataChangedByIndex(rowOf(kTiles), QString(), field, value);
    if (known)
        QCOMPARE(stored(field, kTiles), expected == QLatin1String("<unchanged>") ? before : expected);
    // Had the uid edit gone through, no row would be found under kTiles and the mark for that
    // would come back.
    QCOMPARE(stored(QStringLiteral("uid"), kTiles), kTiles);
    QCOMPARE(changeLogRows(kTiles), logRows);
    QCOMPARE(titles.size(), titleSignals);
    // The node shows what is stored.
    QVERIFY(node(kTiles));
    // For a new title the node must have been refreshed by the edit itself, as nothing else
    // reloads it here; after a refused edit it still shows the old name.
    QCOMPARE(node(kTiles)->property("itemTitle").toString(), stored(QStringLiteral("name"), kTiles));
}

void EditWriteBackTest::laneEditReloadsTheInspectorOnlyWhenShown()
{
    build();
    click(kTiles);
    QQuickItem *inspector = kestrune::test::findItem(m_layout, QStringLiteral("mapExtInspector"));
    QVERIFY(inspector);
    QMetaObject::invokeMethod(m_layout, "hideSideBarRight");
    // The inspector object stays alive while its side bar is hidden, so a marker in one of its
    // properties shows whether it was reloaded.
    inspector->setProperty("itemKanbanUID", QStringLiteral("untouched"));
    m_view->dataChangedByIndex(rowOf(kTiles), QString(), QStringLiteral("kanban_uid"), QStringLiteral("L ONE"));
    QCOMPARE(stored(QStringLiteral("kanban_uid"), kTiles), QStringLiteral("L ONE"));
    QCOMPARE(inspector->property("itemKanbanUID").toString(), QStringLiteral("untouched"));

    QMetaObject::invokeMethod(m_layout, "showSideBarRight");
    // Showing the side bar could at most bring in L ONE, so L TWO must come from the second edit.
    m_view->dataChangedByIndex(rowOf(kTiles), QString(), QStringLiteral("kanban_uid"), QStringLiteral("L TWO"));
    QCOMPARE(inspector->property("itemKanbanUID").toString(), QStringLiteral("L TWO"));
}

void EditWriteBackTest::projectFormRenamesOnlyRealProjects()
{
    // Header rows of a project and of a section, as the grouped lists make them.
    QList<QVariant> project = ActionModel(m_database->db(), TaskViewParameters(kProject)).loadItemByUID(kTiles);
    // A stored task is loaded to get a record with the right number of columns; the uid and type
    // then turn it into a heading.
    QVERIFY(!project.isEmpty());
    QList<QVariant> section = project;
    project[ActionModel::UidColumn] = kGarden;
    project[ActionModel::TypeColumn] = QStringLiteral("I");
    section[ActionModel::UidColumn] = QStringLiteral("INTERNAL SECTION HEADER");
    // The section names a real project in its project column, which must not be enough to get that
    // project renamed.
    section[ActionModel::ProjectUidColumn] = kProject;
    section[ActionModel::TypeColumn] = QStringLiteral("I");
    build({project, section});

    QSignalSpy invalidated(m_view.get(), &AIActionMapWidget::projectInvalidated);
    m_view->dataChangedByIndex(m_model->index(0, 0), QStringLiteral("I"), QStringLiteral("name"),
                               QStringLiteral("Herb garden"));
    QCOMPARE(stored(QStringLiteral("name"), QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("aiprojects")),
             QStringLiteral("<no row>"));
    QCOMPARE(changeLogRows(QStringLiteral("INTERNAL SECTION HEADER")), 0);
    QCOMPARE(stored(QStringLiteral("name"), kProject, QStringLiteral("aiprojects")), QStringLiteral("Kitchen renovation"));
    QCOMPARE(invalidated.size(), 0);

    // The project heading carries the project's own uid, so here the same edit is stored, logged
    // and announced once.
    const QModelIndex gardenRow = m_model->indexForUID(kGarden, QString());
    QVERIFY(gardenRow.isValid());
    m_view->dataChangedByIndex(gardenRow, QStringLiteral("I"), QStringLiteral("name"), QStringLiteral("Herb garden"));
    QCOMPARE(stored(QStringLiteral("name"), kGarden, QStringLiteral("aiprojects")), QStringLiteral("Herb garden"));
    QCOMPARE(changeLogRows(kGarden), 1);
    QCOMPARE(invalidated.size(), 1);
    QCOMPARE(invalidated.first().first().toString(), kGarden);
}

void EditWriteBackTest::occurrenceIsStoredBeforeItsEdit()
{
    QList<QVariant> occurrence = ActionModel(m_database->db(), TaskViewParameters(kProject)).loadItemByUID(kPlants);
    QVERIFY(!occurrence.isEmpty());
    const QString when = QStringLiteral("2030-05-03 07:00:00 +0000");
    // The record has the repeating task's uid and a date of its own but no database row, which is
    // how an occurrence that is not yet stored looks in the model.
    occurrence[ActionModel::RepeatDtColumn] = when;
    build({occurrence});
    QCOMPARE(m_model->index(0, ActionModel::UidColumn).data().toString(), kPlants);

    // The signal is overloaded, so qOverload has to name the version with the two strings, here
    // the task and project uids.
    QSignalSpy counted(m_view.get(), qOverload<const QString &, const QString &>(&AIActionMapWidget::itemCountInListChanged));
    m_view->dataChangedByIndex(m_model->index(0, 0), QString(), QStringLiteral("priority"), QStringLiteral("6"));

    QCOMPARE(occurrencesOf(kPlants), 1);
    // The same model row now carries the uid of the new task. Later edits through it reach that
    // task, and the repeating one keeps its priority.
    const QString stored_ = m_model->index(0, ActionModel::UidColumn).data().toString();
    QVERIFY(stored_ != kPlants);
    QCOMPARE(stored(QStringLiteral("repeat_super_uid"), stored_), kPlants);
    QCOMPARE(stored(QStringLiteral("repeat_dt"), stored_), when);
    QCOMPARE(stored(QStringLiteral("priority"), stored_), QStringLiteral("6"));
    QVERIFY(stored(QStringLiteral("priority"), kPlants) != QLatin1String("6"));
    QCOMPARE(counted.size(), 1);
    QCOMPARE(counted.first().at(0).toString(), stored_);
    QCOMPARE(counted.first().at(1).toString(), kProject);

    // A second edit finds a stored instance: nothing more is stored.
    m_view->dataChangedByIndex(m_model->index(0, 0), QString(), QStringLiteral("name"), QStringLiteral("Water herbs"));
    QCOMPARE(occurrencesOf(kPlants), 1);
    QCOMPARE(stored(QStringLiteral("name"), stored_), QStringLiteral("Water herbs"));
    QCOMPARE(stored(QStringLiteral("name"), kPlants), QStringLiteral("Water plants"));
    QCOMPARE(counted.size(), 1);
}

// The completion box of an occurrence completes that one day: the occurrence
// is stored as a task of its own first, and that task is completed, not the
// repeating task it came from.
void EditWriteBackTest::completingAnOccurrenceCompletesItsStoredTask()
{
    QList<QVariant> occurrence = ActionModel(m_database->db(), TaskViewParameters(kProject)).loadItemByUID(kPlants);
    QVERIFY(!occurrence.isEmpty());
    occurrence[ActionModel::RepeatDtColumn] = QStringLiteral("2030-05-03 07:00:00 +0000");
    build({occurrence});
    QCOMPARE(m_model->index(0, ActionModel::UidColumn).data().toString(), kPlants);

    ScriptedDialogs dialogs; // a question would be cancelled
    m_view->toggleCompletedForIndex(m_model->index(0, 0));
    // Completion may finish after the call returns, so the checks let the event loop run until the
    // row appears.
    QTRY_COMPARE(occurrencesOf(kPlants), 1);
    const QString instance = m_model->index(0, ActionModel::UidColumn).data().toString();
    QVERIFY(instance != kPlants);
    // The marks of stored() have 6 and 8 characters, so 11 or more can only be a real value.
    QTRY_VERIFY2(stored(QStringLiteral("completed_dt"), instance).size() >= 11,
                 qPrintable(stored(QStringLiteral("completed_dt"), instance)));
    QCOMPARE(stored(QStringLiteral("completed_dt"), kPlants), QStringLiteral("<NULL>"));
    QVERIFY(dialogs.questions().isEmpty());
}

void EditWriteBackTest::boardStoresNoOccurrence()
{
    QList<QVariant> occurrence = ActionModel(m_database->db(), TaskViewParameters(kProject)).loadItemByUID(kPlants);
    occurrence[ActionModel::RepeatDtColumn] = QStringLiteral("2030-05-03 07:00:00 +0000");
    build({occurrence});
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    // makeEditable() still agrees on the board, but the occurrence remains a row of the model
    // alone.
    QVERIFY(m_view->makeEditable(m_model->index(0, 0)));
    QCOMPARE(occurrencesOf(kPlants), 0);
}

void EditWriteBackTest::localTimesAreStoredAsUTC_data()
{
    using kestrune::test::byZone;
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");
    // Berlin moves to summer time on 29 March 2026; Kolkata is 5:30 ahead.
    QTest::newRow("winter") << "2026-03-28"
                            << "09:00"
                            << byZone("2026-03-28 09:00:00 +0000", "2026-03-28 08:00:00 +0000",
                                      "2026-03-28 03:30:00 +0000");
    // Berlin is two hours ahead from 29 March, so 09:00 there is 07:00 UTC, against 08:00 in the
    // winter row.
    QTest::newRow("summer") << "2026-03-30"
                            << "09:00"
                            << byZone("2026-03-30 09:00:00 +0000", "2026-03-30 07:00:00 +0000",
                                      "2026-03-30 03:30:00 +0000");
    // The UTC day can be the one before: 00:15:30 in Berlin is 22:15:30 on 30 June, and in Kolkata
    // 18:45:30. Seconds are kept.
    QTest::newRow("just after midnight") << "2026-07-01"
                                         << "00:15:30"
                                         << byZone("2026-07-01 00:15:30 +0000", "2026-06-30 22:15:30 +0000",
                                                   "2026-06-30 18:45:30 +0000");
    // Parts that make no date or time give an empty text instead of being rolled over into the
    // next month or day.
    QTest::newRow("no such month") << "2026-13-01"
                                   << "09:00"
                                   << "";
    QTest::newRow("no such hour") << "2026-03-01"
                                  << "25:00"
                                  << "";
    QVERIFY(!XAPickerLogic::localPartsOfStoredDate(QStringLiteral("next tuesday")).value(QStringLiteral("valid")).toBool());
    QVERIFY(XAPickerLogic::localeTextOfStoredDate(QString()).isEmpty());
}

void EditWriteBackTest::localTimesAreStoredAsUTC()
{
    QFETCH(QString, day);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    const QStringList parts = day.split(QLatin1Char('-'));
    const QString text =
        XAPickerLogic::composeUTCDateTime(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), time);
    QCOMPARE(text, expected);
    if (expected.isEmpty())
        return;
    // The calendar reads the stored text back as the same local wall time.
    const QVariantMap local = XAPickerLogic::localPartsOfStoredDate(text);
    QVERIFY(local.value(QStringLiteral("valid")).toBool());
    // The parts are padded with zeros to 4, 2 and 2 digits, so that month 3 reads 03 as in the
    // row.
    QCOMPARE(QStringLiteral("%1-%2-%3")
                 .arg(local.value(QStringLiteral("year")).toInt(), 4, 10, QLatin1Char('0'))
                 .arg(local.value(QStringLiteral("month")).toInt(), 2, 10, QLatin1Char('0'))
                 .arg(local.value(QStringLiteral("day")).toInt(), 2, 10, QLatin1Char('0')),
             day);
    // Cut to the length of the row's time, as 09:00 has no seconds but the returned text may have
    // them.
    QCOMPARE(local.value(QStringLiteral("time")).toString().left(time.size()), time);
    QVERIFY(!XAPickerLogic::localeTextOfStoredDate(text).isEmpty());
    // What the picker hands over is stored as it is.
    build();
    click(kTiles);
    m_view->dateChanged(QStringLiteral("start_dt"), text, false);
    QCOMPARE(stored(QStringLiteral("start_dt"), kTiles), expected);
}

void EditWriteBackTest::dateChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rebuilding");
    QTest::addColumn<QString>("expected"); // "<before>": unchanged
    QTest::addColumn<int>("logRows");
    QTest::addColumn<int>("dateSignals");

    QTest::newRow("new date") << "2031-01-02 08:00:00 +0000" << false << "2031-01-02 08:00:00 +0000" << 1 << 1;
    QTest::newRow("empty clears") << "" << false << "<NULL>" << 1 << 1;
    // The stored date is known only after the database is filled, so the mark stands in for it in
    // both columns and dateChanges() swaps it.
    QTest::newRow("stored text does nothing") << "<before>" << false << "<before>" << 0 << 0;
    QTest::newRow("nothing during a rebuild") << "2031-01-02 08:00:00 +0000" << true << "<before>" << 0 << 0;
    QTest::newRow("no date") << "next tuesday" << false << "<before>" << 0 << 0;
}

void EditWriteBackTest::dateChanges()
{
    QFETCH(QString, text);
    QFETCH(bool, rebuilding);
    QFETCH(QString, expected);
    QFETCH(int, logRows);
    QFETCH(int, dateSignals);

    build();
    const QString before = stored(QStringLiteral("review_dt"), kTiles);
    if (text == QLatin1String("<before>"))
        text = before;
    if (expected == QLatin1String("<before>"))
        expected = before;
    click(kTiles);
    QSignalSpy dates(m_view.get(), &AIActionMapWidget::itemDateChanged);
    m_view->setMapReloadIsRunning(rebuilding);
    m_view->dateChanged(QStringLiteral("review_dt"), text, false);
    // Switched off again before the last call, so that one is turned down for its third argument
    // and not for a running rebuild.
    m_view->setMapReloadIsRunning(false);
    QCOMPARE(stored(QStringLiteral("review_dt"), kTiles), expected);
    QCOMPARE(changeLogRows(kTiles), logRows);
    QCOMPARE(dates.size(), dateSignals);
    // The project's own dates are not written here.
    m_view->dateChanged(QStringLiteral("review_dt"), QStringLiteral("2032-01-01 00:00:00 +0000"), true);
    QCOMPARE(stored(QStringLiteral("review_dt"), kTiles), expected);
}

void EditWriteBackTest::repeatRuleChanges()
{
    build();
    click(kTiles);
    m_view->repeatStringChanged(QStringLiteral("w01:0100000"));
    QCOMPARE(stored(QStringLiteral("repeat"), kTiles), QStringLiteral("w01:0100000"));
    QCOMPARE(changeLogRows(kTiles), 1);
    // Repeating the stored rule adds no log row: an equal value counts as no change.
    m_view->repeatStringChanged(QStringLiteral("w01:0100000"));
    QCOMPARE(changeLogRows(kTiles), 1);
    m_view->setMapReloadIsRunning(true);
    // The same call with an empty rule is made twice: ignored during the rebuild and then carried
    // out, which leaves NULL and a second log row.
    m_view->repeatStringChanged(QString());
    m_view->setMapReloadIsRunning(false);
    QCOMPARE(stored(QStringLiteral("repeat"), kTiles), QStringLiteral("w01:0100000"));
    m_view->repeatStringChanged(QString());
    QCOMPARE(stored(QStringLiteral("repeat"), kTiles), QStringLiteral("<NULL>"));
    QCOMPARE(changeLogRows(kTiles), 2);
}

void EditWriteBackTest::pickerValuesChangeOnlyTheCurrentTask()
{
    build();
    click(kTiles);
    // Three tasks are selected now, but the one clicked first stays current, and the picker values
    // go to that one.
    click(kCabinets, Qt::ControlModifier);
    click(kElectrician, Qt::ControlModifier);
    QCOMPARE(m_view->currentUID(), kTiles);
    // Gives the top bar something to lose, so that the empty duration at the end means it was
    // cleared.
    m_view->setDuration(QStringLiteral("2h"));
    m_view->selectedItemPriorityChanged(9);
    m_view->selectedItemDurationChanged(45);
    m_view->selectedItemProtectionLevelChanged(2);
    m_view->selectedItemAIDChanged(1);
    m_view->selectedItemProgressChanged(30);
    QCOMPARE(stored(QStringLiteral("priority"), kTiles), QStringLiteral("9"));
    QCOMPARE(stored(QStringLiteral("duration"), kTiles), QStringLiteral("45"));
    QCOMPARE(stored(QStringLiteral("protectionlevel"), kTiles), QStringLiteral("2"));
    QCOMPARE(stored(QStringLiteral("task_type"), kTiles), QStringLiteral("1"));
    QCOMPARE(stored(QStringLiteral("progresspercent"), kTiles), QStringLiteral("30"));
    for (const QString &other : {kCabinets, kElectrician}) {
        QVERIFY(stored(QStringLiteral("priority"), other) != QLatin1String("9"));
        QVERIFY(stored(QStringLiteral("duration"), other) != QLatin1String("45"));
    }
    // The top bar's totals are cleared, to be counted again.
    QQuickItem *topBar = kestrune::test::findItem(m_layout, QStringLiteral("mapExtTopBar"));
    QVERIFY(topBar);
    QCOMPARE(topBar->property("projectDuration").toString(), QString());
    QCOMPARE(topBar->property("projectProgressValue").toInt(), 0);
}

void EditWriteBackTest::pickerValuesRefusedWhileReadOnly()
{
    build();
    click(kTiles);
    // Set after the click, so a current task is there and the refusals come from read-only mode.
    m_view->setReadOnlyMode(true);
    const QString priority = stored(QStringLiteral("priority"), kTiles);
    m_view->selectedItemPriorityChanged(9);
    m_view->selectionSetFieldToValue(QStringLiteral("name"), QStringLiteral("x"));
    m_view->dateChanged(QStringLiteral("review_dt"), QString(), false);
    m_view->repeatStringChanged(QStringLiteral("d01"));
    m_view->moveAIItemToKanbanSwimLane(kTiles, QStringLiteral("L ONE"));
    QCOMPARE(stored(QStringLiteral("priority"), kTiles), priority);
    // An empty log covers the four calls whose columns are not read back: title, date, rule and
    // lane.
    QCOMPARE(changeLogRows(kTiles), 0);
}

void EditWriteBackTest::reloadNodeWithoutANode()
{
    build();
    m_view->setReloadDelays(50, 1);
    // A second model on another list supplies a valid index for a task that the view has no node
    // for.
    ActionModel inbox(m_database->db(), TaskViewParameters(QStringLiteral("GLOBAL INBOX")));
    const QModelIndex plumber = inbox.indexForUID(kPlumber, QString());
    QVERIFY(plumber.isValid());
    QSignalSpy reloads(m_view.get(), &AIActionMapWidget::itemNeedsReload);

    // A list reloads a moment later.
    QVERIFY(!m_view->isReloadPending());
    m_view->reloadNode(plumber);
    // Checked right after the call: the reload is put off, but itemNeedsReload goes out at once.
    QVERIFY(m_view->isReloadPending());
    QCOMPARE(reloads.size(), 1);
    QCOMPARE(reloads.first().first().toString(), kPlumber);

    // A node that shows the task is refreshed in place.
    QQuickItem *tiles = node(kTiles);
    QVERIFY(tiles);
    // The new name is written past the model, so the model row is reloaded first; reloadNode() can
    // then take the name from it.
    QSqlQuery rename(m_database->db());
    QVERIFY(rename.exec(QStringLiteral("update aiitems set name = 'Choose floor tiles' where uid = 'T TILES'")));
    m_model->reloadItemAtIndex(rowOf(kTiles));
    m_view->reloadNode(rowOf(kTiles));
    // The same object is still in place, so the node was refreshed and not made anew.
    QCOMPARE(node(kTiles), tiles);
    QCOMPARE(tiles->property("itemTitle").toString(), QStringLiteral("Choose floor tiles"));

    // The board is rebuilt at once.
    m_view->setMapStyle(AIActionMapWidget::KanbanStyle, false);
    const int builds = m_view->sceneBuildCount();
    m_view->reloadNode(plumber);
    QCOMPARE(m_view->sceneBuildCount(), builds + 1);
}

void EditWriteBackTest::updateWhileEditingDoesNothing()
{
    build();
    m_view->setReloadDelays(50, 1);
    m_view->setTextEditStandIn(true, false, false, false);
    // The comment is held back in the view, neither stored nor logged yet.
    m_view->cachedCommentChangedByIndex(rowOf(kTiles), QStringLiteral("<p>Matt finish</p>"));
    m_view->update(QModelIndex());
    // No reload is set going while the text is being edited, and the held comment stays held.
    QVERIFY(!m_view->isReloadPending());
    QVERIFY(m_view->hasPendingTaskComment());
    QCOMPARE(changeLogRows(kTiles), 0);

    m_view->setTextEditStandIn(false, false, false, false);
    // With editing over, the same call goes through: a reload is due and the comment is no longer
    // held.
    m_view->update(QModelIndex());
    QVERIFY(m_view->isReloadPending());
    QVERIFY(!m_view->hasPendingTaskComment());
}

// The class is declared in this .cpp file, so the code moc makes for its Q_OBJECT is included
// after it; without that include the class would not link.
KESTRUNE_TEST(EditWriteBackTest)
#include "editwritebacktest.moc"
