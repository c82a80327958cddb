#include "files/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "files/cp1250.h"

namespace tervana {

namespace {

constexpr const char* kSection = "OSTATNIE";

std::string Key(std::size_t i) {
    return "PLIK" + std::to_string(i + 1);
}

// The path from the root: the list is read by a program started in any folder, where a
// relative name means another file of the same name.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? std::string() : absolute.lexically_normal().string();
}

}  // namespace

std::vector<std::string> ReadRecentFiles(const SettingsFile& settings) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i) {
        const std::string path = settings.ReadString(kSection, Key(i));
        // NOTE: an entry stored relative to a folder nobody knows any more would open the
        // file of that name in the folder the program was started in: it is left out.
        if (!path.empty() && std::filesystem::path(path).is_absolute() &&
            std::find(list.begin(), list.end(), path) == list.end())
            list.push_back(path);
    }
    return list;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& given) {
    if (given.empty() || given.find_first_of("\r\n") != std::string::npos ||
        !CharactersOutsideCp1250(given).empty())
        return list;
    const std::string path = Absolute(given);
    if (path.empty())
        return list;
    list = WithoutRecentFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentFiles)
        list.resize(kMaxRecentFiles);
    return list;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path) {
    const std::string absolute = Absolute(path);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::string& p) { return p == path || p == absolute; }),
               list.end());
    return list;
}

void WriteRecentFiles(const SettingsFile& settings, const std::vector<std::string>& list) {
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
        values.emplace_back(Key(i), i < list.size() ? list[i] : std::string());
    settings.WriteStrings(kSection, values);
}

}  // namespace tervana
