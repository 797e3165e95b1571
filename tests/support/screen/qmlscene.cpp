#include "support/screen/qmlscene.h"

#include "app/appcontext.h"
#include "app/preferenceshandler.h"
#include "app/qmlnames.h"
#include "app/xaglobals.h"
#include "app/xaqmlhelper.h"
#include "app/xatheme.h"
#include "ui/mainwindow/qmltyperegistry.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace kestrune::test {

XATheme *theme()
{
    // Start-up names the base family before it makes the theme.
    AppContext &context = AppContext::instance();
    if (context.applicationFontFamily().isEmpty())
        context.setApplicationFontFamily(QStringLiteral("Helvetica"));
    if (!context.theme())
        context.setTheme(new XATheme());
    registerKestruneQmlTypes(context.theme());
    context.theme()->reload();
    return registeredQmlTheme();
}

void registerTheme()
{
    (void)theme();
}

void addImportPaths(QQmlEngine &engine)
{
    XAQMLHelper().setAppImportPath(&engine);
}

QQuickWindow *loadMainScene(QQmlApplicationEngine &engine)
{
    registerTheme();
    addImportPaths(engine);
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::windowX), QVariant(0));
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::windowY), QVariant(0));
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::windowWidth), 800);
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::windowHeight), 600);
    // Shown at once: no controller is there to show it after start-up.
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::showOnStartup), true);
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::showAsVibrancy), false);
    // A QVariant, not the literal: a plain 0 takes the QObject * overload and
    // the window's int property would be handed a null object.
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::windowTopInset), QVariant(0));
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::globalsHandler), QVariant::fromValue<QObject *>(nullptr));
    for (const char *name : {QmlNames::MainWindow::handler, QmlNames::MainWindow::focusSelectionModel,
                             QmlNames::MainWindow::projectSelectionModel, QmlNames::MainWindow::contextSelectionModel})
        context->setContextProperty(QLatin1String(name), QVariant::fromValue<QObject *>(nullptr));
    // The settings panels read and write the preferences as the program's do;
    // the handler keeps nothing of its own, so one per scene is the program's.
    context->setContextProperty(QLatin1String(QmlNames::MainWindow::preferencesHandler),
                                QVariant::fromValue<QObject *>(new PreferencesHandler(&engine)));
    engine.load(QUrl(QStringLiteral("qrc:///QMLUI/mainOSX.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return nullptr;
    setQMLRootItem(window);
    // The task view container, as the controller has it loaded.
    QMetaObject::invokeMethod(window, "loadMapExtContainer");
    // The first scene of a process compiles the whole container: on a busy
    // machine that takes longer than the test library's five seconds. The
    // waits end as soon as the scene is there; CTest bounds the rest.
    constexpr int kSceneWait = 60000;
    auto *loader = window->findChild<QQuickItem *>(QStringLiteral("applicationWindowLoader_"));
    if (!loader
        || !QTest::qWaitFor([loader] { return loader->property("item").value<QObject *>() != nullptr; }, kSceneWait))
        return nullptr;
    loader->setVisible(true);
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window, kSceneWait))
        return nullptr;
    return window;
}

void preloadPanels(QQuickItem *layout)
{
    for (const char *preload :
         {"preloadInspector", "preloadProjectInspector", "preloadContextInspector", "preloadDashboardInspector"})
        QMetaObject::invokeMethod(layout, preload);
}

QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> findItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == objectName)
            found.append(child);
        found += findItems(child, objectName);
    }
    return found;
}

QQuickItem *findItemWithText(QQuickItem *root, const QString &text)
{
    if (!root)
        return nullptr;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = findItemWithText(child, text))
            return found;
    }
    return nullptr;
}

} // namespace kestrune::test
