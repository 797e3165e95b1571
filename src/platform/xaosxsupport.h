#pragma once

#include <QObject>

#include <memory>

class CalendarStore;
class QWindow;

// The desktop-integration object. It owns the system calendar store while
// calendar access is switched on.
class XAOSXSupport : public QObject
{
    Q_OBJECT
public:
    XAOSXSupport(QWindow *window, int mode, bool registerHandlers, QObject *parent = nullptr);
    ~XAOSXSupport() override;

    void registerAppDelegates();
    void enableGlobalEventStore(bool on);
    // Null while calendar access is switched off.
    CalendarStore *globalEventStore() const;

    // Translucent window backgrounds do not exist on this desktop: windows
    // keep the transparent background their scene draws.
    static void setVibrancyForWindow(QWindow *window, int vibrancyStyle, bool showTitle);

signals:
    void eventStoreDidChange();

private:
    QWindow *m_window = nullptr;
    bool m_delegatesRegistered = false;
    bool m_eventStoreEnabled = false;
    std::unique_ptr<CalendarStore> m_eventStore;
};
