/*
 * Checks the items that the task view builds for tasks, both map nodes and list rows, by setting
 * their properties and invoking their operations by name, then reading back properties, geometry,
 * the view's state and the database. Engine, window, model and view are built afresh for each data
 * row, while one database with a fixed clock serves the whole run, so a case that stores a new
 * title has to put the old one back. Most cases ask node() for an item after the view has its
 * style, list and preview lines, because those choose what gets built. Engine warnings collect on
 * the side and fail the row when it is cleaned up. A small receiver object at the top stands in
 * for the view where the conversion of call arguments is tested.
 */
#include "taskviewscene.h"

#include "app/xatheme.h"
#include "core/clock.h"
#include "core/xaformats.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/attachmentbuilder.h"
#include "support/kitchenfixture.h"
#include "support/taskbuilder.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/qmlcall.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTest>

#include <cmath>
#include <memory>

// What the view's operations take, for calls by name from the nodes.
class ScriptCallReceiver : public QObject
{
    Q_OBJECT
public:
    // Holds what the last recording slot received, after conversion to the slot's parameter types.
    // Comparing it shows both whether a call arrived and what became of its arguments; a refused
    // call leaves it as it was.
    QVariantList seen;

public slots:
    // The answer depends on both arguments, so a lost or swapped one shows: "ab" and 3 give 2 * 3
    // = 6, and a null or empty text gives 0.
    int repeat(const QString &text, int times)
    {
        seen = {text, times};
        return int(text.size()) * times;
    }
    // Stored as a QObject pointer, the type the test puts in its expected list, so the two
    // variants compare by address. A null item is recorded as a null pointer inside the list,
    // which differs from an empty list, the sign of no call.
    void takeItem(QQuickItem *item) { seen = {QVariant::fromValue<QObject *>(item)}; }
    // Keeps just the row number, which can be compared without the index; an invalid index would
    // be recorded as -1.
    void takeRow(const QModelIndex &index) { seen = {index.row()}; }
    // Leaves seen untouched, so a successful call to it still expects an empty list there.
    QVariant echo(const QVariant &value) { return value; }
};

// The node of the mind map and the work-breakdown structure as the factory
// makes it on the kitchen fixture: its heights, colours, drag formats,
// pills, title editing, and what it does with an index a reload left behind.
class NodeQmlTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot and cleanupTestCase() once for the class, and init() and cleanup()
    // around each data row of each test. The tests run in the order of their declarations here,
    // and what one leaves in the database is there for the next.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void heightFollowsPreviewLines_data();
    void heightFollowsPreviewLines();
    void colours_data();
    void colours();
    void dragFormats_data();
    void dragFormats();
    void priorityCells_data();
    void priorityCells();
    void projectPillLeadsOnlyElsewhere_data();
    void projectPillLeadsOnlyElsewhere();
    void contextPillsOncePerBuild();
    void pillPartsFollowTheirLink_data();
    void pillPartsFollowTheirLink();
    void titleEditing_data();
    void titleEditing();
    void staleIndexActsOnNothing();
    void mapNodeHandsGesturesToTheView();
    void listRowTextCommandsActOnTheOpenTitle();
    void listTitlesReadableOnTheGround_data();
    void listTitlesReadableOnTheGround();
    void listRowPartsOnlyWhileShown_data();
    void listRowPartsOnlyWhileShown();
    void listRowShowsItsContexts();
    void listRowNamesTheProjectOfATaskFromElsewhere();
    void mapNodePartsOnlyWhileShown_data();
    void mapNodePartsOnlyWhileShown();
    void markupInTitlesShowsLiterally();
    void peerValuesOutOfRangeShowDefaults_data();
    void peerValuesOutOfRangeShowDefaults();
    void viewLocksAndMarksReachTheMapNode_data();
    void viewLocksAndMarksReachTheMapNode();
    void nodesCarryNoScriptFunctions();
    void viewCallsConvertAsAScriptCall_data();
    void viewCallsConvertAsAScriptCall();
    void viewCallsTakeItemsAndRows();

private:
    // A QVERIFY that fails in here returns from build() alone. That is enough because init() calls
    // it last, and Qt Test skips the test function once init() has recorded a failure.
    void build();
    QQuickItem *node(const QString &uid);
    // Tests compare the difference between two counts, not a count by itself, because the fixture
    // or an earlier row may have left entries for the same task.
    int changeLogRows(const QString &uid) const;
    QString storedName(const QString &uid) const;
    // Puts a title a case saved back, for the cases after it.
    void restoreName(const QString &uid, const QString &name);

    // Lives from initTestCase() to cleanupTestCase() and so outlasts each model that build()
    // creates on its connection.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not deleted by this class; build() takes it from TaskViewScene::load() together with each
    // new engine.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
    // Handed by address to TaskViewScene::load(), which lets warnings keep arriving while a test
    // runs. It must outlive the engine, as it does, being a member that cleanup() reads after the
    // engine is gone.
    QStringList m_warnings;
};

void NodeQmlTest::initTestCase()
{
    // Fixed before the fixture is filled, because populate() receives Clock::now(): the dates it
    // derives are then the same on each run.
    Clock::setFixed(XAFormats::localDateTime(QDate(2024, 3, 13), QTime(10, 0)));
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    const QString error = KitchenFixture::populate(m_database->db(), Clock::now());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void NodeQmlTest::cleanupTestCase()
{
    m_database.reset();
    // The fixed time is a static setting that would outlast this object, so it is given back for
    // whatever runs next in the process.
    Clock::reset();
}

void NodeQmlTest::init()
{
    // Emptied before build(), so that settings saved during an earlier row cannot shape the view
    // about to be made.
    QSettings().clear();
    // Cleared before build() rather than after it, so warnings raised while the scene loads count
    // against this row too.
    m_warnings.clear();
    build();
}

void NodeQmlTest::cleanup()
{
    // The view goes first because it was given pointers to the model, the engine and the window;
    // the model and then the engine follow once nothing uses them.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    // Checked after everything is torn down, so that a warning raised while the items are
    // destroyed also fails the row. This makes each test a check for QML warnings, even one that
    // compares few values.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
}

// Sets up an editable mind map of the kitchen project at scale 1 without preview lines being
// chosen. Tests that need another style, list, lock or number of preview lines change it on m_view
// before they call node().
void NodeQmlTest::build()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine, &m_warnings);
    QVERIFY(m_window);
    TaskViewParameters parameters(KitchenFixture::kProject);
    // Completed tasks are included as well, so that node() can find a task of the project whether
    // it is done or open.
    parameters.completedflag = TaskViewParameters::OpenAndCompletedTasks;
    m_model = std::make_unique<ActionModel>(m_database->db(), parameters);
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    // Editing is switched on explicitly, as the title and lock tests rely on it; the lock test
    // sets the mode again for its read-only rows.
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    // Makes the kitchen project the list being shown. The tests of project pills depend on this,
    // as a task's project is named differently when another list is shown.
    m_view->setCurrentProjectUID(KitchenFixture::kProject, 0);
    m_view->setMapStyle(AIActionMapWidget::MindMapStyle, false);
    // Gives new nodes a scale of 1.0, the starting point that the height test confirms before it
    // sets a scale of its own.
    m_view->setScaleFactor(1.0);
}

// Asks the view to create the item for a task under the kitchen project, with the title the model
// holds at that moment. The item reflects the view's settings at the time of the call, so change
// those first. The result is null when the model has no such task.
QQuickItem *NodeQmlTest::node(const QString &uid)
{
    const QModelIndex index = m_model->indexForUID(uid, QString());
    // Without this check an unknown uid would reach the factory with an invalid index; callers
    // test for null to get a plain failure instead.
    if (!index.isValid())
        return nullptr;
    return m_view->createMapNode(index, uid, KitchenFixture::kProject, QString(),
                                 index.sibling(index.row(), ActionModel::NameColumn).data().toString(), 40, 40);
}

// Counts the task's entries in the change log. A query that fails gives -1, which cannot be
// mistaken for a task without entries.
int NodeQmlTest::changeLogRows(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aisynclog where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// Reads the title from the table rather than from the model, so it shows what was really saved. A
// missing task and a failed query both give an empty string, which matches none of the titles the
// tests expect.
QString NodeQmlTest::storedName(const QString &uid) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select name from aiitems where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Writes to the table directly, past m_model, which goes on holding the edited title until the
// next build() makes a new one. Call it as the last step of a test. Only a failing statement is
// reported: a uid that matches no row passes.
void NodeQmlTest::restoreName(const QString &uid, const QString &name)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("update aiitems set name = ? where uid = ?"));
    query.addBindValue(name);
    query.addBindValue(uid);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

void NodeQmlTest::heightFollowsPreviewLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines");
    // In units of s: title row 28, pill row 20, task footer 39,
    // header footer 23; n preview lines add a 1-pixel rule and n * 1.2 *
    // the preview font.
    QTest::addColumn<double>("fixed");
    // Kept apart from the fixed part because the text's height comes from the font's pixel size,
    // which the test reads from the node, and because the rule above it does not grow with the
    // scale.
    QTest::addColumn<double>("previewLines");
    // A zoomed view gives its nodes a scale of its own.
    QTest::addColumn<double>("scale");

    // A count of -1 leaves just the title row, 28. With 0 a task gains the pill row, 28 + 20 = 48,
    // but a header gains its footer, 28 + 23 = 51. The task footer comes with preview lines: 28 +
    // 20 + 39 = 87, before the text itself.
    QTest::newRow("task, one line") << QString() << -1 << 28.0 << 0.0 << 1.0;
    QTest::newRow("task, compact") << QString() << 0 << 48.0 << 0.0 << 1.0;
    QTest::newRow("task, two preview lines") << QString() << 2 << 28.0 + 20 + 39 << 2.0 << 1.0;
    QTest::newRow("header, one line") << QStringLiteral("I") << -1 << 28.0 << 0.0 << 1.0;
    QTest::newRow("header, compact") << QStringLiteral("I") << 0 << 51.0 << 0.0 << 1.0;
    QTest::newRow("header, two preview lines") << QStringLiteral("I") << 2 << 28.0 + 23 << 2.0 << 1.0;
    QTest::newRow("task, compact, zoomed in") << QString() << 0 << 48.0 << 0.0 << 1.5;
    QTest::newRow("task, two preview lines, zoomed in") << QString() << 2 << 28.0 + 20 + 39 << 2.0 << 2.0;
    QTest::newRow("header, one line, zoomed out") << QStringLiteral("I") << -1 << 28.0 << 0.0 << 0.5;
}

