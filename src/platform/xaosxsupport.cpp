#include "platform/xaosxsupport.h"

#include "app/xadebug.h"

XAOSXSupport::XAOSXSupport(QWindow *window, int mode, bool registerHandlers, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    Q_UNUSED(mode)
    Q_UNUSED(registerHandlers)
}

void XAOSXSupport::registerAppDelegates()
{
    XADebug() << "XAOSXSupport::registerAppDelegates";
    m_delegatesRegistered = true;
}

void XAOSXSupport::enableGlobalEventStore(bool on)
{
    XADebug() << "XAOSXSupport::enableGlobalEventStore" << on;
    m_eventStoreEnabled = on;
}

void *XAOSXSupport::globalEventStore() const
{
    // No calendar store exists until the calendar bridge provides one.
    return nullptr;
}
