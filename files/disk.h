// The one place where the file layer touches the disk: reading a whole file and replacing a
// file atomically, so that a failed save never destroys the previous file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tervana {

// The bytes of a file. Throws FileError naming the file when it cannot be read, and refuses
// a file larger than kMaxFileBytes without reading it.
std::string ReadFileBytes(const std::filesystem::path& path);

// Writes the bytes to a temporary file in the same folder, flushes it to the disk and then
// renames it over `path`. On any failure the temporary file is removed, the old file stays as
// it was, and FileError naming the file is thrown. A new file gets the permissions the user's
// umask allows; a replaced file keeps its own.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Whether the folder exists and the program may create files in it.
bool IsWritableFolder(const std::filesystem::path& folder);

}  // namespace tervana