// Turns one task's node into the kind and size of the row and compares its height with the sum of
// its parts. The same node serves for headers, since itemType decides which parts are laid out.
void NodeQmlTest::heightFollowsPreviewLines()
{
    QFETCH(QString, kind);
    QFETCH(int, lines);
    QFETCH(double, fixed);
    QFETCH(double, previewLines);
    QFETCH(double, scale);
    QQuickItem *item = node(KitchenFixture::kCabinets);
    QVERIFY(item);
    // Confirms the starting scale, so that a row with another scale makes a real change below and
    // triggers the new layout.
    QCOMPARE(item->property("nodeScale").toDouble(), 1.0);
    item->setProperty("itemType", kind);
    item->setProperty("numberOfPreviewLines", lines);
    // Needed for the rows with scale 1.0, where setting the same scale again changes nothing and
    // so would not start a layout.
    QVERIFY(QMetaObject::invokeMethod(item, "updateNodeLayout"));
    // A new scale lays the node out anew.
    item->setProperty("nodeScale", scale);
    const XATheme *theme = kestrune::test::theme();
    const QFont previewFont = item->property("previewFont").value<QFont>();
    // The font must be exactly the one the theme gives for the scaled size of 11, because the
    // expected height is computed from its pixel size.
    QCOMPARE(previewFont, theme->previewFontForNode(11 * scale));
    QVERIFY(previewFont.pixelSize() > 0);
    // One pixel at each scale, and absent when there is no preview text for it to set off.
    const double rule = previewLines > 0 ? 1 : 0;
    // Two preview lines at scale 2.0 give 87 * 2 + 1 + 2.4 * the font's pixel size, that is 175
    // plus the text. A compact task at 1.5 gives 48 * 1.5 = 72 with no rule and no text.
    QCOMPARE(item->height(), fixed * scale + rule + previewLines * 1.2 * previewFont.pixelSize());
    // The width does not depend on the kind or the preview lines: 300 at scale 1, 450 at 1.5 and
    // 150 at 0.5.
    QCOMPARE(item->width(), std::floor(300 * scale));
    QCOMPARE(item->property("s").toDouble(), scale);
    QCOMPARE(item->property("hidpi").toString(), theme->imageHidpiTag(scale));
    QQuickItem *pills = TaskViewScene::find(item, "pillRow");
    QVERIFY(pills);
    // A header has no pill row at any size, and a task loses it on a single line, which is why 20
    // is missing from those heights.
    QCOMPARE(pills->isVisible(), kind.isEmpty() && lines >= 0);
    // Flags show in the title row only on a single line.
    QQuickItem *titleFlag = TaskViewScene::find(item, "titleImportantPill");
    QVERIFY(titleFlag);
    QCOMPARE(titleFlag->property("active").toBool(), lines < 0);
}

using Colours = QList<QColor>;

// Builds the rows for three node styles, giving the frame colour, the title colour and whether the
// marker shows as a bar. Styles 0 and 2 expect the same colours; style 1 differs for headers, for
// recently completed tasks and for the frame beside a marker bar.
void NodeQmlTest::colours_data()
{
    QTest::addColumn<int>("nodeStyle");
    QTest::addColumn<int>("markerStyle");
    QTest::addColumn<QString>("kind"); // task, header, recent, deleted
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("label");
    QTest::addColumn<bool>("bar");

    XATheme *theme = kestrune::test::theme();
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor none(Qt::transparent);
    // Index 3 here must match the itemBackgroundColor that colours() sets on the node, or the rows
    // would expect the colour of another marker.
    const QColor marked = theme->backgroundColorForIndex(3, false);
    const QColor header = theme->colors().nodeHeader;
    const QColor deleted = theme->colors().nodeDeletedFrame;
    for (int style : {0, 1, 2}) {
        // Put in front of each row's name to keep the names apart, as the same cases come back for
        // each style.
        const QByteArray s = "style " + QByteArray::number(style);
        // Marker 3 on every row: as the frame with marker style 0, as a bar with 1.
        QTest::newRow(s + ", task, marker as frame") << style << 0 << "task" << marked << black << false;
        // Once the marker moves to the bar, the frame no longer carries it: it turns transparent
        // in style 1 and white in styles 0 and 2.
        QTest::newRow(s + ", task, marker as bar") << style << 1 << "task" << (style == 1 ? none : white) << black << true;
        // The marker is set on this row too, so it also shows that the deleted frame takes
        // precedence over the marker's colour.
        QTest::newRow(s + ", deleted") << style << 0 << "deleted" << deleted << black << false;
        // In style 1 a header keeps the marker as its frame with a black title, where the other
        // styles paint it in the header colour with a white title. Recently completed tasks have a
        // transparent frame in all three, with a title that is black in style 1 and white
        // otherwise.
        if (style == 1) {
            QTest::newRow(s + ", header keeps the task look") << style << 0 << "header" << marked << black << false;
            QTest::newRow(s + ", recently completed") << style << 0 << "recent" << none << black << false;
        } else {
            QTest::newRow(s + ", header") << style << 0 << "header" << header << white << false;
            QTest::newRow(s + ", recently completed") << style << 0 << "recent" << none << white << false;
        }
    }
}

void NodeQmlTest::colours()
{
    QFETCH(int, nodeStyle);
    QFETCH(int, markerStyle);
    QFETCH(QString, kind);
    QFETCH(QColor, frame);
    QFETCH(QColor, label);
    QFETCH(bool, bar);
    QQuickItem *item = node(KitchenFixture::kCabinets);
    QVERIFY(item);
    item->setProperty("nodeStyle", nodeStyle);
    item->setProperty("colorMarkerStyle", markerStyle);
    // Set for each kind, including those expected to ignore it, so that the frame colours show
    // which rule wins over the marker.
    item->setProperty("itemBackgroundColor", 3);
    if (kind == QLatin1String("header"))
        item->setProperty("itemType", QStringLiteral("P"));
    // This look needs both the header type and the reserved uid; the header rows, which set just a
    // type, get the ordinary header colours.
    if (kind == QLatin1String("recent")) {
        item->setProperty("itemType", QStringLiteral("I"));
        item->setProperty("itemUID", QStringLiteral("INTERNAL RECENTLY COMPLETED"));
    }
    item->setProperty("itemDeleted", kind == QLatin1String("deleted"));
    // The colours are read after an explicit layout, so they reflect all the properties set above,
    // whichever of them would have caused an update by itself.
    QVERIFY(QMetaObject::invokeMethod(item, "updateNodeLayout"));
    QCOMPARE(item->property("frameColor").value<QColor>(), frame);
    QCOMPARE(item->property("labelColor").value<QColor>(), label);
    QCOMPARE(item->property("markerBarVisible").toBool(), bar);
    // Corners are rounded by 3 in style 0 and square in styles 1 and 2, whatever the kind.
    QCOMPARE(item->property("frameRadius").toDouble(), nodeStyle == 0 ? 3.0 : 0.0);
    QCOMPARE(item->opacity(), kind == QLatin1String("deleted") ? 0.82 : 1.0);
}

// A task offers its own id plus where the drag began; a header offers the origin but no id, so it
// cannot be taken for a task; a project or context root offers nothing.
void NodeQmlTest::dragFormats_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QVariantMap>("data");

    QTest::newRow("task") << QString()
                          << QStringList{"quillstack/aiitems_id", "quillstack/drag/source/aiprojects_uid",
                                         "quillstack/drag/source/type"}
                          << QVariantMap{{"quillstack/aiitems_id", KitchenFixture::kCabinets},
                                         {"quillstack/drag/source/aiprojects_uid", KitchenFixture::kProject},
                                         {"quillstack/drag/source/type", 0}};
    QTest::newRow("header") << QStringLiteral("I")
                            << QStringList{"quillstack/drag/source/aiprojects_uid", "quillstack/drag/source/type"}
                            << QVariantMap{{"quillstack/drag/source/aiprojects_uid", KitchenFixture::kProject},
                                           {"quillstack/drag/source/type", 0}};
    QTest::newRow("project root") << QStringLiteral("P") << QStringList() << QVariantMap();
    QTest::newRow("context root") << QStringLiteral("C") << QStringList() << QVariantMap();
}

void NodeQmlTest::dragFormats()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);
    QFETCH(QVariantMap, data);
    QQuickItem *item = node(KitchenFixture::kCabinets);
    QVERIFY(item);
    item->setProperty("itemType", kind);
    // The results are taken as QVariant because invokeMethod compares the return type named here
    // with the declared one and refuses the call when they differ.
    QVariant keysResult;
    QVariant dataResult;
    QVERIFY(QMetaObject::invokeMethod(item, "composeDragKeys", Q_RETURN_ARG(QVariant, keysResult)));
    QVERIFY(QMetaObject::invokeMethod(item, "composeDragMimeData", Q_RETURN_ARG(QVariant, dataResult)));
    // The keys are compared as a list, so their order matters here, while the map below compares
    // by key. Both must name the same formats: a key without data, or data without a key, fails
    // one of the two.
    QCOMPARE(keysResult.toStringList(), keys);
    QCOMPARE(dataResult.toMap(), data);
}

