// The capacity table of the spreadsheet export: the listed lengths of a range with the
// capacities of a single pile and of a pile in the group, and the substitute-foundation table.
#include <optional>

#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "reports/length_range.h"
#include "reports/override_marks.h"
#include "reports/spreadsheet/spreadsheet_cells.h"

namespace tervana {

namespace {

struct CapacityColumn {
    const char* header[4];
    OptD OutputRow::*field;  // nullptr: the walk number
};

const std::vector<CapacityColumn>& pileColumns() {
    static const std::vector<CapacityColumn> columns = {
        {{"", "", "Nr", ""}, nullptr},
        {{"Długość", "całkowita", "pala", "Lc [m]"}, &OutputRow::Lc},
        {{"Długość", "pala w", "gruncie", "Lg [m]"}, &OutputRow::L},
        {{"Nośność", "podstawy", "pala", "Np [kN]"}, &OutputRow::Np},
        {{"Nośność", "pobocznicy", "pala", "Ns [kN]"}, &OutputRow::Ns},
        {{"Tarcie", "negatywne", "gruntu", "Tn [kN]"}, &OutputRow::Tn},
        {{"PAL", "Nośność na", "wciskanie", "Nt [kN]"}, &OutputRow::Nt},
        {{"POJEDYNCZY", "Nośność na", "wyciąganie", "Nw [kN]"}, &OutputRow::Nw},
        {{"GRUPA", "Nośność na", "wciskanie", "Ntgr [kN]"}, &OutputRow::Ntgr},
        {{"PALI", "Nośność na", "wyciąganie", "Nwgr [kN]"}, &OutputRow::Nwgr},
    };
    return columns;
}

const std::vector<CapacityColumn>& foundationColumns() {
    static const std::vector<CapacityColumn> columns = {
        {{"", "", "Nr", ""}, nullptr},
        {{"Długość", "całkowita", "pala", "Lc [m]"}, &OutputRow::Lc},
        {{"Długość", "pala w", "gruncie", "Lg [m]"}, &OutputRow::L},
        {{"NOŚNOŚĆ", "Pal w", "grupie", "Ntgr [kN]"}, &OutputRow::Ntgr},
        {{"NA", "Grupa", "pali", "n x Ntgr [kN]"}, &OutputRow::NNtgr},
        {{"WCISKANIE", "Fundament", "zastępczy", "NtFz [kN]"}, &OutputRow::NtFz},
        {{"NOŚNOŚĆ", "Pal w", "grupie", "Nwgr [kN]"}, &OutputRow::Nwgr},
        {{"NA", "Grupa", "pali", "n x Nwgr [kN]"}, &OutputRow::NNwgr},
        {{"WYCIĄGANIE", "Fundament", "zastępczy", "NwFz [kN]"}, &OutputRow::NwFz},
    };
    return columns;
}

// Writes the four header rows from `row` and one row per walked Output row after them;
// returns the last row written. With `notes` (the separator its numbers are written with), a
// column "Uwagi" after the others holds the note of a base over soil not investigated to
// 5·D', so that a length graded not recommended for it says why in the sheet too.
int writeTable(SheetCells& cells, int row, std::size_t columnCount,
               const std::vector<CapacityColumn>& columns,
               const std::vector<const OutputRow*>& walk, int precision,
               std::optional<char> notes = std::nullopt) {
    const int noteColumn = static_cast<int>(columnCount) + 1;
    for (int h = 0; h < 4; ++h, ++row)
        for (std::size_t c = 0; c < columnCount; ++c)
            if (*columns[c].header[h])
                cells.push_back(TextCell(row, static_cast<int>(c) + 1, columns[c].header[h]));
    if (notes)
        cells.push_back(TextCell(row - 2, noteColumn, "Uwagi"));
    int number = 0;
    for (const OutputRow* r : walk) {
        cells.push_back(TextCell(row, 1, std::to_string(++number)));
        // The lengths Lc and Lg with 2 decimals, the capacities as the results grid shows them.
        for (std::size_t c = 1; c < columnCount; ++c)
            cells.push_back(NumberCell(row, static_cast<int>(c) + 1,
                                       (r->*columns[c].field).value_or(0), c <= 2 ? 2 : precision));
        if (const auto note = notes ? UnexploredSoilNote(*r, *notes) : std::nullopt)
            cells.push_back(TextCell(row, noteColumn, *note));
        ++row;
    }
    return row - 1;
}

}  // namespace

SheetCells CapacityTableCells(const Project& project, const CalculationResult& result, int from,
                              int to, int precision, char separator) {
    const bool group = result.context.numbers.arrangement == PileArrangement::Group;
    const auto walk = RangeWalk(result, from, to);
    SheetCells cells;
    cells.push_back(TextCell(1, 1, project.fileTitle));
    cells.push_back(TextCell(3, 1, std::string("WYNIKI NOŚNOŚCI PALA")));
    int last = writeTable(cells, 4, group ? 10 : 8, pileColumns(), walk, precision, separator);
    if (group) {
        const int title = last + 3;
        cells.push_back(TextCell(title, 1, std::string("WYNIKI NOŚNOŚCI FUNDAMENTU ZASTĘPCZEGO")));
        last = writeTable(cells, title + 1, foundationColumns().size(), foundationColumns(), walk,
                          precision);
    }
    // The values the user typed in place of the tables', each with the tables' value.
    if (const auto own = OverrideLines(project, separator, separator); !own.empty()) {
        int row = last + 3;
        cells.push_back(TextCell(row, 1, kOverridesHeading));
        for (const std::string& line : own)
            cells.push_back(TextCell(++row, 1, line));
    }
    return cells;
}

}  // namespace tervana
