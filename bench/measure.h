// SPDX-License-Identifier: MIT
#pragma once
// What the benchmarks measure with: this thread's CPU time, and the time and
// peak memory of a child process.

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace bench {

// CPU time of this thread in ms (of the process on Windows).
inline double thread_cpu_ms()
{
#ifdef _WIN32
    return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC;
#else
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
#endif
}

#ifdef __linux__
// What a child process took: CPU time (user and system), wall time and peak
// resident set size.
struct ChildRun {
    double cpu_ms = 0;
    double wall_ms = 0;
    double peak_mb = 0;
};

// Runs args (a program found on PATH) with stdout, and with quiet stderr too,
// sent to /dev/null; no value when it cannot start or does not exit with
// status 0. A spawned child's ru_maxrss begins at its parent's high-water
// mark, so a caller that wants the child's peak calls it before it grows.
inline std::optional<ChildRun> run_child(const std::vector<std::string>& args, bool quiet = false)
{
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return std::nullopt;
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ChildRun{ms(usage.ru_utime) + ms(usage.ru_stime),
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                    static_cast<double>(usage.ru_maxrss) / 1024.0};  // kilobytes on Linux
}

// Maximum resident set size in MB of a child running args, stdout discarded;
// negative on failure (see run_child).
inline double child_peak_mb(const std::vector<std::string>& args)
{
    const std::optional<ChildRun> run = run_child(args);
    return run ? run->peak_mb : -1;
}
#endif

}  // namespace bench
