/*
 * Keeps the desktop state of a window in members and connects two outside services: the calendar
 * store and the links received by SingleInstance. Switching the store on creates it through the
 * installed maker or, without one, as a LinuxCalendarStore; switching it off only hides it from
 * globalEventStore. Links reach customURLSchemeTriggered after registerURLHandler has been called
 * while a SingleInstance exists. The full-screen methods act on the window given to
 * enableFullScreenSupport, or else on the constructor's window.
 */
#include "platform/xaosxsupport.h"

#include "core/xadebug.h"
#include "platform/linuxcalendarstore.h"
#include "platform/singleinstance.h"

#include <QWindow>

namespace {
// A function-local static is built on first use, so a maker can be set at any point without
// depending on the order in which globals are initialised.
XAOSXSupport::EventStoreMaker &eventStoreMaker()
{
    static XAOSXSupport::EventStoreMaker maker;
    return maker;
}
} // namespace

void XAOSXSupport::setEventStoreMaker(EventStoreMaker maker)
{
    eventStoreMaker() = std::move(maker);
}

// An explicit parent takes precedence over the window as owner; with both null the object has no
// parent and the caller must delete it.
XAOSXSupport::XAOSXSupport(QWindow *window, int mode, bool registerHandlers, QObject *parent)
    : QObject(parent ? parent : static_cast<QObject *>(window))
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
    if (on && !m_eventStore) {
        const EventStoreMaker &maker = eventStoreMaker();
        // A maker that returns null is not replaced by the desktop's store. The member then stays
        // empty, so the next switch-on asks the maker again.
        m_eventStore = maker ? maker() : std::make_unique<LinuxCalendarStore>();
    }
    m_eventStoreEnabled = on;
}

CalendarStore *XAOSXSupport::globalEventStore() const
{
    // Switching access off and on again yields the same store object, so pointers handed out
    // earlier stay valid for as long as this object lives.
    return m_eventStoreEnabled ? m_eventStore.get() : nullptr;
}

void XAOSXSupport::setVibrancyForWindow(QWindow *window, int vibrancyStyle, bool showTitle)
{
    XADebug() << "XAOSXSupport::setVibrancyForWindow" << window << vibrancyStyle << showTitle;
}

QString XAOSXSupport::getFirstURLSchemeFromMainBundle()
{
    return QString::fromLatin1(HandOver::urlScheme);
}

bool XAOSXSupport::isMacOSX10Plus()
{
    return false;
}

bool XAOSXSupport::isMacOSX13Plus()
{
    return false;
}

bool XAOSXSupport::hasFullScreenSupport()
{
    return true;
}

QObject *XAOSXSupport::validationObject() const
{
    return m_validationObject;
}

void XAOSXSupport::setValidationObject(QObject *object)
{
    m_validationObject = object;
}

void XAOSXSupport::enableFullScreenSupport(QWindow *window)
{
    m_fullScreenWindow = window;
}

void XAOSXSupport::enableVisibleOnAllSpacesSupport(QObject *window)
{
    // One desktop at a time here: nothing follows the active Space.
    Q_UNUSED(window)
}

void XAOSXSupport::registerURLHandler(const QString &scheme)
{
    // Links of the scheme arrive through the single running instance: the
    // desktop starts the program with them, and a later start hands them
    // over.
    m_urlScheme = scheme;
    SingleInstance *instance = SingleInstance::instance();
    // The scheme is stored before this test, so a second call changes the filter without adding a
    // second connection, which would emit each link twice. Without an instance the flag stays
    // false, and a later call can still connect.
    if (!instance || m_urlHandlerConnected)
        return;
    m_urlHandlerConnected = true;
    // Passing this as the context ends the connection when the object is destroyed. The scheme is
    // read when a link arrives, so the latest registered one counts.
    connect(instance, &SingleInstance::urlReceived, this, [this](const QUrl &url) {
        if (url.scheme().compare(m_urlScheme, Qt::CaseInsensitive) == 0)
            emit customURLSchemeTriggered(url);
    });
}

QString XAOSXSupport::registeredURLScheme() const
{
    return m_urlScheme;
}

void XAOSXSupport::initStatusBarItemPopover()
{
    m_statusItemCreated = true;
}

void XAOSXSupport::startActivityWithUID(const QString &uid, const QString &viewtype)
{
    updateActivityWithUID(uid, viewtype);
}

void XAOSXSupport::updateActivityWithUID(const QString &uid, const QString &viewtype)
{
    m_activityUID = uid;
    m_activityViewType = viewtype;
}

QString XAOSXSupport::activityUID() const
{
    return m_activityUID;
}

QString XAOSXSupport::activityViewType() const
{
    return m_activityViewType;
}

void XAOSXSupport::setMainWindowFullSizeStyle()
{
    // The window manager draws the title bar; the title stays visible.
}

bool XAOSXSupport::appInFullScreenMode() const
{
    // The QPointer turns null when its window is destroyed, and the constructor's window is used
    // again.
    QWindow *window = m_fullScreenWindow ? m_fullScreenWindow.data() : m_window.data();
    return window && window->windowState() == Qt::WindowFullScreen;
}

void XAOSXSupport::escapeFullScreenMode()
{
    QWindow *window = m_fullScreenWindow ? m_fullScreenWindow.data() : m_window.data();
    // The state is checked first because showNormal() would also restore a maximised window.
    if (window && window->windowState() == Qt::WindowFullScreen)
        window->showNormal();
}

void XAOSXSupport::setToolbarSpacerWidth(int width)
{
    m_toolbarSpacerWidth = width;
}

int XAOSXSupport::toolbarSpacerWidth() const
{
    return m_toolbarSpacerWidth;
}
