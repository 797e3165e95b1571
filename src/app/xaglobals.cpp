/*
 * Holds the process-wide pointers and strings and hands them out through plain accessors. Nothing
 * here creates or deletes the objects; an accessor returns whatever was last stored, null or empty
 * before that. The QML root clears itself when its object is destroyed, the other pointers do not.
 */
#include "app/xaglobals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

QString appBaseDirPath;
QString _applicationFontFamily;
QString _activeLocale;
XATheme *_xaTheme = nullptr;
XAGlobalsHandler *_xaGlobalsHandler = nullptr;
XAMyDayHandler *_mydayHandler = nullptr;
PreferencesHandler *_preferencesHandler = nullptr;
MainWindowQMLIntegrated *_mainController = nullptr;
QQuickView *_splashView = nullptr;
QQuickView *_mydayView = nullptr;
XAOSXSupport *_osxSupport = nullptr;

namespace {
// Guarded: a test scene may be destroyed while the pointer is still set.
QPointer<QObject> s_qmlRootItem;
// Not guarded: it keeps its value when the window is destroyed, so it has to be set to null by
// then.
MyDayWindow *s_myDayWindow = nullptr;
}

QString applicationDirPath() { return appBaseDirPath; }
QString applicationBaseFont() { return _applicationFontFamily; }
QString globalActiveLocale() { return _activeLocale; }
XATheme *xaTheme() { return _xaTheme; }
XAGlobalsHandler *xaGlobalsHandler() { return _xaGlobalsHandler; }
XAMyDayHandler *mydayHandler() { return _mydayHandler; }
PreferencesHandler *preferencesHandler() { return _preferencesHandler; }

void setQMLRootItem(QObject *root)
{
    s_qmlRootItem = root;
}

QObject *qmlRootItem()
{
    return s_qmlRootItem.data();
}

void setMyDayWindow(MyDayWindow *window)
{
    s_myDayWindow = window;
}

MyDayWindow *myDayWindow()
{
    return s_myDayWindow;
}

bool globalSettingsViewIsVisible()
{
    return false;
}

QString globalShortVersionString()
{
    // With the name "Demo", version "5.2.1" gives "Demo 5.2" and "5" gives "Demo 5".
    // StartupBookkeeping compares this text to notice a new version.
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    QString text = QCoreApplication::applicationName() + QLatin1Char(' ') + parts.value(0);
    if (parts.size() > 1)
        text += QLatin1Char('.') + parts.at(1);
    return text;
}
