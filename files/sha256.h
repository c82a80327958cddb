// SHA-256 of a file's bytes, written as 64 lower-case hexadecimal digits: the calculation
// sheet names the project file it was made from by it, so a checker can tell that the file
// on his desk is the one that was calculated.
#pragma once

#include <string>
#include <string_view>

namespace tervana {

std::string Sha256Hex(std::string_view bytes);

}  // namespace tervana
