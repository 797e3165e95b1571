#pragma once

#include <QObject>

class QWindow;

// The desktop-integration object. On this platform the system calendar store
// is provided by the calendar bridge once calendar access is switched on.
class XAOSXSupport : public QObject
{
    Q_OBJECT
public:
    XAOSXSupport(QWindow *window, int mode, bool registerHandlers, QObject *parent = nullptr);

    void registerAppDelegates();
    void enableGlobalEventStore(bool on);
    void *globalEventStore() const;

signals:
    void eventStoreDidChange();

private:
    QWindow *m_window = nullptr;
    bool m_delegatesRegistered = false;
    bool m_eventStoreEnabled = false;
};
