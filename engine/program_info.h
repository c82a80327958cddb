// The program's name and version as captions, reports and files show them.
#pragma once

namespace tervana {

inline constexpr const char* kProgramTitle = "Tervana Molvik";
inline constexpr const char* kProgramVersion = "3.0";
// The value of PROGRAM_NAME in project files.
inline constexpr const char* kFileProgramName = "tervana";

}  // namespace tervana
