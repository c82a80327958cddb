#include "files/settings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/numbers.h"
#include "engine/program_info.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/ini.h"

namespace tervana {

namespace fs = std::filesystem;

fs::path ChooseSettingsPath(const fs::path& programFolder, bool sourceFolderWritable,
                            const char* xdgConfigHome, const char* home) {
    if (sourceFolderWritable)
        return programFolder / "Source" / "setup.ini";
    fs::path config;
    if (xdgConfigHome && *xdgConfigHome && fs::path(xdgConfigHome).is_absolute())
        config = xdgConfigHome;
    else
        config = fs::path(home && *home ? home : ".") / ".config";
    return config / "tervana" / "setup.ini";
}

fs::path SettingsPath(const fs::path& programFolder) {
    return ChooseSettingsPath(programFolder, IsWritableFolder(programFolder / "Source"),
                              std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

namespace {

// The document of the file; missing or unreadable reads as empty.
IniDocument load(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        return {};
    try {
        return ParseIni(ReadFileBytes(path));
    } catch (const FileError&) {
        return {};
    }
}

void store(const fs::path& path, const IniDocument& d) {
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    WriteFileAtomically(path, WriteIni(d).bytes);
}

}  // namespace

std::string SettingsFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    return load(path_).Get(section, key, fallback);
}

long long SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                    long long fallback) const {
    // The document must outlive the pointer Find() returns into it.
    const IniDocument d = load(path_);
    const std::string* v = d.Find(section, key);
    if (!v)
        return fallback;
    return IniWholeNumber(*v).value_or(fallback);
}

bool SettingsFile::ReadFlag(std::string_view key) const {
    return ReadInteger(settings::kSection, key, 0) == 1;
}

void SettingsFile::WriteString(std::string_view section, std::string_view key,
                               std::string value) const {
    WriteStrings(section, {{std::string(key), std::move(value)}});
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key,
                                long long value) const {
    WriteString(section, key, std::to_string(value));
}

void SettingsFile::WriteFlag(std::string_view key, bool set) const {
    WriteInteger(settings::kSection, key, set ? 1 : 0);
}

void SettingsFile::WriteStrings(
    std::string_view section,
    const std::vector<std::pair<std::string, std::string>>& values) const {
    IniDocument d = load(path_);
    for (const auto& [key, value] : values)
        d.Set(section, key, value);
    store(path_, d);
}

int ReadPrecision(const SettingsFile& file, int fallback) {
    const long long p = file.ReadInteger(settings::kSection, settings::kPrecision, fallback);
    return static_cast<int>(std::clamp(p, 0LL, 2LL));
}

double ReadDefaultMaterialFactor(const SettingsFile& file, char separator) {
    const std::string text =
        file.ReadString(settings::kSection, settings::kFacQT, settings::kDefaultFacQT);
    try {
        return ParseNumber(text, separator);
    } catch (const ConversionError&) {
        return ParseNumber(settings::kDefaultFacQT, '.');
    }
}

void WriteDefaultMaterialFactor(const SettingsFile& file, std::string_view fieldText,
                                char separator) {
    std::string value;
    if (!fieldText.empty())
        value = ToFileDecimal(FormatNumber(2, FieldToNumber(fieldText, separator), separator));
    file.WriteString(settings::kSection, settings::kFacQT, value);
}

std::string ReadNewestVersion(const SettingsFile& file) {
    return file.ReadString(settings::kSection, settings::kVersion, kProgramVersion);
}

bool NewerVersionAvailable(const SettingsFile& file) {
    try {
        return ParseNumber(kProgramVersion, '.') < ParseNumber(ReadNewestVersion(file), '.');
    } catch (const ConversionError&) {
        return false;
    }
}

StartupSettings ReadStartupSettings(const SettingsFile& file, char separator) {
    StartupSettings s;
    s.date = file.ReadString(settings::kSection, settings::kDate);
    s.precision = ReadPrecision(file, settings::kStartupPrecision);
    s.defaultMaterialFactor = ReadDefaultMaterialFactor(file, separator);
    s.analysis = file.ReadFlag(settings::kAnalysis);
    s.mail = file.ReadString(settings::kSection, settings::kMail);
    s.first = file.ReadFlag(settings::kFirst);
    return s;
}

std::array<bool, 5> ReadPrintDefaults(const SettingsFile& file) {
    std::array<bool, 5> print{};
    const IniDocument d = load(file.path());
    for (std::size_t i = 0; i < print.size(); ++i) {
        const std::string* v = d.Find(settings::kSection, settings::kPrint[i]);
        print[i] = v ? IniWholeNumber(*v) == 1 : kDefaultPrint[i];
    }
    return print;
}

void StoreOpenFolder(const SettingsFile& file, const std::filesystem::path& openedFile) {
    file.WriteString(settings::kSection, settings::kDir, openedFile.parent_path().string());
}

}  // namespace tervana
