/*
 * Builds the project summary table from SummaryRow values: one row per project across fourteen
 * columns. Each row carries file, title, pile type and technology as text, then diameter, head
 * depth and length at 2 decimals, then the capacities at `precision` decimals, then the verdict.
 * The four group capacities stay empty for single piles. SummaryHeading counts the rows whose
 * length is correct.
 */
#include "reports/tables/summary_table.h"

#include "engine/pile_types.h"

namespace tervana {

std::string SummaryVerdict(const SummaryRow& row) {
    // A row without a failure shows its length's verdict; a failed row shows its message instead.
    return row.failure == SummaryFailure::None ? row.length.verdict : row.message;
}

// For 3 rows with 2 correct, the result reads "ZESTAWIENIE PROJEKTÓW - liczba projektów: 3, z
// poprawną długością pala: 2.".
std::string SummaryHeading(const std::vector<SummaryRow>& rows) {
    std::size_t correct = 0;
    for (const SummaryRow& r : rows)
        correct += r.correct() ? 1 : 0;
    return std::string(kSummaryTitle) + " - liczba projektów: " + std::to_string(rows.size()) +
           ", z poprawną długością pala: " + std::to_string(correct) + ".";
}

ReportTable SummaryTable(const std::vector<SummaryRow>& rows, int precision, char separator) {
    ReportTable t;
    t.columns = {{"Plik", 3.2},
                 {"Tytuł", 3.6},
                 {"Rodzaj pala", 2.6},
                 {"Technologia", 2.6},
                 {"D [m]", 1.1, true},
                 {"Spód zwieńczenia [m ppt]", 2.6, true},
                 {"Lc [m]", 1.1, true},
                 {"Nt [kN]", 1.3, true},
                 {"Nw [kN]", 1.3, true},
                 {"Ntgr [kN]", 1.3, true},
                 {"Nwgr [kN]", 1.3, true},
                 {"NtFz [kN]", 1.3, true},
                 {"NwFz [kN]", 1.3, true},
                 {"Ocena", 4.3}};
    for (const SummaryRow& r : rows) {
        TableRow row;
        const std::optional<OutputRow>& o = r.shown();
        // Reads one member of the shown output row through a member pointer. The cell stays empty
        // when there is no shown row, or when the column belongs to groups only and the row is a
        // single pile.
        const auto field = [&](OptD OutputRow::*f, bool groupOnly) {
            return o && (r.group || !groupOnly) ? (*o).*f : std::nullopt;
        };
        row.cells = {CellOfText(r.file),
                     CellOfText(r.title),
                     CellOfText(PileTypeEntry(r.pileType)),
                     CellOfText(TechnologyName(r.technology)),
                     CellOfNumber(r.diameter, 2, separator),
                     CellOfNumber(r.headDepth, 2, separator),
                     CellOfNumber(field(&OutputRow::Lc, false), 2, separator)};
        for (OptD OutputRow::*f : {&OutputRow::Nt, &OutputRow::Nw})
            row.cells.push_back(CellOfNumber(field(f, false), precision, separator));
        for (OptD OutputRow::*f :
             {&OutputRow::Ntgr, &OutputRow::Nwgr, &OutputRow::NtFz, &OutputRow::NwFz})
            row.cells.push_back(CellOfNumber(field(f, true), precision, separator));
        row.cells.push_back(CellOfText(SummaryVerdict(r)));
        // Marks the row red whenever it is not correct, including a failed row.
        row.failing = !r.correct();
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace tervana
