/*
 * Drives the task view's web thumbnails, attachment list and preview in a real QML window, and
 * checks what reaches the database and the grabbed frames. For each test a fresh database, QML
 * engine, view and model are built in init() and torn down in cleanup(). A test typically inserts
 * attachment rows, makes a task current with select(), calls the view, and then polls until the
 * rows, the web views or the QML items have caught up. Pages come from a small HTTP server inside
 * the test process, so no outside network is needed.
 */
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "support/attachmentbuilder.h"
#include "support/kitchenfixture.h"
#include "support/screen/qmlscene.h"
#include "support/screen/screencheck.h"
#include "support/testdatabase.h"
#include "support/testregistry.h"
#include "ui/taskview/aiactionmapwidget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace KitchenFixture;

namespace {

// The web engine renders through the OpenGL context the window shares;
// set before the application object exists. Chromium refuses its sandbox
// to the root user.
const bool kWebEngineReady = [] {
    // The initializer of a namespace-scope constant runs before main(), which is what puts these
    // two calls ahead of the application object. Moving them into init() would be too late, as the
    // application exists by then.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}();

// A host of the objects the task view reaches for attachments and
// thumbnails: the map container the web views go into, the preview overlay,
// a kanban card of "Choose tiles" and the attachment browser.
const char kHost[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import com.tallyforge.XATheme 1.0
import Map 1.0

Window {
    width: 1100
    height: 720
    visible: true
    color: XATheme.colors.contentBackground
    Item {
        id: layout
        objectName: "mapLayoutItem"
        anchors.fill: parent
        // The settings overlays and title options an open menu disables,
        // as on the real container.
        function setProjectSettingsOverlayEnabled(enabled) { }
        function setContextSettingsOverlayEnabled(enabled) { }
        function setDashboardSettingsOverlayEnabled(enabled) { }
        function setTitleOptionsMenuEnabled(enabled) { }
        function showAttachmentPreviewBase64Image(image) {
            if (image === "") {
                preview.visible = false
                preview.imageSource = ""
                return
            }
            preview.showInContainer(image, layout)
        }
        // The scene's nodes and the web views go below the other items.
        Item {
            objectName: "mapContainer"
            // The drop mode a read-only project turns off, as on the real container.
            function enableDropMode() { }
            function disableDropMode() { }
            y: 360
            width: parent.width
            height: 360
            clip: true
        }
        ItemViewKanban {
            objectName: "tilesCard"
            x: 20
            y: 20
            itemProjectUID: "P KITCHEN"
            currentProjectType: "P"
            itemTitle: "Choose tiles"
        }
        PickerAttachments {
            objectName: "attachmentBrowser"
            x: 340
            y: 20
            width: 360
            height: 200
        }
        AttachmentPreviewOverlay {
            id: preview
            objectName: "attachmentPreviewOverlay"
            visible: false
        }
    }
}
)";

// Serves one page on 127.0.0.1: a coloured page, or nothing at all.
class PageServer : public QObject
{
public:
    // With `answers` false the server still accepts and counts connections but sends nothing, so a
    // page load against it neither succeeds nor fails by itself.
    explicit PageServer(bool answers)
        : m_answers(answers)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // drained until it yields null.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Counted per connection and before the answer is decided, so a silent server also
                // shows that a client got through. A browser may open more than one connection,
                // which is why the tests ask for at least one.
                ++m_requests;
                if (!m_answers)
                    continue; // held open, never answered
                // The socket is both sender and context object, so the handler goes away together
                // with the connection.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body = "<html><body style=\"margin:0;background:#e0701a\">"
                                            "<h1 style=\"color:#ffffff\">Tiles</h1></body></html>";
                    // The length is computed from the body, so the page text can be edited without
                    // touching the header.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                                  "Content-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // A graceful close: Qt first sends what is still in the write buffer and then
                    // disconnects, so the page is not cut short.
                    socket->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one and parallel runs do not collide. The
        // url() method reads that port, so it has a usable value after this call.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/tiles").arg(m_server.serverPort()); }
    int requests() const { return m_requests; }

private:
    QTcpServer m_server;
    bool m_answers = true;
    int m_requests = 0;
};

QByteArray pngBytes(int width, int height, const QColor &color)
{
    // The band covers x from 0 up to a third of the width. At 900 x 600 that is columns 0 to 299,
    // so the centre at x = 450 keeps the fill colour, which the card test later probes.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    // A white band on the left third, so that the picture has a drawing.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 3; ++x)
            image.setPixelColor(x, y, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The items below `root` in the item tree (delegates of views have no
// object parent there) with that object name.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    // Depth first, and `root` itself is not tested. The result follows the order of the item tree,
    // so callers that need a fixed order have to sort.
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found += itemsNamed(child, name);
    }
    return found;
}

} // namespace

// Attachments and thumbnails on a real screen: a web page served on the
// loopback becomes a task's thumbnail through the web view, a page that
// never comes gives its view back, and the card, the attachment browser and
// the preview show what the view hands them.
class AttachmentsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void webPageSnapshotBecomesTheThumbnail();
    void pageThatNeverComesReleasesItsView();
    void linksThatAreNoWebPagesLoadNothing();
    void cardBrowserAndPreviewShowTheAttachments();

private:
    int thumbnails(const QString &task) const;
    QQuickItem *item(const char *objectName) const;
    void select(const QString &uid);

    // The model works on this database's connection and the view is handed a plain pointer to the
    // model, so cleanup() has to take them down in the reverse order of their use.
    std::unique_ptr<TestDatabase> m_database;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned here: the window is the root object of the engine and dies with it.
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIActionMapWidget> m_view;
};

// Qt Test runs this before each test function, and a failed check here skips that function. The
// order matters: database and fixture first, then the QML scene, then the view on that scene, and
// last the model with its project.
void AttachmentsScreenTest::init()
{
    QVERIFY(kWebEngineReady);
    // Settings persist outside the process, so they are emptied on both sides of a test to keep
    // one test's choices from reaching the next.
    QSettings().clear();
    m_database = std::make_unique<TestDatabase>(TestDatabase::Content::Schema, TestDatabase::mainConnectionName());
    QVERIFY2(m_database->isValid(), qPrintable(m_database->errorText()));
    // The clock time is fixed, so the fixture's data does not depend on the day of the run. An
    // empty string means success; otherwise the text says what went wrong.
    const QString problem = populate(m_database->db(), QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The theme and the import paths must be in place before loadData(), because the host's import
    // lines are resolved while it loads. If they fail, no root object is created and the next
    // check stops the test.
    kestrune::test::registerTheme();
    kestrune::test::addImportPaths(*m_engine);
    m_engine->loadData(kHost);
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    // Frames are grabbed and a web page is drawn later on, and both need a window that is really
    // being rendered.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view = std::make_unique<AIActionMapWidget>();
    m_view->startupFinised();
    m_view->initSceneView(m_engine.get(), m_window);
    TaskViewParameters view(kProject);
    view.authenticationLevel = 5;
    m_model = std::make_unique<ActionModel>(m_database->db(), view);
    m_view->setModel(m_model.get(), false);
    m_view->setCurrentProjectUID(kProject, 0);
    m_view->setReadOnlyMode(false);
}

void AttachmentsScreenTest::cleanup()
{
    // The view goes first because it was given the model, the engine and the window. The model
    // goes before the database whose connection it uses.
    m_view.reset();
    m_model.reset();
    m_engine.reset();
    m_database.reset();
    QSettings().clear();
}

// Returns -1 when the query fails, so a broken statement cannot pass for a task with no thumbnail.
int AttachmentsScreenTest::thumbnails(const QString &task) const
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("select count(*) from aiattachments where itemuid = ? and att_type = 'Thumbnail'"));
    query.addBindValue(task);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QQuickItem *AttachmentsScreenTest::item(const char *objectName) const
{
    return m_window->findChild<QQuickItem *>(QLatin1String(objectName));
}

void AttachmentsScreenTest::select(const QString &uid)
{
    m_view->changeSelectionByIndex(QString(), m_model->indexForUID(uid, QString()), 0);
    QCOMPARE(m_view->currentUID(), uid);
}

// The fixture gives the electrician task a thumbnail, so the count has to go from 1 to 0 and back
// to 1. The final 1 is therefore the snapshot and not the old picture.
void AttachmentsScreenTest::webPageSnapshotBecomesTheThumbnail()
{
    PageServer server(true);
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A PAGE"))
                .task(kElectrician)
                .type(QStringLiteral("URL"))
                .link(server.url())
                .insert());
    QCOMPARE(thumbnails(kElectrician), 1);
    select(kElectrician);
    m_view->setAttachmentAsThumbnailForCurrentTask(QStringLiteral("A PAGE"));
    // The old thumbnail goes at once; the page loads in a view of its own.
    QTRY_COMPARE(thumbnails(kElectrician), 0);
    QCOMPARE(m_view->webThumbnailViews().size(), 1);
    // The web view has to sit inside the map container of the host, below the other items, and not
    // directly in the window.
    QCOMPARE(m_view->webThumbnailViews().constFirst()->parentItem(), item("mapContainer"));
    // Starting the web engine and rendering a first page can take far longer than the five seconds
    // QTRY_COMPARE allows by default.
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails(kElectrician), 1, 30000);
    QVERIFY(server.requests() >= 1);
    // The view may outlive the database write by a moment, so its release is polled for.
    QTRY_VERIFY(m_view->webThumbnailViews().isEmpty());
    // The snapshot shows the page: its colour covers the thumbnail.
    const QImage thumbnail = m_model->getThumbnailForTaskUID(kElectrician);
    QCOMPARE(thumbnail.size(), QSize(512, 512));
    // The heading stands at the top left of the page, so a point at (400, 400) of 512 x 512 falls
    // on plain background, the #e0701a of the served page. The tolerance of 12 absorbs small
    // rendering and scaling differences.
    const QColor probe = thumbnail.pixelColor(400, 400);
    QVERIFY2(kestrune::test::sameColor(probe, QColor(0xe0, 0x70, 0x1a), 12), qPrintable(kestrune::test::colorText(probe)));
}

