#include "cli/commands.h"

namespace tervana::cli {

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"calc", "PLIK [--json] [--decimal-separator ,|.]",
         "oblicza nośność pala i wypisuje wyniki (tabela albo JSON)", RunCalcCommand},
    };
    return commands;
}

}  // namespace tervana::cli
