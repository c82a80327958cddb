#include "cli/calc_arguments.h"

#include <algorithm>
#include <set>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana::cli {

namespace {

const std::string& valueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size() || args[i + 1].empty())
        throw ArgumentError("Brak wartości opcji " + args[i] + ".");
    return args[++i];
}

// A whole number of metres as the dialogs' digits-only fields take it.
int wholeMetres(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& option = args[i];
    const std::string& text = valueOf(args, i);
    if (text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        throw ArgumentError("Błędna wartość opcji " + option + ": " + text +
                            " (liczba całkowita metrów).");
    return std::stoi(text);
}

// Consumes the export option at args[i] with its value; false when args[i] is none.
bool parseExportOption(const std::vector<std::string>& args, std::size_t& i, ExportOptions& o) {
    const std::string& s = args[i];
    if (s == "--txt")
        o.txt = valueOf(args, i);
    else if (s == "--from")
        o.from = wholeMetres(args, i);
    else if (s == "--to")
        o.to = wholeMetres(args, i);
    else if (s == "--fz")
        o.fz = true;
    else if (s == "--xlsx")
        o.xlsx = valueOf(args, i);
    else if (s == "--xlsx-detailed")
        o.xlsxDetailed = valueOf(args, i);
    else if (s == "--cad")
        o.cad = valueOf(args, i);
    else if (s == "--pdf")
        o.pdf.file = valueOf(args, i);
    else if (s == "--parts")
        o.pdf.parts = ParsePdfParts(valueOf(args, i));
    else if (s == "--chart-length")
        o.pdf.chartLength = wholeMetres(args, i);
    else
        return false;
    return true;
}

// An option that only some outputs use, given without any of them, would be passed over
// without a word.
void requireOutput(bool given, bool used, const std::string& refusal) {
    if (given && !used)
        throw ArgumentError(refusal);
}

}  // namespace

CalcArguments ParseCalcArguments(const std::vector<std::string>& args) {
    const CommandEntry& command = CommandEntryOf("calc");
    CalcArguments a;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        RequireKnownOption(command, s);
        if (s.size() > 1 && s[0] == '-' && !given.insert(s).second)
            throw ArgumentError("Opcja " + s + " została podana więcej niż raz.");
        if (s == "--json") {
            a.json = true;
        } else if (s == "--decimal-separator") {
            if (i + 1 >= args.size() || (args[i + 1] != "," && args[i + 1] != "."))
                throw ArgumentError("Separator dziesiętny musi być „,” albo „.”.");
            a.separator = args[++i][0];
        } else if (s == "--sheet" || s == "--sheet-text" || s == "--length") {
            std::string& target = s == "--sheet"        ? a.sheet.pdf
                                  : s == "--sheet-text" ? a.sheet.text
                                                        : a.sheet.length;
            target = valueOf(args, i);
        } else if (s == "--encoding") {
            a.encoding = ParseTextEncoding(valueOf(args, i));
            if (!a.encoding)
                throw ArgumentError(
                    "Kodowanie pliku wyników musi być „windows-1250” albo „utf-8”.");
        } else if (parseExportOption(args, i, a.exports)) {
            // consumed with its value
        } else if (!s.empty() && s[0] != '-' && a.file.empty()) {
            a.file = s;
        } else {
            throw ArgumentError("Nieznany argument: " + s);
        }
    }
    if (a.file.empty())
        throw ArgumentError("Podaj plik projektu (.pal).");
    const ExportOptions& o = a.exports;
    const bool pdf = !o.pdf.file.empty();
    for (const char* range : {"--from", "--to"})
        requireOutput(given.count(range), !o.txt.empty() || !o.xlsx.empty() || pdf,
                      std::string("Opcja ") + range +
                          " wybiera przedział długości pala pliku tekstowego, arkusza nośności i "
                          "wydruku (--txt, --xlsx, --pdf).");
    requireOutput(o.fz, !o.txt.empty() || pdf,
                  "Opcja --fz dodaje analizę fundamentu zastępczego do pliku tekstowego i "
                  "wydruku (--txt, --pdf).");
    requireOutput(!o.pdf.parts.empty(), pdf, "Opcja --parts wybiera części wydruku PDF (--pdf).");
    requireOutput(o.pdf.chartLength.has_value(), pdf,
                  "Opcja --chart-length wybiera długość pala na wykresach wydruku PDF (--pdf).");
    requireOutput(a.encoding.has_value(), !o.txt.empty(),
                  "Opcja --encoding wybiera kodowanie pliku wyników (--txt).");
    requireOutput(!a.sheet.length.empty(), a.sheet.any(),
                  "Opcja --length wybiera długość pala arkusza obliczeniowego (--sheet, "
                  "--sheet-text).");
    return a;
}

LengthRange ExportRange(const ExportOptions& o, const CalculationResult& result) {
    const LengthRange listed = ListedLengthRange(result);
    return {o.from ? o.from : listed.from, o.to ? o.to : listed.to};
}

std::optional<std::size_t> SheetRowOf(const SheetOptions& o, const CalculationResult& result,
                                      std::string& refusal) {
    if (o.length.empty()) {
        const auto last = LastListedRow(result);
        if (!last)
            refusal = "Brak długości pala wśród wyników: arkusz obliczeniowy nie powstał.";
        return last;
    }
    std::optional<double> lc;
    for (char separator : {'.', ','}) {
        try {
            lc = FieldToNumber(o.length, separator);
            break;
        } catch (const ConversionError&) {
        }
    }
    if (!lc) {
        refusal =
            "Błędna wartość opcji --length: " + o.length + " (długość całkowita pala w metrach).";
        return std::nullopt;
    }
    const auto row = SheetRowOfLength(result, *lc);
    if (!row)
        refusal = "Długość pala Lc = " + o.length +
                  " m nie jest wśród wyników obliczeń: arkusz obliczeniowy nie powstał.";
    return row;
}

std::vector<std::string> RefusedOptionValues(const CalcArguments& a,
                                             const CalculationResult& result) {
    const ExportOptions& o = a.exports;
    std::vector<std::string> lines;
    if (!o.txt.empty() || !o.xlsx.empty())
        lines = ValidateLengthRange(result, ExportRange(o, result));
    const auto& parts = o.pdf.parts;
    // The print window offers these values only for a group; for a single pile the part
    // would be a blank document.
    if (!o.pdf.file.empty() && !result.context.group &&
        std::find(parts.begin(), parts.end(), "posrednie-fz") != parts.end())
        lines.emplace_back(
            "Część wydruku posrednie-fz (wartości parametrów pośrednich fundamentu zastępczego) "
            "jest tylko dla grupy pali.");
    if (a.sheet.any()) {
        std::string refusal;
        if (!SheetRowOf(a.sheet, result, refusal))
            lines.push_back(refusal);
    }
    return lines;
}

}  // namespace tervana::cli
