// The calculation sheet of one pile length, "Arkusz obliczeniowy nośności pala": every number
// of that length laid out as a hand calculation, symbol = formula = substituted values =
// result, with the clause of the standard in a margin column. The numbers are the run's own
// (the stored tables and the trace of the values it rounded and the choices it made); the
// sheet computes nothing.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/calc_tables.h"
#include "engine/calculation_trace.h"
#include "engine/ec7_verification.h"
#include "engine/project.h"

namespace tervana {

struct SheetLine {
    enum class Kind {
        Title,
        Heading,
        Subheading,
        Text,
        Formula,
        // Not a line of the sheet: the words that name the sheet at the top of every page
        // (the project file and the length). The text form leaves it out.
        PageHeader,
        // Not a line of the sheet either: the words at the head of every page that holds a
        // line after it (a section's note, as the national annex of the verification). The
        // text form leaves it out.
        SectionHeader,
        // The block "Opracował: … Sprawdził: …" with lines to sign.
        Signatures,
    };
    Kind kind = Kind::Text;
    std::string text;
    std::string reference;  // the clause or table, for the margin column
};

inline constexpr const char* kSheetTitle = "Arkusz obliczeniowy nośności pala";
// What the sheet says in place of the verdict when the run made no normative analysis.
inline constexpr const char* kConditionsNotChecked =
    "Nie sprawdzono warunków normowych (analiza warunków normowych była wyłączona), więc "
    "długości pala nie oceniono.";
// What is written under each line to sign of the block "Opracował: … Sprawdził: …".
inline constexpr const char* kSignatureCaption = "imię i nazwisko, data, podpis";

// What names the sheet: the project file it was calculated from and when the sheet was made.
struct SheetIdentity {
    std::string fileName;  // the project file's name without its folder; empty: never saved
    std::string sha256;    // of the file's bytes; empty when the file cannot be read
    // The calculated project is not what the file holds (changes not saved).
    bool changedSinceSaved = false;
    std::string madeAt;  // date and time, "2025-03-14 09:26"
};

// The identity of a sheet made at `now` of the project `calculated`, whose file is `file` (an
// empty path for a project never saved): the digest of the file's bytes as they are now, and
// whether they hold other inputs than the calculated ones.
SheetIdentity IdentifySheet(const std::filesystem::path& file, const Project& calculated,
                            char separator, std::chrono::system_clock::time_point now);

// The same from a file's name and bytes as they were read (the browser edition holds no path);
// nullopt bytes: the file cannot be read.
SheetIdentity IdentifySheetBytes(std::string_view fileName, std::optional<std::string_view> bytes,
                                 const Project& calculated, char separator,
                                 std::chrono::system_clock::time_point now);

// The Output row of the listed total length lc (two decimals); nullopt when no listed row
// has it.
std::optional<std::size_t> SheetRowOfLength(const CalculationResult& result, double lc);
// The last listed Output row (the row the results grid shows after a run); nullopt when
// nothing is listed.
std::optional<std::size_t> LastListedRow(const CalculationResult& result);

// The lines of the sheet for Output row `row` of a run made with `trace`. `separator` reads
// the window texts of the project (the pile sizes) and is the decimal separator of the sheet.
// With the run's verification to PN-EN 1997-1 (`ec7`), its section for the same length
// follows the verdict.
std::vector<SheetLine> BuildCalculationSheet(const Project& project,
                                             const CalculationResult& result,
                                             const CalculationTrace& trace, std::size_t row,
                                             char separator, const SheetIdentity& identity,
                                             const Ec7Verification* ec7 = nullptr);

// The plain UTF-8 text of the sheet: one line per sheet line, the reference after a "│" in a
// margin column; a line too long for the column has its reference on the line below it.
std::string CalculationSheetText(const std::vector<SheetLine>& lines);

}  // namespace tervana
