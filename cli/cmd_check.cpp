// tervana-cli check: opens a project (or imports a companion file) and reports what the
// completeness check and the input validation refuse, as the window "Niepełne dane" lists it.
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "engine/messages.h"
#include "engine/normative.h"
#include "engine/numbers.h"
#include "engine/validation.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/project_reader.h"

namespace tervana::cli {

namespace {

struct FileArguments {
    std::vector<std::string> files;
    char separator = '.';
};

FileArguments ParseFileArguments(const CommandEntry& command, const std::vector<std::string>& args,
                                 std::size_t fileCount) {
    FileArguments a;
    for (const ParsedArgument& p : ReadArguments(command, args)) {
        if (p.option == "--decimal-separator")
            a.separator = DecimalSeparatorOption(p);
        else if (p.option.empty() && a.files.size() < fileCount)
            a.files.push_back(p.value);
        else
            throw ArgumentError("Nieznany argument: " + (p.option.empty() ? p.value : p.option));
    }
    if (a.files.size() != fileCount)
        throw ArgumentError(fileCount == 1 ? "Podaj plik projektu (.pal)."
                                           : "Podaj plik wejściowy i plik wynikowy.");
    return a;
}

}  // namespace

int OpenForCommand(const std::string& path, const Project& fresh, char separator,
                   OpenedProject& opened, std::ostream& err) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    try {
        opened = ReadProject(bytes, fresh, separator);
    } catch (const FileError& e) {
        err << OpenFailedError(path, e).FullText() << '\n';
        return kExitRefused;
    }
    if (opened.readAsUtf8)
        err << Utf8FileMessage(path) << '\n';
    return kExitOk;
}

std::vector<std::string> FileCommandArguments(const std::string& command,
                                              const std::vector<std::string>& args,
                                              std::size_t fileCount, char& separator) {
    FileArguments a = ParseFileArguments(CommandEntryOf(command), args, fileCount);
    separator = a.separator;
    return a.files;
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    char separator = '.';
    const std::string file = FileCommandArguments("check", args, 1, separator)[0];
    OpenedProject opened;
    // As the desktop program opens the file named on its command line: over the state of a
    // freshly started program.
    if (int status =
            OpenForCommand(file, ReadStartupState(separator, err).project, separator, opened, err);
        status != kExitOk)
        return status;
    std::vector<std::string> messages;
    try {
        // As the calculation button sees it: the page "Obliczenia" is entered first, then
        // every check of the validation.
        messages = MessageTexts(CheckBeforeCalculation(opened.project, separator));
    } catch (const ConversionError& e) {
        messages = {e.what()};
    }
    for (const std::string& m : messages)
        out << m << '\n';
    if (!messages.empty())
        return kExitRefused;
    out << "OK\n";
    return kExitOk;
}

}  // namespace tervana::cli
