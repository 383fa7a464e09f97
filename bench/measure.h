// SPDX-License-Identifier: MIT
#pragma once
// What the writer benchmarks measure with: this thread's CPU time, and the
// peak memory of a child process.

#include <ctime>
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
// Maximum resident set size in MB of a child running args, stdout discarded;
// negative on failure. A spawned child's ru_maxrss begins at its parent's
// high-water mark, so call it before the caller grows.
inline double child_peak_mb(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return -1;
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
#endif

}  // namespace bench
