// tervana-cli: the command-line face of the calculator, for scripts, tests and terminals.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/program_info.h"

namespace {

void printHelp(std::ostream& out) {
    out << "Tervana Molvik 3.0 - nośność pali wg PN-83/B-02482\n\n"
           "Użycie: tervana-cli POLECENIE [ARGUMENTY]\n"
           "        tervana-cli --version | --help\n\n"
           "Polecenia:\n";
    for (const auto& c : tervana::cli::Commands())
        out << "  " << c.name << ' ' << c.usage << "\n      " << c.summary << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) then fails with EFBIG, which the file
    // layer reports with its message, instead of killing the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        printHelp(std::cerr);
        return tervana::cli::kExitRefused;
    }
    if (args[0] == "--version") {
        std::cout << tervana::kProgramTitle << ' ' << tervana::kProgramVersion << '\n';
        return tervana::cli::kExitOk;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        printHelp(std::cout);
        return tervana::cli::kExitOk;
    }
    for (const auto& c : tervana::cli::Commands()) {
        if (args[0] != c.name)
            continue;
        try {
            return c.run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                         std::cerr);
        } catch (const tervana::cli::ArgumentError& e) {
            std::cerr << e.what() << "\nUżycie: tervana-cli " << c.name << ' ' << c.usage
                      << "\n(opis poleceń: tervana-cli --help)\n";
            return tervana::cli::kExitRefused;
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            return tervana::cli::kExitError;
        }
    }
    std::cerr << "Nieznane polecenie: " << args[0] << " (tervana-cli --help)\n";
    return tervana::cli::kExitRefused;
}
