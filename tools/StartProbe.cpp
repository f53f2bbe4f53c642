// Times a window program's start on the X display in $DISPLAY (bench/coldstart.sh):
//   orvane_start_probe WIDTH PROGRAM [ARGS...]
// starts PROGRAM and waits, without polling, for the X server's notices about the
// top-level windows: when the program's top-level window WIDTH pixels wide is mapped,
// and when it first stands on the screen (its left edge left of the screen's right edge).
// Half a second later it reads the program's peak resident memory, ends the program and
// prints one line: "MAPPED_MS CENTRED_MS PEAK_KIB", the times from the program's start.
// A program that ends early, or shows no such window within 20 seconds, gives a line on
// stderr and exit status 1; no display gives status 2.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(20);
constexpr auto kSettleBeforeMemory = std::chrono::milliseconds(500);

struct Window
{
    int x = 0;
    int width = 0;
};

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

long peakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int fail(pid_t pid, const char *why)
{
    std::fprintf(stderr, "%s\n", why);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: orvane_start_probe WIDTH PROGRAM [ARGS...]\n");
        return 2;
    }
    const int wantedWidth = std::atoi(argv[1]);
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot connect to the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;
    // The notices of every top-level window's creation, move and mapping, asked for before
    // the program starts so that none is missed.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *refused = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask));
    if (refused != nullptr) {
        std::fprintf(stderr, "cannot watch the display's windows\n");
        std::free(refused);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    std::unordered_map<xcb_window_t, Window> windows;
    xcb_window_t shown = XCB_WINDOW_NONE;
    long long mapped = -1;
    long long centred = -1;
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (centred < 0) {
        if (Clock::now() - start > kGiveUpAfter)
            return fail(pid, "never showed its window");
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "ended early with status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            return 1;
        }
        poll(&watch, 1, 100);
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
                   xcb_poll_for_event(connection), &std::free}) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
                windows[created->window] = {created->x, created->width};
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *moved = reinterpret_cast<const xcb_configure_notify_event_t *>(event.get());
                windows[moved->window] = {moved->x, moved->width};
                if (moved->window == shown && moved->x < screen->width_in_pixels)
                    centred = msSince(start);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                const Window &window = windows[map->window];
                if (shown == XCB_WINDOW_NONE && window.width == wantedWidth) {
                    shown = map->window;
                    mapped = msSince(start);
                    if (window.x < screen->width_in_pixels)
                        centred = mapped;
                }
                break;
            }
            default:
                break;
            }
        }
        if (xcb_connection_has_error(connection) != 0)
            return fail(pid, "lost the display");
    }

    std::this_thread::sleep_for(kSettleBeforeMemory);
    const long peak = peakKib(pid);
    if (peak < 0)
        return fail(pid, "ended before its memory was read");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%lld %lld %ld\n", mapped, centred, peak);
    xcb_disconnect(connection);
    return 0;
}
