/*
 * Brings up the main QML window for a test and finds items in it. loadMainScene() registers the
 * theme, publishes the context properties, loads the scene and waits for an active window;
 * findItem() then searches below an item of that scene.
 */
#include "support/qmlscene.h"

#include "app/xaglobals.h"
#include "app/xatheme.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace kestrune::test {

void registerTheme()
{
    // The flag lasts for the whole process, so several test classes can load a scene without
    // registering the type again.
    static bool done = false;
    if (!done) {
        XATheme::registerQmlSingleton();
        done = true;
    }
}

QQuickWindow *loadMainScene(QQmlApplicationEngine &engine)
{
    registerTheme();
    QQmlContext *context = engine.rootContext();
    // Set before load(), since the scene's bindings are evaluated while it loads and would find
    // these names undefined.
    context->setContextProperty(QStringLiteral("__x"), QVariant(0));
    context->setContextProperty(QStringLiteral("__y"), QVariant(0));
    context->setContextProperty(QStringLiteral("__width"), 800);
    context->setContextProperty(QStringLiteral("__height"), 600);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    engine.load(QUrl(QStringLiteral("qrc:///QMLUI/mainOSX.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    // Takes the engine's first root, so the engine should not have loaded anything before. The
    // engine owns the window, so the pointer is valid only while the engine lives.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return nullptr;
    setQMLRootItem(window);
    window->requestActivate();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Searches depth first and never tests root itself. If the first child contains a match and the
// second child is one, the nested item wins.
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

} // namespace kestrune::test
