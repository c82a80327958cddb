// The program settings file setup.ini: where it lives, every key with its default, and reads
// and writes that go to the file at once (nothing is cached here).
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/text_encoding.h"
#include "files/web_addresses.h"

namespace tervana {

namespace settings {

inline constexpr const char* kSection = "USTAWIENIA";
inline constexpr const char* kCoefficientSection = "WSPOLCZYNNIKI";

// Keys of USTAWIENIA.
inline constexpr const char* kDate = "DATE";
inline constexpr const char* kPrecision = "PRECISION";
inline constexpr const char* kFacQT = "FAC_Q_T";
inline constexpr const char* kAnalysis = "ANALYSIS";
inline constexpr const char* kPrint[] = {"PRINT_1", "PRINT_2", "PRINT_3", "PRINT_4", "PRINT_5"};
inline constexpr const char* kAutocad = "AUTOCAD";
inline constexpr const char* kExport = "EXPORT";
inline constexpr const char* kDir = "DIR";
inline constexpr const char* kVersion = "V";
inline constexpr const char* kMail = "MAIL";
inline constexpr const char* kLink = "LINK";
inline constexpr const char* kFirst = "FIRST";
// The address of the version-information file; the daily check runs only when it is set.
inline constexpr const char* kVersionUrl = "VERSION_URL";
// The stiffness program's executable, when it is not found on the PATH.
inline constexpr const char* kRigmont = "RIGMONT";
// The day the newer version V was last offered: the offer comes at most once a day.
inline constexpr const char* kOfferDate = "OFFER_DATE";
// The encoding of the text results file: "windows-1250" (when missing) or "utf-8".
inline constexpr const char* kTxtEncoding = "TXT_ENCODING";
// The main window's place, size and state (maximised or not) at the last exit, as the
// desktop toolkit writes them (base64); missing: the smallest size, centred.
inline constexpr const char* kWindowGeometry = "WINDOW_GEOMETRY";

// Defaults of the keys whose default is not empty or "not set". The precision is the same
// at start-up and in the settings dialog, so that the dialog shows what is in effect.
inline constexpr int kStartupPrecision = 2;
inline constexpr const char* kDefaultFacQT = "0.9";
inline constexpr const char* kDefaultInstallerLink = web::kProgramInstaller;
// Flags that count as set when no settings file names them: a fresh install checks the
// standard's conditions.
// The print window's text part, its substitute-foundation sections and the charts page too,
// so that a new user's first "Zapisz do PDF" is the report rather than a blank page.
inline constexpr const char* kFlagsSetByDefault[] = {kAnalysis, kPrint[0], kPrint[1], kPrint[4]};

}  // namespace settings

// setup.ini in the folder "Source" beside the program when that folder is writable (a
// portable install); otherwise $XDG_CONFIG_HOME/tervana/setup.ini, or
// $HOME/.config/tervana/setup.ini without XDG_CONFIG_HOME.
std::filesystem::path ChooseSettingsPath(const std::filesystem::path& programFolder,
                                         bool sourceFolderWritable, const char* xdgConfigHome,
                                         const char* home);
// The same for the running program: asks the disk and the environment.
std::filesystem::path SettingsPath(const std::filesystem::path& programFolder);

// The administrator's settings for every user of the machine (VERSION_URL, RIGMONT, ...):
// /etc/tervana/setup.ini, or the file the environment variable TERVANA_SYSTEM_SETTINGS names;
// none when that variable is set but empty.
std::filesystem::path SystemSettingsPath();

// One settings file. Every read opens the file and returns its value; a key the file lacks
// is read from the system-wide file, and the default is returned when neither has it (a
// missing or unreadable file has no keys). Every write reads the user's file, changes the key
// and replaces the file at once, creating its folder when needed; the system-wide file is
// never written.
class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path,
                          std::filesystem::path systemDefaults = SystemSettingsPath())
        : path_(std::move(path)), system_(std::move(systemDefaults)) {}
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& systemDefaults() const { return system_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = "") const;
    // A value that is no whole number reads as the default.
    long long ReadInteger(std::string_view section, std::string_view key, long long fallback) const;
    // A flag is set only when it equals 1; a flag no file names has its default
    // (kFlagsSetByDefault).
    bool ReadFlag(std::string_view key) const;

    // Throw FileError naming the file when it cannot be written; the file stays as it was.
    // NOTE: a file that exists but cannot be read is not written over (that would leave
    // only the written key of everything it held): the write is refused.
    void WriteString(std::string_view section, std::string_view key, std::string value) const;
    void WriteInteger(std::string_view section, std::string_view key, long long value) const;
    void WriteFlag(std::string_view key, bool set) const;
    // Several keys of one section in one write.
    void WriteStrings(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& values) const;

    // Start-up: a settings file that exists but cannot be read (damaged, too long a line,
    // no permission) is renamed to "setup.ini.bak" (or "setup.ini.bak.1" ... when that is
    // taken), so that the program starts with the defaults and writes a new file. Returns the
    // message for the user, once, naming both files; empty when the file is readable or
    // missing.
    std::string KeepUnreadableAside() const;

    // For a program that writes no settings (the command line): the warning about each file,
    // the user's and the system-wide one, that exists but cannot be read, whose keys then
    // take their defaults; empty when both are readable or missing.
    std::vector<std::string> UnreadableWarnings() const;

private:
    // The user's value, else the system-wide one.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    std::filesystem::path path_;
    std::filesystem::path system_;
};

// PRECISION with the caller's default, kept within the dialog's range 0..2.
int ReadPrecision(const SettingsFile& file, int fallback);

// FAC_Q_T read with either decimal separator. NOTE: an empty or unreadable value, which the
// settings dialog writes for an empty field, gives the default 0.9 rather than stopping the
// start-up with a conversion error.
double ReadDefaultMaterialFactor(const SettingsFile& file, char separator);

// FAC_Q_T as the settings dialog saves it: the field converted with the separator and
// written with two decimals and a point; an empty field writes an empty value. Throws
// ConversionError for a text that is no number (nothing is written).
void WriteDefaultMaterialFactor(const SettingsFile& file, std::string_view fieldText,
                                char separator);

// V: the newest version announced, the program's own version when missing.
std::string ReadNewestVersion(const SettingsFile& file);
// Whether V names a version above the program's own. NOTE: a V that is no number (a damaged
// download) offers nothing rather than stopping the start-up.
bool NewerVersionAvailable(const SettingsFile& file);

// PRINT_1 .. PRINT_5, read when the print window is created; 1 ticks a box, any other value
// leaves it unticked, a missing key takes its default (kFlagsSetByDefault).
std::array<bool, 5> ReadPrintDefaults(const SettingsFile& file);

// The settings dialog's "Zapisz domyślne ustawienia": PRECISION, FAC_Q_T, PRINT_1 … PRINT_5,
// ANALYSIS and TXT_ENCODING written in this order, then the factor field read as the value to
// apply. Throws ConversionError for a factor that is no number (an empty field is stored empty
// and throws too: it is no factor to apply) and FileError for a write that fails; the keys
// written before stay written.
double SaveDefaultSettings(const SettingsFile& file, int precision, std::string_view factorText,
                           const std::array<bool, 5>& print, bool analysis, TextEncoding encoding,
                           char separator);

// TXT_ENCODING; Windows-1250 when missing or not understood.
TextEncoding ReadResultsEncoding(const SettingsFile& file);
void WriteResultsEncoding(const SettingsFile& file, TextEncoding encoding);

}  // namespace tervana