void AttachmentsScreenTest::pageThatNeverComesReleasesItsView()
{
    PageServer server(false);
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A SILENT"))
                .task(kTiles)
                .type(QStringLiteral("URL"))
                .link(server.url())
                .insert());
    select(kTiles);
    // Has to be set before the thumbnail is requested, so that the waiting view gives up after 1.5
    // seconds, well within the 10 seconds allowed below.
    m_view->setWebThumbnailTimeout(1500);
    m_view->setAttachmentAsThumbnailForCurrentTask(QStringLiteral("A SILENT"));
    QTRY_COMPARE(m_view->webThumbnailViews().size(), 1);
    // A QPointer turns null when the item is destroyed, so the test sees the view really deleted
    // and not merely dropped from the list.
    QPointer<QQuickItem> view = m_view->webThumbnailViews().constFirst();
    // The connection has to arrive first. Otherwise a view that was released without ever trying
    // to load would pass as well.
    QTRY_VERIFY_WITH_TIMEOUT(server.requests() >= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), 10000);
    QVERIFY(m_view->webThumbnailViews().isEmpty());
    QCOMPARE(thumbnails(kTiles), 0);
}

void AttachmentsScreenTest::linksThatAreNoWebPagesLoadNothing()
{
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A LOCAL"))
                .task(kElectrician)
                .type(QStringLiteral("URL"))
                .link(QStringLiteral("ftp://tiles.example/plan.html"))
                .insert());
    select(kElectrician);
    m_view->setAttachmentAsThumbnailForCurrentTask(QStringLiteral("A LOCAL"));
    // The existing thumbnail goes even though the link has a scheme the view will not load, so the
    // task ends up without one.
    QTRY_COMPARE(thumbnails(kElectrician), 0);
    // Lets the event loop run, so that a web view created with a delay would show up in the check
    // below.
    QTest::qWait(50);
    QVERIFY(m_view->webThumbnailViews().isEmpty());
}

