// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace slide_pictures {

namespace {

constexpr int POLL_MS = 50;
constexpr qsizetype OUTPUT_KEEP = 4096;

#ifdef Q_OS_WIN
// A job object the child is put in at once, so that stopping it stops what it
// started too (soffice.exe starts soffice.bin); closing the handle kills
// whatever is left, also when this process ends first.
class ProcessGroup {
public:
    ProcessGroup() : job_(CreateJobObjectW(nullptr, nullptr))
    {
        if (job_ != nullptr) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
    }
    ~ProcessGroup()
    {
        if (job_ != nullptr) {
            CloseHandle(job_);
        }
    }
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    static void prepare(QProcess& process)
    {
        process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
            args->flags |= CREATE_NO_WINDOW;
        });
    }
    void started(qint64 pid)
    {
        HANDLE child = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
        if (job_ != nullptr && child != nullptr) {
            AssignProcessToJobObject(job_, child);
        }
        if (child != nullptr) {
            CloseHandle(child);
        }
    }
    void stop(QProcess& process)
    {
        if (job_ != nullptr) {
            TerminateJobObject(job_, 1);
        }
        process.kill();
    }
    void wait_until_gone() {}
    void stop_stragglers()
    {
        if (job_ != nullptr) {
            TerminateJobObject(job_, 1);
        }
    }

private:
    HANDLE job_;
};
#else
// The child leads a process group of its own, so that stopping it stops what
// it started too (soffice starts oosplash, which starts soffice.bin).
class ProcessGroup {
public:
    static void prepare(QProcess& process)
    {
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
    }
    void started(qint64 pid) { group_ = static_cast<pid_t>(pid); }
    void stop(QProcess& process)
    {
        // The leader is not yet reaped, so the group id is still ours to signal.
        if (group_ > 0) {
            ::kill(-group_, SIGKILL);
        }
        process.kill();
    }
    // Members other than the leader are reaped by init; wait a little for
    // them, so that none still writes in a folder about to be removed.
    void wait_until_gone()
    {
        if (group_ <= 0) {
            return;
        }
        QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired() && (::kill(-group_, 0) == 0 || errno != ESRCH)) {
            QThread::msleep(10);
        }
    }

    // The leader has ended; a process of its group still running keeps the
    // group id from being reused, so signalling it reaches none but them.
    void stop_stragglers()
    {
        if (group_ > 0 && ::kill(-group_, SIGKILL) == 0) {
            wait_until_gone();
        }
    }

private:
    pid_t group_ = 0;
};
#endif

void keep_output(QProcess& process, QByteArray& output)
{
    output += process.readAll();
    if (output.size() > OUTPUT_KEEP) {
        output.remove(0, output.size() - OUTPUT_KEEP);
    }
}

}  // namespace

ChildEnd run_child(const QString& program, const QStringList& arguments, const QString& temp_folder,
                   std::chrono::milliseconds limit, const std::atomic<bool>* cancel)
{
    ChildEnd end;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!temp_folder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {QStringLiteral("TMPDIR"), QStringLiteral("TMP"), QStringLiteral("TEMP")}) {
            environment.insert(name, QDir::toNativeSeparators(temp_folder));
        }
        process.setProcessEnvironment(environment);
    }
    ProcessGroup group;
    ProcessGroup::prepare(process);

    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(-1)) {
        end.how = ChildEnd::How::not_started;
        end.error = process.errorString();
        return end;
    }
    group.started(process.processId());

    const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
    while (!process.waitForFinished(POLL_MS)) {
        keep_output(process, end.output);
        if (process.state() == QProcess::NotRunning) {
            break;
        }
        const bool stop_now = cancelled();
        if (stop_now || std::chrono::milliseconds(clock.elapsed()) >= limit) {
            end.how = stop_now ? ChildEnd::How::cancelled : ChildEnd::How::timed_out;
            group.stop(process);
            process.waitForFinished(-1);
            group.wait_until_gone();
            keep_output(process, end.output);
            return end;
        }
    }
    keep_output(process, end.output);
    // Nothing the converter started is needed once it has ended.
    group.stop_stragglers();
    end.how = process.exitStatus() == QProcess::NormalExit ? ChildEnd::How::exited : ChildEnd::How::crashed;
    end.exit_code = process.exitCode();
    return end;
}

}  // namespace slide_pictures
