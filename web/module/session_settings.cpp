// The settings that concern a calculation and its reports ("Ustawienia programu": the decimals
// of the capacities, the default material factor of new layers, the normative analysis of a
// new project, the print window's parts, the text file's encoding), kept in a setup.ini of the
// module's own memory whose bytes the page stores in the browser, read and written by the
// desktop's settings functions.
#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

#include "engine/numbers.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_document.h"
#include "files/settings.h"
#include "web/module/json_writer.h"
#include "web/module/session.h"

namespace tervana::web {

namespace {

const std::filesystem::path kSettingsFile = "/tervana/setup.ini";

SettingsFile Settings() {
    // NOTE: the module's memory file system masks every permission of a new file, so the
    // settings file was created unwritable and every save refused; its files take the mode
    // a desktop's files get.
    ::umask(022);
    std::error_code ec;
    std::filesystem::create_directories(kSettingsFile.parent_path(), ec);
    // No system-wide file: the browser has no machine's administrator to ask.
    return SettingsFile(kSettingsFile, {});
}

}  // namespace

SettingsFile Session::SettingsFileOfPage() const {
    return Settings();
}

std::string Session::SettingsBytes() const {
    return ReadFileBytes(kSettingsFile);
}

void Session::LoadSettings(std::string_view bytes) {
    // The desktop reads its settings before it makes the first project, so an untouched one
    // starts with the stored default factor and analysis, and counts as no change.
    const bool untouched =
        fileName_.empty() && !DiffersFromNewProject(project_, {}, analysisDefault_, separator_);
    Settings();
    std::error_code ec;
    if (bytes.empty())
        std::filesystem::remove(kSettingsFile, ec);
    else
        WriteFileAtomically(kSettingsFile, bytes);
    ApplySettings();
    if (untouched)
        NewProject(analysisDefault_);
}

void Session::ApplySettings() {
    const SettingsFile file = Settings();
    precision_ = ReadPrecision(file, settings::kStartupPrecision);
    materialFactor_ = ReadDefaultMaterialFactor(file, separator_);
    project_.wsp_q_t_ = materialFactor_;
    Rebased();
    analysisDefault_ = file.ReadFlag(settings::kAnalysis);
    printDefaults_ = ReadPrintDefaults(file);
    resultsEncoding_ = ReadResultsEncoding(file);
}

std::string Session::SettingsJson() const {
    JsonWriter j;
    j.BeginObject();
    j.Integer("precision", precision_);
    j.String("factor", FormatNumber(2, materialFactor_, separator_));
    j.Bool("analysis", analysisDefault_);
    j.BeginArray("print");
    for (bool ticked : printDefaults_)
        j.Bool({}, ticked);
    j.EndArray();
    j.Bool("utf8", resultsEncoding_ == TextEncoding::Utf8);
    j.EndObject();
    return j.Text();
}

std::string Session::SaveSettings(int precision, std::string_view factorText,
                                  const std::array<bool, 5>& print, bool analysis, bool utf8) {
    JsonWriter j;
    j.BeginObject();
    try {
        SaveDefaultSettings(Settings(), std::clamp(precision, 0, 2), factorText, print, analysis,
                            utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1250, separator_);
    } catch (const std::runtime_error& e) {  // ConversionError or FileError
        j.Bool("ok", false);
        j.String("message", e.what());
        j.EndObject();
        return j.Text();
    }
    ApplySettings();
    bytesOut = SettingsBytes();
    j.Bool("ok", true);
    j.EndObject();
    return j.Text();
}

}  // namespace tervana::web
