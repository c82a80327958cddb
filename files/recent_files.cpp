#include "files/recent_files.h"

#include <algorithm>

#include "files/cp1250.h"

namespace tervana {

namespace {

constexpr const char* kSection = "OSTATNIE";

std::string Key(std::size_t i) {
    return "PLIK" + std::to_string(i + 1);
}

}  // namespace

std::vector<std::string> ReadRecentFiles(const SettingsFile& settings) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i) {
        const std::string path = settings.ReadString(kSection, Key(i));
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
            list.push_back(path);
    }
    return list;
}

std::vector<std::string> WithRecentFile(std::vector<std::string> list, const std::string& path) {
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos ||
        !CharactersOutsideCp1250(path).empty())
        return list;
    list = WithoutRecentFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentFiles)
        list.resize(kMaxRecentFiles);
    return list;
}

std::vector<std::string> WithoutRecentFile(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

void WriteRecentFiles(const SettingsFile& settings, const std::vector<std::string>& list) {
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t i = 0; i < kMaxRecentFiles; ++i)
        values.emplace_back(Key(i), i < list.size() ? list[i] : std::string());
    settings.WriteStrings(kSection, values);
}

}  // namespace tervana
