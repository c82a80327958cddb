/*
 * Runs one command's output step in three parts: a refusal when an output names an input or
 * another output, a closure per prepared file, and a write pass. The write pass checks every
 * target before it calls any write.
 */
#include "cli/output_files.h"

#include <ostream>

#include "cli/commands.h"
#include "files/disk.h"
#include "files/file_error.h"
#include "files/output_identity.h"

namespace tervana::cli {

int CheckOutputIdentity(const std::vector<std::filesystem::path>& inputs,
                        const std::vector<std::filesystem::path>& outputs, std::ostream& err) {
    const std::string clash = OutputClash(inputs, outputs);
    // An empty message from OutputClash means no output clashes.
    if (clash.empty())
        return kExitOk;
    err << clash << '\n';
    return kExitRefused;
}

OutputFile BytesFile(const std::string& target, std::string bytes) {
    return {target, [target, bytes = std::move(bytes)] { WriteFileAtomically(target, bytes); }};
}

int WriteOutputFiles(const std::vector<OutputFile>& files, std::ostream& err) {
    try {
        // All targets are checked first, so a refused target stops the command before any file is
        // touched. A FileError thrown by a later write still leaves the earlier files written.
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
