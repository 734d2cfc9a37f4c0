// Processor time of whole command-line runs, several commands side by side:
// what a run costs from exec to exit, the dynamic loader included.
//
//   cli_cost ROUNDS RUNS COMMAND... [-- COMMAND...]...
//
// Each round runs every command RUNS times, alternating (one run of each,
// then the next), after one unmeasured run of each.  A run's cost is the
// user and system time the kernel accounted to the finished process
// (wait4); standard output and error go to /dev/null.  Prints for each
// command the median over all runs and the range of the rounds' medians,
// and its ratio to the first command: the median and range of the rounds'
// ratios, each taken within one round, so that both sides of a ratio saw
// the same load on a shared machine.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Command = std::vector<char*>;  // null-terminated argv

// Processor time of one run in microseconds; exits on a failed start.
double runOnce(const Command& command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, command[0], &actions, nullptr, command.data(), environ) != 0) {
        std::fprintf(stderr, "cli_cost: cannot start %s\n", command[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto us = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string label(const Command& command)
{
    std::string text;
    for (std::size_t i = 0; command[i]; ++i)
        text += (i ? " " : "") + std::string(command[i]);
    return text.size() > 70 ? text.substr(0, 67) + "..." : text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: cli_cost ROUNDS RUNS COMMAND... [-- COMMAND...]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int runs = std::atoi(argv[2]);
    std::vector<Command> commands(1);
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            commands.emplace_back();
            continue;
        }
        commands.back().push_back(argv[i]);
    }
    for (Command& command : commands)
        command.push_back(nullptr);

    for (const Command& command : commands)
        runOnce(command);
    // times[c][r]: the runs of command c in round r.
    std::vector<std::vector<std::vector<double>>> times(commands.size(), std::vector<std::vector<double>>(rounds));
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < runs; ++k)
            for (std::size_t c = 0; c < commands.size(); ++c)
                times[c][r].push_back(runOnce(commands[c]));

    std::printf("%d rounds of %d runs each, alternating; processor time (user + system) per run\n", rounds, runs);
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double> all;
        std::vector<double> roundMedians;
        std::vector<double> ratios;
        for (int r = 0; r < rounds; ++r) {
            all.insert(all.end(), times[c][r].begin(), times[c][r].end());
            roundMedians.push_back(median(times[c][r]));
            ratios.push_back(roundMedians.back() / median(times[0][r]));
        }
        std::printf("%-72s %7.2f ms (rounds %.2f-%.2f)   x first: %.2f (%.2f-%.2f)\n", label(commands[c]).c_str(),
                    median(all) / 1e3, *std::min_element(roundMedians.begin(), roundMedians.end()) / 1e3,
                    *std::max_element(roundMedians.begin(), roundMedians.end()) / 1e3, median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    }
    return 0;
}
