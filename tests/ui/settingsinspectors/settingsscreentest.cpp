/*
 * Drives the program's main QML scene in a real window and checks that clicks and typed keys in
 * the settings panels reach both the panel's properties and the database. The database, scene,
 * model and view are built once and shared, so what one test stores or leaves open is still there
 * for the next. A test finds an item by name, scrolls it into view and clicks its centre, then
 * polls the stored row or the property until it follows. Grabbed frames show whether the items
 * were really painted.
 */
#include "core/clock.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/contextbuilder.h"
#include "support/contextlinkbuilder.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The settings overlays of the program's container on a real screen, used
// with the real pointer and keyboard: the kitchen's panel with its owner
// pills, a category, a traffic light and a start date clicked in; the
// store's panel with a typed postal code; and the inline date picker with
// an open list.
class SettingsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs the slots in the order declared here; the last test begins by closing the
    // overlays that the earlier ones opened.
    void projectPanelOnScreen();
    void contextPanelTakesATypedZip();
    void inlineDatePickerOpensItsList();

private:
    QString stored(const QString &table, const QString &column, const QString &uid) const;
    QQuickItem *find(const QString &name, QQuickItem *below = nullptr) const;
    bool click(QQuickItem *item);
    // Scrolls the panel that holds the item until the item is in view.
    void scrollTo(QQuickItem *item);

    // Declared in the order they are built. Members are destroyed in reverse, so the view goes
    // before the model, engine and database it works with even if cleanupTestCase never runs.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Found in the scene the engine loads and never deleted by this class.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void SettingsScreenTest::initTestCase()
{
    // Stored settings outlive a run, so they are emptied here before anything reads them and again
    // at the end.
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QSqlDatabase db = m_database->db();
    // populate returns its error as text; an empty string means that the rows are in.
    const QString problem = populate(db, Clock::now());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Bob and Alice both become owners of the kitchen through links of type O.
    // projectPanelOnScreen counts exactly two pills, so another owner added here changes its
    // numbers too.
    QVERIFY(ContextBuilder(db, QStringLiteral("C BOB")).subject(QStringLiteral("Bob")).insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O BOB"), kProject, QStringLiteral("C BOB"))
                .type(QStringLiteral("O"))
                .insert());
    QVERIFY(ContextLinkBuilder::forProject(db, QStringLiteral("L O ALICE"), kProject, kAlice)
                .type(QStringLiteral("O"))
                .insert());

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = kestrune::test::loadMainScene(*m_engine);
    QVERIFY(m_window);
    m_window->resize(1280, 1000);
    // The window system applies a new size in its own time, so the height is polled before
    // anything relies on it.
    QTRY_COMPARE(m_window->height(), 1000);
    m_layout = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
    QVERIFY(m_layout);
    TaskViewParameters parameters(kProject);
    parameters.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(db, parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    kestrune::test::preloadPanels(m_layout);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    // typeText is given no window, so the typed keys need this one to have the focus.
    QVERIFY(kestrune::test::focusWindow(m_window));
}

void SettingsScreenTest::cleanupTestCase()
{
    // The reverse of the order they were built in: the view was handed the model and the engine,
    // and the model was made on the database.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    QSettings().clear();
}

QString SettingsScreenTest::stored(const QString &table, const QString &column, const QString &uid) const
{
    QSqlQuery query(m_database->db());
    // Table and column go into the statement text because SQL placeholders can stand only for
    // values; the UID is bound. A missing row or a failed query gives a text that no expected
    // value equals, and a NULL column gives an empty string.
    query.prepare(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).toString();
}

QQuickItem *SettingsScreenTest::find(const QString &name, QQuickItem *below) const
{
    // With no item to search below, the search covers the whole map layout.
    return kestrune::test::findItem(below ? below : m_layout, name);
}

bool SettingsScreenTest::click(QQuickItem *item)
{
    // A missing or hidden item is reported as false instead of a crash, so callers can wrap find
    // and click in one QVERIFY. An item that is only scrolled out of view still counts as visible
    // and is handled next.
    if (!item || !item->isVisible())
        return false;
    scrollTo(item);
    // Worked out after the scrolling, which moves the item within the scene.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return kestrune::test::clickWithPointer(m_window, centre.toPoint());
}

void SettingsScreenTest::scrollTo(QQuickItem *item)
{
    // Only the nearest flickable ancestor is scrolled. An item without one stays where it is.
    for (QQuickItem *flick = item->parentItem(); flick; flick = flick->parentItem()) {
        if (!flick->inherits("QQuickFlickable"))
            continue;
        QQuickItem *content = flick->property("contentItem").value<QQuickItem *>();
        // Measured within the content item, so the result does not depend on how far the panel is
        // scrolled already.
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal maxY = qMax(0.0, flick->property("contentHeight").toReal() - flick->height());
        // Puts the item a third of the way down the view, within the scroll range. With a view 600
        // high and content of 1200, an item at 500 scrolls to 300, one at 100 stays at 0 and one
        // at 900 stops at 600.
        flick->setProperty("contentY", qBound(0.0, top - flick->height() / 3, maxY));
        // Gives the event loop a turn before the caller reads the item's new place.
        QTest::qWait(0);
        return;
    }
}

void SettingsScreenTest::projectPanelOnScreen()
{
    // invokeMethod returns false when the scene has no such function, so a renamed one fails here.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showProjectSettingsOverlay"));
    QQuickItem *panel = find(QStringLiteral("mapExtPSInspectorDetails"));
    QVERIFY(panel);
    QTRY_COMPARE(panel->property("raci_O_PillCount").toInt(), 2);
    QQuickItem *owners = find(QStringLiteral("extProjectInspectorRACI_O_PillRect"));
    QVERIFY(owners);
    QCOMPARE(owners->childItems().size(), 2);
    QImage frame;
    // Each try grabs a new frame until the second pill is painted. The last frame is kept in the
    // variable and serves the checks below.
    QTRY_VERIFY((frame = kestrune::test::grabFrame(m_window)).width() > 0
                && kestrune::test::shownProblem(m_window, frame, owners->childItems().at(1)).isEmpty());
    kestrune::test::grabFrame(m_window, QStringLiteral("settings-project-panel.png"));
    for (QQuickItem *pill : owners->childItems())
        QCOMPARE(kestrune::test::shownProblem(m_window, frame, pill), QString());
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, find(QStringLiteral("projectTitleInput"))), QString());
    QCOMPARE(find(QStringLiteral("projectParentLabel"))->property("text").toString(),
             QStringLiteral("Top Level Project"));

    // Names such as tab1 are general, so the search is limited to the category tabs. The number in
    // the name is the value stored: tab1 gives category 1 and segment2 gives status 2.
    QVERIFY(click(find(QStringLiteral("tab1"), find(QStringLiteral("projectCategoryTabs")))));
    QTRY_COMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("category"), kProject), QStringLiteral("1"));
    QVERIFY(click(find(QStringLiteral("segment2"), find(QStringLiteral("projectTrafficLight")))));
    QTRY_COMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("status"), kProject), QStringLiteral("2"));
    QVERIFY(click(find(QStringLiteral("projectStartDateButton"))));
    QQuickItem *calendar = find(QStringLiteral("projectCalendarPicker"));
    QTRY_VERIFY(calendar->isVisible());
    QQuickItem *set = find(QStringLiteral("setButton"), calendar);
    QVERIFY(set);
    scrollTo(set);
    // Used only in the failure message. The scrolling comes first so that the message names the
    // place where the click lands.
    const QPointF setCentre = set->mapToScene(QPointF(set->width() / 2, set->height() / 2));
    QVERIFY2(click(set), qPrintable(QStringLiteral("set button at %1,%2 visible %3 window %4x%5")
                                        .arg(setCentre.x())
                                        .arg(setCentre.y())
                                        .arg(set->isVisible())
                                        .arg(m_window->width())
                                        .arg(m_window->height())));
    // No day is picked, only confirmed, so the test expects some start date in the row and the
    // current year in the panel.
    QTRY_VERIFY(!stored(QStringLiteral("aiprojects"), QStringLiteral("start_dt"), kProject).isEmpty());
    QTRY_COMPARE(panel->property("projectStartYear").toInt(), QDate::currentDate().year());
}

