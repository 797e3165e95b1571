#include "ui/panels/xamydayhandler.h"

#include "app/xadebug.h"
#include "app/xaglobals.h"

#include <QSettings>
#include <QtGlobal>

XAMyDayHandler::XAMyDayHandler(QObject *parent)
    : QObject(parent)
{
}

void XAMyDayHandler::setRootObject(QQuickItem *root)
{
    m_root = root;
}

void XAMyDayHandler::setMainWindowController(QObject *controller)
{
    m_mainWindowController = controller;
}

void XAMyDayHandler::setPrivateCloudSyncController(QObject *controller)
{
    m_cloudSyncController = controller;
}

void XAMyDayHandler::setEventStore(void *store)
{
    m_eventStore = store;
}

int XAMyDayHandler::windowPrefsWidth() const
{
    const double s = uiScaleFactor();
    const int stored = QSettings().value(QStringLiteral("XAMyDayHandlerWindowWidth"), int(640 * s)).toInt();
    return qMax(stored, int(320 * s));
}

int XAMyDayHandler::windowPrefsHeight() const
{
    const double s = uiScaleFactor();
    const int stored = QSettings().value(QStringLiteral("XAMyDayHandlerWindowHeight"), int(460 * s)).toInt();
    return qMax(stored, int(260 * s));
}

void XAMyDayHandler::eventStoreDidChangeInfo()
{
    XADebug() << "XAMyDayHandler::eventStoreDidChangeInfo";
}

void XAMyDayHandler::windowPrefsWidthChanged(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAMyDayHandlerWindowWidth"), width);
    settings.sync();
}

void XAMyDayHandler::windowPrefsHeightChanged(int height)
{
    QSettings settings;
    settings.setValue(QStringLiteral("XAMyDayHandlerWindowHeight"), height);
    settings.sync();
}
