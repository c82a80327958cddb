// The subcommands of tervana-cli. Each takes its own arguments (after the command name) and
// returns the exit code: 0 success, 2 refused input, 1 any other error.
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/project_reader.h"

namespace tervana::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitRefused = 2;

// A refused command-line argument: the message, then the command's usage line, and the exit
// code kExitRefused.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A command's synopsis, options and help are in its entry of CommandEntries()
// (cli/command_options.h), under the same name.
struct Command {
    const char* name;
    std::function<int(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)>
        run;
};

// Opens a project file (or imports a companion file) over `fresh`. One rule for every
// command: a file that cannot be read (missing, unreadable, too large) returns kExitError, a
// file whose content is refused kExitRefused; either way the message names the file and goes
// to `err`.
int OpenForCommand(const std::string& path, const Project& fresh, char separator,
                   OpenedProject& opened, std::ostream& err);

// Every subcommand with the function that runs it. A new command is one entry here and one,
// with its options, in CommandEntries().
const std::vector<Command>& Commands();

}  // namespace tervana::cli
