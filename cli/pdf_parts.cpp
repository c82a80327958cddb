// The names of the parts of the printed report, which both command-line programs parse.
#include <algorithm>
#include <sstream>

#include "cli/calc_pdf.h"
#include "cli/commands.h"

namespace tervana::cli {

const std::vector<std::string>& PdfPartNames() {
    // The list is built on the first call and shared by every later caller.
    static const std::vector<std::string> names = {"tekst", "wykresy", "posrednie", "posrednie-fz"};
    return names;
}

// Splits on commas and matches each piece exactly, so spaces or capitals are refused.
// "tekst,,wykresy" fails on the empty piece, while a trailing comma yields no extra piece.
// Duplicates are kept in order.
std::vector<std::string> ParsePdfParts(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        const auto& known = PdfPartNames();
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw ArgumentError("Nieznana część wydruku: " + name +
                                " (tekst, wykresy, posrednie, posrednie-fz).");
        parts.push_back(name);
    }
    // An empty `list` gives no pieces at all and is refused here.
    if (parts.empty())
        throw ArgumentError("Podaj części wydruku (tekst, wykresy, posrednie, posrednie-fz).");
    return parts;
}

}  // namespace tervana::cli
