#pragma once

#include "core/uiscale.h"

#include <QString>

class QObject;
class QQuickItem;
class QQuickView;
class XATheme;
class XAGlobalsHandler;
class XAMyDayHandler;
class PreferencesHandler;
class MainWindowQMLIntegrated;
class XAOSXSupport;
class MyDayWindow;

// Process-wide singletons and start-up values. main() fills them once; every
// other unit reaches them through these accessors instead of having them
// handed down.
extern QString appBaseDirPath;
extern QString _applicationFontFamily;
extern QString _activeLocale;
extern XATheme *_xaTheme;
extern XAGlobalsHandler *_xaGlobalsHandler;
extern XAMyDayHandler *_mydayHandler;
extern PreferencesHandler *_preferencesHandler;
extern MainWindowQMLIntegrated *_mainController;
extern QQuickView *_splashView;
extern QQuickView *_mydayView;
extern XAOSXSupport *_osxSupport;

QString applicationDirPath();
QString applicationBaseFont();
QString globalActiveLocale();
XATheme *xaTheme();
XAGlobalsHandler *xaGlobalsHandler();
XAMyDayHandler *mydayHandler();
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
