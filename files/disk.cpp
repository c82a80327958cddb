#include "files/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "files/file_error.h"

namespace tervana {

namespace fs = std::filesystem;

namespace {

// Why an existing file of the type in `mode` is no place for the program's file.
std::string notARegularFileReason(mode_t mode) {
    if (S_ISDIR(mode))
        return "w tym miejscu jest folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "w tym miejscu jest plik urządzenia";
    if (S_ISFIFO(mode))
        return "w tym miejscu jest potok nazwany (FIFO)";
    if (S_ISSOCK(mode))
        return "w tym miejscu jest gniazdo";
    return "w tym miejscu nie ma zwykłego pliku";
}

// Why `path` cannot be opened for reading, for errno `error` of stat or open.
std::string readFailureReason(int error, const fs::path& path) {
    switch (error) {
        case ENOENT: {
            std::error_code ec;
            return fs::is_symlink(path, ec) ? "dowiązanie symboliczne wskazuje plik, którego nie ma"
                                            : "plik nie istnieje";
        }
        case ENOTDIR:
            return "folder nie istnieje";
        case ELOOP:
            return "dowiązania symboliczne tworzą pętlę";
        case EACCES:
        case EPERM:
            return "brak uprawnień do odczytu";
        case ENAMETOOLONG:
            return "nazwa pliku jest zbyt długa";
        default:
            return "błąd odczytu";
    }
}

// The bytes of the open regular file `fd`, at most one byte past the limit (a file that grew
// is refused too); "" or the reason of a failure in `reason`.
std::string readAll(int fd, const fs::path& path, std::string& reason) {
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= kMaxFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            reason = readFailureReason(errno, path);
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace

std::string ReadFileBytes(const fs::path& path) {
    const auto refused = [&path](const std::string& reason) {
        return FileError(CannotReadFileMessage(path.string(), reason));
    };
    // NOTE: a named pipe was opened as a file, and the open waited for a writer for ever.
    // Anything but a regular file is refused before it is opened; what was opened (without
    // waiting) is checked once more, as the name may stand for another file by then.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw refused(readFailureReason(errno, path));
    if (!S_ISREG(st.st_mode))
        throw refused(notARegularFileReason(st.st_mode));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw refused(readFailureReason(errno, path));
    std::string reason;
    std::string bytes;
    bool tooLarge = false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = notARegularFileReason(st.st_mode);
    } else {
        tooLarge = static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes;
        if (!tooLarge)
            bytes = readAll(fd, path, reason);
        tooLarge = tooLarge || bytes.size() > kMaxFileBytes;
    }
    ::close(fd);
    if (!reason.empty())
        throw refused(reason);
    if (tooLarge)
        throw FileError(OpenFailedMessage(path.string(), FileTooLargeMessage()));
    return bytes;
}

namespace {

mode_t newFileMode(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Writes through a symbolic link to the file it names, as an editor does, also to a file the
// link names that does not exist yet. NOTE: a link to a missing file, and a loop of links, were
// replaced by a regular file; a loop is refused now.
fs::path resolvedTarget(const fs::path& path) {
    constexpr int kMaxLinks = 40;  // as the system follows them
    fs::path target = path;
    for (int link = 0; link < kMaxLinks; ++link) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec))
            return target;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return target;
        target = next.is_absolute() ? next : folderOf(target) / next;
    }
    throw FileError(CannotWriteFileMessage(path.string(), "dowiązania symboliczne tworzą pętlę"));
}

// The temporary files of a target are ".NAME.XXXXXX" beside it: mkstemp's six letters or
// digits after the name. NOTE: the file system takes names of at most 255 bytes, and the
// temporary name of a target near that limit was longer, so the target could not be written
// at all; the target's name is cut short in it (never within a character).
std::string temporaryPrefix(const fs::path& target) {
    constexpr std::size_t kMaxName = 255;
    constexpr std::size_t kRoom = kMaxName - 8;  // ".", "." and the six letters
    std::string name = target.filename().string();
    if (name.size() > kRoom) {
        std::size_t cut = kRoom;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return "." + name + ".";
}

bool isTemporaryOf(const std::string& name, const std::string& prefix) {
    constexpr std::size_t kLetters = 6;
    if (name.size() != prefix.size() + kLetters || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A new, empty file beside the target with the mode the target has (or a new file gets),
// locked for as long as `fd` stays open: the lock tells a later write that its writer lives.
std::string createTemporaryBeside(const fs::path& target, int& fd) {
    const std::string pattern = (folderOf(target) / (temporaryPrefix(target) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0 && ::fchmod(fd, newFileMode(target)) != 0) {
        ::close(fd);
        ::unlink(name.data());
        fd = -1;
    }
    // NOTE: a file system without locks leaves the file unlocked; a later write then never
    // takes it for stale, as it cannot lock it either.
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd >= 0 ? std::string(name.data()) : std::string();
}

// Removes the temporary file `name` in the open folder `dir` when its writer is gone: a
// regular file of this user, unchanged for kStaleAfter and not locked. A writer locks its
// temporary file until it is renamed or removed, and the lock ends with the writer's process
// however it ends, so an unlocked file is no writer's. The age covers the instant between
// creating a file and locking it, and a share whose locks other machines do not see.
void removeIfStale(int dir, const char* name) {
    constexpr std::time_t kStaleAfter = 10 * 60;
    struct stat before {};
    if (::fstatat(dir, name, &before, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(before.st_mode) ||
        before.st_uid != ::geteuid() || std::time(nullptr) - before.st_mtime < kStaleAfter)
        return;
    const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened {};
    // The lock is held while the name is removed, so no writer can take the file between.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        opened.st_ino == before.st_ino && opened.st_dev == before.st_dev)
        ::unlinkat(dir, name, 0);
    ::close(fd);
}

// The temporary files a killed or crashed write of the target left behind.
void removeStaleTemporaries(const fs::path& target) {
    DIR* folder = ::opendir(folderOf(target).c_str());
    if (!folder)
        return;
    const std::string prefix = temporaryPrefix(target);
    while (const dirent* entry = ::readdir(folder))
        if (isTemporaryOf(entry->d_name, prefix))
            removeIfStale(::dirfd(folder), entry->d_name);
    ::closedir(folder);
}

// The temporary files of the writes under way, for the handler of an interrupt: a fixed table
// of names, read by the handler without a lock or an allocation. A slot is 0 free, 1 being
// filled, 2 naming a file that exists.
struct LiveTemporary {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
std::array<LiveTemporary, 16> gLiveTemporaries;
// The handler reads the states.
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// Holds back the interrupts for its life, so that no file is created and left unnamed in the
// table between the two.
class InterruptsHeld {
public:
    InterruptsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : kInterrupts)
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t before_;
};

// The slot that names `path`, or -1 when the table is full (the file is then left to the stale
// sweep of a later write, as after a kill).
int rememberTemporary(const std::string& path) {
    if (path.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < gLiveTemporaries.size(); ++i) {
        int free = 0;
        if (gLiveTemporaries[i].state.compare_exchange_strong(free, 1)) {
            std::memcpy(gLiveTemporaries[i].path, path.c_str(), path.size() + 1);
            gLiveTemporaries[i].state.store(2);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void forgetTemporary(int slot) {
    if (slot >= 0)
        gLiveTemporaries[static_cast<std::size_t>(slot)].state.store(0);
}

// Removes the temporary files of the writes under way, then lets the signal end the program
// as it would have (the handler was installed to run once).
extern "C" void removeLiveTemporaries(int signal) {
    for (LiveTemporary& t : gLiveTemporaries)
        if (t.state.load() == 2)
            ::unlink(t.path);
    ::raise(signal);  // delivered with the default action once the handler returns
}

// Flushes the finished temporary file and renames it over the target; "" or the reason.
std::string commit(const std::string& temporary, const fs::path& target) {
    const int fd = ::open(temporary.c_str(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        return WriteFailureReason(error);
    }
    ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return WriteFailureReason(errno);
    // Make the rename itself durable.
    const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace

std::string WriteFailureReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "brak miejsca na dysku";
        case EFBIG:
            return "plik przekracza dopuszczalny rozmiar";
        case EACCES:
        case EPERM:
            return "brak uprawnień do zapisu";
        case EROFS:
            return "system plików tylko do odczytu";
        case ENOENT:
        case ENOTDIR:
            return "folder nie istnieje";
        default:
            return "błąd zapisu";
    }
}

bool IsWritableFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void CheckReplaceableTarget(const fs::path& path) {
    const fs::path target = resolvedTarget(path);
    const fs::path folder = folderOf(target);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw FileError(CannotWriteFileMessage(path.string(), WriteFailureReason(ENOENT)));
    if (!IsWritableFolder(folder))
        throw FileError(CannotWriteFileMessage(path.string(), WriteFailureReason(EACCES)));
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return;  // a new file
    // NOTE: the rename would put a regular file in place of a device, a pipe or a socket
    // (for the administrator even of /dev/null), so only a regular file is replaced.
    if (!S_ISREG(st.st_mode))
        throw FileError(CannotWriteFileMessage(path.string(), notARegularFileReason(st.st_mode)));
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        throw FileError(ReadOnlyFileMessage(path.string()));
}

void ReplaceFileWith(const fs::path& path,
                     const std::function<std::string(const std::string& temporaryPath)>& write) {
    CheckReplaceableTarget(path);
    const fs::path target = resolvedTarget(path);
    int fd = -1;
    std::string temporary;
    int slot = -1;
    {
        const InterruptsHeld held;
        temporary = createTemporaryBeside(target, fd);
        if (!temporary.empty())
            slot = rememberTemporary(temporary);
    }
    if (temporary.empty())
        throw FileError(CannotWriteFileMessage(path.string(), WriteFailureReason(errno)));
    std::string reason;
    try {
        reason = write(temporary);
    } catch (...) {
        ::unlink(temporary.c_str());
        forgetTemporary(slot);
        ::close(fd);
        throw;
    }
    if (reason.empty())
        reason = commit(temporary, target);
    if (!reason.empty())
        ::unlink(temporary.c_str());
    // NOTE: forgotten only after the rename or the removal: an interrupt between them finds a
    // name that is gone, and removes nothing.
    forgetTemporary(slot);
    ::close(fd);  // ends the lock, after the file was renamed or removed
    if (!reason.empty())
        throw FileError(CannotWriteFileMessage(path.string(), reason));
    removeStaleTemporaries(target);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    ReplaceFileWith(path, [bytes](const std::string& temporary) -> std::string {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0)
            return WriteFailureReason(errno);
        const bool written = writeAll(fd, bytes);
        const int error = errno;
        if (::close(fd) != 0 || !written)
            return WriteFailureReason(written ? errno : error);
        return {};
    });
}

void RemoveTemporariesOnInterrupt() {
    for (int signal : kInterrupts) {
        struct sigaction current {};
        // An interrupt the caller chose to ignore (nohup, a background job) stays ignored.
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction handler {};
        handler.sa_handler = removeLiveTemporaries;
        sigemptyset(&handler.sa_mask);
        for (int other : kInterrupts)
            sigaddset(&handler.sa_mask, other);
        handler.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &handler, nullptr);
    }
}

}  // namespace tervana
