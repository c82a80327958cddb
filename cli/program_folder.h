// The folder of the running program, where a portable install keeps Source/setup.ini and
// where tervana-cli finds tervana-cli-full.
#pragma once

#include <filesystem>

namespace tervana::cli {

std::filesystem::path ProgramFolder();

}  // namespace tervana::cli
