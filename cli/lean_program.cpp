// tervana-cli: hands the commands that write spreadsheets or the printed report over to
// tervana-cli-full, so that a plain calculation never loads their libraries.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "cli/commands.h"
#include "cli/full_exports.h"

namespace tervana::cli {

namespace {

// Why the second program could not be started. NOTE: the system's own text (strerror) is
// English whatever the user's language, and stood inside the Polish message.
std::string StartFailureReason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "brak pliku programu";
        case EACCES:
        case EPERM:
            return "brak uprawnień do uruchomienia";
        case ENOEXEC:
            return "plik nie jest programem tego systemu";
        case ENOMEM:
            return "brak pamięci";
        default:
            return "błąd systemu nr " + std::to_string(error);
    }
}

}  // namespace

int HandOverToFullProgram(const std::vector<std::string>& command, std::ostream& err) {
    // The program beside this one, never one found through PATH or the working folder: when
    // the running program's own path is unknown, nothing is started.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        err << "Nie można ustalić folderu programu, w którym jest " << kFullProgramName
            << " (zapis arkuszy i wydruku PDF).\n";
        return kExitError;
    }
    const std::string full = (self.parent_path() / kFullProgramName).string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(full.c_str()));
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::cout.flush();
    execv(full.c_str(), argv.data());
    const int error = errno;
    err << "Nie można uruchomić programu " << full << ", który zapisuje arkusze i wydruk PDF ("
        << StartFailureReason(error) << "). Zainstaluj program ponownie.\n";
    return kExitError;
}

int PrepareFullExports(const ExportOptions&, const LengthRange&, const Project&,
                       const CalculationResult&, const Ec7Verification*, char, int,
                       std::vector<OutputFile>&, std::ostream& err) {
    // Not reached: calc hands such a command over before it reads the project.
    err << "Ten program nie zapisuje arkuszy ani wydruku PDF.\n";
    return kExitError;
}

int PrepareSheetPdf(const std::string&, const Project&, const std::vector<SheetLine>&,
                    std::vector<OutputFile>&, std::ostream& err) {
    // Not reached either: a command with --sheet is handed over first.
    err << "Ten program nie zapisuje arkusza obliczeniowego w PDF.\n";
    return kExitError;
}

}  // namespace tervana::cli
