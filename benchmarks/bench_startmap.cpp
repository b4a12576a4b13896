// The start as a learner sees it: from the start of the process to the first map of its main window
// (found by its window role) on the X server, less the fixed wait the program reports on its standard output
// ("fixed_wait_ms=N", the splash's one second). Runs the program several times and prints each time
// and the median.
//   bench_startmap --role ROLE --runs N -- PROGRAM ARGS...
// Needs an X server without a window manager (Xvfb): the map of a top-level window is then seen on
// the root window.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t roleAtom(xcb_connection_t* c)
{
    const char* name = "WM_WINDOW_ROLE";
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::string windowRole(xcb_connection_t* c, xcb_window_t w)
{
    const auto cookie = xcb_get_property(c, 0, w, roleAtom(c), XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return {};
    std::string name(static_cast<const char*>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// Waits for the map of a window of role `title`; false after `timeoutMs`.
bool waitForMap(xcb_connection_t* c, const std::string& title, int timeoutMs, Clock::time_point& mapped)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fd {xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() < end) {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            const bool map = (ev->response_type & ~0x80) == XCB_MAP_NOTIFY;
            const xcb_window_t w = map ? reinterpret_cast<xcb_map_notify_event_t*>(ev)->window : 0;
            std::free(ev);
            if (map && windowRole(c, w) == title) {
                mapped = Clock::now();
                return true;
            }
        }
        if (xcb_connection_has_error(c))
            return false;
        poll(&fd, 1, 20);
    }
    return false;
}

// Reads the child's output until it ends or `timeoutMs` passes; gives the fixed wait it reported.
long fixedWait(int out, int timeoutMs)
{
    std::string text;
    char buffer[512];
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fd {out, POLLIN, 0};
    while (Clock::now() < end) {
        if (poll(&fd, 1, 50) <= 0)
            continue;
        const ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
        if (const auto at = text.find("fixed_wait_ms=");
            at != std::string::npos && text.find('\n', at) != std::string::npos)
            break;
    }
    const auto at = text.find("fixed_wait_ms=");
    return at == std::string::npos ? 0 : std::strtol(text.c_str() + at + 14, nullptr, 10);
}

} // namespace

int main(int argc, char* argv[])
{
    std::string title;
    int runs = 7;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--role" && i + 1 < argc)
            title = argv[++i];
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--") {
            ++i;
            break;
        }
    }
    if (title.empty() || i >= argc) {
        std::fprintf(stderr, "usage: bench_startmap --role ROLE [--runs N] -- PROGRAM ARGS...\n");
        return 2;
    }
    std::vector<long> times;
    for (int run = 0; run < runs; ++run) {
        // The server may still be starting.
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        for (int attempt = 0; xcb_connection_has_error(c) && attempt < 50; ++attempt) {
            xcb_disconnect(c);
            usleep(100'000);
            c = xcb_connect(nullptr, nullptr);
        }
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "bench_startmap: no X server\n");
            return 2;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);

        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return 2;
        const auto started = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            execv(argv[i], argv + i);
            _exit(127);
        }
        close(pipeFds[1]);
        Clock::time_point mapped;
        const bool seen = waitForMap(c, title, 60'000, mapped);
        const long wait = fixedWait(pipeFds[0], 10'000);
        close(pipeFds[0]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        xcb_disconnect(c);
        if (!seen) {
            std::fprintf(stderr, "bench_startmap: no window of role \"%s\" was mapped\n", title.c_str());
            return 1;
        }
        times.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(mapped - started).count() - wait);
    }
    std::string list;
    for (long t : times)
        list += " " + std::to_string(t);
    std::sort(times.begin(), times.end());
    std::printf("runs(ms)=%s median=%ld\n", list.c_str(), times[times.size() / 2]);
    return 0;
}
