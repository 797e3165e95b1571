/*
 * Checks the properties that AIActionMapWidget::loadValuesInNode puts on a node for a given model
 * row. One database, one ActionModel and one view are built once over a fixed clock, then shared
 * by the tests, which Qt Test runs in declaration order. Each check hands the view a fresh
 * QQuickItem with no QML behind it and reads the results back by property name. Most task checks
 * go through load(), which also sets the map style; the others call loadValuesInNode directly and
 * run with whatever style the last load() left.
 */
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/kitchenfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQuickItem>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using Values = QVariantMap;

// The values a node receives for its row, loaded into a bare item.
class NodeValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void taskValues_data();
    void taskValues();
    void thumbnailOnlyOnKanbanCards();
    void repeatState_data();
    void repeatState();
    void projectHeader();
    void otherKindsKeepTheirValues();

private:
    Values load(const QString &uid, const QStringList &names, int style = AIActionMapWidget::WorkBreakdownStyle);

    // Each member depends on the one above it, so default destruction, which runs in reverse,
    // would also drop the view first and the database last.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void NodeValuesTest::initTestCase()
{
    // Stored settings from an earlier run are cleared before the view exists, so they cannot sway
    // the expected values.
    QSettings().clear();
    // Wednesday 13 March 2024, 10:00 local time.
    Clock::setFixed(XAFormats::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    // The clock is already fixed at this point because the fixture is filled relative to
    // Clock::now(). A failed QVERIFY2 leaves this function early, and Qt Test then skips the test
    // functions.
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = KitchenFixture::populate(m_database->db(), Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TaskViewParameters parameters(KitchenFixture::kProject);
    // Completed tasks have to be in the model, or the "completed" row in taskValues_data would
    // find no index for its task.
    parameters.completedflag = TaskViewParameters::OpenAndCompletedTasks;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    // The view gets a raw pointer; ownership stays with m_model, which must therefore outlive the
    // view's use of it.
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(KitchenFixture::kProject, 0);
}

void NodeValuesTest::cleanupTestCase()
{
    // Torn down against the build order, so nothing is left pointing at a destroyed model or
    // database. The clock is released last because it is global to the process.
    m_view.reset();
    m_model.reset();
    m_database.reset();
    Clock::reset();
}

// Loads the task with this uid into a temporary item and copies out just the named properties, so
// the result stays usable after the item is gone. A property that was never set comes back as an
// invalid QVariant.
Values NodeValuesTest::load(const QString &uid, const QStringList &names, int style)
{
    // Set on each call because the view is shared: without it, a Kanban load would carry over into
    // the next caller that relies on the default style.
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    QQuickItem item;
    const QModelIndex index = m_model->indexForUID(uid, QString());
    // For an unknown uid the map holds only the key "missing", so none of the requested names is
    // present in it.
    if (!index.isValid())
        return {{QStringLiteral("missing"), uid}};
    m_view->loadValuesInNode(&item, QString(), index, false);
    Values values;
    for (const QString &name : names)
        values.insert(name, item.property(name.toLatin1().constData()));
    return values;
}

void NodeValuesTest::taskValues_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<Values>("expected");

    // Without a review date the day index is 700, the index of the fixed today: the other rows
    // give 699 for 12 March and 701 for 14 March. The date parts fall back to 1 January 2016,
    // 09:00, while the start and end parts are 0. The hour index of 14 does not follow the
    // fallback hour of 9.
    QTest::newRow("no dates") << KitchenFixture::kMeasure
                              << Values{{"itemReviewDTS", ""},
                                        {"itemStartDTS", ""},
                                        {"itemEndDTS", ""},
                                        {"itemReviewDayIndex", 700},
                                        {"itemReviewHourIndex", 14},
                                        {"itemReviewMinuteIndex", 7},
                                        {"itemReviewYear", 2016},
                                        {"itemReviewMonth", 1},
                                        {"itemReviewDay", 1},
                                        {"itemReviewHour", 9},
                                        {"itemReviewMinutes", 0},
                                        {"itemStartYear", 0},
                                        {"itemStartMonth", 0},
                                        {"itemEndDay", 0},
                                        {"itemReviewDTSIsOverdue", 0},
                                        {"itemHasChildren", true},
                                        {"itemSuperUID", KitchenFixture::kCabinets}};
    // 12 March 17:45 lies before the fixed 13 March 10:00, so the task is overdue and its day
    // index is 700 - 1 = 699. With a real date, the hour and minute indexes equal the hour and
    // minute themselves.
    QTest::newRow("reviewed yesterday at 17:45") << KitchenFixture::kTiles
                                                 << Values{{"itemReviewDayIndex", 699},
                                                           {"itemReviewHourIndex", 17},
                                                           {"itemReviewHour", 17},
                                                           {"itemReviewMinuteIndex", 45},
                                                           {"itemReviewMinutes", 45},
                                                           {"itemReviewDTSIsOverdue", 1},
                                                           {"itemReviewYear", 2024},
                                                           {"itemReviewMonth", 3},
                                                           {"itemReviewDay", 12},
                                                           {"itemFlag", 2},
                                                           {"itemHasChildren", false}};
    QTest::newRow("flagged, prioritised, with a note") << KitchenFixture::kCabinets
                                                       << Values{{"itemFlag", 3},
                                                                 {"itemPriority", 5},
                                                                 {"itemHasNote", true},
                                                                 {"itemNote", "Ask for the oak samples"},
                                                                 {"itemNotePreview", "Ask for the oak samples"},
                                                                 {"itemTitle", "Order cabinets"},
                                                                 {"itemProjectName", "Kitchen renovation"},
                                                                 {"itemProjectUID", KitchenFixture::kProject},
                                                                 {"itemCurrentListUID", KitchenFixture::kProject},
                                                                 {"itemCompleted", false},
                                                                 {"itemDeleted", false},
                                                                 {"itemIsReadOnly", false}};
    // An invalid QVariant as the expected value means the property must stay unset. This row runs
    // in the default work breakdown style; the same task does get a thumbnail in Kanban style.
    QTest::newRow("a thumbnail is no attachment") << KitchenFixture::kElectrician
                                                  << Values{{"itemAttachmentCount", 0}, {"thumbnailImageSource", QVariant()}};
    QTest::newRow("completed") << KitchenFixture::kSink << Values{{"itemCompleted", true}, {"itemRepeatReviewIcon", 0}};
}

void NodeValuesTest::taskValues()
{
    QFETCH(QString, uid);
    QFETCH(Values, expected);
    // Only the names listed in the data row are fetched, so properties a row leaves out are not
    // checked.
    const Values values = load(uid, expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Invalid expectations are tested for absence, the rest for equality. The failure text
        // starts with the property name, since one data row covers many of them.
        if (!it.value().isValid())
            QVERIFY2(!values.value(it.key()).isValid(), qPrintable(it.key()));
        else
            QVERIFY2(values.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + values.value(it.key()).toString()));
    }
}