// The left column fills first, up to 4 cells, and the rest spills into the right one: priority 6
// lights 4 and 2. The colour is one for the whole button and steps up at 3, 5 and 7.
void NodeQmlTest::priorityCells_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("litLeft");
    QTest::addColumn<int>("litRight");
    QTest::addColumn<QString>("role");

    QTest::newRow("0") << 0 << 0 << 0 << "priorityLow";
    QTest::newRow("1") << 1 << 1 << 0 << "priorityLow";
    QTest::newRow("2") << 2 << 2 << 0 << "priorityLow";
    QTest::newRow("3") << 3 << 3 << 0 << "priorityMedium";
    QTest::newRow("4") << 4 << 4 << 0 << "priorityMedium";
    QTest::newRow("5") << 5 << 4 << 1 << "priorityHigh";
    QTest::newRow("6") << 6 << 4 << 2 << "priorityHigh";
    QTest::newRow("7") << 7 << 4 << 3 << "priorityTop";
    QTest::newRow("8") << 8 << 4 << 4 << "priorityTop";
}

// Creates a priority button by itself, outside any node, and reads the colour of its eight cells.
// Lit and unlit cells share one colour and differ in opacity, so the alpha value tells them apart.
void NodeQmlTest::priorityCells()
{
    QFETCH(int, priority);
    QFETCH(int, litLeft);
    QFETCH(int, litRight);
    QFETCH(QString, role);
    QQmlComponent component(m_engine.get());
    // The component comes from text in place of a file, so it has no address of its own; the
    // import is resolved by the engine that build() set up.
    component.setData("import XAComponents 2.0\nXAPriorityButton { nodeScale: 1 }", QUrl());
    std::unique_ptr<QObject> button(component.create());
    // The component collects compile and creation errors, and its text says more than a null
    // object would.
    QVERIFY2(button, qPrintable(component.errorString()));
    button->setProperty("priority", priority);
    // A local copy, because readOnGadget() reads through the address it is given and that object
    // has to exist for the whole call.
    const XAThemeColors colours = kestrune::test::theme()->colors();
    // The row names the colour as text, so it is looked up through the type's property table. A
    // misspelt name yields an invalid colour and not a compile error.
    const QColor lit = XAThemeColors::staticMetaObject.property(XAThemeColors::staticMetaObject.indexOfProperty(
                                                                    role.toLatin1().constData()))
                           .readOnGadget(&colours)
                           .value<QColor>();
    int left = 0;
    int right = 0;
    // Cells 0 to 3 are the left column and 4 to 7 the right one, each numbered from top to bottom,
    // so the cell below is the next number.
    for (int cell = 0; cell < 8; ++cell) {
        auto *item = kestrune::test::findItem(qobject_cast<QQuickItem *>(button.get()), QStringLiteral("priorityCell%1").arg(cell));
        QVERIFY(item);
        const QColor colour = item->property("color").value<QColor>();
        // rgb() leaves the alpha out, so this holds for unlit cells as well: they have the same
        // colour, faded to an alpha of 42.
        QCOMPARE(colour.rgb(), lit.rgb());
        const bool on = colour.alpha() == 255;
        if (!on)
            QCOMPARE(colour.alpha(), 42);
        // Row 3 is the bottom of either column. For priority 6 the cells 0 to 3, 6 and 7 are lit:
        // in the right column rows 2 and 3, counted from below.
        const int row = cell % 4;
        // Cells light from the bottom: a lit cell has every cell below it lit.
        if (on) {
            (cell < 4 ? left : right) += 1;
            // The bottom row is left out, since cell 3 + 1 would be the top of the right column
            // and not a cell beneath.
            if (row < 3) {
                auto *below = kestrune::test::findItem(qobject_cast<QQuickItem *>(button.get()),
                                                       QStringLiteral("priorityCell%1").arg(cell + 1));
                QCOMPARE(below->property("color").value<QColor>().alpha(), 255);
            }
        }
    }
    QCOMPARE(left, litLeft);
    QCOMPARE(right, litRight);
}

void NodeQmlTest::projectPillLeadsOnlyElsewhere_data()
{
    QTest::addColumn<QString>("shownList");
    QTest::addColumn<bool>("leads");

    QTest::newRow("the project is the shown list") << KitchenFixture::kProject << false;
    QTest::newRow("shown in another list") << QStringLiteral("GLOBAL REVIEW") << true;
}

void NodeQmlTest::projectPillLeadsOnlyElsewhere()
{
    QFETCH(QString, shownList);
    QFETCH(bool, leads);
    // Set before the node is made, because the node takes its project pill's state from the list
    // shown at that time.
    m_view->setCurrentProjectUID(shownList, 0);
    // A count of 0 gives the node its pill row; with a single line the row is hidden and the pill
    // would fail the visibility check.
    m_view->setNumberOfPreviewLines(0);
    QQuickItem *item = node(KitchenFixture::kCabinets);
    QVERIFY(item);
    QQuickItem *pill = TaskViewScene::find(item, "projectPill");
    QVERIFY(pill);
    QVERIFY(pill->isVisible());
    QCOMPARE(pill->property("pillSubject").toString(), QStringLiteral("Kitchen renovation"));
    // The pill names the project in both cases, with the same action label. What changes is
    // whether its action is enabled, which would lead nowhere new from the project's own list.
    QCOMPARE(pill->property("pillActionEnabled").toBool(), leads);
    QCOMPARE(pill->property("pillActionLabel").toString(), QStringLiteral(">>>"));
}

void NodeQmlTest::contextPillsOncePerBuild()
{
    m_view->setNumberOfPreviewLines(0);
    QQuickItem *item = node(KitchenFixture::kTiles);
    QVERIFY(item);
    QQuickItem *row = TaskViewScene::find(item, "contextPillRect");
    QVERIFY(row);
    // Reads the row's children anew on each call, so the same helper sees the pills before and
    // after a rebuild. A plain link has no type, which leaves the leading blank in " Hardware
    // store".
    const auto subjects = [row]() {
        QStringList shown;
        for (QQuickItem *pill : row->childItems())
            shown << pill->property("pillType").toString() + QLatin1Char(' ')
                         + pill->property("pillSubject").toString();
        return shown;
    };
    // Roles first, then the plain links.
    QCOMPARE(subjects(), (QStringList{"R Alice", " Hardware store"}));
    QCOMPARE(item->property("contextPillCount").toInt(), 2);
    for (QQuickItem *pill : row->childItems()) {
        // Each pill carries the task's uid, not that of the context, so an action on it can tell
        // which task it belongs to.
        QCOMPARE(pill->property("itemUID").toString(), KitchenFixture::kTiles);
        QCOMPARE(pill->property("pillActionEdit").toBool(), false);
    }
    // A rebuild replaces the pills, it does not add to them.
    QCOMPARE(m_view->reloadContextsForNode(item, KitchenFixture::kTiles, QStringLiteral("contextPillRect"),
                                           QStringLiteral("R"), true, true),
             1);
    QCOMPARE(subjects(), QStringList{"R Alice"});
    QCOMPARE(row->childItems().first()->property("pillActionLabel").toString(), QStringLiteral("X"));
    // A row name the node lacks gives 0 although "ALL" would match both links: the number counts
    // pills made, not links found.
    QCOMPARE(m_view->reloadContextsForNode(item, KitchenFixture::kTiles, QStringLiteral("noSuchRow"),
                                           QStringLiteral("ALL"), true, false),
             0);
}

void NodeQmlTest::pillPartsFollowTheirLink_data()
{
    QTest::addColumn<bool>("batched");
    QTest::newRow("links of one node") << false;
    QTest::newRow("links read for a whole list") << true;
}

// Runs the same checks on pills whose links were read for one node and on pills whose links came
// from a lookup for a list of tasks. Both ways must give the same pills in the same order.
void NodeQmlTest::pillPartsFollowTheirLink()
{
    QFETCH(bool, batched);
    QQuickItem *item = node(KitchenFixture::kTiles);
    QVERIFY(item);
    // Declared outside the condition so that the lookup stays alive until the function ends; made
    // inside it, the lookup would be gone before the pills are built.
    std::unique_ptr<AIActionMapWidget::NodeLookupScope> scope;
    if (batched)
        scope = std::make_unique<AIActionMapWidget::NodeLookupScope>(m_view.get(), m_model.get(),
                                                                     QStringList{KitchenFixture::kTiles});
    // Builds the pills a second time, now under the lookup if there is one, so the checks below
    // see pills from the path being tested and not those created with the node.
    QCOMPARE(m_view->reloadContextsForNode(item, KitchenFixture::kTiles, QStringLiteral("contextPillRect"),
                                           QStringLiteral("ALL"), true, false),
             2);
    QQuickItem *row = TaskViewScene::find(item, "contextPillRect");
    QVERIFY(row);
    // The margins below grow with the scale, which is read from the row that holds the pills; a
    // scale of 0 would make the width check meaningless.
    const double s = row->property("nodeScale").toDouble();
    QVERIFY(s > 0);
    QStringList shown;
    for (QQuickItem *pill : row->childItems()) {
        const QString type = pill->property("pillType").toString();
        shown << (type + QLatin1Char(' ') + pill->property("pillSubject").toString()).trimmed();
        QQuickItem *subject = TaskViewScene::find(pill, "pillSubject");
        QVERIFY(subject);
        QCOMPARE(subject->property("text"), pill->property("pillSubject"));
        QVERIFY(subject->implicitWidth() > 0);
        // Only a role has its letter, and the pill is wider by it.
        QQuickItem *letter = TaskViewScene::find(pill, "pillTypeLetter");
        QCOMPARE(letter != nullptr, !type.isEmpty());
        // Around the subject the pill adds 14 units, and 21 with a type letter, so the letter
        // accounts for 7. The small tolerance absorbs floating-point rounding.
        QVERIFY(qAbs(pill->width() - subject->implicitWidth() - (letter ? 21 : 14) * s) < 0.01);
        QCOMPARE(pill->height(), row->property("pillHeight").toDouble());
        // Letter and subject sit side by side inside the pill.
        double left = subject->x();
        if (letter) {
            QVERIFY(letter->isVisible());
            QCOMPARE(letter->property("text").toString(), type);
            QVERIFY(letter->x() + letter->width() <= subject->x());
            left = letter->x();
        }
        QVERIFY2(left >= 0, qPrintable(type));
        QVERIFY2(subject->x() + subject->implicitWidth() <= pill->width(), qPrintable(type));
        // The text may reach one pixel past the bottom edge, but not above the top.
        QVERIFY(subject->y() >= 0 && subject->y() + subject->height() <= pill->height() + 1);
        // The action label is made on the first hover only.
        QVERIFY(!TaskViewScene::find(pill, "pillActionLabel"));
    }
    QCOMPARE(shown, (QStringList{"R Alice", "Hardware store"}));
}

