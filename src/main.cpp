#include "app/appcontext.h"
#include "app/dbprompt.h"
#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/startupbookkeeping.h"
#include "app/visibleitemdump.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "core/clock.h"
#include "core/weekrule.h"
#include "core/xadebug.h"
#include "data/dbhandler.h"
#include "model/library/projectlistmodel.h"
#include "platform/desktopurlopener.h"
#include "platform/keyringsecretstore.h"
#include "platform/qtfilechooser.h"
#include "platform/desktopentry.h"
#include "platform/shutdownsignals.h"
#include "platform/singleinstance.h"
#include "platform/xdgmailcomposer.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/mainwindow/xamenubarmodel.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/taskview/aiactionmapwidget.h"
#include "ui/taskview/glyphwarmup.h"
#include "ui/theme/themeimageprovider.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QSettings>
#include <QSqlDatabase>
#include <QTranslator>
#include <QVector>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

void setSplashMessage(QQuickView *splashView, const char *text)
{
    if (splashView && splashView->rootObject())
        splashView->rootObject()->setProperty(QmlNames::Splash::displayMessage,
                                              QCoreApplication::translate("main", text));
    processPendingEvents();
}

// From this size on, a file opens without waiting for its integrity check
// (about 4 ms of reading per MiB).
constexpr qint64 kIntegrityCheckAfterOpeningBytes = 8 * 1024 * 1024;

// The sidebar's focus, project and context models, those that exist.
QVector<ProjectListModel *> sidebarModels(MainWindowQMLIntegrated *controller)
{
    QVector<ProjectListModel *> models;
    if (AIActionMapWidget *view = controller->taskView()) {
        for (ProjectListModel *model : {view->focusModel(), view->projectModel(), view->contextModel()})
            if (model)
                models.append(model);
    }
    return models;
}

void fillLibraryCounts(MainWindowQMLIntegrated *controller)
{
    ProjectListModel::setCountsOfNewModelsDeferred(false);
    for (ProjectListModel *model : sidebarModels(controller))
        model->fillDeferredCounts();
    MainWindowQMLIntegrated::markStartupPhase("library-counts-done");
}

// Once the inbox has shown and its counts are in, the task view's container
// draws the glyphs of its faces, so that the first large map does not wait
// for them.
void warmUpGlyphs(MainWindowQMLIntegrated *controller)
{
    if (QObject *root = controller->qmlRoot())
        GlyphWarmup::start(root->findChild<QQuickItem *>(QLatin1String(QmlNames::TaskView::layoutItem)));
}

} // namespace

