// The one place where the file layer touches the disk: reading a whole file and replacing a
// file atomically, so that a failed save never destroys the previous file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tervana {

// The bytes of a file. Throws FileError naming the file and the reason when it cannot be
// read; anything but a regular file (a named pipe, a device, a folder) is refused before it is
// opened, and a file larger than kMaxFileBytes without reading it.
std::string ReadFileBytes(const std::filesystem::path& path);

// Writes the bytes to a temporary file in the same folder, flushes it to the disk and then
// renames it over `path`. On any failure the temporary file is removed, the old file stays as
// it was, and FileError naming the file is thrown. A new file gets the permissions the user's
// umask allows; a replaced file keeps its own. A symbolic link is written through to the file
// it names, also one that does not exist yet; a loop of links is refused. A target refused by
// CheckReplaceableTarget is never touched. After a successful write the temporary files of the
// same target that a killed write left (".NAME.XXXXXX", unlocked and unchanged for ten
// minutes) are removed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Throws FileError naming the file when the program may not put a file at `path`: its folder
// is missing or not writable, the path is anything but a regular file or a new name (a
// folder, a device, a named pipe, a socket), or an existing file is one the user may not
// write or one marked read-only (no write permission for anyone; refused also for the
// administrator, as an editor refuses it).
// NOTE: a file is replaced by renaming a new one over it, which the folder's permissions
// alone allow, so without this check a read-only file was replaced without a word.
void CheckReplaceableTarget(const std::filesystem::path& path);

// Replaces `path` as WriteFileAtomically does, with a writer that fills a temporary file of
// its own: `write` gets the name of a new, empty temporary file in the target's folder and
// returns "" on success or, on failure, the reason in Polish for the message. The temporary
// file is then flushed to the disk and renamed over the target; on any failure it is removed,
// the old file stays as it was and FileError naming the file is thrown.
void ReplaceFileWith(const std::filesystem::path& path,
                     const std::function<std::string(const std::string& temporaryPath)>& write);

// The Polish reason of a failed write for errno `error` ("brak miejsca na dysku", ...).
std::string WriteFailureReason(int error);

// Makes an interrupt (SIGINT, SIGTERM, SIGHUP) remove the temporary files of the writes under
// way before it ends the program as it would have, so that a command stopped in the middle of
// its outputs leaves no ".NAME.XXXXXX" beside them. The targets keep their old contents. An
// interrupt the program was started to ignore stays ignored. Called once, at the start of a
// program.
void RemoveTemporariesOnInterrupt();

// Whether the folder exists and the program may create files in it.
bool IsWritableFolder(const std::filesystem::path& folder);

}  // namespace tervana
