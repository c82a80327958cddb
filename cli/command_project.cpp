#include "cli/command_project.h"

#include <ostream>
#include <stdexcept>
#include <vector>

#include "cli/json_output.h"
#include "cli/program_folder.h"
#include "engine/numbers.h"
#include "files/settings.h"

namespace tervana::cli {

StartupState ReadStartupState(char separator) {
    const SettingsFile settings(SettingsPath(ProgramFolder()));
    return {NewProjectAtStartup(ReadDefaultMaterialFactor(settings, separator),
                                settings.ReadFlag(settings::kAnalysis)),
            ReadPrecision(settings, settings::kStartupPrecision)};
}

char DecimalSeparatorOption(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size() || (args[i + 1] != "," && args[i + 1] != "."))
        throw std::invalid_argument("Separator dziesiętny musi być „,” albo „.”.");
    return args[++i][0];
}

const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size() || args[i + 1].empty())
        throw std::invalid_argument("Brak wartości opcji " + args[i] + ".");
    return args[++i];
}

double NumberOption(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& option = args[i];
    const std::string& text = OptionValue(args, i);
    try {
        return FieldToNumber(text, text.find(',') != std::string::npos ? ',' : '.');
    } catch (const ConversionError&) {
        throw std::invalid_argument("Błędna wartość opcji " + option + ": " + text + ".");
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
        const std::optional<double> v = row ? (*row).*f : std::nullopt;
        out << ",\"" << name << "\":" << (v ? JsonNumber(*v) : "null");
    }
}

}  // namespace tervana::cli
