#include "app/preferenceshandler.h"

#include "app/xadebug.h"

PreferencesHandler::PreferencesHandler(QObject *parent)
    : QObject(parent)
{
}

void PreferencesHandler::applyTheme(const QString &name, bool applyNow)
{
    XADebug() << "PreferencesHandler::applyTheme" << name << applyNow;
}
