/*
 * Tests the calendar preview at two levels. The model tests fill a fake store by hand and read
 * XACalendarModel's roles directly, with no window. The view tests call open(), which loads the
 * scene and puts a next-steps list for a given time range into the map widget, and then examine
 * the rows, the drag data, the double click and the teardown. Store, support object and database
 * are shared by the whole class, while engine, model and widget are made by open() and dropped in
 * cleanup() after each test. Rows appear with a delay, so tests wait for them before they look
 * inside.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "platform/xaosxsupport.h"
#include "support/fakecalendarstore.h"
#include "support/fakeurlopener.h"
#include "support/kitchenfixture.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xacalendarmodel.h"
#include "ui/panels/xaquickitemviewdrag.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QDateTime kNowCalendarpreview(QDate(2024, 3, 13), QTime(10, 0));
// The shown day is 12 March 2024, the day before the date the fixture is filled for.
const QDate kDay = kNowCalendarpreview.date().addDays(-1);

// Builds an event in one expression. An invalid QVariant as colour stands for a calendar without
// colour, an invalid QDateTime as end for an event without an end, and an empty path for an event
// whose file is not known.
CalendarStore::Event calendarEvent(const QString &title, const QDateTime &start, const QDateTime &end, const QVariant &color,
                                   const QString &identifier, const QString &file = QString(), bool allDay = false)
{
    CalendarStore::Event made;
    made.title = title;
    made.start = start;
    made.end = end;
    made.color = color;
    made.identifier = identifier;
    made.filePath = file;
    made.allDay = allDay;
    return made;
}

// Items below `item` by visual parent: list delegates have no object parent.
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> *found)
{
    // Appends in depth-first order and goes on below a match. The starting item is not checked
    // itself.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found->append(child);
        collect(child, name, found);
    }
}

// The event rows of the preview, top to bottom.
QList<QQuickItem *> rowsOf(QQuickItem *preview)
{
    // A row has no name to search for, so it is reached through its named frame: the frame's
    // parent is the row. Rows that are not visible are left out.
    QList<QQuickItem *> frames;
    collect(preview, QStringLiteral("menu_item_frame_"), &frames);
    QList<QQuickItem *> rows;
    for (QQuickItem *frame : frames)
        if (frame->parentItem() && frame->parentItem()->isVisible())
            rows.append(frame->parentItem());
    // The order of child items says nothing certain about their place on screen, so the rows are
    // sorted by y. Since y is relative to the parent, this holds for rows that share one.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return rows;
}

// Returns the first match in depth-first order, or null when there is none, because QList::value()
// gives a default value for an index out of range.
QQuickItem *child(QQuickItem *row, const char *name)
{
    QList<QQuickItem *> found;
    collect(row, QLatin1String(name), &found);
    return found.value(0);
}

} // namespace

// Lets an event be stored in a QVariant, which the "stored" column of the modelRows() data table
// needs. It has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(CalendarStore::Event)

// The events of the system calendar above one day's next steps: the model
// over the store, the rows drawn, the drag and the double click.
class CalendarPreviewTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs after each test function and data row, including the model tests that never call
    // open(); resetting empty pointers then does nothing.
    void cleanup();

    void modelRows_data();
    void modelRows();
    void groupsByDayWithoutAWindow();
    void noStoreNoRows();
    void previewAboveTheDay();
    void previewOnlyForOneDay_data();
    void previewOnlyForOneDay();
    void rowWithoutColourHasNoMarker();
    void dragOffersIdentifierAndTitle();
    void doubleClickOpensTheEventsFile();
    void previewGoesWithTheSceneReset();

private:
    // Builds scene, model and widget for the range from `from` to `till`. A failed check in it
    // returns only from open() itself, while the test is still marked as failed.
    void open(const QDateTime &from, const QDateTime &till);

    std::unique_ptr<TestDatabase> m_database;
    // Supplies a path for work.ics that is valid on any machine. The file itself is not created,
    // since only the URL to be opened is checked.
    QTemporaryDir m_files;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Made once in initTestCase() and deleted in cleanupTestCase(), so it outlives each widget
    // that open() creates.
    XAOSXSupport *m_support = nullptr;
    QStringList m_warnings;
};

void CalendarPreviewTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = KitchenFixture::populate(m_database->db(), kNowCalendarpreview);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Two events on the shown day, one in a calendar without colour.
    const QString file = m_files.filePath(QStringLiteral("work.ics"));
    // The path is captured by value because the maker is kept and may run after this function has
    // returned, when the local variable is gone.
    XAOSXSupport::setEventStoreMaker([file] {
        auto store = std::make_unique<FakeCalendarStore>();
        // The three events differ on purpose. The first has a colour and a file; the second has
        // neither and carries markup in its title; the third lies seven days later and must not
        // appear in the one-day preview.
        store->addEvent(calendarEvent(QStringLiteral("Site visit"), QDateTime(kDay, QTime(9, 0)), QDateTime(kDay, QTime(10, 0)),
                                      QColor(Qt::red), QStringLiteral("EV-1"), file));
        store->addEvent(calendarEvent(QStringLiteral("<b>Supplier</b> call"), QDateTime(kDay, QTime(14, 0)),
                                      QDateTime(kDay, QTime(14, 30)), QVariant(), QStringLiteral("EV-2")));
        store->addEvent(calendarEvent(QStringLiteral("Next week"), QDateTime(kDay.addDays(7), QTime(9, 0)),
                                      QDateTime(kDay.addDays(7), QTime(10, 0)), QColor(Qt::blue),
                                      QStringLiteral("EV-3")));
        return store;
    });
    m_support = new XAOSXSupport(nullptr, 0, false);
    m_support->enableGlobalEventStore(true);
    MyDayViewHost::instance().setOSXSupport(m_support);
    // The view tests would only fail later, with missing rows, if enabling had produced no store,
    // so this is checked here.
    QVERIFY(globalEventStore());
}

void CalendarPreviewTest::cleanupTestCase()
{
    // The host's pointer is cleared before the object behind it is deleted, and the maker is
    // removed so that later tests do not get these events.
    MyDayViewHost::instance().setOSXSupport(nullptr);
    delete m_support;
    XAOSXSupport::setEventStoreMaker({});
    m_database.reset();
}

void CalendarPreviewTest::cleanup()
{
    // The widget goes before the model it shows and the scene it draws in. The window pointer is
    // cleared because the engine that loaded the scene is gone by then.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_window = nullptr;
    // Removes whatever the view may have saved, so the next test starts from default settings.
    QSettings().clear();
}

void CalendarPreviewTest::open(const QDateTime &from, const QDateTime &till)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Emptied before loading, so that warnings of an earlier test are not counted against the new
    // scene.
    m_warnings.clear();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    m_window->show();
    TaskViewParameters parameters(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2);
    parameters.fromDate = from;
    parameters.tillDate = till;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    m_view->setScaleFactor(1.0);
    m_view->setReloadDelays(5, 1);
    // The model comes last, when scene, map style and scale are already in place for the list to
    // be built with.
    m_view->setModel(m_model.get(), false);
}

// ---- The model ------------------------------------------------------------------

void CalendarPreviewTest::modelRows_data()
{
    QTest::addColumn<CalendarStore::Event>("stored");
    QTest::addColumn<QString>("name");
    // Pieces the subtitle has to contain, not the whole text, so a row states only what matters
    // for its case.
    QTest::addColumn<QStringList>("subtitleParts");
    QTest::addColumn<QString>("colour");

    const QDateTime nine(kDay, QTime(9, 0));
    // The expected times are formatted with the default locale instead of being written out, so
    // the rows hold under 12-hour and 24-hour settings alike.
    const QLocale locale;
    const QString t9 = locale.toString(QTime(9, 0), QLocale::ShortFormat);
    const QString t10 = locale.toString(QTime(10, 0), QLocale::ShortFormat);
    // 9:00 plus 3600 seconds is 10:00, so the subtitle must contain both times joined by " - ".
    QTest::newRow("plain event") << calendarEvent(QStringLiteral("Site visit"), nine, nine.addSecs(3600), QColor(Qt::red),
                                                  QStringLiteral("A"))
                                 << "Site visit" << QStringList{t9 + QStringLiteral(" - ") + t10} << "#ff0000";
    // The name must come back unchanged, tags included: the model neither strips nor escapes
    // markup.
    QTest::newRow("markup stays text") << calendarEvent(QStringLiteral("<img src=\"x\"><b>x</b>"), nine, nine.addSecs(3600),
                                                        QColor(Qt::red), QStringLiteral("A"))
                                       << "<img src=\"x\"><b>x</b>" << QStringList{t9} << "#ff0000";
    // The variant itself is invalid here. The row must still exist, with an empty name and an
    // empty colour.
    QTest::newRow("empty title, no colour") << calendarEvent(QString(), nine, nine.addSecs(3600), QVariant(), QStringLiteral("A"))
                                            << QString() << QStringList{t9} << QString();
    // Unlike the row before, the variant is valid but holds an invalid QColor. Both must give an
    // empty colour, so testing the variant alone would not be enough. The end equals the start,
    // which also must not drop the event.
    QTest::newRow("colour that is no colour") << calendarEvent(QStringLiteral("x"), nine, nine, QColor(), QStringLiteral("A"))
                                              << "x" << QStringList{t9} << QString();
    const QDateTime late(kDay, QTime(23, 0));
    // 23:00 plus 3 * 3600 seconds is 02:00 on the next day. A bare end time would look earlier
    // than the start, so the subtitle has to name the day of the end.
    QTest::newRow("over midnight names the end's day")
        << calendarEvent(QStringLiteral("Night shift"), late, late.addSecs(3 * 3600), QColor(Qt::blue), QStringLiteral("A"))
        << "Night shift"
        << QStringList{locale.toString(QTime(23, 0), QLocale::ShortFormat),
                       locale.toString(kDay.addDays(1), QLocale::ShortFormat)}
        << "#0000ff";
    // The line break becomes a space, which keeps the title within its single-line row.
    QTest::newRow("title over lines shows on one") << calendarEvent(QStringLiteral("two\nlines"), nine, nine, QColor(Qt::red),
                                                                    QStringLiteral("A"))
                                                   << "two lines" << QStringList{t9} << "#ff0000";
    // Lasts from midnight to the next midnight. The subtitle must carry the translated "All day"
    // text; the all-day flag is the last argument.
    QTest::newRow("all day") << calendarEvent(QStringLiteral("Holiday"), QDateTime(kDay, QTime(0, 0)),
                                              QDateTime(kDay.addDays(1), QTime(0, 0)), QColor(Qt::red),
                                              QStringLiteral("A"), QString(), true)
                             << "Holiday" << QStringList{XACalendarModel::tr("All day")} << "#ff0000";
}

void CalendarPreviewTest::modelRows()
{
    QFETCH(CalendarStore::Event, stored);
    QFETCH(QString, name);
    QFETCH(QStringList, subtitleParts);
    QFETCH(QString, colour);

    // Declared before the model and so destroyed after it; the model is given only a pointer to
    // the store.
    FakeCalendarStore store;
    store.addEvent(stored);
    XACalendarModel model(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    // Attached before the store is set, so that the change from no rows to one row is checked for
    // correct model signals as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setEventStore(&store);
    // With a fixed time window the event is the only row. Day headings appear when the model has
    // no window, as groupsByDayWithoutAWindow() shows.
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(XACalendarModel::NameRole).toString(), name);
    const QString subtitle = row.data(XACalendarModel::SubtitleRole).toString();
    for (const QString &part : subtitleParts)
        QVERIFY2(subtitle.contains(part), qPrintable(subtitle));
    // The colour is a string such as "#ff0000", and an empty string means that there is no colour.
    QCOMPARE(row.data(XACalendarModel::RealColorMarkerRole).toString(), colour);
    QCOMPARE(row.data(XACalendarModel::LevelRole).toInt(), 0);
    QCOMPARE(row.data(XACalendarModel::UidRole).toString(), QStringLiteral("A"));
    const QHash<int, QByteArray> roles = model.roleNames();
    // QML delegates reach the data by these names, so renaming one here would leave the rows
    // without that value.
    for (const char *role : {"name", "subtitle", "level", "uid", "realColorMarker"})
        QVERIFY2(roles.values().contains(role), role);
}

void CalendarPreviewTest::groupsByDayWithoutAWindow()
{
    FakeCalendarStore store;
    // The events are added out of order, the latest of the near ones first, so the expected list
    // also proves that the model sorts by start. Two of the listed events have no valid end and
    // must be shown all the same.
    store.addEvent(calendarEvent(QStringLiteral("Later"), QDateTime(kDay.addDays(3), QTime(8, 0)), QDateTime(), QColor(Qt::red),
                                 QStringLiteral("C")));
    store.addEvent(calendarEvent(QStringLiteral("Now"), QDateTime(kDay, QTime(8, 0)), QDateTime(kDay, QTime(9, 0)),
                                 QColor(Qt::red), QStringLiteral("A")));
    store.addEvent(calendarEvent(QStringLiteral("Soon"), QDateTime(kDay.addDays(1), QTime(8, 0)), QDateTime(), QVariant(),
                                 QStringLiteral("B")));
    // Thirty days ahead is past the range that the model shows without a window, whereas three
    // days ahead is still inside it.
    store.addEvent(calendarEvent(QStringLiteral("Too far"), QDateTime(kDay.addDays(30), QTime(8, 0)), QDateTime(), QVariant(),
                                 QStringLiteral("D")));
    // Braces are needed: with round brackets the line would declare a function that returns a
    // model, not a variable.
    XACalendarModel model{QDateTime(), QDateTime()};
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Fixes the day that "Today" and "Tomorrow" are counted from. Otherwise the real date would
    // apply and the events of March 2024 would not match the headings.
    model.setToday(kDay);
    model.setEventStore(&store);
    QStringList shown;
    for (int i = 0; i < model.rowCount(); ++i) {
        // Turns each row into its level and name, such as "-2 Today" for a day heading or "0 Now"
        // for an event, so order, level and text are compared in one step.
        const QModelIndex row = model.index(i, 0);
        shown.append(QString::number(row.data(XACalendarModel::LevelRole).toInt()) + QLatin1Char(' ')
                     + row.data(XACalendarModel::NameRole).toString());
    }
    // Headings exist only for days with events: the day after tomorrow has none and is missing.
    // From the third day on, the heading is the long date instead of a word.
    QCOMPARE(shown, (QStringList{QStringLiteral("-2 ") + XACalendarModel::tr("Today"), QStringLiteral("0 Now"),
                                 QStringLiteral("-2 ") + XACalendarModel::tr("Tomorrow"), QStringLiteral("0 Soon"),
                                 QStringLiteral("-2 ") + QLocale().toString(kDay.addDays(3), QLocale::LongFormat),
                                 QStringLiteral("0 Later")}));
}

void CalendarPreviewTest::noStoreNoRows()
{
    XACalendarModel model(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    // A null store is a valid state: the model stays empty, and looking up a file gives an empty
    // string.
    model.setEventStore(nullptr);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.fileForIdentifier(QStringLiteral("EV-1")).isEmpty());
}

// ---- In the view ------------------------------------------------------------------

void CalendarPreviewTest::previewAboveTheDay()
{
    open(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    QQuickItem *preview = m_view->calendarPreview();
    QVERIFY(preview);
    QCOMPARE(preview->parentItem(), TaskViewScene::find(m_window, "mapContainer"));
    QCOMPARE(preview->position(), QPointF(0, 0));
    // Two rows of 32 plus 12 make 76. The third stored event, a week later, adds nothing. The
    // height is right at once, while the rows themselves have to be waited for.
    QCOMPARE(preview->height(), 2 * 32.0 + 12);
    QTRY_COMPARE(rowsOf(preview).size(), 2);
    const QList<QQuickItem *> rows = rowsOf(preview);
    QCOMPARE(child(rows.at(0), "menu_item_title_")->property("text").toString(), QStringLiteral("Site visit"));
    QCOMPARE(child(rows.at(1), "menu_item_title_")->property("text").toString(),
             QStringLiteral("<b>Supplier</b> call"));
    // The tags reach the title item unchanged, so plain text format is what keeps them from being
    // rendered as bold.
    QCOMPARE(child(rows.at(1), "menu_item_title_")->property("textFormat").toInt(), int(Qt::PlainText));
    // The list's root node stands 12 below the events.
    const QList<QQuickItem *> nodes = m_view->nodes();
    QVERIFY(!nodes.isEmpty());
    // The preview is 76 high, so the first node stands at 76 + 12 = 88. Both sides are cut to
    // whole numbers before they are compared.
    QCOMPARE(int(nodes.first()->y()), int(preview->height()) + 12);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

void CalendarPreviewTest::previewOnlyForOneDay_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<bool>("preview");
    // A range counts as one day whether it ends at 23:59 or exactly at the next midnight. The last
    // row ends two days later and must get no preview.
    QTest::newRow("one day") << QDateTime(kDay, QTime(0, 0)) << QDateTime(kDay, QTime(23, 59)) << true;
    QTest::newRow("to the next midnight") << QDateTime(kDay, QTime(0, 0)) << QDateTime(kDay.addDays(1), QTime(0, 0))
                                          << true;
    QTest::newRow("two days") << QDateTime(kDay, QTime(0, 0)) << QDateTime(kDay.addDays(2), QTime(23, 59)) << false;
}

void CalendarPreviewTest::previewOnlyForOneDay()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(bool, preview);
    open(from, till);
    // Compares only whether a preview exists. No wait is needed, because setModel() in open() has
    // settled that before it returns.
    QCOMPARE(m_view->calendarPreview() != nullptr, preview);
}

void CalendarPreviewTest::rowWithoutColourHasNoMarker()
{
    open(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    QQuickItem *preview = m_view->calendarPreview();
    QVERIFY(preview);
    QTRY_COMPARE(rowsOf(preview).size(), 2);
    const QList<QQuickItem *> rows = rowsOf(preview);
    // Sorted by y, the 9:00 event with the red calendar is first and the 14:00 event without
    // colour second.
    QQuickItem *coloured = rows.at(0);
    QQuickItem *plain = rows.at(1);
    QVERIFY(child(coloured, "menu_item_colormarker_")->isVisible());
    QCOMPARE(child(coloured, "menu_item_colormarker_")->property("color").value<QColor>().name(),
             QStringLiteral("#ff0000"));
    // A visible marker pushes the subtitle to the right of the title frame's left edge. Without a
    // marker both start at the same x, so no gap is left behind.
    QVERIFY(child(coloured, "menu_item_subtitle_")->x() > child(coloured, "menu_item_title_frame_")->x());
    QVERIFY(!child(plain, "menu_item_colormarker_")->isVisible());
    QCOMPARE(child(plain, "menu_item_subtitle_")->x(), child(plain, "menu_item_title_frame_")->x());
}

void CalendarPreviewTest::dragOffersIdentifierAndTitle()
{
    open(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    QQuickItem *preview = m_view->calendarPreview();
    QVERIFY(preview);
    QTRY_COMPARE(rowsOf(preview).size(), 2);
    // The drag item is found by its object name; the cast then gives null, and the next check
    // fails, if the name belongs to another type.
    auto *drag = qobject_cast<XAQuickItemViewDrag *>(child(rowsOf(preview).at(0), "xaQuickItemViewDrag"));
    QVERIFY(drag);
    QVERIFY(drag->property("dragEnabled").toBool());
    QCOMPARE(drag->property("label").toString(), QStringLiteral("Site visit"));
    // The caller owns the created data, so it is held by a unique_ptr and freed at the end of the
    // test.
    std::unique_ptr<QMimeData> data(drag->createMimeData());
    // Exactly two formats are offered: one carries the event's identifier, the other its title. A
    // further format would fail here.
    QCOMPARE(data->formats().size(), 2);
    QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("quillstack/aicalendar_entry_notes"))), QStringLiteral("EV-1"));
    QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("application/x-tallyforge-url-name-list"))),
             QStringLiteral("Site visit"));
}

void CalendarPreviewTest::doubleClickOpensTheEventsFile()
{
    // Created before any row is clicked and alive until the end of the test; it records the URLs
    // instead of letting them be opened.
    FakeUrlOpener opener;
    open(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    QQuickItem *preview = m_view->calendarPreview();
    QVERIFY(preview);
    QTRY_COMPARE(rowsOf(preview).size(), 2);
    const QList<QQuickItem *> rows = rowsOf(preview);
    // An event whose file is not known opens nothing.
    QVERIFY(QMetaObject::invokeMethod(child(rows.at(1), "xaQuickItemViewDrag"), "doubleClicked", Q_ARG(int, 0)));
    QVERIFY(opener.openedUrls().isEmpty());
    QVERIFY(QMetaObject::invokeMethod(child(rows.at(0), "xaQuickItemViewDrag"), "doubleClicked", Q_ARG(int, 0)));
    // Comparing the whole list proves that the second double click opened one URL and that the
    // first, on the event without a file, added none.
    QCOMPARE(opener.openedUrls(), (QList<QUrl>{QUrl::fromLocalFile(m_files.filePath(QStringLiteral("work.ics")))}));
}

void CalendarPreviewTest::previewGoesWithTheSceneReset()
{
    open(QDateTime(kDay, QTime(0, 0)), QDateTime(kDay, QTime(23, 59)));
    // A QPointer turns null when its object is destroyed. A plain pointer would dangle after the
    // reset and could not be tested.
    QPointer<QQuickItem> preview = m_view->calendarPreview();
    QVERIFY(preview);
    // findChild() follows object parents, so finding the model here shows that it belongs to the
    // preview and should be destroyed with it.
    QPointer<XACalendarModel> model = preview->findChild<XACalendarModel *>();
    QVERIFY(model);
    m_view->resetSceneView();
    // The objects may be deleted only when the event loop runs again, so both checks keep
    // processing events until the pointers are null.
    QTRY_VERIFY(!preview);
    QTRY_VERIFY(!model);
}

KESTRUNE_TEST(CalendarPreviewTest)
#include "calendarpreviewtest.moc"
