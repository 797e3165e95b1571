/*
 * Sets up the program's QML surroundings for a benchmark and reads process figures from Linux's
 * /proc. prepareQml puts a font and a theme into the shared AppContext only where they are
 * missing, so it can run for one engine after another; loadWindow and Container both call it
 * before they load any QML. Container then waits for its content and for the exposed window before
 * it binds the view to them.
 */
#include "benchscene.h"

#include "app/appcontext.h"
#include "app/xaglobals.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "model/tasks/actionmodel.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/glyphwarmup.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace BenchScene {

namespace {

// Container finds the Loader by this objectName, so the two strings must stay the same.
const QByteArray kContainerWindow = QByteArrayLiteral(
    "import QtQuick 2.12\n"
    "import QtQuick.Window 2.12\n"
    "Window {\n"
    "    width: 1600; height: 1000; visible: true\n"
    "    Loader {\n"
    "        objectName: \"applicationWindowLoader_\"\n"
    "        anchors.fill: parent\n"
    "        source: \"qrc:/QMLUI/Map/MapExtContainer.qml\"\n"
    "    }\n"
    "}\n");


} // namespace

void prepareQml(QQmlApplicationEngine &engine)
{
    AppContext &context = AppContext::instance();
    if (context.applicationFontFamily().isEmpty())
        context.setApplicationFontFamily(QStringLiteral("Helvetica"));
    if (!context.theme())
        context.setTheme(new XATheme());
    registerKestruneQmlTypes(context.theme());
    XAQMLHelper().setAppImportPath(&engine);
}

QQuickWindow *loadWindow(QQmlApplicationEngine &engine, const QByteArray &qml, const QUrl &url)
{
    prepareQml(engine);
    engine.loadData(qml, url);
    return engine.rootObjects().isEmpty() ? nullptr
                                          : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
}

Container::Container(const QUrl &url)
    : engine(std::make_unique<QQmlApplicationEngine>())
{
    prepareQml(*engine);
    // The container's colours come from the theme's files, as on a start.
    AppContext::instance().theme()->reload();
    engine->loadData(kContainerWindow, url);
    window = engine->rootObjects().isEmpty() ? nullptr
                                             : qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    // Without a window the view is never made, so a caller checks window before it uses view.
    if (!window)
        return;
    setQMLRootItem(window);
    auto *loader = window->findChild<QQuickItem *>(QStringLiteral("applicationWindowLoader_"));
    // The result is not looked at: after 10 seconds without an item the set-up goes on.
    waitFor([loader] { return loader && loader->property("item").value<QObject *>(); }, 10000);
    waitFor([this] { return window->isExposed(); }, 10000);
    view = std::make_unique<AIActionMapWidget>();
    view->startupFinised();
    view->initSceneView(engine.get(), window);
    view->setReadOnlyMode(false);
    view->setScaleFactor(1.0, false);
    // A started program draws the glyphs of its faces once after its first
    // frame, long before a list is chosen; the container here does so before
    // any figure is taken.
    if (auto *warmup = window->findChild<QQuickItem *>(QStringLiteral("glyphWarmup"))) {
        GlyphWarmup::start(window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")));
        // An item may be invisible before it has drawn anything, so calls must have risen as well.
        waitFor([warmup] { return warmup->property("calls").toInt() > 0 && !warmup->isVisible(); }, 10000);
    }
}

// The view goes before the model it shows and the engine whose items it
// holds.
Container::~Container()
{
    // Afterwards the members go in reverse order of declaration: the model first, the engine last.
    view.reset();
}

double processMegabytes(const char *field, qint64 pid)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // field needs its colon. For "VmRSS:   204800 kB" the rest is trimmed to "204800 kB", its
        // first word is 204800, and 1024 kB to the MiB gives 200.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

double residentMegabytes()
{
    return processMegabytes("VmRSS:");
}

double peakMegabytes()
{
    return processMegabytes("VmHWM:");
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Linux takes a 5 here as the order to set VmHWM back to the present resident size.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0).toDouble() : 0;
}

} // namespace BenchScene
