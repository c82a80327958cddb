/*
 * Composes the plain-text printout of one calculation and saves it. ResultsText writes the
 * sections in a fixed order: the heading with program name and version, the title, the parameters,
 * and the capacity results over the walked range. Then come the answer for a required capacity
 * when there is one, the substitute foundation for a group when asked for, and the PN-EN 1997-1
 * part when options.ec7 is set. ResultsTextFile encodes the text, and SaveResultsText writes it
 * under a name ending in ".txt".
 */
#include "reports/text/results_text.h"

#include <cctype>

#include "engine/length_choice.h"
#include "engine/program_info.h"
#include "files/disk.h"
#include "reports/ec7/ec7_report.h"
#include "reports/length_range.h"
#include "reports/text/results_text_sections.h"

namespace tervana {

namespace {

// The program's name in capitals (letters a-z only), as the first line shows it.
std::string upperTitle() {
    // Converts by code point range rather than with toupper, so the locale has no effect and
    // non-ASCII letters stay as they are.
    std::string title = kProgramTitle;
    for (char& c : title)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return title;
}

}  // namespace

std::string ResultsText(const Project& project, const CalculationResult& result,
                        const ResultsTextOptions& options) {
    const bool group = result.context.numbers.arrangement == PileArrangement::Group;
    // The walked rows are computed once and shared by the capacity results and the substitute
    // foundation.
    const auto rows = RangeWalk(result, options.from, options.to);
    TextLines out;
    out.add(upperTitle() + " " + kProgramVersion + " - WYDRUK WYNIKÓW");
    out.blank();
    out.add("TYTUŁ OBLICZEŃ");
    out.add("  " + project.fileTitle);
    out.blank(2);
    WriteParameters(out, project, result, options.separator,
                    options.encoding == TextEncoding::Windows1250);
    out.blank(2);
    WriteCapacityResults(out, rows, group, options.precision);
    if (const auto answer = AnswerForRequiredCapacity(
            result, RequirementOf(project, options.separator), '.')) {
        // Windows-1250 has no "≥": spelt as the verification's lines spell it.
        out.add(" " + (options.encoding == TextEncoding::Windows1250
                           ? Ec7InWindows1250Letters(answer->text)
                           : answer->text));
        out.blank();
    }
    // The substitute foundation is written only for a pile group, even when the option is on for a
    // single pile.
    if (group && options.substituteFoundation)
        WriteSubstituteFoundation(out, project, result, rows, options.precision);
    if (options.ec7)
        WriteEc7Part(out, project, result, *options.ec7, options);
    return out.joined();
}

std::string ResultsTextFile(const Project& project, const CalculationResult& result,
                            const ResultsTextOptions& options) {
    return EncodeText(ResultsText(project, result, options), options.encoding);
}

std::string ResultsTextFileName(std::string_view chosen) {
    // The check is case-sensitive and needs a name before the suffix: "a.txt" stays, "a.TXT"
    // becomes "a.TXT.txt", and ".txt" alone becomes ".txt.txt".
    const bool hasSuffix = chosen.size() > 4 && chosen.substr(chosen.size() - 4) == ".txt";
    return hasSuffix ? std::string(chosen) : std::string(chosen) + ".txt";
}

std::string SaveResultsText(std::string_view chosen, const Project& project,
                            const CalculationResult& result, const ResultsTextOptions& options) {
    const std::string bytes = ResultsTextFile(project, result, options);
    const std::string name = ResultsTextFileName(chosen);
    // Returns the name actually used, which may differ from the one chosen, so the caller can show
    // it.
    WriteFileAtomically(name, bytes);
    return name;
}

}  // namespace tervana
