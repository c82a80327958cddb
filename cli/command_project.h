// What the commands that calculate take from the settings, as the desktop program takes it at
// start-up: the project of a started program (the default material factor and the analysis
// box) and the decimals of the capacities.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "engine/calc_tables.h"
#include "engine/project.h"
#include "files/settings.h"

namespace tervana::cli {

struct StartupState {
    Project project;    // a file named on the command line is read over it
    int precision = 2;  // dokladnosc: decimals of the capacities (setting PRECISION)
};

// The settings as the program finds them; a settings file that exists but cannot be read is
// named on `err` (its keys take their defaults).
StartupState ReadStartupState(char separator, std::ostream& err);

// Writes a warning on `err` for each settings file that exists but cannot be read.
void WarnOfUnreadableSettings(const SettingsFile& settings, std::ostream& err);

// The decimal separator of --decimal-separator: "," or "."; anything else throws
// ArgumentError with a Polish message.
char DecimalSeparatorOption(const ParsedArgument& a);

// A number option's value: either decimal separator; one that is no number throws
// ArgumentError with a Polish message.
double NumberOption(const ParsedArgument& a);

// The values of a chosen length as JSON members, each after a comma: Z, Lc, Nt, Nw, Ntgr, Nwgr,
// NtFz, NwFz, all null without a length.
void WriteLengthJson(std::ostream& out, const std::optional<OutputRow>& row);

}  // namespace tervana::cli
