/*
 * Renders one task list of an SQLite database in a real QML window and returns a picture of it
 * with a JSON account of its geometry. The work runs in strict order: open the connection, prepare
 * the shared AppContext, load the window, build the view and its model, wait for a frame, then
 * grab and describe. Each stage that can fail leaves its message in the result and skips the
 * stages after it. Waiting is done by pumping the event loop on the calling thread, so loading and
 * drawing go on meanwhile. Teardown runs in reverse, with the database connection removed last.
 */
#include "taskviewsnapshot.h"

#include "app/appcontext.h"
#include "app/xaglobals.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "model/tasks/actionmodel.h"
#include "core/taskviewparameters.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/xagraphicslineitem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QTimer>

#include <memory>

namespace TaskViewSnapshot {

namespace {

// The key under which the connection is added, fetched for the model and removed. Qt replaces an
// existing connection when the same name is added again, so a process that calls take must not
// keep another one under this name.
const QString kConnection = QStringLiteral("MASTER");

// A window holding the program's task view container, as the main window
// loads it.
const QByteArray kWindow = QByteArrayLiteral(
    "import QtQuick 2.12\n"
    "import QtQuick.Window 2.12\n"
    "Window {\n"
    "    visible: true\n"
    "    color: \"white\"\n"
    "    Loader {\n"
    "        objectName: \"applicationWindowLoader_\"\n"
    "        anchors.fill: parent\n"
    "        source: \"qrc:/QMLUI/Map/MapExtContainer.qml\"\n"
    "    }\n"
    "}\n");

// Runs the event loop until `done` holds or `ms` pass; whether it held.
template<typename Condition>
bool waitFor(Condition done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The condition is tested before the clock, so one that already holds succeeds even with
        // ms = 0, and one that came true during the last batch of events still counts.
        if (clock.elapsed() > ms)
            return false;
        // Handles what is pending, for at most about 20 ms, and returns at once when nothing is.
        // The limit can therefore be overrun by the length of one batch.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QJsonObject rect(const QRectF &r)
{
    return {{QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()}};
}

QJsonObject describeNode(QQuickItem *node, QQuickItem *contentItem)
{
    // Mapping the node's own rectangle applies every offset and scale between it and the content
    // item. A node at x = 100 in a parent at the origin scaled by 0.5 has "x" 100 but "window" x
    // 50.
    const QRectF inWindow = node->mapRectToItem(contentItem, QRectF(0, 0, node->width(), node->height()));
    QJsonObject entry = rect(QRectF(node->x(), node->y(), node->width(), node->height()));
    entry.insert(QStringLiteral("uid"), node->property("itemUID").toString());
    // A list row holds the title it was given apart from the task's own;
    // the map nodes hold it as the task's title.
    QString title = node->property("title").toString();
    if (title.isEmpty())
        title = node->property("itemTitle").toString();
    entry.insert(QStringLiteral("title"), title);
    entry.insert(QStringLiteral("type"), node->property("itemType").toString());
    entry.insert(QStringLiteral("level"), node->property("_itemLevel").toInt());
    entry.insert(QStringLiteral("visible"), node->isVisible());
    entry.insert(QStringLiteral("collapsed"), node->property("itemIsCollapsed").toBool());
    entry.insert(QStringLiteral("window"), rect(inWindow));
    return entry;
}

QJsonObject describeConnector(QQuickItem *connector, QQuickItem *contentItem)
{
    QJsonObject entry = rect(QRectF(connector->x(), connector->y(), connector->width(), connector->height()));
    entry.insert(QStringLiteral("lineStyle"), connector->property("lineStyle").toInt());
    // The name has the form #rrggbb, so transparency is not recorded.
    entry.insert(QStringLiteral("color"), connector->property("color").value<QColor>().name());
    QJsonArray segments;
    // A connector of another type keeps an empty "windowSegments" array; otherwise each segment
    // becomes [x1, y1, x2, y2] in window coordinates.
    if (auto *line = qobject_cast<XAGraphicsLineItem *>(connector)) {
        for (const QLineF &segment : line->segments()) {
            const QPointF a = connector->mapToItem(contentItem, segment.p1());
            const QPointF b = connector->mapToItem(contentItem, segment.p2());
            segments.append(QJsonArray{a.x(), a.y(), b.x(), b.y()});
        }
    }
    entry.insert(QStringLiteral("windowSegments"), segments);
    return entry;
}

} // namespace

Result take(const Options &options)
{
    Result result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(options.databaseFile);
        if (!db.open()) {
            result.error = QStringLiteral("The database could not be opened: ") + options.databaseFile;
            // Lets go of the handle first, since Qt warns that a connection is still in use if it
            // is removed while a QSqlDatabase refers to it.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(kConnection);
            return result;
        }
    }

    AppContext &context = AppContext::instance();
    // The context outlives this call, so font and theme are filled in only where missing, and a
    // later call finds those set here.
    if (context.applicationFontFamily().isEmpty())
        context.setApplicationFontFamily(QStringLiteral("Helvetica"));
    if (!context.theme())
        context.setTheme(new XATheme());
    // The types have to be registered before the engine loads QML that uses them.
    registerKestruneQmlTypes(context.theme());
    context.theme()->reload();

