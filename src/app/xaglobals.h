#pragma once

#include "core/uiscale.h"

#include <QString>

class QObject;
class MyDayWindow;
class PreferencesHandler;
class XAGlobalsHandler;
class XATheme;

// The free accessors of the process-wide values and objects. Each reads the
// AppContext that main() fills; code that can be handed the object itself
// takes it from its owner instead.
QString applicationDirPath();
QString applicationBaseFont();
QString globalActiveLocale();
XATheme *xaTheme();
XAGlobalsHandler *xaGlobalsHandler();
PreferencesHandler *preferencesHandler();

// The main scene's root. It is an application window, not an item, so it is
// kept as a QObject; null until the main QML root exists.
void setQMLRootItem(QObject *root);
QObject *qmlRootItem();

// The My Day window, once the panels have made it; null before. Not owned.
void setMyDayWindow(MyDayWindow *window);
MyDayWindow *myDayWindow();

bool globalSettingsViewIsVisible();
QString globalShortVersionString();
