// Conversion between the Windows-1250 bytes of the program's files and the UTF-8 text the
// program keeps in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tervana {

// Every byte has a character: the five codes Windows-1250 leaves unassigned (0x81, 0x83,
// 0x88, 0x90, 0x98) become the control characters of the same number, as Windows reads
// them, so that any file survives reading and writing unchanged.
std::string Cp1250ToUtf8(std::string_view bytes);

// The text in Windows-1250. A character the code page lacks, and a byte that is not valid
// UTF-8, is written as "?" and `lossy` is set (it is never cleared here).
std::string Utf8ToCp1250(std::string_view utf8, bool& lossy);

// The characters of the text that Windows-1250 lacks, each once, in the order they first
// stand (a byte that is not valid UTF-8 as itself).
std::vector<std::string> CharactersOutsideCp1250(std::string_view utf8);

}  // namespace tervana
