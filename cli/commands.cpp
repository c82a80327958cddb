/*
 * Binds each subcommand name to the function that runs it, declaring those functions here so the
 * static table can name them. Its five names are the same as those in CommandEntries().
 */
#include "cli/commands.h"

namespace tervana::cli {

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunResaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunVariantsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSummaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"calc", RunCalcCommand},       {"check", RunCheckCommand},
        {"resave", RunResaveCommand},   {"variants", RunVariantsCommand},
        {"summary", RunSummaryCommand},
    };
    return commands;
}

}  // namespace tervana::cli