void NodeQmlTest::titleEditing_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("stored");
    // Counts the log entries the edit adds, not those that exist: one for a changed title, none
    // when the title ends up as it was.
    QTest::addColumn<int>("logRows");

    QTest::newRow("confirmed") << false << "Measure all walls" << true << "Measure all walls" << 1;
    QTest::newRow("escaped") << false << "Measure all walls" << false << "Measure walls" << 0;
    QTest::newRow("unchanged") << false << "Measure walls" << true << "Measure walls" << 0;
    // The title is confirmed here without an editor having been opened, so the row covers both
    // ends: startEdit must refuse, and endEdit must store nothing.
    QTest::newRow("read-only task") << true << "Measure all walls" << true << "Measure walls" << 0;
}

// Opens the title, types and ends the edit, then compares the node, the table and the change log.
// The flag passed to endEdit decides between saving and dropping the text.
void NodeQmlTest::titleEditing()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, typed);
    QFETCH(bool, success);
    QFETCH(QString, stored);
    QFETCH(int, logRows);
    // A fresh name each row: the confirmed row writes it back at the end.
    QQuickItem *item = node(KitchenFixture::kMeasure);
    QVERIFY(item);
    item->setProperty("itemIsReadOnly", readOnly);
    // Taken before the edit starts, since the fixture and the rows before this one may have logged
    // changes to the same task.
    const int before = changeLogRows(KitchenFixture::kMeasure);
    QVERIFY(QMetaObject::invokeMethod(item, "startEdit"));
    QCOMPARE(item->property("isEditing").toBool(), !readOnly);
    // The editor is found even on a read-only node, where it must go on showing the stored title.
    QQuickItem *editor = TaskViewScene::find(item, "titleEditor");
    QVERIFY(editor);
    if (!readOnly)
        editor->setProperty("text", typed);
    QVERIFY(QMetaObject::invokeMethod(item, "endEdit", Q_ARG(QVariant, success)));
    QCOMPARE(item->property("isEditing").toBool(), false);
    QCOMPARE(storedName(KitchenFixture::kMeasure), stored);
    QCOMPARE(changeLogRows(KitchenFixture::kMeasure) - before, logRows);
    // After an escape the editor has to show the old title again, or the dropped text would come
    // up at the next edit.
    QCOMPARE(editor->property("text").toString(), success && !readOnly ? typed : QStringLiteral("Measure walls"));
    if (storedName(KitchenFixture::kMeasure) != QLatin1String("Measure walls")) {
        const QModelIndex index = m_model->indexForUID(KitchenFixture::kMeasure, QString());
        // Goes through the model, so the model and the table both return to the old title. It may
        // add to the change log, which does no harm because the count was compared above and the
        // next row takes its own.
        QVERIFY(m_model->setData(index.sibling(index.row(), ActionModel::NameColumn), QStringLiteral("Measure walls")));
    }
}

void NodeQmlTest::listTitlesReadableOnTheGround_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("lightTitle");

    QTest::newRow("black colour") << 0 << QColor(Qt::black) << false << true;
    // The same black ground, but a dark title: a selected row is painted in the selection's
    // colour, and the ink has to suit that and not the ground behind the row.
    QTest::newRow("black colour, selected row") << 0 << QColor(Qt::black) << true << false;
    QTest::newRow("white colour") << 0 << QColor(Qt::white) << false << false;
    QTest::newRow("light blue colour") << 0 << QColor(QStringLiteral("#9ec3ff")) << false << false;
    QTest::newRow("dark gradient") << 1 << QColor(QStringLiteral("#1a1a40")) << false << true;
    // A picture has no single colour, so the ground stays unset and the title is expected in the
    // ordinary dark ink.
    QTest::newRow("wallpaper") << 2 << QColor() << false << false;
}

// The dark look paints the task area black and list rows draw their titles
// straight on it: a title in the theme's ink would vanish, and so would the
// marks of a note and of attachments and the context pills beside it.
void NodeQmlTest::listTitlesReadableOnTheGround()
{
    QFETCH(int, kind);
    QFETCH(QColor, ground);
    QFETCH(bool, selected);
    QFETCH(bool, lightTitle);

    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    // Starts from black whatever the row tests, so the early item begins with the light ink and
    // has to change where another ground follows.
    m_view->setBackgroundColor(QColor(Qt::black));
    QQuickItem *early = node(KitchenFixture::kTiles);
    QVERIFY(early);
    // Puts the item in the scene, where a later change of the ground can reach it. The second item
    // needs no such step, as it is made after the change and takes its ink from the start.
    m_view->addNodeToScene(early);
    QQuickItem *earlyTitle = TaskViewScene::find(early, "taskRowText");
    QVERIFY(earlyTitle);
    QCOMPARE(earlyTitle->property("color").value<QColor>(), kestrune::test::theme()->colors().textOnAccent);

    // A new ground reaches the rows already drawn and those made after it.
    if (kind == 0)
        m_view->setBackgroundColor(ground);
    else if (kind == 1)
        m_view->setBackgroundGradient(ground, ground.lighter(150));
    else
        m_view->setBackgroundImage(QStringLiteral("qrc:/wallpaper.png"), false);
    // The view judges the ground alone, so it is still dark for the selected row on black even
    // though that row's title is dark. That row is the reason for the second condition.
    QCOMPARE(m_view->taskAreaIsDark(), lightTitle || selected);
    QQuickItem *later = node(KitchenFixture::kMeasure);
    QVERIFY(later);
    for (QQuickItem *item : {early, later}) {
        if (selected)
            QVERIFY(QMetaObject::invokeMethod(item, "select", Q_ARG(QVariant, false)));
        QQuickItem *title = TaskViewScene::find(item, "taskRowText");
        QVERIFY(title);
        const XAThemeColors colors = kestrune::test::theme()->colors();
        const QColor ink = lightTitle ? colors.textOnAccent : colors.titleText;
        QCOMPARE(title->property("color").value<QColor>(), ink);
        // A done task's title, dimmed, still reads on a plain ground and on
        // the selection.
        if (kind == 0) {
            // The contrast is measured just for plain colours, where one known colour lies behind
            // the text; a gradient or a picture offers none to compute with.
            item->setProperty("itemCompleted", true);
            const QColor behind = selected ? colors.textSelection : ground;
            // The dimming is an opacity, so the colour that reaches the eye is a blend: an ink
            // channel of 1.0 at opacity 0.6 over a ground of 0.0 shows as 0.6. The contrast is
            // taken from that blend, not from the ink itself.
            const double shown = title->property("opacity").toDouble();
            const QColor seen = QColor::fromRgbF(ink.redF() * shown + behind.redF() * (1 - shown),
                                                 ink.greenF() * shown + behind.greenF() * (1 - shown),
                                                 ink.blueF() * shown + behind.blueF() * (1 - shown));
            QVERIFY2(kestrune::test::contrastRatio(seen, behind) >= 4.5,
                     qPrintable(QString::number(kestrune::test::contrastRatio(seen, behind))));
            // Taken back before the pills and marks are measured, so that those are checked on an
            // open task.
            item->setProperty("itemCompleted", false);
            // Its context pills stand out from the ground or the selection,
            // and their text from the pill.
            if (QQuickItem *pills = TaskViewScene::find(item, "contextPillRect")) {
                // The tiles task has two pills to measure here; the measuring task has no links,
                // so for it the loop has nothing to do.
                for (QQuickItem *pill : pills->childItems()) {
                    const QColor fill = pill->property("color").value<QColor>();
                    QQuickItem *subject = TaskViewScene::find(pill, "pillSubject");
                    QVERIFY(subject);
                    const QColor text = subject->property("color").value<QColor>();
                    // The pill as a surface needs a ratio of 3.0 to what lies behind it, while its
                    // text is held to the stricter 4.5 against the pill's own fill.
                    QVERIFY2(kestrune::test::contrastRatio(fill, behind) >= 3.0,
                             qPrintable(QString::number(kestrune::test::contrastRatio(fill, behind))));
                    QVERIFY2(kestrune::test::contrastRatio(text, fill) >= 4.5,
                             qPrintable(QString::number(kestrune::test::contrastRatio(text, fill))));
                }
            }
        }
        // The note and attachment marks are drawn in the title's ink.
        item->setProperty("itemHasNote", true);
        // The note and the clip exist just while the row has something to show for them, so both
        // values are set before the parts are looked up.
        item->setProperty("itemAttachmentCount", 1);
        QQuickItem *note = TaskViewScene::find(item, "noteButton");
        QQuickItem *clip = TaskViewScene::find(item, "paperClip");
        QVERIFY(note && clip);
        QCOMPARE(note->property("drawColor").value<QColor>(), ink);
        QCOMPARE(clip->property("ink").value<QColor>(), ink);
    }
}

