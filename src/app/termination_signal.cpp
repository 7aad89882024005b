/*
 * Turns SIGTERM and SIGINT into the requested signal on the GUI thread. The handler writes one
 * byte into one end of a local socket pair. A notifier watching the other end then reads that byte
 * and emits. The destructor restores default handling before closing both ends, so a late signal
 * never writes to a closed descriptor.
 */
#include "app/termination_signal.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace orvan::app {

namespace {

// The handler may only write to a descriptor; the GUI thread reads the other end.
int gSignalPair[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPair[0], &byte, 1);
}

} // namespace

TerminationSignal::TerminationSignal()
{
    // If the pair cannot be made, no handler is installed and requested is never emitted; the
    // signals keep their default effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPair) != 0)
        return;
    notifier_ = new QSocketNotifier(gSignalPair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignal::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    for (int& end : gSignalPair) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void TerminationSignal::readSignal()
{
    char byte = 0;
    // Reading the byte empties the socket, so the notifier does not fire again for the same
    // signal.
    [[maybe_unused]] const ssize_t got = ::read(gSignalPair[1], &byte, 1);
    emit requested();
}

} // namespace orvan::app
