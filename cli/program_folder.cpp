/*
 * Gives the running program's folder from the /proc/self/exe link, or the working folder when that
 * link cannot be read.
 */
#include "cli/program_folder.h"

#include <system_error>

namespace tervana::cli {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace tervana::cli
