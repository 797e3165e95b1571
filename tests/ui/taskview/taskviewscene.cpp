/*
 * Builds the QML scene for the task view's tests in an engine that belongs to the caller, with
 * name lookup and the scale settings beside it. The window handed out is one of the engine's root
 * objects, so it lives no longer than the engine.
 */
#include "taskviewscene.h"

#include "app/xaglobals.h"
#include "support/screen/qmlscene.h"

#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

namespace TaskViewScene {

QQuickWindow *load(QQmlApplicationEngine &engine, QStringList *warnings)
{
    kestrune::test::registerTheme();
    kestrune::test::addImportPaths(engine);
    if (warnings) {
        // Connected ahead of the load, so warnings raised while loading are caught too. The lambda
        // keeps the bare pointer: the list must outlive the engine.
        QObject::connect(&engine, &QQmlEngine::warnings, &engine, [warnings](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings->append(error.toString());
        });
    }
    engine.load(QUrl(QStringLiteral("qrc:/taskviewtest/TestMapContainer.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window)
        setQMLRootItem(window);
    return window;
}

QQuickItem *find(QObject *root, const char *objectName)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}

void setUIScale(const QVariant &source, const QVariant &factor)
{
    QSettings settings;
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), source);
    settings.setValue(QStringLiteral("appUIScaleFactor"), factor);
}

} // namespace TaskViewScene
