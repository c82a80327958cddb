// Fuzz target of the settings file: the bytes become setup.ini on disk and are read through
// the same SettingsFile calls as the start-up, the settings dialog, the print window, the
// user-pile dialog and the command line; a document that was read writes back to a fixed point.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/ini.h"
#include "files/settings.h"
#include "files/user_pile.h"

namespace {

// One file per fuzzing process, so parallel jobs do not share it.
const std::filesystem::path& SettingsPathOfThisRun() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("tervana-fuzz-settings-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir / "setup.ini";
    }();
    return path;
}

void ReadEverything(const tervana::SettingsFile& file) {
    using namespace tervana;
    for (char sep : {'.', ','}) {
        (void)ReadPrecision(file, settings::kStartupPrecision);
        (void)ReadDefaultMaterialFactor(file, sep);
        std::array<std::string, 18> fields{};
        try {
            (void)LoadDefaultCoefficients(file, fields, sep);
        } catch (const ConversionError&) {
        }
    }
    (void)ReadPrecision(file, settings::kStartupPrecision);
    (void)ReadResultsEncoding(file);
    (void)ReadPrintDefaults(file);
    (void)NewerVersionAvailable(file);
    for (const char* key : {settings::kAutocad, settings::kExport, settings::kAnalysis})
        (void)file.ReadFlag(key);
    (void)file.ReadString(settings::kSection, settings::kDir);
    (void)file.ReadString(settings::kSection, settings::kLink, settings::kDefaultInstallerLink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tervana;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path& path = SettingsPathOfThisRun();
    // A plain write: the atomic replace syncs the disk, which would slow fuzzing to a crawl.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ReadEverything(SettingsFile(path, {}));

    IniDocument d;
    try {
        d = ParseIni(bytes);
    } catch (const FileError&) {
        return 0;
    }
    const std::string written = WriteIni(d).bytes;
    // NOTE: as for a project file, a written text whose only letters beyond ASCII are pairs that
    // are also UTF-8 ("Ăź" is the bytes of "ü" in UTF-8) reads back as UTF-8, and the reading
    // says so; no reading of bytes alone can tell it from an editor's re-save.
    const IniDocument reread = ParseIni(written);
    if (WriteIni(reread).bytes != written && !reread.ReadAsUtf8())
        std::abort();
    return 0;
}
