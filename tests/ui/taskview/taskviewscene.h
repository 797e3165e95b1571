#pragma once

#include <QStringList>
#include <QVariant>

class QObject;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

// The task view's tests: a container scene with every object the view
// reaches by name, and the UI scale set through the settings.
namespace TaskViewScene {

// Loads the test container into the engine (program QML types and import
// paths included) and makes it the main QML root; its window, not shown,
// or null. Warnings the engine reports are appended to `warnings`.
QQuickWindow *load(QQmlApplicationEngine &engine, QStringList *warnings = nullptr);

// The first object below `root` with that object name.
QQuickItem *find(QObject *root, const char *objectName);

// Writes the UI scale settings ("appUIScaleFactorSource", "appUIScaleFactor").
void setUIScale(const QVariant &source, const QVariant &factor);

} // namespace TaskViewScene