void NodeQmlTest::listRowPartsOnlyWhileShown_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property"); // empty: the title editor, opened by startEdit
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("hidden");
    QTest::addColumn<bool>("made"); // made only while shown, else only hidden

    QTest::newRow("selection marker") << "itemViewTreeSelectionMarker"
                                      << "isSelected" << QVariant(true) << QVariant(false) << true;
    QTest::newRow("drop marker") << "itemViewTreeSelectionMarker"
                                 << "showDragOverMarker" << QVariant(true)
                                 << QVariant(false) << true;
    // The triangle and the date pills belong to the parts that stay in the row and are merely
    // hidden; the others in this table are taken out of it.
    QTest::newRow("expand triangle") << "itemViewTreeCollapseIndicator"
                                     << "itemHasChildren" << QVariant(true)
                                     << QVariant(false) << false;
    QTest::newRow("start pill") << "itemViewTreeStartPill"
                                << "itemStartDTS" << QVariant("13.03.24") << QVariant("") << false;
    QTest::newRow("due pill") << "itemViewTreeDuePill"
                              << "itemEndDTS" << QVariant("14.03.24") << QVariant("") << false;
    QTest::newRow("title editor") << "itemViewTreeTitleEditor"
                                  << "" << QVariant() << QVariant() << true;
    QTest::newRow("paper clip") << "paperClip"
                                << "itemAttachmentCount" << QVariant(2) << QVariant(0) << true;
    QTest::newRow("note button") << "noteButton"
                                 << "itemHasNote" << QVariant(true) << QVariant(false) << true;
}

// A list holds thousands of rows: the parts few rows show are made when
// they show and go when they hide, those many rows carry only hide; a value
// written to the row reaches the part that shows it.
void NodeQmlTest::listRowPartsOnlyWhileShown()
{
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, hidden);
    QFETCH(bool, made);

    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    QQuickItem *row = node(KitchenFixture::kMeasure);
    QVERIFY(row);
    // Has two meanings of being gone: a part made on demand must no longer be found, while a
    // lasting part must still be found but be invisible. A lasting part that has disappeared
    // altogether therefore fails.
    const auto gone = [&]() {
        QQuickItem *item = TaskViewScene::find(row, part.toLatin1().constData());
        return made ? !item : item && !item->isVisible();
    };
    const QByteArray name = property.toLatin1();
    // The row is brought to the hidden state first, since the fixture's task might already show
    // the part and then nothing would be proved by showing it.
    if (!property.isEmpty())
        row->setProperty(name.constData(), hidden);
    // Waits with the event loop running, because a part may be removed a little later than the
    // value that hides it. Showing is checked without a wait, so the part has to be there as soon
    // as the value is set.
    QTRY_VERIFY(gone());

    if (property.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(row, "startEdit"));
    else
        row->setProperty(name.constData(), shown);
    QQuickItem *item = TaskViewScene::find(row, part.toLatin1().constData());
    QVERIFY(item);
    QVERIFY(item->isVisible());
    // Applies to the date pills, the rows whose value is text. Their label may carry something in
    // front of the date, so just its end is compared.
    if (shown.type() == QVariant::String)
        QVERIFY2(item->property("label").toString().endsWith(shown.toString()),
                 qPrintable(item->property("label").toString()));
    if (property.isEmpty())
        QCOMPARE(item->property("text").toString(), QStringLiteral("Measure walls"));

    // Ends the edit without saving, so the stored title stays as it was for the tests that follow.
    if (property.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(row, "endEdit", Q_ARG(QVariant, false)));
    else
        row->setProperty(name.constData(), hidden);
    QTRY_VERIFY(gone());
}

// A list row shows the task's contexts as pills, roles first, like the
// map's node, and a task without links shows none; a row too narrow for
// both shows its title. The review date shows where there is room.
void NodeQmlTest::listRowShowsItsContexts()
{
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    // Makes a new row for the task and lists its visible pills. A missing pill row gives a text of
    // its own, so it cannot pass for a task without links, where the list is empty.
    const auto subjects = [this](const QString &uid) {
        QStringList shown;
        QQuickItem *row = node(uid);
        QQuickItem *pills = row ? TaskViewScene::find(row, "contextPillRect") : nullptr;
        if (!pills)
            return QStringList{QStringLiteral("no pill row")};
        for (QQuickItem *pill : pills->childItems())
            if (pill->isVisible())
                shown << (pill->property("pillType").toString() + QLatin1Char(' ')
                          + pill->property("pillSubject").toString())
                             .trimmed();
        return shown;
    };
    QCOMPARE(subjects(KitchenFixture::kTiles), (QStringList{"R Alice", "Hardware store"}));
    QCOMPARE(subjects(KitchenFixture::kMeasure), QStringList());

    // A row too narrow for its title and its pills keeps the title.
    QQuickItem *row = node(KitchenFixture::kTiles);
    QVERIFY(row);
    QQuickItem *pills = TaskViewScene::find(row, "contextPillRect");
    QQuickItem *title = TaskViewScene::find(row, "taskRowText");
    QVERIFY(pills && title);
    // Too little for the 120 pixels the title keeps plus both pills, so the pills have to give
    // way.
    row->setWidth(220);
    // The pills take their places when the window next lays out.
    QVERIFY(QMetaObject::invokeMethod(pills, "forceLayout"));
    QVERIFY(QMetaObject::invokeMethod(pills->parentItem(), "forceLayout"));
    QTRY_VERIFY(!pills->isVisible());
    QVERIFY2(title->width() >= 120, qPrintable(QString::number(title->width())));
    row->setWidth(600);
    QTRY_VERIFY(pills->isVisible());
    QVERIFY(title->width() >= 120);

    // Its review date shows beside them where the row has room for both,
    // and gives way first where it has room for one.
    QQuickItem *review = TaskViewScene::find(row, "itemViewTreeReviewPill");
    QVERIFY(review);
    QTRY_VERIFY(review->isVisible());
    QCOMPARE(review->property("label").toString(), row->property("itemReviewDTS").toString());
    QVERIFY(!review->property("label").toString().isEmpty());
    QQuickItem *rightEnd = TaskViewScene::find(row, "itemViewTreeDatePills");
    QVERIFY(rightEnd);
    const auto layOut = [&] {
        // Lays out the pills, then the row that contains them, then the date pills at the right
        // end, so each step works with sizes already brought up to date.
        for (QQuickItem *part : {pills, pills->parentItem(), rightEnd})
            QVERIFY(QMetaObject::invokeMethod(part, "forceLayout"));
    };
    layOut();
    // The width at which the title would be down to exactly 120 with all parts showing. If the row
    // is 600 and the title 200, that is 600 - 80 = 520.
    const qreal both = row->width() - (title->width() - 120);
    // Falls short by half the review pill. With 520 from above and a pill of 60 the row becomes
    // 490: 30 too few for all parts, but enough once the pill's 60 are free.
    row->setWidth(both - review->width() / 2);
    layOut();
    QTRY_VERIFY(!review->isVisible());
    // Laid out once more after the review date has gone, so the context pills are judged with the
    // space it gave up.
    layOut();
    QVERIFY(pills->isVisible());
    QVERIFY2(title->width() >= 120, qPrintable(QString::number(title->width())));
    row->setWidth(600);
    QTRY_VERIFY(review->isVisible());
    // The measuring task shows no review date, yet the part is in its row: it is a lasting part
    // that hides, so it can be looked up without a null check.
    QCOMPARE(TaskViewScene::find(node(KitchenFixture::kMeasure), "itemViewTreeReviewPill")->isVisible(), false);
}

// A list of tasks from several lists (a review list, a context, a search)
// names each task's project on its row, and the pill leads there; the
// project's own list does not repeat it on every row.
void NodeQmlTest::listRowNamesTheProjectOfATaskFromElsewhere()
{
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    QQuickItem *inProject = node(KitchenFixture::kTiles);
    QVERIFY(inProject);
    // In its own list the pill is not made at all, unlike on a map node, where it stays visible
    // with its action disabled.
    QVERIFY(!TaskViewScene::find(inProject, "projectPill"));

    // The list has to change before the next node() call; the row made above keeps the look of the
    // project's own list.
    m_view->setCurrentProjectUID(QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 2);
    QQuickItem *elsewhere = node(KitchenFixture::kTiles);
    QVERIFY(elsewhere);
    // Gives the row room for the extra pill, as pills yield to the title on a narrow row.
    elsewhere->setWidth(600);
    QQuickItem *pill = TaskViewScene::find(elsewhere, "projectPill");
    QVERIFY(pill);
    QCOMPARE(pill->property("pillSubject").toString(), QStringLiteral("Kitchen renovation"));
    // Set up before the pill is triggered, because a spy records just the signals sent after it
    // was connected.
    QSignalSpy goTo(m_view.get(), &AIActionMapWidget::goToProjectRequested);
    QVERIFY(QMetaObject::invokeMethod(pill, "lockedPillTriggered"));
    // Allows for the request coming through the event loop, and also fails if the click asks for
    // the project twice.
    QTRY_COMPARE(goTo.count(), 1);
    // The request carries the project's uid, not the name on the pill, so two projects of the same
    // name stay apart.
    QCOMPARE(goTo.first().first().toString(), QString(KitchenFixture::kProject));
    m_view->setCurrentProjectUID(KitchenFixture::kProject, 0);
}

