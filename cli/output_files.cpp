#include "cli/output_files.h"

#include <ostream>

#include "cli/commands.h"
#include "files/disk.h"
#include "files/file_error.h"

namespace tervana::cli {

OutputFile BytesFile(const std::string& target, std::string bytes) {
    return {target, [target, bytes = std::move(bytes)] { WriteFileAtomically(target, bytes); }};
}

int WriteOutputFiles(const std::vector<OutputFile>& files, std::ostream& err) {
    try {
        for (const OutputFile& f : files)
            CheckReplaceableTarget(f.target);
        for (const OutputFile& f : files)
            f.write();
    } catch (const FileError& e) {
        err << e.what() << '\n';
        return kExitError;
    }
    return kExitOk;
}

}  // namespace tervana::cli
