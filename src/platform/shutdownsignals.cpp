/*
 * Carries a Unix signal into the Qt event loop through a socket pair: the handler writes a byte to
 * one end, and a notifier on the other end calls readSignal(), which emits shutdownRequested().
 * The pair is static because a signal handler gets no object, so one instance at a time can own
 * it.
 */
#include "platform/shutdownsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int s_fds[2] = {-1, -1};

void onSignal(int)
{
    // Only async-signal-safe work here: wake the event loop.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_fds[0], &byte, 1);
}
}

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
    // A second instance, or a failed socketpair(), leaves m_notifier null and the signal handlers
    // as they were.
    if (s_fds[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, s_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restartable system calls that the signal interrupts go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals()
{
    if (!m_notifier)
        return;
    // The default handlers come back before the sockets close, so onSignal() cannot write to a
    // closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    ::close(s_fds[0]);
    ::close(s_fds[1]);
    s_fds[0] = s_fds[1] = -1;
}

void ShutdownSignals::readSignal()
{
    // Takes one byte per activation; the notifier fires again while more are waiting.
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(s_fds[1], &byte, 1);
    emit shutdownRequested();
}
