#include "app/dbprompt.h"
#include "app/preferenceshandler.h"
#include "app/startupbookkeeping.h"
#include "app/xaglobals.h"
#include "app/xaglobalshandler.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "core/xadebug.h"
#include "data/dbhandler.h"
#include "data/xadbhelper.h"
#include "platform/desktopurlopener.h"
#include "platform/qtfilechooser.h"
#include "platform/shutdownsignals.h"
#include "platform/xaosxsupport.h"
#include "ui/mainwindow/mainwindowqmlintegrated.h"
#include "ui/mainwindow/qmltyperegistry.h"
#include "ui/panels/mydayviewhost.h"
#include "ui/panels/xamydayhandler.h"
#include "ui/theme/themeimageprovider.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QSettings>
#include <QTranslator>
#include <QtWebEngine/qtwebengineglobal.h>

#include <cstdio>
#include <unistd.h>

namespace {

QObject *xaThemeProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    // Each engine owns its own theme instance.
    return new XATheme();
}

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

void setSplashMessage(const char *text)
{
    if (_splashView && _splashView->rootObject())
        _splashView->rootObject()->setProperty("displayMessage", QCoreApplication::translate("main", text));
    processPendingEvents();
}

QFont splashFont(const QString &style, int pixelSize)
{
    QFont font = QFontDatabase().font(QStringLiteral("Helvetica Neue"), style, 11);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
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

    // Without TZ the C library looks at the zone file again for every local
    // time conversion; naming the file once lets it cache the rules, which
    // makes loading thousands of dates several times faster.
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");

    // These must be set before the application object exists to take effect;
    // the embedded web engine needs the shared OpenGL context.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to start its sandbox for the root user.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();

    QApplication app(argc, argv);
    std::fprintf(stderr, "CREATED APP.\n");
    std::fflush(stderr);

    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.71.0"));
    QQuickWindow::setDefaultAlphaBuffer(true);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyforge"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tallyforge.com"));
    QCoreApplication::setApplicationName(QStringLiteral("KestruneMe"));

    // The seams below the shell get the desktop's own services.
    DBPrompt prompt;
    UserPrompt::install(&prompt);
    QtFileChooser fileChooser;
    FileChooser::setPlatformChooser(&fileChooser);
    DesktopUrlOpener urlOpener;
    UrlOpener::setDesktopOpener(&urlOpener);

    appBaseDirPath = QCoreApplication::applicationDirPath();
    QCoreApplication::addLibraryPath(appBaseDirPath + QStringLiteral("/../PlugIns"));
    QCoreApplication::addLibraryPath(appBaseDirPath + QStringLiteral("/../Resources/qml"));

    QTranslator translator;
    QSettings settings;

    switch (settings.value(QStringLiteral("appLanguage"), 0).toInt()) {
    case 3:
        _activeLocale = QStringLiteral("fr");
        break;
    case 2:
        _activeLocale = QStringLiteral("de");
        break;
    case 0:
        if (QLocale::system().language() == QLocale::German)
            _activeLocale = QStringLiteral("de");
        else if (QLocale::system().language() == QLocale::French)
            _activeLocale = QStringLiteral("fr");
        break;
    default:
        break;
    }
    if (!_activeLocale.isEmpty()) {
        // A missing translation leaves the interface in English.
        (void)translator.load(QStringLiteral("tallyforge_") + _activeLocale, QStringLiteral(":/i18n/i18n/"));
        QCoreApplication::installTranslator(&translator);
    }

    QFontDatabase::addApplicationFont(QStringLiteral(":/f1/fonts/opensans/OpenSans-Regular-webfont.ttf"));
    _applicationFontFamily = QFontDatabase().families().contains(QStringLiteral("Helvetica Neue"))
        ? QStringLiteral("Helvetica Neue")
        : QStringLiteral("Helvetica");

    _xaTheme = new XATheme();
    _xaGlobalsHandler = new XAGlobalsHandler();
    _mydayHandler = new XAMyDayHandler();
    _preferencesHandler = new PreferencesHandler();

    qmlRegisterSingletonType<XATheme>("com.tallyforge.XATheme", 1, 0, "XATheme", xaThemeProvider);

    _mainController = new MainWindowQMLIntegrated();

    const double s = uiScaleFactor();
    const QString productLabel = QStringLiteral("Kestrune:Me 4");
    const QColor baseColor(QStringLiteral("#3e84d4"));
    const QFont productLabelFont = splashFont(QStringLiteral("Thin"), int(48 * s));
    const QFont companyFont = splashFont(QStringLiteral("Light"), int(18 * s));
    const QFont infoFont = splashFont(QStringLiteral("Light"), int(14 * s));

    XAQMLHelper qmlHelper;
    _splashView = new QQuickView();
    _splashView->rootContext()->setContextProperty(QStringLiteral("xaGlobalsHandler"), _xaGlobalsHandler);
    qmlHelper.setAppImportPath(_splashView->engine());
    ThemeImageProvider::install(_splashView->engine());
    XADebug() << "splashView->engine()->pluginPathList(): " << _splashView->engine()->pluginPathList();
    XADebug() << "splashView->engine()->importPathList(): " << _splashView->engine()->importPathList();
    QObject::connect(_splashView, &QQuickView::statusChanged, _mainController, &MainWindowQMLIntegrated::splashQMLStatusChanged);
    _splashView->setSource(QUrl(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml")));
    _splashView->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    processPendingEvents();
    {
        const int width = int(517 * s);
        const int height = int(210 * s);
        const QRect screen = _splashView->screen() ? _splashView->screen()->geometry() : QRect(0, 0, 1440, 900);
        _splashView->setGeometry((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
    }
    _splashView->setResizeMode(QQuickView::SizeRootObjectToView);
    if (QQuickItem *root = _splashView->rootObject()) {
        root->setProperty("pixelScaleFactor", s);
        root->setProperty("baseColor", baseColor);
        root->setProperty("productLabel", productLabel);
        root->setProperty("productLabelFont", productLabelFont);
        root->setProperty("startupCompanyFont", companyFont);
        root->setProperty("startupInfoFont", infoFont);
    }
    _splashView->show();
    processPendingEvents();

    std::fprintf(stderr, "INSTANTIATE DATABASE AND OPEN CONNECTION\n");
    std::fflush(stderr);
    setSplashMessage(QT_TRANSLATE_NOOP("main", "Establishing Database Connections..."));
    DBHandler *dbHandler = new DBHandler();
    if (!dbHandler->createAndOpenMasterDBConnection()) {
        // No window exists yet to ask in: the reason goes to the terminal.
        std::fprintf(stderr, "The database could not be opened: %s\n", dbHandler->lastError().toUtf8().constData());
        return -1;
    }
    std::fprintf(stderr, "INSTANTIATE DATABASE AND OPEN CONNECTION.\n");
    std::fflush(stderr);

    registerKestruneQmlTypes();

    initMyDayView(_mainController);
    _mainController->initMyDayViewController(_mydayHandler);
    if (settings.value(QStringLiteral("restoreStateMyDayViewOnStartup"), 0).toInt() == 1)
        globalShowMyDayView(QString());
    processPendingEvents();

    _osxSupport = new XAOSXSupport(nullptr, 0, false);
    QObject::connect(_osxSupport, &XAOSXSupport::eventStoreDidChange, _mydayHandler, &XAMyDayHandler::eventStoreDidChangeInfo);
    _osxSupport->registerAppDelegates();
    initCalendarAccess();
    processPendingEvents();

    setSplashMessage(QT_TRANSLATE_NOOP("main", "Loading Resources..."));
    setSplashMessage(QT_TRANSLATE_NOOP("main", "Loading Preferences..."));
    StartupBookkeeping::update(settings);
    setSplashMessage(QT_TRANSLATE_NOOP("main", "Setting up the main window..."));

    auto *engine = new QQmlApplicationEngine();
    _mainController->setEngine(engine);
    qmlHelper.setAppImportPath(engine);
    ThemeImageProvider::install(engine);
    XADebug() << "mainController->engine()->pluginPathList(): " << engine->pluginPathList();
    XADebug() << "mainController->engine()->importPathList(): " << engine->importPathList();
    QObject::connect(engine, &QQmlApplicationEngine::objectCreated, _mainController, &MainWindowQMLIntegrated::mainQMLObjectCreated);
    _mainController->setSplashView(_splashView);

    const QRect windowRect = MainWindowQMLIntegrated::getWindowRectFromSettings();
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("__showOnStartup"), MainWindowQMLIntegrated::windowShowFrameOnStartup());
    context->setContextProperty(QStringLiteral("__showAsVibrancy"), MainWindowQMLIntegrated::windowEnableVibrancy());
    context->setContextProperty(QStringLiteral("__windowTopInset"), MainWindowQMLIntegrated::windowTopInset());
    context->setContextProperty(QStringLiteral("__x"), windowRect.x());
    context->setContextProperty(QStringLiteral("__y"), windowRect.y());
    context->setContextProperty(QStringLiteral("__width"), windowRect.width());
    context->setContextProperty(QStringLiteral("__height"), windowRect.height());
    context->setContextProperty(QStringLiteral("__xaGlobalsHandler"), _xaGlobalsHandler);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), s);

    engine->load(QUrl(QStringLiteral("qrc:///QMLUI/mainOSX.qml")));

    delete _splashView;
    _splashView = nullptr;

    if (!qmlRootItem()) {
        std::fprintf(stderr, "The main window could not be loaded.\n");
        return -1;
    }
    std::fprintf(stderr, "MAIN WINDOW LOADED.\n");
    std::fflush(stderr);

    // Notices of the database opening (the default file replaced a missing
    // one) wait for the main window.
    QTimer::singleShot(0, &app, &DBPrompt::showPendingNotices);

    ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &ShutdownSignals::shutdownRequested, &app, &QCoreApplication::quit);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
        if (QSettings().value(QStringLiteral("prefBackupFrequencySelection"), 0).toInt() == 1) {
            QString error;
            if (!XADBHelper::backupDatabase(&error))
                std::fprintf(stderr, "Backup at shutdown failed: %s\n", error.toUtf8().constData());
        }
    });
    return app.exec();
}
