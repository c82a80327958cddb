/*
 * Finds the user's and the system-wide settings files and reads and writes them through
 * SettingsFile, then turns single keys into typed values for the rest of the program. Each read
 * loads the user's file from disk again and falls back to the system file, then to the caller's
 * default. Each write loads the user's file, sets the keys and replaces the whole file through
 * store, and it refuses when the existing file cannot be read. KeepUnreadableAside moves such a
 * file out of the way at start-up so that later writes can succeed, while UnreadableWarnings only
 * reports it.
 */
#include "files/settings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/numbers.h"
#include "engine/program_info.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/ini.h"

namespace tervana {

namespace fs = std::filesystem;

// Takes the environment as arguments rather than reading it, so the choice can be traced directly:
// with sourceFolderWritable false, xdgConfigHome "" and home null, the result is
// "./.config/tervana/setup.ini".
fs::path ChooseSettingsPath(const fs::path& programFolder, bool sourceFolderWritable,
                            const char* xdgConfigHome, const char* home) {
    if (sourceFolderWritable)
        return programFolder / "Source" / "setup.ini";
    fs::path config;
    // An empty or relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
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

fs::path SystemSettingsPath() {
    // A variable that is set but empty returns an empty path, which load and UnreadableWarnings
    // treat as no file at all.
    if (const char* chosen = std::getenv("TERVANA_SYSTEM_SETTINGS"))
        return chosen;
    return "/etc/tervana/setup.ini";
}

namespace {

// A file's document; `unreadable` when the file exists and cannot be read, with the reason
// the parser gave (empty when the bytes could not be read at all).
struct Loaded {
    IniDocument document;
    bool unreadable = false;
    std::string reason;
};

// An empty path or a missing file gives an empty document with unreadable false, so it reads as a
// file without keys. A failed read sets unreadable with an empty reason, and a failed parse keeps
// the parser's message.
Loaded load(const fs::path& path) {
    Loaded l;
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec))
        return l;
    std::string bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const FileError&) {
        l.unreadable = true;
        return l;
    }
    try {
        l.document = ParseIni(bytes);
    } catch (const FileError& e) {
        l.unreadable = true;
        l.reason = e.what();
    }
    return l;
}

void store(const fs::path& path, const IniDocument& d) {
    std::error_code ec;
    // The error code of the folder creation is dropped, so this step never throws by itself.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    const std::string bytes = WriteIni(d).bytes;
    // A file the program could not read back is never written.
    try {
        CheckFileLimits(bytes);
    } catch (const FileError& e) {
        // The limit's message is wrapped so that the user is told which file could not be written.
        throw FileError(CannotWriteFileMessage(path.string(), e.what()));
    }
    WriteFileAtomically(path, bytes);
}

}  // namespace

std::optional<std::string> SettingsFile::value(std::string_view section,
                                               std::string_view key) const {
    // Each document must outlive the pointer Find() returns into it.
    const Loaded user = load(path_);
    if (const std::string* own = user.document.Find(section, key))
        return *own;
    // The system file is loaded only when the user's file lacks the key, so one read costs one or
    // two loads from disk.
    const Loaded system = load(system_);
    if (const std::string* shared = system.document.Find(section, key))
        return *shared;
    return std::nullopt;
}

std::string SettingsFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    return value(section, key).value_or(std::string(fallback));
}

long long SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                    long long fallback) const {
    const std::optional<std::string> v = value(section, key);
    if (!v)
        return fallback;
    // A present value that is no whole number, such as "abc", also yields the fallback.
    return IniWholeNumber(*v).value_or(fallback);
}

// A flag the files name is set only when it equals 1; the default is for a missing key only.
bool SettingsFile::ReadFlag(std::string_view key) const {
    const bool byDefault = std::any_of(std::begin(settings::kFlagsSetByDefault),
                                       std::end(settings::kFlagsSetByDefault),
                                       [key](const char* k) { return key == k; });
    const std::optional<std::string> v = value(settings::kSection, key);
    // A present value of "0", "2" or "" gives false even for a flag in kFlagsSetByDefault.
    return v ? IniWholeNumber(*v) == 1 : byDefault;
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
    // A missing user file loads as an empty document, so the first write creates it. Only an
    // existing file that cannot be read stops the write.
    Loaded l = load(path_);
    if (l.unreadable)
        throw FileError(CannotWriteFileMessage(
            path_.string(), "nie można odczytać jego dotychczasowej zawartości"));
    for (const auto& [key, value] : values)
        l.document.Set(section, key, value);
    store(path_, l.document);
}

