#pragma once

#include <QString>

class QObject;
class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

namespace kestrune::test {

// Registers the theme singleton once per process, as start-up does.
void registerTheme();

// Loads the main scene (resources of the QML library must be linked in) with
// the context properties start-up publishes, makes it the main root and
// waits until its window is exposed and active. Null on failure.
QQuickWindow *loadMainScene(QQmlApplicationEngine &engine);

// The first item below `root` (at any depth, following visual children)
// with this object name.
QQuickItem *findItem(QQuickItem *root, const QString &objectName);

} // namespace kestrune::test
