#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (a session logout, Ctrl+C in a terminal)
// into a signal on the GUI thread, so the program shuts down in order instead
// of dying with unsaved state.
class ShutdownSignals : public QObject
{
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void shutdownRequested();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