std::string SettingsFile::KeepUnreadableAside() const {
    std::error_code ec;
    // A missing path or a folder gives no message and is left in place.
    if (!fs::is_regular_file(path_, ec))
        return {};
    const Loaded l = load(path_);
    if (!l.unreadable)
        return {};
    std::string message = "Nie można odczytać pliku ustawień „" + path_.string() + "”.";
    if (!l.reason.empty())
        message += " " + l.reason;
    fs::path aside = path_;
    aside += ".bak";
    // Tries .bak, then .bak.1 and so on up to .bak.99. When n reaches 100 the name just checked
    // was .bak.99, and the loop gives up. Because exists follows links, the is_symlink test counts
    // a dangling link as a taken name.
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
        if (n > 99)
            return message + " Nie zapisano w nim żadnych zmian, aby nie utracić jego zawartości.";
        aside = path_;
        aside += ".bak." + std::to_string(n);
    }
    // If the rename fails, the file stays where it is, and the message says that nothing will be
    // saved into it, because WriteStrings refuses to write an unreadable file.
    fs::rename(path_, aside, ec);
    if (ec)
        return message + " Nie zapisano w nim żadnych zmian, aby nie utracić jego zawartości.";
    return message + " Plik zachowano jako „" + aside.string() +
           "”; program przyjmuje ustawienia domyślne i zapisze je w nowym pliku.";
}

std::vector<std::string> SettingsFile::UnreadableWarnings() const {
    std::vector<std::string> warnings;
    for (const fs::path& file : {path_, system_}) {
        std::error_code ec;
        // A missing file is no fault; one that is there and cannot be read is named.
        if (file.empty() || (!fs::exists(file, ec) && !fs::is_symlink(file, ec)))
            continue;
        std::string bytes;
        try {
            bytes = ReadFileBytes(file);
        } catch (const FileError& e) {
            warnings.push_back("Uwaga: przyjęto ustawienia domyślne. " + std::string(e.what()));
            continue;
        }
        try {
            (void)ParseIni(bytes);
        } catch (const FileError& e) {
            const std::string what = "Nie można odczytać pliku ustawień \"" + file.string() + "\".";
            warnings.push_back("Uwaga: przyjęto ustawienia domyślne. " + what + " " + e.what());
        }
    }
    return warnings;
}

int ReadPrecision(const SettingsFile& file, int fallback) {
    const long long p = file.ReadInteger(settings::kSection, settings::kPrecision, fallback);
    // Brings a stored value back into 0..2: 5 becomes 2 and -1 becomes 0.
    return static_cast<int>(std::clamp(p, 0LL, 2LL));
}

double ReadDefaultMaterialFactor(const SettingsFile& file, char separator) {
    const std::string text =
        file.ReadString(settings::kSection, settings::kFacQT, settings::kDefaultFacQT);
    try {
        // The stored text is parsed with the caller's separator. Any text that fails, including
        // the empty value the dialog stores for an empty field, falls back to kDefaultFacQT parsed
        // with a point.
        return ParseNumber(text, separator);
    } catch (const ConversionError&) {
        return ParseNumber(settings::kDefaultFacQT, '.');
    }
}

void WriteDefaultMaterialFactor(const SettingsFile& file, std::string_view fieldText,
                                char separator) {
    std::string value;
    // The field is converted before anything is written, so a ConversionError leaves the file
    // unchanged. The value is written with two decimals and a point.
    if (!fieldText.empty())
        value = ToFileDecimal(FormatNumber(2, FieldToNumber(fieldText, separator), separator));
    file.WriteString(settings::kSection, settings::kFacQT, value);
}

std::string ReadNewestVersion(const SettingsFile& file) {
    return file.ReadString(settings::kSection, settings::kVersion, kProgramVersion);
}

bool NewerVersionAvailable(const SettingsFile& file) {
    try {
        // Versions are compared as decimal numbers, so "1.10" reads as 1.1 and is not newer than
        // "1.5".
        return ParseNumber(kProgramVersion, '.') < ParseNumber(ReadNewestVersion(file), '.');
    } catch (const ConversionError&) {
        return false;
    }
}

std::array<bool, 5> ReadPrintDefaults(const SettingsFile& file) {
    std::array<bool, 5> print{};
    // Index i of the result pairs with settings::kPrint[i]: PRINT_1 at 0 up to PRINT_5 at 4.
    for (std::size_t i = 0; i < print.size(); ++i)
        print[i] = file.ReadFlag(settings::kPrint[i]);
    return print;
}

TextEncoding ReadResultsEncoding(const SettingsFile& file) {
    // A missing key reads as "", which ParseTextEncoding does not accept, so it gives
    // Windows-1250.
    return ParseTextEncoding(file.ReadString(settings::kSection, settings::kTxtEncoding))
        .value_or(TextEncoding::Windows1250);
}

void WriteResultsEncoding(const SettingsFile& file, TextEncoding encoding) {
    file.WriteString(settings::kSection, settings::kTxtEncoding, TextEncodingName(encoding));
}

double SaveDefaultSettings(const SettingsFile& file, int precision, std::string_view factorText,
                           const std::array<bool, 5>& print, bool analysis, TextEncoding encoding,
                           char separator) {
    file.WriteInteger(settings::kSection, settings::kPrecision, precision);
    WriteDefaultMaterialFactor(file, factorText, separator);
    for (std::size_t i = 0; i < print.size(); ++i)
        file.WriteFlag(settings::kPrint[i], print[i]);
    file.WriteFlag(settings::kAnalysis, analysis);
    WriteResultsEncoding(file, encoding);
    // The returned factor is converted again from the field text, not from the two-decimal value
    // stored, so the value applied keeps every digit the user typed.
    return FieldToNumber(factorText, separator);
}

}  // namespace tervana
