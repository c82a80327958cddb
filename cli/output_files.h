// The files one command writes. Each is prepared whole in memory first; then every target is
// checked, and only then is any written, so a refused value or target leaves every file as it
// was, and each file is put in place whole or not at all (files/disk.h).
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tervana::cli {

struct OutputFile {
    std::string target;           // as the user named it
    std::function<void()> write;  // writes the prepared bytes there; throws FileError
};

// Refuses, before anything is written, an output that stands for one of the inputs or for
// another output of the same command (files/output_identity.h): the message goes to `err` and
// kExitRefused is returned; kExitOk when every output is a file of its own.
int CheckOutputIdentity(const std::vector<std::filesystem::path>& inputs,
                        const std::vector<std::filesystem::path>& outputs, std::ostream& err);

// A file whose bytes are ready, written with WriteFileAtomically.
OutputFile BytesFile(const std::string& target, std::string bytes);

// Checks every target (files/disk.h CheckReplaceableTarget), then writes the files in their
// order. Returns kExitOk, or kExitError with the message naming the file on `err`.
int WriteOutputFiles(const std::vector<OutputFile>& files, std::ostream& err);

}  // namespace tervana::cli
