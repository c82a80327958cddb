// tervana-cli resave: opens a project (or imports a companion file) and saves it again in the
// program's own form, for round-trip checks and for normalising files.
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_project.h"
#include "cli/commands.h"
#include "cli/output_files.h"
#include "engine/numbers.h"
#include "files/file_error.h"
#include "files/project_document.h"

namespace tervana::cli {

// Defined beside the check command; it accepts exactly fileCount positional files and
// --decimal-separator, throwing ArgumentError for anything else.
std::vector<std::string> FileCommandArguments(const std::string& command,
                                              const std::vector<std::string>& args,
                                              std::size_t fileCount, char& separator);

int RunResaveCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    char separator = '.';
    const std::vector<std::string> files = FileCommandArguments("resave", args, 2, separator);
    // Checked before the input is read, so the output cannot overwrite the project it is copied
    // from.
    if (int rc = CheckOutputIdentity({files[0]}, {files[1]}, err))
        return rc;
    OpenedProject opened;
    // Opened over the freshly started program's state, as the check command opens it.
    if (int status = OpenForCommand(files[0], ReadStartupState(separator, err).project, separator,
                                    opened, err);
        status != kExitOk)
        return status;
    try {
        const SaveOutcome saved = SaveProjectFile(files[1], opened.project, {}, separator);
        // Characters lost to Windows-1250 are only warned about; the file is still saved and the
        // exit stays 0.
        for (const std::string& key : saved.lossyKeys)
            err << "Uwaga: w wartości klucza " << key
                << " znaki spoza strony kodowej Windows-1250 zapisano jako „?”.\n";
    } catch (const FileError& e) {
        // A failure to write the file gives exit 1.
        err << e.what() << '\n';
        return kExitError;
    } catch (const ConversionError& e) {
        // A value that cannot be converted gives exit 2, the refusal code, as in the other
        // commands.
        err << e.what() << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace tervana::cli
