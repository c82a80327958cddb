// The options of every command of tervana-cli, one table per command. A command's parser
// accepts no option outside its table (RequireKnownOption), and --help, the usage line after a
// refused argument and the manual page made from --help are all written from the same tables,
// so that the help cannot leave out an option the parser takes, nor list one it refuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tervana::cli {

struct OptionEntry {
    std::string_view name;         // "--txt"
    std::string_view value;        // the value's placeholder ("PLIK.txt"); empty for a flag
    std::string_view description;  // one Polish line of --help
    bool required = false;         // shown without brackets in the usage line
};

struct CommandEntry {
    std::string_view name;      // "calc"
    std::string_view operands;  // "PLIK"
    std::string_view summary;   // one Polish line of --help
    std::vector<OptionEntry> options;
    std::string_view example;  // a whole command line that works on the installed examples
};

// Every command, in the order --help lists them.
const std::vector<CommandEntry>& CommandEntries();

// The entry of the command `name`; throws std::out_of_range for a name that is none.
const CommandEntry& CommandEntryOf(std::string_view name);

// One argument of a command as its table reads it.
struct ParsedArgument {
    std::string option;  // "--txt"; empty for an operand (a file or a folder)
    std::string value;   // the option's value ("" for a flag), or the operand
};

// Reads a command's arguments by its table, the one reading every command's parser starts
// from, so that it accepts nothing its table does not list: an option of the table, with its
// value as the next argument or after "=" ("--txt=wyniki.txt"); every other argument is an
// operand, and after "--" every argument is. Throws ArgumentError with a Polish message for an
// argument that starts with "-" and is no option of the table, an option given twice, a
// missing or empty value, a value given to an option that takes none, and a value that starts
// with "--" given as the next argument (an option's name taken for a value: such a value is
// given as "--txt=--nazwa").
std::vector<ParsedArgument> ReadArguments(const CommandEntry& command,
                                          const std::vector<std::string>& args);

// The synopsis after the command's name: "PLIK [--json] [--decimal-separator ZNAK] …", with
// every option of the table.
std::string UsageSynopsis(const CommandEntry& command);

// What a refused argument is followed by: "Użycie: tervana-cli NAME SYNOPSIS" and the line
// that points to the help, each ended by a new line.
std::string RefusalUsage(const CommandEntry& command);

// `tervana-cli --help`: every command with its options, the examples and the exit codes.
std::string ProgramHelp();

// `tervana-cli COMMAND --help`: the command, its options and its example.
std::string CommandHelp(const CommandEntry& command);

// True when the arguments after a command's name ask for its help (--help or -h anywhere
// before a "--").
bool AsksForHelp(const std::vector<std::string>& args);

}  // namespace tervana::cli
