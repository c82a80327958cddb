/*
 * Turns a program's --help text into a roff manual page. The first line gives the NAZWA entry, a
 * leading "Użycie: " block gives the synopsis, and the rest is copied line for line in no-fill
 * blocks under section headings. Every line of help text goes through RoffLiteral, and section
 * names go through Upper first, so a heading "Polecenia:" becomes .SH "POLECENIA".
 */
#include "tools/manual_page.h"

#include <cctype>
#include <sstream>
#include <string_view>
#include <utility>

namespace tervana::manual {

namespace {

// getline splits on "\n" and a "\r" left by CRLF endings is dropped. Trailing lines that are empty
// or only spaces are then removed, so the page ends with the last line of text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
        lines.pop_back();
    return lines;
}

// Capitals, the Polish letters among them (section names are in capitals).
std::string Upper(const std::string& s) {
    static const std::pair<const char*, const char*> polish[] = {
        {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"},
        {"ó", "Ó"}, {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    std::string out;
    // Each Polish small letter is a two-byte UTF-8 sequence, matched whole before the byte-by-byte
    // toupper fallback, which sees only single bytes; "opcje ogólne" gives "OPCJE OGÓLNE".
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        for (const auto& [small, capital] : polish) {
            if (s.compare(i, std::char_traits<char>::length(small), small) == 0) {
                out += capital;
                i += std::char_traits<char>::length(small);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i++])));
    }
    return out;
}

constexpr std::string_view kUsage = "Użycie: ";

// A heading starts at the margin, ends with ":" and has no ": " inside. So "Polecenia:" is one,
// while "Użycie: prog plik:" and an indented "  plik:" are not.
bool IsHeading(const std::string& line) {
    return !line.empty() && line.front() != ' ' && line.back() == ':' &&
           line.find(": ") == std::string::npos;
}

}  // namespace

// "\&" is a zero-width character that keeps a line beginning with "." or "'" from being read as a
// request. "\-" makes option dashes print as minus signs rather than hyphens.
std::string RoffLiteral(const std::string& line) {
    std::string out;
    if (!line.empty() && (line.front() == '.' || line.front() == '\''))
        out = "\\&";
    for (char c : line) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string ManualPage(const ManualPageHead& head, const std::string& help) {
    std::vector<std::string> lines = Lines(help);
    // The first line names the program and says what it does: "Title 3.0 - what it does".
    std::string what;
    if (!lines.empty()) {
        const std::string& first = lines.front();
        // "prog 1.0 - liczy wyniki" gives "liczy wyniki"; a line without " - " is used whole.
        const auto dash = first.find(" - ");
        what = dash == std::string::npos ? first : first.substr(dash + 3);
        lines.erase(lines.begin());
    }
    while (!lines.empty() && lines.front().find_first_not_of(' ') == std::string::npos)
        lines.erase(lines.begin());

    std::ostringstream out;
    out << ".\\\" Made at build time from the output of \"" << head.name
        << " --help\": change that text, not this file.\n"
        << ".TH \"" << RoffLiteral(Upper(head.name)) << "\" \"" << head.section << "\" \"\" \""
        << RoffLiteral(head.source) << "\" \"Polecenia użytkownika\"\n"
        << ".SH NAZWA\n"
        << RoffLiteral(head.name) << " \\- " << RoffLiteral(what) << '\n';
    std::size_t i = 0;
    // "Użycie: …" and the indented lines under it are the synopsis.
    if (i < lines.size() && lines[i].rfind(kUsage, 0) == 0) {
        out << ".SH SKŁADNIA\n.nf\n" << RoffLiteral(lines[i++].substr(kUsage.size())) << '\n';
        for (; i < lines.size() && lines[i].find_first_not_of(' ') != std::string::npos &&
               lines[i].front() == ' ';
             ++i)
            out << RoffLiteral(lines[i].substr(lines[i].find_first_not_of(' '))) << '\n';
        out << ".fi\n";
    }
    while (i < lines.size() && lines[i].find_first_not_of(' ') == std::string::npos)
        ++i;
    bool open = false;
    // If the first line is already a heading, no OPIS section is written and open stays false
    // until that heading.
    if (i < lines.size() && !IsHeading(lines[i])) {
        out << ".SH OPIS\n.nf\n";
        open = true;
    }
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsHeading(line)) {
            out << (open ? ".fi\n" : "") << ".SH \""
                << RoffLiteral(Upper(line.substr(0, line.size() - 1))) << "\"\n.nf\n";
            open = true;
        } else if (!(line.empty() && i + 1 < lines.size() && IsHeading(lines[i + 1]))) {
            // (a blank line before a section heading is the heading's own space) The page
            // indents a section's text itself: the help's own two spaces would widen it.
            out << RoffLiteral(line.rfind("  ", 0) == 0 ? line.substr(2) : line) << '\n';
        }
    }
    if (open)
        out << ".fi\n";
    // ".BR name (1)" sets the name in bold and the section in roman, with a comma after every
    // entry but the last.
    if (!head.seeAlso.empty()) {
        out << ".SH \"ZOBACZ TAKŻE\"\n";
        for (std::size_t i = 0; i < head.seeAlso.size(); ++i)
            out << ".BR " << RoffLiteral(head.seeAlso[i])
                << (i + 1 < head.seeAlso.size() ? " (1)," : " (1)") << '\n';
    }
    return out.str();
}

}  // namespace tervana::manual
