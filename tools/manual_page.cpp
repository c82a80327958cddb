#include "tools/manual_page.h"

#include <cctype>
#include <sstream>

namespace tervana::manual {

namespace {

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

std::string Upper(const std::string& s) {
    std::string out;
    for (char c : s)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool IsHeading(const std::string& line) {
    return !line.empty() && line.front() != ' ' && line.back() == ':' &&
           line.find(": ") == std::string::npos;
}

}  // namespace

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
        << RoffLiteral(head.name) << " \\- " << RoffLiteral(what) << '\n'
        << ".SH OPIS\n"
        << ".nf\n";
    for (const std::string& line : lines) {
        if (IsHeading(line))
            out << ".SS \"" << RoffLiteral(line.substr(0, line.size() - 1)) << "\"\n.nf\n";
        else
            out << RoffLiteral(line) << '\n';
    }
    out << ".fi\n";
    if (!head.seeAlso.empty()) {
        out << ".SH \"ZOBACZ TAKŻE\"\n";
        for (std::size_t i = 0; i < head.seeAlso.size(); ++i)
            out << ".BR " << RoffLiteral(head.seeAlso[i])
                << (i + 1 < head.seeAlso.size() ? " (1)," : " (1)") << '\n';
    }
    return out.str();
}

}  // namespace tervana::manual
