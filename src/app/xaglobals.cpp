#include "app/xaglobals.h"

#include "app/appcontext.h"

#include <QCoreApplication>
#include <QStringList>

QString applicationDirPath() { return AppContext::instance().applicationDirPath(); }
QString applicationBaseFont() { return AppContext::instance().applicationFontFamily(); }
QString globalActiveLocale() { return AppContext::instance().activeLocale(); }
XATheme *xaTheme() { return AppContext::instance().theme(); }
XAGlobalsHandler *xaGlobalsHandler() { return AppContext::instance().globalsHandler(); }
PreferencesHandler *preferencesHandler() { return AppContext::instance().preferencesHandler(); }
void setQMLRootItem(QObject *root) { AppContext::instance().setQmlRootItem(root); }
QObject *qmlRootItem() { return AppContext::instance().qmlRootItem(); }
void setMyDayWindow(MyDayWindow *window) { AppContext::instance().setMyDayWindow(window); }
MyDayWindow *myDayWindow() { return AppContext::instance().myDayWindow(); }

bool globalSettingsViewIsVisible()
{
    return false;
}

QString globalShortVersionString()
{
    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    QString text = QCoreApplication::applicationName() + QLatin1Char(' ') + parts.value(0);
    if (parts.size() > 1)
        text += QLatin1Char('.') + parts.at(1);
    return text;
}
