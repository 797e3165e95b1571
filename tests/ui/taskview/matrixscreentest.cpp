/*
 * Drives the matrix view in a real, exposed window and compares what is laid out and drawn there
 * with the tasks in a test database. The database is filled once and shared, while init() has
 * build() make a fresh engine, window, model and view for each test function and data row, and
 * cleanup() takes them down again. The cases reach a quadrant through panel() and read its
 * properties, header and task nodes. Clicks and resizes go through the window, so their effects
 * are polled with QTRY_COMPARE.
 */
#include "taskviewscene.h"

#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/fakeurlopener.h"
#include "support/kitchenfixture.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace KitchenFixture;

// The Eisenhower matrix on a real screen: what the quadrants show, a click
// on a quadrant, a resized window, and a picture of the window.
class MatrixScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void quadrantsShowTheirHeadersAboveTheirTasks();
    void clickOnAQuadrantsFreeAreaSelectsIt();
    void resizedWindowReLaysThePanels();
    void windowPicture_data();
    void windowPicture();

private:
    void build();
    QQuickItem *panel(int loadflag) const;

    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Borrowed like m_layout: build() takes both from the scene loaded into m_engine. cleanup()
    // leaves the pointers as they are, so use them only between build() and cleanup().
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_layout = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

void MatrixScreenTest::initTestCase()
{
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // populate() reports failure as text, and an empty string means success. The data is not
    // refilled between cases, so a case that changed a task would change it for the later ones
    // too.
    const QString failure = KitchenFixture::populate(m_database->db(), QDateTime(QDate(2024, 3, 14), QTime(10, 0)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void MatrixScreenTest::cleanupTestCase()
{
    m_database.reset();
}

void MatrixScreenTest::init()
{
    QSettings().clear();
    // A failed QVERIFY leaves only build(), but Qt Test then counts init() as failed and does not
    // run the test function, so the cases need not check the window again.
    build();
}

void MatrixScreenTest::cleanup()
{
    // Reverse order of creation: the view was handed raw pointers to the model, the engine and the
    // window, so it goes before them.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    QSettings().clear();
}

void MatrixScreenTest::build()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_window = TaskViewScene::load(*m_engine);
    QVERIFY(m_window);
    m_layout = TaskViewScene::find(m_window, "mapLayoutItem");
    m_window->resize(1000, 800);
    // The layout follows the window, and a new width or height re-fits the
    // map, as the program's container does.
    m_layout->setSize(QSizeF(1000, 800));
    // The check on m_view is needed because the connections are made before the view exists, and
    // because cleanup() drops the view before the engine.
    const auto follow = [this]() {
        m_layout->setSize(m_window->size());
        if (m_view)
            m_view->mapSizeChanged();
    };
    // Connected after the first resize, which is why build() sets the layout's starting size by
    // hand.
    connect(m_window, &QWindow::widthChanged, this, follow);
    connect(m_window, &QWindow::heightChanged, this, follow);
    m_model = std::make_unique<ActionModel>(m_database->db(), TaskViewParameters(kProject));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    m_view->setReadOnlyMode(false);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    // Taking the model has already built the plain list; this call puts the four quadrants in its
    // place.
    m_view->reloadEisenhowerMatrix();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

QQuickItem *MatrixScreenTest::panel(int loadflag) const
{
    // Looks for the view type, not the position, since all four panels show the same project.
    // Returns null when no panel has that type.
    for (QQuickItem *each : m_view->panels())
        if (each->property("loadflag").toInt() == loadflag)
            return each;
    return nullptr;
}

void MatrixScreenTest::quadrantsShowTheirHeadersAboveTheirTasks()
{
    const QImage image = kestrune::test::grabFrame(m_window, QStringLiteral("taskview-matrix.png"));
    QVERIFY(!image.isNull());
    struct Quadrant
    {
        int loadflag;
        QString header;
        QString task;
    };
    // In panel order: top left, top right, bottom left, bottom right. An empty header must be
    // empty on the label too and is not looked for in the picture; an empty task skips the node
    // checks.
    const Quadrant quadrants[] = {{7, QStringLiteral("Urgent and Important"), kCabinets},
                                  {5, QStringLiteral("Important"), QString()},
                                  {6, QStringLiteral("Urgent"), kTiles},
                                  {8, QString(), kElectrician}};
    for (const Quadrant &quadrant : quadrants) {
        QQuickItem *frame = panel(quadrant.loadflag);
        QVERIFY(frame);
        auto *header = frame->findChild<QQuickItem *>(QStringLiteral("matrixHeaderLabel_"));
        QVERIFY(header);
        QCOMPARE(header->property("text").toString(), quadrant.header);
        if (!quadrant.header.isEmpty()) {
            const QString problem = kestrune::test::shownProblem(m_window, image, header);
            QVERIFY2(problem.isEmpty(), qPrintable(quadrant.header + QStringLiteral(": ") + problem));
        }
        if (quadrant.task.isEmpty())
            continue;
        QQuickItem *node = m_view->nodeForUID(quadrant.task);
        QVERIFY(node);
        QVERIFY(frame->isAncestorOf(node));
        // The list node draws nothing of its own yet: it is checked for its
        // place, inside its quadrant below the header and inside the window.
        QVERIFY(node->isVisible());
        // Header and node have different parents, so both boxes are mapped to scene coordinates
        // before they are compared.
        const QRectF headerBox = header->mapRectToScene(header->boundingRect());
        const QRectF nodeBox = node->mapRectToScene(node->boundingRect());
        QVERIFY(headerBox.bottom() <= nodeBox.top());
        QVERIFY(frame->mapRectToScene(frame->boundingRect()).contains(nodeBox.center()));
        QVERIFY(QRectF(QPointF(0, 0), m_window->size()).contains(nodeBox));
    }
}

void MatrixScreenTest::clickOnAQuadrantsFreeAreaSelectsIt()
{
    QQuickItem *important = panel(5);
    QVERIFY(important);
    QCOMPARE(m_view->currentPanel(), nullptr);
    // The middle of the top-right quadrant, below its header: no task there.
    const QPointF middle = important->mapToScene(QPointF(important->width() / 2, important->height() / 2));
    // At 1000 by 800 a panel measures (1000 − 36) / 2 = 482 by (800 − 36) / 2 = 382, so the click
    // lands 241 right of and 191 below the panel's corner.
    QVERIFY(kestrune::test::clickWithPointer(m_window, middle.toPoint()));
    QTRY_COMPARE(m_view->currentPanel(), important);
    QCOMPARE(important->property("isSelected").toBool(), true);
    QCOMPARE(panel(7)->property("isSelected").toBool(), false);
    // Selecting a quadrant selects none of its tasks.
    QCOMPARE(m_view->selectionCount(), 0);

    // The count is the quadrant's own selection.
    m_view->selectPanel(kProject, 8);
    auto *selection = qobject_cast<QItemSelectionModel *>(panel(8)->property("selectionModel").value<QObject *>());
    auto *model = qobject_cast<ActionModel *>(panel(8)->property("model").value<QObject *>());
    QVERIFY(selection && model);
    // The index has to come from the quadrant's own model: a selection model works only with
    // indexes of the model it is set on, so one from m_model would not do. Rows selects every
    // column, yet the task counts once.
    selection->select(model->indexForUID(kElectrician, QString()),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(m_view->selectionCount(), 1);
}

void MatrixScreenTest::resizedWindowReLaysThePanels()
{
    // Kept from before the resize, so that the comparisons below show the same items were moved
    // and not replaced by new ones.
    const QList<QQuickItem *> panels = m_view->panels();
    const QList<QQuickItem *> nodes = m_view->nodes();
    const int builds = m_view->sceneBuildCount();
    // Resizes from outside the program, so the new size reaches the view through the window's own
    // change signals. With --sync, xdotool waits until the size has changed; 0 is its success
    // code.
    QCOMPARE(kestrune::test::xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"),
                                      QString::number(m_window->winId()), QStringLiteral("1200"),
                                      QStringLiteral("600")}),
             0);
    // pw = (1200 − 3 · 12) / 2 = 582, ph = (600 − 36) / 2 = 282.
    QTRY_COMPARE(panels.at(3)->position(), QPointF(606, 306));
    // Panel 3 is the bottom right one: its corner lies two margins and one panel in, 2 · 12 + 582
    // = 606 across and 2 · 12 + 282 = 306 down.
    QCOMPARE(panels.at(3)->size(), QSizeF(582, 282));
    QCOMPARE(m_view->panels(), panels);
    QCOMPARE(m_view->nodes(), nodes);
    QCOMPARE(m_view->sceneBuildCount(), builds);
    // A row is 4 narrower than its panel: 582 − 4 = 578.
    for (const QQuickItem *node : nodes)
        QCOMPARE(node->width(), 578.0);
}

void MatrixScreenTest::windowPicture_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary folder; "-" a read-only one
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");

    // In a URL '#' starts the fragment and '%' an escape, so this path comes back whole only if it
    // is encoded as a local file.
    QTest::newRow("a name with a space, '#' and '%'") << "Kitchen #1 exports"
                                                      << "Plan 100% #2.png" << true;
    // The folder is left unmade on purpose: the grab must fail and not create it.
    QTest::newRow("a folder that does not exist") << "missing/deeper"
                                                  << "plan.png" << false;
    QTest::newRow("a read-only folder") << "-"
                                        << "plan.png" << false;
}

void MatrixScreenTest::windowPicture()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, written);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QString dir = temp.filePath(folder);
    if (folder == QLatin1String("-")) {
        dir = temp.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Permission bits do not stop root. If the probe can be created, the grab would succeed as
        // well and the expected failure could not be seen.
        QFile probe(dir + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user may write into read-only folders (root)");
        }
    } else if (written) {
        QVERIFY(QDir().mkpath(dir));
    }
    const QString path = dir + QLatin1Char('/') + name;
    // Has to exist before the grab, as it records the URLs opened from then on.
    FakeUrlOpener opener;
    QString reason;
    QCOMPARE(m_view->grabWindowToFile(path, &reason), written);
    if (written) {
        const QImage picture(path, "PNG");
        QVERIFY(!picture.isNull());
        // The picture is in device pixels: at a ratio of 2, a 1000 by 800 window gives 2000 by
        // 1600.
        QCOMPARE(picture.size(), m_window->size() * m_window->effectiveDevicePixelRatio());
        QCOMPARE(opener.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(opener.openedUrls().constFirst().toLocalFile(), path);
    } else {
        QVERIFY(!reason.isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(opener.openedUrls().isEmpty());
    }
    // Makes the locked folder writable again before temp removes its tree on leaving the scope.
    // For the folder that was never made the call just fails, and its result is ignored.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

KESTRUNE_TEST(MatrixScreenTest)
#include "matrixscreentest.moc"
