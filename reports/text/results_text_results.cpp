// The results sections of the text results file: capacities per pile length, the texts of
// the normative analysis and, for a group, the substitute-foundation comparison.
#include <string>

#include "engine/normative_conditions.h"
#include "engine/numbers.h"
#include "reports/report_parameters.h"
#include "reports/text/results_text_sections.h"
#include "reports/text_fields.h"

namespace tervana {

namespace {

// Headings for a group: the single-pile columns plus Ntgr and Nwgr. The field widths in
// capacityLine are chosen so that the numbers sit under these headings.
const char* const kGroupHeader[] = {
    "     Długość  Długość  Nośność   Nośność   Tarcie        PAL POJEDYNCZY            GRUPA PALI",
    "     całkow.  pala w   podstawy  poboczn.  negatyw.  Nośność na  Nośność na  Nośność na  "
    "Nośność na",
    "     pala     gruncie  pala      pala      gruntu    wciskanie   wyciąganie  wciskanie   "
    "wyciąganie",
    " Nr  Lc [m]   Lg [m]   Np [kN]   Ns [kN]   Tn [kN]   Nt [kN]     Nw [kN]     Ntgr [kN]   "
    "Nwgr [kN]",
};
const char* const kSingleHeader[] = {
    "     Długość  Długość  Nośność   Nośność   Tarcie        PAL POJEDYNCZY",
    "     całkow.  pala w   podstawy  poboczn.  negatyw.  Nośność na  Nośność na",
    "     pala     gruncie  pala      pala      gruntu    wciskanie   wyciąganie",
    " Nr  Lc [m]   Lg [m]   Np [kN]   Ns [kN]   Tn [kN]   Nt [kN]     Nw [kN]",
};
// Headings of the substitute-foundation table; the widths in foundationLine follow these columns.
const char* const kFoundationHeader[] = {
    "     Długość  Długość        NOŚNOŚĆ NA WCISKANIE               NOŚNOŚĆ NA WYCIĄGANIE",
    "     całkow.  pala w    Pal w       Grupa      Fundament    Pal w       Grupa     Fundament",
    "     pala     gruncie   grupie      pali       zastępczy    grupie      pali      zastępczy",
    " Nr  Lc [m]   Lg [m]   Ntgr [kN]  n·Ntgr[kN]   NtFz [kN]   Nwgr [kN]  n·Nwgr[kN]  NwFz [kN]",
};

// The row counter, right-aligned in two characters; a counter of 100 or more is longer and shifts
// the rest of its row to the right.
std::string walkNumber(std::size_t n) {
    return PadLeft(std::to_string(n), 2);
}

// A capacity in a field of `width` with the precision setting's decimals.
std::string force(int width, int precision, const OptD& value) {
    // A missing capacity is written as 0 with the chosen decimals, for example "0.00" at precision
    // 2.
    return FixedField(width, precision, value.value_or(0));
}

// Lc and L always get two decimals, and the forces get `p` decimals. For a single pile, Nw gets 11
// characters and ends the line; in a group it gets 12, and Ntgr and Nwgr follow with 13 each.
std::string capacityLine(std::size_t n, const OutputRow& r, bool group, int p) {
    std::string line = walkNumber(n) + FixedField(8, 2, r.Lc.value_or(0)) +
                       FixedField(9, 2, r.L.value_or(0)) + force(10, p, r.Np) + force(10, p, r.Ns) +
                       force(10, p, r.Tn) + force(11, p, r.Nt);
    if (!group)
        return line + force(11, p, r.Nw);
    return line + force(12, p, r.Nw) + force(13, p, r.Ntgr) + force(13, p, r.Nwgr);
}

std::string foundationLine(std::size_t n, const OutputRow& r, int p) {
    return walkNumber(n) + FixedField(8, 2, r.Lc.value_or(0)) + FixedField(9, 2, r.L.value_or(0)) +
           force(11, p, r.Ntgr) + force(13, p, r.NNtgr) + force(13, p, r.NtFz) +
           force(10, p, r.Nwgr) + force(13, p, r.NNwgr) + force(12, p, r.NwFz);
}

// "Pal nr n, Lc = x.xx m" and the two texts of each row, with an empty line after each; with
// `unexplored`, a base over soil not investigated to 5·D' gets that note as a third text.
void writeRowTexts(TextLines& out, const std::vector<const OutputRow*>& rows,
                   VerdictText OutputRow::*first, VerdictText OutputRow::*second,
                   bool unexplored = false) {
    // The counter starts at 1 on each call, so "Pal nr" numbers the rows as they were passed in,
    // which matches the counter of the table written just before.
    std::size_t n = 0;
    for (const OutputRow* r : rows) {
        out.add("Pal nr " + std::to_string(++n) + ", Lc = " + FixedDecimal(2, r->Lc.value_or(0)) +
                " m");
        // A row without this text still gets its item, as " - " alone.
        out.add(" - " + (r->*first).value_or(""));
        out.add(" - " + (r->*second).value_or(""));
        // The note is asked for only when `unexplored` is set; without it, or when
        // UnexploredSoilNote gives nothing, no third item is written.
        if (const auto note = unexplored ? UnexploredSoilNote(*r, '.') : std::nullopt)
            out.add(" - " + *note);
        out.blank();
    }
}

}  // namespace

// Writes the sections in a fixed order: the headings, one capacity line per row numbered from 1,
// the formulas (the group formula only for a group), and then the Uwaga and Uwaga2 texts with the
// unexplored-soil note.
void WriteCapacityResults(TextLines& out, const std::vector<const OutputRow*>& rows, bool group,
                          int precision) {
    out.add("WYNIKI OBLICZEŃ");
    out.blank();
    out.add(" Wyniki nośności pala");
    out.blank();
    // The same `group` flag picks both the headings and the row layout in capacityLine, so the
    // columns and the numbers always agree.
    for (const char* line : group ? kGroupHeader : kSingleHeader)
        out.add(line);
    out.blank();
    std::size_t n = 0;
    for (const OutputRow* r : rows)
        out.add(capacityLine(++n, *r, group, precision));
    out.blank();
    out.add(" Nt = m·(Np+Ns)+mn·Tn           Nw = m·Nsw");
    if (group)
        out.add(" Ntgr = m·m2·(Np+m1·Ns)+mn·Tn   Nwgr = m·m1w·m2·Nsw");
    out.blank(2);
    out.add(" Wyniki analizy warunków normowych nośności pala");
    out.blank();
    // Only these texts get the unexplored-soil note; the substitute-foundation texts below are
    // written without it.
    writeRowTexts(out, rows, &OutputRow::Uwaga, &OutputRow::Uwaga2, true);
}

// Writes the foundation table, the group's outline as GroupOutlineOf reports it, and the Uwaga4
// and Uwaga5 texts. The pile count is printed as the project's own text and is not converted.
void WriteSubstituteFoundation(TextLines& out, const Project& p, const CalculationResult& result,
                               const std::vector<const OutputRow*>& rows, int precision) {
    out.blank(2);
    out.add(" Wyniki nośności fundamentu zastępczego");
    out.blank();
    for (const char* line : kFoundationHeader)
        out.add(line);
    out.blank();
    std::size_t n = 0;
    for (const OutputRow* r : rows)
        out.add(foundationLine(++n, *r, precision));
    out.blank();

    // The lines below only print these values; the formulas for L and P appear as text and are not
    // evaluated here.
    const GroupOutline g = GroupOutlineOf(result);
    const double a = g.length, b = g.width, d = g.diameter, perimeter = g.perimeter, area = g.area;
    out.add(" Liczba pali w grupie:              n = " + p.pileGroupNo);
    out.add(" Długość grupy pali:                A = " + FileDecimal2(a) + " m");
    out.add(" Szerokość grupy pali:              B = " + FileDecimal2(b) + " m");
    out.add(" Średnica pala/długość boku:        d = " + FileDecimal2(d) + " m");
    out.add(" Długość obrysu grupy pali: L = 2·(A+d)+2·(B+d) = " + FileDecimal2(perimeter) + " m");
    out.add(" Powierzchnia obrysu grupy pali: P = (A+d)·(B+d) = " + FileDecimal2(area) + " m2");
    out.blank();
    out.add("NtFz = nośność pobocznicy obrysu grupy pali + nośność podstawy obrysu grupy pali");
    out.add("NwFz = nośność pobocznicy obrysu grupy pali");
    out.blank(2);
    out.add(" Wyniki analizy nośności grupy pali oraz fundamentu zastępczego");
    out.blank();
    writeRowTexts(out, rows, &OutputRow::Uwaga4, &OutputRow::Uwaga5);
}

}  // namespace tervana