void NodeQmlTest::mapNodePartsOnlyWhileShown_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("hidden");
    QTest::addColumn<QString>("textProperty"); // the part's text, empty when it shows none
    QTest::addColumn<QString>("text");

    const QVariant yes(true);
    const QVariant no(false);
    QTest::newRow("selection frame") << "selectionFrame"
                                     << "isSelected" << yes << no << ""
                                     << "";
    // Turning the task into a header makes a separate title part, which must take over the title
    // the node already has.
    QTest::newRow("header title") << "headerTitle"
                                  << "itemType" << QVariant("I") << QVariant("") << "text"
                                  << "Measure walls";
    QTest::newRow("paper clip") << "paperClip"
                                << "itemAttachmentCount" << QVariant(2) << QVariant(0) << ""
                                << "";
    QTest::newRow("duration") << "titleDuration"
                              << "itemDuration" << QVariant("2h") << QVariant("") << "text"
                              << "2h";
    // Switched by the lane's name: the test gives the node a lane uid on each row, so with an
    // empty name the pill has to stay away in spite of it.
    QTest::newRow("lane pill") << "lanePill"
                               << "itemKanbanName" << QVariant("Doing") << QVariant("") << "pillSubject"
                               << "Doing";
    // Switched by the number of lines and not by the note, whose text the test has already set.
    // Zero lines must remove the part although there is text to show.
    QTest::newRow("note preview") << "notePreview"
                                  << "numberOfPreviewLines" << QVariant(2) << QVariant(0) << "text"
                                  << "Bring the laser";
    QTest::newRow("expand button") << "collapseButton"
                                   << "itemHasChildren" << yes << no << ""
                                   << "";
    QTest::newRow("drop marker") << "dropMarker"
                                 << "showDragOverMarker" << yes << no << ""
                                 << "";
}

// A map makes a node for every task: the parts few nodes show are made
// when they show and go when they hide, without moving or resizing the
// node, and a value written to the node reaches the part that shows it.
void NodeQmlTest::mapNodePartsOnlyWhileShown()
{
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(QVariant, shown);
    QFETCH(QVariant, hidden);
    QFETCH(QString, textProperty);
    QFETCH(QString, text);

    QQuickItem *item = node(KitchenFixture::kMeasure);
    QVERIFY(item);
    // The uid and the note's text serve the lane and note rows. In the others they are set all the
    // same and must not disturb the part being tested.
    item->setProperty("itemKanbanUID", QStringLiteral("L DOING"));
    item->setProperty("itemNotePreview", QStringLiteral("Bring the laser"));
    const QByteArray name = property.toLatin1();
    const QByteArray partName = part.toLatin1();
    item->setProperty(name.constData(), hidden);
    QTRY_VERIFY(!TaskViewScene::find(item, partName.constData()));
    // Only the number of preview lines sizes the node; its layout runs again
    // when that number changes.
    const QRectF before(item->position(), item->size());

    item->setProperty(name.constData(), shown);
    QQuickItem *shownPart = TaskViewScene::find(item, partName.constData());
    QVERIFY(shownPart);
    QVERIFY(shownPart->isVisible());
    // A part can count as visible and still have no size, so the size is checked as well.
    QVERIFY(shownPart->width() > 0 && shownPart->height() > 0);
    if (!textProperty.isEmpty())
        QCOMPARE(shownPart->property(textProperty.toLatin1().constData()).toString(), text);
    if (property != QLatin1String("numberOfPreviewLines"))
        QCOMPARE(QRectF(item->position(), item->size()), before);

    item->setProperty(name.constData(), hidden);
    QTRY_VERIFY(!TaskViewScene::find(item, partName.constData()));
}

// Opens an edit, has the model read its rows again, and then uses the old nodes. What needs a
// valid index must do nothing; what works by uid still works.
void NodeQmlTest::staleIndexActsOnNothing()
{
    QQuickItem *measure = node(KitchenFixture::kMeasure);
    QQuickItem *tiles = node(KitchenFixture::kTiles);
    QVERIFY(measure && tiles);
    QVERIFY(QMetaObject::invokeMethod(measure, "startEdit"));
    TaskViewScene::find(measure, "titleEditor")->setProperty("text", QStringLiteral("Stale edit"));
    // Counted after the edit has begun but before the reload, so an entry written by ending the
    // stale edit would show.
    const int before = changeLogRows(KitchenFixture::kMeasure);
    // The rows are read again: the nodes' indexes point at rows that are gone.
    m_model->reloadItems();
    QVERIFY(!measure->property("itemModelIndex").value<QPersistentModelIndex>().isValid());
    // Confirms the edit on purpose: the text differs from the stored title, so a save that got
    // through would show in the table and in the log.
    QVERIFY(QMetaObject::invokeMethod(measure, "endEdit", Q_ARG(QVariant, true)));
    // Forgets the calls made so far, so that the later check speaks for this invalid index alone.
    m_view->clearRecordedCalls();
    QVERIFY(QMetaObject::invokeMethod(tiles, "changeSelectionToMe", Q_ARG(QVariant, 0)));
    const QVariant staleIndex = tiles->property("itemModelIndex");
    m_view->showContextMenu(1, 1, 40, 40, staleIndex.value<QPersistentModelIndex>());
    // Collapsing is kept by uid and not by index, so it still takes effect on a node whose row is
    // gone.
    QVERIFY(QMetaObject::invokeMethod(tiles, "toggleCollapsed"));
    QCOMPARE(storedName(KitchenFixture::kMeasure), QStringLiteral("Measure walls"));
    QCOMPARE(storedName(KitchenFixture::kTiles), QStringLiteral("Choose tiles"));
    QCOMPARE(changeLogRows(KitchenFixture::kMeasure), before);
    QVERIFY(!m_view->recordedCalls().contains(QStringLiteral("showContextMenu")));
    // The key joins the task's uid and the project's uid with a semicolon, so the same task can be
    // collapsed in one project and open in another.
    QCOMPARE(m_view->collapsedKeys(), QStringList{KitchenFixture::kTiles + QLatin1Char(';') + KitchenFixture::kProject});
}

// What a map node hands on to the view: a click makes its task current, the
// details and the collapse buttons toggle, a drag is called off where it
// stands, and a node deselected while its title is open saves the title.
void NodeQmlTest::mapNodeHandsGesturesToTheView()
{
    QQuickItem *tiles = node(KitchenFixture::kTiles);
    QVERIFY(tiles);
    QVERIFY(QMetaObject::invokeMethod(tiles, "changeSelectionToMe", Q_ARG(QVariant, 0)));
    // Identified by the uid column of the current row, since the index itself would compare by
    // position and say less about which task it is.
    const QModelIndex current = m_view->currentIndex();
    QCOMPARE(current.sibling(current.row(), ActionModel::UidColumn).data().toString(), KitchenFixture::kTiles);

    // Read first and toggled twice: the first call must change the state, whatever it was, and the
    // second must bring it back.
    const bool details = m_view->isTaskInspectorVisible();
    QVERIFY(QMetaObject::invokeMethod(tiles, "toggleInspector"));
    QCOMPARE(m_view->isTaskInspectorVisible(), !details);
    QVERIFY(QMetaObject::invokeMethod(tiles, "toggleInspector"));
    QCOMPARE(m_view->isTaskInspectorVisible(), details);

    const QString key = KitchenFixture::kTiles + QLatin1Char(';') + KitchenFixture::kProject;
    QVERIFY(QMetaObject::invokeMethod(tiles, "toggleCollapsed"));
    QCOMPARE(m_view->collapsedKeys(), QStringList{key});
    // Set by hand, as a node built for a collapsed task would carry it; the next toggle then takes
    // the key off again.
    tiles->setProperty("itemIsCollapsed", true);
    QVERIFY(QMetaObject::invokeMethod(tiles, "toggleCollapsed"));
    QVERIFY(m_view->collapsedKeys().isEmpty());

    QQuickItem *dragFrame = tiles->property("dragFrame").value<QQuickItem *>();
    QVERIFY(dragFrame);
    // Imitates a drag in progress without the mouse: the flag is up and the frame has moved by 30
    // and 12. Calling it off must undo both.
    tiles->setProperty("inDragOperation", true);
    dragFrame->setPosition(QPointF(30, 12));
    QVERIFY(QMetaObject::invokeMethod(tiles, "cancelDrag"));
    QCOMPARE(tiles->property("inDragOperation").toBool(), false);
    QCOMPARE(dragFrame->position(), QPointF(0, 0));

    // The node is selected first because the save is expected from losing the selection, with no
    // endEdit call in between.
    QVERIFY(QMetaObject::invokeMethod(tiles, "select", Q_ARG(QVariant, false)));
    QVERIFY(QMetaObject::invokeMethod(tiles, "startEdit"));
    QVERIFY(tiles->property("isEditing").toBool());
    TaskViewScene::find(tiles, "titleEditor")->setProperty("text", QStringLiteral("Choose floor tiles"));
    QVERIFY(QMetaObject::invokeMethod(tiles, "deselect"));
    QCOMPARE(tiles->property("isEditing").toBool(), false);
    QCOMPARE(tiles->property("isSelected").toBool(), false);
    // The node shows the new title at once, while the table is given time below, as the save may
    // pass through the event loop.
    QCOMPARE(tiles->property("defaultText").toString(), QStringLiteral("Choose floor tiles"));
    QTRY_COMPARE(storedName(KitchenFixture::kTiles), QStringLiteral("Choose floor tiles"));
    // Other tests expect this task's old title, and the database is shared with them.
    restoreName(KitchenFixture::kTiles, QStringLiteral("Choose tiles"));
}

