// SPDX-License-Identifier: MIT
#include "save_file.h"

#include "file_name.h"

#include <cstdint>
#include <filesystem>

#ifdef _WIN32
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <windows.h>
#else
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace notes_write {

namespace fs = std::filesystem;

namespace {

using Reason = WriteError::Reason;

// The folder a file at path goes into, absolute, as a sentence names it.
fs::path folder_of(const fs::path& path)
{
    std::error_code ec;
    return fs::absolute(path, ec).lexically_normal().parent_path();
}

WriteDetail in_folder(const fs::path& folder)
{
    WriteDetail detail;
    detail.folder = notes_base::from_native_path(folder);
    return detail;
}

WriteDetail said_by_system(const QString& reason)
{
    WriteDetail detail;
    detail.system_reason = reason;
    return detail;
}

// Refuses a file whose folder is missing or is a file.
void check_folder(const QString& path, const fs::path& file)
{
    const fs::path folder = folder_of(file);
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        throw WriteError(Reason::FolderMissing, path, in_folder(folder));
    }
    if (!fs::is_directory(folder, ec)) {
        throw WriteError(Reason::FolderIsFile, path, in_folder(folder));
    }
}

quint64 kb_needed(qint64 size)
{
    return (static_cast<quint64>(size) + 1023) / 1024;
}

#ifdef _WIN32

// What check_output_path refuses; the path a save at path writes to
// (replace_whole follows a link at path itself).
fs::path checked_target(const QString& path)
{
    if (path.isEmpty()) {
        throw WriteError(Reason::EmptyName, path);
    }
    const fs::path given = notes_base::native_path(path);
    std::error_code ec;
    const fs::file_status status = fs::status(given, ec);
    if (fs::is_directory(status)) {
        throw WriteError(Reason::IsFolder, path);
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw WriteError(Reason::NotRegularFile, path);
    }
    check_folder(path, given);
    return given;
}

// Why writing bytes to path failed, in plain words where the cause can be
// found out afterwards; otherwise the system's reason as it came.
[[noreturn]] void fail(const QString& path, qint64 size, const QString& system_reason)
{
    const fs::path target = checked_target(path);
    const fs::path folder = folder_of(target);
    // QSaveFile tells no full disk from other failures: free space too small
    // for the file is the sign there, where no system folder refuses files.
    std::error_code ec;
    const fs::space_info space = fs::space(folder, ec);
    if (!ec && space.available < static_cast<std::uintmax_t>(size)) {
        WriteDetail detail = in_folder(folder);
        detail.kb_free = space.available / 1024;
        detail.kb_needed = kb_needed(size);
        throw WriteError(Reason::DiskFull, path, detail);
    }
    // Replacing a read-only file fails here, whatever the folder allows.
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable()) {
        throw WriteError(Reason::ReadOnlyFile, path);
    }
    throw WriteError(Reason::System, path, said_by_system(system_reason));
}

// A new file beside the one it replaces, moved over it once whole. Not
// QSaveFile: its temporary name is the file's own and seven characters more,
// past the longest name a folder takes for a file whose own name is near it.
void replace_whole(const QString& path, const QByteArray& bytes)
{
    fs::path target = checked_target(path);
    // A link stays a link: the file it leads to is the one replaced.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        if (const fs::path real = fs::canonical(target, ec); !ec) {
            target = real;
        }
    }
    const QString replaced = notes_base::from_native_path(target);
    const QString folder = QFileInfo(replaced).absolutePath();
    // A name of our own: QTemporaryFile keeps its file open after close(),
    // and an open file cannot be moved.
    QFile file;
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(folder + QStringLiteral("/.notes-%1.part")
                                      .arg(QRandomGenerator::global()->generate(), 0, 36));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) || !file.exists()) {
            break;
        }
    }
    if (!file.isOpen()) {
        fail(path, bytes.size(), file.errorString());
    }
    // Unbuffered: a buffered write that fails only when flushed (a full disk)
    // would go unnoticed, and a short file would be put in place.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.close();
        file.remove();
        fail(path, bytes.size(), reason);
    }
    file.close();
    const std::wstring from = QDir::toNativeSeparators(file.fileName()).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(replaced).toStdWString();
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const QString reason = qt_error_string(static_cast<int>(::GetLastError()));
        file.remove();
        fail(path, bytes.size(), reason);
    }
}

#else

