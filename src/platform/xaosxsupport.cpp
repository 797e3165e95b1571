#include "platform/xaosxsupport.h"

#include "core/xadebug.h"
#include "platform/linuxcalendarstore.h"

XAOSXSupport::XAOSXSupport(QWindow *window, int mode, bool registerHandlers, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    Q_UNUSED(mode)
    Q_UNUSED(registerHandlers)
}

XAOSXSupport::~XAOSXSupport() = default;

void XAOSXSupport::registerAppDelegates()
{
    XADebug() << "XAOSXSupport::registerAppDelegates";
    m_delegatesRegistered = true;
}

void XAOSXSupport::enableGlobalEventStore(bool on)
{
    XADebug() << "XAOSXSupport::enableGlobalEventStore" << on;
    // The store is kept once made: a holder that has not yet been told that
    // access is off must not be left with a dangling pointer.
    if (on && !m_eventStore)
        m_eventStore = std::make_unique<LinuxCalendarStore>();
    m_eventStoreEnabled = on;
}

CalendarStore *XAOSXSupport::globalEventStore() const
{
    return m_eventStoreEnabled ? m_eventStore.get() : nullptr;
}

void XAOSXSupport::setVibrancyForWindow(QWindow *window, int vibrancyStyle, bool showTitle)
{
    XADebug() << "XAOSXSupport::setVibrancyForWindow" << window << vibrancyStyle << showTitle;
}
