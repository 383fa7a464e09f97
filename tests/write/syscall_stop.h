// SPDX-License-Identifier: MIT
#pragma once
// Holds a child process at a known point of its run, so a test can act there
// without timing anything: the child's first call of the chosen system calls
// waits, never completed, until the child is killed. Linux's seccomp user
// notification; on other systems, or where it is refused, unavailable.

#include <QString>

#include <memory>

namespace test_support {

class SyscallStop {
public:
    enum class Point {
        Sync,    // fsync or fdatasync: a file's bytes are being put on disk
        Rename,  // rename, renameat or renameat2: a file is being renamed
    };

    explicit SyscallStop(Point point);
    SyscallStop(const SyscallStop&) = delete;
    SyscallStop& operator=(const SyscallStop&) = delete;
    ~SyscallStop();

    // In the child, between fork and exec (QProcess's child process
    // modifier): installs the stop and hands it to this object. Calls only
    // what is safe there.
    void hold_in_child() const;

    // In the test, once the child was started: true when the child waits at
    // the point; false when it ended first or the stop could not be installed
    // (then unavailable() says why).
    bool wait_for_child();

    // Why no stop could be made here; empty when it could.
    const QString& unavailable() const { return unavailable_; }

private:
    struct Filter;
    std::unique_ptr<Filter> filter_;
    int parent_end_ = -1;  // of the socket pair the child sends its listener over
    int child_end_ = -1;
    int listener_ = -1;
    QString unavailable_;
};

}  // namespace test_support
