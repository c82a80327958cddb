/*
 * Tests how the shortest acceptable pile length is chosen from a calculation's output rows, and
 * how the required capacities are read from a project. The helpers build OutputRow values carrying
 * verdict codes and capacities. They wrap the rows in a CalculationResult marked as group or
 * single pile, with or without a normative analysis, and can mark one row's soil under the base as
 * not investigated. ShortestCorrectLength then returns the chosen row, the last listed row and a
 * verdict text written with the given decimal separator. RequirementOf is checked separately on a
 * bare Project.
 */
#include "engine/length_choice.h"

#include <gtest/gtest.h>

#include "engine/numbers.h"
#include "engine/output_table.h"

using namespace tervana;

namespace {

// A listed length of total length lc with its verdict codes and capacities.
OutputRow Length(double lc, int w, int w2, double nt, double nw = 0, int group = 0,
                 bool visible = true) {
    // Z lies 0.8 below the length, so L=5 ends at 5.80, and Unexplored then reports 7.80, the
    // figure the expected notes print.
    OutputRow r;
    r.Lc = lc;
    r.Z = lc + 0.8;
    r.Warunek = w;
    r.Warunek2 = w2;
    // The notes carry the codes themselves, so a failing verdict shows which conditions failed:
    // w=-1 and w2=0 give "U-1. B0.".
    r.Uwaga = "U" + std::to_string(w) + ".";
    r.Uwaga2 = "B" + std::to_string(w2) + ".";
    // The single-pile and group capacities are set equal, so a requirement is met or missed the
    // same way whether the result is a group or not.
    r.Nt = r.Ntgr = nt;
    r.Nw = r.Nwgr = nw;
    // A nonzero Warunek3 marks a failing group, and its note is the text the verdict repeats when
    // every group length fails.
    r.Warunek3 = group;
    r.Uwaga3 =
        group ? "Niewłaściwa nośność grupy pali wciskanych." : "Poprawna nośność grupy pali.";
    r.visible = visible;
    return r;
}

// By default the result is a single pile with an analysis; analysis=false stands for a calculation
// where the normative conditions were not checked.
CalculationResult Result(std::vector<OutputRow> rows, bool group = false, bool analysis = true) {
    CalculationResult r;
    r.output = std::move(rows);
    r.context.group = group;
    r.analysis = analysis;
    return r;
}

// The same with the soil under the base of row `i` not investigated to 5·D' (to Z + 2 m).
CalculationResult Unexplored(CalculationResult r, std::size_t i) {
    // The investigated depth is set 2 m below the row's base depth Z, short of the 5·D' reach.
    r.output[i].NierozpoznaneDo = *r.output[i].Z + 2.0;
    return r;
}

}  // namespace