QString system_reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Links followed at most before giving up, as the kernel does.
constexpr int MAX_LINKS = 40;

// The folder a link lies in, as the system reads it.
fs::path folder_of_link(const fs::path& link)
{
    return link.has_parent_path() ? link.parent_path() : fs::path(".");
}

// The kernel's protected_symlinks rule: in a sticky folder that anyone may
// write to (/tmp), a link is followed only for its own user or the folder's
// owner. Kept here whatever the system's setting: root following a link that
// another user planted in /tmp could replace any file.
bool may_follow(const struct stat& link, const fs::path& folder)
{
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) {
        return true;  // then nothing is reached through the link either
    }
    const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == dir.st_uid;
}

[[noreturn]] void refuse_link(const QString& path, const fs::path& link)
{
    std::error_code ec;
    throw WriteError(Reason::UnsafeLink, path,
                     in_folder(fs::absolute(folder_of_link(link), ec).lexically_normal()));
}

// Refuses a path whose folders are reached through a link that may_follow
// refuses. A link met inside a link's target is the system's to judge.
void check_folder_links(const QString& path, const fs::path& given)
{
    std::error_code ec;
    fs::path prefix;
    for (const fs::path& part : fs::absolute(given, ec).parent_path()) {
        prefix /= part;
        struct stat st {};
        if (::lstat(prefix.c_str(), &st) != 0) {
            return;  // the folder check names what is missing
        }
        if (S_ISLNK(st.st_mode) && !may_follow(st, folder_of_link(prefix))) {
            refuse_link(path, prefix);
        }
    }
}

// The file a save at path replaces: path itself, or the regular file its
// symbolic links lead to, so that a link stays a link. A link that leads
// nowhere is replaced by the file. Throws WriteError when what is there, or
// where the links lead, is no regular file, or a link is one not to follow.
fs::path replaced_file(const QString& path, const fs::path& given)
{
    fs::path current = given;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            return given;  // nothing there; a folder that is missing or a file is named later
        }
        if (S_ISREG(st.st_mode)) {
            return current;
        }
        if (S_ISDIR(st.st_mode)) {
            throw WriteError(Reason::IsFolder, path);
        }
        if (!S_ISLNK(st.st_mode)) {
            throw WriteError(Reason::NotRegularFile, path);
        }
        if (!may_follow(st, folder_of_link(current))) {
            refuse_link(path, current);
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(current, ec);
        if (links == MAX_LINKS || ec) {
            throw WriteError(Reason::System, path, said_by_system(system_reason(ec ? ec.value() : ELOOP)));
        }
        current = target.is_absolute() ? target : folder_of_link(current) / target;
    }
}

// What check_output_path refuses; the file a save at path replaces.
fs::path checked_target(const QString& path)
{
    if (path.isEmpty()) {
        throw WriteError(Reason::EmptyName, path);
    }
    const fs::path given = notes_base::native_path(path);
    check_folder_links(path, given);
    const fs::path target = replaced_file(path, given);
    check_folder(path, target);
    return target;
}

// Where a save failed: in making the temporary file, or after.
enum class Step { Create, Write };

// Why writing bytes to path failed with errno error, in plain words where
// the cause can be found out afterwards; otherwise the system's reason.
[[noreturn]] void fail(const QString& path, qint64 size, int error, Step step)
{
    const fs::path folder = folder_of(checked_target(path));
    // The effective identity, as the kernel checked it when the file was
    // made; access() alone would ask with the real one.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM) {
            throw WriteError(Reason::NoPermission, path, in_folder(folder));
        }
        if (errno == EROFS) {
            throw WriteError(Reason::ReadOnlyDisk, path, in_folder(folder));
        }
    }
    if (error == EROFS) {
        throw WriteError(Reason::ReadOnlyDisk, path, in_folder(folder));
    }
    // Only the system's word makes a disk full: /proc has no free space
    // either, and a file too large for a limit is no full disk.
    if (error == ENOSPC || error == EDQUOT) {
        std::error_code ec;
        const fs::space_info space = fs::space(folder, ec);
        WriteDetail detail = in_folder(folder);
        detail.kb_free = ec ? 0 : space.available / 1024;
        detail.kb_needed = kb_needed(size);
        throw WriteError(Reason::DiskFull, path, detail);
    }
    // A folder that exists and lets us write by its permissions, yet will
    // not make a file: the system's own (/proc says "no such file", /sys
    // "permission denied", either misleading there).
    if (step == Step::Create && (error == ENOENT || error == EACCES || error == EPERM || error == EOPNOTSUPP)) {
        throw WriteError(Reason::RefusesFiles, path, in_folder(folder));
    }
    throw WriteError(Reason::System, path, said_by_system(system_reason(error)));
}

