// A manual page in roff made from a program's own --help text, so that the two cannot
// differ: the help's first line "Title - what it does" gives the NAME line, the "Użycie:"
// lines under it the synopsis, the text up to the first heading the description, and a line
// at the left margin ending with ":" ("Polecenia:") a section of its own, its name in
// capitals. The lines are kept as they are (no refilling, so columns and examples stay as the
// program prints them).
#pragma once

#include <string>
#include <vector>

namespace tervana::manual {

struct ManualPageHead {
    std::string name;  // the command, e.g. "tervana-cli"
    int section = 1;
    std::string source;                // the footer's left text, e.g. "Tervana Molvik 3.0"
    std::vector<std::string> seeAlso;  // other commands of section 1
};

std::string ManualPage(const ManualPageHead& head, const std::string& help);

// A line of text as roff shows it literally: backslashes and minus signs escaped, a leading
// "." or "'" kept from being read as a request.
std::string RoffLiteral(const std::string& line);

}  // namespace tervana::manual
