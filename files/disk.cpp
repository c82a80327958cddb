#include "files/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "files/file_error.h"

namespace tervana {

namespace fs = std::filesystem;

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(path, ec))
        throw FileError(CannotReadFileMessage(path.string()));
    const auto size = fs::file_size(path, ec);
    if (!ec && size > kMaxFileBytes)
        throw FileError(OpenFailedMessage(path.string(), FileTooLargeMessage()));
    std::string bytes;
    char buffer[65536];
    // Read at most one byte past the limit: a file that grew, or a device, is refused too.
    while (bytes.size() <= kMaxFileBytes && in.read(buffer, sizeof buffer).gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        throw FileError(CannotReadFileMessage(path.string()));
    if (bytes.size() > kMaxFileBytes)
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

// Writes through a symbolic link to the file it names, as an editor does.
fs::path resolvedTarget(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path target = fs::canonical(path, ec);
        if (!ec)
            return target;
    }
    return path;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A new, empty file beside the target with the mode the target has (or a new file gets).
std::string createTemporaryBeside(const fs::path& target, int& fd) {
    const std::string pattern =
        (folderOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd = ::mkstemp(name.data());
    if (fd >= 0 && ::fchmod(fd, newFileMode(target)) != 0) {
        ::close(fd);
        ::unlink(name.data());
        fd = -1;
    }
    return fd >= 0 ? std::string(name.data()) : std::string();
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
    if (S_ISDIR(st.st_mode))
        throw FileError(CannotWriteFileMessage(path.string(), "w tym miejscu jest folder"));
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        throw FileError(ReadOnlyFileMessage(path.string()));
}

void ReplaceFileWith(const fs::path& path,
                     const std::function<std::string(const std::string& temporaryPath)>& write) {
    CheckReplaceableTarget(path);
    const fs::path target = resolvedTarget(path);
    int fd = -1;
    const std::string temporary = createTemporaryBeside(target, fd);
    if (temporary.empty())
        throw FileError(CannotWriteFileMessage(path.string(), WriteFailureReason(errno)));
    ::close(fd);
    std::string reason = write(temporary);
    if (reason.empty())
        reason = commit(temporary, target);
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
        throw FileError(CannotWriteFileMessage(path.string(), reason));
    }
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

}  // namespace tervana
