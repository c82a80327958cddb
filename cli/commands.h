// The subcommands of tervana-cli. Each takes its own arguments (after the command name) and
// returns the exit code: 0 success, 2 refused input, 1 any other error.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tervana::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitRefused = 2;

struct Command {
    const char* name;
    const char* usage;    // argument synopsis
    const char* summary;  // one Polish line for --help
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>
        run;
};

// Every subcommand, in the order --help lists them. A new command is one entry here.
const std::vector<Command>& Commands();

}  // namespace tervana::cli
