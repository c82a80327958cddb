// tervana-cli: the command-line face of the calculator, for scripts, tests and terminals.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "engine/program_info.h"
#include "files/disk.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) then fails with EFBIG, which the file
    // layer reports with its message, instead of killing the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ctrl+C or a kill in the middle of several outputs leaves no hidden temporary file.
    tervana::RemoveTemporariesOnInterrupt();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << tervana::cli::ProgramHelp();
        return tervana::cli::kExitRefused;
    }
    if (args[0] == "--version") {
        std::cout << tervana::kProgramTitle << ' ' << tervana::kProgramVersion << '\n';
        return tervana::cli::kExitOk;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << tervana::cli::ProgramHelp();
        return tervana::cli::kExitOk;
    }
    for (const auto& c : tervana::cli::Commands()) {
        if (args[0] != c.name)
            continue;
        const tervana::cli::CommandEntry& entry = tervana::cli::CommandEntryOf(c.name);
        const std::vector<std::string> commandArgs(args.begin() + 1, args.end());
        if (tervana::cli::AsksForHelp(commandArgs)) {
            std::cout << tervana::cli::CommandHelp(entry);
            return tervana::cli::kExitOk;
        }
        try {
            return c.run(commandArgs, std::cout, std::cerr);
        } catch (const tervana::cli::ArgumentError& e) {
            std::cerr << e.what() << '\n' << tervana::cli::RefusalUsage(entry);
            return tervana::cli::kExitRefused;
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            return tervana::cli::kExitError;
        }
    }
    std::cerr << "Nieznane polecenie: " << args[0] << " (tervana-cli --help)\n";
    return tervana::cli::kExitRefused;
}
