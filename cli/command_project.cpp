/*
 * Gives the commands what they share beyond their option tables. This is the startup project and
 * capacity precision read from the program's settings, the parsing of the separator and number
 * options, and the JSON members of one chosen length. ReadStartupState warns of unreadable
 * settings files before it reads any value from them.
 */
#include "cli/command_project.h"

#include <ostream>
#include <stdexcept>
#include <vector>

#include "cli/commands.h"
#include "reports/json/json_output.h"
#include "cli/program_folder.h"
#include "engine/numbers.h"
#include "files/settings.h"

namespace tervana::cli {

void WarnOfUnreadableSettings(const SettingsFile& settings, std::ostream& err) {
    // NOTE: an unreadable setup.ini was passed over without a word, and the command ran with
    // other settings than the user had chosen.
    for (const std::string& warning : settings.UnreadableWarnings())
        err << warning << '\n';
}

StartupState ReadStartupState(char separator, std::ostream& err) {
    const SettingsFile settings(SettingsPath(ProgramFolder()));
    WarnOfUnreadableSettings(settings, err);
    return {NewProjectAtStartup(ReadDefaultMaterialFactor(settings, separator),
                                settings.ReadFlag(settings::kAnalysis)),
            ReadPrecision(settings, settings::kStartupPrecision)};
}

// Only an exact one-character "," or "." passes, so a.value[0] always exists.
char DecimalSeparatorOption(const ParsedArgument& a) {
    if (a.value != "," && a.value != ".")
        throw ArgumentError("Separator dziesiętny musi być „,” albo „.”.");
    return a.value[0];
}

double NumberOption(const ParsedArgument& a) {
    try {
        // The separator is taken from the value itself, not from --decimal-separator, so "0,5" and
        // "0.5" both read as 0.5. A ConversionError is rethrown as ArgumentError, so a caller that
        // catches std::invalid_argument refuses it.
        return FieldToNumber(a.value, a.value.find(',') != std::string::npos ? ',' : '.');
    } catch (const ConversionError&) {
        throw ArgumentError("Błędna wartość opcji " + a.option + ": " + a.value + ".");
    }
}

void WriteLengthJson(std::ostream& out, const std::optional<OutputRow>& row) {
    for (const auto& [name, f] : {std::pair{"Z", &OutputRow::Z},
                                  {"Lc", &OutputRow::Lc},
                                  {"Nt", &OutputRow::Nt},
                                  {"Nw", &OutputRow::Nw},
                                  {"Ntgr", &OutputRow::Ntgr},
                                  {"Nwgr", &OutputRow::Nwgr},
                                  {"NtFz", &OutputRow::NtFz},
                                  {"NwFz", &OutputRow::NwFz}}) {
        // Each field is picked through a pointer to member. With no row every member is null, so
        // the JSON keys stay the same either way.
        const std::optional<double> v = row ? (*row).*f : std::nullopt;
        out << ",\"" << name << "\":" << (v ? JsonNumber(*v) : "null");
    }
}

}  // namespace tervana::cli