// A folder we may write in but not list still opens: Linux's O_PATH asks
// for no permission of its own.
#ifdef O_PATH
constexpr int FOLDER_MODE = O_PATH;
#else
constexpr int FOLDER_MODE = O_RDONLY;
#endif

// An open folder: every step of a save names its files relative to it, so
// they all happen in the one folder that was checked.
class Folder {
public:
    explicit Folder(const fs::path& path)
        : fd_(::open(path.c_str(), FOLDER_MODE | O_DIRECTORY | O_CLOEXEC)),
          error_(fd_ < 0 ? errno : 0)
    {
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const { return fd_; }
    // 0 when the folder was opened, else the errno of the failure.
    int open_error() const { return error_; }

private:
    int fd_;
    int error_;
};

// The temporary files a signal handler removes. A handler may read only
// memory that stays put and flags that need no lock, hence fixed slots for
// the program rather than the TempFiles themselves: one per save running at
// once (a run over several decks saves on every core; a save beyond the
// slots goes unregistered).
constexpr int NAME_SIZE = 32;
struct PendingTemp {
    std::atomic<int> state{0};  // FREE, FILLING or SET
    int folder = -1;
    char name[NAME_SIZE] = {};
};
constexpr int FREE = 0;
constexpr int FILLING = 1;
constexpr int SET = 2;
constexpr int TEMP_SLOTS = 64;
PendingTemp pending_temps[TEMP_SLOTS];
static_assert(std::atomic<int>::is_always_lock_free);

// The stop flag of a StopSignalsDeferred, and the signal it deferred.
std::atomic<std::atomic<bool>*> deferred_stop{nullptr};
std::atomic<int> deferred_signal{0};
static_assert(std::atomic<std::atomic<bool>*>::is_always_lock_free);

void remove_temporary_and_die(int signal);

// The handler for signal, as remove_temporary_file_on_signals sets it: one
// at a time, and the default action back once it has run. Only calls that
// are safe in a signal handler.
void take_stop_signal(int signal)
{
    struct sigaction action {};
    action.sa_handler = remove_temporary_and_die;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
}

void remove_temporary_and_die(int signal)
{
    bool any_pending = false;
    for (PendingTemp& pending : pending_temps) {
        any_pending = any_pending || pending.state.load() == SET;
    }
    if (!any_pending) {
        if (std::atomic<bool>* stop = deferred_stop.load()) {
            stop->store(true);
            deferred_signal.store(signal);
            // SA_RESETHAND took the handler away: a second signal must find it too.
            take_stop_signal(signal);
            return;
        }
    }
    for (PendingTemp& pending : pending_temps) {
        if (pending.state.load() == SET) {
            ::unlinkat(pending.folder, pending.name, 0);
        }
    }
    // SA_RESETHAND put back the default action, which ends the process as soon
    // as the signal, blocked while this handler runs, is let through.
    ::raise(signal);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// A new file beside the one it will replace, removed again unless renamed
// over it. QSaveFile does the same, but opens by QFile's lossy encoding of a
// name, and its temporary name grows the file's own by several bytes, past
// what the file system takes for a long name; this one is short whatever the
// name it replaces.
class TempFile {
public:
    explicit TempFile(int folder)
        : folder_(folder)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = ".notes-" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
            // Registered before it exists, as a signal just after the file is
            // made must find it; a name already taken (open fails) is
            // unregistered at once, and a 32-bit random name is seldom taken.
            register_name();
            // 0666 less the umask, as any new file; an existing file's mode is copied below.
            fd_ = ::openat(folder_, name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            error_ = fd_ < 0 ? errno : 0;
            created_ = fd_ >= 0;
            if (fd_ >= 0 || error_ != EEXIST) {
                break;
            }
            unregister_name();
        }
        if (fd_ < 0) {
            unregister_name();
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (created_ && !renamed_) {
            ::unlinkat(folder_, name_.constData(), 0);
        }
        unregister_name();
    }

    // 0 when the file was made, else the errno of the failure.
    int open_error() const { return error_; }

    // Gives the file the mode of the file called name in the folder; 0 or the errno.
    int copy_mode_of(const QByteArray& name)
    {
        struct stat st {};
        if (::fstatat(folder_, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && ::fchmod(fd_, st.st_mode & 07777) != 0) {
            return errno;
        }
        return 0;
    }

    // Writes all of bytes; 0 or the errno of the failure.
    int write(const QByteArray& bytes)
    {
        const char* data = bytes.constData();
        auto left = static_cast<size_t>(bytes.size());
        while (left > 0) {
            const ssize_t n = ::write(fd_, data, left);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            data += n;
            left -= static_cast<size_t>(n);
        }
        return 0;
    }

    // Puts the bytes on disk and closes the file; 0 or the errno of the
    // failure. Some file systems report a full disk only here.
    int close()
    {
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP) {
            return errno;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            return errno;
        }
        return 0;
    }

    // Renames the file over name in the folder; 0 or the errno. rename()
    // replaces whatever is at name and follows no link there.
    int rename_over(const QByteArray& name)
    {
        if (::renameat(folder_, name_.constData(), folder_, name.constData()) != 0) {
            return errno;
        }
        renamed_ = true;
        return 0;
    }

private:
    void register_name()
    {
        for (PendingTemp& pending : pending_temps) {
            int expected = FREE;
            if (pending.state.compare_exchange_strong(expected, FILLING)) {
                pending.folder = folder_;
                std::memcpy(pending.name, name_.constData(), static_cast<size_t>(name_.size()) + 1);
                pending.state.store(SET);
                slot_ = &pending;
                return;
            }
        }
    }
    void unregister_name()
    {
        if (slot_ != nullptr) {
            slot_->state.store(FREE);
            slot_ = nullptr;
        }
    }

    int folder_;
    QByteArray name_;  // at most NAME_SIZE - 1 bytes: ".notes-" and a 32-bit number in base 36
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;  // name_ is ours to remove
    bool renamed_ = false;
    PendingTemp* slot_ = nullptr;  // the signal handler's slot naming this file, if it got one
};

// Refuses the name if, since it was checked, a folder, device, fifo, socket
// or link has taken it. Renaming over it would not write into any of them,
// but would still remove them; anything that appears after this look is
// replaced by the rename, which follows no link.
void check_still_replaceable(const QString& path, int folder, const QByteArray& name)
{
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(st.st_mode)) {
        return;
    }
    throw WriteError(S_ISDIR(st.st_mode) ? Reason::IsFolder : Reason::NotRegularFile, path);
}

void replace_whole(const QString& path, const QByteArray& bytes)
{
    const fs::path target = checked_target(path);
    const QByteArray name = QByteArray::fromStdString(target.filename().native());
    const Folder folder(folder_of_link(target));
    if (folder.open_error() != 0) {
        fail(path, bytes.size(), folder.open_error(), Step::Create);
    }
    TempFile file(folder.fd());
    if (const int error = file.open_error(); error != 0) {
        fail(path, bytes.size(), error, Step::Create);
    }
    int error = file.copy_mode_of(name);
    if (error == 0) {
        error = file.write(bytes);
    }
    if (error == 0) {
        error = file.close();
    }
    if (error == 0) {
        check_still_replaceable(path, folder.fd(), name);
        error = file.rename_over(name);
    }
    if (error != 0) {
        fail(path, bytes.size(), error, Step::Write);
    }
}

#endif

}  // namespace

void save_file(const QString& path, const QByteArray& bytes)
{
    replace_whole(path, bytes);
}

void check_output_path(const QString& path)
{
    checked_target(path);
}

void remove_temporary_file_on_signals()
{
#ifndef _WIN32
    // One at a time: a second signal waits until the first has ended the process.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            take_stop_signal(signal);
        }
    }
#endif
}

#ifndef _WIN32
StopSignalsDeferred::StopSignalsDeferred(std::atomic<bool>& stop)
{
    deferred_stop.store(&stop);
}

StopSignalsDeferred::~StopSignalsDeferred()
{
    deferred_stop.store(nullptr);
    if (const int signal = deferred_signal.exchange(0)) {
        ::raise(signal);
    }
}
#else
StopSignalsDeferred::StopSignalsDeferred(std::atomic<bool>&) {}
StopSignalsDeferred::~StopSignalsDeferred() = default;
#endif

}  // namespace notes_write
