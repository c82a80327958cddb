// What the commands that calculate take from the settings, as the desktop program takes it at
// start-up: the project of a started program (the default material factor and the analysis
// box) and the decimals of the capacities.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"

#include "engine/project.h"

namespace tervana::cli {

struct StartupState {
    Project project;    // a file named on the command line is read over it
    int precision = 2;  // dokladnosc: decimals of the capacities (setting PRECISION)
};

StartupState ReadStartupState(char separator);

// The decimal separator of --decimal-separator at args[i] (its value consumed): "," or ".";
// anything else throws std::invalid_argument with a Polish message.
char DecimalSeparatorOption(const std::vector<std::string>& args, std::size_t& i);

// The value of the option at args[i] (args[i + 1], consumed); a missing one throws
// std::invalid_argument with a Polish message.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i);

// A number option's value (args[i + 1], consumed): either decimal separator; a missing value or
// one that is no number throws std::invalid_argument with a Polish message.
double NumberOption(const std::vector<std::string>& args, std::size_t& i);

// The values of a chosen length as JSON members, each after a comma: Z, Lc, Nt, Nw, Ntgr, Nwgr,
// NtFz, NwFz, all null without a length.
void WriteLengthJson(std::ostream& out, const std::optional<OutputRow>& row);

}  // namespace tervana::cli