// The Edit menu's text commands reach a list row's title while it is open,
// and nothing while it is closed; the row's title saves as edited.
void NodeQmlTest::listRowTextCommandsActOnTheOpenTitle()
{
    m_view->setMapStyle(AIActionMapWidget::TaskListStyle, false);
    QQuickItem *row = node(KitchenFixture::kMeasure);
    QVERIFY(row);
    // Calls one of the row's queries by name. A function that cannot be called gives a text in
    // place of an answer, so it is not confused with a false or empty one.
    const auto ask = [row](const char *function) {
        QVariant answer;
        const bool called = QMetaObject::invokeMethod(row, function, Q_RETURN_ARG(QVariant, answer));
        return called ? answer : QVariant(QStringLiteral("not called"));
    };
    // Looks the editor up on each call, because it exists just while the title is open; a
    // reference kept from before could point to a deleted item.
    const auto text = [row] {
        QQuickItem *editor = TaskViewScene::find(row, "itemViewTreeTitleEditor");
        return editor ? editor->property("text").toString() : QStringLiteral("no editor");
    };
    // With the title closed the call must still succeed, as the menu may send it at any time, and
    // the three queries answer with false or an empty text.
    QVERIFY(QMetaObject::invokeMethod(row, "selectAll"));
    QCOMPARE(ask("hasSelectedText"), QVariant(false));
    QCOMPARE(ask("selectedText"), QVariant(QString()));
    QCOMPARE(ask("isUndoAvailable"), QVariant(false));

    QVERIFY(QMetaObject::invokeMethod(row, "startEdit"));
    QCOMPARE(row->property("editing").toBool(), true);
    QCOMPARE(text(), QStringLiteral("Measure walls"));
    // The cursor after the title, nothing selected.
    QCOMPARE(ask("hasSelectedText"), QVariant(false));
    QVERIFY(QMetaObject::invokeMethod(row, "selectAll"));
    QCOMPARE(ask("hasSelectedText"), QVariant(true));
    QCOMPARE(ask("selectedText"), QVariant(QStringLiteral("Measure walls")));
    // From here each step builds on the one before: deleting empties the title, undo brings it
    // back, and redo empties it again. The paste then meets an empty editor, so the result is just
    // the pasted text.
    QVERIFY(QMetaObject::invokeMethod(row, "deleteSelectedText"));
    QCOMPARE(text(), QString());
    QCOMPARE(ask("isUndoAvailable"), QVariant(true));
    QVERIFY(QMetaObject::invokeMethod(row, "undo"));
    QCOMPARE(text(), QStringLiteral("Measure walls"));
    QCOMPARE(ask("isRedoAvailable"), QVariant(true));
    QVERIFY(QMetaObject::invokeMethod(row, "redo"));
    QCOMPARE(text(), QString());
    QVERIFY(QMetaObject::invokeMethod(row, "pasteText", Q_ARG(QVariant, QStringLiteral("Measure the walls"))));
    QCOMPARE(text(), QStringLiteral("Measure the walls"));

    QVERIFY(QMetaObject::invokeMethod(row, "endEdit", Q_ARG(QVariant, true)));
    QCOMPARE(row->property("editing").toBool(), false);
    QTRY_VERIFY(!TaskViewScene::find(row, "itemViewTreeTitleEditor"));
    QTRY_COMPARE(storedName(KitchenFixture::kMeasure), QStringLiteral("Measure the walls"));
    // Puts the title back for the tests after this one, several of which look for "Measure walls".
    restoreName(KitchenFixture::kMeasure, QStringLiteral("Measure walls"));
}

// Uses text that would fetch a picture if it were treated as markup. The server takes the place of
// the picture's host, so a single connection betrays the mistake.
void NodeQmlTest::markupInTitlesShowsLiterally()
{
    QTcpServer server;
    // Started before the title is composed, because the system picks a free port and the title has
    // to contain it.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString title = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\"><b>x</b>").arg(server.serverPort());
    // Two preview lines bring up the note preview and the pill row, so all three places that show
    // the text are there.
    m_view->setNumberOfPreviewLines(2);
    QQuickItem *item = node(KitchenFixture::kTiles);
    QVERIFY(item);
    // The title, the note and the project's name all get the same text, so one loop can check the
    // three items.
    QVERIFY(QMetaObject::invokeMethod(item, "setTitle", Q_ARG(QVariant, title)));
    item->setProperty("itemNotePreview", title);
    item->setProperty("itemProjectName", title);
    QQuickItem *projectPill = TaskViewScene::find(item, "projectPill");
    QVERIFY(projectPill);
    for (const char *name : {"itemViewTextLine", "notePreview", "pillSubject"}) {
        // The subject is looked up inside the project pill, since the node's context pills contain
        // items of the same name.
        QQuickItem *text = TaskViewScene::find(qstrcmp(name, "pillSubject") == 0 ? projectPill : item, name);
        QVERIFY2(text, name);
        QCOMPARE(text->property("text").toString(), title);
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        // Shown literally: one line of text as wide as the markup.
        QVERIFY2(text->property("implicitWidth").toDouble() > 100, name);
    }
    // Gives a wrongly started download 300 milliseconds to connect; the loop above has already
    // shown that the items display the text as it is.
    QVERIFY(!server.waitForNewConnection(300));
}

void NodeQmlTest::peerValuesOutOfRangeShowDefaults_data()
{
    // Names the task column to fill, except "thumbnail", which the test stores as an attachment.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("style");

    const int map = AIActionMapWidget::MindMapStyle;
    const int kanban = AIActionMapWidget::KanbanStyle;
    QTest::newRow("priority 12") << "priority" << QVariant(12) << map;
    QTest::newRow("priority 12 on a card") << "priority" << QVariant(12) << kanban;
    QTest::newRow("flagged 9") << "flagged" << QVariant(9) << map;
    QTest::newRow("colour marker 15") << "consulted" << QVariant(15) << map;
    QTest::newRow("duration abc") << "duration" << QVariant("abc") << map;
    QTest::newRow("repeat rule x05") << "repeat" << QVariant("x05") << kanban;
    // The month and the time do not exist, so the text looks like a date but cannot be read as
    // one.
    QTest::newRow("unreadable review date") << "review_dt" << QVariant("2024-13-45 99:99") << map;
    QTest::newRow("unreadable start date on a card") << "start_dt" << QVariant("yesterday") << kanban;
    QTest::newRow("lane without a lane") << "kanban_uid" << QVariant("NO SUCH LANE") << map;
    QTest::newRow("thumbnail that does not decode") << "thumbnail" << QVariant("not a picture") << kanban;
}

void NodeQmlTest::peerValuesOutOfRangeShowDefaults()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(int, style);
    // Static, so it goes on counting from one data row to the next. The tasks inserted here stay
    // in the shared database, and a repeated uid would clash with the one before; tests declared
    // later find them in the project too.
    static int row = 0;
    const QString uid = QStringLiteral("T PEER %1").arg(++row);
    TaskBuilder task(m_database->db(), uid);
    task.name(QStringLiteral("From a peer")).project(KitchenFixture::kProject);
    if (column == QLatin1String("thumbnail")) {
        QVERIFY(task.insert());
        // The contents are not a picture, so decoding has to fail; the node must then have no
        // image source at all in place of a broken one.
        QVERIFY(AttachmentBuilder(m_database->db(), uid + QStringLiteral(" THUMB"))
                    .task(uid)
                    .type(QStringLiteral("Thumbnail"))
                    .link(QStringLiteral("thumbnail.png"))
                    .contents(value.toByteArray())
                    .insert());
    } else {
        QVERIFY(task.with(column, value).insert());
    }
    // build() made the model before this task was inserted, so without the reload node() would
    // find no index and return null.
    m_model->reloadItems();
    m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
    m_view->setNumberOfPreviewLines(2);
    QQuickItem *item = node(uid);
    QVERIFY(item);
    // Runs the layout over the odd value once more, so that a warning it raises is caught when the
    // row is cleaned up.
    QVERIFY(QMetaObject::invokeMethod(item, "updateNodeLayout"));
    QVERIFY(item->height() > 0);
    // Values outside their ranges show the defaults: no priority, no flag, no marker.
    if (column == QLatin1String("priority")) {
        QQuickItem *priority = kestrune::test::findItem(item, QStringLiteral("priorityButton"));
        QVERIFY(priority);
        QCOMPARE(priority->property("priority").toInt(), 0);
    }
    // Checked on each row, not just the flagged one, because no other column may bring the flag up
    // either.
    QCOMPARE(bool(kestrune::test::findItem(item, QStringLiteral("importantPill"))), false);
    // Without a usable marker the frame is white on this map; index 15 must not lead to some other
    // colour.
    if (column == QLatin1String("consulted"))
        QCOMPARE(item->property("frameColor").value<QColor>(), QColor(Qt::white));
    if (column == QLatin1String("thumbnail"))
        QCOMPARE(item->property("thumbnailImageSource").toString(), QString());
    if (column == QLatin1String("review_dt"))
        QCOMPARE(item->property("itemReviewDTS").toString(), QString());
    // No warning reaches the engine (checked after every row).
}