void SettingsScreenTest::contextPanelTakesATypedZip()
{
    m_view->setCurrentProjectUID(kStore, 1);
    // A QML function takes its untyped parameters as QVariant; a plain bool argument would not
    // match its signature.
    QVERIFY(QMetaObject::invokeMethod(m_layout, "setContextSettingsOverlayEnabled", Q_ARG(QVariant, true)));
    QVERIFY(QMetaObject::invokeMethod(m_layout, "showContextSettingsOverlay"));
    QQuickItem *panel = find(QStringLiteral("mapExtCSInspectorDetails"));
    QTRY_COMPARE(panel->property("contextTitle").toString(), QStringLiteral("Hardware store"));
    QQuickItem *zip = find(QStringLiteral("contextInput_adr_zip"));
    QVERIFY(click(zip));
    // Keys typed before the field is in editing would not reach it.
    QTRY_VERIFY(zip->property("isEditing").toBool());
    QVERIFY(kestrune::test::typeText(QStringLiteral("80331")));
    QTRY_COMPARE(zip->property("currentText").toString(), QStringLiteral("80331"));
    // Return ends the input; after it the postal code is expected in the row and in the panel's
    // own property.
    QVERIFY(kestrune::test::pressKeys(m_window, {QStringLiteral("Return")}));
    QTRY_COMPARE(stored(QStringLiteral("aicontexts"), QStringLiteral("adr_zip"), kStore), QStringLiteral("80331"));
    QTRY_COMPARE(panel->property("context_adr_zip").toString(), QStringLiteral("80331"));
    QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("settings-context-panel.png"));
    QCOMPARE(kestrune::test::shownProblem(m_window, frame, zip), QString());
}