int main(int argc, char *argv[])
{
    MainWindowQMLIntegrated::markStartupPhase("process");
    std::fprintf(stderr, "starting tallyforge main...\n");
    std::fflush(stderr);
    std::fprintf(stderr, "APP: %s\n", argc > 0 ? argv[0] : "");
    std::fflush(stderr);
    {
        QString path = QString::fromLocal8Bit(argc > 0 ? argv[0] : "");
        path = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
        std::fprintf(stderr, "APP COREPATH MAC: %s\n", path.toUtf8().constData());
        std::fflush(stderr);
    }

    // One program per user: a later start hands its links (or a request to
    // come to the front) to the running one and ends before it touches the
    // database, builds a window or even sets up the application object and
    // the web engine, which take longer than the hand-over itself.
    const QString urlScheme = XAOSXSupport::getFirstURLSchemeFromMainBundle();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QStringList startUrls = SingleInstance::schemeUrls(arguments, urlScheme);
    if (SingleInstance().handOver(startUrls)) {
        std::fprintf(stderr, "Handed over to the running program.\n");
        std::fflush(stderr);
        // Nothing of this start needs tearing down: end without the library
        // clean-up.
        ::_exit(0);
    }

    Clock::cacheLocalZoneRules();

    // These must be set before the application object exists to take effect.
    // The web engine is not loaded here: the first web view of an attachment
    // loads it through its QML module, and the OpenGL context shared between
    // threads that it needs exists from the start. Start-up neither maps its
    // libraries nor sets it up.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to start its sandbox for the root user.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The text caches of the windows grow by a copy kept in memory rather
    // than by drawing the old texture into a larger one: that draw needs a
    // shader program for every cache, which a software OpenGL compiles for
    // tens of milliseconds while the window waits for its frame (the splash
    // and the first frame of the inbox). A user's own setting stands.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_GLYPH_CACHE_WORKAROUND"))
        qputenv("QT_ENABLE_GLYPH_CACHE_WORKAROUND", "1");

    QApplication app(argc, argv);
    std::fprintf(stderr, "CREATED APP.\n");
    std::fflush(stderr);

    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.71.0"));
    QQuickWindow::setDefaultAlphaBuffer(true);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tallyforge.com"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));

    SingleInstance singleInstance;
    (void)singleInstance.listen();
    // Started through the small starter, the desktop entry names it, so a
    // later link is handed over without loading this program.
    QString desktopProgram = qEnvironmentVariable("KESTRUNE_LAUNCHER");
    qunsetenv("KESTRUNE_LAUNCHER");
    if (desktopProgram.isEmpty() || !QFileInfo(desktopProgram).isExecutable())
        desktopProgram = QCoreApplication::applicationFilePath();
    DesktopEntry::ensureSchemeHandler(desktopProgram, urlScheme);

    // The seams below the shell get the desktop's own services.
    DBPrompt prompt;
    UserPrompt::install(&prompt);
    QtFileChooser fileChooser;
    FileChooser::setPlatformChooser(&fileChooser);
    DesktopUrlOpener urlOpener;
    UrlOpener::setDesktopOpener(&urlOpener);
    XdgMailComposer mailComposer;
    MailComposer::setPlatformComposer(&mailComposer);
    KeyringSecretStore keyring;
    SecretStore::setDesktopStore(&keyring);

    // The composition root: what start-up works out and creates is handed
    // to the shell's context, and from there to the objects that need it.
    AppContext &context = AppContext::instance();
    const QString appBaseDirPath = QCoreApplication::applicationDirPath();
    context.setApplicationDirPath(appBaseDirPath);
    QCoreApplication::addLibraryPath(appBaseDirPath + QStringLiteral("/../PlugIns"));
    QCoreApplication::addLibraryPath(appBaseDirPath + QStringLiteral("/../Resources/qml"));

    QTranslator translator;
    QSettings settings;

    QString activeLocale;
    switch (settings.value(QStringLiteral("appLanguage"), 0).toInt()) {
    case 3:
        activeLocale = QStringLiteral("fr");
        break;
    case 2:
        activeLocale = QStringLiteral("de");
        break;
    case 0:
        if (QLocale::system().language() == QLocale::German)
            activeLocale = QStringLiteral("de");
        else if (QLocale::system().language() == QLocale::French)
            activeLocale = QStringLiteral("fr");
        break;
    default:
        break;
    }
    context.setActiveLocale(activeLocale);
    // Weeks start where the date picker of this language starts them.
    WeekRule::setFirstDayOfWeek(XATheme::firstDayOfWeekFor(activeLocale));
    if (!activeLocale.isEmpty()) {
        // A missing translation leaves the interface in English.
        (void)translator.load(QStringLiteral("tallyforge_") + activeLocale, QStringLiteral(":/i18n/i18n/"));
        QCoreApplication::installTranslator(&translator);
    }

    QFontDatabase::addApplicationFont(QStringLiteral(":/f1/fonts/opensans/OpenSans-Regular-webfont.ttf"));
    context.setApplicationFontFamily(QFontDatabase().families().contains(QStringLiteral("Helvetica Neue"))
                                         ? QStringLiteral("Helvetica Neue")
                                         : QStringLiteral("Helvetica"));

    // The first start writes the default look before anything reads it, so
    // the first start looks like every later start with the same settings.
    StartupBookkeeping::update(settings);

    // The long-lived objects live until the process ends.
    auto *theme = new XATheme();
    context.setTheme(theme);
    auto *globalsHandler = new XAGlobalsHandler();
    context.setGlobalsHandler(globalsHandler);
    auto *mydayHandler = new XAMyDayHandler();
    MyDayViewHost myDayHost;
    myDayHost.setHandler(mydayHandler);
    context.setPreferencesHandler(new PreferencesHandler());

    // One theme for every scene and for C++; it follows preset switches, a
    // new UI scale and the interface language.
    registerKestruneQmlTypes(theme);
    theme->followPreferences(context.preferencesHandler());
    VisibleItemDump::startIfRequested(&app);

    MainWindowQMLIntegrated::markStartupPhase("application");
    auto *mainController = new MainWindowQMLIntegrated();
    // The inbox comes first: the sidebar models made during start-up show
    // their rows without the task counts, which follow the first frame.
    ProjectListModel::setCountsOfNewModelsDeferred(true);
    QObject::connect(mainController, &MainWindowQMLIntegrated::startupFinished, mainController,
                     [mainController] {
                         // The counts are read in another thread while the
                         // first frame is drawn, and filled in after it.
                         for (ProjectListModel *model : sidebarModels(mainController))
                             model->readDeferredCountsAhead();
                         // The start-up benchmark's mark of the inbox drawn.
                         mainController->runAfterFirstFrame(
                             [] { MainWindowQMLIntegrated::markStartupPhase("first-frame"); });
                         mainController->runAfterFirstFrame([mainController] {
                             fillLibraryCounts(mainController);
                             warmUpGlyphs(mainController);
                         });
                     });

    const double s = uiScaleFactor();
    const QString productLabel = QStringLiteral("Kestrune:Me 4");

    // The database file's integrity check runs while the splash screen is
    // drawn; opening the file below takes its outcome. A large file opens
    // without it: its check runs once the window shows, and a damaged file
    // then takes no more changes and the user is told.
    DBHandler *dbHandler = new DBHandler();
    dbHandler->setIntegrityCheckAfterOpening(kIntegrityCheckAfterOpeningBytes);
    dbHandler->startIntegrityCheckAhead();
    QObject::connect(dbHandler, &DBHandler::integrityCheckSettled, dbHandler,
                     [] { MainWindowQMLIntegrated::markStartupPhase("integrity-checked"); });
    QObject::connect(mainController, &MainWindowQMLIntegrated::startupFinished, dbHandler,
                     &DBHandler::settleIntegrityCheckAfterOpening, Qt::QueuedConnection);

    XAQMLHelper qmlHelper;
    // The splash shows in the main window's engine: a second engine would
    // resolve the same modules and types again (about 50 ms) only to be
    // thrown away with the splash.
    auto *engine = new QQmlApplicationEngine();
    qmlHelper.setAppImportPath(engine);
    ThemeImageProvider::install(engine);
    auto *splashView = new QQuickView(engine, nullptr);
    splashView->rootContext()->setContextProperty(QLatin1String(QmlNames::Splash::globalsHandler), globalsHandler);
    XADebug() << "splashView->engine()->pluginPathList(): " << splashView->engine()->pluginPathList();
    XADebug() << "splashView->engine()->importPathList(): " << splashView->engine()->importPathList();
    QObject::connect(splashView, &QQuickView::statusChanged, mainController, &MainWindowQMLIntegrated::splashQMLStatusChanged);
    splashView->setSource(QUrl(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml")));
    // The main window's types and those of its task container are read in
    // the engine's loader thread while the splash shows and the database
    // opens: the window's own load, on this thread, then finds them read
    // instead of waiting for them. Only the reading moves; the objects are
    // made as before.
    const QUrl mainWindowUrl(QStringLiteral("qrc:///QMLUI/mainOSX.qml"));
    auto mainWindowTypes = std::make_unique<QQmlComponent>(engine, mainWindowUrl, QQmlComponent::Asynchronous);
    auto containerTypes = std::make_unique<QQmlComponent>(
        engine, mainWindowUrl.resolved(QUrl(QStringLiteral("Map/MapExtContainer.qml"))), QQmlComponent::Asynchronous);
    splashView->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    processPendingEvents();
    {
        const int width = int(517 * s);
        const int height = int(210 * s);
        const QRect screen = splashView->screen() ? splashView->screen()->geometry() : QRect(0, 0, 1440, 900);
        splashView->setGeometry((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
    }
    splashView->setResizeMode(QQuickView::SizeRootObjectToView);
    if (QQuickItem *root = splashView->rootObject())
        root->setProperty(QmlNames::Splash::productLabel, productLabel);
    splashView->show();
    processPendingEvents();

    std::fprintf(stderr, "INSTANTIATE DATABASE AND OPEN CONNECTION\n");
    std::fflush(stderr);
    setSplashMessage(splashView, QT_TRANSLATE_NOOP("main", "Establishing Database Connections..."));
    if (!dbHandler->createAndOpenMasterDBConnection()) {
        // No window exists yet to ask in: the reason goes to the terminal.
        std::fprintf(stderr, "The database could not be opened: %s\n", dbHandler->lastError().toUtf8().constData());
        // The types still being read: the loader thread stops while the
        // application object exists (see the end of main).
        mainWindowTypes.reset();
        containerTypes.reset();
        delete splashView;
        delete engine;
        return -1;
    }
    context.setDatabase(dbHandler->connection());
    MainWindowQMLIntegrated::markStartupPhase("database-open");
    std::fprintf(stderr, "INSTANTIATE DATABASE AND OPEN CONNECTION.\n");
    std::fflush(stderr);

    // The My Day window is a scene of its own: unless it comes back open,
    // it is made after the inbox's first frame and its counts, which do not
    // need it (about a quarter of a second on the GUI thread), or at once
    // when the user asks for it before.
    mainController->initMyDayViewController(mydayHandler);
    if (settings.value(QStringLiteral("restoreStateMyDayViewOnStartup"), 0).toInt() == 1) {
        myDayHost.initMyDayView(mainController);
        myDayHost.showMyDayView(QString());
    } else {
        myDayHost.initLater([&myDayHost, mainController] {
            myDayHost.initMyDayView(mainController);
            MainWindowQMLIntegrated::markStartupPhase("my-day-made");
        });
        QObject::connect(
            mainController, &MainWindowQMLIntegrated::startupFinished, mainController,
            [&myDayHost, mainController] {
                mainController->runAfterFirstFrame([&myDayHost] { myDayHost.makePendingView(); });
            },
            Qt::QueuedConnection);
    }
    processPendingEvents();

    auto *osxSupport = new XAOSXSupport(nullptr, 0, false);
    myDayHost.setOSXSupport(osxSupport);
    QObject::connect(osxSupport, &XAOSXSupport::eventStoreDidChange, mydayHandler, &XAMyDayHandler::eventStoreDidChangeInfo);
    osxSupport->registerAppDelegates();
    myDayHost.initCalendarAccess();
    processPendingEvents();

    setSplashMessage(splashView, QT_TRANSLATE_NOOP("main", "Loading Resources..."));
    setSplashMessage(splashView, QT_TRANSLATE_NOOP("main", "Loading Preferences..."));
    setSplashMessage(splashView, QT_TRANSLATE_NOOP("main", "Setting up the main window..."));

    mainController->setEngine(engine);
    XADebug() << "mainController->engine()->pluginPathList(): " << engine->pluginPathList();
    XADebug() << "mainController->engine()->importPathList(): " << engine->importPathList();
    QObject::connect(engine, &QQmlApplicationEngine::objectCreated, mainController, &MainWindowQMLIntegrated::mainQMLObjectCreated);
    mainController->setSplashView(splashView);

    const QRect windowRect = MainWindowQMLIntegrated::getWindowRectFromSettings();
    QQmlContext *rootContext = engine->rootContext();
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::showOnStartup), mainController->windowShowFrameOnStartup());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::showAsVibrancy), mainController->windowEnableVibrancy());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::windowTopInset), mainController->windowTopInset());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::windowX), windowRect.x());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::windowY), windowRect.y());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::windowWidth), windowRect.width());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::windowHeight), windowRect.height());
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::globalsHandler), globalsHandler);
    rootContext->setContextProperty(QLatin1String(QmlNames::MainWindow::menuBarModel),
                                    QVariant::fromValue<QObject *>(mainController->menuBarModel()));

    engine->load(mainWindowUrl);
    mainWindowTypes.reset();
    containerTypes.reset();

    delete splashView;
    splashView = nullptr;

    if (!qmlRootItem()) {
        std::fprintf(stderr, "The main window could not be loaded.\n");
        return -1;
    }
    // A logout or Ctrl+C shuts down in the same order as Quit. Caught from
    // before the window is announced: whoever waits for that line (a
    // session manager, a script) may ask the program to end at once, and
    // the request waits in the socket until the event loop reads it.
    ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &ShutdownSignals::shutdownRequested, mainController,
                     &MainWindowQMLIntegrated::closingAppWindow);
    MainWindowQMLIntegrated::markStartupPhase("main-window-loaded");
    std::fprintf(stderr, "MAIN WINDOW LOADED.\n");
    std::fflush(stderr);

    // Notices of the database opening (the default file replaced a missing
    // one) wait for the main window.
    QTimer::singleShot(0, &app, &DBPrompt::showPendingNotices);

    // Links the program was started with wait until the window is ready;
    // a later start's request to come to the front raises it.
    QObject::connect(
        mainController, &MainWindowQMLIntegrated::startupFinished, &singleInstance,
        [&singleInstance, startUrls] { singleInstance.announce(startUrls); }, Qt::QueuedConnection);
    QObject::connect(&singleInstance, &SingleInstance::raiseRequested, mainController,
                     &MainWindowQMLIntegrated::bringToFront);

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
        // The models of the shown lists live until the process ends and keep
        // the connection referenced: closing it here lets the database file
        // fold its write-ahead log back in.
        AppContext::instance().database().close();
    });
    const int code = app.exec();
    if (mainController->hasShutDown()) {
        // The ordered shutdown stored what the user made (the pending edit,
        // the notes, the settings) and the database was closed when the
        // event loop ended. Destroying a large scene node by node would
        // keep a closed program alive for seconds; the system takes its
        // memory back at once.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    }
    // The engine's QML loader thread must stop while the application object
    // still exists: a component still loading when a shutdown signal came
    // would otherwise ask for the application's paths during exit.
    delete engine;
    return code;
}
