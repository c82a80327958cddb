// The project files opened or saved last, newest first, as the menu "Plik" lists them. They
// are kept in the settings file, section OSTATNIE, keys PLIK1 … PLIK8.
#pragma once

#include <string>
#include <vector>

#include "files/settings.h"

namespace tervana {

inline constexpr std::size_t kMaxRecentFiles = 8;

std::vector<std::string> ReadRecentFiles(const SettingsFile& settings);

// Only absolute paths are read back: a relative one would name another file in another folder.
// The list with `path` first, made absolute against the current folder, and its older place
// dropped, at most kMaxRecentFiles long. A path the settings file cannot hold (a character
// Windows-1250 lacks, a line break) is left out: it would come back broken.
std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path);
// The list without `path` (a file that no longer opens).
std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path);

// Throws FileError when the settings file cannot be written.
void WriteRecentFiles(const SettingsFile& settings, const std::vector<std::string>& list);

}  // namespace tervana
