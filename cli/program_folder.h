// The folder of the running program, where a portable install keeps Source/setup.ini (the
// working folder when it cannot be known).
#pragma once

#include <filesystem>

namespace tervana::cli {

std::filesystem::path ProgramFolder();

}  // namespace tervana::cli
