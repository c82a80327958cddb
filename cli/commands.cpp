#include "cli/commands.h"

#include "cli/calc_arguments.h"

namespace tervana::cli {

int RunCalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunResaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunVariantsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSummaryCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"calc", kCalcUsage, "oblicza nośność pala i wypisuje wyniki (tabela albo JSON)",
         RunCalcCommand},
        {"check", "PLIK [--decimal-separator ,|.]",
         "sprawdza kompletność i poprawność danych projektu (OK albo komunikaty)", RunCheckCommand},
        {"resave", "PLIK_WE PLIK_WY [--decimal-separator ,|.]",
         "otwiera projekt i zapisuje go ponownie w formacie programu", RunResaveCommand},
        {"variants",
         "PLIK --diameters 0.4,0.5,... [--types 2,5,11] [--technologies 1,4,...] [--expanded "
         "[--base-ratio R]] [--nt KN] [--nw KN] [--json] [--csv PLIK] [--decimal-separator ,|.]",
         "dobór pala: najkrótsza poprawna długość i objętość betonu dla każdego wariantu pala",
         RunVariantsCommand},
        {"summary",
         "PLIK|FOLDER... [--json] [--csv PLIK] [--xlsx PLIK] [--pdf PLIK] "
         "[--decimal-separator ,|.]",
         "zestawienie projektów: najkrótsza poprawna długość pala i ocena dla każdego pliku",
         RunSummaryCommand},
    };
    return commands;
}

}  // namespace tervana::cli