    {
        // The engine owns the window it loads. This block ends both before the connection is
        // removed below.
        QQmlApplicationEngine engine;
        XAQMLHelper().setAppImportPath(&engine);
        engine.loadData(kWindow, QUrl(QStringLiteral("qrc:/taskviewsnapshot/Window.qml")));
        // The list of root objects is empty when the QML could not be loaded, and the cast gives
        // null for a root that is not a window; both end in the same error.
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (!window) {
            result.error = QStringLiteral("The window could not be made.");
        } else {
            window->resize(options.windowSize);
            setQMLRootItem(window);
            // The name must match the objectName given in kWindow.
            auto *loader = window->findChild<QQuickItem *>(QStringLiteral("applicationWindowLoader_"));
            // Built once the window shows at its size, as the program does.
            if (!loader || !waitFor([loader] { return loader->property("item").value<QObject *>(); }, 10000)
                || !waitFor([window] { return window->isExposed(); }, 10000)) {
                result.error = QStringLiteral("The container did not load.");
            } else {
                auto view = std::make_unique<AIActionMapWidget>();
                view->startupFinised();
                view->initSceneView(&engine, window);
                view->setReadOnlyMode(false);
                view->setCurrentProjectUID(options.listUID, options.loadFlag);
                view->setMapStyle(AIActionMapWidget::XA_MapStyles(options.mapStyle), false);
                // Reads the style back from the view, so it has to follow setMapStyle.
                view->setScaleFactor(view->rememberedScaleForMapStyle(view->mapStyle()), false);

                TaskViewParameters parameters(options.listUID, options.loadFlag);
                parameters.showTaskStructureFlag = options.flat ? TaskViewParameters::Flat : TaskViewParameters::Nested;
                // Declared after the view, so the model is destroyed first, once resetSceneView
                // has run.
                auto model = std::make_unique<ActionModel>(QSqlDatabase::database(kConnection), parameters);
                view->setModel(model.get(), false);
                if (!options.collapseUIDs.isEmpty()) {
                    // Starts from the keys the view already has, so the requested rows are added
                    // to them.
                    QStringList keys = view->collapsedKeys();
                    for (const QString &uid : options.collapseUIDs) {
                        const QModelIndex index = model->indexForUID(uid, QString());
                        // A key is the row's UID and its project's UID joined by a semicolon: row
                        // "A" in project "P" gives "A;P". The project is read from another column
                        // of the same row.
                        keys.append(uid + QLatin1Char(';')
                                    + index.sibling(index.row(), ActionModel::ProjectUidColumn).data().toString());
                    }
                    view->setCollapsedKeys(keys);
                    view->reloadTaskmap(false, QString(), false);
                }

                // The snapshot describes the whole scene, also of a long list
                // whose rows below the window are made after the first frame.
                view->completeScene();

                // The first frame after the build.
                bool swapped = false;
                // With the window as context object, a signal emitted on a render thread is queued
                // to the window's thread, and the flag changes while waitFor handles events. The
                // connection is made before the update is requested so that its frame is not
                // missed.
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped]() { swapped = true; });
                window->requestUpdate();
                if (!waitFor([&swapped] { return swapped; }, 10000)) {
                    result.error = QStringLiteral("No frame was drawn.");
                } else {
                    // The picture is in device pixels but the scene in logical units: at a pixel
                    // ratio of 2, a 1600 x 1000 window gives a 3200 x 2000 image.
                    result.picture = window->grabWindow();
                    QQuickItem *content = window->contentItem();
                    QJsonArray nodes;
                    for (QQuickItem *node : view->nodes())
                        if (node)
                            nodes.append(describeNode(node, content));
                    QJsonArray connectors;
                    for (QQuickItem *connector : view->connections())
                        if (connector)
                            connectors.append(describeConnector(connector, content));
                    QJsonObject scene;
                    scene.insert(QStringLiteral("list"), options.listUID);
                    scene.insert(QStringLiteral("style"), options.mapStyle);
                    scene.insert(QStringLiteral("nodes"), nodes);
                    scene.insert(QStringLiteral("connectors"), connectors);
                    // Counts the entries described, so null pointers skipped above are not
                    // included.
                    scene.insert(QStringLiteral("nodeCount"), nodes.size());
                    scene.insert(QStringLiteral("connectorCount"), connectors.size());
                    scene.insert(QStringLiteral("treeItemSpacingX"), view->treeItemSpacingX());
                    scene.insert(QStringLiteral("rootNodeUID"), view->rootNodeUID());
                    scene.insert(QStringLiteral("windowWidth"), window->width());
                    scene.insert(QStringLiteral("windowHeight"), window->height());
                    // The "scrollView" key is present only if such an item exists.
                    if (QQuickItem *scroll = window->findChild<QQuickItem *>(QStringLiteral("mapScrollView")))
                        scene.insert(QStringLiteral("scrollView"),
                                     rect(scroll->mapRectToItem(content, QRectF(0, 0, scroll->width(), scroll->height()))));
                    result.scene = scene;
                }
                // Runs after a missed frame too, while view, model and window all still exist.
                view->resetSceneView();
            }
        }
    }
    QSqlDatabase::removeDatabase(kConnection);
    return result;
}

} // namespace TaskViewSnapshot