void AttachmentsScreenTest::cardBrowserAndPreviewShowTheAttachments()
{
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A PNG"))
                .task(kTiles)
                .type(QStringLiteral("FILE"))
                .link(QStringLiteral("tiles.png"))
                .contents(pngBytes(900, 600, QColor(0x2a, 0x7a, 0xb8)))
                .insert());
    QVERIFY(AttachmentBuilder(m_database->db(), QStringLiteral("A LINK"))
                .task(kTiles)
                .type(QStringLiteral("URL"))
                .link(QStringLiteral("https://tiles.example/oak-catalogue"))
                .insert());
    select(kTiles);
    m_view->setAttachmentAsThumbnailForCurrentTask(QStringLiteral("A PNG"));
    QTRY_COMPARE(thumbnails(kTiles), 1);

    QQuickItem *card = item("tilesCard");
    m_view->loadThumbnailForTaskUIDInNode(card, kTiles);
    QVERIFY(card->property("thumbnailImageSource").toString().startsWith(QLatin1String("data:image/png;base64,")));
    QQuickItem *browser = item("attachmentBrowser");
    QVERIFY(item("inplaceAttachmentPicker"));
    QVERIFY(browser);
    // The list objects are made for the caller. The browser merely refers to them, so they have to
    // live until the end of the test, where they are deleted by hand.
    browser->setProperty("attachmentModel", QVariant::fromValue(m_view->attachmentModel(kTiles)));
    // The file and the link make two. The thumbnail created above is a third row in the table but
    // is not listed.
    QTRY_COMPARE(item("attachmentGrid")->property("count").toInt(), 2);
    // The card's picture has been decoded before the frame is taken.
    QQuickItem *thumbnailArea = card->findChild<QQuickItem *>(QStringLiteral("thumbnailArea"));
    QVERIFY(thumbnailArea && !thumbnailArea->childItems().isEmpty());
    // Status 1 is Image.Ready. Pictures may load asynchronously, and a frame grabbed earlier would
    // show an empty area.
    QTRY_COMPARE(thumbnailArea->childItems().constFirst()->property("status").toInt(), 1);

    QImage frame = kestrune::test::grabFrame(m_window, QStringLiteral("attachments-card-and-browser.png"));
    QString problem = kestrune::test::shownProblem(m_window, frame, thumbnailArea);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Scene coordinates are logical units while the frame is in device pixels. At a ratio of 2, a
    // centre at (100, 50) is read from pixel (200, 100).
    const QRectF area = thumbnailArea->mapRectToScene(QRectF(0, 0, thumbnailArea->width(), thumbnailArea->height()));
    const QColor inside = frame.pixelColor(area.center().toPoint() * frame.devicePixelRatio());
    QVERIFY2(kestrune::test::sameColor(inside, QColor(0x2a, 0x7a, 0xb8), 12), qPrintable(kestrune::test::colorText(inside)));
    QStringList names;
    for (QQuickItem *name : itemsNamed(browser, QStringLiteral("attachmentName"))) {
        names.append(name->property("text").toString());
        problem = kestrune::test::shownProblem(m_window, frame, name);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The file is listed by its file name and the link by its host alone, without the path.
    // Sorting makes the comparison independent of the delegates' order.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("tiles.example"), QStringLiteral("tiles.png")}));
    QVERIFY(!browser->findChild<QQuickItem *>(QStringLiteral("noAttachmentsText"))->isVisible());

    m_view->previewAttachment(QStringLiteral("A PNG"));
    QQuickItem *preview = item("attachmentPreviewOverlay");
    QTRY_VERIFY(preview->isVisible());
    QQuickItem *shown = preview->findChild<QQuickItem *>(QStringLiteral("previewImage"));
    QVERIFY(shown);
    QTRY_COMPARE(shown->property("status").toInt(), 1);
    frame = kestrune::test::grabFrame(m_window, QStringLiteral("attachments-preview.png"));
    QQuickItem *picture = preview->findChild<QQuickItem *>(QStringLiteral("previewImage"));
    QVERIFY(picture);
    problem = kestrune::test::shownProblem(m_window, frame, picture);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The whole picture arrives in its own size; neither side is long enough for the preview to
    // scale it down.
    QCOMPARE(picture->property("sourceSize").toSize(), QSize(900, 600));
    // Something that is no picture clears the preview.
    m_view->previewAttachment(QStringLiteral("A LINK"));
    // For a non-picture the host's function gets an empty image string, and that branch hides the
    // overlay.
    QTRY_VERIFY(!preview->isVisible());
    qDeleteAll(browser->property("attachmentModel").value<QList<QObject *>>());
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output must be included after the class
// definition.
KESTRUNE_TEST(AttachmentsScreenTest)
#include "attachmentsscreentest.moc"
