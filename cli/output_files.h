// The files one command writes. Each is prepared whole in memory first; then every target is
// checked, and only then is any written, so a refused value or target leaves every file as it
// was, and each file is put in place whole or not at all (files/disk.h).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tervana::cli {

struct OutputFile {
    std::string target;           // as the user named it
    std::function<void()> write;  // writes the prepared bytes there; throws FileError
};

// A file whose bytes are ready, written with WriteFileAtomically.
OutputFile BytesFile(const std::string& target, std::string bytes);

// Checks every target (files/disk.h CheckReplaceableTarget), then writes the files in their
// order. Returns kExitOk, or kExitError with the message naming the file on `err`.
int WriteOutputFiles(const std::vector<OutputFile>& files, std::ostream& err);

}  // namespace tervana::cli