void SettingsScreenTest::inlineDatePickerOpensItsList()
{
    QMetaObject::invokeMethod(m_layout, "hideSettingsOverlays");
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/PickerReviewDateInlineForRT.qml")));
    // create returns null when the QML does not load, and errorString then tells why.
    QObject *object = component.create(m_engine->rootContext());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *picker = qobject_cast<QQuickItem *>(object);
    QVERIFY(picker);
    // Over everything else, where a picker opens.
    picker->setParentItem(m_layout);
    picker->setZ(1000);
    picker->setPosition(QPointF(300, 20));
    picker->setWidth(420);
    // Taken after the width is set, since the implicit height may depend on it.
    picker->setHeight(picker->implicitHeight());
    // February 2026 has 28 days, which is the row count expected of the day list below.
    picker->setProperty("year", 2026);
    picker->setProperty("month", 2);
    QVERIFY(click(find(QStringLiteral("dayButton"), picker)));
    QQuickItem *list = find(QStringLiteral("inplaceDateTimePickerList"), picker);
    QTRY_VERIFY(list && list->isVisible());
    QCOMPARE(list->property("rowCount").toInt(), 28);
    QCOMPARE(find(QStringLiteral("pickerForStringListTitle"), list)->property("text").toString(),
             QStringLiteral("Select"));
    QTRY_COMPARE(kestrune::test::shownProblem(m_window, kestrune::test::grabFrame(m_window), list), QString());
    kestrune::test::grabFrame(m_window, QStringLiteral("settings-inline-date-picker.png"));
    // create hands the object to its caller, and setParentItem sets only the visual parent, so it
    // is deleted here.
    delete object;
}

// The class is declared in a source file, so the moc output has to be included after it.
KESTRUNE_TEST(SettingsScreenTest)

#include "settingsscreentest.moc"
