/*
 * Builds the pile-variant table, one row per result. The columns depend on whether the project is
 * a pile group and whether any result carries the PN-EN 1997-1 check: seven fixed columns, four
 * group capacities, the pile's volume, the group's volume, the check's length and the remarks,
 * from 9 to 15 in all. Each row fills the same optional columns in the same order, so its cells
 * line up with the captions. VariantRemark supplies the last column.
 */
#include "reports/tables/variants_table.h"

#include <algorithm>

#include "engine/numbers.h"
#include "engine/pile_types.h"

namespace tervana {

namespace {

// Converts an optional Decimal to the optional double that CellOfNumber takes; an empty one stays
// empty.
std::optional<double> Value(const std::optional<Decimal>& d) {
    return d ? std::optional<double>(d->ToDouble()) : std::nullopt;
}

}  // namespace

// Messages, when present, replace the verdict and are joined by single blanks. Otherwise the
// verdict is followed by ec7Blank, with a blank between them only when the verdict is not empty:
// an empty verdict with ec7Blank "x" gives "x".
std::string VariantRemark(const VariantResult& r) {
    if (r.messages.empty()) {
        if (r.ec7Blank.empty())
            return r.length.verdict;
        return r.length.verdict + (r.length.verdict.empty() ? "" : " ") + r.ec7Blank;
    }
    std::string text;
    for (const std::string& m : r.messages)
        text += (text.empty() ? "" : " ") + m;
    return text;
}

ReportTable VariantsTable(const std::vector<VariantResult>& results, bool group, int precision,
                          char separator) {
    ReportTable t;
    t.columns = {{"Rodzaj pala", 3.6},  {"Technologia", 3.6},  {"D [m]", 1.2, true},
                 {"Db [m]", 1.2, true}, {"Lc [m]", 1.2, true}, {"Nt [kN]", 1.5, true},
                 {"Nw [kN]", 1.5, true}};
    if (group)
        t.columns.insert(t.columns.end(), {{"Ntgr [kN]", 1.5, true},
                                           {"Nwgr [kN]", 1.5, true},
                                           {"NtFz [kN]", 1.5, true},
                                           {"NwFz [kN]", 1.5, true}});
    t.columns.push_back({"V pala [m³]", 1.5, true});
    if (group)
        t.columns.push_back({"V grupy [m³]", 1.5, true});
    // The column of the verification to PN-EN 1997-1 only when the project has it on.
    const bool ec7 = std::any_of(results.begin(), results.end(),
                                 [](const VariantResult& r) { return r.ec7; });
    // Once any result has the check on, every row gets this column, and a row without ec7Length
    // shows an empty cell.
    if (ec7)
        t.columns.push_back({"Lc wg PN-EN 1997-1 [m]", 2.2, true});
    t.columns.push_back({"Uwagi", 6});
    for (const VariantResult& r : results) {
        TableRow row;
        const PileVariant& v = r.variant;
        const std::optional<OutputRow>& o = r.length.row;
        // Each capacity is empty when the variant has no chosen length row.
        const auto field = [&](OptD OutputRow::*f) { return o ? (*o).*f : std::nullopt; };
        row.cells = {CellOfText(PileTypeEntry(v.kind.pileType)),
                     CellOfText(TechnologyName(v.kind.technology)),
                     CellOfNumber(v.size.ToDouble(), 2, separator),
                     CellOfNumber(Value(v.baseSize), 2, separator),
                     CellOfNumber(field(&OutputRow::Lc), 2, separator),
                     CellOfNumber(field(&OutputRow::Nt), precision, separator),
                     CellOfNumber(field(&OutputRow::Nw), precision, separator)};
        if (group)
            for (OptD OutputRow::*f :
                 {&OutputRow::Ntgr, &OutputRow::Nwgr, &OutputRow::NtFz, &OutputRow::NwFz})
                row.cells.push_back(CellOfNumber(field(f), precision, separator));
        row.cells.push_back(CellOfNumber(Value(r.volume), 2, separator));
        if (group)
            row.cells.push_back(CellOfNumber(Value(r.groupVolume), 2, separator));
        if (ec7)
            row.cells.push_back(CellOfNumber(Value(r.ec7Length), 2, separator));
        row.cells.push_back(CellOfText(VariantRemark(r)));
        // A row is red exactly when there is no chosen length, whether or not it carries messages.
        row.failing = !o;
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace tervana
