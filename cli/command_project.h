// What the commands that calculate take from the settings, as the desktop program takes it at
// start-up: the project of a started program (the default material factor and the analysis
// box) and the decimals of the capacities.
#pragma once

#include <string>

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

// A number option's value (args[i + 1], consumed): either decimal separator; a missing value or
// one that is no number throws std::invalid_argument with a Polish message.
double NumberOption(const std::vector<std::string>& args, std::size_t& i);

// "Użycie: tervana-cli NAME …" with the synopsis of the command's entry in Commands().
std::string UsageLine(const std::string& name);

}  // namespace tervana::cli