void NodeValuesTest::thumbnailOnlyOnKanbanCards()
{
    const Values card = load(KitchenFixture::kElectrician, {QStringLiteral("thumbnailImageSource")},
                             AIActionMapWidget::KanbanStyle);
    QVERIFY(card.value(QStringLiteral("thumbnailImageSource"))
                .toString()
                .startsWith(QStringLiteral("data:image/png;base64,")));
    // Kanban style alone is not enough: a task without an image gives an empty string here,
    // whether the property is unset or blank.
    const Values plain = load(KitchenFixture::kTiles, {QStringLiteral("thumbnailImageSource")},
                              AIActionMapWidget::KanbanStyle);
    QCOMPARE(plain.value(QStringLiteral("thumbnailImageSource")).toString(), QString());
}

void NodeValuesTest::repeatState_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("repeatDate");
    QTest::addColumn<QString>("repeatSuper");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("text");
    // The four rows step through the icon values: 3 for a template with a repeat date, 2 for a
    // template without one, 1 for a task that only names a repeat parent, 0 for none of these. The
    // text is expected in the first three cases, even where no repeat date is given.
    QTest::newRow("template with a repeat date") << "d01"
                                                 << "2024-03-10 09:00:00 +0000"
                                                 << "" << 3 << true;
    QTest::newRow("template") << "d01"
                              << ""
                              << "" << 2 << true;
    QTest::newRow("occurrence") << ""
                                << ""
                                << "R" << 1 << true;
    QTest::newRow("plain task") << ""
                                << ""
                                << "" << 0 << false;
}

void NodeValuesTest::repeatState()
{
    QFETCH(QString, repeat);
    QFETCH(QString, repeatDate);
    QFETCH(QString, repeatSuper);
    QFETCH(int, icon);
    QFETCH(bool, text);
    // A row of any model reads the same way.
    QStandardItemModel rows(1, ActionModel::TaskColumnCount);
    // The model is created with the full task column count because QStandardItemModel gives an
    // invalid index for a column out of range, and setData would then store nothing.
    rows.setData(rows.index(0, ActionModel::UidColumn), QStringLiteral("R1"));
    rows.setData(rows.index(0, ActionModel::RepeatColumn), repeat);
    rows.setData(rows.index(0, ActionModel::RepeatDtColumn), repeatDate);
    rows.setData(rows.index(0, ActionModel::RepeatSuperUidColumn), repeatSuper);
    rows.setData(rows.index(0, ActionModel::ReviewDtColumn), QStringLiteral("2024-03-14 08:00:00 +0000"));
    QQuickItem item;
    m_view->loadValuesInNode(&item, QString(), rows.index(0, 0), false);
    QCOMPARE(item.property("itemRepeatReviewIcon").toInt(), icon);
    QCOMPARE(!item.property("itemRepeatReviewDTS").toString().isEmpty(), text);
    // The review date is the same in each data row, 14 March, one day after the fixed today: 700 +
    // 1 = 701. Repeat fields must not shift it.
    QCOMPARE(item.property("itemReviewDayIndex").toInt(), 701);
}

void NodeValuesTest::projectHeader()
{
    QQuickItem item;
    // Row -1 stands for the project itself. Such an index fails isValid() but can still carry its
    // model, which the last check relies on, so the header cannot be recognised by validity alone.
    m_view->loadValuesInNode(&item, QStringLiteral("I"), m_model->index(-1, 0), false);
    QCOMPARE(item.property("itemType").toString(), QStringLiteral("P"));
    QCOMPARE(item.property("itemProjectUID").toString(), KitchenFixture::kProject);
    QVERIFY(!item.property("itemIconPathSelected").toString().isEmpty());
    QCOMPARE(item.property("itemModelIndex").value<QModelIndex>().model(), m_model.get());
}

void NodeValuesTest::otherKindsKeepTheirValues()
{
    QQuickItem item;
    // Seeded beforehand so that an overwrite would show: the index points at a real task with its
    // own title, yet kind "C" must leave this one alone. The model index is still stored on the
    // item.
    item.setProperty("itemTitle", QStringLiteral("kept"));
    m_view->loadValuesInNode(&item, QStringLiteral("C"), m_model->indexForUID(KitchenFixture::kTiles, QString()), false);
    QCOMPARE(item.property("itemTitle").toString(), QStringLiteral("kept"));
    QVERIFY(item.property("itemModelIndex").isValid());
}

// The class is declared in a .cpp file, so its moc output is included here, after the declaration
// it needs.
KESTRUNE_TEST(NodeValuesTest)
#include "nodevaluestest.moc"
