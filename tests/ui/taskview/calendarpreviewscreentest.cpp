/*
 * Draws the calendar preview in a shown window and checks the pixels of a grabbed frame as well as
 * the item tree. A fake event store supplies two events for one day, and a next-steps list for the
 * same day is loaded into the map widget below them. The set-up runs once for the class, and its
 * order matters: store maker, support object, scene, widget, and the model last, when the window
 * is exposed. The test then looks for both titles, one red marker and a list that begins below the
 * events.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "platform/xaosxsupport.h"
#include "support/fakecalendarstore.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QColor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The fixture is filled as of 13 March 2024, 10:00, and the day shown is the one before, 12 March.
// Fixed dates keep the result independent of the real clock.
const QDateTime kNowCalendarpreviewscreen(QDate(2024, 3, 13), QTime(10, 0));
const QDate kDayCalendarpreviewscreen = kNowCalendarpreviewscreen.date().addDays(-1);

// Items below `item` by visual parent: list delegates have no object parent.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    // Goes depth first and looks below a match too, so nested items of the same name are all
    // found. The starting item itself is not tested.
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

} // namespace

// The day's calendar events drawn above its next steps on a real screen.
class CalendarPreviewScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eventsAreDrawnAboveTheList();

private:
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Owned by this class through a plain pointer; cleanupTestCase() deletes it after the host has
    // let go of it.
    XAOSXSupport *m_support = nullptr;
    QStringList m_warnings;
};

void CalendarPreviewScreenTest::initTestCase()
{
    // Starts from empty settings, so that values left by an earlier run cannot change how the view
    // looks.
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = KitchenFixture::populate(m_database->db(), kNowCalendarpreviewscreen);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Installed before the support object is created and its store enabled, so that whichever step
    // asks for a store gets the fake one.
    XAOSXSupport::setEventStoreMaker([] {
        auto store = std::make_unique<FakeCalendarStore>();
        CalendarStore::Event visit;
        visit.title = QStringLiteral("Site visit");
        visit.start = QDateTime(kDayCalendarpreviewscreen, QTime(9, 0));
        visit.end = QDateTime(kDayCalendarpreviewscreen, QTime(10, 0));
        visit.color = QColor(Qt::red);
        visit.identifier = QStringLiteral("EV-1");
        store->addEvent(visit);
        // No colour is set on this event, which makes it the case without a marker.
        CalendarStore::Event call;
        call.title = QStringLiteral("Supplier call");
        call.start = QDateTime(kDayCalendarpreviewscreen, QTime(14, 0));
        call.end = QDateTime(kDayCalendarpreviewscreen, QTime(14, 30));
        call.identifier = QStringLiteral("EV-2");
        store->addEvent(call);
        return store;
    });
    m_support = new XAOSXSupport(nullptr, 0, false);
    m_support->enableGlobalEventStore(true);
    MyDayViewHost::instance().setOSXSupport(m_support);

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    m_window->resize(1000, 700);
    for (const char *name : {"mapLayoutItem", "mapScrollView"})
        TaskViewScene::find(m_window, name)->setSize(QSizeF(1000, 700));
    TaskViewParameters parameters(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2);
    // The range from 00:00 to 23:59 covers both events, at 9:00 and at 14:00.
    parameters.fromDate = QDateTime(kDayCalendarpreviewscreen, QTime(0, 0));
    parameters.tillDate = QDateTime(kDayCalendarpreviewscreen, QTime(23, 59));
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_window->show();
    // A window that is not yet exposed may have drawn nothing, so the model is set and the frame
    // grabbed only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view->setModel(m_model.get(), false);
}

void CalendarPreviewScreenTest::cleanupTestCase()
{
    // Widget, model and engine go first, then the host drops its pointer before the support object
    // is deleted. The empty maker removes the fake store for tests that run later.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    MyDayViewHost::instance().setOSXSupport(nullptr);
    delete m_support;
    XAOSXSupport::setEventStoreMaker({});
    m_database.reset();
}

void CalendarPreviewScreenTest::eventsAreDrawnAboveTheList()
{
    QQuickItem *preview = m_view->calendarPreview();
    QVERIFY(preview);
    QList<QQuickItem *> titles;
    // The assignment is part of the polled expression: the search is repeated until two titles
    // exist, and `titles` then holds the items of the last, successful search.
    QTRY_COMPARE((titles = itemsNamed(preview, QStringLiteral("menu_item_title_"))).size(), 2);
    const QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-calendar-preview.png"));
    QVERIFY(!frame.isNull());
    QStringList shown;
    for (QQuickItem *title : titles) {
        const QString problem = kestrune::test::shownProblem(m_window, frame, title);
        QVERIFY2(problem.isEmpty(), qPrintable(title->property("text").toString() + QStringLiteral(": ") + problem));
        shown << title->property("text").toString();
    }
    // The search follows the item tree, which need not match the order on screen, so the titles
    // are sorted before the comparison.
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Site visit"), QStringLiteral("Supplier call")}));

    // The red calendar's marker is drawn; the event without colour has none.
    int markers = 0;
    for (QQuickItem *marker : itemsNamed(preview, QStringLiteral("menu_item_colormarker_"))) {
        if (!marker->isVisible())
            continue;
        ++markers;
        // Item positions are in logical units and the image is in device pixels. With a device
        // pixel ratio of 2, a centre at (10, 20) is read at pixel (20, 40).
        const QPointF centre = marker->mapToScene(QPointF(marker->width() / 2, marker->height() / 2));
        const QColor pixel = frame.pixelColor(int(centre.x() * frame.devicePixelRatio()),
                                              int(centre.y() * frame.devicePixelRatio()));
        // Limits instead of an exact colour leave room for small rendering differences: pure red
        // (255, 0, 0) passes, while white fails on green and blue.
        QVERIFY2(pixel.red() > 200 && pixel.green() < 120 && pixel.blue() < 120,
                 qPrintable(kestrune::test::colorText(pixel)));
    }
    // Without the count, the loop would also pass when no marker is visible at all.
    QCOMPARE(markers, 1);

    // The list starts below the events.
    const QList<QQuickItem *> nodes = m_view->nodes();
    QVERIFY(!nodes.isEmpty());
    // The preview and the nodes have different parents, so both are converted to scene coordinates
    // before their edges are compared.
    const QRectF events = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height()));
    for (QQuickItem *node : nodes) {
        if (!node->isVisible())
            continue;
        QVERIFY(node->mapRectToScene(QRectF(0, 0, node->width(), node->height())).top() >= events.bottom());
    }
    // Tearing the list's rows down is not this test's matter; drawing them is.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

KESTRUNE_TEST(CalendarPreviewScreenTest)
#include "calendarpreviewscreentest.moc"
