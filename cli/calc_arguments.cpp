/*
 * Reads the arguments of the calc command into CalcArguments, then checks the values that only the
 * results can judge. ParseCalcArguments walks what ReadArguments returns: a bare argument is the
 * project file, known options set fields, and export options go through parseExportOption. After
 * the loop it refuses any option that no requested output would use. ExportRange fills a missing
 * end of the length range from the listed lengths, SheetRowOf finds the sheet's Output row, and
 * RefusedOptionValues gathers the refusals of both into lines for stderr.
 */
#include "cli/calc_arguments.h"

#include <algorithm>
#include <utility>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "engine/length_choice.h"
#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/sheet/calculation_sheet.h"

namespace tervana::cli {

namespace {

// A whole number of metres as the dialogs' digits-only fields take it.
int wholeMetres(const ParsedArgument& a) {
    // At most six plain digits pass, so stoi cannot overflow and signs, decimals and spaces are
    // refused: "120" gives 120, while "-5", "1.5" or "1234567" throw ArgumentError naming the
    // option.
    if (a.value.size() > 6 || a.value.find_first_not_of("0123456789") != std::string::npos)
        throw ArgumentError("Błędna wartość opcji " + a.option + ": " + a.value +
                            " (liczba całkowita metrów).");
    return std::stoi(a.value);
}

// Takes the export option `a`; false when it is none.
bool parseExportOption(const ParsedArgument& a, ExportOptions& o) {
    // Each option sets one field of `o`, and a repeated option overwrites the earlier value; false
    // lets the caller report the option as unknown.
    const std::string& s = a.option;
    if (s == "--txt")
        o.txt = a.value;
    else if (s == "--from")
        o.from = wholeMetres(a);
    else if (s == "--to")
        o.to = wholeMetres(a);
    else if (s == "--fz")
        o.fz = true;
    else if (s == "--xlsx")
        o.xlsx = a.value;
    else if (s == "--xlsx-detailed")
        o.xlsxDetailed = a.value;
    else if (s == "--cad")
        o.cad = a.value;
    else if (s == "--pdf")
        o.pdf.file = a.value;
    else if (s == "--parts")
        o.pdf.parts = ParsePdfParts(a.value);
    else if (s == "--chart-length")
        o.pdf.chartLength = wholeMetres(a);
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
    CalcArguments a;
    for (const ParsedArgument& p : ReadArguments(CommandEntryOf("calc"), args)) {
        const std::string& s = p.option;
        // An empty option marks a bare argument: the first one is the project file, and a second
        // one is refused as unknown.
        if (s.empty()) {
            if (!a.file.empty())
                throw ArgumentError("Nieznany argument: " + p.value);
            a.file = p.value;
        } else if (s == "--json") {
            a.json = true;
        } else if (s == "--ec7") {
            a.ec7 = true;
        } else if (s == "--decimal-separator") {
            // Only a single point or comma passes, so the first character of the value is the
            // whole separator.
            if (p.value != "," && p.value != ".")
                throw ArgumentError("Separator dziesiętny musi być „,” albo „.”.");
            a.separator = p.value[0];
        } else if (s == "--sheet") {
            a.sheet.pdf = p.value;
        } else if (s == "--sheet-text") {
            a.sheet.text = p.value;
        } else if (s == "--length") {
            a.sheet.length = p.value;
        } else if (s == "--encoding") {
            a.encoding = ParseTextEncoding(p.value);
            // A name that is neither encoding leaves the optional empty and is refused here.
            if (!a.encoding)
                throw ArgumentError(
                    "Kodowanie pliku wyników musi być „windows-1250” albo „utf-8”.");
        } else if (!parseExportOption(p, a.exports)) {
            throw ArgumentError("Nieznany argument: " + s);
        }
    }
    // Checked after the loop, since the project file may come after any option.
    if (a.file.empty())
        throw ArgumentError("Podaj plik projektu (.pal).");
    const ExportOptions& o = a.exports;
    const bool pdf = !o.pdf.file.empty();
    // One test for each end of the range, each with its own message; the text file, the capacity
    // table and the report all use the range, so any one of them is enough.
    for (const auto& [range, given] :
         {std::pair{"--from", o.from.has_value()}, {"--to", o.to.has_value()}})
        requireOutput(given, !o.txt.empty() || !o.xlsx.empty() || pdf,
                      std::string("Opcja ") + range +
                          " wybiera przedział długości pala pliku tekstowego, arkusza nośności i "
                          "wydruku (--txt, --xlsx, --pdf).");
    // --fz is read only by the text file and the report, so a capacity table alone does not
    // justify it.
    requireOutput(o.fz, !o.txt.empty() || pdf,
                  "Opcja --fz dodaje analizę fundamentu zastępczego do pliku tekstowego i "
                  "wydruku (--txt, --pdf).");
    requireOutput(!o.pdf.parts.empty(), pdf, "Opcja --parts wybiera części wydruku PDF (--pdf).");
    requireOutput(o.pdf.chartLength.has_value(), pdf,
                  "Opcja --chart-length wybiera długość pala na wykresach wydruku PDF (--pdf).");
    requireOutput(a.encoding.has_value(), !o.txt.empty(),
                  "Opcja --encoding wybiera kodowanie pliku wyników (--txt).");
    // --length is the sheet's alone; the export options do not read it.
    requireOutput(!a.sheet.length.empty(), a.sheet.any(),
                  "Opcja --length wybiera długość pala arkusza obliczeniowego (--sheet, "
                  "--sheet-text).");
    return a;
}

LengthRange ExportRange(const ExportOptions& o, const CalculationResult& result) {
    const LengthRange listed = ListedLengthRange(result);
    // Each end is filled on its own: with --from 12, no --to and listed lengths 8 to 20, the range
    // is 12 to 20.
    return {o.from ? o.from : listed.from, o.to ? o.to : listed.to};
}

std::optional<std::size_t> SheetRowOf(const SheetOptions& o, const CalculationResult& result,
                                      std::string& refusal) {
    // Without --length the sheet takes the last listed row; when there is none, the reason is set
    // and the empty result is passed on.
    if (o.length.empty()) {
        const auto last = LastListedRow(result);
        if (!last)
            refusal = "Brak długości pala wśród wyników: arkusz obliczeniowy nie powstał.";
        return last;
    }
    std::optional<double> lc;
    // A point is tried first, then a comma, so both "12.5" and "12,5" are read whatever the run's
    // separator; the first conversion that does not throw wins.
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
    // The refusal quotes the length as typed, not as converted.
    if (!row)
        refusal = "Długość pala Lc = " + o.length +
                  " m nie jest wśród wyników obliczeń: arkusz obliczeniowy nie powstał.";
    return row;
}

std::vector<std::string> RefusedOptionValues(const CalcArguments& a, const Project& project,
                                             const CalculationResult& result) {
    const ExportOptions& o = a.exports;
    std::vector<std::string> lines;
    // NOTE: with no listed length the range and the sheet were refused with messages about
    // their own values ("Błędny przedział długości pala."), which named no cause.
    if (const auto none = NoListedLengthMessage(project, result, a.separator);
        none && (!o.txt.empty() || !o.xlsx.empty() || a.sheet.any()))
        return {*none};
    // From here on a length is listed or no output needing one was asked for; the range is checked
    // only when the text file or the capacity table uses it.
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
    // Only whether a row exists and why not matters here; the row found is dropped.
    if (a.sheet.any()) {
        std::string refusal;
        if (!SheetRowOf(a.sheet, result, refusal))
            lines.push_back(refusal);
    }
    // Lines come in order: the range, then the report part, then the sheet.
    return lines;
}

}  // namespace tervana::cli
