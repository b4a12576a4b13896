#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {
constexpr std::array kSignals {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t g_received = 0;
// The pipe from the handler to the event loop: written by the handler, read by the notifier.
std::atomic<int> g_writeEnd {-1};

extern "C" void onSignal(int signal)
{
    const int saved = errno;
    if (g_received == 0)
        g_received = signal;
    if (const int fd = g_writeEnd.load(); fd >= 0) {
        const char byte = 1;
        // A full pipe already holds a byte for the loop to read.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void install()
{
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals)
        ::sigaction(s, &action, nullptr);
}
} // namespace

TerminationSignals::TerminationSignals() = default;

TerminationSignals::~TerminationSignals()
{
    const int signal = g_received;
    if (signal == 0)
        return;
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

void TerminationSignals::listen()
{
    if (m_readEnd >= 0)
        return;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    auto* notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, QCoreApplication::instance());
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::read);
    g_writeEnd = ends[1];
    install();
    // A signal come before the pipe was there is told all the same.
    if (g_received != 0)
        onSignal(g_received);
}

void TerminationSignals::catchSignals()
{
    install();
}

int TerminationSignals::received()
{
    return g_received;
}

void TerminationSignals::read()
{
    char bytes[16];
    while (::read(m_readEnd, bytes, sizeof bytes) > 0) { }
    if (g_received != 0)
        Q_EMIT requested(g_received);
}
