#include "cli/commands.h"

#include "cli/calc_arguments.h"

namespace tervana::cli {

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunResaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"calc", kCalcUsage, "oblicza nośność pala i wypisuje wyniki (tabela albo JSON)",
         RunCalcCommand},
        {"check", "PLIK [--decimal-separator ,|.]",
         "sprawdza kompletność i poprawność danych projektu (OK albo komunikaty)", RunCheckCommand},
        {"resave", "PLIK_WE PLIK_WY [--decimal-separator ,|.]",
         "otwiera projekt i zapisuje go ponownie w formacie programu", RunResaveCommand},
    };
    return commands;
}

}  // namespace tervana::cli
