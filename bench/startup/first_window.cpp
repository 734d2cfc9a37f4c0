// Time from starting a program to its first window being mapped by the X
// server, for several programs side by side.
//
//   startup_first_window RUNS PROGRAM...
//
// Runs each program RUNS times, in turn (one run of each, then the next
// round), after one unmeasured warm-up run of each.  A run starts the
// program, waits for the first MapNotify of a top-level window (the
// programs run without a window manager, so their top-level windows are
// children of the root window), then ends the program.  Prints for each
// program the median wall time to the map with its spread, and the median
// processor time all its threads had used by then (less disturbed by other
// load on the machine), each also as a multiple of the first program's.
// Needs DISPLAY; the programs inherit the environment.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(30);

struct Display {
    xcb_connection_t* connection = nullptr;
    int fd = -1;
};

// Processor time used so far by all threads of a process, in milliseconds
// (the first field of each thread's schedstat is its time on a processor,
// in nanoseconds).
double processorTime(pid_t pid)
{
    double ns = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            if (std::FILE* f = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long onProcessor = 0;
                if (std::fscanf(f, "%llu", &onProcessor) == 1)
                    ns += static_cast<double>(onProcessor);
                std::fclose(f);
            }
        }
        closedir(dir);
    }
    return ns / 1e6;
}

struct Run {
    double wall = -1;       // ms from the start to the first map; negative: none
    double processor = -1;  // ms of processor time the program had used by then
};

// Time to the first map of a top-level window; none when the program ended
// or took longer than the time-out.
Run timeToFirstMap(Display& x, const char* program)
{
    // Events from earlier runs are of no interest.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x.connection))
        std::free(stale);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    Run run;
    while (run.wall < 0 && Clock::now() - start < kTimeout) {
        xcb_generic_event_t* event = xcb_poll_for_event(x.connection);
        if (!event) {
            if (waitpid(child, nullptr, WNOHANG) == child)
                return {};
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(x.fd, &readable);
            timeval wait{0, 1000};
            select(x.fd + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            run.wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            run.processor = processorTime(child);
        }
        std::free(event);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char*> programs(argv + 2, argv + argc);

    Display x;
    int screenNumber = 0;
    x.connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x.connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    x.fd = xcb_get_file_descriptor(x.connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x.connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x.connection);

    std::vector<std::vector<double>> wall(programs.size());
    std::vector<std::vector<double>> processor(programs.size());
    for (int round = -1; round < runs; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Run run = timeToFirstMap(x, programs[p]);
            if (run.wall < 0) {
                std::fprintf(stderr, "%s: no window mapped\n", programs[p]);
                return 1;
            }
            if (round >= 0) {
                wall[p].push_back(run.wall);
                processor[p].push_back(run.processor);
            }
        }
    }

    const double wallYardstick = median(wall.front());
    const double processorYardstick = median(processor.front());
    std::printf("%-24s %12s %8s %8s %8s %12s %8s\n", "program", "wall median", "min", "max", "ratio", "CPU median",
                "ratio");
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const auto [low, high] = std::minmax_element(wall[p].begin(), wall[p].end());
        const double m = median(wall[p]);
        const double c = median(processor[p]);
        std::string name = programs[p];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("%-24s %9.1f ms %8.1f %8.1f %8.2f %9.1f ms %8.2f\n", name.c_str(), m, *low, *high,
                    m / wallYardstick, c, c / processorYardstick);
    }
    xcb_disconnect(x.connection);
    return 0;
}
