// SPDX-License-Identifier: MIT
#include "syscall_stop.h"

#ifdef Q_OS_LINUX
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>
#endif

namespace test_support {

#ifdef Q_OS_LINUX

// The seccomp program, built before the fork: the child may not allocate.
// It compares the call's number only: a program of this build makes its
// calls in the build's own architecture.
struct SyscallStop::Filter {
    std::vector<sock_filter> code;
    sock_fprog program{};
};

namespace {

std::vector<int> calls_of(SyscallStop::Point point)
{
    if (point == SyscallStop::Point::Sync) {
        return {__NR_fsync, __NR_fdatasync};
    }
    std::vector<int> calls;
#ifdef __NR_rename
    calls.push_back(__NR_rename);
#endif
#ifdef __NR_renameat
    calls.push_back(__NR_renameat);
#endif
#ifdef __NR_renameat2
    calls.push_back(__NR_renameat2);
#endif
    return calls;
}

// How long the test waits for the child to reach the point before it gives
// up: a guard against a hung run, as run_program's, not a measurement.
constexpr int GIVE_UP_MS = 30000;

}  // namespace

SyscallStop::SyscallStop(Point point)
    : filter_(std::make_unique<Filter>())
{
    const std::vector<int> calls = calls_of(point);
    const auto count = static_cast<unsigned char>(calls.size());
    filter_->code.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (unsigned char i = 0; i < count; ++i) {
        // A match jumps past the remaining tests and the "allow" to the stop.
        filter_->code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(calls[i]),
                                         static_cast<unsigned char>(count - i), 0));
    }
    filter_->code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter_->code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    filter_->program.len = static_cast<unsigned short>(filter_->code.size());
    filter_->program.filter = filter_->code.data();

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        unavailable_ = QStringLiteral("no socket pair: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    parent_end_ = ends[0];
    child_end_ = ends[1];
}

SyscallStop::~SyscallStop()
{
    for (const int fd : {parent_end_, child_end_, listener_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void SyscallStop::hold_in_child() const
{
    if (child_end_ < 0) {
        return;
    }
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const long listener
        = ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter_->program);
    // The listener travels as an attached descriptor; a failure as the errno alone.
    int error = listener < 0 ? errno : 0;
    iovec part{&error, sizeof error};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (listener >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        const int fd = static_cast<int>(listener);
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    ::sendmsg(child_end_, &message, 0);
    if (listener >= 0) {
        ::close(static_cast<int>(listener));
    }
}

bool SyscallStop::wait_for_child()
{
    if (parent_end_ < 0) {
        return false;
    }
    // Only the child holds its end now: if it ends before sending, the
    // parent's end reads as closed rather than waiting for ever.
    ::close(child_end_);
    child_end_ = -1;
    int error = 0;
    iovec part{&error, sizeof error};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (::recvmsg(parent_end_, &message, MSG_CMSG_CLOEXEC) <= 0) {
        return false;
    }
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (header == nullptr || header->cmsg_type != SCM_RIGHTS) {
        unavailable_ = QStringLiteral("seccomp refused the stop: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    std::memcpy(&listener_, CMSG_DATA(header), sizeof listener_);

    pollfd ready{listener_, POLLIN, 0};
    if (::poll(&ready, 1, GIVE_UP_MS) != 1 || (ready.revents & POLLIN) == 0) {
        return false;  // the child ended without reaching the point, or never did
    }
    seccomp_notif notification{};
    return ::ioctl(listener_, SECCOMP_IOCTL_NOTIF_RECV, &notification) == 0;
}

#else

struct SyscallStop::Filter {};

SyscallStop::SyscallStop(Point)
    : unavailable_(QStringLiteral("seccomp is Linux's"))
{
}

SyscallStop::~SyscallStop() = default;

void SyscallStop::hold_in_child() const {}

bool SyscallStop::wait_for_child()
{
    return false;
}

#endif

}  // namespace test_support