// A node's QML declares no function of its own at its root: each would be a
// script object of every one of thousands of nodes, which the collector
// walks at each collection. Their operations are the node type's.
void NodeQmlTest::nodesCarryNoScriptFunctions()
{
    // Runs through a map node and a list row, since the two are built from different QML and each
    // could declare functions of its own.
    for (const int style : {int(AIActionMapWidget::MindMapStyle), int(AIActionMapWidget::TaskListStyle)}) {
        m_view->setMapStyle(AIActionMapWidget::XA_MapStyles(style), false);
        QQuickItem *item = node(KitchenFixture::kTiles);
        QVERIFY(item);
        const QMetaObject *meta = item->metaObject();
        const QMetaObject *type = meta;
        // The class of a QML item is generated on top of the C++ type, so this climbs until it
        // reaches the node type. If none is found the pointer ends up null and the next line fails
        // with the class's name.
        while (type && !QByteArray(type->className()).endsWith("NodeItem"))
            type = type->superClass();
        QVERIFY2(type, meta->className());
        // methodCount() includes inherited methods, so the indexes from the node type's count up
        // to the item's are exactly those added in QML. Signals are allowed, because each QML
        // property brings a change signal with it.
        for (int i = type->methodCount(); i < meta->methodCount(); ++i)
            QVERIFY2(meta->method(i).methodType() == QMetaMethod::Signal,
                     qPrintable(QStringLiteral("%1 declares %2").arg(meta->className(), meta->method(i).methodSignature())));
        // The view's operations reach it all the same.
        const char *call = style == AIActionMapWidget::TaskListStyle ? "callHandler" : "handlerCall";
        QVariant answer;
        // Reaches an operation of the view through the node, with its name and arguments as
        // values. Comparing with the view's own answer shows that the call went all the way and
        // its result came back.
        QVERIFY(QMetaObject::invokeMethod(item, call, Q_RETURN_ARG(QVariant, answer),
                                          Q_ARG(QString, QStringLiteral("isTaskInspectorVisible")),
                                          Q_ARG(QVariantList, QVariantList())));
        QCOMPARE(answer, QVariant(m_view->isTaskInspectorVisible()));
    }
}

void NodeQmlTest::viewCallsConvertAsAScriptCall_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<bool>("called");
    QTest::addColumn<QVariant>("answer");
    // Expected in the receiver afterwards, in the parameter types: the 3.0 passed in has to arrive
    // as the int 3.
    QTest::addColumn<QVariantList>("seen");
    QTest::newRow("a number for an int") << "repeat" << QVariantList{QStringLiteral("ab"), 3.0} << true
                                         << QVariant(6) << QVariantList{QStringLiteral("ab"), 3};
    QTest::newRow("a word for an int") << "repeat" << QVariantList{QStringLiteral("ab"), QStringLiteral("x")}
                                       << false << QVariant() << QVariantList();
    // An invalid variant is accepted as an empty text, so the call goes through and 0 * 2 gives 0;
    // it is not treated like the word that cannot become a number.
    QTest::newRow("nothing for a text") << "repeat" << QVariantList{QVariant(), 2} << true << QVariant(0)
                                        << QVariantList{QString(), 2};
    QTest::newRow("one argument too many") << "repeat" << QVariantList{QStringLiteral("ab"), 1, 2} << false
                                           << QVariant() << QVariantList();
    QTest::newRow("a name the view lacks") << "repeatAll" << QVariantList{QStringLiteral("ab"), 1} << false
                                           << QVariant() << QVariantList();
    // The argument is itself a list, so the row also shows that it arrives whole and is not spread
    // over several parameters.
    QTest::newRow("a variant as it is") << "echo" << QVariantList{QVariant(QVariantList{1, QStringLiteral("b")})}
                                        << true << QVariant(QVariantList{1, QStringLiteral("b")}) << QVariantList();
}

// The view's operations take what a script call would hand them: numbers
// for ints, an item for an item, a kept row for a row, a variant as it is;
// a call that fits no operation calls nothing.
void NodeQmlTest::viewCallsConvertAsAScriptCall()
{
    QFETCH(QString, function);
    QFETCH(QVariantList, arguments);
    QFETCH(bool, called);
    QFETCH(QVariant, answer);
    QFETCH(QVariantList, seen);
    ScriptCallReceiver receiver;
    // Starts out invalid and has to stay so when no slot fits, which is what the rows that call
    // nothing expect.
    QVariant result;
    QCOMPARE(QmlCall::invokeAsScript(&receiver, function, arguments, &result), called);
    QCOMPARE(result, answer);
    QCOMPARE(receiver.seen, seen);
}

// An item parameter takes an item or nothing, not another object; a row
// parameter takes the row a node keeps.
void NodeQmlTest::viewCallsTakeItemsAndRows()
{
    ScriptCallReceiver receiver;
    QQuickItem item;
    QVERIFY(QmlCall::invokeAsScript(&receiver, QStringLiteral("takeItem"), {QVariant::fromValue<QObject *>(&item)}));
    QCOMPARE(receiver.seen, QVariantList{QVariant::fromValue<QObject *>(&item)});
    // A null pointer that still has a type is a valid argument and the slot runs, so the list
    // holds one null entry.
    QVERIFY(QmlCall::invokeAsScript(&receiver, QStringLiteral("takeItem"), {QVariant::fromValue<QObject *>(nullptr)}));
    QCOMPARE(receiver.seen, QVariantList{QVariant::fromValue<QObject *>(nullptr)});
    QObject other;
    // Emptied because the call before left an entry, which would otherwise look as if the refused
    // call had arrived.
    receiver.seen.clear();
    // The value is a QObject pointer just as in the accepted calls; what makes the difference is
    // the object it points to, so the conversion must check the object itself.
    QVERIFY(!QmlCall::invokeAsScript(&receiver, QStringLiteral("takeItem"), {QVariant::fromValue(&other)}));
    QVERIFY(receiver.seen.isEmpty());
    QStandardItemModel rows(3, 1);
    // Nodes keep their row as a persistent index while the slot takes a plain one, so the call has
    // to convert between the two types; row 2 must survive that.
    QVERIFY(QmlCall::invokeAsScript(&receiver, QStringLiteral("takeRow"),
                                    {QVariant::fromValue(QPersistentModelIndex(rows.index(2, 0)))}));
    QCOMPARE(receiver.seen, QVariantList{2});
}

// The include that follows brings in the generated meta-object code. It is needed at the end of
// this file because the classes with Q_OBJECT are defined here and not in a header.
KESTRUNE_TEST(NodeQmlTest)
#include "nodeqmltest.moc"

// The locks a read-only view or a reserved list puts on a map node, and the
// marks selection and the collapse indicator leave on it, as the view's
// build and selection set them; the node shows them.
void NodeQmlTest::viewLocksAndMarksReachTheMapNode_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // An empty call means that the property is read just as the build left it; the other rows
    // first invoke the named function.
    QTest::newRow("an editable view leaves the title editable") << false << QString() << QVariant() << "isEditable" << QVariant(true);
    QTest::newRow("a read-only view locks the title") << true << QString() << QVariant() << "isEditable" << QVariant(false);
    QTest::newRow("a read-only view locks dragging") << true << QString() << QVariant() << "isDragable" << QVariant(false);
    QTest::newRow("a read-only view takes no drops") << true << QString() << QVariant() << "isValidDropTarget" << QVariant(false);
    QTest::newRow("maps show the collapse indicator") << false << QString() << QVariant() << "layoutCollapsedIndicatorStyle" << QVariant(1);
    QTest::newRow("selected alone") << false << "select" << QVariant(false) << "isPartOfMultiselection" << QVariant(false);
    QTest::newRow("selected with others") << false << "select" << QVariant(true) << "isPartOfMultiselection" << QVariant(true);
    // A number that merely counts as true does not set the mark: the argument has to be the
    // boolean. The call still succeeds and the node is selected, just not as one of several.
    QTest::newRow("only true itself means others") << false << "select" << QVariant(1) << "isPartOfMultiselection" << QVariant(false);
    QTest::newRow("selection marks the node") << false << "select" << QVariant(true) << "isSelected" << QVariant(true);
    // The test selects the node together with others beforehand, so there are marks to take off;
    // on a fresh node the row would pass without proving anything.
    QTest::newRow("deselection takes both marks") << false << "deselect" << QVariant() << "isPartOfMultiselection" << QVariant(false);
    QTest::newRow("a status") << false << "setStatus" << QVariant(2) << "itemStatus" << QVariant(2);
    QTest::newRow("a run status") << false << "setRunstatus" << QVariant(3) << "itemRunstatus" << QVariant(3);
}

void NodeQmlTest::viewLocksAndMarksReachTheMapNode()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, call);
    QFETCH(QVariant, argument);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    // Set before the node is made, because the locks are read from the view as it builds the node.
    m_view->setReadOnlyMode(readOnly);
    QQuickItem *item = node(KitchenFixture::kTiles);
    QVERIFY(item);
    // Called the way the view calls a node's functions by name, whether the
    // node's QML or its node type declares them.
    if (call == QLatin1String("deselect"))
        QVERIFY(QmlCall::invoke(item, "select", {true}));
    if (!call.isEmpty()) {
        const QByteArray name = call.toLatin1();
        // A row without an argument calls the function with an empty list and not with one invalid
        // value, which would count as an argument.
        QVERIFY(QmlCall::invoke(item, name.constData(), argument.isValid() ? QVariantList{argument} : QVariantList()));
    }
    QCOMPARE(item->property(property.toLatin1().constData()), expected);
    if (property == QLatin1String("isEditable")) {
        // The title editor follows once the node shows.
        item->setProperty("hasShown", true);
        QQuickItem *editor = TaskViewScene::find(item, "titleEditor");
        QVERIFY(editor);
        // The lock has to reach the editor inside as well, as that is the part which would accept
        // typing.
        QCOMPARE(editor->property("editable").toBool(), expected.toBool());
    }
}
