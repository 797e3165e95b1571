#pragma once

#include <QList>
#include <QString>

class QObject;
class QQmlApplicationEngine;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class XATheme;

namespace kestrune::test {

// The theme of the test process, made and registered with the program's QML
// types on first use, as start-up does; every engine shares it. Each call
// reads the look settings again, so a test that changed them sees them.
XATheme *theme();
void registerTheme();

// Adds the program's QML module folders, as the program's engines have them.
void addImportPaths(QQmlEngine &engine);

// Loads the main scene (resources of the QML library must be linked in) with
// the context properties start-up publishes, makes it the main root and
// waits until its window is exposed and active. Null on failure.
QQuickWindow *loadMainScene(QQmlApplicationEngine &engine);

// Makes what the task view container makes only after start-up (the task
// inspector and the settings panels), as the main window asks for it then.
void preloadPanels(QQuickItem *layout);

// The first item below `root` (at any depth, following visual children)
// with this object name.
QQuickItem *findItem(QQuickItem *root, const QString &objectName);
// Every item below root with that object name, in the order of the item tree.
QList<QQuickItem *> findItems(QQuickItem *root, const QString &objectName);

// The first item below `root` whose "text" property is exactly `text`.
QQuickItem *findItemWithText(QQuickItem *root, const QString &text);

} // namespace kestrune::test