// The first listed length that is correct, strong enough and (for a group) passes the
// substitute foundation; otherwise why none is, in the verdict's own words.
TEST(ShortestCorrectLength, TakesTheFirstLengthThatPassesEverything) {
    // Each case gives the result, the required capacities, the length expected to be taken
    // (nullopt when none is), and the exact verdict written with a comma.
    const struct {
        const char* what;
        CalculationResult result;
        CapacityRequirement requirement;
        std::optional<double> lc;  // the length taken
        const char* verdict;
    } cases[] = {
        {"shorter incorrect and not recommended lengths are passed over",
         Result({Length(4, 0, 1, 300), Length(5, 1, 2, 400), Length(6, 1, 1, 500),
                 Length(7, 2, 3, 600)}),
         {},
         6,
         "POPRAWNA DŁUGOŚĆ PALA L=6,00 m"},
        {"hidden rows are no candidates",
         Result({Length(5, 1, 1, 400, 0, 0, false), Length(6, 1, 3, 500)}),
         {},
         6,
         "POPRAWNA DŁUGOŚĆ PALA L=6,00 m"},
        {"the required capacities count",
         Result({Length(5, 1, 1, 400, 100), Length(6, 1, 1, 500, 90), Length(7, 1, 1, 600, 120)}),
         {450.0, 100.0},
         7,
         "POPRAWNA DŁUGOŚĆ PALA L=7,00 m"},
        {"a group passes the substitute foundation too",
         Result({Length(5, 1, 1, 400, 0, 1), Length(6, 1, 1, 500, 0, 0)}, true),
         {},
         6,
         "POPRAWNA DŁUGOŚĆ PALA L=6,00 m"},
        {"no correct length: the verdict of the last with the failed conditions",
         Result({Length(5, 1, 2, 400), Length(6, -1, 0, 500)}),
         {},
         std::nullopt,
         "NIEPOPRAWNA DŁUGOŚĆ PALA L=6,00 m: U-1. B0."},
        {"only not recommended: the base-soil condition",
         Result({Length(5, 0, 1, 400), Length(6, 2, 4, 500)}),
         {},
         std::nullopt,
         "NIEZALECANA DŁUGOŚĆ PALA L=6,00 m: B4."},
        {"soil under the base not investigated to 5·D': not recommended, passed over",
         Unexplored(Result({Length(5, 1, 1, 400), Length(6, 1, 1, 500)}), 0),
         {},
         6,
         "POPRAWNA DŁUGOŚĆ PALA L=6,00 m"},
        {"only lengths over soil not investigated: the note says why",
         Unexplored(Result({Length(5, 1, 1, 400)}), 0),
         {},
         std::nullopt,
         "NIEZALECANA DŁUGOŚĆ PALA L=5,00 m: Uwaga - poniżej podstawy pala nie rozpoznano "
         "podłoża na głębokość 5D (do 7,80 m ppt) - długość pala niezalecana."},
        {"correct lengths too weak",
         Result({Length(5, 1, 1, 400), Length(6, 1, 1, 500)}),
         {800.0, 50.0},
         std::nullopt,
         "Żadna poprawna długość pala nie osiąga wymaganej nośności Nt ≥ 800,00 kN i Nw ≥ "
         "50,00 kN."},
        {"correct lengths too weak, the longer one over soil not investigated: the note too",
         Unexplored(Result({Length(5, 1, 1, 400), Length(6, 1, 1, 900)}), 1),
         {800.0, std::nullopt},
         std::nullopt,
         "Żadna poprawna długość pala nie osiąga wymaganej nośności Nt ≥ 800,00 kN. Uwaga - "
         "poniżej podstawy pala nie rozpoznano podłoża na głębokość 5D (do 8,80 m ppt) - "
         "długość pala niezalecana."},
        {"group: the capacities name the pile in the group",
         Result({Length(5, 1, 1, 400)}, true),
         {800.0, std::nullopt},
         std::nullopt,
         "Żadna poprawna długość pala nie osiąga wymaganej nośności Ntgr ≥ 800,00 kN."},
        {"group failing the substitute foundation",
         Result({Length(5, 1, 1, 400, 0, 1), Length(6, 1, 1, 500, 0, 1)}, true),
         {},
         std::nullopt,
         "Niewłaściwa nośność grupy pali wciskanych."},
        {"nothing listed",
         Result({Length(5, 1, 1, 400, 0, 0, false)}),
         {},
         std::nullopt,
         "Brak długości pala w zakresie obliczeń."},
        {"no normative analysis",
         Result({Length(5, 0, 0, 400)}, false, false),
         {},
         std::nullopt,
         "Nie wykonano analizy warunków normowych, więc żadnej długości pala nie oceniono."},
    };
    // Worked case: with the requirement {450, 100}, L=5 fails on Nt 400 < 450 and L=6 fails on Nw
    // 90 < 100, so L=7 is taken.
    for (const auto& c : cases) {
        const LengthChoice choice = ShortestCorrectLength(c.result, c.requirement, ',');
        // The chosen length is compared only when both sides have one; a mismatch in presence
        // alone already fails the check above.
        EXPECT_EQ(choice.row.has_value(), c.lc.has_value()) << c.what;
        if (choice.row && c.lc)
            EXPECT_EQ(choice.row->Lc, *c.lc) << c.what;
        EXPECT_EQ(choice.verdict, c.verdict) << c.what;
    }
}

// The summary shows the last listed length when none is correct.
TEST(ShortestCorrectLength, KeepsTheLastListedLength) {
    // Every row is incorrect (w=0), and the 7 m row is hidden, so the last listed length is the 6
    // m row.
    const LengthChoice choice = ShortestCorrectLength(
        Result({Length(5, 0, 1, 400), Length(6, 0, 1, 500), Length(7, 0, 1, 600, 0, 0, false)}), {},
        '.');
    ASSERT_TRUE(choice.last);
    EXPECT_EQ(choice.last->Lc, 6.0);
}

// With scope 1 no Nt is read although minNtRequired is set, while scope 3 reads "800,5" with the
// comma as 800.5. Nw stays unset because its flag is off despite its text, and a non-numeric text
// throws ConversionError.
TEST(RequirementOf, ReadsTheRequiredCapacitiesOfItsRangeOnly) {
    Project p;
    p.minNtRequired = true;
    p.minNtRequiredValue = "800,5";
    p.minNwRequired = false;
    p.minNwRequiredValue = "100";
    p.resultsScope = 1;
    EXPECT_FALSE(RequirementOf(p, ',').nt);
    p.resultsScope = 3;
    const CapacityRequirement r = RequirementOf(p, ',');
    EXPECT_EQ(r.nt, 800.5);
    EXPECT_FALSE(r.nw);
    p.minNtRequiredValue = "osiemset";
    EXPECT_THROW(RequirementOf(p, ','), ConversionError);
}
