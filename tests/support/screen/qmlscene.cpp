#include "support/screen/qmlscene.h"

#include "app/appcontext.h"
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
    engine.load(QUrl(QStringLiteral("qrc:///QMLUI/mainOSX.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return nullptr;
    setQMLRootItem(window);
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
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
